/*
 * Chooses the folder for persistent data, creates it and remembers it in one process-wide state.
 * Path() settles the folder on demand: it runs Resolve() against the process environment, then
 * hands back the stored string until SetDataDir() or UseDefaultDir() changes the choice. Both of
 * those can raise the generation number, which a caller compares with the number it noted earlier
 * to learn that its open files belong to a former folder.
 */
#include "engine/platform/PersistentData.h"

#include <cstdlib>
#include <filesystem>

#include "engine/base/Debug.h"

namespace fs = std::filesystem;

namespace {
constexpr const char* kFolderName = "corner-office";

struct State {
  std::string overrideDir;
  std::string path;
  bool resolved = false;
  // Starts at 1, so a holder whose own number begins at 0 sees a difference on its first
  // comparison.
  unsigned generation = 1;
};

State& S() {
  static State state;
  return state;
}

// Works on the text of the path, so the folder need not exist yet: with /srv as working directory,
// "a/../b" becomes "/srv/b". When the working directory cannot be read, the path is normalised but
// stays relative.
std::string Absolute(const std::string& dir) {
  std::error_code ec;
  fs::path p = fs::absolute(fs::path(dir), ec);
  return (ec ? fs::path(dir) : p).lexically_normal().string();
}
}  // namespace

std::optional<std::string> PersistentData::Resolve(const std::string& commandLineDir, const Environment& env) {
  if (!commandLineDir.empty()) return Absolute(commandLineDir);
  auto read = [&](const char* name) -> std::optional<std::string> {
    if (!env) return std::nullopt;
    auto value = env(name);
    if (!value || value->empty()) return std::nullopt;
    return value;
  };
  // Relative values of the data-home variable are to be ignored.
  if (auto xdg = read("XDG_DATA_HOME"); xdg && fs::path(*xdg).is_absolute())
    return (fs::path(*xdg) / kFolderName).lexically_normal().string();
  if (auto home = read("HOME")) return (fs::path(*home) / ".local/share" / kFolderName).lexically_normal().string();
  return std::nullopt;
}

PersistentData::Environment PersistentData::SystemEnvironment() {
  return [](const std::string& name) -> std::optional<std::string> {
    const char* v = std::getenv(name.c_str());
    if (!v) return std::nullopt;
    return std::string(v);
  };
}

Status PersistentData::SetDataDir(const std::string& dir) {
  if (dir.empty()) return Status::Fail("data folder: empty path");
  std::string path = Absolute(dir);
  Status made = Files::CreateDirectory(path);
  if (!made) return made;
  State& s = S();
  s.overrideDir = path;
  // Naming the folder already in use again keeps the number, so open files stay open. While
  // unresolved, the stored path is stale and does not count as a match.
  if (!s.resolved || s.path != path) s.generation++;
  s.path = path;
  s.resolved = true;
  return Status::Ok();
}

void PersistentData::UseDefaultDir() {
  State& s = S();
  s.overrideDir.clear();
  s.resolved = false;
  s.generation++;
}

const std::string& PersistentData::Path() {
  State& s = S();
  if (s.resolved) return s.path;
  auto chosen = Resolve(s.overrideDir, SystemEnvironment());
  if (!chosen) {
    std::error_code ec;
    fs::path temp = fs::temp_directory_path(ec);
    chosen = ((ec ? fs::path("/tmp") : temp) / kFolderName).string();
    Debug::LogWarning("platform: data folder: neither XDG_DATA_HOME nor HOME is set; using " + *chosen);
  }
  Status made = Files::CreateDirectory(*chosen);
  // The path is kept even when creation fails, so later calls return it without another attempt.
  if (!made) Debug::LogError("platform: " + made.message);
  s.path = *chosen;
  s.resolved = true;
  return s.path;
}

std::string PersistentData::PathOf(const std::string& relative) { return (fs::path(Path()) / relative).string(); }

unsigned PersistentData::Generation() { return S().generation; }
