// The system texts that telemetry reads from the registry view, and the context's telemetry
// events that carry them with the context's own values.
#include <gtest/gtest.h>
#include <sys/utsname.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <string>

#include "base/path_util.h"
#include "base/string_util.h"
#include "context_server_fixture.h"
#include "launcher/registry_util.h"
#include "platform/registry.h"

namespace {

constexpr const wchar_t* kVersionKey = L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion";
constexpr const wchar_t* kCpuKey = L"HARDWARE\\DESCRIPTION\\System\\CentralProcessor\\0";

// Opens the key without creating it, so the key must already be there. A failed ASSERT leaves only
// this helper, and the calling test goes on.
void SetValue(const wchar_t* subKey, const wchar_t* name, DWORD type, const void* data,
              size_t size) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, subKey, 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
  EXPECT_EQ(
      RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(data), static_cast<DWORD>(size)),
      ERROR_SUCCESS);
  RegCloseKey(key);
}

void SetText(const wchar_t* subKey, const wchar_t* name, const std::wstring& text) {
  // The size is in bytes and includes the closing zero: "19045" is 6 characters, or 24 bytes with
  // the four-byte wchar_t of Linux.
  SetValue(subKey, name, REG_SZ, text.c_str(), (text.size() + 1) * sizeof(wchar_t));
}

void SetNumber(const wchar_t* subKey, const wchar_t* name, uint32_t number) {
  SetValue(subKey, name, REG_DWORD, &number, sizeof(number));
}

TEST_F(ContextTest, SystemTextsComeFromTheRegistryAndDegradeToZeroAndEmpty) {
  // With no values of its own the registry view tells the system's: the kernel's version and
  // the processor's name.
  utsname names{};
  ASSERT_EQ(uname(&names), 0);
  const std::string version = GetSystemVersionText();
  // Searching backwards from position 0 can match only at the start, so this asks whether the
  // release begins with the version. A release "6.1.0-18-amd64" passes with "6.1.0", and the two
  // dots checked next rule out a shorter "6.1".
  EXPECT_EQ(std::string(names.release).rfind(version, 0), 0u) << names.release;
  EXPECT_EQ(std::count(version.begin(), version.end(), '.'), 2) << version;
  std::ifstream cpuinfo("/proc/cpuinfo");
  std::string line;
  // Stops at the first processor name. Where there is none the last read leaves the line empty,
  // and the name check below is skipped.
  while (std::getline(cpuinfo, line) && line.rfind("model name", 0) != 0) {
  }
  if (!line.empty()) {
    EXPECT_FALSE(GetCpuName().empty());
    EXPECT_NE(line.find(GetCpuName()), std::string::npos) << line;
  }

  // Values written from here on take the place of the system's own. The version text joins three
  // of them with dots: the numbers 10 and 0 and the text 19045.
  SetNumber(kVersionKey, L"CurrentMajorVersionNumber", 10);
  SetNumber(kVersionKey, L"CurrentMinorVersionNumber", 0);
  SetText(kVersionKey, L"CurrentBuild", L"19045");
  SetText(kCpuKey, L"ProcessorNameString", L"Vendor CPU @ 3.0GHz & more \u00e9");
  EXPECT_EQ(GetSystemVersionText(), "10.0.19045");
  EXPECT_EQ(GetCpuName(), "Vendor CPU @ 3.0GHz & more \xc3\xa9");

  // A text of 260 bytes or more does not fit the reader's buffer; a number read as text is
  // not a number.
  SetText(kCpuKey, L"ProcessorNameString", std::wstring(260, L'x'));
  EXPECT_EQ(GetCpuName(), "");
  SetText(kCpuKey, L"ProcessorNameString", std::wstring(259, L'x'));
  // The longest text that still fits: 259 bytes and the closing zero fill 260.
  EXPECT_EQ(GetCpuName(), std::string(259, 'x'));
  SetText(kVersionKey, L"CurrentMajorVersionNumber", L"eleven");
  EXPECT_EQ(RegQueryDwordText(kVersionKey, L"CurrentMajorVersionNumber"), "0");
}

// Sets every source to a value of its own before reporting, so each member in the event can be
// traced to the registry, the settings or the gid.
TEST_F(ContextServerTest, EventsCarryTheSystemTextsTheSettingsAndTheGid) {
  SetText(L"SOFTWARE\\Microsoft\\Cryptography", L"MachineGuid", L"5a1f-guid");
  SetText(kVersionKey, L"ProductName", L"Debian GNU/Linux 12");
  SetNumber(kVersionKey, L"CurrentMajorVersionNumber", 10);
  SetNumber(kVersionKey, L"CurrentMinorVersionNumber", 0);
  SetText(kVersionKey, L"CurrentBuild", L"6");
  SetText(kCpuKey, L"ProcessorNameString", L"Vendor CPU");
  EnvConfig config;
  // Two characters outside ASCII, expected below as six bytes of plain UTF-8 and not as JSON
  // escapes.
  config.gamePath = L"/games/\u6e38\u620f";
  config.downloadSpeed = 250;
  config.languageCode = "zh_CN";
  context_.SetEnvConfig(config);
  context_.gid = "cn_official";

  // The two reports are checked in the order of these calls: the first body carries the machine's
  // values, the gid and the language, the second the system name, the folders and the speed limit.
  context_.telemetry.ReportLauncherDetail("13", "0", "0", "0");
  context_.telemetry.ReportLauncherEvent("", "", "", "done", "", true);
  const std::vector<std::string> bodies = SentBodies(0);
  ASSERT_EQ(bodies.size(), 2u);
  // One MachineGuid value fills both idfa and machine_guid, and the gid is sent as the channel.
  for (const char* member :
       {R"("idfa":"5a1f-guid")", R"("machine_guid":"5a1f-guid")", R"("channel":"cn_official")",
        R"("cpu":"Vendor CPU")", R"("system_ver":"10.0.6")", R"("language":"zh_CN")"}) {
    ExpectMember(bodies[0], member);
  }
  // Taken from the running program, since the folder depends on where the tests were built.
  const std::string launcherFolder =
      ui::StringUtil::WideToMbcs(base::GetCurrentModuleDirectory(), ui::StringUtil::kCodePageUtf8);
  for (const std::string& member :
       {std::string(R"("system":"Debian GNU/Linux 12")"),
        std::string("\"install_game_path\":\"/games/\xe6\xb8\xb8\xe6\x88\x8f\""),
        std::string(R"("limit_speed":"250")"),
        "\"install_launcher_path\":\"" + launcherFolder + "\""}) {
    ExpectMember(bodies[1], member);
  }
}

}  // namespace
