// Looking things up in a list of structs that have a `name`.
#pragma once

#include "engine/storage/JsonFile.h"

#include <optional>
#include <string_view>
#include <vector>

namespace engine {

template <class T>
std::optional<std::size_t> indexOfName(const std::vector<T>& list, std::string_view name) {
    for (std::size_t index = 0; index < list.size(); ++index) {
        if (list[index].name == name) {
            return index;
        }
    }
    return std::nullopt;
}

template <class T>
const T* findNamed(const std::vector<T>& list, std::string_view name) {
    const std::optional<std::size_t> index = indexOfName(list, name);
    return index ? &list[*index] : nullptr;
}

// For a name that a file gives at `field`, and must have defined by then.
template <class T>
std::size_t requireName(const std::vector<T>& list, const std::string& name,
                        const JsonValue& field) {
    const std::optional<std::size_t> index = indexOfName(list, name);
    if (!index) {
        field.refuse("refers to " + name + ", which is not defined before it");
    }
    return *index;
}

}  // namespace engine
