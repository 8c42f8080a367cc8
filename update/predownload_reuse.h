#pragma once

#include <string>

// Takes over one file that a pre-download fetched: preFolder holds it under its MD5 digest (with
// "<md5>.cfg" beside it while partial). The file moves to updateFolder\relPath, a partial one
// with its resume record, so that the download that follows continues it. True when a complete
// file was put in place (and, with verify set, its digest matched); false when the download must
// still run. A digest that is not an MD5 text or a relative path that leaves updateFolder takes
// over nothing.
bool ReusePreDownloadedFile(const std::string& preFolder, const std::string& updateFolder,
                            const std::string& relPath, const std::string& md5, bool verify);
