// Chooses and opens the skin archive as the UI framework's resource archive: a copy of
// resources.zip from the launcher's folder when there is one (the update engine may replace
// resources.zip while the launcher runs, so the file itself is never held open), else the
// archive embedded in the program.
#pragma once

// Resource type and id of the embedded skin archive.
inline constexpr const wchar_t* kResourceZipType = L"RESOURCES";
inline constexpr int kResourceZipId = 129;

// UI thread. Copies resources.zip over update\tmp_resources.zip and opens the copy; without a
// resources.zip, or when the copy cannot be made or opened, opens the embedded archive. When
// that is missing too, no archive is open and the framework reads skin files from disk.
void OpenResourceZip();
