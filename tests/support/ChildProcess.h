// A process of the test's own, forked to run one function and end. It is the only kind of process
// that tests signal or wait for: a fork that fails throws, where a bare id of -1 would have
// `kill` signal every process the user may, and `waitpid` reap another's child.
//
//     const ChildProcess sleeper([] { pause(); });
//     useTheId(sleeper.id());
//     // here `sleeper` is killed and reaped
#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>

class ChildProcess {
public:
    // The child runs `body` and ends, with success unless `body` throws, which it reports on
    // standard error. Throws `std::system_error` when no process can be made.
    explicit ChildProcess(const std::function<void()>& body);
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;
    // Kills the child if it has not been waited for, and reaps it.
    ~ChildProcess();

    pid_t id() const { return id_; }
    // Until it ends; the status as `waitpid` gives it, or -1 when it cannot be had.
    int wait();
    int kill();

private:
    pid_t id_;
    std::optional<int> status_;
};

// The id of a process of ours that has ended and been reaped, which no process has for a while.
pid_t endedProcessId();
