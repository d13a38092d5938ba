// The mean time of one call, for benchmarks that report ratios of two
// operations measured in the same run.
#pragma once

#include <chrono>

namespace pelvane {

template <typename F>
double NanosPerCall(F&& f, int calls) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < calls; ++i) f();
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count() / calls;
}

}  // namespace pelvane
