// Global memory blocks (GlobalAlloc and friends) as the resource and image code uses them:
// a block is locked to get its bytes and freed when done. Blocks never move, so a locked
// pointer stays valid until the block is freed or resized.
#pragma once

#include "platform/win_types.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_ZEROINIT 0x0040
#define GMEM_NODISCARD 0x0020
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
HGLOBAL GlobalReAlloc(HGLOBAL block, SIZE_T bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL block);
BOOL GlobalUnlock(HGLOBAL block);
SIZE_T GlobalSize(HGLOBAL block);
// Returns null on success, the block itself when it is not a live block.
HGLOBAL GlobalFree(HGLOBAL block);
