// The machine's network interfaces as the device identifier and the telemetry events see them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct NetworkAdapter {
  std::string name;
  int index = 0;                 // the system's interface index; adapters are listed in its order
  std::vector<uint8_t> address;  // the hardware address
};

// Fills `adapters` with the network adapters that have a hardware address, in interface-index
// order. Loopback and virtual interfaces (bridges, tunnels, container links, whose addresses
// change from one start to the next) are left out, so the list stays the same for one machine.
// False when the interfaces cannot be read.
bool ListNetworkAdapters(std::vector<NetworkAdapter>& adapters);

// The first IPv4 address, as dotted text, of an interface that is up and not loopback; empty
// when there is none.
std::string FindLocalIpv4Address();
