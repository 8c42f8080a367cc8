// Rewrites resume files off the transfer thread, where a rename over the old file can wait
// long for a disk that is busy with the downloaded bytes. One thread writes the newest records
// of each file, the files in the order they were first asked for; records not yet written are
// replaced by newer ones. Any other use of a resume file waits for its file's write first.
// Worker thread only, apart from the writing thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "update/resume_file.h"

class ResumeWriter {
 public:
  ResumeWriter();
  // Writes what is still waiting, then ends the thread.
  ~ResumeWriter();
  ResumeWriter(const ResumeWriter&) = delete;
  ResumeWriter& operator=(const ResumeWriter&) = delete;

  // Writes the resume file of localPath with these records, soon.
  void Write(const std::string& localPath, const std::string& md5, std::vector<ChunkRange> records);
  // Returns once no write of localPath's resume file waits or runs.
  void Wait(const std::string& localPath);
  // Returns once no write at all waits or runs.
  void WaitAll();

 private:
  struct Records {
    std::string md5;
    std::vector<ChunkRange> records;
  };

  void Run();

  std::mutex lock;
  std::condition_variable work;            // signalled under lock: a write waits, or stopping
  std::condition_variable written;         // signalled under lock: a write is done
  std::map<std::string, Records> waiting;  // guarded by lock: by local path
  std::deque<std::string> order;           // guarded by lock: the paths of `waiting`, oldest first
  std::string writing;                     // guarded by lock: the path being written, or empty
  bool stopping = false;                   // guarded by lock
  std::thread thread;                      // last: starts once the fields above are there
};
