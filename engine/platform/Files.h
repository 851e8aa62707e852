#pragma once
#include <string>
#include <vector>

// Outcome of a file operation: errors come back to the caller as text, never as exceptions.
struct FileResult {
  bool ok = true;
  std::string error;

  static FileResult Ok() { return {}; }
  static FileResult Fail(std::string message) { return {false, std::move(message)}; }
  explicit operator bool() const { return ok; }
};

// Whole-file access on the host file system. Every path is used as given.
namespace Files {
// Reads the whole file into `out` (left unchanged on failure).
FileResult ReadAllText(const std::string& path, std::string& out);
// Replaces the file whole: the text goes to a temporary file beside it that is synced and renamed
// over the target, so a crash leaves either the old file or the new one, never half of either.
FileResult WriteAllText(const std::string& path, const std::string& text);
// Appends to the file (creating it) in one write, so lines of concurrent writers do not interleave.
FileResult AppendText(const std::string& path, const std::string& text);
// Paths of the regular files directly inside `dir`, sorted by name; empty when `dir` is missing.
std::vector<std::string> GetFiles(const std::string& dir, FileResult* result = nullptr);
bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder and its missing parents; an existing folder is fine.
FileResult CreateDirectory(const std::string& path);
// Deletes a file; a missing file is an error, a folder is refused.
FileResult DeleteFile(const std::string& path);
}  // namespace Files
