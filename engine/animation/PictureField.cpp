/*
 * Looks for the file before asking the texture cache, so that a missing picture and a failed load
 * both end in the field's refusal.
 */
#include "engine/animation/PictureField.h"

#include "engine/render/TextureCache.h"
#include "engine/storage/Files.h"
#include "engine/storage/JsonFile.h"

namespace engine {

Texture* requirePicture(const JsonValue& field) {
    const std::string path = field.text();
    Texture* texture = files().exists(path) ? textureCache().load(path) : nullptr;
    if (texture == nullptr) {
        field.refuse("names " + path + ", which cannot be loaded");
    }
    return texture;
}

}  // namespace engine
