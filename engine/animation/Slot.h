// A place in a skeleton's drawing order, which shows one attachment or none.
#pragma once

#include "engine/animation/Attachment.h"

#include <string>

namespace engine {

class Slot {
public:
    Slot(std::string name, std::size_t index) : name_(std::move(name)), index_(index) {}

    const std::string& getName() const { return name_; }
    std::size_t getIndex() const { return index_; }

    Attachment* getAttachment() const { return attachment_; }
    // One of the same skeleton's. It stays until the skin changes or an animation names another.
    void setAttachment(Attachment* attachment) { attachment_ = attachment; }

    // 0 to 1. Animations never change it: it multiplies the opacity that they key.
    float getAlpha() const { return alpha_; }
    void setAlpha(float alpha) { alpha_ = alpha; }

private:
    friend class Skeleton;

    std::string name_;
    std::size_t index_;
    std::string attachmentName_;
    Attachment* attachment_ = nullptr;
    float alpha_ = 1;
};

}  // namespace engine
