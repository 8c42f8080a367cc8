// The number texts of the asset and pre-download panels: sizes, download progress, durations
// and the check count, plus the filling of a language text that carries one of them.
#pragma once

#include <cstdint>
#include <string>

// A byte count as " 1.50KB", " 5.00M" or " 3.00G" ("%5.2f" of the count in KiB below 1 MiB,
// in MiB below 1 GiB, else in GiB; the quotient in single precision).
std::wstring FormatSizeText(uint64_t bytes);

// "48.00% ( 1.20G/ 2.50G)", or with the Turkish order "%48.00 ( 1.20G/ 2.50G)". The total must
// be above 0.
std::wstring FormatProgressText(int64_t done, int64_t total, bool turkish);

// Hours, minutes and seconds as "01:02:05"; a negative count shows as 0.
std::wstring FormatDurationText(int seconds);

// The counts packed by the check ("(done/total)" of the low and the high 16 bits); empty for 0.
std::wstring FormatCheckCountText(int64_t packed);

// The language text of `id` with its one placeholder filled by `value`; a text without a
// placeholder stays as it is.
std::wstring FormatLanguageText(const std::wstring& id, const std::wstring& value);
