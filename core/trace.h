// Marks at the steps of start-up, for the start-up benchmark's trace
// (tools/bench.sh --trace). pelvane.exe links the empty implementation
// (trace_off.cpp); the traced build of the same program links one that
// records the time and memory at every mark.
#pragma once

namespace pelvane::trace {

void Mark(const char* step);

// Marks `step` when made and "`step` done" when it goes.
class Scope {
 public:
  explicit Scope(const char* step) : step_(step) { Begin(step); }
  ~Scope() { End(step_); }
  Scope(const Scope&) = delete;
  Scope& operator=(const Scope&) = delete;

 private:
  static void Begin(const char* step);
  static void End(const char* step);
  const char* step_;
};

}  // namespace pelvane::trace
