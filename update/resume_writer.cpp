#include "update/resume_writer.h"

#include <utility>

ResumeWriter::ResumeWriter() : thread([this] { Run(); }) {}

ResumeWriter::~ResumeWriter() {
  {
    std::lock_guard<std::mutex> guard(lock);
    stopping = true;
  }
  work.notify_one();
  thread.join();
}

void ResumeWriter::Write(const std::string& localPath, const std::string& md5,
                         std::vector<ChunkRange> records) {
  {
    std::lock_guard<std::mutex> guard(lock);
    auto [entry, added] = waiting.try_emplace(localPath);
    entry->second = Records{md5, std::move(records)};
    if (added) order.push_back(localPath);
  }
  work.notify_one();
}

void ResumeWriter::Wait(const std::string& localPath) {
  std::unique_lock<std::mutex> guard(lock);
  written.wait(guard, [&] { return writing != localPath && waiting.count(localPath) == 0; });
}

void ResumeWriter::WaitAll() {
  std::unique_lock<std::mutex> guard(lock);
  written.wait(guard, [&] { return writing.empty() && waiting.empty(); });
}

void ResumeWriter::Run() {
  std::unique_lock<std::mutex> guard(lock);
  for (;;) {
    work.wait(guard, [&] { return stopping || !order.empty(); });
    if (order.empty()) return;
    const std::string path = std::move(order.front());
    order.pop_front();
    auto entry = waiting.find(path);
    const Records next = std::move(entry->second);
    waiting.erase(entry);
    writing = path;
    guard.unlock();
    WriteResumeFile(path, next.md5, next.records);
    guard.lock();
    writing.clear();
    written.notify_all();
  }
}
