// The one full-length model that the map, the dress-up area and the room share through `GameData`.
#pragma once

#include <string>

namespace engine {
class Skeleton;
}

// Gives the shared model, loading it if there is none, in the current girl's skin and idling. It
// does not dress her. Null when the skeleton does not load.
engine::Skeleton* prepareDressModel();

// The root of a category's pictures. What she wears on her head comes from the make-up area.
std::string dressFolderOf(const std::string& category);
