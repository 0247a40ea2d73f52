/*
 * Builds a log line in a stream on the stack and passes it on when the statement ends. The
 * constructor writes time, level, unit and line number, and the destructor adds the newline and
 * calls the current output. The minimum level and the output are atomics shared by all threads.
 * startsWithHead parses the same head, so a change to its format has to be made in both places.
 */
#include "base/log_line.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "platform/platform.h"

namespace vexa {
namespace {

std::atomic<LogLevel> g_logMinLevel = LogLevel::TRACE;
std::atomic<LogOutputFunc> g_logOutput = defaultLogOutput;

// Indexed by the LogLevel value. The names are padded to one width, which startsWithHead relies on
// when it takes a level from the text.
constexpr std::string_view kLevelNames[] = {"TRACE", "DEBUG", "INFO ", "WARN ", "ERROR", "FATAL"};

// Formatting the local time costs more than the rest of a line, so each thread does it once a
// second.
std::string_view dateAndTime(std::time_t second) {
  // One copy per thread needs no lock. The returned view points into it and holds until this
  // thread formats another second.
  thread_local struct {
    std::time_t second = -1;
    char text[64] = {};
    size_t length = 0;
  } last;
  if (second != last.second) {
    const std::tm t = platform::localTime(second);
    last.second = second;
    last.length = static_cast<size_t>(
        std::snprintf(last.text, sizeof last.text, "%04d-%02d-%02d %02d:%02d:%02d",
                      t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec));
  }
  return {last.text, last.length};
}

void appendTime(LogStream& stream) {
  using std::chrono::floor;
  // The clock is read once, so the date and the fraction belong to the same instant.
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto second = floor<std::chrono::seconds>(now);
  const auto millisecond = floor<std::chrono::milliseconds>(now - second).count();
  // For 47 milliseconds the three calls give 0, 4 and 7, hence ".047".
  const auto digit = [millisecond](int unit) {
    return static_cast<char>('0' + millisecond / unit % 10);
  };
  const char fraction[] = {'.', digit(100), digit(10), digit(1)};
  stream << dateAndTime(second.count()) << std::string_view(fraction, sizeof fraction);
}

}  // namespace

void defaultLogOutput(const char* data, int32_t len) {
  platform::writeStandardOutput({data, static_cast<size_t>(len)});
}

LogLine::LogLine(const SourceFile& file, int line, LogLevel level) : level_(level) {
  appendTime(stream_);
  stream_ << '|' << kLevelNames[static_cast<int32_t>(level)] << '|' << file.baseName() << ':'
          << line << ' ';
}

LogLine::LogLine(const SourceFile& file, int line, LogLevel level, const char* function)
    : LogLine(file, line, level) {
  stream_ << function << ' ';
}

LogLine::~LogLine() {
  stream_.appendNewline();
  const std::string_view text = stream_.text();
  g_logOutput.load()(text.data(), static_cast<int32_t>(text.size()));
  // Comes after the output call, so the fatal line is handed over before the process ends.
  if (level_ == LogLevel::FATAL) std::abort();
}

bool startsWithHead(std::string_view text) {
  size_t at = 0;
  bool ended = false;
  // Takes from `least` to `most` characters that fit. Once the text has ended, anything fits.
  const auto take = [&](auto fits, size_t least, size_t most) {
    // "20" against four digits runs out of text and sets `ended`, which lets the remaining parts
    // pass; "20x" stops at a wrong character and fails. An empty text therefore counts as a head.
    size_t count = 0;
    for (; count < most && at < text.size() && fits(text[at]); ++count) ++at;
    ended = ended || (at == text.size() && count < most);
    return ended || count >= least;
  };
  // Without `most`, exactly `least` digits are taken.
  const auto digits = [&](size_t least, size_t most = 0) {
    return take([](char c) { return c >= '0' && c <= '9'; }, least, std::max(least, most));
  };
  const auto literal = [&](char expected) {
    return take([expected](char c) { return c == expected; }, 1, 1);
  };
  const auto level = [&] {
    // Near the end this may be a mere piece such as "IN", which still matches as the start of
    // "INFO ".
    const std::string_view name = text.substr(at, kLevelNames[0].size());
    at += name.size();
    ended = ended || at == text.size();
    return std::ranges::any_of(kLevelNames, [name](auto known) { return known.starts_with(name); });
  };
  const auto unit = [&] {
    return take([](char c) { return c != ':' && c != '|' && c != ' ' && c != '\n'; }, 1, 256);
  };
  // The order matters, since each part moves `at` on for the next. Ten digits are enough for the
  // largest int.
  return digits(4) && literal('-') && digits(2) && literal('-') && digits(2) && literal(' ') &&
         digits(2) && literal(':') && digits(2) && literal(':') && digits(2) && literal('.') &&
         digits(3) && literal('|') && level() && literal('|') && unit() && literal(':') &&
         digits(1, 10) && literal(' ');
}

LogLevel LogLine::minLevel() { return g_logMinLevel.load(std::memory_order_relaxed); }

void LogLine::setMinLevel(LogLevel level) { g_logMinLevel = level; }

void LogLine::setOutput(LogOutputFunc output) { g_logOutput = output; }

}  // namespace vexa
