#include "base/fs_path.h"

#include <algorithm>
#include <ostream>

#include "platform/platform.h"

namespace vexa {
namespace {

bool followsWindowsRules(PathKind kind) { return platform::kWindows && kind == PathNative; }

bool startsWithDrive(std::string_view text) {
  if (text.size() < 2 || text[1] != ':') return false;
  return (text[0] >= 'A' && text[0] <= 'Z') || (text[0] >= 'a' && text[0] <= 'z');
}

std::optional<platform::FileStatus> statusOf(const FsPath& path) {
  return platform::fileStatus(path.toString());
}

platform::FileStatus statusOrZeros(const FsPath& path) {
  return statusOf(path).value_or(platform::FileStatus{});
}

}  // namespace

FsPath& FsPath::operator=(const FsPath& other) {
  kind_ = other.kind_;
  absolute_ = other.absolute_;
  components_ = other.components_;
  return *this;
}

FsPath& FsPath::operator=(const std::wstring& text) {
  parseWide(text, PathNative);
  return *this;
}

void FsPath::parse(std::string_view text, PathKind kind) {
  kind_ = kind;
  wide_ = false;
  if (followsWindowsRules(kind)) {
    components_ = splitPath(text, R"(/\)");
    absolute_ = startsWithDrive(text) || text.starts_with(R"(\\)");
  } else {
    components_ = splitPath(text, "/");
    absolute_ = text.starts_with('/');
  }
}

void FsPath::parseWide(std::wstring_view text, PathKind kind) {
  parse(platform::wideToUtf8(text), kind);
  wide_ = true;
}

FsPath& FsPath::operator/=(const FsPath& tail) {
  const std::vector<std::string> added = tail.components_;  // `tail` may be this path
  components_.insert(components_.end(), added.begin(), added.end());
  return *this;
}

std::string FsPath::toString(PathKind style) const {
  std::string text;
  if (absolute_ && !followsWindowsRules(kind_)) {
    text = "/";
  } else if (absolute_ && (empty() || components_.front().find(':') == std::string::npos)) {
    text = R"(\\)";
  }
  for (const std::string& component : components_) {
    if (&component != &components_.front()) text += followsWindowsRules(style) ? '\\' : '/';
    text += component;
  }
  return text;
}

std::wstring FsPath::toWideString() const { return utf8PathToWide(toString()); }

std::string FsPath::extension() const {
  const std::string name = filename();
  const size_t dot = name.rfind('.');
  return dot == std::string::npos ? "" : name.substr(dot + 1);
}

FsPath FsPath::parentPath() const {
  if (empty() && !absolute_) return "..";
  FsPath parent;
  parent.absolute_ = absolute_;
  if (!empty()) parent.components_.assign(components_.begin(), components_.end() - 1);
  return parent;
}

bool FsPath::exists() const { return statusOf(*this).has_value(); }
bool FsPath::isDirectory() const { return statusOrZeros(*this).isDirectory; }

bool FsPath::isRegularFile() const {
  const auto status = statusOf(*this);
  return status && !status->isDirectory;
}

uint64_t FsPath::fileSize() const { return statusOrZeros(*this).size; }
int64_t FsPath::lastAccessTime() const { return statusOrZeros(*this).accessTime; }
int64_t FsPath::lastWriteTime() const { return statusOrZeros(*this).writeTime; }
int64_t FsPath::changeTime() const { return statusOrZeros(*this).changeTime; }

std::vector<FsPath> FsPath::listDirectory() const {
  std::vector<FsPath> entries;
  if (!isDirectory()) return entries;
  for (const std::string& name : platform::directoryEntries(toString())) {
    if (name != "." && name != "..") entries.push_back(*this / name);
  }
  return entries;
}

FsPath FsPath::absolutePath() const {
  FsPath full(platform::absolutePath(toString()));
  full.wide_ = !full.toString().empty();
  return full;
}

bool FsPath::removeFile() const { return platform::removeFile(toString()); }

bool FsPath::resizeFile(uint64_t size) const {
  platform::File file;
  return file.open(toString(), platform::OpenMode::kExclusive) && file.resize(size) && file.close();
}

bool FsPath::createDirectories() const { return mkdirRecursive(toString().c_str()) == 0; }

std::ostream& operator<<(std::ostream& stream, const FsPath& path) {
  return stream << path.toString();
}

int mkdirRecursive(const char* path) {
  const std::optional<std::string> folder = collapseSlashes(path);
  if (!folder) return -1;

  // Only the last level decides: a drive, a server or a share above it can't be made, and need not.
  for (size_t end = folder->find(platform::kSeparator, 1); end != std::string::npos;
       end = folder->find(platform::kSeparator, end + 1)) {
    platform::makeDirectory(folder->substr(0, end));
  }
  const bool isDrive = platform::kWindows && folder->size() == 2 && folder->back() == ':';
  return isDrive || platform::makeDirectory(*folder) ? 0 : -1;
}

std::optional<std::string> collapseSlashes(const char* text) {
  if (!text) return std::nullopt;
  std::string collapsed = text;
  const auto bothSlashes = [](char a, char b) { return a == '/' && b == '/'; };
  collapsed.erase(std::unique(collapsed.begin(), collapsed.end(), bothSlashes), collapsed.end());
  return collapsed;
}

std::vector<std::string> splitPath(std::string_view text, std::string_view separators) {
  std::vector<std::string> pieces;
  size_t start = text.find_first_not_of(separators);
  while (start != std::string_view::npos) {
    const size_t end = text.find_first_of(separators, start);
    pieces.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(separators, end);
  }
  return pieces;
}

std::wstring utf8PathToWide(const std::string& path) { return platform::utf8ToWide(path); }

}  // namespace vexa
