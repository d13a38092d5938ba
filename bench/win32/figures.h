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

// The median of the runs that lie within `factor` of the median of all,
// and how many those are.
struct Figure {
  double median = 0;
  int clean = 0, runs = 0;
  // Most runs agree: the median stands for the program.
  bool Sane() const { return runs > 0 && clean * 2 > runs; }
};

inline Figure CleanFigure(const std::vector<double>& runs, double factor) {
  const double all = Median(runs);
  std::vector<double> kept;
  for (double v : runs) {
    if (v == all || (all > 0 && v <= all * factor && v >= all / factor)) kept.push_back(v);
  }
  return {Median(kept), static_cast<int>(kept.size()), static_cast<int>(runs.size())};
}

}  // namespace pelvane::bench
