#include "base/log_line.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>

#include "base/count_down_latch.h"

namespace vexa {
namespace {

constexpr SourceFile kUnit(R"(..\v2\unit)");
std::string g_output;

template <class... Pieces>
std::string streamed(const Pieces&... pieces) {
  LogStream stream;
  (stream << ... << pieces);
  return std::string(stream.text());
}

// What becomes of a piece when that many bytes are free.
template <class Piece>
std::string withFree(size_t free, const Piece& piece) {
  const std::string filler(LogStream::kCapacity - free, '.');
  return streamed(filler, piece).substr(filler.size());
}

TEST(LogStream, WritesEachKindOfPiece) {
  EXPECT_EQ(streamed(INT32_MIN, ' ', INT64_MIN, ' ', UINT64_MAX, ' ', short{-1}, ' ', 0U),
            "-2147483648 -9223372036854775808 18446744073709551615 -1 0");
  EXPECT_EQ(streamed(true, false, static_cast<const char*>(nullptr), 1.0 / 3),
            "10(null)0.333333333333");
  EXPECT_EQ(streamed(static_cast<const void*>(nullptr), reinterpret_cast<const void*>(0xab0)),
            "0x00xAB0");
  EXPECT_EQ(streamed(std::string("a\0b", 3)), std::string("a\0b", 3));
}

TEST(LogStream, DropsWhatDoesNotFitAndGoesOn) {
  EXPECT_EQ(withFree(4, "abc"), "abc");
  EXPECT_EQ(withFree(3, "abc"), "");
  EXPECT_EQ(withFree(32, 7) + withFree(32, 7U) + withFree(32, 0.5), "770.5");
  EXPECT_EQ(withFree(31, 7) + withFree(31, 7U) + withFree(31, 0.5) + withFree(31, &g_output), "");
  EXPECT_EQ(streamed(std::string(4000, 'x'), "later"), "later");
}

TEST(SourceFile, LooksForASlashBeforeABackslash) {
  EXPECT_EQ(SourceFile(R"(a/b\c)").baseName(), R"(b\c)");
  EXPECT_EQ(SourceFile("plain").baseName(), "plain");
}

class LogLineTest : public testing::Test {
 protected:
  LogLineTest() {
    g_output.clear();
    LogLine::setOutput(
        [](const char* data, int32_t len) { g_output.append(data, static_cast<size_t>(len)); });
  }
  ~LogLineTest() override {
    LogLine::setOutput(defaultLogOutput);
    LogLine::setMinLevel(LogLevel::TRACE);
  }
};

TEST_F(LogLineTest, HasAHeadAndANewline) {
  LogLine(kUnit, 42, LogLevel::DEBUG, "function").stream() << "text";
  std::replace_if(
      g_output.begin(), g_output.begin() + 23, [](char c) { return c >= '0' && c <= '9'; }, '0');
  EXPECT_EQ(g_output, "0000-00-00 00:00:00.000|DEBUG|unit:42 function text\n");
}

TEST_F(LogLineTest, AHeadIsKnownAlsoWhereALineWasCutInIt) {
  LogLine(kUnit, 42, LogLevel::WARN).stream() << "text";
  for (size_t length = 0; length <= g_output.size(); ++length) {
    EXPECT_TRUE(startsWithHead(g_output.substr(0, length))) << g_output.substr(0, length);
  }
  for (const char* text :
       {"support: see ticket 42", "a note that someone added",
        "2026-12-30 10:00:00|INFO |unit:42 text", "2026-12-30 10:00:00.000|NOTE ",
        "2026-12-30 10:00:00.000|INFO |unit:x", "2026-12-30 10:00:00.000|INFO |:1"}) {
    EXPECT_FALSE(startsWithHead(text)) << text;
  }
}

TEST_F(LogLineTest, EndsWithANewlineEvenWhenFull) {
  {
    LogLine line(kUnit, 1);
    for (int i = 0; i < 4000; ++i) line.stream() << 'x';
  }
  EXPECT_EQ(g_output.size(), 4000U);
  EXPECT_EQ(g_output.substr(3998), "x\n");
}

TEST_F(LogLineTest, OnlyInfoHeedsTheMinimumLevel) {
  LogLine::setMinLevel(LogLevel::FATAL);
  LOG_INFO << "skipped";
  EXPECT_EQ(g_output, "");
  LOG_WARN << "written";
  EXPECT_NE(g_output.find("|WARN |"), std::string::npos);
}

TEST(LogLineDeathTest, FatalIsWrittenBeforeTheProcessEnds) {
  const auto fatal = [] {
    LogLine::setOutput([](const char* data, int32_t len) {
      std::fwrite(data, 1, static_cast<size_t>(len), stderr);
      std::fflush(stderr);
    });
    LogLine(kUnit, 1, LogLevel::FATAL).stream() << "last words";
  };
  EXPECT_DEATH(fatal(), "FATAL.unit:1 last words");
}

TEST(CountDownLatch, ReleasesItsWaiterAtZero) {
  CountDownLatch latch(2);
  int32_t seen = -1;
  std::thread waiter([&] {
    latch.wait();
    seen = latch.getCount();
  });
  latch.countDown();
  EXPECT_EQ(latch.getCount(), 1);
  latch.countDown();
  waiter.join();
  EXPECT_EQ(seen, 0);
}

}  // namespace
}  // namespace vexa
