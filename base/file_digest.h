// MD5 digests of whole files, as 32 lowercase hexadecimal digits.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// Digests the stream from its position to its end, sets `byteCount` to the number of bytes
// read, closes the stream. False (digest empty) when a read error stops it before the end.
bool Md5OfStream(std::ifstream& stream, std::string& digest, int64_t& byteCount);

// Opens the file for binary reading and digests it. False when it cannot be opened or read.
bool Md5OfFile(const std::string& path, std::string& digest, int64_t& byteCount);

// Digests the file and compares the digest with `expected` byte for byte (so an expected
// digest in upper case never matches). `digest` and `byteCount` start empty and 0.
bool CheckFileMd5(const std::string& path, const std::string& expected, std::string& digest,
                  int64_t& byteCount);
