// Text is UTF-8 throughout the engine.
#pragma once

#include <string_view>
#include <vector>

namespace engine {

// The bytes of each character, in order.
std::vector<std::string_view> splitCharacters(std::string_view text);

}  // namespace engine
