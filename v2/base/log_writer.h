#pragma once

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>

#include "base/mmap_log_appender.h"

namespace vexa {

// Echoes each line to standard output and stores it in a folder. Any thread may write.
class LogWriter {
 public:
  LogWriter(const std::string& dir, const std::string& prefix);

  void write(const char* data, int32_t len) noexcept;

 private:
  friend void startLogWriter(const std::string& dir);
  friend void saveMemoryOnlyLog() noexcept;

  // For every writer that was ever the process's.
  static void saveMemoryOnlyText(bool locking) noexcept;

  std::mutex mutex_;  // held around each line; the innermost lock of the module, but for the next
  // Guards the appender alone. The exit needs that, and must not wait for an echo that nobody
  // reads.
  std::mutex appender_mutex_;
  std::unique_ptr<MmapLogAppender> appender_;  // null if there was no memory for it
  std::atomic<LogWriter*> next_ = nullptr;     // the one that was made after this
};

// The process's writer; null until the first startLogWriter.
extern std::atomic<LogWriter*> g_logWriter;

// Makes the folder's writer the process's: a new one, unless the folder has had one before. The one
// it replaces lives on, with its cache file: another thread may be in the middle of a line.
void startLogWriter(const std::string& dir);

// Moves the text that only memory holds to the day files. A normal exit does so too, but Chromium
// ends a renderer process without one.
void saveMemoryOnlyLog() noexcept;

// The output for LogLine::setOutput. While there is no writer it drops the line.
void logOutputToWriter(const char* data, int32_t len);

}  // namespace vexa
