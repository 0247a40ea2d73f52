#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "base/day_file.h"
#include "base/day_file_waits.h"
#include "base/log_block_buffer.h"
#include "base/mapped_file.h"

namespace vexa {

// Stores log lines in a folder. The newest lie in a block of the mapped cache file "<prefix>.mmap",
// where they survive a crash. The block's text moves to the day file "<prefix>_<UTC date>.log" when
// it is full, and when the folder is next opened.
//
// Several processes may share the folder. One holds the cache file, and the others keep their
// blocks in memory alone; each tries for the cache file again whenever its block is full. Every
// append runs under the day file's lock, and a move records in the cache file where it began: so
// the next process to append finishes a move that a crash cut short, in the day file where it
// began, before anything else is added.
//
// If the day file can't be written, the text stays in the block until that is full, and then waits
// in memory for the next append. If the folder can't be made, lines are dropped. A line or a
// setting of the folder waits for day files 50 ms in all at most; a save waits up to about a second
// while the folder's other writers take turns. Not thread-safe.
class MmapLogAppender {
 public:
  // A relative `dir` is resolved now; the empty one is the current folder.
  MmapLogAppender(const std::string& dir, std::string prefix);

  // Whether it is the same folder, by whatever name.
  bool hasFolder(const std::string& dir) const;

  // Makes the folder if it is missing, and tries for the cache file unless the block lies in it.
  void openFolder();

  void write(const char* data, size_t len);

  // Moves the text that no cache file keeps to the day file. Unless it is `hurried`, it tries for
  // the cache file first, which finishes what a dead holder left there. It may wait longer than a
  // line does: nothing more may come.
  void saveMemoryOnlyText(bool hurried);

  // Appends the text to today's day file, whole or not at all, as a line of its own.
  bool flushToDayFile(const char* data, size_t len);
  std::string dayFileName() const;

  // Returns 0, or -1 if the folder is not there afterwards.
  static int createFolder(const std::string& dir);
  static bool openMapping(const char* path, size_t size, MappedFile& file);
  static void closeMapping(MappedFile& file) { file.close(); }

 private:
  static constexpr size_t buffer_size_ = size_t{150} * 1024;
  // What may wait while another program keeps the day file, or it can't be written: the lines'
  // own bytes, without the CR that the day file adds to each line end.
  static constexpr size_t kMostWaiting = size_t{1024} * 1024;
  // While the folder's writers take turns at it, which they soon end, what waits is kept up to
  // this, for a machine so slow that they outlast a call's wait at every full block.
  static constexpr size_t kMostWaitingInCrowd = 2 * kMostWaiting;
  // The room that the waiting text has, with its CRs: enough for lines of eight bytes.
  static constexpr size_t kWaitingRoom = kMostWaitingInCrowd + kMostWaitingInCrowd / 8;

  bool holdsCache() const;
  void tryForCache();
  bool settleLeftBlock(LogBlockBuffer& left);
  void useBlock(std::unique_ptr<MappedFile> file, const LogBlockBuffer& block);
  void makeRoom(size_t len);
  void endTodaysLastLine();

  // After a failure, these leave what they could not append where it was, or behind the waiting
  // text.
  bool moveToDayFile(LogBlockBuffer* block);
  bool lockDayFile(DayFile& day, uint32_t date);
  bool openDayFile(DayFile& day, uint32_t date);
  bool finishOthersMove(const DayFile& day, uint32_t date) const;
  bool appendWaiting(const DayFile& day);
  bool appendBlock(const DayFile& day, uint32_t date, LogBlockBuffer& block, std::string_view text);
  void keepWaiting(std::string_view text);
  void dropWaiting(size_t count);

  std::string cachePath() const;
  std::string dayFilePath(uint32_t date) const;

  const std::string dir_;
  const std::string prefix_;
  std::unique_ptr<MappedFile> mapped_file_;  // of the cache file, or of memory alone
  std::optional<LogBlockBuffer> buffer_;     // over mapped_file_
  // Older than the block's text, and already as the day file holds it, so that the lock need not
  // wait for its conversion.
  std::string waiting_;
  size_t waiting_length_ = 0;  // without the CRs
  DayFileWaits waits_;
};

}  // namespace vexa
