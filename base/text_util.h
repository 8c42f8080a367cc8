// Small text helpers of the launcher core and the update engine.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

// Cuts `text` at every occurrence of `separator`. Empty pieces count (a leading separator or two
// in a row) except after the last occurrence, so a trailing separator adds nothing. An empty
// text or separator gives no piece. Returns the number of pieces.
int SplitStringA(const std::string& text, const std::string& separator,
                 std::vector<std::string>& pieces);
int SplitStringW(const std::wstring& text, const std::wstring& separator,
                 std::vector<std::wstring>& pieces);

// Writes the duration as hours:minutes:seconds, two digits each at least ("%02d:%02d:%02d";
// hours have no upper limit). Returns the number of characters written, or a negative number
// when the buffer is too small.
int FormatDuration(unsigned seconds, wchar_t* buffer, size_t bufferLength);

// Reads a version text of three numbers joined by "_". The outputs are set to 0 first; on
// success piece 1 goes to `first`, piece 2 to `third` and piece 3 to `second`, which is the
// order in which versions compare. False unless there are exactly three pieces, each an
// optional run of blanks and a sign followed by decimal digits that fit an int (text after
// the digits is ignored).
bool ParseVersionTriple(const std::string& text, int& first, int& second, int& third);
