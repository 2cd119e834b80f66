#include "tests/reliability/support/faulty_calls.h"

#include <errno.h>

#include <span>
#include <vector>

#include "skins/resources.h"

namespace zel::reliability {

bool CountdownSystemCalls::FailsNow(FailingCall call) {
  if (call != call_ || seen_++ != at_) return false;
  errno = code_;
  return true;
}

int CountdownSystemCalls::MakeTemp(std::string& path_template) {
  if (FailsNow(FailingCall::kMakeTemp)) return -1;
  return SystemCalls::MakeTemp(path_template);
}

ssize_t CountdownSystemCalls::Write(int fd, const void* data, size_t size) {
  if (FailsNow(FailingCall::kWrite)) return -1;
  return SystemCalls::Write(fd, data, size);
}

skins::ResourceSource DamagedAt(int at) {
  auto reads = std::make_shared<int>(0);
  auto damaged = std::make_shared<std::vector<uint8_t>>();
  return [=](std::string_view type, int id) -> std::span<const uint8_t> {
    std::span<const uint8_t> bytes = skins::FindSkinResource(type, id);
    if ((*reads)++ != at) return bytes;
    damaged->assign(bytes.begin(), bytes.begin() + bytes.size() / 2);
    return *damaged;
  };
}

void LiveFileMonitor::Created(const std::string& path) {
  std::lock_guard lock(mutex_);
  ++created_;
  if (!live_.insert(path).second) ++shared_;
}

void LiveFileMonitor::Deleted(const std::string& path) {
  std::lock_guard lock(mutex_);
  live_.erase(path);
}

int LiveFileMonitor::SharedFiles() const {
  std::lock_guard lock(mutex_);
  return shared_;
}

int LiveFileMonitor::CreatedFiles() const {
  std::lock_guard lock(mutex_);
  return created_;
}

int MonitoredSystemCalls::MakeTemp(std::string& path_template) {
  const int fd = SystemCalls::MakeTemp(path_template);
  if (fd >= 0) monitor_->Created(path_template);
  return fd;
}

int MonitoredSystemCalls::Unlink(const std::string& path) {
  // Reported first: once the name is free, the other thread may take it at once.
  monitor_->Deleted(path);
  return SystemCalls::Unlink(path);
}

}  // namespace zel::reliability
