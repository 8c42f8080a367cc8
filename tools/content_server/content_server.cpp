#include "tools/content_server/content_server.h"

#include <fcntl.h>
#include <httplib.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

namespace content_server {
namespace {

// Reads length bytes at offset of a body into buffer; false on a read error.
using BodyReader = std::function<bool(int64_t offset, size_t length, char* buffer)>;

struct ByteRange {
  int64_t first = 0;
  int64_t last = 0;  // inclusive
};

// Parses a single "bytes=A-B", "bytes=A-" or "bytes=-N" against a body of size bytes.
// Returns false when there is no usable single range (the whole body is then served).
bool ParseRange(const std::string& header, int64_t size, ByteRange& out, bool& unsatisfiable) {
  unsatisfiable = false;
  const std::string prefix = "bytes=";
  if (header.compare(0, prefix.size(), prefix) != 0) return false;
  const std::string rangeText = header.substr(prefix.size());
  if (rangeText.find(',') != std::string::npos) return false;
  const size_t dash = rangeText.find('-');
  if (dash == std::string::npos) return false;
  const std::string a = rangeText.substr(0, dash), b = rangeText.substr(dash + 1);
  try {
    if (a.empty()) {
      if (b.empty()) return false;
      const int64_t n = std::stoll(b);
      out.first = std::max<int64_t>(0, size - n);
      out.last = size - 1;
    } else {
      out.first = std::stoll(a);
      out.last = b.empty() ? size - 1 : std::min<int64_t>(std::stoll(b), size - 1);
    }
  } catch (const std::exception&) {
    return false;
  }
  if (out.first < 0 || out.first >= size || out.last < out.first) {
    unsatisfiable = true;
    return false;
  }
  return true;
}

std::string RangeText(const httplib::Request& req) {
  const std::string range = req.get_header_value("Range");
  return range.rfind("bytes=", 0) == 0 ? range.substr(6) : "none";
}

// Keeps path inside the root: no empty, "." or ".." component.
bool SafeRelativePath(const std::string& path, std::string& out) {
  std::stringstream parts(path);
  std::string part;
  out.clear();
  while (std::getline(parts, part, '/')) {
    if (part.empty()) continue;
    if (part == "." || part == "..") return false;
    out += (out.empty() ? "" : "/") + part;
  }
  return !out.empty();
}

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

ContentServer::ContentServer(ServerOptions options) : options_(std::move(options)) {}

ContentServer::~ContentServer() = default;

bool ContentServer::Run(std::string& error) {
  if (!log_.Open(options_.logPath)) {
    error = "cannot open log file " + options_.logPath;
    return false;
  }
  if (options_.tlsCert.empty()) {
    server_ = std::make_unique<httplib::Server>();
  } else {
    server_ =
        std::make_unique<httplib::SSLServer>(options_.tlsCert.c_str(), options_.tlsKey.c_str());
  }
  if (!server_->is_valid()) {
    error = "cannot set up the server (certificate or key unusable)";
    return false;
  }
  const int threads = options_.threads;
  server_->new_task_queue = [threads] { return new httplib::ThreadPool(threads); };
  server_->set_tcp_nodelay(true);
  server_->set_keep_alive_max_count(1000000);
  server_->set_keep_alive_timeout(30);
  server_->Get(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, false);
  });
  server_->Post(".*", [this](const httplib::Request& req, httplib::Response& res) {
    Answer(req, res, true);
  });
  int port = options_.port;
  if (port == 0) {
    port = server_->bind_to_any_port(options_.bindAddress);
  } else if (!server_->bind_to_port(options_.bindAddress, port)) {
    port = -1;
  }
  if (port <= 0) {
    error = "cannot bind " + options_.bindAddress + ":" + std::to_string(options_.port);
    return false;
  }
  std::printf("port %d\n", port);
  std::fflush(stdout);
  if (!server_->listen_after_bind()) {
    error = "the server stopped listening";
    return false;
  }
  return true;
}

void ContentServer::Answer(const httplib::Request& req, httplib::Response& res, bool post) {
  log_.Write(post ? "POST " + req.target + " range=none body=" + req.body
                  : "GET " + req.target + " range=" + RangeText(req));
  // Ranges are answered here, faults included; the library must not apply them a second time.
  const_cast<httplib::Request&>(req).ranges.clear();
  if (AnswerStatusFault(res)) return;
  if (options_.Has(Fault::kNotJson)) {
    SetBody(res, "<html>this is not json</html>", "text/html");
  } else if (EndsWith(req.path, "get/urls")) {
    ServeDirectoryAnswer(res);
  } else if (post) {
    SetBody(res, "{\"ok\":true}", "application/json");
  } else if (!AnswerRedirect(req.path, res)) {
    ServeFile(req.path, req, res);
  }
}

