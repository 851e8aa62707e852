/*
 * Checks the preference store, an SQLite file of typed keys, and PlayerPrefs, the process-wide
 * access to the one in the data folder. Values are written through one store and read back through
 * another, or in a separate process, so that memory alone cannot satisfy the checks. The rest
 * covers bad files, which are set aside for a fresh store, and files or folders that cannot be
 * written, where values are kept in memory. Child processes leave through _exit or a signal, so
 * they never run the remaining tests.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <functional>

#include "engine/base/Debug.h"
#include "engine/platform/Files.h"
#include "engine/platform/PersistentData.h"
#include "engine/platform/PlayerPrefs.h"
#include "engine/platform/PrefsStore.h"
#include "support/TempDir.h"

TEST(PlatformPrefs, EachTypeRoundTripsWithDefaults) {
  TempDir dir;
  std::string file = dir / "prefs.sqlite";
  {
    PrefsStore store;
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("sound"), 0);
    EXPECT_EQ(store.GetFloat("currentHp"), 0.0f);
    EXPECT_EQ(store.GetString("slot0"), "");
    EXPECT_EQ(store.GetInt("sound", 7), 7);
    EXPECT_EQ(store.GetFloat("currentHp", 2.5f), 2.5f);
    EXPECT_EQ(store.GetString("slot0", "punch"), "punch");
    EXPECT_FALSE(store.HasKey("sound"));

    // The smallest int, written as a subtraction because 2147483648 does not fit an int, so
    // negating it would give a wider type.
    store.SetInt("sound", -2147483647 - 1);
    store.SetFloat("currentHp", 0.1f);
    store.SetString("slot0", "uppercut");
    store.SetInt("gone", 1);
    store.DeleteKey("gone");
    EXPECT_TRUE(store.HasKey("sound"));
    EXPECT_EQ(store.GetFloat("sound", 9.0f), 9.0f) << "a key of another type reads as the default";
    EXPECT_EQ(store.GetString("sound", "d"), "d");
  }
  // The first store was destroyed at the end of its block without a call to Save, so what is read
  // here must have reached the file by then.
  PrefsStore again;
  ASSERT_TRUE(again.Open(file));
  EXPECT_EQ(again.GetInt("sound"), -2147483647 - 1);
  EXPECT_EQ(again.GetFloat("currentHp"), 0.1f) << "floats come back bit for bit";
  EXPECT_EQ(again.GetString("slot0"), "uppercut");
  EXPECT_FALSE(again.HasKey("gone"));

  again.DeleteAll();
  again.Close();
  ASSERT_TRUE(again.Open(file));
  EXPECT_FALSE(again.HasKey("sound"));
  EXPECT_FALSE(again.HasKey("slot0"));
}

TEST(PlatformPrefs, KeysAndValuesAreDataNeverSql) {
  TempDir dir;
  // Each text serves as a key and as part of a value. The last one is built with its length, 3 + 1
  // + 6 = 10 bytes, because a plain literal would end at the NUL.
  const std::string texts[] = {
      "it's",
      "a\"b",
      "x'); DROP TABLE prefs; --",
      "; DELETE FROM prefs;",
      "",
      "caf\xc3\xa9 \xe2\x9c\x93",
      std::string("nul\0inside", 10),
  };
  {
    PrefsStore store;
    ASSERT_TRUE(store.Open(dir / "prefs.sqlite"));
    for (const auto& t : texts) store.SetString(t, t + "|value");
    // Set after the hostile-looking texts: it could not be read back if one of them had run as a
    // statement and dropped the table.
    store.SetInt("after", 1);
  }
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir / "prefs.sqlite"));
  for (const auto& t : texts) EXPECT_EQ(store.GetString(t), t + "|value") << t;
  EXPECT_EQ(store.GetInt("after"), 1);
}

// A process that sets values, saves and is killed: a new process reads every value back.
TEST(PlatformPrefs, ValuesSurviveKillNine) {
  TempDir dir;
  // Closed before the fork, since an SQLite connection must not be carried into a child process.
  PlayerPrefs::Close();
  int ready[2];
  ASSERT_EQ(pipe(ready), 0);
  pid_t writer = fork();
  ASSERT_GE(writer, 0);
  if (writer == 0) {
    PersistentData::SetDataDir(dir.path());
    PlayerPrefs::SetInt("currentLevel", 7);
    PlayerPrefs::SetFloat("currentHp", 42.5f);
    PlayerPrefs::SetString("friendName", "Dana's \"rival\"");
    for (int i = 0; i < 200; i++) PlayerPrefs::SetInt(std::string("k").append(std::to_string(i)), i);
    PlayerPrefs::Save();
    // Set after Save and checked by the reader too, so a value has to reach the file without a
    // further Save.
    PlayerPrefs::SetInt("afterSave", 3);
    char byte = 1;
    // The byte tells the parent that all values are set. The child then sleeps until it is killed,
    // so no destructor or normal exit can write anything more.
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    for (;;) pause();
  }
  // With the parent's own write end closed, the read below returns 0 if the child dies early,
  // instead of blocking forever.
  close(ready[1]);
  char byte = 0;
  ASSERT_EQ(read(ready[0], &byte, 1), 1);
  close(ready[0]);
  kill(writer, SIGKILL);
  int status = 0;
  waitpid(writer, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status));

  pid_t reader = fork();
  ASSERT_GE(reader, 0);
  // Nothing is asserted in the child; its answer travels back as the exit code, 0 when all values
  // match.
  if (reader == 0) {
    PersistentData::SetDataDir(dir.path());
    bool ok = PlayerPrefs::GetInt("currentLevel") == 7 && PlayerPrefs::GetFloat("currentHp") == 42.5f &&
              PlayerPrefs::GetString("friendName") == "Dana's \"rival\"" && PlayerPrefs::GetInt("k199") == 199 &&
              PlayerPrefs::GetInt("afterSave") == 3;
    _exit(ok ? 0 : 1);
  }
  ASSERT_EQ(waitpid(reader, &status, 0), reader);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0) << "the reader saw different values";
}

namespace {
struct BadStoreCase {
  const char* name;
  std::string bytes;  // for a folder: the name of a file inside it
  bool folder = false;
};

// Fills a real store with 3000 values of 100 characters, closes it by leaving the block, and
// returns the first half of its bytes. The result begins like a valid store but lacks later pages,
// which a look at the header alone would not reveal.
std::string TruncatedStore(const std::string& scratch) {
  {
    PrefsStore store;
    store.Open(scratch);
    for (int i = 0; i < 3000; i++) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
  }
  std::string whole = TempDir::Read(scratch);
  return whole.substr(0, whole.size() / 2);
}
}  // namespace

TEST(PlatformPrefs, AFileThatIsNotAStoreIsSetAsideAndAFreshOneUsed) {
  TempDir scratch;
  // The header row gives its length, 16, so that the NUL closing SQLite's header string is
  // included.
  const BadStoreCase cases[] = {
      {"text", "this is not a database\n"},
      {"header then garbage", std::string("SQLite format 3\0", 16) + std::string(4096, '\x5a')},
      {"truncated store", TruncatedStore(scratch / "whole.sqlite")},
      {"a folder", "left-there.txt", true},
  };
  for (const auto& c : cases) {
    TempDir dir;
    std::string file = dir / "prefs.sqlite";
    if (c.folder) {
      ASSERT_TRUE(Files::CreateDirectory(file));
      // The text is both the name and the content of the file in the folder, so one comparison
      // below serves files and folders alike.
      TempDir::Write(file + "/" + c.bytes, c.bytes);
    } else {
      TempDir::Write(file, c.bytes);
    }
    LogCapture log;
    PrefsStore store;
    ASSERT_TRUE(store.Open(file)) << c.name;
    EXPECT_EQ(log.Count(LogLevel::Error, "not a valid store"), 1) << c.name;
    ASSERT_FALSE(store.setAsidePath().empty()) << c.name;
    const std::string kept = c.folder ? store.setAsidePath() + "/" + c.bytes : store.setAsidePath();
    EXPECT_EQ(TempDir::Read(kept), c.bytes) << c.name << ": the bad file is kept as it was";
    // The truncated store was built with a "key1", so this also shows that nothing is salvaged
    // from the old file.
    EXPECT_FALSE(store.HasKey("key1")) << c.name;

    store.SetInt("sound", 1);
    store.Close();
    // Cleared so that the second Open is judged alone: it must find the fresh store valid and log
    // nothing.
    log.Clear();
    ASSERT_TRUE(store.Open(file));
    EXPECT_EQ(store.GetInt("sound"), 1) << c.name;
    EXPECT_TRUE(log.Lines().empty()) << c.name << ": reported once only";
  }
}

namespace {
// Runs `check` in a child process, as an unprivileged user when the tests run as root (so that
// file modes hold); true when it answered true.
bool InChild(bool unprivileged, const std::function<bool()>& check) {
  pid_t child = fork();
  if (child == 0) {
    // The group is changed first, because after giving up root the process may no longer change
    // it. If either call fails, the child exits with 3, which counts as false.
    if (unprivileged && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    _exit(check() ? 0 : 1);
  }
  int status = 0;
  return child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Another process holding the store's locks the way a writer does, until the pipe closes.
pid_t LockFromAnotherProcess(const std::string& file, int& release) {
  int ready[2], hold[2];
  if (pipe(ready) != 0 || pipe(hold) != 0) return -1;
  pid_t child = fork();
  if (child == 0) {
    close(ready[0]);
    // If the child kept its own copy of this write end, its read below would never see the pipe
    // close and it would not exit.
    close(hold[1]);
    int fd = open(file.c_str(), O_RDWR);
    struct flock lock {};
    lock.l_type = F_WRLCK;
    lock.l_whence = SEEK_SET;
    lock.l_start = 0x40000000;  // the lock bytes: pending, reserved and the shared range
    lock.l_len = 512;
    // F_SETLK does not wait: if the lock is already taken, the byte is 0 and the parent reports
    // failure.
    char byte = fd >= 0 && fcntl(fd, F_SETLK, &lock) == 0 ? 1 : 0;
    if (write(ready[1], &byte, 1) != 1) _exit(3);
    // Blocks until the parent closes its end; the exit that follows drops the lock.
    if (read(hold[0], &byte, 1) < 0) _exit(3);
    _exit(0);
  }
  close(ready[1]);
  close(hold[0]);
  char byte = 0;
  if (read(ready[0], &byte, 1) != 1 || byte != 1) return -1;
  close(ready[0]);
  release = hold[1];
  return child;
}
}  // namespace

// A store that can be read but not written: its values still count, and the one message says that
// changes will not be saved.
TEST(PlatformPrefs, AStoreThatCannotBeWrittenIsStillRead) {
  for (bool locked : {false, true}) {
    const char* name = locked ? "store locked by another process" : "read-only data folder";
    TempDir dir;
    const std::string file = dir / "prefs.sqlite";
    {
      PrefsStore store;
      ASSERT_TRUE(store.Open(file));
      store.SetInt("currentLevel", 7);
      store.SetString("friendName", "Sam");
    }
    int release = -1;
    pid_t holder = -1;
    if (locked) {
      holder = LockFromAnotherProcess(file, release);
      ASSERT_GT(holder, 0) << name;
    } else {
      chmod(dir.path().c_str(), 0555);
    }
    // The user is switched only in the read-only case, since root ignores file modes. The locked
    // case needs just another process.
    EXPECT_TRUE(InChild(!locked, [&] {
      LogCapture log;
      PrefsStore store;
      bool opened = store.Open(file);
      // Open answers false although the values were loaded, so false here means "not writable",
      // not "empty". The 8 set next is seen in memory, while the file must still hold 7
      // afterwards.
      bool ok = !opened && store.GetInt("currentLevel") == 7 && store.GetString("friendName") == "Sam" &&
                log.Count(LogLevel::Error, "changes will not be saved") == 1;
      store.SetInt("currentLevel", 8);
      return ok && store.GetInt("currentLevel") == 8;
    })) << name;
    if (locked) {
      close(release);
      waitpid(holder, nullptr, 0);
    }
    chmod(dir.path().c_str(), 0700);
    PrefsStore again;
    ASSERT_TRUE(again.Open(file)) << name;
    EXPECT_EQ(again.GetInt("currentLevel"), 7) << name << ": the file was left as it was";
  }
}

TEST(PlatformPrefs, AnEmptyFileIsAFreshStore) {
  TempDir dir;
  // SQLite takes a file of zero length as an empty database, so it is neither reported nor set
  // aside.
  TempDir::Write(dir / "prefs.sqlite", "");
  LogCapture log;
  PrefsStore store;
  ASSERT_TRUE(store.Open(dir / "prefs.sqlite"));
  EXPECT_TRUE(log.Lines().empty());
  EXPECT_TRUE(store.setAsidePath().empty());
}

TEST(PlatformPrefs, AnUnusableFolderKeepsValuesInMemory) {
  LogCapture log;
  PrefsStore store;
  EXPECT_FALSE(store.Open("/nonexistent-co-folder/sub/prefs.sqlite"));
  EXPECT_EQ(log.Count(LogLevel::Error, "cannot open"), 1);
  store.SetString("friendName", "Sam");
  EXPECT_EQ(store.GetString("friendName"), "Sam");
  // With no file behind the store, Save only has to return.
  store.Save();
}

TEST(PlatformPrefs, StoreLivesInTheDataFolderAndFollowsIt) {
  TempDir first, second;
  ASSERT_TRUE(PersistentData::SetDataDir(first.path()));
  PlayerPrefs::SetInt("ShowTimer", 1);
  // PlayerPrefs was given no path and no Save call: the first write opened a store in the current
  // data folder.
  EXPECT_TRUE(Files::FileExists(first / "prefs.sqlite"));

  ASSERT_TRUE(PersistentData::SetDataDir(second.path()));
  EXPECT_FALSE(PlayerPrefs::HasKey("ShowTimer")) << "a new folder has its own store";
  PlayerPrefs::SetInt("ShowTimer", 2);

  // Reading 1 here, not 2, shows that the first folder's store was opened again and nothing was
  // carried over from the second.
  ASSERT_TRUE(PersistentData::SetDataDir(first.path()));
  EXPECT_EQ(PlayerPrefs::GetInt("ShowTimer"), 1);
  // The store is closed before the data folder changes, so later tests start from the default
  // folder with nothing open in the temporary ones.
  PlayerPrefs::Close();
  PersistentData::UseDefaultDir();
}
