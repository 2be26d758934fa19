/*
 * Reads a skeleton's pages and named regions from a JSON file, and makes a page of its own for a
 * picture that has no region there. Both ways go through loadPage, which stores the page in the
 * atlas. That has to come before a region is made, since the region keeps a pointer to its stored
 * page.
 */
#include "engine/animation/Atlas.h"

#include "engine/animation/PictureField.h"
#include "engine/render/Texture.h"
#include "engine/storage/JsonFile.h"

namespace engine {

namespace {

AtlasRegion readRegion(const JsonValue& box, const AtlasPage& page) {
    const int pageWidth = page.texture->getWidth();
    const int pageHeight = page.texture->getHeight();
    const int left = box.item(0).integer(0, pageWidth - 1);
    const int top = box.item(1).integer(0, pageHeight - 1);
    const Size size(box.item(2).integer(1, pageWidth - left),
                    box.item(3).integer(1, pageHeight - top));
    // Divides pixels by the page's size: a box of 64 by 32 at (128, 0) on a page of 256 by 128
    // gets the corners (0.5, 0) and (0.75, 0.25).
    const auto onPage = [&](Vec2 pixel) {
        return Vec2(pixel.x / page.size.width, pixel.y / page.size.height);
    };
    const Vec2 corner(left, top);
    return {&page, size, onPage(corner), onPage(corner + size.toVec2())};
}

}  // namespace

bool Atlas::init(const std::string& path) {
    return readJsonFile(path, [this](const JsonValue& file) {
        for (const JsonValue& description : file["pages"].items()) {
            const AtlasPage& page =
                loadPage(description["picture"], description["smooth"].flag(true));
            for (const JsonValue& box : description["regions"].fields()) {
                regions_[box.name()] = readRegion(box, page);
            }
        }
    });
}

// A page made here is recorded under the picture's name, so asking again loads nothing. The
// reference stays good as regions are added, since std::map does not move its entries.
const AtlasRegion& Atlas::requireRegion(const JsonValue& picture) {
    const std::string name = picture.text();
    if (!regions_.contains(name)) {
        const AtlasPage& page = loadPage(picture, true);
        regions_[name] = {&page, page.size, {0, 0}, {1, 1}};
    }
    return regions_[name];
}

const AtlasPage& Atlas::loadPage(const JsonValue& picture, bool smooth) {
    Texture* texture = requirePicture(picture);
    if (!smooth) {
        texture->setFilter(Texture::Filter::Nearest);
    }
    return addPage({picture.text(), texture, texture->getSize(), smooth});
}

}  // namespace engine
