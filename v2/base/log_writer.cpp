#include "base/log_writer.h"

#include <cstdlib>
#include <new>

#include "platform/platform.h"

namespace vexa {
namespace {

std::atomic<LogWriter*> g_firstWriter = nullptr;  // the list that begins here owns them for good

}  // namespace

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

void LogWriter::saveMemoryOnlyText(bool locking) noexcept try {
  for (LogWriter* writer = g_firstWriter; writer; writer = writer->next_) {
    std::unique_lock lock(writer->appender_mutex_, std::defer_lock);
    if (locking) lock.lock();
    if (writer->appender_) writer->appender_->saveMemoryOnlyText(!locking);
  }
} catch (...) {
  // No memory, and nowhere to say so.
}

void startLogWriter(const std::string& dir) {
  std::atomic<LogWriter*>* link = &g_firstWriter;
  for (; LogWriter* writer = *link; link = &writer->next_) {
    if (!writer->appender_ || !writer->appender_->hasFolder(dir)) continue;
    const std::lock_guard lock(writer->appender_mutex_);
    writer->appender_->openFolder();
    g_logWriter = writer;
    return;
  }
  g_logWriter = *link = new LogWriter(dir, "vexa_electron");

  // By the exit Windows has killed the other threads, perhaps one that held a mutex. Elsewhere they
  // are still running.
  if (link == &g_firstWriter)
    std::atexit([] { LogWriter::saveMemoryOnlyText(!platform::kWindows); });
}

void saveMemoryOnlyLog() noexcept { LogWriter::saveMemoryOnlyText(true); }

void logOutputToWriter(const char* data, int32_t len) {
  if (LogWriter* writer = g_logWriter) writer->write(data, len);
}

}  // namespace vexa
