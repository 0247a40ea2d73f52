#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

// A test with a folder of its own.
class Scratch : public testing::Test {
 protected:
  Scratch() { std::filesystem::create_directories(folder_); }
  ~Scratch() override {
    std::error_code ignored;
    std::filesystem::remove_all(folder_, ignored);
  }

  std::string folder() const { return folder_.string(); }
  std::string path(const char* name) const { return (folder_ / name).make_preferred().string(); }

  std::string write(const char* name, const std::string& bytes) const {
    std::ofstream(path(name), std::ios::binary) << bytes;
    return path(name);
  }

  std::string read(const std::string& name) const {
    std::ostringstream bytes;
    bytes << std::ifstream(path(name.c_str()), std::ios::binary).rdbuf();
    return bytes.str();
  }

 private:
  std::filesystem::path folder_ =
      std::filesystem::temp_directory_path() / ("vexa-" + std::to_string(std::random_device()()));
};
