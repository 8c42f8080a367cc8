// The launcher's four fonts: installed into the user's font folder when missing at every
// start, and taken away at exit when an update delivered new ones, so that the temporary
// launcher copy can put those in place.
#pragma once

#include <map>
#include <string>
#include <system_error>

struct FontTableRow {
  const wchar_t* faceName;
  const wchar_t* registryValueName;
  const wchar_t* fileName;
  int resourceId;  // type "FONTS"
};

// In the order in which they are installed. The regular CJK face is resource 143, the bold
// one 142.
inline constexpr FontTableRow kFontTable[] = {
    {L"Loma", L"Loma (TrueType)", L"LomaN.ttf", 138},
    {L"Loma Bold", L"Loma Bold (TrueType)", L"LomaB.ttf", 139},
    {L"\u601d\u6e90\u9ed1\u4f53 CN Regular", L"\u601d\u6e90\u9ed1\u4f53 CN Regular (TrueType)",
     L"SourceHanSansCNRegular.ttf", 143},
    {L"\u601d\u6e90\u9ed1\u4f53 CN Bold", L"\u601d\u6e90\u9ed1\u4f53 CN Bold (TrueType)",
     L"SourceHanSansCNBold.ttf", 142},
};

// The key under HKEY_LOCAL_MACHINE whose values name the installed font files.
inline constexpr const wchar_t* kFontsRegistryKey =
    L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\Fonts";

// The path of a row's file in the user's font folder.
std::string InstalledFontPath(const FontTableRow& row);

// UI thread, once, before the UI framework starts. Writes each missing font file from the
// executable's resources and registers it; a file already there is kept as it is (an update
// may have replaced it). Then applies a pending font update, makes the four files known to
// this process's text layout, points the framework's face aliases "system" and "button" at the
// installed faces and turns text anti-aliasing on unless the command line's text-rendering
// option says otherwise. False, with the aliases and anti-aliasing left as they were, at the
// first row whose resource is missing or whose file or registry value cannot be written.
bool InstallFonts();

// UI thread: the face alias "button" gets the installed faces (the regular face for normal and
// italic text, the bold face for bold text). Also called when a new language is applied.
void ApplyInstalledFontFaces();

// UI thread, at exit after the worker has stopped: deletes the four registry values, tells
// the top-level windows that the fonts changed and deletes the four files. `failures` gets the
// file name and error of each file that exists but could not be deleted.
void RemoveFonts(std::map<std::wstring, std::error_code>& failures);
