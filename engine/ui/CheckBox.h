// A picture that each tap ticks or unticks.
#pragma once

#include "engine/ui/Pressable.h"

namespace engine {

enum class CheckBoxEvent { Selected, Unselected };

class CheckBox : public Pressable {
public:
    using ChangeCallback = std::function<void(CheckBox* sender, CheckBoxEvent event)>;

    // Shown in place of the normal picture while the box is ticked.
    void setSelectedPicture(const std::string& path);

    bool isSelected() const { return selected_; }
    // Does not run the callback; only a tap does.
    void setSelected(bool selected) { selected_ = selected; }
    void setChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

    Texture* getShownTexture() const override;

protected:
    void onTouch(WidgetTouch phase, const Touch& touch) override;

private:
    Ref<Texture> selectedTexture_;
    ChangeCallback changeCallback_;
    bool selected_ = false;
};

}  // namespace engine
