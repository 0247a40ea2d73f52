#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// A test with a folder of its own. Paths are UTF-8, like the module's, and go beyond ASCII, like
// the temporary folder of many a user.
class Scratch : public testing::Test {
 protected:
  Scratch() { std::filesystem::create_directories(folder_); }
  ~Scratch() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string folder() const { return utf8(folder_); }
  std::string path(const char* name) const { return utf8((folder_ / name).make_preferred()); }

  std::string write(const char* name, const std::string& bytes) const {
    std::ofstream(folder_ / name, std::ios::binary) << bytes;
    return path(name);
  }

  std::string read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(folder_ / name, std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  static std::string utf8(const std::filesystem::path& native) {
    const std::u8string text = native.u8string();
    return {reinterpret_cast<const char*>(text.data()), text.size()};
  }

  std::filesystem::path folder_ = (std::filesystem::temp_directory_path() / u8"vexa-José-")
                                      .concat(std::to_string(std::random_device()()));
};
