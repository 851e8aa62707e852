#pragma once
#include <string>

class PrefsStore;

// The game's preference store: prefs.sqlite in the persistent data folder, opened on first use
// (and again after the data folder changes).
struct PlayerPrefs {
  static void SetInt(const std::string& key, int value);
  static int GetInt(const std::string& key, int defaultValue = 0);
  static void SetFloat(const std::string& key, float value);
  static float GetFloat(const std::string& key, float defaultValue = 0.0f);
  static void SetString(const std::string& key, const std::string& value);
  static std::string GetString(const std::string& key, const std::string& defaultValue = "");
  static bool HasKey(const std::string& key);
  static void DeleteKey(const std::string& key);
  static void DeleteAll();
  static void Save();

  // Saves and closes the file; the next call opens it again. The app calls this when it quits.
  static void Close();
  // The open store (opening it when needed).
  static PrefsStore& Store();
  static constexpr const char* kFileName = "prefs.sqlite";
};
