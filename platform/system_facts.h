// Values of HKEY_LOCAL_MACHINE that describe the machine, read from what Linux says about it:
// the machine id (/etc/machine-id), the processor's name (/proc/cpuinfo), the kernel's
// version and the distribution's name (/etc/os-release). Any thread.
#pragma once

#include <string>

#include "platform/registry_store.h"

namespace platform {

class SystemFacts {
 public:
  // The fact under the normalised key path and value name; false when there is none or the
  // system does not tell it.
  static bool Get(const std::string& key, const std::string& name, RegistryStore::Value& out);
};

}  // namespace platform
