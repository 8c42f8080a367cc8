/*
 * Backs the GlobalAlloc family with heap objects whose address serves as the handle. Create enters
 * a block in one process-wide set and Free takes it out; the remaining calls look the handle up
 * through Find before using the block, so a handle that is not in the set yields null, zero or
 * FALSE. The mutex guards the set, not a block's bytes or lock count.
 */
#include "platform/com/global_block.h"

#include <exception>
#include <mutex>
#include <new>
#include <unordered_set>

#include "platform/com/global_memory.h"

namespace platform::com {

namespace {

// Allocated once and never deleted, like the set below, so blocks can still be looked up and freed
// while static objects are being destroyed.
std::mutex& LiveMutex() {
  static std::mutex* mutex = new std::mutex();
  return *mutex;
}

std::unordered_set<const void*>& Live() {  // guarded by LiveMutex()
  static auto* live = new std::unordered_set<const void*>();
  return *live;
}

}  // namespace

HGLOBAL GlobalBlock::Create(size_t bytes) {
  // Built empty and sized inside the try, so that running out of memory gives null instead of an
  // exception.
  GlobalBlock* block = new (std::nothrow) GlobalBlock(0);
  if (!block) return nullptr;
  try {
    block->bytes_.resize(bytes);
  } catch (const std::exception&) {
    delete block;
    return nullptr;
  }
  std::lock_guard<std::mutex> lock(LiveMutex());
  Live().insert(block);
  return block;
}

GlobalBlock* GlobalBlock::Find(HGLOBAL handle) {
  std::lock_guard<std::mutex> lock(LiveMutex());
  return Live().count(handle) ? static_cast<GlobalBlock*>(handle) : nullptr;
}

bool GlobalBlock::Free(HGLOBAL handle) {
  {
    std::lock_guard<std::mutex> lock(LiveMutex());
    // The erase is both the test and the claim: when two threads free the same handle, one erases
    // it and goes on to delete, the other gets false.
    if (!Live().erase(handle)) return false;
  }
  delete static_cast<GlobalBlock*>(handle);
  return true;
}

}  // namespace platform::com

using platform::com::GlobalBlock;

HGLOBAL GlobalAlloc(UINT, SIZE_T bytes) { return GlobalBlock::Create(bytes); }

HGLOBAL GlobalReAlloc(HGLOBAL handle, SIZE_T bytes, UINT) {
  GlobalBlock* block = GlobalBlock::Find(handle);
  // Resizing may move the bytes, so a block that is still locked is refused and pointers from
  // GlobalLock stay valid.
  if (!block || block->locks > 0) return nullptr;
  try {
    block->bytes().resize(bytes);
  } catch (const std::exception&) {
    return nullptr;
  }
  return handle;
}

LPVOID GlobalLock(HGLOBAL handle) {
  GlobalBlock* block = GlobalBlock::Find(handle);
  if (!block) return nullptr;
  ++block->locks;
  return block->bytes().data();
}

BOOL GlobalUnlock(HGLOBAL handle) {
  GlobalBlock* block = GlobalBlock::Find(handle);
  if (!block || block->locks == 0) return FALSE;
  // Tells whether locks remain: after two locks the first unlock returns TRUE and the second
  // FALSE.
  return --block->locks > 0 ? TRUE : FALSE;
}

SIZE_T GlobalSize(HGLOBAL handle) {
  GlobalBlock* block = GlobalBlock::Find(handle);
  return block ? block->bytes().size() : 0;
}

HGLOBAL GlobalFree(HGLOBAL handle) { return GlobalBlock::Free(handle) ? nullptr : handle; }
