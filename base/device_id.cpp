#include "base/device_id.h"

#include <unistd.h>

#include <algorithm>

#if defined(__x86_64__) || defined(__i386__)
#include <cpuid.h>
#endif

namespace {

constexpr size_t kComputerNameSize = 1024;
constexpr size_t kMaxAdapters = 32;

std::string ReadComputerName() {
  char name[kComputerNameSize] = {};
  if (gethostname(name, sizeof name - 1) != 0) return "";
  return name;
}

void ReadCpuVendorRegisters(uint32_t registers[4]) {
  registers[0] = registers[1] = registers[2] = registers[3] = 0;
#if defined(__x86_64__) || defined(__i386__)
  __cpuid_count(0, 0, registers[0], registers[1], registers[2], registers[3]);
#endif
}

}  // namespace

DeviceId::Sources DeviceId::MachineSources() {
  return {ReadComputerName, ReadCpuVendorRegisters, ListNetworkAdapters};
}

DeviceId::DeviceId(Sources sources) : sources_(std::move(sources)) {}

std::string DeviceId::Get() {
  std::call_once(computed_, [this] { id_ = Compute(); });
  return id_;
}

std::string DeviceId::Compute() const {
  uint32_t registers[4] = {};
  sources_.cpuVendorRegisters(registers);
  std::string id = sources_.computerName() + std::to_string(CpuChecksum(registers));
  std::vector<NetworkAdapter> adapters;
  uint32_t adapterValue = 0;
  if (sources_.adapters(adapters) && AdapterValue(adapters, adapterValue)) {
    id += std::to_string(adapterValue);
  }
  return id;
}

uint32_t DeviceId::CpuChecksum(const uint32_t registers[4]) {
  uint32_t sum = 0;
  for (int i = 0; i < 4; ++i) sum += (registers[i] & 0xffffu) + (registers[i] >> 16);
  return sum;
}

uint16_t DeviceId::AdapterChecksum(const std::vector<uint8_t>& address) {
  uint16_t sum = 0;
  for (size_t i = 0; i < address.size(); ++i) {
    const uint16_t term = (i % 2 == 0) ? address[i] : static_cast<uint16_t>(address[i] << 8);
    sum = static_cast<uint16_t>(sum + term);
  }
  return sum;
}

bool DeviceId::AdapterValue(const std::vector<NetworkAdapter>& adapters, uint32_t& value) {
  if (adapters.empty() || adapters.size() > kMaxAdapters) return false;
  const uint32_t a = AdapterChecksum(adapters[0].address);
  const uint32_t b = adapters.size() > 1 ? AdapterChecksum(adapters[1].address) : 0;
  value = (std::min(a, b) << 16) | std::max(a, b);
  return true;
}

std::string GetDeviceId() {
  static DeviceId machine(DeviceId::MachineSources());
  return machine.Get();
}
