/*
 * Hands jobs to the GTK thread as sources on the default main context, and lets a caller wait for
 * work that finishes in a later callback. Await wraps a Completion in the done function and passes
 * the start function to Run; the event thread then iterates the main loop until finished is set,
 * while other threads sleep on the condition variable.
 */
#include "platform/backend/gtk/gtk_event_thread.h"

#include <glib.h>

#include <condition_variable>
#include <memory>
#include <mutex>

#include "platform/win_process.h"

namespace platform {

namespace {

gboolean RunJob(gpointer data) {
  (*static_cast<std::function<void()>*>(data))();
  return G_SOURCE_REMOVE;
}

void DeleteJob(gpointer data) { delete static_cast<std::function<void()>*>(data); }

struct Completion {
  std::mutex mutex;  // guards finished
  std::condition_variable changed;
  bool finished = false;
};

}  // namespace

bool GtkEventThread::IsCurrent() const { return thread_.load() == GetCurrentThreadId(); }

void GtkEventThread::Adopt() {
  DWORD none = 0;
  thread_.compare_exchange_strong(none, GetCurrentThreadId());
}

void GtkEventThread::Run(std::function<void()> job) {
  if (IsCurrent()) {
    job();
    return;
  }
  // Always through a source: g_main_context_invoke could run the job on this thread.
  GSource* source = g_idle_source_new();
  // Idle sources default to a lower priority than ordinary events; raising it keeps jobs from
  // waiting behind a busy loop.
  g_source_set_priority(source, G_PRIORITY_DEFAULT);
  g_source_set_callback(source, &RunJob, new std::function<void()>(std::move(job)), &DeleteJob);
  g_source_attach(source, nullptr);
  g_source_unref(source);
}

void GtkEventThread::Await(std::function<void(std::function<void()> done)> start) {
  if (thread_.load() == 0) Adopt();  // no window yet: the caller serves GTK itself
  // Shared with each copy of done, since a callback may still hold one after Await has returned.
  auto completion = std::make_shared<Completion>();
  auto done = [completion] {
    std::lock_guard lock(completion->mutex);
    completion->finished = true;
    completion->changed.notify_all();
  };
  Run([start = std::move(start), done] { start(done); });
  if (IsCurrent()) {
    while (true) {
      {
        std::lock_guard lock(completion->mutex);
        if (completion->finished) return;
      }
      g_main_context_iteration(nullptr, TRUE);
    }
  }
  std::unique_lock lock(completion->mutex);
  completion->changed.wait(lock, [&] { return completion->finished; });
}

}  // namespace platform
