// Starting another program: the launcher's own temporary copy for a self-update, the game and
// the on-screen keyboard.
#pragma once

#include <string>

// Starts `program` with `arguments` (split like a command line: blanks separate, double quotes
// group) as its argument vector, never through a shell, in `folder` when it is not empty (else
// in the current folder). The program's path is its first argument as it stands, blanks and
// all. Nothing happens for an empty program. True when the program was started; the caller
// does not wait for it.
bool StartProcess(const std::wstring& program, const std::wstring& arguments,
                  const std::wstring& folder);
