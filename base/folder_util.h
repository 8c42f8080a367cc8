// Folder trees on narrow (UTF-8) paths, with wide twins where the callers need them. "\" and
// "/" both separate folders. Listings are sorted by name, bytewise, and walks and deletions
// never follow symbolic links: a link is never descended into, only removed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Creates every folder along the path, top down, skipping a leading ".\"; a last component
// makes a folder too. True when the whole path is a folder afterwards.
bool CreateDirectoryChainA(const std::string& path);
bool CreateDirectoryChainW(const std::wstring& path);

// Deletes the folder and everything below it. A symbolic link (the path itself or an entry) is
// removed as a link. Whatever cannot be deleted stays, and then so do the folders above it.
void DeleteDirectoryTree(const std::string& path);

// True when the path names a folder (a link to a folder counts).
bool IsDirectoryA(const std::string& path);
bool IsDirectoryW(const std::wstring& path);

// Appends to `files` every file below `folder` as the folder with a trailing "\" followed by
// the name, every file of a folder before those of its sub-folders. Sub-folders whose name
// equals (case-sensitively) an entry of `exclude` are skipped at every depth. Links to files
// count as files; links to folders and special files are left out. Returns the number of texts
// in `files`, or -1 when `folder` cannot be listed.
int ListFilesRecursive(const std::string& folder, std::vector<std::string>& files,
                       std::vector<std::string> exclude);

// Fills `names` with the bare names of the folder's sub-folders (links excluded) and returns
// their number, or -1 when `folder` cannot be listed.
int ListSubfolderNames(const std::string& folder, std::vector<std::string>& names);

// The size of the file system that holds the path and the bytes free to this user, asked of
// the nearest folder of the path that exists. False for an empty path or when the query fails.
bool GetDiskSpaceA(const std::string& path, uint64_t& totalBytes, uint64_t& freeBytes);
bool GetDiskSpaceW(const std::wstring& path, uint64_t& totalBytes, uint64_t& freeBytes);
