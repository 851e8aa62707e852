/*
 * Checks a web address or folder, then passes it to Record, which starts the opener if launching
 * is enabled and stores the request with the outcome. Launching is off until it is switched on.
 * Openers run on without being waited for; each launch first collects those that have ended.
 */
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
  std::string opener = Launcher::kDefaultOpener;
  std::vector<Launcher::Request> requests;
  std::vector<pid_t> children;
};
State& S() {
  static State state;
  return state;
}

// Only web addresses reach the opener: http or https, then a host. Other schemes (file:, or one
// naming a local program) could run something on the player's machine.
bool IsWebAddress(const std::string& url) {
  size_t sep = url.find("://");
  if (sep == std::string::npos) return false;
  std::string scheme = url.substr(0, sep);
  // Schemes are case-insensitive. The unsigned cast is needed because tolower is undefined for
  // negative char values.
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (scheme != "http" && scheme != "https") return false;
  // For "http" the separator is at 4 and the host starts at 7. The end of the text, or a '/', '?'
  // or '#' there, means that the host is empty.
  size_t host = sep + 3;
  return host < url.size() && url[host] != '/' && url[host] != '?' && url[host] != '#';
}

bool HasControl(const std::string& s) {
  // Read as unsigned, so the bytes of UTF-8 text do not turn negative and count as below 0x20.
  for (unsigned char c : s)
    if (c < 0x20 || c == 0x7f) return true;
  return false;
}

void ReapChildren(State& s) {
  for (auto it = s.children.begin(); it != s.children.end();) {
    int status = 0;
    // WNOHANG gives 0 while the child still runs. Its ID or an error both mean there is nothing
    // left to wait for; uncollected children would linger as zombies.
    if (waitpid(*it, &status, WNOHANG) != 0) it = s.children.erase(it);
    else ++it;
  }
}

// The target goes as one argument with no shell in between.
bool Launch(const std::string& target) {
  State& s = S();
  ReapChildren(s);
  std::string program = s.opener;
  // argv takes pointers to mutable characters, hence the local copies.
  std::string argument = target;
  char* argv[] = {program.data(), argument.data(), nullptr};
  pid_t pid = 0;
  if (posix_spawnp(&pid, program.c_str(), nullptr, nullptr, argv, environ) != 0) {
    Debug::LogWarning("platform: open: no opener available for " + target);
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
  // True means the request was accepted, even if nothing was launched; the launched field holds
  // that outcome.
  return true;
}
}  // namespace

bool Launcher::OpenURL(const std::string& url) {
  if (!IsWebAddress(url) || HasControl(url)) {
    Debug::LogWarning("platform: open: refused address \"" + url + "\"");
    return false;
  }
  return Record(Kind::Url, url);
}

bool Launcher::OpenFolder(const std::string& path) {
  if (HasControl(path) || !Files::DirectoryExists(path)) {
    Debug::LogWarning("platform: open: no folder " + path);
    return false;
  }
  std::error_code ec;
  // Normalising turns "saves/../logs/" into the path of "logs/", and the loop then strips the
  // trailing slash but leaves the root "/" whole.
  std::string absolute = std::filesystem::absolute(path, ec).lexically_normal().string();
  while (absolute.size() > 1 && absolute.back() == '/') absolute.pop_back();
  return Record(Kind::Folder, ec ? path : absolute);
}

void Launcher::SetLaunchEnabled(bool enabled) { S().enabled = enabled; }
void Launcher::SetOpener(const std::string& program) { S().opener = program.empty() ? kDefaultOpener : program; }
bool Launcher::launchEnabled() { return S().enabled; }
const std::vector<Launcher::Request>& Launcher::Requests() { return S().requests; }
void Launcher::ClearRequests() { S().requests.clear(); }
