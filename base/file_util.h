// Whole-file reads and writes on narrow (UTF-8) paths, with wide twins; "\" and "/" both
// separate folders.
#pragma once

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

// Empties `out` and appends every byte up to the end of the stream, then closes the stream.
// False (and `out` emptied) when a read error stops it before the end.
bool ReadStreamToString(std::ifstream& stream, std::string& out);

// Reads the whole file as bytes (no line-end translation). False and `out` unchanged when the
// file cannot be opened; false when reading fails part-way.
bool ReadTextFileA(const std::string& path, std::string& out);
bool ReadTextFileW(const std::wstring& path, std::string& out);

// Makes `content` the whole content of the file, through a temporary file beside it that then
// takes its name: a write that fails or is cut off leaves the old file as it was. False when
// the bytes could not all be written or put in place.
bool WriteTextFileA(const std::string& path, const std::string& content);
bool WriteTextFileW(const std::wstring& path, const std::string& content);

// Reads exactly `count` bytes from the open descriptor `fd` into a new buffer of count + 1
// bytes (the extra byte is not written) and stores `count` in `length` when that is not null.
// Null on a negative count, a failed allocation, a failed or short read. `fd` is closed in
// every case.
std::unique_ptr<uint8_t[]> ReadFileToBuffer(int fd, int64_t count, int64_t* length);
