#include "engine/platform/Launcher.h"

#include <spawn.h>
#include <sys/wait.h>

#include <cctype>
#include <filesystem>

#include "engine/base/Debug.h"
#include "engine/platform/Files.h"

extern char** environ;

namespace {
struct State {
  bool enabled = false;
  std::vector<Launcher::Request> requests;
  std::vector<pid_t> children;
};
State& S() {
  static State state;
  return state;
}

bool HasScheme(const std::string& url) {
  size_t colon = url.find(':');
  if (colon == std::string::npos || colon == 0) return false;
  if (!std::isalpha(static_cast<unsigned char>(url[0]))) return false;
  for (size_t i = 1; i < colon; i++) {
    unsigned char c = static_cast<unsigned char>(url[i]);
    if (!std::isalnum(c) && c != '+' && c != '-' && c != '.') return false;
  }
  return true;
}

bool HasControl(const std::string& s) {
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

void ReapChildren(State& s) {
  for (auto it = s.children.begin(); it != s.children.end();) {
    int status = 0;
    if (waitpid(*it, &status, WNOHANG) != 0)
      it = s.children.erase(it);
    else
      ++it;
  }
}

// The target goes as one argument with no shell in between.
bool Launch(const std::string& target) {
  State& s = S();
  ReapChildren(s);
  std::string program = "xdg-open";
  char* argv[] = {program.data(), const_cast<char*>(target.c_str()), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("open: no opener available for " + target);
    return false;
  }
  s.children.push_back(pid);
  return true;
}

bool Record(Launcher::Kind kind, const std::string& target) {
  State& s = S();
  bool launched = s.enabled && Launch(target);
  s.requests.push_back({kind, target, launched});
  Debug::Log(std::string(launched ? "open " : "open (not launched) ") + target);
  return true;
}
}  // namespace

bool Launcher::OpenURL(const std::string& url) {
  if (!HasScheme(url) || HasControl(url)) {
    Debug::LogWarning("open: refused address \"" + url + "\"");
    return false;
  }
  return Record(Kind::Url, url);
}

bool Launcher::OpenFolder(const std::string& path) {
  if (HasControl(path) || !Files::DirectoryExists(path)) {
    Debug::LogWarning("open: no folder " + path);
    return false;
  }
  std::error_code ec;
  std::string absolute = std::filesystem::absolute(path, ec).lexically_normal().string();
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return Record(Kind::Folder, ec ? path : absolute);
}

void Launcher::SetLaunchEnabled(bool enabled) { S().enabled = enabled; }
bool Launcher::launchEnabled() { return S().enabled; }
const std::vector<Launcher::Request>& Launcher::Requests() { return S().requests; }
void Launcher::ClearRequests() { S().requests.clear(); }
