// The device identifier: a text that stays the same for one machine across runs, made of the
// computer name, a checksum of the processor's vendor registers and, when the network adapters
// can be read, a value from the hardware addresses of the first two adapters.
#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "base/network_interfaces.h"

class DeviceId {
 public:
  // Where the identifier's parts come from; the machine's own by default, fixed ones in tests.
  struct Sources {
    std::function<std::string()> computerName;
    // EAX, EBX, ECX and EDX of CPUID leaf 0, sub-leaf 0.
    std::function<void(uint32_t registers[4])> cpuVendorRegisters;
    // False when the adapter list cannot be read.
    std::function<bool(std::vector<NetworkAdapter>&)> adapters;
  };
  static Sources MachineSources();

  explicit DeviceId(Sources sources);

  // Computed at the first call and returned unchanged for the life of this object.
  std::string Get();

  // The sum of the eight 16-bit halves of the four registers (at most 524280).
  static uint32_t CpuChecksum(const uint32_t registers[4]);
  // The wrap-around sum of the address read as little-endian 16-bit words; a last byte of an
  // odd-length address counts as the low byte of a word.
  static uint16_t AdapterChecksum(const std::vector<uint8_t>& address);
  // The smaller checksum of the first two adapters in the upper 16 bits and the larger in the
  // lower (a missing second one counts as 0). False when there is no adapter or more than 32.
  static bool AdapterValue(const std::vector<NetworkAdapter>& adapters, uint32_t& value);

 private:
  std::string Compute() const;

  Sources sources_;
  std::once_flag computed_;
  std::string id_;  // written once under `computed_`
};

// The process-wide identifier of this machine.
std::string GetDeviceId();
