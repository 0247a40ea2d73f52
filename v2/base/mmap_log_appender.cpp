#include "base/mmap_log_appender.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <utility>

#include "base/log_block_header.h"
#include "base/log_line.h"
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

// The UTC date as YYYYMMDD.
uint32_t today() {
  const std::chrono::year_month_day day(
      std::chrono::floor<std::chrono::days>(std::chrono::system_clock::now()));
  return static_cast<uint32_t>(static_cast<int>(day.year()) * 10'000) +
         static_cast<unsigned>(day.month()) * 100 + static_cast<unsigned>(day.day());
}

// How much of the text a move that began at the offset has put there. Nothing if the file holds
// something else there, as after someone else shortened or replaced it.
std::optional<size_t> movedPart(const DayFile& day, uint64_t offset, std::string_view text) {
  const auto there = day.read(offset, text.size());
  if (!there || !text.starts_with(*there)) return std::nullopt;
  return there->size();
}

bool appendFrom(const DayFile& day, std::string_view text, size_t from) {
  return day.append(text.substr(from)) == text.size() - from;
}

}  // namespace

MmapLogAppender::MmapLogAppender(const std::string& dir, std::string prefix)
    : dir_(resolveFolder(dir)), prefix_(std::move(prefix)) {
  openFolder();
}

bool MmapLogAppender::hasFolder(const std::string& dir) const {
  const std::string folder = resolveFolder(dir);
  const auto mine = platform::fileIdentity(dir_);
  const auto theirs = platform::fileIdentity(folder);
  if (mine && theirs) return *mine == *theirs;
  return FsPath(folder).toString() == FsPath(dir_).toString();
}

void MmapLogAppender::openFolder() {
  if (dir_.empty() || createFolder(dir_) != 0) return;
  waits_.beginCall(DayFileWaits::Call::kFolder);
  if (!holdsCache()) tryForCache();
}

void MmapLogAppender::write(const char* data, size_t len) {
  if (!buffer_) return;
  if (buffer_->freeSpace() <= len) {
    waits_.beginCall(DayFileWaits::Call::kLine);
    makeRoom(len);
  }
  buffer_->write(data, len);
}

void MmapLogAppender::saveMemoryOnlyText(bool hurried) {
  if (!buffer_) return;
  waits_.beginCall(DayFileWaits::Call::kSave);
  if (!hurried && !holdsCache()) tryForCache();
  moveToDayFile(holdsCache() ? nullptr : &*buffer_);
}

// The cache file is taken for its path, so that a new one is found in a folder that was deleted and
// made again.
bool MmapLogAppender::holdsCache() const {
  if (!mapped_file_ || mapped_file_->failed()) return false;
  const auto held = mapped_file_->identity();
  return held && held == platform::fileIdentity(cachePath());
}

// What the cache file holds is settled before it is used, since its last holder may have died in
// the middle of a move. Memory does if the file can't be had the first time.
void MmapLogAppender::tryForCache() {
  auto cache = std::make_unique<MappedFile>();
  if (openMapping(cachePath().c_str(), buffer_size_, *cache) && !cache->failed()) {
    LogBlockBuffer left(cache->data(), buffer_size_);
    if (settleLeftBlock(left)) {
      endTodaysLastLine();
      return useBlock(std::move(cache), left);
    }
    cache->close();  // for the next one to try
    cache->open({.path = {}, .mode = MapReadWrite, .length = buffer_size_});
  }
  if (buffer_ || !cache->isOpen()) return;
  const LogBlockBuffer memory(cache->data(), buffer_size_);
  useBlock(std::move(cache), memory);
}

