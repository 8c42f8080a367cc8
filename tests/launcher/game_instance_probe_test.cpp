#include "launcher/game_instance_probe.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/win_error.h"
#include "platform/win_kernel.h"

namespace {

TEST(GameInstanceProbe, SeesTheMutexOnlyWhileItIsHeldAndNeverTakesIt) {
  // A name of this test run only, so parallel runs and a real game do not meet.
  const std::wstring name = L"_probe_test_" + std::to_wstring(getpid());
  EXPECT_FALSE(IsNamedMutexHeld(name));

  HANDLE held = CreateMutexW(nullptr, FALSE, name.c_str());
  ASSERT_NE(held, nullptr);
  ASSERT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_TRUE(IsNamedMutexHeld(name));
  CloseHandle(held);

  EXPECT_FALSE(IsNamedMutexHeld(name));
  // The probe left nothing behind: the next creator is the first.
  HANDLE again = CreateMutexW(nullptr, FALSE, name.c_str());
  ASSERT_NE(again, nullptr);
  EXPECT_NE(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(again);
}

}  // namespace
