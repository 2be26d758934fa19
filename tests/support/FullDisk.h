// While one exists the disk is as good as full: a write to any file fails after its first few
// bytes.
#pragma once

#include <sys/resource.h>

#include <csignal>
#include <iostream>

class FullDisk {
public:
    FullDisk() : usualHandler_(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &usualLimit_);
        const rlimit tight{8, usualLimit_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &tight);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &usualLimit_);
        std::signal(SIGXFSZ, usualHandler_);
        // The log may have been going to a file.
        std::cerr.clear();
    }

private:
    void (*usualHandler_)(int);
    rlimit usualLimit_{};
};
