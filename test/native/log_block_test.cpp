#ifdef _WIN32
#include <windows.h>
#else
#include <sys/mman.h>
#endif

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>
#include <thread>
#include <tuple>

#include "base/KRCPtrBuffer.h"
#include "base/day_file.h"
#include "base/day_file_waits.h"
#include "base/log_block_buffer.h"
#include "base/log_block_header.h"
#include "base/mmap_log_appender.h"
#include "base/time_of_day.h"
#include "platform/platform.h"
#include "scratch.h"

namespace vexa {
namespace {

using Header = LogBlockHeader;
using namespace std::string_literals;
namespace fs = std::filesystem;

TEST(KRCPtrBuffer, CutsToItsLimits) {
  char memory[5] = "....";
  KRCPtrBuffer buffer(memory, 0, 4);
  buffer.Write("abcdefghij", 10);
  EXPECT_STREQ(memory, "abcd");
  EXPECT_EQ(buffer.Pos(), 4);
  EXPECT_EQ(buffer.Length(), 4U);

  char out[9] = {};
  EXPECT_EQ(buffer.Read(out, 8, 1), 3U);
  EXPECT_STREQ(out, "bcd");
  buffer.Seek(-5, KRCPtrBuffer::kSeekCurrent);
  EXPECT_EQ(buffer.Read(out, 1), 1U);
  EXPECT_EQ(*buffer.PosPtr(), 'b');
  buffer.Seek(10, KRCPtrBuffer::kSeekEnd);
  EXPECT_EQ(buffer.PosLength(), 0U);

  buffer.SetLength(2, 100);
  EXPECT_EQ(buffer.Length(), 4U);
  EXPECT_EQ(buffer.Pos(), 2);
}

TEST(KRCPtrBufferDeathTest, ReportsABrokenPrecondition) {
  char memory[4] = {};
  KRCPtrBuffer buffer(memory, 2, 4);
  EXPECT_DEATH(KRCPtrBuffer(memory, 5, 4),
               "length_ <= max_length_, file ...v2.base.KRCPtrBuffer, line");
  EXPECT_DEATH(buffer.Write(nullptr, 1), "NULL != _pBuffer");
  EXPECT_DEATH(buffer.Write("a", 1, 3), "_nPos <= Length");
  EXPECT_DEATH(buffer.Read(memory, 1, 2), "_nPos < Length");
  EXPECT_DEATH(buffer.SetLength(-1, 1), "0 <= _nPos");
}

// The hours of a header that was just written, for the tests to compare the rest.
std::string hoursOf(const std::string& block) {
  const std::time_t now = std::time(nullptr);
  EXPECT_TRUE(block[3] == platform::localTime(now).tm_hour ||
              block[3] == platform::localTime(now - 60).tm_hour);
  return {block[3], block[3]};
}

TEST(LogBlockHeader, AsyncSequencesSkipZero) {
  Header header;
  char block[13];
  header.__WriteHeader(block, true);
  for (int i = 0; i < 70000; ++i) {
    const int expected = header.lastSequence() % 65535 + 1;
    header.__WriteHeader(block, true);
    ASSERT_EQ(block[0], kMagicAsync);
    ASSERT_EQ(static_cast<uint8_t>(block[1]) + 256 * static_cast<uint8_t>(block[2]), expected);
  }
}

TEST(LogBlockHeader, AnInvalidHeaderGivesNothing) {
  std::string block = "\5\2\1\x08\x09\1\1\0\0\0\0\0\0"s;
  Header header;
  bool async = false;
  uint32_t length = 7;
  EXPECT_FALSE(header.__CheckHeader(block.data(), 12, async, length));
  EXPECT_EQ(length, 7U);
  EXPECT_TRUE(header.__CheckHeader(block.data(), 13, async, length) && async);
  EXPECT_EQ(length, 257U);
  EXPECT_EQ(header.lastSequence(), 258);

  block[0] = 7;
  EXPECT_EQ(Header::__GetTextLen(block.data(), 13), 0U);
  Header::__AddTextLen(block.data(), 2);
  EXPECT_EQ(block.substr(5, 4), "\2\0\0\0"s);
}

TEST(LogBlockHeader, BuildsASyncBlockInTheRoomItHas) {
  std::string block(20, '.');
  size_t capacity = 13;
  Header::__BuildSyncBlock("abcdef", 6, block.data(), capacity);
  EXPECT_EQ(capacity, 0U);
  EXPECT_EQ(block, std::string(20, '.'));

  capacity = 17;
  Header::__BuildSyncBlock("abcdef", 6, block.data(), capacity);
  EXPECT_EQ(capacity, 17U);
  EXPECT_EQ(block, "\3\0\0"s + hoursOf(block) + "\3\0\0\0....abc\0..."s);
}

// 20 bytes of room for the block, and 16 for the record of its move.
TEST(LogBlockBuffer, WritesClosesAndWipesABlock) {
  std::string memory(36, '.');
  const std::string record(16, '\0');
  LogBlockBuffer buffer(memory.data(), memory.size());
  EXPECT_FALSE(buffer.write(nullptr, 1) || buffer.write("a", 0));
  EXPECT_TRUE(buffer.write("ab", 2) && buffer.write("c", 1));
  EXPECT_EQ(memory, "\3\0\0"s + hoursOf(memory) + "\3\0\0\0\0\0\0\0abc\0\0\0\0"s + record);

  memory[4] = memory[16] = 99;
  buffer.closeBlock();
  EXPECT_LT(memory[4], 24);
  EXPECT_EQ(memory[16], kMagicEnd);
  EXPECT_EQ(buffer.freeSpace(), 3U);

  buffer.wipe();
  EXPECT_EQ(memory, std::string(36, '\0'));
}

TEST(LogBlockBuffer, AMoveIsMarkedWithItsRecordUntilTheBlockIsCleared) {
  std::string memory(64, '\0');
  LogBlockBuffer buffer(memory.data(), memory.size());
  buffer.write("a\n", 2);
  EXPECT_FALSE(buffer.move());
  buffer.beginMove({20261231, 0x1'0000'0002});
  EXPECT_EQ(memory.substr(48), "\x6f\x29\x35\x01\2\0\0\0\1\0\0\0\x01\x46\x43\x64"s);
  EXPECT_EQ(memory[9], 1);
  const auto move = LogBlockBuffer(memory.data(), memory.size()).move();
  ASSERT_TRUE(move);
  EXPECT_EQ(move->date, 20261231U);
  EXPECT_EQ(move->offset, 0x1'0000'0002U);

  memory[50] ^= 1;  // a record that does not check out is none
  EXPECT_FALSE(buffer.move());
  memory[50] ^= 1;
  buffer.abandonMove();
  EXPECT_FALSE(buffer.move());
  buffer.beginMove({20261231, 2});
  buffer.clear();
  EXPECT_EQ(memory, std::string(64, '\0'));
}

const LogBlockBuffer* g_watched = nullptr;

template <class Result, class Fault>
Result exitWithTextLength(Fault /*fault*/) {
  std::_Exit(100 + static_cast<int>(g_watched->textLength()));
}

// Stops at the first store into the block.
void clearReadOnlyBlock() {
  constexpr size_t kSize = 4096;
  void* memory = platform::File().map(platform::MapAccess::kReadWrite, 0, kSize, nullptr);
  LogBlockBuffer buffer(memory, kSize);
  buffer.write("abc", 3);
  g_watched = &buffer;
#ifdef _WIN32
  DWORD before = 0;
  VirtualProtect(memory, kSize, PAGE_READONLY, &before);
  AddVectoredExceptionHandler(1, exitWithTextLength<LONG>);
#else
  mprotect(memory, kSize, PROT_READ);
  std::signal(SIGSEGV, exitWithTextLength<void>);
#endif
  buffer.clear();
}

// Windows ends a thread anywhere, and the exit then saves what the buffer says that it holds.
TEST(LogBlockBufferDeathTest, ForgetsItsTextBeforeItZeroesIt) {
  EXPECT_EXIT(clearReadOnlyBlock(), testing::ExitedWithCode(100), "");
}

TEST(TimeOfDay, GivesWhatItIsAskedFor) {
  TimeOfDay time{};
  platform::TimeZone zone{10000, false};
  EXPECT_EQ(getTimeOfDay(&time, &zone) + getTimeOfDay(nullptr, nullptr), 0);
  EXPECT_NEAR(time.seconds, static_cast<double>(std::time(nullptr)), 60);
  EXPECT_LE(std::abs(zone.minutesWest), 14 * 60);
}

using LogFiles = Scratch;

TEST_F(LogFiles, ALineThatWouldFillTheBlockOpensTheNext) {
  MmapLogAppender appender(folder(), "log");
  const std::string first(153600 - 16 - 13 - 3, 'x');
  appender.write(first.data(), first.size());
  appender.write("a\n", 2);
  EXPECT_EQ(read(appender.dayFileName()), "");
  appender.write("b", 1);
  EXPECT_EQ(read(appender.dayFileName()), first + "a\r\n");
  EXPECT_EQ(read("log.mmap").substr(5, 10), "\1\0\0\0\0\0\0\0b\0"s);
}

TEST(DayFileText, EndsEveryLineAndDropsTheZerosOfADamagedLength) {
  EXPECT_EQ(dayFileText("a\nb\n"), "a\r\nb\r\n");
  EXPECT_EQ(dayFileText("a\nb"), "a\r\nb\r\n");
  EXPECT_EQ(dayFileText("a\n\0\0"s), "a\r\n");
  EXPECT_EQ(dayFileText(""), "");

  const std::pair<size_t, size_t> written[] = {{0, 0}, {3, 0}, {4, 3}, {6, 3}, {7, 5}};
  for (const auto& [count, whole] : written) EXPECT_EQ(wholeLinesIn("ab\nc\n", count), whole);
}

TEST_F(LogFiles, ADayFileEndsWithAWholeLineBeforeAnAppend) {
  const std::string cut = "2026-12-30 10:00:00.000|INFO |vexa:12 vexa_e";
  const std::string foreign(5000, 'x');  // too long to be a line of the module's
  const std::pair<std::string, std::string> files[] = {
      {"", ""},
      {"a\r\n", "a\r\n"},
      {"a\r\n" + cut, "a\r\n"},
      {"a\r\n" + cut + "\r", "a\r\n"},
      {cut.substr(0, 9), ""},
      {"a\r\nsupport: see ticket 42", "a\r\nsupport: see ticket 42\r\n"},
      {"a note\r", "a note\r\n"},
      {foreign, foreign + "\r\n"},
  };
  for (const auto& [before, after] : files) {
    {
      DayFile day;
      ASSERT_EQ(day.open(write("day.log", before), {std::chrono::milliseconds(50),
                                                    std::chrono::milliseconds(50), std::nullopt})
                    .opened,
                DayFile::Opened::kYes);
      EXPECT_TRUE(day.endWithWholeLine());
    }
    EXPECT_EQ(read("day.log"), after) << before;
  }
}

TEST_F(LogFiles, TextIsFlushedToTodaysDayFileAsWholeLines) {
  MmapLogAppender appender(folder(), "log");
  write(appender.dayFileName().c_str(), "older\r\n2026-12-30 10:00:00.000|INFO |vexa:12 cut");
  EXPECT_TRUE(appender.flushToDayFile("a\nb", 3));
  EXPECT_EQ(read(appender.dayFileName()), "older\r\na\r\nb\r\n");
}

// Tells another program's keep from the folder's writers by whether the file changes meanwhile.
// Its size can be read, and is current, also while another program keeps it from everyone.
TEST_F(LogFiles, AWaitForADayFileEndsAsTheFileIsKeptOrChanges) {
  using std::chrono::milliseconds;
  const DayFile::Patience whole{milliseconds(50), milliseconds(50), std::nullopt};
  const auto givenSize = [](std::optional<uint64_t> size) {
    return DayFile::Patience{milliseconds(0), milliseconds(0), size};
  };
  platform::File program;
  ASSERT_TRUE(program.open(write("kept.log", "ab"), platform::OpenMode::kExclusive));
  EXPECT_EQ(program.append("c"), 1U);
  DayFile writer;
  ASSERT_EQ(writer.open(write("day.log", "abc"), whole).opened, DayFile::Opened::kYes);

  for (const char* name : {"kept.log", "day.log"}) {
    const struct {
      std::optional<uint64_t> size;
      DayFile::Opened opened;
    } cases[] = {{std::nullopt, DayFile::Opened::kKept},
                 {3, DayFile::Opened::kKept},
                 {2, DayFile::Opened::kCrowded}};
    for (const auto& [size, opened] : cases) {
      DayFile waiter;
      const auto waited = waiter.open(path(name), givenSize(size));
      EXPECT_EQ(waited.opened, opened) << name << ", " << size.value_or(0);
      EXPECT_EQ(waited.size, 3U);
    }
  }
  DayFile waiter;
  const auto kept = waiter.open(path("day.log"), whole);
  EXPECT_EQ(kept.opened, DayFile::Opened::kKept);
  EXPECT_GE(kept.time, milliseconds(50));
  EXPECT_EQ(writer.append("a\r\n"), 3U);
}

// A file kept from the module's writers that can no longer be opened at all from some moment on,
// when its folder goes. Windows doesn't let a folder go while a file in it is open.
class Vanishing {
 public:
  explicit Vanishing(const std::string& folder)
      : folder_(std::u8string(folder.begin(), folder.end())) {
    fs::create_directories(folder_);
    EXPECT_TRUE(keeper_.open(path(), platform::OpenMode::kAppend));
  }

