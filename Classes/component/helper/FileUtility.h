// The game's few direct dealings with the file system. Failure shows only in the results.
#pragma once

#include <string>

class FileUtility {
public:
    // True when the folder is there afterwards. Its parent must exist.
    static bool createDirectory(const std::string& path);
    // Creates the file, or cuts it to nothing.
    static bool createFile(const std::string& path);
    // Removes the files and folders inside a folder, or one plain file. Links are left alone.
    static void removeDir(const std::string& path);

    // Neither follows a symbolic link.
    static bool isDir(const std::string& path);
    static bool isFile(const std::string& path);
    // Whether it can be opened for reading.
    static bool isFileExist(const std::string& path);

    static std::string getFilePath(const std::string& folder, const std::string& name);
    // The text before the last slash, if that is two characters or more; else the path itself.
    static std::string getFileDirectory(const std::string& path);

    // These two ask the Java side. The count is of every file in a folder of the assets.
    static int getImgFileCount(const std::string& folder);
    static std::string getStoragePath();
};
