// Child processes of the benchmark: the real game for its start-up, and this benchmark
// again for the paced runs in a real window.
#pragma once

#include <sys/types.h>

#include <string>
#include <utility>
#include <vector>

// Environment changes for a child: a name with its value, or with "" to remove it.
using EnvironmentChanges = std::vector<std::pair<std::string, std::string>>;

class ChildProcess {
public:
    ChildProcess() = default;
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Ends the child if it is still running.
    ~ChildProcess();

    // Runs program with arguments in folder; its stdout and stderr come back through
    // ReadLine. False (with a line on stderr) when it cannot be started.
    bool Start(const std::string& program, const std::vector<std::string>& arguments,
               const std::string& folder, const EnvironmentChanges& changes);
    // The next line of the child's output without its line feed; false at its end or once
    // timeoutSeconds have passed without a whole line.
    bool ReadLine(std::string& line, double timeoutSeconds);
    // Asks the child to quit as a closed window would, then forces it; its exit status.
    int End();

private:
    void CloseOutput();

    pid_t pid = -1;
    int output = -1;
    std::string pending;
};
