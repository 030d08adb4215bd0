/*
 * Runs a program as a child and hands back its stdout and stderr line by line through one pipe.
 * Start builds the child's arguments and environment, forks and keeps the read end; ReadLine
 * gathers bytes in pending and cuts whole lines from it; End signals the child, reaps it and
 * closes the pipe. A pid or output of -1 means no child or no pipe. Start overwrites both, so a
 * second Start needs an End first.
 */
#include "bench/frame/child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "bench/frame/clocks.h"

extern char** environ;

namespace {

constexpr double kQuitGraceSeconds = 5.0;

std::vector<std::string> ChangedEnvironment(const EnvironmentChanges& changes) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        bool replaced = false;
        for (const auto& [name, value] : changes) {
            // The "=" makes the whole name match: a change to SDL_VIDEO leaves SDL_VIDEODRIVER=x11
            // alone.
            replaced = replaced || text.starts_with(name + "=");
        }
        if (!replaced) {
            environment.push_back(text);
        }
    }
    for (const auto& [name, value] : changes) {
        if (!value.empty()) {
            environment.push_back(name + "=" + value);
        }
    }
    return environment;
}

// The pointers aim into the strings themselves, so texts must stay alive and unchanged until
// execve; the closing null is how execve finds the end.
std::vector<char*> PointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

ChildProcess::~ChildProcess() {
    End();
}

bool ChildProcess::Start(const std::string& program, const std::vector<std::string>& arguments,
                         const std::string& folder, const EnvironmentChanges& changes) {
    // Everything the child needs is built before fork: only exec-safe calls follow it.
    std::vector<std::string> argumentTexts{program};
    argumentTexts.insert(argumentTexts.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environmentTexts = ChangedEnvironment(changes);
    std::vector<char*> argv = PointersTo(argumentTexts);
    std::vector<char*> envp = PointersTo(environmentTexts);

    int pipeEnds[2];
    // The flag closes both ends on exec, while the dup2 copies stay open as the child's stdout and
    // stderr.
    if (pipe2(pipeEnds, O_CLOEXEC) != 0) {
        std::perror("bench_frame: pipe");
        return false;
    }
    pid = fork();
    if (pid == 0) {
        dup2(pipeEnds[1], STDOUT_FILENO);
        dup2(pipeEnds[1], STDERR_FILENO);
        if (chdir(folder.c_str()) == 0) {
            execve(program.c_str(), argv.data(), envp.data());
        }
        // Reached only when chdir or execve failed: Start has still returned true, and the failure
        // shows as exit status 127 from End.
        _exit(127);
    }
    // While the parent held this write end, read would never report the end of the child's output.
    close(pipeEnds[1]);
    if (pid < 0) {
        std::perror("bench_frame: fork");
        close(pipeEnds[0]);
        return false;
    }
    output = pipeEnds[0];
    pending.clear();
    return true;
}

void ChildProcess::CloseOutput() {
    if (output >= 0) {
        close(output);
        output = -1;
    }
}

bool ChildProcess::ReadLine(std::string& line, double timeoutSeconds) {
    const double deadline = MonotonicSeconds() + timeoutSeconds;
    while (true) {
        if (const std::size_t end = pending.find('\n'); end != std::string::npos) {
            line = pending.substr(0, end);
            pending.erase(0, end + 1);
            return true;
        }
        const double left = deadline - MonotonicSeconds();
        if (output < 0 || left <= 0.0) {
            return false;
        }
        pollfd ready{output, POLLIN, 0};
        // Rounded up, so 0.4 ms left waits 1 ms instead of spinning on waits of 0.
        const int waitMs = static_cast<int>(std::ceil(left * 1000.0));
        if (poll(&ready, 1, waitMs) <= 0) {
            // A timeout or a signal goes back to the top, where the deadline decides.
            continue;
        }
        char buffer[4096];
        const ssize_t count = read(output, buffer, sizeof buffer);
        if (count <= 0) {
            if (count < 0 && errno == EINTR) {
                continue;
            }
            return false;
        }
        pending.append(buffer, static_cast<std::size_t>(count));
    }
}

int ChildProcess::End() {
    if (pid <= 0) {
        CloseOutput();
        return -1;
    }
    // SDL turns SIGTERM into a quit request, which the game treats as a closed window.
    kill(pid, SIGTERM);
    int status = 0;
    const double deadline = MonotonicSeconds() + kQuitGraceSeconds;
    while (waitpid(pid, &status, WNOHANG) == 0) {
        if (MonotonicSeconds() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &status, 0);
            break;
        }
        usleep(10000);
    }
    pid = -1;
    CloseOutput();
    // A child ended by a signal gives -1, as no child does.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}
