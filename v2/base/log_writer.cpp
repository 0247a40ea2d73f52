#include "base/log_writer.h"

#include <cstdlib>
#include <new>

#include "platform/platform.h"

namespace vexa {

std::atomic<LogWriter*> g_logWriter = nullptr;

LogWriter::LogWriter(const std::string& dir, const std::string& prefix)
    : appender_(new (std::nothrow) MmapLogAppender(dir, prefix)) {}

void LogWriter::write(const char* data, int32_t len) noexcept try {
  const auto size = static_cast<size_t>(len);
  const std::lock_guard lock(mutex_);
  platform::writeStandardOutput({data, size});
  if (appender_) {
    const std::lock_guard appenderLock(appender_mutex_);
    appender_->write(data, size);
  } else {
    platform::writeStandardOutput("mmap not ready");
  }
} catch (...) {
  // No memory to move a full block. This line is lost, and the next one tries again.
}

void LogWriter::saveMemoryOnlyBlocks() noexcept try {
  // Oldest first, so that writers which shared a folder keep their lines in order.
  for (LogWriter* saved = nullptr; saved != g_logWriter;) {
    LogWriter* writer = g_logWriter;
    while (writer->replaced_ != saved) writer = writer->replaced_;

    // Windows has killed the other threads by now, perhaps one that held the mutex. Elsewhere they
    // are still running.
    std::unique_lock lock(writer->appender_mutex_, std::defer_lock);
    if (!platform::kWindows) lock.lock();
    if (writer->appender_) writer->appender_->saveMemoryOnlyBlock();
    saved = writer;
  }
} catch (...) {
  // No memory, and nowhere left to say so.
}

void startLogWriter(const std::string& dir) {
  auto* writer = new LogWriter(dir, "vexa_electron");  // g_logWriter's chain owns it for good
  writer->replaced_ = g_logWriter;
  g_logWriter = writer;
  if (!writer->replaced_) std::atexit(LogWriter::saveMemoryOnlyBlocks);
}

void logOutputToWriter(const char* data, int32_t len) {
  if (LogWriter* writer = g_logWriter) writer->write(data, len);
}

}  // namespace vexa
