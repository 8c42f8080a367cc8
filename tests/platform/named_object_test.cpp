// Named semaphores and mutexes shared by the user's processes.
#include <gtest/gtest.h>
#include <signal.h>

#include "platform/windows.h"
#include "tests/platform/child_process.h"

namespace {

using platform_test::ChildProcess;

std::wstring UniqueName(const wchar_t* base) {
  return base + std::to_wstring(GetCurrentProcessId());
}

TEST(NamedObject, SecondCreatorSeesAlreadyExistsUntilTheFirstCloses) {
  const std::wstring name = UniqueName(L"_TAV_LAUNCHER_test_");
  const HANDLE first = CreateSemaphoreW(nullptr, 1, 1, name.c_str());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  const HANDLE second = CreateSemaphoreW(nullptr, 1, 1, name.c_str());
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  EXPECT_NE(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()), nullptr);
  EXPECT_TRUE(CloseHandle(second));
  EXPECT_TRUE(CloseHandle(first));
  EXPECT_FALSE(CloseHandle(first));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_EQ(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  const HANDLE again = CreateMutexW(nullptr, FALSE, name.c_str());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  CloseHandle(again);
}

TEST(NamedObject, NamesNeedNotBeFileNamesAndUnnamedObjectsNeverCollide) {
  const std::wstring name = UniqueName(L"Local\\../odd name/\u00e9");
  const HANDLE mutex = CreateMutexW(nullptr, TRUE, name.c_str());
  ASSERT_NE(mutex, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_NE(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()), nullptr);
  CloseHandle(mutex);
  const HANDLE a = CreateSemaphoreW(nullptr, 1, 1, nullptr);
  const HANDLE b = CreateSemaphoreW(nullptr, 1, 1, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  EXPECT_NE(a, b);
  CloseHandle(a);
  CloseHandle(b);
  EXPECT_EQ(CreateSemaphoreW(nullptr, 2, 1, nullptr), nullptr);
}

TEST(NamedObject, LockOfAKilledProcessIsFreeAfterwards) {
  const std::wstring name = UniqueName(L"_Oryx_Instance_test_");
  ChildProcess holder({STATION_PEER_PATH, "hold", std::string(name.begin(), name.end())});
  std::string line;
  ASSERT_TRUE(holder.ReadLine(&line));
  ASSERT_EQ(line, "held");
  EXPECT_NE(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()), nullptr);
  const HANDLE probe = CreateMutexW(nullptr, FALSE, name.c_str());
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_ALREADY_EXISTS));
  CloseHandle(probe);

  holder.Kill(SIGKILL);
  holder.Wait();
  EXPECT_EQ(OpenMutexW(SYNCHRONIZE, FALSE, name.c_str()), nullptr);
  const HANDLE mine = CreateMutexW(nullptr, FALSE, name.c_str());
  ASSERT_NE(mine, nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_SUCCESS));
  CloseHandle(mine);
}

}  // namespace
