// Makes effects and logics from the class names that tool tables give. A class becomes known by
// a static object beside its code:
//
//     const CreateDynamic kRegistered{"Logic_7", createRuntime<Logic_7>};
#pragma once

#include "engine/base/Object.h"

#include <map>
#include <string>
#include <vector>

// A new object from the release pool, or null.
using RuntimeCreator = engine::Object* (*)();

template <class T>
engine::Object* createRuntime() {
    return engine::create<T>();
}

class RuntimeFactory {
public:
    static RuntimeFactory* getInstance();

    // The first registration of a name wins.
    void registRuntime(const std::string& name, RuntimeCreator creator);
    // Null for a name that is not registered.
    engine::Object* getRuntimeByName(const std::string& name) const;
    std::vector<std::string> getNames() const;

private:
    std::map<std::string, RuntimeCreator> creators_;
};

struct CreateDynamic {
    CreateDynamic(const char* name, RuntimeCreator creator) {
        RuntimeFactory::getInstance()->registRuntime(name, creator);
    }
};
