#include "base/mmap_log_appender.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "base/append_file.h"
#include "base/log_block_header.h"
#include "base/stream.h"
#include "base/text.h"
#include "platform/platform.h"

namespace vexa {
namespace {

// Resolved once, so that the folder that is made, the cache file and the day files agree: whatever
// form the text has, and wherever the process goes later.
std::string resolveFolder(const std::string& dir) {
  return platform::absolutePath(dir.empty() ? "." : dir);
}

std::string pathIn(const std::string& folder, const std::string& name) {
  return folder.ends_with(platform::kSeparator) ? folder + name
                                                : concat(folder, platform::kSeparator, name);
}

// How much of the beginning of the text the file ends with.
size_t alreadyWritten(const std::string& path, std::string_view text) {
  const Stream file(platform::openStream(path, "rb"));
  if (!file) return 0;
  std::string end(text.size(), '\0');
  // This fails for a shorter file, which is then read from its start.
  std::fseek(file.get(), -static_cast<long>(end.size()), SEEK_END);
  std::string_view overlap(end.data(), std::fread(end.data(), 1, end.size(), file.get()));
  while (!text.starts_with(overlap)) overlap.remove_prefix(1);
  return overlap.size();
}

// Cuts what a short write has left off the file again, unless another writer has come since. A torn
// line would be glued to whatever is appended next, perhaps by a later run.
bool takeBack(const std::string& path, std::string_view written) {
  if (written.empty()) return true;
  platform::File file;
  const auto size = file.open(path, platform::OpenMode::kReadWrite) ? file.size() : std::nullopt;
  return size && alreadyWritten(path, written) == written.size() && file.size() == size &&
         file.resize(*size - written.size());
}

}  // namespace

MmapLogAppender::MmapLogAppender(const std::string& dir, std::string prefix)
    : dir_(resolveFolder(dir)), prefix_(std::move(prefix)) {
  openFolder();
}

bool MmapLogAppender::hasFolder(const std::string& dir) const {
  return FsPath(resolveFolder(dir)).toString() == FsPath(dir_).toString();
}

void MmapLogAppender::openFolder() {
  if (dir_.empty() || createFolder(dir_) != 0) return;
  const std::string cache = pathIn(dir_, prefix_ + ".mmap");
  if (buffer_) {
    if (!mapped_file_.failed() && platform::fileStatus(cache)) return;
    emptyBlock();
    buffer_.reset();
  }
  if (!openMapping(cache.c_str(), buffer_size_, mapped_file_)) return;
  buffer_.emplace(mapped_file_.data(), buffer_size_);
  moveBlockToDayFile();  // what the last run left
}

void MmapLogAppender::write(const char* data, size_t len) {
  if (!buffer_) return;
  if (buffer_->freeSpace() <= len) emptyBlock();
  buffer_->write(data, len);
}

void MmapLogAppender::saveMemoryOnlyText() {
  if (moveWaitingTextToDayFile() && buffer_ && mapped_file_.failed()) moveBlockToDayFile();
}

bool MmapLogAppender::moveWaitingTextToDayFile() {
  if (!waiting_.empty() && flushToDayFile(waiting_.data(), waiting_.size(), waiting_begun_)) {
    std::string().swap(waiting_);  // gives the memory back too
  }
  return waiting_.empty();
}

bool MmapLogAppender::moveBlockToDayFile() {
  if (!moveWaitingTextToDayFile()) return false;
  if (buffer_->textLength() == 0) return true;

  bool begun = LogBlockHeader::isMoving(buffer_->data());
  LogBlockHeader::setMoving(buffer_->data(), true);
  if (!flushToDayFile(buffer_->textPtr(), buffer_->textLength(), begun)) {
    LogBlockHeader::setMoving(buffer_->data(), begun);
    return false;
  }
  buffer_->clear();
  return true;
}

void MmapLogAppender::emptyBlock() {
  if (moveBlockToDayFile()) return;

  const size_t room = kMostWaiting - buffer_->textLength();
  if (waiting_.size() > room) {
    const size_t lineEnd = waiting_.find('\n', waiting_.size() - room - 1);
    waiting_.erase(0, lineEnd == std::string::npos ? lineEnd : lineEnd + 1);
  }
  if (waiting_.empty()) waiting_begun_ = LogBlockHeader::isMoving(buffer_->data());
  waiting_.reserve(kMostWaiting);  // so that it never moves: on Windows the exit reads it unlocked
  waiting_.append(buffer_->textPtr(), buffer_->textLength());
  buffer_->clear();
}

bool MmapLogAppender::flushToDayFile(const char* data, size_t len, bool& begun) const {
  const std::string path = pathIn(dir_, dayFileName());
  const std::string text = withCrLf({data, len});
  const bool resume = std::exchange(begun, true);  // now, in case the exit ends this thread
  const auto rest = std::string_view(text).substr(resume ? alreadyWritten(path, text) : 0);

  const size_t written = platform::appendToFile(path, rest);
  if (written == rest.size()) return true;
  if (takeBack(path, rest.substr(0, written))) begun = resume;
  return false;
}

std::string MmapLogAppender::dayFileName() const {
  const std::chrono::year_month_day today(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  char date[32];
  std::snprintf(date, sizeof date, "%04d%02u%02u", static_cast<int>(today.year()),
                static_cast<unsigned>(today.month()), static_cast<unsigned>(today.day()));
  return concat(prefix_, "_", date, ".log");
}

int MmapLogAppender::createFolder(const std::string& dir) {
  const std::string folder = resolveFolder(dir);
  // The outcome is looked up, since making a root fails and making a file's name succeeds.
  mkdirRecursive(folder.c_str());
  const auto status = platform::fileStatus(folder);
  return status && status->isDirectory ? 0 : -1;
}

bool MmapLogAppender::openMapping(const char* path, size_t size, MappedFile& file) {
  if (!path || *path == '\0' || size == 0) return false;
  closeMapping(file);

  MappedFileParams params{.path = path, .mode = MapReadWrite, .length = size};
  if (!params.path.exists()) params.new_file_size = static_cast<int64_t>(size);
  file.open(params);
  return file.isOpen();
}

}  // namespace vexa
