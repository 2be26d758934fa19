// Text that can be edited. A tap gives it the focus and the enter key takes it away; typing goes
// to the field that has it.
#pragma once

#include "engine/ui/Text.h"

namespace engine {

enum class Key;

class TextField : public Text {
public:
    using ChangeCallback = std::function<void(TextField* sender)>;

    bool init(std::string text, std::string fontPath, float fontSize);

    // Shown while the field is empty.
    void setPlaceholder(std::string placeholder);
    // In characters; 0 is no limit.
    void setMaxLength(int length) { maxLength_ = length; }
    void setChangeCallback(ChangeCallback callback) { changeCallback_ = std::move(callback); }

    void insertText(std::string_view typed);
    void deleteBackward();

    bool hasFocus() const;
    void onExit() override;

protected:
    const std::string& getShownString() const override;
    void onTouch(WidgetTouch phase, const Touch& touch) override;

private:
    void onTyped(std::string_view typed);
    void onKey(Key key);
    void edit(std::string text);

    std::string placeholder_;
    int maxLength_ = 0;
    ChangeCallback changeCallback_;
};

}  // namespace engine
