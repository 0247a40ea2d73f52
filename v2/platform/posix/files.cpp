#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <memory>
#include <utility>

#include "platform/platform.h"

namespace vexa::platform {
namespace {

// O_NONBLOCK, so that a FIFO in the place of a file fails instead of hanging.
int openFile(const std::string& path, int flags) {
  return ::open(path.c_str(), flags | O_CLOEXEC | O_NONBLOCK, 0666);
}

int descriptor(intptr_t handle) { return static_cast<int>(handle); }

FileIdentity identityOf(const struct stat& status) {
  return {static_cast<uint64_t>(status.st_dev), static_cast<uint64_t>(status.st_ino)};
}

}  // namespace

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{S_ISDIR(status.st_mode), static_cast<uint64_t>(status.st_size), status.st_atime,
                    status.st_mtime, status.st_ctime};
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return identityOf(status);
}

std::string absolutePath(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::absolute(path, ignored).lexically_normal().string();
}

bool makeDirectory(const std::string& path) {
  return mkdir(path.c_str(), 0777) == 0 || errno == EEXIST;
}

std::vector<std::string> directoryEntries(const std::string& path) {
  std::vector<std::string> names;
  const std::unique_ptr<DIR, int (*)(DIR*)> directory(opendir(path.c_str()), closedir);
  if (!directory) return names;
  while (const dirent* entry = readdir(directory.get())) names.emplace_back(entry->d_name);
  return names;
}

bool removeFile(const std::string& path) { return unlink(path.c_str()) == 0; }

std::FILE* openStream(const std::string& path, const char* mode) {
  return std::fopen(path.c_str(), mode);
}

bool File::open(const std::string& path, OpenMode mode) {
  close();
  const bool reads = mode == OpenMode::kRead;
  const bool creates = mode == OpenMode::kCreate;
  const int making = creates || mode == OpenMode::kAppend ? O_CREAT : 0;
  const int appending = mode == OpenMode::kAppend ? O_APPEND : 0;
  handle_ = openFile(path, (reads ? O_RDONLY : O_RDWR) | making | appending);
  if (!isOpen()) return false;

  // Emptied only under the lock: someone else may have the file mapped.
  const bool locked = flock(descriptor(handle_), (reads ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
  if (!locked || (creates && !resize(0))) {
    const int error = errno;
    close();
    errno = error;
  }
  return isOpen();
}

bool File::lastOpenWasExcluded() { return errno == EWOULDBLOCK; }

bool File::close() {
  return !isOpen() || ::close(descriptor(std::exchange(handle_, kClosed))) == 0;
}

std::optional<uint64_t> File::size() const {
  struct stat status {};
  if (fstat(descriptor(handle_), &status) != 0) return std::nullopt;
  return status.st_size;
}

bool File::resize(uint64_t size) const {
  return ftruncate(descriptor(handle_), static_cast<off_t>(size)) == 0;
}

std::optional<FileIdentity> File::identity() const {
  struct stat status {};
  if (fstat(descriptor(handle_), &status) != 0) return std::nullopt;
  return identityOf(status);
}

size_t File::read(uint64_t offset, char* into, size_t count) const {
  size_t done = 0;
  while (done < count) {
    const ssize_t got =
        pread(descriptor(handle_), into + done, count - done, static_cast<off_t>(offset + done));
    if (got <= 0) break;
    done += static_cast<size_t>(got);
  }
  return done;
}

size_t File::append(std::string_view bytes) const {
  if (lseek(descriptor(handle_), 0, SEEK_END) < 0) return 0;
  const ssize_t written = ::write(descriptor(handle_), bytes.data(), bytes.size());
  return written < 0 ? 0 : static_cast<size_t>(written);
}

bool File::reserve(uint64_t size) const {
  const int error = posix_fallocate(descriptor(handle_), 0, static_cast<off_t>(size));
  if (error != 0) errno = error;
  return error == 0;
}

void* File::map(MapAccess access, uint64_t offset, size_t size, void* hint) const {
  const int protection = access == MapAccess::kRead ? PROT_READ : PROT_READ | PROT_WRITE;
  const int sharing = access == MapAccess::kCopyOnWrite ? MAP_PRIVATE : MAP_SHARED;
  void* view = mmap(hint, size, protection, isOpen() ? sharing : MAP_PRIVATE | MAP_ANONYMOUS,
                    descriptor(handle_), static_cast<off_t>(offset));
  return view == MAP_FAILED ? nullptr : view;
}

bool unmap(void* view, size_t size) { return munmap(view, size) == 0; }

size_t mappingAlignment() { return static_cast<size_t>(sysconf(_SC_PAGESIZE)); }

}  // namespace vexa::platform
