/*
 * Reads, replaces, appends to, lists and deletes files through POSIX calls and std::filesystem,
 * reporting failures as a Status that names the path. The byte versions go through the text
 * versions and so share their limits and their way of replacing a file. Both writers rely on
 * WriteFully, but only the replacing one syncs to disk.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>

namespace fs = std::filesystem;

namespace {
// The error number is passed in because close and unlink may overwrite errno; callers save it
// before cleaning up.
std::string Why(const std::string& what, const std::string& path, int err) {
  return what + " " + path + ": " + std::strerror(err);
}

// A bare name such as "save.json" has an empty parent, which open would reject, so the current
// folder stands in.
std::string ParentOf(const std::string& path) {
  fs::path parent = fs::path(path).parent_path();
  return parent.empty() ? std::string(".") : parent.string();
}

// Makes the rename itself durable.
void SyncDirectory(const std::string& dir) {
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // Syncing the folder is best effort: the rename has already taken place, so a failure here is
  // not reported.
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}
}  // namespace

namespace Files {

Status ReadAllText(const std::string& path, std::string& out, uint64_t maxBytes) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Status::Fail(Why("cannot read", path, errno));
  struct stat st {};
  // Checking the open descriptor rather than the path means that the type and size belong to the
  // very file being read, even if the path is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return Status::Fail("cannot read " + path + ": not a file");
  }
  if (static_cast<uint64_t>(st.st_size) > maxBytes) {
    ::close(fd);
    return Status::Fail("cannot read " + path + ": " + std::to_string(st.st_size) + " bytes, more than the " +
                        std::to_string(maxBytes) + " such a file may hold");
  }
  std::string text;
  // The size is only a hint for the allocation. The loop reads to the end of the file, since files
  // under /proc, for one, can report size 0 and still have content.
  text.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      int err = errno;
      ::close(fd);
      return Status::Fail(Why("cannot read", path, err));
    }
    if (n == 0) break;
    text.append(buffer, static_cast<size_t>(n));
    // A file that grows while it is read is still held to the limit.
    if (text.size() > maxBytes) {
      ::close(fd);
      return Status::Fail("cannot read " + path + ": more than the " + std::to_string(maxBytes) +
                          " bytes such a file may hold");
    }
  }
  ::close(fd);
  // The caller's string is touched only here, after the last possible failure.
  out = std::move(text);
  return Status::Ok();
}

Status ReadAllBytes(const std::string& path, std::vector<uint8_t>& out, uint64_t maxBytes) {
  std::string text;
  Status read = ReadAllText(path, text, maxBytes);
  if (read) out.assign(text.begin(), text.end());
  return read;
}

namespace {
// Writes all of `text`, retrying interrupted writes; 0 or the errno of the failure.
int WriteFully(int fd, const std::string& text) {
  const char* p = text.data();
  size_t left = text.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    // write may take fewer bytes than asked: if 60 of 100 are accepted, the next round starts at
    // byte 60 with 40 left.
    p += n;
    left -= static_cast<size_t>(n);
  }
  return 0;
}
}  // namespace

Status WriteAllText(const std::string& path, const std::string& text) {
  if (path.empty()) return Status::Fail("cannot write: empty path");
  if (DirectoryExists(path)) return Status::Fail("cannot write " + path + ": it is a folder");
  static std::atomic<unsigned> counter{0};
  // The process ID separates processes and the atomic counter separates calls within one, giving
  // names like "save.json.tmp-812-0". Staying in the target's folder keeps the rename within one
  // file system, which rename requires.
  std::string temp = path + ".tmp-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
  // O_EXCL makes an existing file of that name an error, so another writer's data is never
  // overwritten.
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return Status::Fail(Why("cannot write", path, errno));
  if (int err = WriteFully(fd, text)) {
    ::close(fd);
    ::unlink(temp.c_str());
    return Status::Fail(Why("cannot write", path, err));
  }
  // The data must reach the disk before the rename; otherwise a crash could leave the target's
  // name on a file whose contents were never stored.
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Status::Fail(Why("cannot write", path, err));
  }
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int err = errno;
    ::unlink(temp.c_str());
    return Status::Fail(Why("cannot write", path, err));
  }
  SyncDirectory(ParentOf(path));
  return Status::Ok();
}

Status AppendText(const std::string& path, const std::string& text) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return Status::Fail(Why("cannot append to", path, errno));
  if (int err = WriteFully(fd, text)) {
    ::close(fd);
    return Status::Fail(Why("cannot append to", path, err));
  }
  // Some file systems report a failed write only at close, so its result counts too.
  if (::close(fd) != 0) return Status::Fail(Why("cannot append to", path, errno));
  return Status::Ok();
}

std::vector<std::string> GetFiles(const std::string& dir, Status* result) {
  std::vector<std::string> files;
  std::error_code ec;
  fs::directory_iterator it(dir, ec);
  if (ec) {
    if (result) *result = Status::Fail("cannot list " + dir + ": " + ec.message());
    return files;
  }
  for (; it != fs::directory_iterator(); it.increment(ec)) {
    if (ec) break;
    std::error_code typeError;
    // Links are followed, so a link to a regular file is listed. An entry whose type cannot be
    // read is skipped without failing the listing.
    if (it->is_regular_file(typeError)) files.push_back((fs::path(dir) / it->path().filename()).string());
  }
  // A failed increment can also end the loop by turning the iterator into the end, so the error is
  // tested again here. A partial list is dropped, not returned.
  if (ec) {
    if (result) *result = Status::Fail("cannot list " + dir + ": " + ec.message());
    files.clear();
    return files;
  }
  std::sort(files.begin(), files.end());
  if (result) *result = Status::Ok();
  return files;
}

bool FileExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
  struct stat st {};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

Status CreateDirectory(const std::string& path) {
  if (path.empty()) return Status::Fail("cannot create folder: empty path");
  std::error_code ec;
  fs::create_directories(path, ec);
  // Success is judged by whether the folder is there at the end, so one that another process made
  // in the meantime counts as well.
  if (DirectoryExists(path)) return Status::Ok();
  return Status::Fail("cannot create folder " + path + ": " + (ec ? ec.message() : "a file is in the way"));
}

Status DeleteFile(const std::string& path) {
  // DirectoryExists follows links, so a link to a folder is refused too.
  if (DirectoryExists(path)) return Status::Fail("cannot delete " + path + ": it is a folder");
  if (::unlink(path.c_str()) != 0) return Status::Fail(Why("cannot delete", path, errno));
  return Status::Ok();
}

Status WriteAllBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  return WriteAllText(path, std::string(bytes.begin(), bytes.end()));
}

std::string ExecutableDir() {
  std::error_code ec;
  // This link is a Linux facility; where it cannot be read the result is empty.
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : exe.parent_path().generic_string();
}

}  // namespace Files
