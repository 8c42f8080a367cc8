#pragma once

#include <cstdint>
#include <string>
#include <vector>

// One unfinished chunk of a file: its number and the bytes still to fetch (end inclusive).
struct ChunkRange {
  int index = 0;
  int64_t begin = 0;
  int64_t end = 0;
};

// The resume file of a download: localPath + ".cfg", a JSON object with the expected "md5" of
// the whole file and an "infoList" of the chunks still missing.

// Writes the records (creating the file's folder), replacing the old ones in one rename; nothing
// is written when the folder cannot be created.
void WriteResumeFile(const std::string& localPath, const std::string& md5,
                     const std::vector<ChunkRange>& records);

// Reads the records that are still to fetch, in file order. An unreadable or unparsable file
// gives false and is left alone. A stale one (other md5, no usable record, or a record outside
// 0 <= begin <= end + 1, end < fileSize) deletes the partial file and the resume file and gives
// false. Records with end < begin are complete and skipped; when every record is complete (the
// download ended before its file was verified) only the resume file goes and the file stays for
// the caller to verify.
[[nodiscard]] bool ReadResumeFile(const std::string& localPath, const std::string& md5,
                                  int64_t fileSize, std::vector<ChunkRange>& out);

// True when the resume file can be read, is JSON and names md5.
[[nodiscard]] bool HasResumeInfo(const std::string& localPath, const std::string& md5);

std::string ResumeFilePath(const std::string& localPath);

// Removes the resume file (and what a write cut short by a kill left of it).
void RemoveResumeFile(const std::string& localPath);