  std::string path() const {
    const std::u8string text = (folder_ / "day.log").u8string();
    return {text.begin(), text.end()};
  }

  void vanish() const { fs::rename(folder_, fs::path(folder_).concat("-gone")); }

 private:
  fs::path folder_;
  platform::File keeper_;
};

// By the clock, as every wait does, so that the call's later waits keep to what is left to it.
TEST_F(LogFiles, AWaitThatFailsCountsTheTimeThatItTook) {
  if (platform::kWindows) GTEST_SKIP() << "Windows keeps the folder of an open file";
  using std::chrono::steady_clock;
  const Vanishing day(path("kept"));
  std::thread program([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    day.vanish();
  });
  DayFile waiter;
  const auto start = steady_clock::now();
  const auto waited =
      waiter.open(day.path(), {std::chrono::seconds(10), std::chrono::seconds(10), {}});
  const auto took = steady_clock::now() - start;
  program.join();
  EXPECT_EQ(waited.opened, DayFile::Opened::kFailed);
  // All but what the calls around it took, which no busy machine makes half of it.
  EXPECT_GE(waited.time, took / 2)
      << std::chrono::duration_cast<std::chrono::microseconds>(took).count();
}

// A writer's waits at given times, in ms from its start.
class Waits {
 public:
  using Opened = DayFile::Opened;
  using Call = DayFileWaits::Call;
  // What a wait may take while the file stays and once it changes, in ms, and the size that it
  // was kept at.
  using Next = std::tuple<int64_t, int64_t, uint64_t>;

