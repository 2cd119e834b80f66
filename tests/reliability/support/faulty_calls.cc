/*
 * Cuts short one chosen resource read, and keeps count of temporary files while they are open.
 * MonitoredSystemCalls passes its work to the real calls and names each descriptor by device and
 * inode. LiveFileMonitor holds those names in a set under one mutex, so loads on several threads
 * can report to the same monitor.
 */
#include "tests/reliability/support/faulty_calls.h"

#include <errno.h>
#include <sys/stat.h>

#include <span>
#include <vector>

#include "skins/resources.h"

namespace zel::reliability {

skins::ResourceSource DamagedAt(int at) {
  // Copies of the returned function share this counter and the buffer below. The buffer must also
  // outlive the call, because the span returned for the damaged read points into it.
  auto reads = std::make_shared<int>(0);
  auto damaged = std::make_shared<std::vector<uint8_t>>();
  return [=](std::string_view type, int id) -> std::span<const uint8_t> {
    std::span<const uint8_t> bytes = skins::FindSkinResource(type, id);
    if ((*reads)++ != at) return bytes;
    // The length rounds down, so 5 bytes leave 2.
    damaged->assign(bytes.begin(), bytes.begin() + bytes.size() / 2);
    return *damaged;
  };
}

void LiveFileMonitor::Created(const std::string& file) {
  std::lock_guard lock(mutex_);
  ++created_;
  // The insert fails when the name is still in the set, meaning its earlier holder has not yet
  // reported Deleted.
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

namespace {

std::string Identity(int fd) {
  struct stat info;
  if (fstat(fd, &info) != 0) return "unknown";
  return std::to_string(info.st_dev) + ":" + std::to_string(info.st_ino);
}

}  // namespace

int MonitoredSystemCalls::OpenNameless(const std::string& dir) {
  const int fd = SystemCalls::OpenNameless(dir);
  if (fd >= 0) monitor_->Created(Identity(fd));
  return fd;
}

int MonitoredSystemCalls::MakeTemp(std::string& path_template) {
  const int fd = SystemCalls::MakeTemp(path_template);
  if (fd >= 0) monitor_->Created(Identity(fd));
  return fd;
}

int MonitoredSystemCalls::Close(int fd) {
  // Reported first: once the descriptor is closed, the other thread may get the same inode.
  monitor_->Deleted(Identity(fd));
  return SystemCalls::Close(fd);
}

}  // namespace zel::reliability
