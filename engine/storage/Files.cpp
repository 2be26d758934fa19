/*
 * Finds assets under a root and its search paths, reads whole files, and replaces files in one
 * step. A read goes through locate and fullPath before it reaches readFile, so a missing file is
 * logged once, with the path that was asked for. A write fills a draft beside the target and
 * renames it over the target only when the bytes are on disk. The draft's name carries the
 * writer's process id, which the clean-up parses back to tell drafts of ended processes from those
 * still being written.
 */
#include "engine/storage/Files.h"

#include "engine/base/Log.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Far above any file of a game, and far below what would exhaust memory.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{64} << 20U;

// Shared by draftPath and readDraftName. If it changes, drafts already on disk under the old
// ending are no longer recognised.
constexpr std::string_view kDraftEnding = ".part";

// An empty folder stays empty, since a lone slash would turn the relative paths joined to it into
// absolute ones.
std::string withSlash(const std::string& folder) {
    return folder.empty() || folder.ends_with('/') ? folder : folder + '/';
}

bool isFile(const std::string& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// A write may take only part of the bytes: if 4 of 10 go out, the next round offers the other 6.
// An interrupted call is tried again, while a result of zero counts as failure, so the loop cannot
// spin.
bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        if (written > 0) {
            bytes.remove_prefix(written);
        } else if (written == 0 || errno != EINTR) {
            return false;
        }
    }
    return true;
}

bool writeToDisk(const std::string& path, std::string_view bytes) {
    const int file = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (file < 0) {
        return false;
    }
    // The flush must come before the caller's rename, or a power cut could leave the final name on
    // a file whose bytes never reached the disk.
    const bool written = writeAll(file, bytes) && ::fsync(file) == 0;
    // Close comes first in the condition so that the descriptor is released even when writing
    // failed.
    return ::close(file) == 0 && written;
}

// Named for the process, so that two running games never write into one draft.
std::string draftPath(const std::string& fullPath, pid_t writer) {
    // Process 4711 writing "save.json" gets "save.json.4711.part".
    return fmt::format("{}.{}{}", fullPath, writer, kDraftEnding);
}

struct Draft {
    std::string_view of;  // Within the name that it was read from.
    pid_t writer;
};

// What `draftPath` made this name from, when it is exactly a name that `draftPath` makes.
std::optional<Draft> readDraftName(std::string_view name) {
    if (!name.ends_with(kDraftEnding)) {
        return std::nullopt;
    }
    name.remove_suffix(kDraftEnding.size());
    // The last dot is the one that counts: "save.json.4711" splits into "save.json" and 4711. A
    // name with nothing before that dot or nothing after it is refused.
    const std::size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || dot + 1 == name.size()) {
        return std::nullopt;
    }
    const std::string_view number = name.substr(dot + 1);
    // Only a plain positive number: "0", "-1" and the like would ask about groups of processes.
    if (number.front() < '1' || number.front() > '9') {
        return std::nullopt;
    }
    pid_t writer = 0;
    const char* end = number.data() + number.size();
    const auto [stop, problem] = std::from_chars(number.data(), end, writer);
    // Parsing stops at the first character that is no digit, so "12x" ends short of the end, and a
    // number too big for a pid_t reports a problem.
    if (problem != std::errc() || stop != end) {
        return std::nullopt;
    }
    return Draft{name.substr(0, dot), writer};
}

// A process id that another program has taken since reads as running, which keeps a dead draft
// only until that program ends.
bool hasEnded(pid_t process) {
    // Signal 0 delivers nothing and only asks whether the process exists. Being denied permission
    // means that it does, so only ESRCH counts as ended.
    return ::kill(process, 0) != 0 && errno == ESRCH;
}

void removeIfAbandoned(const fs::directory_entry& entry,
                       const std::function<bool(std::string_view)>& isDraftedFile) {
    // Must outlive the draft below, whose name is a view into this string.
    const std::string name = entry.path().filename();
    const std::optional<Draft> draft = readDraftName(name);
    std::error_code unknown;
    // A link or a folder of that name is not a draft: only a file is ever written as one.
    if (!draft || entry.symlink_status(unknown).type() != fs::file_type::regular ||
        !isDraftedFile(draft->of) || !hasEnded(draft->writer)) {
        return;
    }
    // Another copy of the game, starting at the same moment, may have removed it first.
    if (::unlink(entry.path().c_str()) == 0) {
        logInfo("removed \"{}\", which an ended process left", entry.path().native());
    } else if (errno != ENOENT) {
        const std::string reason = std::generic_category().message(errno);
        logWarning("cannot remove \"{}\": {}", entry.path().native(), reason);
    }
}

}  // namespace

