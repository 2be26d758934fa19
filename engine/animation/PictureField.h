// A picture that a file cannot do without.
#pragma once

namespace engine {

class JsonValue;
class Texture;

// Loads the picture whose path the field holds; the file is refused if that fails.
Texture* requirePicture(const JsonValue& field);

}  // namespace engine
