// The process's command line, module path and clocks.
#include <gtest/gtest.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/kernel/command_line.h"
#include "platform/windows.h"

namespace {

std::vector<std::wstring> Split(const wchar_t* line) {
  int count = 0;
  LPWSTR* argv = CommandLineToArgvW(line, &count);
  std::vector<std::wstring> args(argv, argv + count);
  EXPECT_EQ(argv[count], nullptr);
  LocalFree(argv);
  return args;
}

TEST(CommandLine, SplitsWithWindowsRules) {
  struct Case {
    const wchar_t* line;
    std::vector<std::wstring> args;
  };
  const Case cases[] = {
      {L"prog a b", {L"prog", L"a", L"b"}},
      {L"\"C:\\Program Files\\x.exe\" \"two words\"  tail",
       {L"C:\\Program Files\\x.exe", L"two words", L"tail"}},
      {L"prog a\\\\b \"c\\\\\" d", {L"prog", L"a\\\\b", L"c\\", L"d"}},
      {L"prog \\\"quoted\\\"", {L"prog", L"\"quoted\""}},
      {L"prog \"\" end", {L"prog", L"", L"end"}},
      {L"prog \"in \"\"side\"", {L"prog", L"in \"side"}},
      {L"C:\\dir\\prog.exe replace a b c", {L"C:\\dir\\prog.exe", L"replace", L"a", L"b", L"c"}},
  };
  for (const auto& c : cases) EXPECT_EQ(Split(c.line), c.args) << c.line;
  int count = 0;
  EXPECT_EQ(CommandLineToArgvW(nullptr, &count), nullptr);
}

TEST(CommandLine, QuotingRoundTripsEveryArgument) {
  const std::vector<std::wstring> args{L"/usr/bin/launcher.exe",
                                       L"set_language",
                                       L"",
                                       L"two words",
                                       L"tab\there",
                                       L"q\"uote",
                                       L"trail\\",
                                       L"\\\\server\\share\\",
                                       L"\u4e2d\u6587"};
  std::wstring line;
  for (const auto& arg : args) line += (line.empty() ? L"" : L" ") + platform::QuoteArgument(arg);
  EXPECT_EQ(Split(line.c_str()), args);
}

TEST(CommandLine, GetCommandLineGivesThisProcessesArguments) {
  const auto args = Split(GetCommandLineW());
  ASSERT_FALSE(args.empty());
  // gtest runs each test with a --gtest_filter argument.
  bool sawFlag = false;
  for (const auto& arg : args) sawFlag = sawFlag || arg.rfind(L"--gtest", 0) == 0;
  EXPECT_TRUE(sawFlag || args.size() == 1);
  EXPECT_EQ(Split(L"").size(), 1u);  // an empty line names the program
}

TEST(ModuleFileName, IsTheFullPathOfTheExecutable) {
  wchar_t path[4096];
  const DWORD length = GetModuleFileNameW(nullptr, path, 4096);
  ASSERT_GT(length, 0u);
  const std::wstring expected = std::filesystem::read_symlink("/proc/self/exe").wstring();
  EXPECT_EQ(std::wstring(path, length), expected);
  // A short buffer gets a cut, terminated path and the insufficient-buffer error.
  wchar_t small[4];
  EXPECT_EQ(GetModuleFileNameW(nullptr, small, 4), 4u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(std::wstring(small), expected.substr(0, 3));
  EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
  EXPECT_EQ(GetModuleFileNameW(GetModuleHandleW(nullptr), path, 4096), length);
}

TEST(Clock, CountersAdvanceMonotonically) {
  LARGE_INTEGER frequency{};
  LARGE_INTEGER first{};
  LARGE_INTEGER second{};
  ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
  EXPECT_GT(frequency.QuadPart, 0);
  QueryPerformanceCounter(&first);
  const DWORD before = timeGetTime();
  usleep(20000);
  QueryPerformanceCounter(&second);
  EXPECT_GE(second.QuadPart - first.QuadPart, frequency.QuadPart / 50);
  EXPECT_GE(static_cast<DWORD>(timeGetTime() - before), 20u);
}

TEST(MultimediaTimer, PeriodicCallbacksStopWhenKilled) {
  static std::atomic<int> ticks{0};
  static std::atomic<DWORD_PTR> user{0};
  ticks = 0;
  const MMRESULT id = timeSetEvent(
      5, 1,
      [](UINT, UINT, DWORD_PTR data, DWORD_PTR, DWORD_PTR) {
        user = data;
        ++ticks;
      },
      77, TIME_PERIODIC | TIME_CALLBACK_FUNCTION);
  ASSERT_NE(id, 0u);
  while (ticks < 3) usleep(1000);
  EXPECT_EQ(timeKillEvent(id), static_cast<MMRESULT>(TIMERR_NOERROR));
  const int stopped = ticks;
  usleep(30000);
  EXPECT_EQ(ticks, stopped);  // no callback after timeKillEvent returned
  EXPECT_EQ(user, 77u);
  EXPECT_EQ(timeKillEvent(id), static_cast<MMRESULT>(TIMERR_NOCANDO));
  EXPECT_EQ(timeSetEvent(5, 1, nullptr, 0, TIME_PERIODIC), 0u);
}

}  // namespace