void Files::setAssetRoot(const std::string& folder) {
    std::error_code error;
    // Made absolute, so that a later change of the working directory does not move the assets. An
    // empty root leaves relative paths to the working directory.
    root_ = folder.empty() ? folder : withSlash(fs::absolute(folder, error));
    searchPaths_.clear();
}

void Files::addSearchPath(const std::string& folder) {
    searchPaths_.push_back(withSlash(folder));
}

void Files::setHomeFolder(const std::string& folder) {
    home_ = withSlash(folder);
}

std::string Files::fullPath(const std::string& path) const {
    // Search paths pass through here too, so an absolute one is not put under the root. With root
    // "/game/" and search path "hd/", "a.png" is tried as "/game/a.png" and then as
    // "/game/hd/a.png".
    const auto rooted = [this](const std::string& any) {
        return any.starts_with('/') ? any : root_ + any;
    };
    if (isFile(rooted(path))) {
        return rooted(path);
    }
    if (!path.starts_with('/')) {
        for (const std::string& folder : searchPaths_) {
            if (std::string candidate = rooted(folder + path); isFile(candidate)) {
                return candidate;
            }
        }
    }
    return {};
}

std::string Files::locate(const std::string& path) const {
    std::string found = fullPath(path);
    if (found.empty()) {
        logWarning("cannot load \"{}\": no such file", path);
    }
    return found;
}

std::optional<std::string> Files::read(const std::string& path) const {
    const std::string found = locate(path);
    return found.empty() ? std::nullopt : readFile(found);
}

Files& files() {
    // Never destroyed, so destructors that run at exit can still use it.
    static auto* instance = new Files;
    return *instance;
}

std::optional<std::string> readFile(const std::string& fullPath) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(fullPath, error);
    // Checked before the buffer is allocated, so an oversized file costs no memory.
    if (error || size > kMaxFileBytes) {
        logWarning("cannot load \"{}\": {}", fullPath, error ? error.message() : "it is too large");
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    std::ifstream file(fullPath, std::ios::binary);
    // A file that shrank since it was measured fails here instead of coming back padded with
    // zeros. An empty file succeeds with an empty string.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) {
        logWarning("cannot load \"{}\": it cannot be read", fullPath);
        return std::nullopt;
    }
    return bytes;
}

bool writeFileAtomically(const std::string& fullPath, std::string_view bytes) {
    const std::string draft = draftPath(fullPath, ::getpid());
    if (writeToDisk(draft, bytes) && std::rename(draft.c_str(), fullPath.c_str()) == 0) {
        return true;
    }
    // Fetched before logging and unlinking, either of which may overwrite errno.
    const std::string reason = std::generic_category().message(errno);
    logError("cannot write \"{}\": {}", fullPath, reason);
    ::unlink(draft.c_str());
    return false;
}

void removeAbandonedDrafts(const std::string& fullPath) {
    const fs::path file(fullPath);
    // A bare name such as "save.json" has no parent path, and an empty path cannot be listed.
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    const std::string fileName = file.filename();
    removeAbandonedDraftsIn(folder,
                            [&fileName](std::string_view name) { return name == fileName; });
}

void removeAbandonedDraftsIn(const std::string& folder,
                             const std::function<bool(std::string_view)>& isDraftedFile) {
    std::error_code error;
    fs::directory_iterator entry(folder, error);
    // Uses increment because the ++ operator would throw on failure. An error, whether from
    // opening the folder or from a later step, ends the loop and is reported below.
    for (const fs::directory_iterator end; !error && entry != end; entry.increment(error)) {
        removeIfAbandoned(*entry, isDraftedFile);
    }
    // A missing folder holds no drafts.
    if (error && error != std::errc::no_such_file_or_directory) {
        logWarning("cannot look for abandoned drafts in \"{}\": {}", folder, error.message());
    }
}

bool createFolder(const std::string& fullPath) {
    std::error_code error;
    fs::create_directories(fullPath, error);
    // Success is judged by the error alone, as create_directories also returns false when the
    // folder already exists.
    if (error) {
        logError("cannot create \"{}\": {}", fullPath, error.message());
    }
    return !error;
}

}  // namespace engine