// A move that was begun is finished in the day file where it began: the file may have another date
// by now. Other text moves, or stays in the block, which is then used on.
bool MmapLogAppender::settleLeftBlock(LogBlockBuffer& left) {
  const auto move = left.move();
  if (!move) {
    if (!moveToDayFile(&left)) left.endLastLine();  // so that the next line is not glued to it
    return true;
  }
  const std::string text = dayFileText(left.text());
  DayFile day;
  if (!lockDayFile(day, move->date)) return false;
  const auto moved = movedPart(day, move->offset, text);
  if (!moved && !day.endWithWholeLine()) return false;
  if (!appendFrom(day, text, moved.value_or(0))) return false;
  left.clear();
  return true;
}

// A process that died while it appended left its last line cut. The next append cuts it off, but
// there may be none for a long time, and so the process that takes the cache file over does too.
void MmapLogAppender::endTodaysLastLine() {
  const uint32_t date = today();
  DayFile day;
  if (platform::fileStatus(dayFilePath(date)) && lockDayFile(day, date)) day.endWithWholeLine();
}

// The block in use moves out of the way first. The new one keeps the kind of block that it found.
void MmapLogAppender::useBlock(std::unique_ptr<MappedFile> file, const LogBlockBuffer& block) {
  if (buffer_ && !moveToDayFile(&*buffer_)) keepWaiting(buffer_->text());
  buffer_ = block;
  mapped_file_ = std::move(file);
}

void MmapLogAppender::makeRoom(size_t len) {
  if (!holdsCache()) tryForCache();
  if (buffer_->freeSpace() > len || moveToDayFile(&*buffer_)) return;
  keepWaiting(buffer_->text());
  buffer_->clear();
}

bool MmapLogAppender::moveToDayFile(LogBlockBuffer* block) {
  if (block && block->textLength() == 0) block = nullptr;
  if (waiting_.empty() && !block) return true;

  // Made before the lock, which the folder's other writers may be waiting for.
  const std::string text = block ? dayFileText(block->text()) : std::string();
  const uint32_t date = today();
  DayFile day;
  if (!openDayFile(day, date) || !appendWaiting(day)) return false;
  return !block || appendBlock(day, date, *block, text);
}

bool MmapLogAppender::flushToDayFile(const char* data, size_t len) {
  waits_.beginCall(DayFileWaits::Call::kLine);
  const std::string text = dayFileText({data, len});
  DayFile day;
  return openDayFile(day, today()) && appendFrom(day, text, 0);
}

bool MmapLogAppender::lockDayFile(DayFile& day, uint32_t date) {
  const std::string path = dayFilePath(date);
  const auto waited = day.open(path, waits_.next(path, DayFileWaits::Clock::now()));
  waits_.waited(path, waited, DayFileWaits::Clock::now());
  return waited.opened == DayFile::Opened::kYes;
}

// Locked, and ready for an append: a move that was cut short there is finished, and a line that
// was cut is cut off.
bool MmapLogAppender::openDayFile(DayFile& day, uint32_t date) {
  return lockDayFile(day, date) && (holdsCache() || finishOthersMove(day, date)) &&
         day.endWithWholeLine();
}

// A process that died in the middle of a move into this day file left the rest in the cache file.
// It goes first, or the next line would be glued to the part. The block stays for the cache file's
// next holder, which finds the move finished. A cache file that is there but can't be read, as
// while another program keeps it, may hold such a move: the day file can't be written then.
bool MmapLogAppender::finishOthersMove(const DayFile& day, uint32_t date) const {
  const Stream file(platform::openStream(cachePath(), "rb"));
  if (!file) {
    const auto there = platform::fileStatus(cachePath());
    return !there || there->isDirectory;
  }
  std::string cache(LogBlockHeader::__GetHeaderLen(), '\0');
  if (std::fread(cache.data(), 1, cache.size(), file.get()) != cache.size() ||
      !LogBlockHeader::isMoving(cache.data())) {
    return true;
  }
  cache.resize(buffer_size_);
  const size_t rest = cache.size() - LogBlockHeader::__GetHeaderLen();
  if (std::fread(cache.data() + LogBlockHeader::__GetHeaderLen(), 1, rest, file.get()) != rest) {
    return true;
  }
  const LogBlockBuffer block(cache.data(), cache.size());
  const auto move = block.move();
  if (!move || move->date != date) return true;
  const std::string text = dayFileText(block.text());
  const auto moved = movedPart(day, move->offset, text);
  return !moved || appendFrom(day, text, *moved);
}

