/*
 * Splits text into views of its own bytes, so the text must outlive the result.
 */
#include "engine/base/Utf8.h"

namespace engine {

namespace {

bool continuesCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) == 0x80U;
}

}  // namespace

std::vector<std::string_view> splitCharacters(std::string_view text) {
    std::vector<std::string_view> characters;
    while (!text.empty()) {
        // The first byte is taken unconditionally, so malformed text still shrinks on each round.
        std::size_t length = 1;
        while (length < text.size() && continuesCharacter(text[length])) {
            ++length;
        }
        characters.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return characters;
}

}  // namespace engine
