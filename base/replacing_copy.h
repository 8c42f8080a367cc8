// Putting a file in place over another one that may be in use, as the self-update does with the
// launcher's own executable, its browser-runtime files and its fonts.
#pragma once

#include <string>
#include <system_error>

// Copies `source` over `target` (paths in the program's spelling): the bytes go to a
// temporary file beside the target, which then takes the target's name in one rename. A
// process that still runs or reads the old target keeps its old file, and a failed copy
// leaves the target as it was. The permissions of the source travel with it (an executable
// stays executable). False with `error` set on failure.
bool CopyFileReplacing(const std::string& source, const std::string& target,
                       std::error_code& error);

// Writes `bytes` as the whole new content of `target` the same way: the target is either the
// old file or the complete new one, never a file cut short.
bool WriteFileReplacing(const std::string& bytes, const std::string& target,
                        std::error_code& error);

// Writes them the same way through the given temporary file, for a file that one process
// writes at a time: a temporary that a killed writer left is taken over by the next write.
bool WriteFileReplacingThrough(const std::string& bytes, const std::string& target,
                               const std::string& temporary, std::error_code& error);

// As WriteFileReplacingThrough, and the new content also survives a power loss: the temporary
// reaches the disk before the rename, and the rename before the call returns.
bool WriteFileReplacingThroughSynced(const std::string& bytes, const std::string& target,
                                     const std::string& temporary, std::error_code& error);
