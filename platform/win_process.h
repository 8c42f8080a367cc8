// The running process: its command line, module path and ids.
#pragma once

#include "platform/win_types.h"

// The process's arguments as one command line, each argument quoted the way
// CommandLineToArgvW splits it back. Callable once the layer has seen the arguments
// (automatically from /proc/self/cmdline).
LPWSTR GetCommandLineW();
// Splits a command line with Windows' rules (quotes, backslashes before quotes). The result
// is one block freed with LocalFree; null on failure with *numArgs untouched.
LPWSTR* CommandLineToArgvW(LPCWSTR cmdLine, int* numArgs);
HLOCAL LocalFree(HLOCAL mem);

// Null module = the executable: its full path (from /proc/self/exe). Returns the number of
// characters written without the terminator; when the buffer is too small the path is cut,
// terminated, the size is returned and the error is ERROR_INSUFFICIENT_BUFFER.
DWORD GetModuleFileNameW(HMODULE module, LPWSTR fileName, DWORD size);
// Null name = the executable's module handle (a non-null token); "user32.dll" (any case) is
// the system module whose optional functions GetProcAddress finds; other names are unknown.
HMODULE GetModuleHandleW(LPCWSTR moduleName);
// A generic function pointer: callers cast it to the function's real type.
using FARPROC = void (*)();
// An exported function of a system module by its exact name; null with ERROR_PROC_NOT_FOUND
// when the module has no such function.
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);

DWORD GetCurrentProcessId();
DWORD GetCurrentThreadId();
