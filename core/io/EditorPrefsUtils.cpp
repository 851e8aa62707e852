/*
 * Stands in for the editor's preference store by logging an error and handing back the caller's
 * default. The getters go through Unavailable, while the setters report directly and drop their
 * list. Nothing is cached, so repeated calls log repeatedly.
 */
#include "core/io/EditorPrefsUtils.h"

#include "engine/base/Debug.h"

namespace EditorPrefsUtils {
namespace detail {
// Kept out of the unnamed namespace because the GetEnum template in the header calls it from other
// source files.
void ReportUse(const std::string& name) { Debug::LogError("Trying to use editor preference in build: " + name); }
}  // namespace detail

namespace {
// T is deduced by value, so even a default passed by reference comes back as the caller's own
// copy.
template <class T>
T Unavailable(const std::string& name, T defaultValue) {
  detail::ReportUse(name);
  return defaultValue;
}
}  // namespace

bool GetBool(const std::string& name, bool defaultValue) { return Unavailable(name, defaultValue); }
std::string GetString(const std::string& name, const std::string& defaultValue) {
  return Unavailable(name, defaultValue);
}
int GetInt(const std::string& name, int defaultValue) { return Unavailable(name, defaultValue); }
float GetFloat(const std::string& name, float defaultValue) { return Unavailable(name, defaultValue); }
Color GetColour(const std::string& name, Color defaultColour) { return Unavailable(name, defaultColour); }
// Forwards to the other overload, so the use is reported once.
Color GetColour(const std::string& name) { return GetColour(name, Color(1, 1, 1, 1)); }
std::optional<std::vector<Object*>> GetAssetList(const std::string& name,
                                                 std::optional<std::vector<Object*>> defaultValue) {
  // The default passes through unchanged, so a null list stays distinct from an empty one.
  return Unavailable(name, std::move(defaultValue));
}
std::optional<std::vector<std::string>> GetStringList(const std::string& name,
                                                      std::optional<std::vector<std::string>> defaultValue) {
  return Unavailable(name, std::move(defaultValue));
}
void SetAssetList(const std::string& name, const std::vector<Object*>&) { detail::ReportUse(name); }
void SetStringList(const std::string& name, const std::vector<std::string>&) { detail::ReportUse(name); }
}  // namespace EditorPrefsUtils
