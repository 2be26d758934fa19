// Objects kept under names, as sprite frames, frame animations and programs are.
#pragma once

#include "engine/base/Object.h"

#include <functional>
#include <map>
#include <string>
#include <string_view>

namespace engine {

template <class T>
class NamedCache {
public:
    // Replaces an entry of that name.
    void add(const std::string& name, T* object) { entries_[name] = object; }

    T* find(std::string_view name) const {
        const auto entry = entries_.find(name);
        return entry == entries_.end() ? nullptr : entry->second.get();
    }

    void remove(const std::string& name) { entries_.erase(name); }

    void removeIf(const std::function<bool(const T&)>& isUnwanted) {
        std::erase_if(entries_, [&](const auto& entry) {
            return !entry.second || isUnwanted(*entry.second);
        });
    }

    // Spares whatever something else still holds.
    void removeUnused() {
        removeIf([](const T& object) { return object.useCount() == 1; });
    }

    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    std::map<std::string, Ref<T>, std::less<>> entries_;
};

}  // namespace engine
