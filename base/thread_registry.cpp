#include "base/thread_registry.h"

#include "base/framework_thread.h"
#include "base/message_loop_proxy.h"

namespace base {
namespace {

thread_local ThreadLocalRecord* current_record = nullptr;

}  // namespace

ThreadRegistry& ThreadRegistry::Instance() {
  static ThreadRegistry registry;
  return registry;
}

ThreadLocalRecord* ThreadRegistry::CurrentRecord() { return current_record; }

void ThreadRegistry::SetCurrentRecord(ThreadLocalRecord* record) { current_record = record; }

int ThreadRegistry::CurrentRegisteredId() {
  return current_record != nullptr ? current_record->thread_id : -1;
}

bool ThreadRegistry::RegisterThread(int id) {
  ThreadLocalRecord* record = current_record;
  if (id < 0 || record == nullptr) return false;
  std::lock_guard<std::mutex> lock(lock_);
  auto [it, inserted] = threads_.emplace(id, record->thread);
  if (!inserted && it->second != record->thread) return false;
  ++record->registration_count;
  record->thread_id = id;
  return true;
}

bool ThreadRegistry::UnregisterThread() {
  ThreadLocalRecord* record = current_record;
  if (record == nullptr || record->registration_count <= 0) return false;
  if (--record->registration_count > 0) return true;
  std::lock_guard<std::mutex> lock(lock_);
  threads_.erase(record->thread_id);
  record->thread_id = -1;
  return true;
}

std::shared_ptr<MessageLoopProxy> ThreadRegistry::GetMessageLoopProxy(int id) {
  std::lock_guard<std::mutex> lock(lock_);
  auto it = threads_.find(id);
  if (it == threads_.end()) return nullptr;
  return it->second->message_loop_proxy();
}

bool ThreadRegistry::PostTask(int id, TaskClosure task) {
  std::shared_ptr<MessageLoopProxy> proxy = GetMessageLoopProxy(id);
  if (!proxy) return false;
  return proxy->PostTask(std::move(task));
}

bool ThreadRegistry::PostDelayedTask(int id, TaskClosure task, TimeDelta delay) {
  std::shared_ptr<MessageLoopProxy> proxy = GetMessageLoopProxy(id);
  if (!proxy) return false;
  return proxy->PostDelayedTask(std::move(task), delay);
}

void ThreadRegistry::PostRepeatedTask(int id, const WeakCallback<TaskClosure>& task,
                                      TimeDelta delay, int count) {
  if (count == 0 || count < -1) return;
  std::shared_ptr<MessageLoopProxy> proxy = GetMessageLoopProxy(id);
  if (!proxy) return;
  proxy->PostDelayedTask(
      [this, id, task, delay, count] {
        if (task.Expired()) return;
        task();
        if (task.Expired()) return;
        int next = count == -1 ? -1 : count - 1;
        if (next != 0) PostRepeatedTask(id, task, delay, next);
      },
      delay);
}

}  // namespace base
