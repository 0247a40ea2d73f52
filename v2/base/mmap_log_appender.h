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
// If the folder can't be made, lines are dropped. Not thread-safe.
class MmapLogAppender {
 public:
  // A relative `dir` is resolved now; the empty one is the current folder.
  MmapLogAppender(const std::string& dir, std::string prefix);

  void write(const char* data, size_t len);

  // For the end of the process: moves a block that no cache file keeps to the day file.
  void saveMemoryOnlyBlock();

  // With `resume`, it leaves out what a process wrote before it died in the middle of this.
  void flushToDayFile(const char* data, size_t len, bool resume = false) const;
  std::string dayFileName() const;

  // Returns 0, or -1 if the folder is not there afterwards.
  static int createFolder(const std::string& dir);
  static bool openMapping(const char* path, size_t size, MappedFile& file);
  static void closeMapping(MappedFile& file) { file.close(); }

 private:
  static constexpr size_t buffer_size_ = size_t{150} * 1024;

  void moveBlockToDayFile();

  const std::string dir_;
  const std::string prefix_;
  MappedFile mapped_file_;
  std::optional<LogBlockBuffer> buffer_;  // over mapped_file_
};

}  // namespace vexa
