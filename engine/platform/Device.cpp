/*
 * Answers questions about the device from three sources: the build target, the operating system,
 * and a static State filled at run time. The model name is looked up on first request and cached,
 * unless SetDeviceModel has supplied one before.
 */
#include "engine/platform/Device.h"

#include <sys/utsname.h>

#include <optional>

#include "engine/platform/Files.h"

namespace {
struct State {
  std::optional<std::string> model;
  int width = 0;
  int height = 0;
  float dpi = 0.0f;
};
State& S() {
  static State state;
  return state;
}

std::string Trim(std::string s) {
  while (!s.empty() && (s.back() == '\n' || s.back() == ' ' || s.back() == '\r' || s.back() == '\t')) s.pop_back();
  size_t start = s.find_first_not_of(" \t");
  return start == std::string::npos ? std::string() : s.substr(start);
}
}  // namespace

RuntimePlatform Device::platform() {
#if defined(__ANDROID__)
  // Android builds define __linux__ as well, so this test has to come first.
  return RuntimePlatform::Android;
#elif defined(__linux__)
  return RuntimePlatform::LinuxPlayer;
#elif defined(_WIN32)
  return RuntimePlatform::WindowsPlayer;
#elif defined(__APPLE__)
  return RuntimePlatform::OSXPlayer;
#else
  return RuntimePlatform::Unknown;
#endif
}

bool Device::isMobilePlatform() { return platform() == RuntimePlatform::Android; }

const std::string& Device::deviceModel() {
  State& s = S();
  // An optional tells "not looked up yet" from a name set on purpose, even an empty one.
  if (!s.model) {
    std::string name;
    // A failed read leaves the name empty, and a file of blanks is trimmed to empty; both fall
    // back to "PC".
    if (Files::ReadAllText("/sys/devices/virtual/dmi/id/product_name", name)) name = Trim(name);
    s.model = name.empty() ? std::string("PC") : name;
  }
  return *s.model;
}

void Device::SetDeviceModel(const std::string& model) { S().model = model; }

std::string Device::operatingSystem() {
  struct utsname u {};
  if (uname(&u) != 0) return "unknown";
  return std::string(u.sysname) + " " + u.release;
}

int Device::screenWidth() { return S().width; }
int Device::screenHeight() { return S().height; }
float Device::screenDpi() { return S().dpi; }
void Device::SetScreen(int width, int height, float dpi) {
  S().width = width;
  S().height = height;
  S().dpi = dpi;
}
