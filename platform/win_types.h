// Basic types, handles and helper macros of the Windows API, declared for Linux with the
// sizes the system's code expects of a 64-bit Windows build (LONG and DWORD are 32 bits,
// WPARAM/LPARAM/LRESULT are pointer-sized).
#pragma once

#include <cstddef>
#include <cstdint>

#define WINAPI
#define CALLBACK
#define APIENTRY

using BOOL = int;
using BYTE = uint8_t;
using WORD = uint16_t;
using DWORD = uint32_t;
using UINT = unsigned int;
using INT = int;
using LONG = int32_t;
using ULONG = uint32_t;
using SHORT = int16_t;
using USHORT = uint16_t;
using LONGLONG = int64_t;
using ULONGLONG = uint64_t;
using DWORD64 = uint64_t;
using INT_PTR = intptr_t;
using UINT_PTR = uintptr_t;
using LONG_PTR = intptr_t;
using ULONG_PTR = uintptr_t;
using DWORD_PTR = uintptr_t;
using SIZE_T = size_t;
using WPARAM = UINT_PTR;
using LPARAM = LONG_PTR;
using LRESULT = LONG_PTR;
using HRESULT = LONG;
using ATOM = WORD;
using COLORREF = DWORD;
using WCHAR = wchar_t;
using CHAR = char;
using LPSTR = char*;
using LPCSTR = const char*;
using LPWSTR = wchar_t*;
using LPCWSTR = const wchar_t*;
using LPVOID = void*;
using LPCVOID = const void*;
using PVOID = void*;
using LPDWORD = DWORD*;
using LPBYTE = BYTE*;

#ifndef TRUE
// BOOL is a plain int, so a true result may be some other nonzero value; compare with FALSE, not
// with TRUE.
#define TRUE 1
#endif
#ifndef FALSE
#define FALSE 0
#endif

// Opaque handles: distinct pointer types so that overloads and mistakes are caught by the
// compiler, as with STRICT on Windows.
#define LAUNCHER_DECLARE_HANDLE(name) \
  struct name##__;                    \
  using name = name##__*
// Each use names a struct that is only declared, so the pointer can be passed and compared but not
// dereferenced. Any of these handles still converts silently to HANDLE or HGDIOBJ, which are
// void*; the way back needs a cast.
LAUNCHER_DECLARE_HANDLE(HWND);
LAUNCHER_DECLARE_HANDLE(HINSTANCE);
LAUNCHER_DECLARE_HANDLE(HDC);
LAUNCHER_DECLARE_HANDLE(HBITMAP);
LAUNCHER_DECLARE_HANDLE(HFONT);
LAUNCHER_DECLARE_HANDLE(HRGN);
LAUNCHER_DECLARE_HANDLE(HBRUSH);
LAUNCHER_DECLARE_HANDLE(HPEN);
LAUNCHER_DECLARE_HANDLE(HICON);
LAUNCHER_DECLARE_HANDLE(HMENU);
LAUNCHER_DECLARE_HANDLE(HMONITOR);
LAUNCHER_DECLARE_HANDLE(HRSRC);
LAUNCHER_DECLARE_HANDLE(HKEY);
LAUNCHER_DECLARE_HANDLE(HHOOK);
using HANDLE = void*;
using HMODULE = HINSTANCE;
using HCURSOR = HICON;
using HGDIOBJ = void*;
using HGLOBAL = HANDLE;

using HLOCAL = HANDLE;
using MMRESULT = UINT;

// All bits set, hence different from null: a check for one does not catch the other.
#define INVALID_HANDLE_VALUE (reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1)))

struct POINT {
  LONG x;
  LONG y;
};
using LPPOINT = POINT*;

struct SIZE {
  LONG cx;
  LONG cy;
};
using LPSIZE = SIZE*;

// By Windows convention right and bottom lie just outside the area, so left 10 and right 30 give a
// width of 20.
struct RECT {
  LONG left;
  LONG top;
  LONG right;
  LONG bottom;
};
using LPRECT = RECT*;
using LPCRECT = const RECT*;

struct MSG {
  HWND hwnd;
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
  DWORD time;
  POINT pt;
};
using LPMSG = MSG*;

