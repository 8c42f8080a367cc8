#include "base/framework_thread.h"

#include "base/io_message_loop.h"
#include "base/loop_provider.h"
#include "base/message_loop.h"
#include "base/message_loop_proxy.h"
#include "base/thread_registry.h"
#include "base/ui_message_loop.h"

namespace base {

FrameworkThread::FrameworkThread(const char* name) : name_(name != nullptr ? name : "") {
  // Made now, while no other thread can reach the object: afterwards both the owner (Stop)
  // and the thread itself may hand out weak callbacks, and then they only read the flag.
  GetWeakFlag();
}

FrameworkThread::~FrameworkThread() { Stop(); }

bool FrameworkThread::Start() {
  if (running_ || stopping_) return false;
  loop_type_ = kDefaultLoop;
  dispatcher_ = nullptr;
  if (!Create()) return false;
  start_event_.Wait();
  running_ = true;
  return true;
}

void FrameworkThread::RunOnCallingThread(int loop_type, WinMessagePump::Dispatcher* dispatcher) {
  if (running_ || stopping_) return;
  loop_type_ = loop_type;
  dispatcher_ = dispatcher;
  running_ = true;
  Run();
}

void FrameworkThread::SetLoopProvider(std::shared_ptr<LoopProvider> provider) {
  loop_provider_ = std::move(provider);
}

std::shared_ptr<MessageLoopProxy> FrameworkThread::message_loop_proxy() {
  std::lock_guard<std::mutex> lock(proxy_lock_);
  return loop_proxy_;
}

void FrameworkThread::Stop() {
  if (!running_) return;
  if (!stopping_) {
    if (std::shared_ptr<MessageLoopProxy> proxy = message_loop_proxy()) {
      stopping_ = true;
      proxy->PostOuterLoopTask(MakeWeakCallback([this] { Quit(); }));
    }
  }
  Join();
  running_ = false;
}

void FrameworkThread::Quit() {
  MessageLoop::CurrentLoop()->Quit();
  if (ThreadLocalRecord* record = ThreadRegistry::CurrentRecord()) record->quitting = true;
}

std::unique_ptr<MessageLoop> FrameworkThread::CreateLoop() {
  switch (loop_type_) {
    case kCustomLoop:
      return loop_provider_ ? loop_provider_->CreateMessageLoop() : nullptr;
    case kIOLoop:
      return std::make_unique<IOMessageLoop>();
    case kUILoop:
      return std::make_unique<UIMessageLoop>();
    default:
      return std::make_unique<MessageLoop>();
  }
}

void FrameworkThread::Run() {
  std::unique_ptr<ThreadLocalRecord> own_record;
  if (ThreadRegistry::CurrentRecord() == nullptr) {
    own_record = std::make_unique<ThreadLocalRecord>();
    own_record->thread = this;
    ThreadRegistry::SetCurrentRecord(own_record.get());
  }
  ThreadRegistry::CurrentRecord()->quitting = false;
  set_thread_id(CurrentThreadId());

  std::unique_ptr<MessageLoop> loop = CreateLoop();
  if (loop) {
    loop_ = loop.get();
    {
      std::lock_guard<std::mutex> lock(proxy_lock_);
      loop_proxy_ = loop->proxy();
    }
    Init();
  }
  start_event_.Signal();
  if (loop) {
    loop->Run(dispatcher_);
    Cleanup();
    loop.reset();
  }
  if (loop_type_ == kCustomLoop) loop_provider_.reset();
  std::shared_ptr<MessageLoopProxy> dead_proxy;
  {
    std::lock_guard<std::mutex> lock(proxy_lock_);
    dead_proxy.swap(loop_proxy_);
  }
  loop_ = nullptr;
  set_thread_id(0);
  if (own_record) ThreadRegistry::SetCurrentRecord(nullptr);
}

}  // namespace base
