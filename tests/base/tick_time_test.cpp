#include "base/tick_time.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(TickTimeTest, ReadingsAreSetAndNeverDecreaseAcrossThreads) {
  base::TickTime previous = base::TickTime::Now();
  EXPECT_FALSE(previous.IsNull());
  std::vector<std::thread> readers;
  std::vector<base::TickTime> seen(4);
  for (size_t i = 0; i < seen.size(); ++i) {
    readers.emplace_back([&seen, i] { seen[i] = base::TickTime::Now(); });
  }
  for (auto& reader : readers) reader.join();
  base::TickTime last = base::TickTime::Now();
  for (base::TickTime reading : seen) {
    EXPECT_LE(previous, reading);
    EXPECT_LE(reading, last);
  }
  base::TimeDelta delay = base::TimeDelta::FromMilliseconds(3);
  EXPECT_EQ((previous + delay) - previous, delay);
  EXPECT_EQ(delay.ToMicroseconds(), 3000);
}

}  // namespace
