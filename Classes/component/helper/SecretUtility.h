// Scrambles a whole asset file with a repeating key. It keeps a table from being read at a
// glance, and is no protection.
#pragma once

#include <string>

class SecretUtility {
public:
    // The stored setting that holds the key.
    static constexpr const char* kKeySetting = "ScramblerKey";

    // The file's bytes, scrambled; none when it cannot be read.
    static std::string encryptFile(const std::string& path);
    static std::string decryptFile(const std::string& path) { return encryptFile(path); }
};
