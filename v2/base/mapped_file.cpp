/*
 * Maps a stretch of a file into memory. Opening settles the view's size before mapping it, and
 * resizing unmaps, changes the file and maps again, so pointers into the old view must not be
 * kept. When no view results, fail() closes the file and resets the parameters.
 */
#include "base/mapped_file.h"

#include <algorithm>
#include <utility>

namespace vexa {

using platform::MapAccess;
using platform::OpenMode;

void MappedFile::open(const MappedFileParams& params) {
  if (isOpen()) return;
  params_ = params;
  view_size_ = params.length == MappedFileParams::kToTheEnd ? 0 : params.length;

  // A failure here does not end the call: mapView still runs with the file closed and the offset
  // at 0, and error_ stays true even if that works.
  error_ = !openFile();
  if (error_) {
    file_.close();
    params_.offset = 0;
  }
  if (!mapView()) fail();
}

void MappedFile::close() {
  if (!isOpen()) return;
  // Kept in a variable so that the file is closed even when unmapping fails.
  const bool unmapped = unmapView();
  error_ = !file_.close() || !unmapped;
  params_ = {};
}

void MappedFile::resize(int64_t newSize) {
  if (!isOpen() || params_.mode != MapReadWrite || newSize <= params_.offset) return;
  const auto fileSize = static_cast<uint64_t>(newSize);
  // The view goes first, because Windows refuses to shorten a file while it is mapped.
  if (!unmapView() || !file_.resize(fileSize) || !file_.reserve(fileSize)) return fail();
  view_size_ = static_cast<size_t>(newSize - params_.offset);
  if (!mapView()) fail();
}

// Leaves the file long enough for the view.
bool MappedFile::openFile() {
  const bool writes = params_.mode == MapReadWrite;
  const bool creates = writes && params_.new_file_size != 0;
  OpenMode mode = writes ? OpenMode::kReadWrite : OpenMode::kRead;
  if (creates) mode = OpenMode::kCreate;
  if (!file_.open(params_.path.toString(), mode)) return false;
  if (creates && !file_.reserve(static_cast<uint64_t>(params_.new_file_size))) return false;

  const std::optional<uint64_t> fileSize = file_.size();
  if (!fileSize) return false;
  const auto offset = static_cast<uint64_t>(params_.offset);
  // A file of 100 bytes leaves 60 from offset 40, and 0 rather than a wrapped number from offset
  // 300.
  const uint64_t available = std::max(*fileSize, offset) - offset;
  if (params_.length == MappedFileParams::kToTheEnd) view_size_ = available;
  if (writes) return file_.reserve(offset + view_size_);

  // A view beyond the end of the file would fault when it is read; an empty one fails to map.
  if (view_size_ > available) view_size_ = 0;
  return true;
}

bool MappedFile::mapView() {
  if (view_size_ == 0 || params_.mode == MapNone) return false;
  MapAccess access = params_.mode == MapReadOnly ? MapAccess::kRead : MapAccess::kReadWrite;
  if (params_.mode == MapPrivate) access = MapAccess::kCopyOnWrite;

  const auto mapAt = [&](void* hint) {
    return static_cast<char*>(
        file_.map(access, static_cast<uint64_t>(params_.offset), view_size_, hint));
  };
  data_ = mapAt(params_.hint);
  // The hint is only a wish; if mapping there fails, the system picks the address.
  if (!data_ && params_.hint) data_ = mapAt(nullptr);
  return isOpen();
}

bool MappedFile::unmapView() { return platform::unmap(std::exchange(data_, nullptr), view_size_); }

void MappedFile::fail() {
  file_.close();
  params_ = {};
  error_ = true;
}

}  // namespace vexa
