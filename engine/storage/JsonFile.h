// Reads a JSON asset without trusting it.
//
//     const bool isGood = readJsonFile(path, [&](const JsonValue& file) {
//         speed = file["speed"].number();  // must be there
//         loops = file["loops"].flag(false);  // may be left out
//     });
//
// A value that is not what the reader asks for ends the reading, and is logged with the path.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class JsonValue {
public:
    // No asset needs a number beyond this, and none within it overflows when it is worked with.
    static constexpr int kLargest = 100000;

    JsonValue(const nlohmann::json* value, std::string_view name) : value_(value), name_(name) {}

    // Whether it is there at all.
    explicit operator bool() const { return value_ != nullptr; }
    // The name of the field that it is, or is an item of.
    std::string name() const { return std::string(name_); }

    JsonValue operator[](const char* field) const;
    JsonValue item(std::size_t index) const;
    // Of a list, and of an object. What is not there has none.
    std::vector<JsonValue> items() const;
    std::vector<JsonValue> fields() const;

    float number() const;
    int integer(int least, int most) const;
    bool flag() const;
    std::string text() const;
    Vec2 point() const;
    Size size() const;
    Color color() const;

    float number(float fallback) const { return *this ? number() : fallback; }
    bool flag(bool fallback) const { return *this ? flag() : fallback; }
    std::string text(const char* fallback) const { return *this ? text() : fallback; }
    Vec2 point(Vec2 fallback) const { return *this ? point() : fallback; }
    Color color(Color fallback) const { return *this ? color() : fallback; }

    // One of the given words.
    template <class T>
    T choice(std::initializer_list<std::pair<std::string_view, T>> meanings) const {
        const std::string word = text();
        for (const auto& [known, meaning] : meanings) {
            if (known == word) {
                return meaning;
            }
        }
        refuse("cannot be " + word);
    }

    // Ends the reading. The complaint follows the field's name in the log.
    [[noreturn]] void refuse(const std::string& complaint) const;

private:
    const nlohmann::json* value_;
    std::string_view name_;
};

// False, after one log line, when the file is missing, is no JSON or is refused by `read`.
bool readJsonFile(const std::string& path, const std::function<void(const JsonValue&)>& read);

}  // namespace engine
