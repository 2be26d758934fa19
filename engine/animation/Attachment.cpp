/*
 * Stores attachments by slot and name; adding under a taken key overwrites that entry in place, so
 * pointers from find stay valid.
 */
#include "engine/animation/Attachment.h"

namespace engine {

Attachment* Skin::find(std::size_t slotIndex, const std::string& name) {
    const auto found = attachments_.find({slotIndex, name});
    return found != attachments_.end() ? &found->second : nullptr;
}

void Skin::add(std::size_t slotIndex, std::string name, Attachment attachment) {
    attachments_[{slotIndex, std::move(name)}] = std::move(attachment);
}

}  // namespace engine