bool MmapLogAppender::appendWaiting(const DayFile& day) {
  if (waiting_.empty()) return true;
  const size_t kept = day.append(waiting_);
  if (kept == waiting_.size()) {
    std::string().swap(waiting_);  // gives the memory back too
    waiting_length_ = 0;
    return true;
  }
  const size_t lineEnd = kept == 0 ? std::string::npos : waiting_.rfind('\n', kept - 1);
  dropWaiting(lineEnd == std::string::npos ? 0 : lineEnd + 1);  // what the file holds whole
  return false;
}

// The move is marked first, with where it begins, so that a crash in its middle leaves what the
// next process needs to finish it. Clearing the block ends it.
bool MmapLogAppender::appendBlock(const DayFile& day, uint32_t date, LogBlockBuffer& block,
                                  std::string_view text) {
  const auto offset = day.size();
  if (!offset) return false;
  block.beginMove({date, *offset});
  const size_t kept = day.append(text);
  if (kept == 0 && !text.empty()) {
    block.abandonMove();
    return false;
  }
  if (kept < text.size()) keepWaiting(block.text().substr(wholeLinesIn(block.text(), kept)));
  block.clear();
  return kept == text.size();
}

// The text is kept as whole lines, so that what comes behind it is not glued to the last line of a
// damaged block. Beyond the limit, the oldest texts go, each with all of its lines: a text of
// several lines has the head in its first alone, unless a later line begins as a line of the log
// does, and then the cut may fall there.
void MmapLogAppender::keepWaiting(std::string_view text) {
  while (text.ends_with('\0')) text.remove_suffix(1);
  if (text.empty()) return;
  const std::string lines = dayFileText(text);
  const size_t length = lines.size() - static_cast<size_t>(std::ranges::count(lines, '\n'));
  const size_t most = waits_.crowded() ? kMostWaitingInCrowd : kMostWaiting;
  const auto fits = [&](size_t cut, size_t cutLength) {
    return waiting_length_ - cutLength + length <= most &&
           waiting_.size() - cut + lines.size() <= kWaitingRoom;
  };
  size_t cut = 0;
  for (size_t cutLength = 0; cut < waiting_.size() && !fits(cut, cutLength);) {
    do {
      const size_t end = waiting_.find('\n', cut);  // there is one: the text ends with a line end
      cutLength += end - cut;
      cut = end + 1;
    } while (cut < waiting_.size() && !startsWithHead(std::string_view(waiting_).substr(cut)));
  }
  dropWaiting(cut);
  // So that it never moves: on Windows the exit reads it unlocked.
  waiting_.reserve(kWaitingRoom);
  waiting_.append(lines);
  waiting_length_ += length;
}

// The first `count` bytes of the waiting text, which end with a line end.
void MmapLogAppender::dropWaiting(size_t count) {
  const std::string_view dropped = std::string_view(waiting_).substr(0, count);
  waiting_length_ -= dropped.size() - static_cast<size_t>(std::ranges::count(dropped, '\n'));
  waiting_.erase(0, count);
}

std::string MmapLogAppender::cachePath() const { return pathIn(dir_, prefix_ + ".mmap"); }

std::string MmapLogAppender::dayFilePath(uint32_t date) const {
  char name[32];
  std::snprintf(name, sizeof name, "_%08u.log", static_cast<unsigned>(date));
  return pathIn(dir_, prefix_ + name);
}

std::string MmapLogAppender::dayFileName() const {
  const std::string path = dayFilePath(today());
  return path.substr(path.rfind(platform::kSeparator) + 1);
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
