/*
 * Checks asset paths and converts between them, file names and asset names using string operations
 * alone, without touching the disk. Both normalising functions work on a copy and write out only
 * on success.
 */
#include "engine/assets/AssetPaths.h"

namespace {
bool ValidSegments(const std::string& path) {
  if (path.empty() || path[0] == '/' || path.find('\\') != std::string::npos || path.find('\0') != std::string::npos)
    return false;
  size_t start = 0;
  // The bound includes size() so that a trailing slash is caught: for "a/" the second pass starts
  // at 2, finds an empty segment and fails.
  while (start <= path.size()) {
    size_t end = path.find('/', start);
    if (end == std::string::npos) end = path.size();
    std::string seg = path.substr(start, end - start);
    if (seg.empty() || seg == "." || seg == "..") return false;
    start = end + 1;
  }
  return true;
}
}  // namespace

bool AssetPaths::Normalise(const std::string& path, std::string& out) {
  std::string p = path;
  // One suffix is removed at most, so "a.json.json" becomes "a.json". The size test leaves a bare
  // ".json" as it is.
  if (p.size() > 5 && p.compare(p.size() - 5, 5, ".json") == 0) p.resize(p.size() - 5);
  if (!ValidSegments(p)) return false;
  out = p;
  return true;
}

bool AssetPaths::NormaliseFolder(const std::string& folder, std::string& out) {
  std::string f = folder;
  while (!f.empty() && f.back() == '/') f.pop_back();
  // Empty skips the segment check because it stands for every folder; "/" also ends up empty here.
  if (!f.empty() && !ValidSegments(f)) return false;
  out = f;
  return true;
}

std::string AssetPaths::FileOf(const std::string& root, const std::string& normalisedPath) {
  return root + "/" + normalisedPath + ".json";
}

std::string AssetPaths::BaseName(const std::string& path) {
  auto slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}
