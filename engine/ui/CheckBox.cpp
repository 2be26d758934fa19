/*
 * Flips its mark when a tap ends, then reports the new state.
 */
#include "engine/ui/CheckBox.h"

#include "engine/render/Texture.h"
#include "engine/ui/Pictures.h"

namespace engine {

void CheckBox::setSelectedPicture(const std::string& path) {
    selectedTexture_ = loadPicture(path);
}

Texture* CheckBox::getShownTexture() const {
    return selected_ && selectedTexture_ ? selectedTexture_.get() : Pressable::getShownTexture();
}

void CheckBox::onTouch(WidgetTouch phase, const Touch& /*touch*/) {
    if (phase != WidgetTouch::Ended) {
        return;
    }
    selected_ = !selected_;
    // Runs a copy, so a callback that calls `setChangeCallback` does not destroy the function
    // being run.
    if (const ChangeCallback callback = changeCallback_) {
        callback(this, selected_ ? CheckBoxEvent::Selected : CheckBoxEvent::Unselected);
    }
}

}  // namespace engine
