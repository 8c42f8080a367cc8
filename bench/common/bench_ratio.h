// Side-by-side timing: the contenders run in turn, round after round, so a machine whose load
// changes slows them alike; each gets the median of its rounds.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct Contender {
  Contender(std::string name, std::function<double()> run)
      : name(std::move(name)), run(std::move(run)) {}

  std::string name;
  // One run; its seconds, or a negative number when it failed.
  std::function<double()> run;
  std::vector<double> seconds;  // filled by RunRounds
};

// Runs every contender once per round, in their order, for `rounds` rounds. False when a run
// failed.
bool RunRounds(std::vector<Contender>& contenders, int rounds);
double Median(std::vector<double> values);
// Prints each contender's median and, for every other one, the first one's ratio to it
// (below 1: the first is faster).
void PrintRatios(const std::vector<Contender>& contenders);
// The machine's load average of the last minute, for the record.
void PrintLoad();

}  // namespace bench
