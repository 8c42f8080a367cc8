// patch_writer OLD NEW PATCH: writes a ".patch" container that turns OLD into NEW.
#include <cstdio>
#include <string>

#include "tools/patch_writer/patch_writer.h"

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: %s OLD NEW PATCH\n", argv[0]);
    return 2;
  }
  const std::string error = patch_writer::PatchWriter::WritePatchFile(argv[1], argv[2], argv[3]);
  if (!error.empty()) {
    std::fprintf(stderr, "patch_writer: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