  // The first wait of a new call.
  Next call(int ms, Call call = Call::kLine, const char* path = "day") {
    waits_.beginCall(call);
    return next(ms, path);
  }
  // The next wait of this call.
  Next next(int ms, const char* path = "day") {
    const auto patience = waits_.next(path, at(ms));
    return {patience.unchanged.count() / 1000, patience.changing.count() / 1000,
            patience.size.value_or(0)};
  }
  void wait(int ms, Opened opened, int took, bool changed = false) {
    next(ms);
    waits_.waited("day", {opened, std::chrono::milliseconds(took), 7, changed}, at(ms + took));
  }
  void waitInCall(int ms, Opened opened, int took) {
    waits_.beginCall(Call::kLine);
    wait(ms, opened, took, opened == Opened::kCrowded);
  }
  bool crowded() const { return waits_.crowded(); }

 private:
  DayFileWaits::Clock::time_point at(int ms) const {
    return start_ + std::chrono::milliseconds(ms);
  }

  DayFileWaits waits_;
  DayFileWaits::Clock::time_point start_ = DayFileWaits::Clock::now();
};
using Next = Waits::Next;
using Opened = Waits::Opened;
using Call = Waits::Call;

TEST(DayFileWaits, WaitBrieflyForASecondAfterAWholeWaitSawAKeep) {
  Waits waits;
  EXPECT_EQ(waits.call(0), Next(50, 50, 0));
  waits.waitInCall(0, Opened::kKept, 50);
  EXPECT_EQ(waits.call(60), Next(10, 50, 7));
  EXPECT_EQ(waits.call(1049), Next(10, 50, 7));
  EXPECT_EQ(waits.call(1050), Next(50, 50, 7));
  EXPECT_EQ(waits.call(60, Call::kLine, "the next day's"), Next(50, 50, 0));
  for (const Call whole : {Call::kFolder, Call::kSave}) {
    EXPECT_EQ(std::get<0>(waits.call(60, whole)), 50);
  }

  waits.waitInCall(500, Opened::kKept, 10);  // a brief wait doesn't make the keep last longer
  EXPECT_EQ(waits.call(1050), Next(50, 50, 7));
  EXPECT_FALSE(waits.crowded());

  for (const Opened ending : {Opened::kYes, Opened::kCrowded}) {
    Waits ended;
    ended.waitInCall(0, Opened::kKept, 50);
    ended.waitInCall(100, ending, 50);
    EXPECT_EQ(ended.crowded(), ending == Opened::kCrowded);
    EXPECT_EQ(ended.call(200), Next(50, 50, 0));
  }
}

TEST(DayFileWaits, OneCallWaitsFiftyMillisecondsInAll) {
  Waits waits;
  waits.call(0);
  waits.wait(0, Opened::kYes, 30);
  EXPECT_EQ(waits.next(30), Next(20, 20, 0));
  waits.wait(30, Opened::kKept, 20);
  EXPECT_EQ(waits.next(50), Next(0, 0, 7));
  EXPECT_EQ(waits.call(50), Next(10, 50, 7));
}

// As when a call's first open waited behind the folder's writers, and the next found no time left:
// it tried once, and saw nothing change.
TEST(DayFileWaits, AWaitWithNoTimeLeftChangesNeitherTheKeepNorTheCrowd) {
  Waits crowd;
  crowd.call(0);
  crowd.wait(0, Opened::kCrowded, 50, true);
  crowd.wait(50, Opened::kKept, 0);
  EXPECT_TRUE(crowd.crowded());
  EXPECT_EQ(crowd.call(60), Next(50, 50, 0));

  Waits kept;
  kept.call(0);
  kept.wait(0, Opened::kKept, 50);
  kept.wait(50, Opened::kCrowded, 0, true);  // a size that another program's keep left
  EXPECT_FALSE(kept.crowded());
  EXPECT_EQ(kept.call(60), Next(10, 50, 7));
  kept.wait(60, Opened::kKept, 10);
  EXPECT_EQ(kept.next(70), Next(0, 40, 7));  // it may still see the size change
  kept.wait(70, Opened::kKept, 40);
  kept.wait(110, Opened::kYes, 0);  // but having the file ends the keep
  EXPECT_EQ(kept.call(120), Next(50, 50, 0));
}

// Nothing comes after a save, as when many renderers quit at once and the crowd outlasts 50 ms.
TEST(DayFileWaits, ASaveWaitsOnWhileTheFoldersWritersTakeTurns) {
  Waits save;
  EXPECT_EQ(save.call(0, Call::kSave), Next(50, 1000, 0));
  save.wait(0, Opened::kYes, 300, true);
  EXPECT_EQ(save.next(300), Next(700, 700, 0));  // its later waits go on behind them too
  save.wait(300, Opened::kCrowded, 700, true);
  EXPECT_TRUE(save.crowded());
  EXPECT_EQ(save.next(1000), Next(0, 0, 0));

  // One that sees the file stand still gives up as a line does, and may still see it change.
  EXPECT_EQ(save.call(2000, Call::kSave), Next(50, 1000, 0));
  save.wait(2000, Opened::kKept, 50);
  EXPECT_EQ(save.next(2050), Next(0, 950, 7));
  EXPECT_EQ(save.call(2100, Call::kFolder), Next(50, 50, 7));
  EXPECT_EQ(save.call(2100), Next(10, 50, 7));
}

// 15 bytes.
std::string block(char beginHour, char endHour) {
  return "\3\0\0"s + beginHour + endHour + "\1\0\0\0\0\0\0\0x\0"s;
}

TEST_F(LogFiles, FindsTheBytesOfARangeOfHours) {
  const std::string blocks = block(8, 9) + block(10, 11) + block(12, 12);
  const std::string damaged = "\3junk" + block(8, 9).substr(0, 14) + "!" + block(10, 11) + "\3\0"s;
  const struct {
    const std::string& file;
    int begin, end;
    const char* expected;
  } cases[] = {
      {blocks, 10, 12, "15-30"},
      {blocks, 9, 11, "0-30"},
      {blocks, 11, 20, "15-45"},
      {damaged, 0, 11, "20-35"},
      {blocks, 13, 14, "begintpos:0, endpos:0, filesize:45."},
      {blocks, 9, 9, "NULL == _logPath || _endHour <= _beginHour, 9, 9"},
      {damaged, 20, 21,
       "ftell(file) + __GetHeaderLen() + sizeof(kMagicEnd)) > file_size error"
       "begintpos:0, endpos:0, filesize:37."},
  };
  uint32_t start = 0, end = 0;
  for (const auto& each : cases) {
    std::string error;
    const bool found = Header::__FindHourRange(write("blocks", each.file).c_str(), each.begin,
                                               each.end, start, end, error);
    EXPECT_EQ(found ? std::to_string(start) + "-" + std::to_string(end) : error, each.expected);
  }

  std::string error = "earlier;";
  EXPECT_FALSE(Header::__FindHourRange(path("missing").c_str(), 1, 2, start, end, error));
  EXPECT_EQ(error, "earlier;open file fail:No such file or directory");
}

}  // namespace
}  // namespace vexa
