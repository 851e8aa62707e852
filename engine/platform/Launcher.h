#pragma once
#include <string>
#include <vector>

// Opens web addresses and folders with the desktop's opener. Every request is recorded and
// logged; it is only handed to the opener once the app enables launching (the windowed game only:
// not under --headless or --screenshot). The opener gets the target as its one argument, with no
// shell in between.
struct Launcher {
  enum class Kind { Url, Folder };
  struct Request {
    Kind kind;
    std::string target;
    bool launched;
  };

  // Refused (false, logged) unless it is an http or https address with a host and without
  // control characters.
  static bool OpenURL(const std::string& url);
  // Refused (false, logged) unless the local folder exists; it is opened by its absolute path.
  static bool OpenFolder(const std::string& path);

  static void SetLaunchEnabled(bool enabled);
  // The program handed the targets (looked up on PATH unless it is a path); empty restores the
  // default. Tests point it at a stand-in that only records its arguments.
  static void SetOpener(const std::string& program);
  static constexpr const char* kDefaultOpener = "xdg-open";
  static bool launchEnabled();
  static const std::vector<Request>& Requests();
  static void ClearRequests();
};
