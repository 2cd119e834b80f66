// Resource tables that fail at a chosen moment, for fault injection under a whole ribbon, and
// a monitor of the temporary files that are alive at once. The system calls that fail at a
// chosen moment are the skins' ScriptedSystemCalls.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <set>
#include <string>

#include "skins/resource_picture.h"
#include "ui/platform/file_handle.h"
#include "ui/platform/system_calls.h"

namespace zel::reliability {

// The embedded skins, except that the `at`-th resource read (0-based) comes back cut off
// halfway, the rest of its bytes lost.
skins::ResourceSource DamagedAt(int at);

// Temporary files alive right now across every loader that reports here, from any thread,
// each known by its device and inode, since a nameless file has no path.
class LiveFileMonitor {
 public:
  void Created(const std::string& file);
  void Deleted(const std::string& file);
  // Creations of a file that another load still held.
  int SharedFiles() const;
  int CreatedFiles() const;

 private:
  mutable std::mutex mutex_;
  std::set<std::string> live_;
  int shared_ = 0;
  int created_ = 0;
};

// The real calls, reporting each file created to a monitor, and its end when its descriptor
// is closed (the last moment it can be told apart from a later file on the same inode).
class MonitoredSystemCalls : public platform::SystemCalls {
 public:
  explicit MonitoredSystemCalls(std::shared_ptr<LiveFileMonitor> monitor)
      : monitor_(std::move(monitor)) {}

  platform::FileHandle OpenNameless(const std::string& dir) override;
  platform::FileHandle MakeTemp(std::string& path_template) override;
  int Close(platform::FileHandle file) override;

 private:
  std::shared_ptr<LiveFileMonitor> monitor_;
};

}  // namespace zel::reliability
