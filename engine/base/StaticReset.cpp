#include "engine/base/StaticReset.h"

#include <vector>

namespace StaticReset {
namespace {
// Made on first use: registrations run from static initialisers in any order.
std::vector<Hook>& Hooks() {
  static std::vector<Hook> hooks;
  return hooks;
}
}  // namespace

bool Register(Hook hook) {
  if (hook) Hooks().push_back(hook);
  return true;
}

void RunAll() {
  for (Hook hook : Hooks()) hook();
}
}  // namespace StaticReset
