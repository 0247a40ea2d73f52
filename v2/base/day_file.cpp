#include "base/day_file.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "base/append_file.h"
#include "base/log_line.h"
#include "base/log_stream.h"

namespace vexa {
namespace {

// Each pause is short, so that the file is had soon after it is let go. The pauses are added up
// too, for a clock that stands still. While it does, they are longer, so that what each one
// oversleeps hardly adds up.
constexpr std::chrono::microseconds kPause(20);
constexpr std::chrono::microseconds kCountedPause = std::chrono::milliseconds(1);
// How often a wait looks at the file's size: far more often than an append of another writer ends.
constexpr std::chrono::microseconds kLookEvery(500);

// A line of the module's in a day file: the longest text, its CR and its LF.
constexpr size_t kLongestLine = LogStream::kCapacity + 1;

}  // namespace

std::string dayFileText(std::string_view text) {
  while (text.ends_with('\0')) text.remove_suffix(1);
  std::string converted = withCrLf(text);
  if (!text.empty() && !text.ends_with('\n')) converted += "\r\n";
  return converted;
}

size_t wholeLinesIn(std::string_view text, size_t written) {
  size_t whole = 0;
  for (size_t at = 0, converted = 0; at < text.size(); ++at) {
    converted += text[at] == '\n' ? size_t{2} : size_t{1};
    if (converted > written) break;
    if (text[at] == '\n') whole = at + 1;
  }
  return whole;
}

DayFile::Waited DayFile::open(const std::string& path, const Patience& patience) {
  using std::chrono::duration_cast, std::chrono::microseconds, std::chrono::steady_clock;
  const auto start = steady_clock::now();
  auto before = start;
  microseconds paused(0);
  const auto waited = [&](steady_clock::time_point now) {
    return std::max(paused, duration_cast<microseconds>(now - start));
  };
  auto size = patience.size;
  bool changed = false;
  std::optional<microseconds> looked;
  while (!file_.open(path, platform::OpenMode::kAppend)) {
    const auto now = steady_clock::now();
    if (!platform::File::lastOpenWasExcluded())
      return {Opened::kFailed, waited(now), size, changed};
    // By its path, since a file that another program keeps can't be opened even to ask; and not at
    // every try, so as to take little from the system while others append.
    if (!looked || waited(now) - *looked >= kLookEvery) {
      looked = waited(now);
      if (const auto status = platform::fileStatus(path)) {
        changed = changed || (size && *size != status->size);
        size = status->size;
      }
    }
    if (waited(now) >= (changed ? patience.changing : patience.unchanged)) {
      return {changed ? Opened::kCrowded : Opened::kKept, waited(now), size, changed};
    }
    const auto pause = now == before ? kCountedPause : kPause;
    before = now;
    platform::sleepFor(pause);
    paused += pause;
  }
  return {Opened::kYes, waited(steady_clock::now()), size, changed};
}

std::optional<std::string> DayFile::read(uint64_t offset, size_t count) const {
  const auto size = file_.size();
  if (!size || *size < offset) return std::nullopt;
  std::string bytes(std::min<uint64_t>(count, *size - offset), '\0');
  if (file_.read(offset, bytes.data(), bytes.size()) != bytes.size()) return std::nullopt;
  return bytes;
}

bool DayFile::endWithWholeLine() const {
  const auto size = file_.size();
  if (!size) return false;
  const size_t tail = std::min<uint64_t>(*size, kLongestLine);
  const auto end = read(*size - tail, tail);
  if (!end) return false;
  if (end->empty() || end->ends_with('\n')) return true;
  const size_t lineEnd = end->rfind('\n');
  const size_t cut = lineEnd == std::string::npos ? 0 : lineEnd + 1;
  const bool isLine = lineEnd != std::string::npos || tail == *size;
  if (isLine && startsWithHead(std::string_view(*end).substr(cut))) {
    return file_.resize(*size - tail + cut);
  }
  const std::string_view lineEndMissing = end->ends_with('\r') ? "\n" : "\r\n";
  return append(lineEndMissing) == lineEndMissing.size();
}

size_t DayFile::append(std::string_view text) const {
  const auto before = file_.size();
  if (!before) return 0;
  const size_t written = file_.append(text);
  if (written == text.size()) return written;
  return file_.resize(*before) ? 0 : written;
}

}  // namespace vexa
