/*
 * Wraps file system calls so that errors end in a result or in silence. The type checks go through
 * typeOf, which looks at a link itself and not at its target. removeDir depends on this to stay
 * within its folder as it recurses.
 */
#include "Classes/component/helper/FileUtility.h"

#include "Classes/depends/ZolvexLibrary/systemfunction/QMSystemFunction.h"

#include <sys/stat.h>

#include <cerrno>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

// Narrowed further by the user's own mask.
constexpr mode_t kFolderMode = 0775;

fs::file_type typeOf(const std::string& path) {
    std::error_code ignored;
    return fs::symlink_status(path, ignored).type();
}

}  // namespace

bool FileUtility::createDirectory(const std::string& path) {
    std::error_code ignored;
    // EEXIST also comes up for a plain file, hence the second check. That one follows links, so a
    // link to a folder counts.
    return mkdir(path.c_str(), kFolderMode) == 0 ||
           (errno == EEXIST && fs::is_directory(path, ignored));
}

bool FileUtility::createFile(const std::string& path) {
    return std::ofstream(path).is_open();
}

void FileUtility::removeDir(const std::string& path) {
    std::error_code error;
    if (isFile(path)) {
        fs::remove(path, error);
    }
    if (!isDir(path)) {
        return;
    }
    for (fs::directory_iterator entry(path, error); entry != fs::end(entry);
         entry.increment(error)) {
        removeDir(entry->path());
        // The call above has only emptied the subfolder. If a link is left in it, this remove
        // fails and the subfolder stays.
        if (isDir(entry->path())) {
            fs::remove(entry->path(), error);
        }
    }
}

bool FileUtility::isDir(const std::string& path) {
    return typeOf(path) == fs::file_type::directory;
}

bool FileUtility::isFile(const std::string& path) {
    return typeOf(path) == fs::file_type::regular;
}

bool FileUtility::isFileExist(const std::string& path) {
    return std::ifstream(path).is_open();
}

std::string FileUtility::getFilePath(const std::string& folder, const std::string& name) {
    return folder + (folder.ends_with('/') ? "" : "/") + name;
}

std::string FileUtility::getFileDirectory(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    // Without a slash rfind gives npos, the largest value, and substr returns the whole path.
    // "ab/c" gives "ab", but "a/b" comes back whole.
    return slash >= 2 ? path.substr(0, slash) : path;
}

int FileUtility::getImgFileCount(const std::string& folder) {
    return QMSystemFunction().listAssetFiles(folder);
}

std::string FileUtility::getStoragePath() {
    return QMSystemFunction().getSDCardPath();
}
