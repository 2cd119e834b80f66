// System calls and resource tables that fail at a chosen moment, for fault injection under a
// whole ribbon, and a monitor of the temporary files that are alive at once.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "skins/resource_picture.h"
#include "skins/system_calls.h"

namespace zel::reliability {

enum class FailingCall { kMakeTemp, kWrite };

// The real calls, except that the `at`-th use (0-based) of one call fails with `code`.
class CountdownSystemCalls : public skins::SystemCalls {
 public:
  CountdownSystemCalls(FailingCall call, int at, int code) : call_(call), at_(at), code_(code) {}

  int MakeTemp(std::string& path_template) override;
  ssize_t Write(int fd, const void* data, size_t size) override;

 private:
  bool FailsNow(FailingCall call);

  FailingCall call_;
  int at_;
  int code_;
  int seen_ = 0;
};

// The embedded skins, except that the `at`-th resource read (0-based) comes back cut off
// halfway, the rest of its bytes lost.
skins::ResourceSource DamagedAt(int at);

// Temporary files alive right now across every loader that reports here, from any thread.
class LiveFileMonitor {
 public:
  void Created(const std::string& path);
  void Deleted(const std::string& path);
  // Creations of a path that another load still held.
  int SharedFiles() const;
  int CreatedFiles() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> live_;
  int shared_ = 0;
  int created_ = 0;
};

// The real calls, reporting each created and deleted file to a monitor.
class MonitoredSystemCalls : public skins::SystemCalls {
 public:
  explicit MonitoredSystemCalls(std::shared_ptr<LiveFileMonitor> monitor)
      : monitor_(std::move(monitor)) {}

  int MakeTemp(std::string& path_template) override;
  int Unlink(const std::string& path) override;

 private:
  std::shared_ptr<LiveFileMonitor> monitor_;
};

}  // namespace zel::reliability
