#pragma once
#include <functional>
#include <string>
#include <vector>

class Object;

enum class LogLevel { Debug, Info, Warning, Error };

// The engine's log. Game texts go through word for word; debug-level lines are off by default.
namespace Debug {
void Log(const std::string& message, const Object* context = nullptr);
void LogWarning(const std::string& message, const Object* context = nullptr);
void LogError(const std::string& message, const Object* context = nullptr);
// Per-frame diagnostics; printed only when debug logging is on.
void LogDebug(const std::string& message, const Object* context = nullptr);

void SetDebugEnabled(bool on);
bool DebugEnabled();

// Every line also goes to the listener (tests capture the log this way). Returns the previous one.
using Listener = std::function<void(LogLevel, const std::string&)>;
Listener SetListener(Listener listener);
// Whether lines are printed to the terminal (tests may silence it).
void SetEcho(bool on);
}  // namespace Debug

// Captures log lines for the lifetime of the object; used by tests.
class LogCapture {
 public:
  LogCapture(bool echo = false);
  ~LogCapture();
  struct Line {
    LogLevel level;
    std::string text;
  };
  const std::vector<Line>& Lines() const { return _lines; }
  // Number of lines whose text contains `needle` (at `level` when given).
  int Count(const std::string& needle) const;
  int Count(LogLevel level, const std::string& needle) const;
  void Clear() { _lines.clear(); }

 private:
  std::vector<Line> _lines;
  Debug::Listener _previous;
};
