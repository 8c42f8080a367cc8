#include "base/device_id.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace {

// CPUID leaf 0 of the worked example: the halves 22/0, 25927/30062, 29806/27749, 28265/18789.
void ExampleRegisters(uint32_t registers[4]) {
  registers[0] = 22;
  registers[1] = (30062u << 16) | 25927u;
  registers[2] = (27749u << 16) | 29806u;
  registers[3] = (18789u << 16) | 28265u;
}

NetworkAdapter Adapter(std::vector<uint8_t> address) { return {"eth", 2, std::move(address)}; }

const NetworkAdapter kFirst = Adapter({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E});
const NetworkAdapter kSecond = Adapter({0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F});

DeviceId::Sources FixedSources(const std::string& name, std::vector<NetworkAdapter>* adapters) {
  return {[name] { return name; }, ExampleRegisters,
          [adapters](std::vector<NetworkAdapter>& out) {
            if (adapters == nullptr) return false;
            out = *adapters;
            return true;
          }};
}

TEST(DeviceIdTest, Checksums) {
  uint32_t registers[4];
  ExampleRegisters(registers);
  EXPECT_EQ(DeviceId::CpuChecksum(registers), 160620u);
  const uint32_t allOnes[4] = {0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu};
  EXPECT_EQ(DeviceId::CpuChecksum(allOnes), 524280u);

  const struct {
    std::vector<uint8_t> address;
    uint16_t checksum;
  } kCases[] = {
      {{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5E}, 0xB478},
      {{0x00, 0x1A, 0x2B, 0x3C, 0x4D, 0x5F}, 46456},
      {{0x12, 0x34, 0x56}, 0x3468},
      {{0x7f}, 0x7f},
      {{}, 0},
      {{0xff, 0xff, 0x01, 0x00}, 0x0000},  // wraps modulo 65536
  };
  for (const auto& c : kCases) EXPECT_EQ(DeviceId::AdapterChecksum(c.address), c.checksum);
}

TEST(DeviceIdTest, AdapterValue) {
  const struct {
    std::vector<NetworkAdapter> adapters;
    bool ok;
    uint32_t value;
  } kCases[] = {
      {{kFirst}, true, 46200},
      {{kFirst, kSecond}, true, 3027809656u},
      {{kSecond, kFirst}, true, 3027809656u},                   // order does not matter
      {{kFirst, kSecond, Adapter({0xff})}, true, 3027809656u},  // only the first two count
      {{}, false, 7},
      {std::vector<NetworkAdapter>(33, kFirst), false, 7},
      {std::vector<NetworkAdapter>(32, kFirst), true, (46200u << 16) | 46200u},
  };
  for (const auto& c : kCases) {
    uint32_t value = 7;
    EXPECT_EQ(DeviceId::AdapterValue(c.adapters, value), c.ok) << c.adapters.size();
    EXPECT_EQ(value, c.value) << c.adapters.size();
  }
}

TEST(DeviceIdTest, WorkedExample) {
  const struct {
    std::vector<NetworkAdapter> adapters;
    bool readable;
    std::string id;
  } kCases[] = {
      {{kFirst}, true, "PC0116062046200"},
      {{kFirst, kSecond}, true, "PC011606203027809656"},
      {{}, true, "PC01160620"},   // no adapter: name and processor checksum only
      {{}, false, "PC01160620"},  // unreadable list: the same
  };
  for (auto c : kCases) {
    DeviceId id(FixedSources("PC01", c.readable ? &c.adapters : nullptr));
    EXPECT_EQ(id.Get(), c.id);
  }
}

TEST(DeviceIdTest, ComputedOnceAndKept) {
  std::vector<NetworkAdapter> adapters = {kFirst};
  DeviceId id(FixedSources("PC01", &adapters));
  const std::string first = id.Get();
  adapters.push_back(kSecond);
  EXPECT_EQ(id.Get(), first);
  EXPECT_EQ(first, "PC0116062046200");
}

TEST(DeviceIdTest, MachineIdentifierStartsWithTheHostName) {
  char host[1024] = {};
  ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
  const std::string id = GetDeviceId();
  EXPECT_EQ(id.rfind(host, 0), 0u) << id;
  EXPECT_GT(id.size(), std::string(host).size());
  EXPECT_EQ(GetDeviceId(), id);
}

TEST(NetworkInterfacesTest, MachineAdaptersAndAddress) {
  std::vector<NetworkAdapter> adapters;
  ASSERT_TRUE(ListNetworkAdapters(adapters));
  for (size_t i = 0; i < adapters.size(); ++i) {
    EXPECT_NE(adapters[i].name, "lo");
    EXPECT_FALSE(adapters[i].address.empty()) << adapters[i].name;
    if (i > 0) {
      EXPECT_LE(adapters[i - 1].index, adapters[i].index);
    }
  }
  const std::string address = FindLocalIpv4Address();
  if (!address.empty()) {
    in_addr parsed;
    EXPECT_EQ(inet_pton(AF_INET, address.c_str(), &parsed), 1) << address;
    EXPECT_NE(address.rfind("127.", 0), 0u) << address;
  }
}

}  // namespace
