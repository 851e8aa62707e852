/*
 * Passes log lines to one listener and then, unless echo is off, to the terminal. The listener and
 * both switches are shared by the whole program. LogCapture takes over the listener slot while it
 * lives and then puts the previous listener back, so nested captures must end in reverse order.
 */
#include "engine/base/Debug.h"

#include <cstdio>

#include "engine/base/Object.h"

namespace {
bool g_debug = false;
bool g_echo = true;
Debug::Listener g_listener;

void Emit(LogLevel level, const std::string& message, const Object* context) {
  // Runs before the echo check, so a capture still gets lines while the terminal is silent.
  if (g_listener) g_listener(level, message);
  if (!g_echo) return;
  const char* tag = level == LogLevel::Error ? "error: " : level == LogLevel::Warning ? "warning: " : "";
  // Relies on the order of LogLevel: Warning and Error go to stderr, Debug and Info to stdout.
  FILE* out = level >= LogLevel::Warning ? stderr : stdout;
  if (context) std::fprintf(out, "%s%s (%s)\n", tag, message.c_str(), context->name().c_str());
  else std::fprintf(out, "%s%s\n", tag, message.c_str());
  std::fflush(out);
}
}  // namespace

namespace Debug {
void Log(const std::string& message, const Object* context) { Emit(LogLevel::Info, message, context); }
void LogWarning(const std::string& message, const Object* context) { Emit(LogLevel::Warning, message, context); }
void LogError(const std::string& message, const Object* context) { Emit(LogLevel::Error, message, context); }
void LogDebug(const std::string& message, const Object* context) {
  if (g_debug) Emit(LogLevel::Debug, message, context);
}
void SetDebugEnabled(bool on) { g_debug = on; }
bool DebugEnabled() { return g_debug; }
Listener SetListener(Listener listener) {
  Listener old = std::move(g_listener);
  g_listener = std::move(listener);
  return old;
}
void SetEcho(bool on) { g_echo = on; }
}  // namespace Debug

LogCapture::LogCapture(bool echo) {
  Debug::SetEcho(echo);
  // The lambda keeps this, so the object must stay in place until its destructor swaps the
  // listener out.
  _previous = Debug::SetListener([this](LogLevel l, const std::string& t) { _lines.push_back({l, t}); });
}

LogCapture::~LogCapture() {
  Debug::SetListener(std::move(_previous));
  Debug::SetEcho(true);
}

// A line counts once, however often it holds the needle.
int LogCapture::Count(const std::string& needle) const {
  int n = 0;
  for (auto& l : _lines)
    if (l.text.find(needle) != std::string::npos) n++;
  return n;
}

int LogCapture::Count(LogLevel level, const std::string& needle) const {
  int n = 0;
  for (auto& l : _lines)
    if (l.level == level && l.text.find(needle) != std::string::npos) n++;
  return n;
}
