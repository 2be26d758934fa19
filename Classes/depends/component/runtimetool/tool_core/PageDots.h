// A row of dots, one of them lit, that stands on its origin and is centred on it.
#pragma once

#include "engine/scene/Node.h"

#include <string>

class PageDots : public engine::Node {
public:
    // Fails if the normal picture cannot be loaded.
    bool init(const std::string& normalImage, const std::string& selectedImage);

    void addDot();
    // Counts from 0.
    void select(int index);

private:
    std::string normalImage_;
    std::string selectedImage_;
};
