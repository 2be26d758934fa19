// Finding and reading assets. A relative path is tried under the asset root, and then under each
// search path in turn; an absolute one stands for itself.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Files {
public:
    // Also forgets the search paths.
    void setAssetRoot(const std::string& folder);
    const std::string& getAssetRoot() const { return root_; }
    // Relative to the asset root, or absolute; tried after those added before it.
    void addSearchPath(const std::string& folder);
    const std::vector<std::string>& getSearchPaths() const { return searchPaths_; }

    // Empty when there is no such file. Neither logs.
    std::string fullPath(const std::string& path) const;
    bool exists(const std::string& path) const { return !fullPath(path).empty(); }
    // Like `fullPath`, but a missing file is logged.
    std::string locate(const std::string& path) const;
    // The file's bytes; nothing, and one log line with the path and the reason, on failure.
    std::optional<std::string> read(const std::string& path) const;

    // Where the game may write, ending in a slash.
    const std::string& getHomeFolder() const { return home_; }
    void setHomeFolder(const std::string& folder);

private:
    std::string root_;
    std::string home_;
    std::vector<std::string> searchPaths_;
};

Files& files();

// These take paths of the file system, log their failures, and serve any thread.
std::optional<std::string> readFile(const std::string& fullPath);
// Whenever the process dies, the file is the old one or the new one, whole. The new one is written
// to a draft beside it, named for the process.
bool writeFileAtomically(const std::string& fullPath, std::string_view bytes);
// Removes the drafts of this file that were left by processes killed while writing them. A draft
// whose process still runs is left alone: another copy of the game may be saving into it.
void removeAbandonedDrafts(const std::string& fullPath);
// The same for the drafts in `folder` of every file whose name `isDraftedFile` accepts. A folder
// that cannot be listed is logged; a missing one holds no drafts.
void removeAbandonedDraftsIn(const std::string& folder,
                             const std::function<bool(std::string_view fileName)>& isDraftedFile);
// With its missing parents.
bool createFolder(const std::string& fullPath);

}  // namespace engine
