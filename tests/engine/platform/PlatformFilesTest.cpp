/*
 * Checks the file helpers against a real temporary folder: whole-file writes, appends, listings,
 * folder creation and the failures of each. Failures are expected as a false Status, with the disk
 * and the caller's output left as they were. One test forks a child that rewrites a file until it
 * is killed, to show that a reader finds one complete version.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/platform/Files.h"
#include "support/TempDir.h"

TEST(PlatformFiles, WriteReplacesWholeFileAndLeavesNoTemporaryBehind) {
  TempDir dir;
  std::string file = dir / "save.startup";
  ASSERT_TRUE(Files::WriteAllText(file, std::string(10000, 'x')));
  // Much shorter than the first text, so leftover x's would show if the old content were
  // overwritten in place without being cut.
  ASSERT_TRUE(Files::WriteAllText(file, "short"));
  std::string back;
  ASSERT_TRUE(Files::ReadAllText(file, back));
  EXPECT_EQ(back, "short");
  EXPECT_EQ(Files::GetFiles(dir.path()), std::vector<std::string>{file});
}

TEST(PlatformFiles, FailuresComeBackAsMessagesAndChangeNothing) {
  TempDir dir;
  std::string out = "unchanged";
  Status read = Files::ReadAllText(dir / "missing.txt", out);
  EXPECT_FALSE(read);
  EXPECT_NE(read.message.find("missing.txt"), std::string::npos);
  EXPECT_EQ(out, "unchanged");
  EXPECT_FALSE(Files::ReadAllText(dir.path(), out));

  // A write does not create the folders above its file; the next check makes sure not even the
  // first of them appeared.
  EXPECT_FALSE(Files::WriteAllText(dir / "no/such/folder/file.txt", "x"));
  EXPECT_FALSE(Files::DirectoryExists(dir / "no"));

  ASSERT_TRUE(Files::CreateDirectory(dir / "sub"));
  EXPECT_FALSE(Files::WriteAllText(dir / "sub", "x"));
  EXPECT_TRUE(Files::DirectoryExists(dir / "sub"));
  EXPECT_FALSE(Files::DeleteFile(dir / "sub"));
  EXPECT_TRUE(Files::DirectoryExists(dir / "sub"));
  EXPECT_FALSE(Files::DeleteFile(dir / "missing.txt"));
}

// A process killed at any moment while rewriting a file leaves one whole version of it.
TEST(PlatformFiles, KillDuringRewritesLeavesOneWholeVersion) {
  TempDir dir;
  std::string file = dir / "big.json";
  const size_t size = 1 << 21;
  ASSERT_TRUE(Files::WriteAllText(file, std::string(size, 'a')));
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The loop has no end, so the child never returns into the test runner. It starts with 'b'
    // over the initial 'a' and then alternates, so each rewrite changes all the bytes and a
    // mixture of two versions would be visible.
    for (int i = 0;; i++) Files::WriteAllText(file, std::string(size, i % 2 ? 'a' : 'b'));
  }
  usleep(50 * 1000);
  kill(child, SIGKILL);
  int status = 0;
  waitpid(child, &status, 0);
  // Death by signal shows that the child was still in its loop when it was stopped.
  ASSERT_TRUE(WIFSIGNALED(status));

  std::string back;
  ASSERT_TRUE(Files::ReadAllText(file, back));
  ASSERT_EQ(back.size(), size);
  EXPECT_TRUE(back == std::string(size, 'a') || back == std::string(size, 'b'));
}

TEST(PlatformFiles, FoldersAreCreatedListedAndTested) {
  TempDir dir;
  std::string nested = dir / "Startups/deep/er";
  ASSERT_TRUE(Files::CreateDirectory(nested));
  EXPECT_TRUE(Files::CreateDirectory(nested)) << "an existing folder is fine";
  EXPECT_TRUE(Files::DirectoryExists(nested));
  EXPECT_FALSE(Files::FileExists(nested));

  std::string folder = dir / "Startups";
  // Created out of name order, so the sorted listing below cannot come from creation order.
  ASSERT_TRUE(Files::WriteAllText(folder + "/b game.startup", "{}"));
  ASSERT_TRUE(Files::WriteAllText(folder + "/a.startup", "{}"));
  ASSERT_TRUE(Files::WriteAllText(folder + "/notes.txt", "hi"));
  EXPECT_TRUE(Files::FileExists(folder + "/notes.txt"));
  EXPECT_EQ(Files::GetFiles(folder),
            (std::vector<std::string>{folder + "/a.startup", folder + "/b game.startup", folder + "/notes.txt"}))
      << "files only, sorted; the subfolder is left out";

  ASSERT_TRUE(Files::DeleteFile(folder + "/notes.txt"));
  EXPECT_FALSE(Files::FileExists(folder + "/notes.txt"));

  // An empty list alone could also mean an empty folder; the status is what tells the two apart.
  Status listed;
  EXPECT_TRUE(Files::GetFiles(dir / "missing", &listed).empty());
  EXPECT_FALSE(listed);

  ASSERT_TRUE(Files::WriteAllText(dir / "plain", "x"));
  EXPECT_FALSE(Files::CreateDirectory(dir / "plain/child")) << "a file is in the way";
}

TEST(PlatformFiles, AppendAddsToTheEnd) {
  TempDir dir;
  ASSERT_TRUE(Files::AppendText(dir / "log.jsonl", "one\n"));
  ASSERT_TRUE(Files::AppendText(dir / "log.jsonl", "two\n"));
  EXPECT_EQ(TempDir::Read(dir / "log.jsonl"), "one\ntwo\n");
  EXPECT_FALSE(Files::AppendText(dir / "missing/log.jsonl", "x"));
}