struct SECURITY_ATTRIBUTES {
  DWORD nLength;
  LPVOID lpSecurityDescriptor;
  BOOL bInheritHandle;
};
using LPSECURITY_ATTRIBUTES = SECURITY_ATTRIBUTES*;

// Both views share the same eight bytes, with LowPart first to match little-endian order: LowPart
// 1 and HighPart 2 read as QuadPart 0x200000001.
union LARGE_INTEGER {
  struct {
    DWORD LowPart;
    LONG HighPart;
  } u;
  LONGLONG QuadPart;
};

#define MAKEWORD(a, b)                                    \
  (static_cast<WORD>((static_cast<DWORD_PTR>(a) & 0xff) | \
                     ((static_cast<DWORD_PTR>(b) & 0xff) << 8)))
// The low half is masked before the OR; otherwise a negative `a` would overwrite the half that
// holds `b`.
#define MAKELONG(a, b)                                      \
  (static_cast<LONG>((static_cast<DWORD_PTR>(a) & 0xffff) | \
                     ((static_cast<DWORD_PTR>(b) & 0xffff) << 16)))
#define LOWORD(l) (static_cast<WORD>(static_cast<DWORD_PTR>(l) & 0xffff))
#define HIWORD(l) (static_cast<WORD>((static_cast<DWORD_PTR>(l) >> 16) & 0xffff))
#define LOBYTE(w) (static_cast<BYTE>(static_cast<DWORD_PTR>(w) & 0xff))
#define HIBYTE(w) (static_cast<BYTE>((static_cast<DWORD_PTR>(w) >> 8) & 0xff))
// The step through DWORD stops sign extension to 64 bits: MAKEWPARAM(1, 0x8000) is 0x80000001, not
// 0xFFFFFFFF80000001.
#define MAKEWPARAM(l, h) (static_cast<WPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
#define MAKELPARAM(l, h) (static_cast<LPARAM>(static_cast<DWORD>(MAKELONG(l, h))))
// The cast to short restores the sign that packing removed: x = -10 is stored as 0xFFF6, which
// LOWORD alone would read as 65526. Coordinates are negative on monitors left of or above the
// primary one.
#define GET_X_LPARAM(lp) (static_cast<int>(static_cast<short>(LOWORD(lp))))
#define GET_Y_LPARAM(lp) (static_cast<int>(static_cast<short>(HIWORD(lp))))
// Red sits in the lowest byte: RGB(0x11, 0x22, 0x33) is 0x00332211. Components are cut to a byte,
// so 256 becomes 0.
#define RGB(r, g, b)                                                                               \
  (static_cast<COLORREF>((static_cast<BYTE>(r) | (static_cast<WORD>(static_cast<BYTE>(g)) << 8)) | \
                         (static_cast<DWORD>(static_cast<BYTE>(b)) << 16)))
#define GetRValue(rgb) (LOBYTE(rgb))
#define GetGValue(rgb) (LOBYTE((static_cast<WORD>(rgb)) >> 8))
#define GetBValue(rgb) (LOBYTE((rgb) >> 16))

// Resource and class names that are small integers instead of strings.
#define MAKEINTRESOURCEW(i) (reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(static_cast<WORD>(i))))
// Check this before reading a name as a string, since an id is no valid address. Null also counts
// as an id.
#define IS_INTRESOURCE(r) ((reinterpret_cast<ULONG_PTR>(r) >> 16) == 0)

#define S_OK (static_cast<HRESULT>(0))
#define S_FALSE (static_cast<HRESULT>(1))
// The literal is positive in a 64-bit long; narrowing to the 32-bit HRESULT turns its top bit into
// the sign, which FAILED tests.
#define E_FAIL (static_cast<HRESULT>(0x80004005L))
#define E_NOTIMPL (static_cast<HRESULT>(0x80004001L))
#define E_INVALIDARG (static_cast<HRESULT>(0x80070057L))
#define E_OUTOFMEMORY (static_cast<HRESULT>(0x8007000EL))
// S_FALSE is 1 and passes too; compare with S_OK where the difference matters.
#define SUCCEEDED(hr) (static_cast<HRESULT>(hr) >= 0)
#define FAILED(hr) (static_cast<HRESULT>(hr) < 0)
