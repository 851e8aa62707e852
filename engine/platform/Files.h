#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Status.h"

// Whole-file access on the host file system. Every path is used as given.
namespace Files {
// Reads the whole file into `out` (left unchanged on failure). Only regular files are read; a file
// larger than `maxBytes` is refused unread.
Status ReadAllText(const std::string& path, std::string& out, uint64_t maxBytes = UINT64_MAX);
Status ReadAllBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes = UINT64_MAX);
// Replaces the file whole: the text goes to a temporary file beside it that is synced and renamed
// over the target, so a crash leaves either the old file or the new one, never half of either.
Status WriteAllText(const std::string& path, const std::string& text);
Status WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes);
// Appends to the file (creating it) in one write, so lines of concurrent writers do not interleave.
Status AppendText(const std::string& path, const std::string& text);
// Paths of the regular files directly inside `dir`, sorted by name; empty when `dir` is missing.
std::vector<std::string> GetFiles(const std::string& dir, Status* result = nullptr);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its missing parents; an existing folder is fine.
Status CreateDirectory(const std::string& path);
// Deletes a file; a missing file is an error, a folder is refused.
Status DeleteFile(const std::string& path);
// The folder of the running executable; empty when the platform does not say.
std::string ExecutableDir();
}  // namespace Files
