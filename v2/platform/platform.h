// What the module needs of the system. windows/ and posix/ implement it; the build picks one.
//
// Paths and texts are UTF-8. Failures are reported by the result alone, with the system's last
// error code left for whoever wants it. Everything here may be called on any thread.
#pragma once

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa::platform {

#ifdef _WIN32
inline constexpr bool kWindows = true;
#else
inline constexpr bool kWindows = false;
#endif

inline constexpr char kSeparator = kWindows ? '\\' : '/';

// The process

// The current user's folder for application data; empty if there is none.
std::string applicationDataFolder();

// The full path of the process's executable; empty if it can't be found.
std::string hostExecutablePath();

// Keeps the library that contains this code loaded until the process ends.
void keepModuleLoaded();

// Unbuffered. It waits for a slow reader, and does nothing without an output.
void writeStandardOutput(std::string_view bytes);

// Clocks

std::tm localTime(std::time_t time);

// Lets the thread sleep for at least that long, but not much longer: also a small fraction of a
// millisecond.
void sleepFor(std::chrono::microseconds time);

struct TimeZone {
  int32_t minutesWest;  // of UTC, in standard time
  bool daylightSaving;  // whether the zone has it at all
};
TimeZone timeZone();

// Text. Invalid sequences become U+FFFD, and a zero ends the result.

std::wstring utf8ToWide(std::string_view text);
std::string wideToUtf8(std::wstring_view text);

// Libraries. On Windows their paths are in the ANSI code page, which plugins expect; elsewhere a
// path stays as it is.

std::string utf8ToAnsi(const std::string& text);

// Up to and including the last "\" or "/"; empty if there is none.
std::string folderOfAnsiPath(const std::string& path);

// The system's error number for "already exists".
uint32_t alreadyExistsError();

class Library {
 public:
  Library() = default;
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;
  ~Library() { close(); }

  // If it is not open afterwards, the result is the system's error number.
  uint32_t open(const std::string& ansiPath);
  void close();
  bool isOpen() const { return handle_ != nullptr; }

  // Null if the library exports no such name.
  template <class Function>
  Function* find(const char* name) const {
    return reinterpret_cast<Function*>(findAny(name));
  }

 private:
  using AnyFunction = void();
  AnyFunction* findAny(const char* name) const;

  void* handle_ = nullptr;
};

// Paths

struct FileStatus {
  bool isDirectory;
  uint64_t size;
  int64_t accessTime, writeTime, changeTime;  // seconds since 1970
};
std::optional<FileStatus> fileStatus(const std::string& path);

// Which file or folder a path names, whatever its form: through a link, in another letter case or
// as a short name.
struct FileIdentity {
  uint64_t volume, index;
  bool operator==(const FileIdentity&) const = default;
};
std::optional<FileIdentity> fileIdentity(const std::string& path);

// Without "." and ".."; empty on failure. The path need not exist.
std::string absolutePath(const std::string& path);

// Makes one level. A name that exists already counts as success.
bool makeDirectory(const std::string& path);

// The entries' names, "." and ".." among them.
std::vector<std::string> directoryEntries(const std::string& path);

bool removeFile(const std::string& path);

// Files

// std::fopen, for any path. It excludes nobody.
std::FILE* openStream(const std::string& path, const char* mode);

enum class OpenMode {
  kRead,       // excludes writers
  kReadWrite,  // excludes other writers
  kCreate,     // as kReadWrite, but the file is made or emptied
  kAppend,     // as kReadWrite, but the file is made if it is missing
  kExclusive,  // for writing; excludes everyone
};

enum class MapAccess { kRead, kReadWrite, kCopyOnWrite };

// An open file. On POSIX the exclusions are advisory locks, which bind other Files only.
class File {
 public:
  File() = default;
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() { close(); }

  bool open(const std::string& path, OpenMode mode);
  bool close();

  // Whether the last open failed because another File excluded it: whether waiting may help.
  static bool lastOpenWasExcluded();
  bool isOpen() const { return handle_ != kClosed; }

  std::optional<uint64_t> size() const;
  bool resize(uint64_t size) const;
  std::optional<FileIdentity> identity() const;

  // What a read at the offset gave: up to `count` bytes, fewer at the end or on failure.
  size_t read(uint64_t offset, char* into, size_t count) const;

  // Adds the bytes at the end in one write. Returns how many were written.
  size_t append(std::string_view bytes) const;

  // Makes the file at least this long and claims its disk space, so that writing through a mapping
  // can't fault on a full disk.
  bool reserve(uint64_t size) const;

  // Null on failure. A closed File maps zeroed memory that belongs to no file.
  void* map(MapAccess access, uint64_t offset, size_t size, void* hint) const;

 private:
  static constexpr intptr_t kClosed = -1;
  intptr_t handle_ = kClosed;
};

bool unmap(void* view, size_t size);

// What the offset of a mapping must be a multiple of.
size_t mappingAlignment();

}  // namespace vexa::platform
