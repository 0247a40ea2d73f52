#include "base/append_file.h"

#include "platform/platform.h"

namespace vexa {

std::string withCrLf(std::string_view text) {
  std::string converted;
  converted.reserve(text.size() + text.size() / 32);
  for (size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n')) {
    converted.append(text.substr(0, end)).append("\r\n");
    text.remove_prefix(end + 1);
  }
  converted.append(text);
  return converted;
}

AppendFile::AppendFile(const std::string& fileName) : fp_(platform::openStream(fileName, "ab")) {
  if (fp_) std::setvbuf(fp_.get(), buffer_, _IOFBF, sizeof buffer_);
}

void AppendFile::append(const char* bytes, size_t count) {
  written_bytes_ += static_cast<uint32_t>(count);
  if (!fp_) return;

  const std::string text = withCrLf({bytes, count});
  for (std::string_view rest = text; !rest.empty();) {
    const size_t written = std::fwrite(rest.data(), 1, rest.size(), fp_.get());
    if (written == 0) {
      if (std::ferror(fp_.get())) std::fputs("AppendFile::append() failed !\n", stderr);
      return;
    }
    rest.remove_prefix(written);
  }
}

void AppendFile::flush() {
  if (fp_) std::fflush(fp_.get());
}

}  // namespace vexa
