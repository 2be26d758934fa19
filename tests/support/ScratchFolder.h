// A new, empty folder that is deleted with this object.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>

// mkdtemp overwrites the six X's of path_ in place, so path() gives the folder's real name.
// Copying is barred because each copy would delete the same folder.
class ScratchFolder {
public:
    ScratchFolder() : path_(std::filesystem::temp_directory_path() / "partyday-XXXXXX") {
        if (mkdtemp(path_.data()) == nullptr) {
            throw std::system_error(errno, std::generic_category(), path_);
        }
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder() {
        // With an error code a failed removal does not throw out of the destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};
