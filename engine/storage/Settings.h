// Values that outlast the run, under text keys. They reach the disk at `flush`, and when the game
// goes to the background or quits. A missing value, or one of another type, reads as the default;
// only a whole number may also be read as a float.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace engine {

class Settings {
public:
    using Value = std::variant<bool, std::int64_t, double, std::string>;

    bool getBool(const std::string& key, bool fallback = false) const;
    int getInt(const std::string& key, int fallback = 0) const;
    float getFloat(const std::string& key, float fallback = 0) const;
    std::string getString(const std::string& key, const std::string& fallback = "") const;
    // Null when there is none.
    const Value* find(const std::string& key) const;

    void setBool(const std::string& key, bool value);
    void setInt(const std::string& key, int value);
    void setFloat(const std::string& key, float value);
    void setString(const std::string& key, const std::string& value);
    void remove(const std::string& key);

    // Writes nothing when nothing has changed. A failure is logged and leaves the old file.
    bool flush();

    // Forgets what is held and reads this file. One that is unreadable is set aside under another
    // name, and drafts that killed processes left beside it are removed. With an empty path the
    // settings live in memory only.
    void open(const std::string& fullPath);

private:
    void set(const std::string& key, Value value);

    std::string path_;
    std::map<std::string, Value> values_;
    bool changed_ = false;
    bool mayWrite_ = true;
};

Settings& settings();

}  // namespace engine
