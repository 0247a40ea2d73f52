#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexa {

enum PathKind : int32_t {
  // The platform's. On Windows "/" and "\" separate, and a drive or a leading "\\" makes a path
  // absolute; a single leading separator is lost. Elsewhere it is the same as PathGeneric.
  PathNative = 0,
  // "/" separates, and a leading one makes a path absolute.
  PathGeneric = 1,
};

// A path as a list of UTF-8 components, none of them empty. A query of the file system that fails
// gives false, 0, or an empty path or list.
class FsPath {
 public:
  FsPath() = default;
  FsPath(const std::string& text) { parse(text, PathNative); }
  FsPath(const char* text) { parse(text, PathNative); }
  FsPath(const std::wstring& text) { parseWide(text, PathNative); }
  FsPath(const wchar_t* text) { parseWide(text, PathNative); }
  FsPath(const FsPath&) = default;
  FsPath(FsPath&&) = default;

  // Leaves isWide() as it was.
  FsPath& operator=(const FsPath& other);
  FsPath& operator=(const std::wstring& text);

  void parse(std::string_view text, PathKind kind);
  void parseWide(std::wstring_view text, PathKind kind);

  FsPath operator/(const FsPath& tail) const { return FsPath(*this) /= tail; }
  FsPath& operator/=(const FsPath& tail);
  // Looks at the components alone.
  bool operator==(const FsPath& other) const { return components_ == other.components_; }

  // Joined by the separator of that kind of path.
  std::string toString(PathKind style = PathNative) const;
  std::wstring toWideString() const;

  bool empty() const { return components_.empty(); }
  size_t componentCount() const { return components_.size(); }
  bool isAbsolute() const { return absolute_; }
  // Whether it was made from wide text. Every path is opened through the wide calls regardless.
  bool isWide() const { return wide_; }
  std::string filename() const { return empty() ? "" : components_.back(); }
  std::string extension() const;
  FsPath parentPath() const;

  bool exists() const;
  bool isDirectory() const;
  bool isRegularFile() const;
  uint64_t fileSize() const;
  // In seconds since 1970.
  int64_t lastAccessTime() const;
  int64_t lastWriteTime() const;
  int64_t changeTime() const;
  std::vector<FsPath> listDirectory() const;
  FsPath absolutePath() const;
  static FsPath currentPath() { return FsPath(".").absolutePath(); }

  bool removeFile() const;
  bool resizeFile(uint64_t size) const;
  bool createDirectories() const;

 private:
  PathKind kind_ = PathNative;
  bool wide_ = false;
  bool absolute_ = false;
  std::vector<std::string> components_;
};

std::ostream& operator<<(std::ostream& stream, const FsPath& path);

// Makes the folder and those above it, with levels separated by the platform's own separator.
// Returns 0, also if it was there already, or -1.
int mkdirRecursive(const char* path);

// With every run of "/" reduced to one; nothing for null.
std::optional<std::string> collapseSlashes(const char* text);

// The pieces between any of the separators, without the empty ones.
std::vector<std::string> splitPath(std::string_view text, std::string_view separators);

std::wstring utf8PathToWide(const std::string& path);

}  // namespace vexa
