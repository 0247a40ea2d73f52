#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "base/fs_path.h"
#include "platform/platform.h"

namespace vexa {

enum MapMode : int32_t { MapNone = 0, MapReadOnly = 1, MapReadWrite = 2, MapPrivate = 4 };

struct MappedFileParams {
  static constexpr uint64_t kToTheEnd = UINT64_MAX;

  FsPath path;
  MapMode mode = MapNone;
  int64_t offset = 0;  // a multiple of MappedFile::alignment()
  uint64_t length = kToTheEnd;
  int64_t new_file_size = 0;  // if not 0, MapReadWrite creates the file anew
  void* hint = nullptr;       // the preferred address of the view
};

// A file mapped into memory, which others may meanwhile only read. Failures show in its state and
// in the system's last error code. Not thread-safe.
class MappedFile {
 public:
  MappedFile() = default;
  ~MappedFile() { close(); }

  // Does nothing if already open. MapReadWrite extends a file that is too short.
  //
  // If the file can't be had, `length` zero bytes that belong to no file are mapped in its place.
  // The object is then open and failed(), and its size() is 0.
  void open(const MappedFileParams& params);
  void close();

  // Changes the size of a MapReadWrite file and maps it anew, from its offset to its end.
  void resize(int64_t newSize);

  bool isOpen() const { return data_ != nullptr; }
  bool operator!() const { return !isOpen(); }
  char* data() const { return data_; }
  size_t size() const { return file_.isOpen() ? view_size_ : 0; }
  MapMode mode() const { return params_.mode; }
  bool failed() const { return error_; }
  // Of the file that is mapped, while there is one.
  std::optional<platform::FileIdentity> identity() const { return file_.identity(); }

  static size_t alignment() { return platform::mappingAlignment(); }

 private:
  bool openFile();
  bool mapView();
  bool unmapView();
  void fail();

  char* data_ = nullptr;
  MappedFileParams params_;
  size_t view_size_ = 0;
  platform::File file_;
  bool error_ = false;
};

}  // namespace vexa
