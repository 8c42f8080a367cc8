#include "base/scoped_critical_section.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(ScopedCriticalSectionTest, ExcludesOtherThreadsAndReentersOnItsOwn) {
  base::CriticalSection section;
  int counter = 0;  // guarded by section
  auto add = [&] {
    for (int i = 0; i < 10000; ++i) {
      base::ScopedCriticalSection outer(&section);
      base::ScopedCriticalSection inner(&section);  // the owner may enter again
      ++counter;
    }
  };
  std::thread a(add), b(add);
  a.join();
  b.join();
  EXPECT_EQ(counter, 20000);
  base::ScopedCriticalSection none(nullptr);  // a null section guards nothing
  EXPECT_TRUE(section.try_lock());
  section.unlock();
}

}  // namespace
