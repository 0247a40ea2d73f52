// Writing to the module's log, from any thread:
//
//   LOG_INFO << "vexa_electron: switchRole role:" << role;
//
// The macros report the statement's line and the `kUnit` that is in scope.
#pragma once

#include <cstdint>
#include <string_view>

#include "base/log_stream.h"

#define LOG_INFO LOG_INFO_AT(__LINE__)
#define LOG_INFO_AT(line)                              \
  ::vexa::LogLine::minLevel() > ::vexa::LogLevel::INFO \
      ? void()                                         \
      : ::vexa::LogStatement() & ::vexa::LogLine(kUnit, line).stream()
#define LOG_WARN ::vexa::LogLine(kUnit, __LINE__, ::vexa::LogLevel::WARN).stream()
#define LOG_ERROR ::vexa::LogLine(kUnit, __LINE__, ::vexa::LogLevel::ERROR).stream()

namespace vexa {

enum class LogLevel : int32_t { TRACE, DEBUG, INFO, WARN, ERROR, FATAL };

// The name under which a unit, a file or a folder of sources, reports: error texts carry its path
// and log lines its base name. Both point into the literal that it was made from.
class SourceFile {
 public:
  constexpr explicit SourceFile(std::string_view path) : path_(path), baseName_(path) {
    size_t separator = path.rfind('/');
    if (separator == std::string_view::npos) separator = path.rfind('\\');
    if (separator != std::string_view::npos) baseName_.remove_prefix(separator + 1);
  }

  constexpr std::string_view path() const { return path_; }
  constexpr std::string_view baseName() const { return baseName_; }

 private:
  std::string_view path_;
  std::string_view baseName_;
};

// Receives each finished line, on the thread that wrote it. It must not throw.
using LogOutputFunc = void (*)(const char* data, int32_t len);

// The output until another one is set: standard output.
void defaultLogOutput(const char* data, int32_t len);

// One line, alive for one statement. The constructor writes its head and the destructor hands it to
// the output; a FATAL line then ends the process.
class LogLine {
 public:
  LogLine(const SourceFile& file, int line, LogLevel level = LogLevel::INFO);
  LogLine(const SourceFile& file, int line, LogLevel level, const char* function);
  ~LogLine();

  LogStream& stream() { return stream_; }

  // Only LOG_INFO looks at the minimum level.
  static LogLevel minLevel();
  static void setMinLevel(LogLevel level);
  static void setOutput(LogOutputFunc output);

 private:
  LogStream stream_;
  LogLevel level_;
};

// Whether the text begins with the head of a line, as every line of the log does: its date and
// time, its level, and its unit with the line number. A text that ends inside the head counts too,
// as a line cut off there does.
bool startsWithHead(std::string_view text);

// Gives both branches of LOG_INFO the type void; & binds looser than <<.
struct LogStatement {
  void operator&(const LogStream& /*stream*/) const {}
};

}  // namespace vexa
