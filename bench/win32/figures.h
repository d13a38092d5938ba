// Timing and the median of a run of figures, for the benchmarks under Wine.
#pragma once

#include <windows.h>

#include <algorithm>
#include <vector>

namespace pelvane::bench {

// Seconds on the performance counter.
inline double NowSeconds() {
  LARGE_INTEGER f, c;
  QueryPerformanceFrequency(&f);
  QueryPerformanceCounter(&c);
  return static_cast<double>(c.QuadPart) / static_cast<double>(f.QuadPart);
}

inline double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

}  // namespace pelvane::bench
