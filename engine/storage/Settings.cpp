/*
 * Keeps typed values in a map and mirrors them to one JSON object on disk. `open` fills the map,
 * the getters look a key up through `find` and check its type, and the setters go through `set`,
 * which marks the map as changed. `flush` writes the whole map back when it carries that mark and
 * `open` has left writing allowed.
 */
#include "engine/storage/Settings.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <limits>
#include <optional>
#include <utility>

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A null, a list or an object gives nothing. `open` then drops that entry, and the next write
// leaves it out of the file.
std::optional<Settings::Value> toValue(const Json& json) {
    if (json.is_boolean()) {
        return json.get<bool>();
    }
    // Must come before the integer test, which is also true for unsigned numbers.
    // 9223372036854775808 is one too large for `int64_t` and becomes a double; 5 passes on and
    // stays whole.
    if (json.is_number_unsigned() && !std::in_range<std::int64_t>(json.get<std::uint64_t>())) {
        return json.get<double>();
    }
    if (json.is_number_integer()) {
        return json.get<std::int64_t>();
    }
    if (json.is_number_float()) {
        return json.get<double>();
    }
    if (json.is_string()) {
        return json.get<std::string>();
    }
    return std::nullopt;
}

// Under a name that no earlier rescue has taken.
bool setAside(const std::string& path) {
    std::error_code error;
    std::string aside = path + ".unreadable";
    // Tries "x.unreadable", then "x.unreadable-2", "x.unreadable-3" and so on. An error in
    // `exists` counts as absent and ends the loop.
    for (int number = 2; fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.unreadable-{}", path, number);
    }
    fs::rename(path, aside, error);
    if (error) {
        logError("\"{}\" is unreadable and cannot be moved: {}", path, error.message());
    } else {
        logWarning("\"{}\" is unreadable; it is kept as \"{}\"", path, aside);
    }
    return !error;
}

}  // namespace

// The pointer leads into the map and holds until the key is removed or `open` replaces the map.
const Settings::Value* Settings::find(const std::string& key) const {
    const auto found = values_.find(key);
    return found == values_.end() ? nullptr : &found->second;
}

bool Settings::getBool(const std::string& key, bool fallback) const {
    // `std::get_if` gives null for a null pointer as well as for another type, so a missing key
    // needs no test of its own.
    const auto* value = std::get_if<bool>(find(key));
    return value != nullptr ? *value : fallback;
}

int Settings::getInt(const std::string& key, int fallback) const {
    const auto* value = std::get_if<std::int64_t>(find(key));
    // 3000000000 does not fit a 32-bit int and reads as the fallback instead of wrapping.
    return value != nullptr && std::in_range<int>(*value) ? static_cast<int>(*value) : fallback;
}

float Settings::getFloat(const std::string& key, float fallback) const {
    if (const auto* whole = std::get_if<std::int64_t>(find(key))) {
        return static_cast<float>(*whole);
    }
    const auto* value = std::get_if<double>(find(key));
    // Also false for NaN, which then reads as the fallback.
    const bool fits = value != nullptr && std::abs(*value) <= std::numeric_limits<float>::max();
    return fits ? static_cast<float>(*value) : fallback;
}

std::string Settings::getString(const std::string& key, const std::string& fallback) const {
    const auto* value = std::get_if<std::string>(find(key));
    return value != nullptr ? *value : fallback;
}

void Settings::setBool(const std::string& key, bool value) {
    set(key, value);
}

void Settings::setInt(const std::string& key, int value) {
    set(key, std::int64_t{value});
}

void Settings::setFloat(const std::string& key, float value) {
    set(key, double{value});
}

void Settings::setString(const std::string& key, const std::string& value) {
    set(key, value);
}

void Settings::set(const std::string& key, Value value) {
    // Variants of different types are unequal, so replacing whole 1 with float 1.0 counts as a
    // change.
    if (const Value* old = find(key); old == nullptr || *old != value) {
        values_[key] = std::move(value);
        changed_ = true;
    }
}

void Settings::remove(const std::string& key) {
    if (values_.erase(key) > 0) {
        changed_ = true;
    }
}

bool Settings::flush() {
    if (!changed_ || path_.empty()) {
        return true;
    }
    if (!mayWrite_) {
        logError("cannot write \"{}\": an unreadable file is in the way", path_);
        return false;
    }
    Json json = Json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    // Without `replace`, a string that is not valid UTF-8 would make `dump` throw.
    const std::string text = json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n';
    // A failed write keeps the mark, so the next `flush` tries again.
    changed_ = !writeFileAtomically(path_, text);
    return !changed_;
}

void Settings::open(const std::string& fullPath) {
    *this = {};
    path_ = fullPath;
    if (path_.empty()) {
        return;
    }
    // Even before the first save has ever been finished.
    removeAbandonedDrafts(path_);
    std::error_code error;
    // No file yet is the normal first run, with nothing to set aside.
    if (fs::status(path_, error).type() == fs::file_type::not_found) {
        return;
    }
    // With exceptions off, broken JSON gives a discarded value, which is no object and is set
    // aside like a list would be.
    const Json json = Json::parse(readFile(path_).value_or(""), nullptr, false);
    if (!json.is_object()) {
        // If the file cannot be moved, `flush` refuses to write until the next `open`, so that the
        // file is not overwritten.
        mayWrite_ = setAside(path_);
        return;
    }
    for (const auto& item : json.items()) {
        if (auto value = toValue(item.value())) {
            values_[item.key()] = std::move(*value);
        }
    }
}

Settings& settings() {
    // Not deleted, so it can still be used while other statics are destroyed at exit.
    static auto* instance = new Settings;
    return *instance;
}

}  // namespace engine
