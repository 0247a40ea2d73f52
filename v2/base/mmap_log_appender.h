#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "base/log_block_buffer.h"
#include "base/mapped_file.h"

namespace vexa {

// Stores log lines in a folder. The newest lie in a block of the mapped cache file "<prefix>.mmap",
// where they survive a crash. The block's text moves to the day file "<prefix>_<UTC date>.log" when
// it is full, and when the folder is next opened.
//
// If the cache file can't be had, as when another writer holds it, the block lies in memory alone.
// If the day file can't be written, the text stays in the block until that is full, and then waits
// in memory for the next append. If the folder can't be made, lines are dropped. Not thread-safe.
class MmapLogAppender {
 public:
  // A relative `dir` is resolved now; the empty one is the current folder.
  MmapLogAppender(const std::string& dir, std::string prefix);

  bool hasFolder(const std::string& dir) const;

  // Makes the folder if it is missing, and tries for the cache file unless the block lies in it.
  void openFolder();

  void write(const char* data, size_t len);

  // Moves the text that no cache file keeps to the day file.
  void saveMemoryOnlyText();

  // Appends all of the text or, as far as it can, none. `begun` says, before the call and after a
  // failed one, whether the day file may end with a part of it. That part is not repeated.
  bool flushToDayFile(const char* data, size_t len, bool& begun) const;
  std::string dayFileName() const;

  // Returns 0, or -1 if the folder is not there afterwards.
  static int createFolder(const std::string& dir);
  static bool openMapping(const char* path, size_t size, MappedFile& file);
  static void closeMapping(MappedFile& file) { file.close(); }

 private:
  static constexpr size_t buffer_size_ = size_t{150} * 1024;
  static constexpr size_t kMostWaiting = size_t{1024} * 1024;

  // After a failure, these two leave the text where it is.
  bool moveWaitingTextToDayFile();
  bool moveBlockToDayFile();  // behind the waiting text
  void emptyBlock();

  const std::string dir_;
  const std::string prefix_;
  MappedFile mapped_file_;
  std::optional<LogBlockBuffer> buffer_;  // over mapped_file_
  std::string waiting_;                   // older than the block's text
  bool waiting_begun_ = false;
};

}  // namespace vexa
