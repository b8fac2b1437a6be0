// Another program of this build, which is talked to line by line. It is ended with this object. If it cannot be
// started, or ends before it has answered, this program stops with an error.
#pragma once

#include <sys/types.h>

#include <cstdio>
#include <string>
#include <vector>

namespace lantern {

class Process {
public:
    /// The program lies beside this one.
    explicit Process(const std::string& program, std::vector<std::string> arguments = {});
    ~Process();
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;

    /// Returns when the program says that it has drawn it.
    void waitForFirstFrame();
    /// Sends an empty line, and reads the number that comes back.
    double ask();
    pid_t id() const { return id_; }

private:
    /// From its output or its log.
    std::string readLine();

    std::string program_;
    pid_t id_ = 0;
    std::FILE* line_ = nullptr;
};

/// In MiB: now, and the most since the process started.
double residentMemory(pid_t process);
double peakResidentMemory(pid_t process);

} // namespace lantern
