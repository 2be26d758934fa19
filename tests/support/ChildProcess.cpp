#include "tests/support/ChildProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <system_error>

ChildProcess::ChildProcess(const std::function<void()>& body) : id_(::fork()) {
    if (id_ < 0) {
        throw std::system_error(errno, std::generic_category(), "cannot start a child process");
    }
    if (id_ == 0) {
        // Nothing that the parent set up, such as the test runner, may go on in here.
        try {
            body();
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            ::_exit(EXIT_FAILURE);
        } catch (...) {
            ::_exit(EXIT_FAILURE);
        }
        ::_exit(EXIT_SUCCESS);
    }
}

ChildProcess::~ChildProcess() {
    kill();
}

int ChildProcess::wait() {
    if (!status_) {
        int status = 0;
        pid_t reaped = -1;
        do {
            reaped = ::waitpid(id_, &status, 0);
        } while (reaped < 0 && errno == EINTR);
        status_ = reaped == id_ ? status : -1;
    }
    return *status_;
}

// Until it is reaped the id stays the child's, so the signal cannot reach any other process.
int ChildProcess::kill() {
    if (!status_) {
        ::kill(id_, SIGKILL);
    }
    return wait();
}

pid_t endedProcessId() {
    ChildProcess child([] {});
    child.wait();
    return child.id();
}
