#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Object.h"
#include "engine/math/Color.h"

// The editor's own preference store, which a built game does not have: every operation logs
// "Trying to use editor preference in build: " with the name, stores nothing and gives the default.
namespace EditorPrefsUtils {
bool GetBool(const std::string& name, bool defaultValue = false);
std::string GetString(const std::string& name, const std::string& defaultValue = "");
int GetInt(const std::string& name, int defaultValue = 0);
float GetFloat(const std::string& name, float defaultValue = 0.0f);
Color GetColour(const std::string& name, Color defaultColour);
// Opaque white.
Color GetColour(const std::string& name);
std::optional<std::vector<Object*>> GetAssetList(const std::string& name,
                                                 std::optional<std::vector<Object*>> defaultValue = std::nullopt);
std::optional<std::vector<std::string>> GetStringList(
    const std::string& name, std::optional<std::vector<std::string>> defaultValue = std::nullopt);
void SetAssetList(const std::string& name, const std::vector<Object*>& list);
void SetStringList(const std::string& name, const std::vector<std::string>& list);

namespace detail {
void ReportUse(const std::string& name);
}
template <class E>
E GetEnum(const std::string& name, E defaultValue) {
  detail::ReportUse(name);
  return defaultValue;
}
}  // namespace EditorPrefsUtils
