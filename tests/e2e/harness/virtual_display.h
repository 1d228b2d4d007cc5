// VirtualDisplay: an Xvfb server for Windows programs that open windows, when the test
// runs without a display of its own.
#pragma once

#include "process.h"

#include <string>

namespace e2e {

class VirtualDisplay {
  public:
    VirtualDisplay() = default;
    ~VirtualDisplay(); // stops the server
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    // Starts Xvfb on the first free display number from firstNumber on (a display whose
    // lock file or socket exists is taken), logging to logPath. True once its socket is
    // there; false, with the reason in *error, when no display could be started.
    bool Start(int firstNumber, const std::string& logPath, std::string* error);
    // Ends the server by its process id.
    void Stop();

    // ":71" and the like; empty until started.
    const std::string& Name() const { return name_; }

  private:
    Process server_;
    std::string name_;
};

} // namespace e2e
