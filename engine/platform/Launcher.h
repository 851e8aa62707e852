#pragma once
#include <string>
#include <vector>

// Opens addresses and folders with the desktop's opener. Every request is recorded and logged;
// it is only handed to the opener once the app enables launching (not under --headless, never
// in tests).
struct Launcher {
  enum class Kind { Url, Folder };
  struct Request {
    Kind kind;
    std::string target;
    bool launched;
  };

  // False for an address without a scheme or with control characters.
  static bool OpenURL(const std::string& url);
  // False when the folder does not exist.
  static bool OpenFolder(const std::string& path);

  static void SetLaunchEnabled(bool enabled);
  static bool launchEnabled();
  static const std::vector<Request>& Requests();
  static void ClearRequests();
};
