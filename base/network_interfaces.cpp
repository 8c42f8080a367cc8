#include "base/network_interfaces.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <linux/if_packet.h>
#include <net/if.h>
#include <netinet/in.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace {

// Interfaces that no device backs (bridges, tunnels, veth pairs, dummies) live under
// /sys/devices/virtual.
bool IsVirtualInterface(const std::string& name) {
  std::error_code error;
  const std::filesystem::path device =
      std::filesystem::canonical(std::filesystem::path("/sys/class/net") / name, error);
  if (error) return true;
  return device.string().find("/devices/virtual/") != std::string::npos;
}

// The interface list of the system, freed when it goes out of scope.
class InterfaceList {
 public:
  InterfaceList() {
    if (getifaddrs(&list_) != 0) list_ = nullptr;
  }
  ~InterfaceList() {
    if (list_ != nullptr) freeifaddrs(list_);
  }
  InterfaceList(const InterfaceList&) = delete;
  InterfaceList& operator=(const InterfaceList&) = delete;

  const ifaddrs* first() const { return list_; }
  bool ok() const { return list_ != nullptr; }

 private:
  ifaddrs* list_ = nullptr;
};

}  // namespace

bool ListNetworkAdapters(std::vector<NetworkAdapter>& adapters) {
  adapters.clear();
  InterfaceList interfaces;
  if (!interfaces.ok()) return false;
  for (const ifaddrs* entry = interfaces.first(); entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_PACKET) continue;
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0 || IsVirtualInterface(entry->ifa_name)) continue;
    const auto* link = reinterpret_cast<const sockaddr_ll*>(entry->ifa_addr);
    const size_t length = std::min<size_t>(link->sll_halen, sizeof link->sll_addr);
    if (length == 0) continue;
    adapters.push_back({entry->ifa_name, link->sll_ifindex,
                        std::vector<uint8_t>(link->sll_addr, link->sll_addr + length)});
  }
  std::stable_sort(
      adapters.begin(), adapters.end(),
      [](const NetworkAdapter& a, const NetworkAdapter& b) { return a.index < b.index; });
  return true;
}

std::string FindLocalIpv4Address() {
  InterfaceList interfaces;
  for (const ifaddrs* entry = interfaces.first(); entry != nullptr; entry = entry->ifa_next) {
    if (entry->ifa_addr == nullptr || entry->ifa_addr->sa_family != AF_INET) continue;
    if ((entry->ifa_flags & IFF_LOOPBACK) != 0 || (entry->ifa_flags & IFF_UP) == 0) continue;
    char text[INET_ADDRSTRLEN] = {};
    const auto* address = reinterpret_cast<const sockaddr_in*>(entry->ifa_addr);
    if (inet_ntop(AF_INET, &address->sin_addr, text, sizeof text) != nullptr) return text;
  }
  return "";
}
