// Plays the game program for launch tests: writes its working folder and then each argument,
// one per line, to the file named by FAKE_GAME_RECORD. The record appears whole (written
// aside, then renamed), so a test that sees the file sees all of it.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

int main(int argc, char** argv) {
  const char* record = std::getenv("FAKE_GAME_RECORD");
  if (record == nullptr) return 2;
  char folder[4096] = {};
  if (getcwd(folder, sizeof(folder)) == nullptr) return 3;
  const std::string temporary = std::string(record) + ".part";
  {
    std::ofstream out(temporary, std::ios::binary);
    out << folder << '\n';
    for (int i = 0; i < argc; ++i) out << argv[i] << '\n';
  }
  return std::rename(temporary.c_str(), record) == 0 ? 0 : 4;
}
