/*
 * Forwards each preference call to one process-wide PrefsStore, which Store() opens when first
 * needed. Store() also compares the generation it noted at opening with the data folder's current
 * one, and moves to the new folder's file when they differ. After Close() the next call of any
 * kind opens the file again.
 */
#include "engine/platform/PlayerPrefs.h"

#include "engine/platform/PersistentData.h"
#include "engine/platform/PrefsStore.h"

namespace {
struct Holder {
  PrefsStore store;
  unsigned generation = 0;
  bool open = false;
};

Holder& H() {
  static Holder holder;
  return holder;
}
}  // namespace

PrefsStore& PlayerPrefs::Store() {
  Holder& h = H();
  if (!h.open || h.generation != PersistentData::Generation()) {
    // Closing first writes the old file out before the same store object turns to the new path.
    if (h.open) h.store.Close();
    h.store.Open(PersistentData::PathOf(kFileName));
    h.generation = PersistentData::Generation();
    // Set whatever Open() returned: a store that could only keep values in memory stays in use,
    // and is not reopened on each call, which would drop those values.
    h.open = true;
  }
  return h.store;
}

void PlayerPrefs::Close() {
  Holder& h = H();
  if (!h.open) return;
  h.store.Save();
  h.store.Close();
  h.open = false;
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Store().SetInt(key, value); }
int PlayerPrefs::GetInt(const std::string& key, int defaultValue) { return Store().GetInt(key, defaultValue); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Store().SetFloat(key, value); }
float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) { return Store().GetFloat(key, defaultValue); }
void PlayerPrefs::SetString(const std::string& key, const std::string& value) { Store().SetString(key, value); }
std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) {
  return Store().GetString(key, defaultValue);
}
bool PlayerPrefs::HasKey(const std::string& key) { return Store().HasKey(key); }
void PlayerPrefs::DeleteKey(const std::string& key) { Store().DeleteKey(key); }
void PlayerPrefs::DeleteAll() { Store().DeleteAll(); }
void PlayerPrefs::Save() { Store().Save(); }
