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

}  // namespace

std::optional<FileStatus> fileStatus(const std::string& path) {
  struct stat status {};
  if (stat(path.c_str(), &status) != 0) return std::nullopt;
  return FileStatus{S_ISDIR(status.st_mode), static_cast<uint64_t>(status.st_size), status.st_atime,
                    status.st_mtime, status.st_ctime};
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

size_t appendToFile(const std::string& path, std::string_view bytes) {
  const int file = openFile(path, O_WRONLY | O_CREAT | O_APPEND);
  if (file < 0) return 0;
  const ssize_t written = ::write(file, bytes.data(), bytes.size());
  ::close(file);
  return written < 0 ? 0 : static_cast<size_t>(written);
}

bool File::open(const std::string& path, OpenMode mode) {
  close();
  const bool reads = mode == OpenMode::kRead;
  const bool creates = mode == OpenMode::kCreate;
  handle_ = openFile(path, (reads ? O_RDONLY : O_RDWR) | (creates ? O_CREAT : 0));
  if (!isOpen()) return false;

  // Emptied only under the lock: someone else may have the file mapped.
  const bool locked = flock(descriptor(handle_), (reads ? LOCK_SH : LOCK_EX) | LOCK_NB) == 0;
  if (!locked || (creates && !resize(0))) close();
  return isOpen();
}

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
