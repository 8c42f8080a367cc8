#include "bench/common/bench_ratio.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <thread>

namespace bench {

bool RunRounds(std::vector<Contender>& contenders, int rounds) {
  for (int round = 0; round < rounds; ++round) {
    for (Contender& contender : contenders) {
      const double seconds = contender.run();
      if (seconds < 0) {
        std::fprintf(stderr, "%s failed in round %d\n", contender.name.c_str(), round + 1);
        return false;
      }
      contender.seconds.push_back(seconds);
    }
  }
  return true;
}

double Median(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void PrintRatios(const std::vector<Contender>& contenders) {
  if (contenders.empty()) return;
  for (const Contender& contender : contenders) {
    std::printf("  %-28s median %8.3f s of %zu runs\n", contender.name.c_str(),
                Median(contender.seconds), contender.seconds.size());
  }
  const double ours = Median(contenders.front().seconds);
  for (size_t i = 1; i < contenders.size(); ++i) {
    const double theirs = Median(contenders[i].seconds);
    std::printf("ratio %s / %s = %.2fx\n", contenders.front().name.c_str(),
                contenders[i].name.c_str(), theirs > 0 ? ours / theirs : 0.0);
  }
}

void PrintLoad() {
  std::ifstream loadavg("/proc/loadavg");
  double one = 0;
  loadavg >> one;
  std::printf("machine: %u cores, load average %.2f\n", std::thread::hardware_concurrency(), one);
}

}  // namespace bench
