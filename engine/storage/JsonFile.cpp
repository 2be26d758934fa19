/*
 * Loads a JSON file and hands it to a callback as a JsonValue, a checked view into the parsed
 * document. Looking up an absent field or item gives a null value, and the complaint comes only
 * when something is asked of it. Complaints travel as a Refusal up to readJsonFile, which turns
 * them into a log line and false. The values point into a document that dies when readJsonFile
 * returns, so a callback must copy out what it keeps.
 */
#include "engine/storage/JsonFile.h"

#include "engine/base/Log.h"
#include "engine/storage/Files.h"

#include <nlohmann/json.hpp>

#include <charconv>
#include <stdexcept>

namespace engine {

namespace {

// A type of its own, so that readJsonFile catches only refusals and lets other exceptions from the
// callback through.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}  // namespace

JsonValue JsonValue::operator[](const char* field) const {
    if (value_ == nullptr || !value_->is_object()) {
        refuse("must be an object");
    }
    const auto found = value_->find(field);
    // Keeps the field's name even when it is absent, so that a later complaint can say "'width'
    // must be a number".
    return {found == value_->end() ? nullptr : &*found, field};
}

JsonValue JsonValue::item(std::size_t index) const {
    if (value_ == nullptr || !value_->is_array()) {
        refuse("must be a list");
    }
    return {index < value_->size() ? &(*value_)[index] : nullptr, name_};
}

std::vector<JsonValue> JsonValue::items() const {
    std::vector<JsonValue> all;
    // A missing list gives no items, while a value of another type is refused by item. The first
    // index past the end stops the loop.
    while (value_ != nullptr && item(all.size())) {
        all.push_back(item(all.size()));
    }
    return all;
}

std::vector<JsonValue> JsonValue::fields() const {
    std::vector<JsonValue> all;
    if (value_ == nullptr) {
        return all;
    }
    if (!value_->is_object()) {
        refuse("must be an object");
    }
    // Fields come sorted by key, not in the order of the file, as nlohmann::json stores them.
    for (auto field = value_->begin(); field != value_->end(); ++field) {
        all.emplace_back(&field.value(), field.key());
    }
    return all;
}

float JsonValue::number() const {
    if (value_ == nullptr || !value_->is_number()) {
        refuse("must be a number");
    }
    const auto value = value_->get<double>();
    if (std::abs(value) > kLargest) {
        refuse("is too large");
    }
    return static_cast<float>(value);
}

int JsonValue::integer(int least, int most) const {
    const auto value = static_cast<int>(std::lround(number()));
    // The range applies after rounding: 10.4 passes as 10 when the most is 10, and 10.5 becomes 11
    // and is refused.
    if (value < least || value > most) {
        refuse(fmt::format("must be from {} to {}", least, most));
    }
    return value;
}

bool JsonValue::flag() const {
    if (value_ == nullptr || !value_->is_boolean()) {
        refuse("must be true or false");
    }
    return value_->get<bool>();
}

std::string JsonValue::text() const {
    if (value_ == nullptr || !value_->is_string()) {
        refuse("must be a text");
    }
    return value_->get<std::string>();
}

Vec2 JsonValue::point() const {
    // A list of one is refused, as its second item is null; items after the second are ignored.
    return {item(0).number(), item(1).number()};
}

Size JsonValue::size() const {
    const Vec2 extent = point();
    if (extent.x < 0 || extent.y < 0) {
        refuse("cannot be negative");
    }
    return {extent.x, extent.y};
}

Color JsonValue::color() const {
    const std::string code = text();
    const char* end = code.data() + code.size();
    unsigned rgb = 0;
    if (code.size() != std::string_view("#rrggbb").size() || code[0] != '#' ||
        std::from_chars(code.data() + 1, end, rgb, 16).ptr != end) {
        refuse("must be a colour such as #ff8800, not " + code);
    }
    // "#ff8800" parses to 0xff8800, which gives 255, 136 and 0.
    const auto channel = [rgb](unsigned shift) { return static_cast<int>((rgb >> shift) & 0xFFU); };
    return {channel(16), channel(8), channel(0)};
}

void JsonValue::refuse(const std::string& complaint) const {
    throw Refusal(fmt::format("'{}' {}", name_, complaint));
}

bool readJsonFile(const std::string& path, const std::function<void(const JsonValue&)>& read) {
    const std::optional<std::string> bytes = files().read(path);
    if (!bytes) {
        return false;
    }
    // The false turns off exceptions, so malformed text comes back as a discarded value.
    const auto document = nlohmann::json::parse(*bytes, nullptr, false);
    if (document.is_discarded()) {
        logWarning("cannot load {}: it is not well-formed JSON", path);
        return false;
    }
    try {
        // A refusal midway undoes nothing that the callback has already done.
        read(JsonValue(&document, "the file"));
    } catch (const Refusal& refusal) {
        logWarning("cannot load {}: {}", path, refusal.what());
        return false;
    }
    return true;
}

}  // namespace engine
