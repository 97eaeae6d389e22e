// The spread of a benchmark's timed samples: the median, the 90th and 99th percentiles (nearest
// rank) and the longest, in microseconds, as counters beside the mean Google Benchmark reports.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace quadrille::bench {

inline void ReportPercentiles(benchmark::State& state, std::vector<double>& micros) {
  if (micros.empty()) return;
  std::sort(micros.begin(), micros.end());
  auto at = [&](double fraction) {
    const auto rank =
        static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(micros.size())));
    return micros[std::clamp<std::size_t>(rank, 1, micros.size()) - 1];
  };
  state.counters["p50_us"] = at(0.50);
  state.counters["p90_us"] = at(0.90);
  state.counters["p99_us"] = at(0.99);
  state.counters["max_us"] = micros.back();
}

}  // namespace quadrille::bench
