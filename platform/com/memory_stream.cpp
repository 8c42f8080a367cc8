/*
 * Implements a reference-counted stream over a global block. CreateStreamOnHGlobal makes it with
 * one reference, which belongs to the caller, and the Release that drops the last one deletes it.
 * The stream keeps the handle rather than a pointer and looks the block up in each operation, so a
 * block freed elsewhere makes calls fail with E_FAIL. Read, Write and Seek share one position,
 * which may lie beyond the end of the block.
 */
#include "platform/com/memory_stream.h"

#include <cstring>
#include <exception>

#include "platform/com/global_block.h"

const IID IID_IUnknown = {0x00000000, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};
const IID IID_ISequentialStream = {
    0x0c733a30, 0x2a1c, 0x11ce, {0xad, 0xe5, 0x00, 0xaa, 0x00, 0x44, 0x77, 0x3d}};
const IID IID_IStream = {0x0000000c, 0x0000, 0x0000, {0xC0, 0, 0, 0, 0, 0, 0, 0x46}};

namespace platform::com {

MemoryStream::MemoryStream(HGLOBAL block, bool deleteOnRelease)
    : block_(block), deleteOnRelease_(deleteOnRelease) {}

MemoryStream::~MemoryStream() {
  // Free checks the handle against the live set, so a block that is already gone is not deleted
  // twice.
  if (deleteOnRelease_) GlobalBlock::Free(block_);
}

HRESULT MemoryStream::QueryInterface(REFIID iid, void** object) {
  if (!object) return E_POINTER;
  if (iid == IID_IUnknown || iid == IID_ISequentialStream || iid == IID_IStream) {
    // The pointer handed out carries its own reference, which the caller must release.
    AddRef();
    *object = static_cast<IStream*>(this);
    return S_OK;
  }
  *object = nullptr;
  return E_NOINTERFACE;
}

ULONG MemoryStream::AddRef() { return ++references_; }

ULONG MemoryStream::Release() {
  // The count is kept in a local because the object, with its counter, is gone after the delete.
  const ULONG left = --references_;
  if (left == 0) delete this;
  return left;
}

HRESULT MemoryStream::Read(void* buffer, ULONG size, ULONG* read) {
  // Cleared before the checks so that a failed call reports zero bytes.
  if (read) *read = 0;
  GlobalBlock* block = GlobalBlock::Find(block_);
  if (!block) return E_FAIL;
  if (!buffer && size > 0) return E_POINTER;
  const ULONGLONG length = block->bytes().size();
  // Past the end the unsigned subtraction would wrap to a huge number, so nothing counts as
  // available there.
  const ULONGLONG available = position_ < length ? length - position_ : 0;
  const ULONG count = static_cast<ULONG>(available < size ? available : size);
  if (count > 0) std::memcpy(buffer, block->bytes().data() + position_, count);
  position_ += count;
  if (read) *read = count;
  // A short read is a success with S_FALSE: at position 8 of a 10-byte block, a read of 4 copies 2
  // bytes and leaves the position at 10.
  return count == size ? S_OK : S_FALSE;
}

HRESULT MemoryStream::Write(const void* buffer, ULONG size, ULONG* written) {
  if (written) *written = 0;
  GlobalBlock* block = GlobalBlock::Find(block_);
  if (!block) return E_FAIL;
  if (!buffer && size > 0) return E_POINTER;
  const ULONGLONG end = position_ + size;
  // Growing also zero-fills a gap left by seeking past the end: 4 bytes written at position 15 of
  // a 10-byte block make it 19 bytes long, with bytes 10 to 14 zero. If growing fails, contents
  // and position stay as they were.
  if (end > block->bytes().size()) {
    try {
      block->bytes().resize(end);
    } catch (const std::exception&) {
      return STG_E_MEDIUMFULL;
    }
  }
  if (size > 0) std::memcpy(block->bytes().data() + position_, buffer, size);
  position_ = end;
  if (written) *written = size;
  return S_OK;
}

HRESULT MemoryStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) {
  GlobalBlock* block = GlobalBlock::Find(block_);
  if (!block) return E_FAIL;
  LONGLONG base = 0;
  switch (origin) {
    case STREAM_SEEK_SET:
      base = 0;
      break;
    case STREAM_SEEK_CUR:
      base = static_cast<LONGLONG>(position_);
      break;
    case STREAM_SEEK_END:
      base = static_cast<LONGLONG>(block->bytes().size());
      break;
    default:
      return STG_E_INVALIDFUNCTION;
  }
  const LONGLONG target = base + move.QuadPart;
  // A target before the start is refused and the position kept. One past the end is accepted
  // without growing the block; only a later Write does that.
  if (target < 0) return STG_E_INVALIDFUNCTION;
  position_ = static_cast<ULONGLONG>(target);
  if (newPosition) newPosition->QuadPart = position_;
  return S_OK;
}

HRESULT MemoryStream::SetSize(ULARGE_INTEGER newSize) {
  GlobalBlock* block = GlobalBlock::Find(block_);
  if (!block) return E_FAIL;
  try {
    // The position is not adjusted: after shrinking below it, Read finds nothing and Write fills
    // the gap with zeros.
    block->bytes().resize(newSize.QuadPart);
  } catch (const std::exception&) {
    return STG_E_MEDIUMFULL;
  }
  return S_OK;
}

HRESULT MemoryStream::Stat(STATSTG* stat, DWORD) {
  GlobalBlock* block = GlobalBlock::Find(block_);
  if (!stat) return E_POINTER;
  if (!block) return E_FAIL;
  // No name is given whatever the flags say, so the caller has no string to free.
  stat->pwcsName = nullptr;
  stat->type = STGTY_STREAM;
  stat->cbSize.QuadPart = block->bytes().size();
  return S_OK;
}

}  // namespace platform::com

HRESULT CreateStreamOnHGlobal(HGLOBAL block, BOOL deleteOnRelease, IStream** stream) {
  if (!stream) return E_POINTER;
  *stream = nullptr;
  if (!block) {
    block = platform::com::GlobalBlock::Create(0);
    if (!block) return E_OUTOFMEMORY;
  } else if (!platform::com::GlobalBlock::Find(block)) {
    return E_INVALIDARG;
  }
  *stream = new platform::com::MemoryStream(block, deleteOnRelease != FALSE);
  return S_OK;
}
