// The stream that CreateStreamOnHGlobal returns: reads and writes a global block at a current
// position, growing the block when writing past its end.
#pragma once

#include <atomic>

#include "platform/com/stream.h"

namespace platform::com {

class MemoryStream final : public IStream {
 public:
  MemoryStream(HGLOBAL block, bool deleteOnRelease);

  HRESULT QueryInterface(REFIID iid, void** object) override;
  ULONG AddRef() override;
  ULONG Release() override;
  HRESULT Read(void* buffer, ULONG size, ULONG* read) override;
  HRESULT Write(const void* buffer, ULONG size, ULONG* written) override;
  HRESULT Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
  HRESULT SetSize(ULARGE_INTEGER newSize) override;
  HRESULT Stat(STATSTG* stat, DWORD flags) override;

 private:
  ~MemoryStream();

  std::atomic<ULONG> references_{1};
  HGLOBAL block_;
  bool deleteOnRelease_;
  ULONGLONG position_ = 0;
};

}  // namespace platform::com
