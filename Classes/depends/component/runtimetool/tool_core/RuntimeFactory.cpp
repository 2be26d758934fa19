/*
 * Maps class names to creator functions; registrations fill the map, and each successful lookup
 * calls the creator for a new object.
 */
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"

RuntimeFactory* RuntimeFactory::getInstance() {
    // Built on first use, so static registrations in other files can run in any order.
    static RuntimeFactory instance;
    return &instance;
}

void RuntimeFactory::registRuntime(const std::string& name, RuntimeCreator creator) {
    creators_.emplace(name, creator);
}

engine::Object* RuntimeFactory::getRuntimeByName(const std::string& name) const {
    const auto found = creators_.find(name);
    return found == creators_.end() ? nullptr : found->second();
}

std::vector<std::string> RuntimeFactory::getNames() const {
    std::vector<std::string> names;
    names.reserve(creators_.size());
    for (const auto& [name, creator] : creators_) {
        names.push_back(name);
    }
    return names;
}
