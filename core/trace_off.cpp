/*
 * Empty marks: the untraced build records nothing at any start-up step.
 */
#include "core/trace.h"

namespace pelvane::trace {

void Mark(const char*) {}
void Scope::Begin(const char*) {}
void Scope::End(const char*) {}

}  // namespace pelvane::trace
