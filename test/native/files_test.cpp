/*
 * Tests text conversion, host names, paths, mapped files and buffered appending. The first tests
 * work on strings alone; those on the Files fixture write into its folder and read the file back,
 * to tell what reached the disk from what stayed in memory. Where Windows and other platforms
 * differ, the expectation is chosen by platform.
 */
#include <algorithm>
#include <ctime>
#include <memory>

#include "base/append_file.h"
#include "base/fs_path.h"
#include "base/host_paths.h"
#include "base/mapped_file.h"
#include "scratch.h"

namespace vexa {
namespace {

using platform::kWindows;
using namespace std::string_literals;

TEST(Text, ConvertsBothWaysAndReplacesWhatIsInvalid) {
  EXPECT_EQ(platform::utf8ToWide("aЖ日😀"), L"aЖ日😀");
  EXPECT_EQ(platform::wideToUtf8(L"aЖ日😀"), "aЖ日😀");
  // The s suffix keeps the text after the null character in the string, which shows that
  // conversion stops there; the invalid byte becomes U+FFFD.
  EXPECT_EQ(platform::utf8ToWide("a\xFFz\0cut"s), L"a\uFFFDz");
  // 0xD800 is half of a surrogate pair, which has no UTF-8 form of its own.
  EXPECT_EQ(platform::wideToUtf8(std::wstring{L'a', 0xD800, L'z', 0, L'x'}), "a\uFFFDz");
  EXPECT_EQ(platform::utf8ToWide(""), L"");
}

TEST(HostPaths, NameAndStemHaveFallbacks) {
  EXPECT_EQ(getHostExeName("a.b"s + platform::kSeparator + "my.tool.exe"), "my.tool.exe");
  EXPECT_EQ(getHostExeName(""), "morvun.dll");
  EXPECT_EQ(getHostExeStem("my.tool.exe"), "my.tool");
  EXPECT_EQ(getHostExeStem("node"), "vexa_electron");
  // A name without a dot gets the fallback, but one that begins with its only dot gives an empty
  // stem.
  EXPECT_EQ(getHostExeStem(".exe"), "");
}

TEST(FsPath, ParsesByThePlatformsRules) {
  // The expected text is the kind of path, the number of components and the path printed back. Off
  // Windows a backslash is an ordinary character, so "C:/logs\app" has two components there and
  // three on Windows.
  const struct {
    const char *text, *onWindows, *elsewhere;
  } cases[] = {
      {R"(C:/logs\app)", R"(absolute 3 C:\logs\app)", R"(relative 2 C:/logs\app)"},
      {R"(\\server\share)", R"(absolute 2 \\server\share)", R"(relative 1 \\server\share)"},
      {"/a//b/", R"(relative 2 a\b)", "absolute 2 /a/b"},
  };
  for (const auto& each : cases) {
    const FsPath path(each.text);
    std::ostringstream described;
    described << (path.isAbsolute() ? "absolute " : "relative ") << path.componentCount() << " "
              << path;
    EXPECT_EQ(described.str(), kWindows ? each.onWindows : each.elsewhere);
  }

  FsPath generic;
  generic.parse(R"(/a\b/c)", PathGeneric);
  EXPECT_EQ(generic.toString(PathGeneric), R"(/a\b/c)");
}

TEST(FsPath, TakesPathsApartAndJoinsThem) {
  // The left side is relative and narrow, the right one wide and, off Windows, absolute. They are
  // equal because the components are.
  EXPECT_EQ(FsPath("a") / "b/c.tar.gz", FsPath(L"/a/b/c.tar.gz"));
  EXPECT_NE(FsPath("a/b"), FsPath("a"));
  EXPECT_TRUE(FsPath(L"Ж").isWide() && !FsPath("Ж").isWide());
  EXPECT_EQ(FsPath("Ж").toWideString(), L"Ж");
  EXPECT_EQ(FsPath("a/c.tar.gz").extension(), "gz");
  // The dot belongs to the folder, not to the last component.
  EXPECT_EQ(FsPath("a.b/c").extension(), "");
  EXPECT_EQ(FsPath("a/b").parentPath(), "a");
  EXPECT_TRUE(FsPath("a").parentPath().empty());
  // An empty path goes up to "..", whereas the parent of a single name is empty.
  EXPECT_EQ(FsPath().parentPath(), "..");
  // Only runs of forward slashes shrink; the two backslashes stay.
  EXPECT_EQ(collapseSlashes(R"(//a///b\\)"), R"(/a/b\\)");
  EXPECT_EQ(collapseSlashes(nullptr), std::nullopt);
}

using Files = Scratch;

TEST_F(Files, PathsQueryAndChangeTheFileSystem) {
  const FsPath deep = FsPath(folder()) / "Ж/b";
  // The second call finds the folders in place and must succeed too.
  EXPECT_TRUE(deep.createDirectories() && deep.createDirectories() && deep.isDirectory());
  EXPECT_EQ(mkdirRecursive(nullptr), -1);

  const FsPath file = write("file", "abc");
  // A regular file can't have a folder below it.
  EXPECT_FALSE((file / "below").createDirectories());
  EXPECT_TRUE(file.isRegularFile() && !file.isDirectory() && !deep.isRegularFile());
  for (const int64_t time : {file.lastAccessTime(), file.lastWriteTime(), file.changeTime()}) {
    // Ten minutes of tolerance, enough to catch a wrong epoch or unit without depending on exact
    // clocks.
    EXPECT_LT(std::abs(time - std::time(nullptr)), 600);
  }
  const std::vector<FsPath> entries = FsPath(folder()).listDirectory();
  const FsPath expected[] = {file, deep.parentPath()};
  // The order of a listing isn't fixed, so the entries are compared as a set. Equal lengths also
  // rule out "." and "..".
  EXPECT_TRUE(std::is_permutation(entries.begin(), entries.end(), expected, expected + 2));

  EXPECT_TRUE(file.resizeFile(10));
  EXPECT_EQ(file.fileSize(), 10U);
  EXPECT_TRUE(file.removeFile());
  // With the file gone, each operation fails quietly: resizing doesn't create it again, and the
  // size is 0.
  EXPECT_FALSE(file.exists() || file.removeFile() || file.resizeFile(1) || file.fileSize() != 0);
  EXPECT_TRUE(file.listDirectory().empty());

  EXPECT_EQ(FsPath("x").absolutePath(), FsPath::currentPath() / "x");
  EXPECT_TRUE(FsPath::currentPath().isAbsolute() && FsPath::currentPath().isWide());
}

TEST_F(Files, AMappedFileIsCreatedResizedAndClosed) {
  MappedFile file;
  // A new file size discards the old content: the byte before the 'a' is read back as zero, not as
  // "o".
  file.open({.path = write("file", "old"), .mode = MapReadWrite, .length = 4, .new_file_size = 4});
  ASSERT_TRUE(file.isOpen() && !file.failed());
  file.data()[1] = 'a';

  file.resize(6);
  // An assertion that stops the test, because the write below needs the sixth byte to be mapped.
  ASSERT_EQ(file.size(), 6U);
  file.data()[5] = 'b';
  file.close();
  EXPECT_TRUE(!file && !file.failed());
  EXPECT_EQ(read("file"), "\0a\0\0\0b"s);
}

TEST_F(Files, AFileThatIsHeldLeavesASecondMappingInMemory) {
  const MappedFileParams params{
      .path = path("file"), .mode = MapReadWrite, .length = 4, .new_file_size = 4};
  MappedFile first, second;
  first.open(params);
  first.data()[0] = 'a';
  second.open(params);
  // Open and failed at once: the memory can be written to, but it has no file behind it. That is
  // why the size is 0 and the 'b' doesn't show up in the file.
  ASSERT_TRUE(second.isOpen() && second.failed());
  EXPECT_EQ(second.size(), 0U);
  second.data()[3] = 'b';
  EXPECT_EQ(read("file"), "a\0\0\0"s);
}

TEST_F(Files, ReadingMappingsLeaveTheFileAlone) {
  // An offset has to be a multiple of the alignment, so the padding puts "abc" exactly where the
  // second mapping starts.
  const std::string content = std::string(MappedFile::alignment(), '.') + "abc";
  const FsPath name = write("file", content);
  MappedFile copy, reader, tooLong;
  reader.open(
      {.path = name, .mode = MapReadOnly, .offset = static_cast<int64_t>(MappedFile::alignment())});
  copy.open({.path = name, .mode = MapPrivate, .hint = reader.data()});  // a hint that is taken
  ASSERT_TRUE(copy.isOpen() && reader.isOpen());
  copy.data()[0] = 'x';
  // Shrinking a private mapping must not cut the file, which is compared in full below.
  copy.resize(1);
  EXPECT_EQ(std::string(reader.data(), reader.size()), "abc");
  EXPECT_EQ(read("file"), content);

  // Reading can't extend a file, so asking for three times its length fails and leaves nothing
  // open, unlike the held file above.
  tooLong.open({.path = name, .mode = MapReadOnly, .length = content.size() * 3});
  EXPECT_TRUE(!tooLong && tooLong.failed());
}

TEST_F(Files, AnAppendFileBuffersText) {
  const auto file = std::make_unique<AppendFile>(write("file", "old "));
  file->append("a\nb", 3);
  // Nothing reaches the file before the flush, and the old text is kept.
  EXPECT_EQ(read("file"), "old ");
  file->flush();
  // The line feed is written as two characters, so the three bytes appended take up four in the
  // file.
  EXPECT_EQ(read("file"), "old a\r\nb");

  const auto unopened = std::make_unique<AppendFile>(path("missing/file"));
  unopened->append("abc", 3);
  unopened->flush();
  // The folder is missing, so no file could be opened, yet the bytes are counted all the same.
  EXPECT_EQ(unopened->writtenBytes(), 3U);
}

}  // namespace
}  // namespace vexa
