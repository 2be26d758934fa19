// The pictures of a skeleton: pages, and named regions on them (docs/file-formats.md).
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"

#include <deque>
#include <map>
#include <string>

namespace engine {

class JsonValue;
class Texture;

struct AtlasPage {
    std::string name;
    Ref<Texture> texture;
    Size size;
    bool smooth = true;
};

struct AtlasRegion {
    const AtlasPage* page = nullptr;
    Size size;
    // Top left and bottom right, in the page's texture coordinates.
    Vec2 firstCorner;
    Vec2 secondCorner{1, 1};
    bool rotated = false;  // Our packer never turns a picture.
};

class Atlas : public Object {
public:
    bool init(const std::string& path);

    // Pages never move, so pointers to them stay good.
    const std::deque<AtlasPage>& getPages() const { return pages_; }
    AtlasPage& addPage(AtlasPage page) { return pages_.emplace_back(std::move(page)); }

    // For a skeleton file's `picture`: the region of that name or, failing that, the picture file
    // of that path, which becomes a page of its own.
    const AtlasRegion& requireRegion(const JsonValue& picture);

private:
    const AtlasPage& loadPage(const JsonValue& picture, bool smooth);

    std::deque<AtlasPage> pages_;
    std::map<std::string, AtlasRegion> regions_;
};

}  // namespace engine