bool ContentServer::AnswerStatusFault(httplib::Response& res) const {
  struct StatusFault {
    Fault fault;
    int status;
    bool withBody;
  };
  static const StatusFault kFaults[] = {{Fault::kStatus404, 404, true},
                                        {Fault::kStatus404Bare, 404, false},
                                        {Fault::kStatus500, 500, true},
                                        {Fault::kStatus500Bare, 500, false}};
  for (const StatusFault& f : kFaults) {
    if (!options_.Has(f.fault)) continue;
    res.status = f.status;
    if (f.withBody) {
      SetBody(res, "<html>error " + std::to_string(f.status) + "</html>", "text/html");
    }
    return true;
  }
  return false;
}

bool ContentServer::AnswerRedirect(const std::string& path, httplib::Response& res) const {
  for (const auto& [prefix, target] : options_.redirects) {
    if (path.rfind(prefix, 0) != 0) continue;
    res.status = 302;
    res.set_header("Location", target + path.substr(prefix.size()));
    return true;
  }
  return false;
}

void ContentServer::ServeDirectoryAnswer(httplib::Response& res) const {
  std::ifstream in(options_.directoryAnswer, std::ios::binary);
  if (options_.directoryAnswer.empty() || !in) {
    res.status = 404;
    return;
  }
  std::stringstream text;
  text << in.rdbuf();
  SetBody(res, text.str(), "application/json");
}

namespace {

// Streams [first, first + length) of a body, applying the drop and slow faults.
httplib::ContentProvider MakeProvider(BodyReader reader, int64_t first, const ServerOptions& opts) {
  const bool drop = opts.Has(Fault::kDrop);
  const bool slow = opts.Has(Fault::kSlow);
  const int64_t dropAfter = opts.dropAfter;
  const int64_t slice = slow ? std::max<int64_t>(1, opts.rate / 20) : 256 * 1024;
  return [reader = std::move(reader), first, drop, dropAfter, slow, slice](
             size_t offset, size_t length, httplib::DataSink& sink) {
    const int64_t sent = static_cast<int64_t>(offset);
    if (drop && sent >= dropAfter) return false;
    int64_t n = std::min<int64_t>(static_cast<int64_t>(length), slice);
    if (drop) n = std::min(n, dropAfter - sent);
    std::string buffer(static_cast<size_t>(n), '\0');
    if (!reader(first + sent, buffer.size(), buffer.data())) return false;
    if (slow) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    return sink.write(buffer.data(), buffer.size());
  };
}

// Pages go out as pages, so that a browser shows them instead of downloading them; every other
// file is plain bytes.
const char* FileContentType(const std::string& relative) {
  const std::string extension = std::filesystem::path(relative).extension().string();
  if (extension == ".html" || extension == ".htm") return "text/html; charset=utf-8";
  return "application/octet-stream";
}

}  // namespace

void ContentServer::SetBody(httplib::Response& res, std::string body, const char* type) const {
  auto shared = std::make_shared<std::string>(std::move(body));
  BodyReader reader = [shared](int64_t offset, size_t length, char* buffer) {
    std::copy_n(shared->data() + offset, length, buffer);
    return true;
  };
  res.set_content_provider(shared->size(), type, MakeProvider(std::move(reader), 0, options_));
}

void ContentServer::ServeFile(const std::string& path, const httplib::Request& req,
                              httplib::Response& res) {
  std::string relative;
  if (!SafeRelativePath(path, relative)) {
    res.status = 404;
    return;
  }
  const std::string full = options_.root + "/" + relative;
  const int fd = ::open(full.c_str(), O_RDONLY | O_CLOEXEC);
  struct stat info {};
  if (fd < 0 || ::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    if (fd >= 0) ::close(fd);
    res.status = 404;
    return;
  }
  const int64_t size = info.st_size;
  ByteRange range{0, size - 1};
  bool unsatisfiable = false;
  const bool ranged = req.has_header("Range") && !options_.Has(Fault::kIgnoreRange) &&
                      ParseRange(req.get_header_value("Range"), size, range, unsatisfiable);
  if (unsatisfiable && !options_.Has(Fault::kIgnoreRange)) {
    ::close(fd);
    res.status = 416;
    res.set_header("Content-Range", "bytes */" + std::to_string(size));
    return;
  }
  if (ranged && options_.Has(Fault::kWrongRange)) {
    // Answer a range that starts one byte off the asked one.
    range.first = range.first + 1 <= range.last ? range.first + 1 : 0;
  }
  if (ranged) {
    res.status = 206;
    res.set_header("Content-Range", "bytes " + std::to_string(range.first) + "-" +
                                        std::to_string(range.last) + "/" + std::to_string(size));
  } else {
    res.status = 200;
  }
  res.set_header("Accept-Ranges", "bytes");
  auto file = std::shared_ptr<int>(new int(fd), [](int* p) {
    ::close(*p);
    delete p;
  });
  BodyReader reader = [file](int64_t offset, size_t length, char* buffer) {
    size_t done = 0;
    while (done < length) {
      const ssize_t got = ::pread(*file, buffer + done, length - done, offset + done);
      if (got <= 0) return false;
      done += static_cast<size_t>(got);
    }
    return true;
  };
  const int64_t length = size == 0 ? 0 : range.last - range.first + 1;
  res.set_content_provider(static_cast<size_t>(length), FileContentType(relative),
                           MakeProvider(std::move(reader), range.first, options_));
}

}  // namespace content_server
