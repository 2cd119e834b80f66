/*
 * Wraps the real resource lookup and the real system calls so that a test can damage one read or
 * watch temporary files. Both creating calls report a file to the shared monitor once it is open,
 * and closing reports its end, so a file enters the monitor's set and leaves it under the same
 * identity string.
 */
#include "tests/reliability/support/faulty_calls.h"

#include <span>
#include <vector>

#include "skins/resources.h"
#include "tests/support/platform/test_calls.h"

namespace zel::reliability {

skins::ResourceSource DamagedAt(int at) {
  // On the heap because the lambda holds its captures as constants; copies of the returned source
  // therefore share one count, whatever type or id they read.
  auto reads = std::make_shared<int>(0);
  auto damaged = std::make_shared<std::vector<uint8_t>>();
  return [=](std::string_view type, int id) -> std::span<const uint8_t> {
    std::span<const uint8_t> bytes = skins::FindSkinResource(type, id);
    if ((*reads)++ != at) return bytes;
    // The returned span points into this vector, which the source keeps alive after the call. An
    // odd size rounds down: 9 bytes leave 4.
    damaged->assign(bytes.begin(), bytes.begin() + bytes.size() / 2);
    return *damaged;
  };
}

void LiveFileMonitor::Created(const std::string& file) {
  std::lock_guard lock(mutex_);
  ++created_;
  // The insert fails when the identity is still in the set, so two creations with no deletion
  // between them count as one shared file.
  if (!live_.insert(file).second) ++shared_;
}

void LiveFileMonitor::Deleted(const std::string& file) {
  std::lock_guard lock(mutex_);
  live_.erase(file);
}

int LiveFileMonitor::SharedFiles() const {
  std::lock_guard lock(mutex_);
  return shared_;
}

int LiveFileMonitor::CreatedFiles() const {
  std::lock_guard lock(mutex_);
  return created_;
}

platform::FileHandle MonitoredSystemCalls::OpenNameless(const std::string& dir) {
  const platform::FileHandle file = SystemCalls::OpenNameless(dir);
  if (file.IsOpen()) monitor_->Created(test_platform::FileIdentity(file));
  return file;
}

platform::FileHandle MonitoredSystemCalls::MakeTemp(std::string& path_template) {
  const platform::FileHandle file = SystemCalls::MakeTemp(path_template);
  if (file.IsOpen()) monitor_->Created(test_platform::FileIdentity(file));
  return file;
}

int MonitoredSystemCalls::Close(platform::FileHandle file) {
  // Reported first: once the file is closed, the other thread may get the same inode.
  monitor_->Deleted(test_platform::FileIdentity(file));
  return SystemCalls::Close(file);
}

}  // namespace zel::reliability
