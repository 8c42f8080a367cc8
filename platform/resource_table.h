// The embedded resource table that the build generates (resources/embed.cmake): each
// generated table registers its entries during static initialisation.
#pragma once

#include <cstddef>

namespace platform {

struct EmbeddedResource {
  // Names as in a resource script: a text, or "#<number>" for a numeric id.
  const wchar_t* type;
  const wchar_t* name;
  const unsigned char* data;
  const unsigned long long* size;  // the byte count, computed by the assembler
};

void RegisterEmbeddedResources(const EmbeddedResource* entries, size_t count);

}  // namespace platform
