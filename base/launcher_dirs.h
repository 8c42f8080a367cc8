// The launcher's own folders, relative to the current directory (the entry point makes the
// launcher's folder current before anything else runs). Each text is built once, on first use
// from any thread, and stays valid and unchanged for the whole run.
#pragma once

const char* GetLauncherDirA();      // "."
const wchar_t* GetLauncherDirW();   // L"."
const char* GetSaveDirA();          // ".\save"
const wchar_t* GetSaveDirW();       // L".\save"
const wchar_t* GetUpdateDirW();     // L".\update"
const wchar_t* GetExceptionDirW();  // L".\exception"
const char* GetPreDownloadDirA();   // ".\update\predownload"
// The committed version map of the launcher's own files.
const char* GetLauncherVersionMapPathA();  // ".\launcher_version_map.txt"

// The folder of the launcher's executable followed by "Morvandel Game": the game folder of a
// first run when the launcher's own folder holds no game. Kept whole however long it is.
const wchar_t* GetDefaultGamePath();
