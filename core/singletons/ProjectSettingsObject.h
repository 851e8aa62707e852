/*
 * Loads the settings asset of a type T on first request and keeps it in a static reference for
 * later calls. The class name becomes a category, then a project path, then a loader path; the
 * loader path is cut from the same text the error message prints, so the two change together.
 */
#pragma once
#include <string>

#include "core/strings/StringExtensions.h"
#include "core/strings/StringUtils.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ScriptableObject.h"
#include "engine/base/Debug.h"
#include "engine/base/Ref.h"

// A settings asset found by a path made from its class name: GameplaySettings lives at
// "Assets/Resources/Gameplay Settings.asset", which the loader reads as the asset "Gameplay Settings".
template <class T>
class ProjectSettingsObject : public ScriptableObject {
 public:
  ProjectSettingsObject() = default;

  static T* Instance() {
    // A failed load leaves the reference empty: the caller gets null, and the next call loads and
    // logs again.
    if (!_instance) {
      _instance = Ref<T>(Resources::Load<T>(LoaderPath()));
      if (!_instance)
        Debug::LogError("Settings asset for " + T::StaticType().Name() + " not found at: " + ASSET_PATH());
    }
    return _instance.get();
  }

  // "Gameplay" for GameplaySettings.
  static const std::string& CATEGORY_NAME() {
    // "Gameplay Settings" loses its suffix and becomes "Gameplay " with a trailing space;
    // untrimmed, the asset path would hold two spaces.
    static const std::string name =
        TrimWhiteSpace(StringExtensions::RemoveFromEnd(StringUtils::Titelize(T::StaticType().Name()), "Settings"));
    return name;
  }
  static const std::string& ASSET_PATH() {
    static const std::string path = "Assets/Resources/" + CATEGORY_NAME() + " Settings.asset";
    return path;
  }

 private:
  static std::string LoaderPath() {
    std::string p = StringExtensions::RemoveFromStart(ASSET_PATH(), "Assets/Resources/");
    return StringExtensions::RemoveFromEnd(p, ".asset");
  }
  static std::string TrimWhiteSpace(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n") - first + 1);
  }
  static inline Ref<T> _instance;
};
