#include <windows.h>

#include <algorithm>
#include <memory>
#include <utility>

#include "platform/platform.h"

namespace vexa::platform {
namespace {

std::wstring fullPath(const std::wstring& path) {
  std::wstring full(GetFullPathNameW(path.c_str(), 0, nullptr, nullptr), L'\0');
  const DWORD length =
      GetFullPathNameW(path.c_str(), static_cast<DWORD>(full.size()), full.data(), nullptr);
  full.resize(length < full.size() ? length : 0);
  return full;
}

// The form for the UTF-16 calls, which refuse a long path unless it carries the "\\?\" prefix.
std::wstring systemPath(const std::string& path) {
  constexpr size_t kLongestPlainFolder = MAX_PATH - 13;  // leaves room for an 8.3 name
  const std::wstring full = fullPath(utf8ToWide(path));
  if (full.size() <= kLongestPlainFolder || full.starts_with(LR"(\\?\)")) return full;
  return full.starts_with(LR"(\\)") ? LR"(\\?\UNC)" + full.substr(1) : LR"(\\?\)" + full;
}

uint64_t join(DWORD high, DWORD low) { return uint64_t{high} << 32 | low; }
DWORD high(uint64_t value) { return static_cast<DWORD>(value >> 32); }
DWORD low(uint64_t value) { return static_cast<DWORD>(value); }

int64_t secondsSince1970(FILETIME time) {
  constexpr int64_t kSecondsFrom1601To1970 = 11'644'473'600;
  return static_cast<int64_t>(join(time.dwHighDateTime, time.dwLowDateTime) / 10'000'000) -
         kSecondsFrom1601To1970;
}

HANDLE native(intptr_t handle) { return reinterpret_cast<HANDLE>(handle); }

std::optional<FileIdentity> identityOf(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION information{};
  if (!GetFileInformationByHandle(file, &information)) return std::nullopt;
  return FileIdentity{information.dwVolumeSerialNumber,
                      join(information.nFileIndexHigh, information.nFileIndexLow)};
}

}  // namespace

std::optional<FileStatus> fileStatus(const std::string& path) {
  WIN32_FILE_ATTRIBUTE_DATA data{};
  if (!GetFileAttributesExW(systemPath(path).c_str(), GetFileExInfoStandard, &data)) {
    return std::nullopt;
  }
  return FileStatus{(data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0,
                    join(data.nFileSizeHigh, data.nFileSizeLow),
                    secondsSince1970(data.ftLastAccessTime), secondsSince1970(data.ftLastWriteTime),
                    secondsSince1970(data.ftCreationTime)};
}

std::optional<FileIdentity> fileIdentity(const std::string& path) {
  // Asks for no access, so that it works beside any other open; the flag lets it open folders.
  const HANDLE file = CreateFileW(systemPath(path).c_str(), 0,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  if (file == INVALID_HANDLE_VALUE) return std::nullopt;
  const auto identity = identityOf(file);
  CloseHandle(file);
  return identity;
}

std::string absolutePath(const std::string& path) { return wideToUtf8(fullPath(utf8ToWide(path))); }

bool makeDirectory(const std::string& path) {
  return CreateDirectoryW(systemPath(path).c_str(), nullptr) ||
         GetLastError() == ERROR_ALREADY_EXISTS;
}

std::vector<std::string> directoryEntries(const std::string& path) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry{};
  const HANDLE search = FindFirstFileW(systemPath(path + "\\*").c_str(), &entry);
  if (search == INVALID_HANDLE_VALUE) return names;
  const std::unique_ptr<void, decltype(&FindClose)> closer(search, FindClose);
  do {
    names.push_back(wideToUtf8(entry.cFileName));
  } while (FindNextFileW(search, &entry));
  return names;
}

bool removeFile(const std::string& path) { return DeleteFileW(systemPath(path).c_str()) != 0; }

std::FILE* openStream(const std::string& path, const char* mode) {
  return _wfopen(systemPath(path).c_str(), utf8ToWide(mode).c_str());
}

bool File::open(const std::string& path, OpenMode mode) {
  close();
  const bool reads = mode == OpenMode::kRead;
  DWORD disposition = OPEN_EXISTING;
  if (mode == OpenMode::kCreate) disposition = CREATE_ALWAYS;
  if (mode == OpenMode::kAppend) disposition = OPEN_ALWAYS;
  DWORD attributes = reads ? FILE_ATTRIBUTE_READONLY : FILE_ATTRIBUTE_TEMPORARY;
  if (mode == OpenMode::kAppend) attributes = FILE_ATTRIBUTE_NORMAL;
  handle_ = reinterpret_cast<intptr_t>(
      CreateFileW(systemPath(path).c_str(), reads ? GENERIC_READ : GENERIC_READ | GENERIC_WRITE,
                  mode == OpenMode::kExclusive ? 0 : FILE_SHARE_READ, nullptr, disposition,
                  attributes, nullptr));
  return isOpen();
}

bool File::lastOpenWasExcluded() {
  const DWORD error = GetLastError();
  return error == ERROR_SHARING_VIOLATION || error == ERROR_LOCK_VIOLATION;
}

bool File::close() { return !isOpen() || CloseHandle(native(std::exchange(handle_, kClosed))); }

std::optional<uint64_t> File::size() const {
  LARGE_INTEGER size{};
  if (!GetFileSizeEx(native(handle_), &size)) return std::nullopt;
  return static_cast<uint64_t>(size.QuadPart);
}

bool File::resize(uint64_t size) const {
  LARGE_INTEGER end{};
  end.QuadPart = static_cast<LONGLONG>(size);
  return SetFilePointerEx(native(handle_), end, nullptr, FILE_BEGIN) &&
         SetEndOfFile(native(handle_));
}

std::optional<FileIdentity> File::identity() const { return identityOf(native(handle_)); }

size_t File::read(uint64_t offset, char* into, size_t count) const {
  size_t done = 0;
  while (done < count) {
    OVERLAPPED at{};
    at.Offset = low(offset + done);
    at.OffsetHigh = high(offset + done);
    DWORD got = 0;
    const auto wanted = static_cast<DWORD>(std::min<size_t>(count - done, 1U << 30));
    if (!ReadFile(native(handle_), into + done, wanted, &got, &at) || got == 0) break;
    done += got;
  }
  return done;
}

size_t File::append(std::string_view bytes) const {
  DWORD written = 0;
  const bool atEnd = SetFilePointerEx(native(handle_), LARGE_INTEGER{}, nullptr, FILE_END);
  if (!atEnd) return 0;
  WriteFile(native(handle_), bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
  return written;
}

// Growing a file claims its space here.
bool File::reserve(uint64_t size) const {
  const std::optional<uint64_t> present = this->size();
  return present && (*present >= size || resize(size));
}

void* File::map(MapAccess access, uint64_t offset, size_t size, void* hint) const {
  constexpr std::pair<DWORD, DWORD> kRights[] = {{PAGE_READONLY, FILE_MAP_READ},
                                                 {PAGE_READWRITE, FILE_MAP_WRITE},
                                                 {PAGE_WRITECOPY, FILE_MAP_COPY}};
  const auto [pages, rights] = kRights[static_cast<int>(access)];
  const uint64_t end = offset + size;
  const HANDLE mapping =
      CreateFileMappingW(native(handle_), nullptr, pages, high(end), low(end), nullptr);
  if (!mapping) return nullptr;
  void* view = MapViewOfFileEx(mapping, rights, high(offset), low(offset), size, hint);
  CloseHandle(mapping);  // the view keeps the mapping alive
  return view;
}

bool unmap(void* view, size_t /*size*/) { return UnmapViewOfFile(view) != 0; }

size_t mappingAlignment() {
  SYSTEM_INFO system{};
  GetSystemInfo(&system);
  return system.dwAllocationGranularity;
}

}  // namespace vexa::platform
