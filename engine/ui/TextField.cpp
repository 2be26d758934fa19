/*
 * Edits its text from the keyboard while it holds the focus, which is a single weak reference
 * shared by all fields. Each field listens to the keys for itself and ignores them without the
 * focus. Typing and deleting meet in edit(), which stores the new text and runs the callback.
 */
#include "engine/ui/TextField.h"

#include "engine/base/Utf8.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

Weak<TextField>& focus() {
    // Being weak, it does not keep a field alive.
    static Weak<TextField> field;
    return field;
}

}  // namespace

bool TextField::init(std::string text, std::string fontPath, float fontSize) {
    setTouchEnabled(true);
    input().addKeyListener(this, {.pressed = [this](Key key) { onKey(key); },
                                  .typed = [this](const std::string& typed) { onTyped(typed); }});
    return Text::init(std::move(text), std::move(fontPath), fontSize);
}

void TextField::setPlaceholder(std::string placeholder) {
    placeholder_ = std::move(placeholder);
    // The size may depend on the placeholder, so it is measured again.
    refresh();
}

void TextField::insertText(std::string_view typed) {
    std::string text = getString();
    auto length = static_cast<int>(splitCharacters(text).size());
    for (const std::string_view character : splitCharacters(typed)) {
        // Counts characters, not bytes: with a limit of 5 and 3 present, the first two typed get
        // in. Text already over the limit is not cut.
        if (maxLength_ <= 0 || length++ < maxLength_) {
            text += character;
        }
    }
    edit(std::move(text));
}

void TextField::deleteBackward() {
    const std::string& text = getString();
    if (!text.empty()) {
        // Takes off all the bytes of the last character, so a character of three bytes goes in one
        // press.
        edit(text.substr(0, text.size() - splitCharacters(text).back().size()));
    }
}

bool TextField::hasFocus() const {
    return focus() == this;
}

void TextField::onExit() {
    // Leaves the focus alone if another field has it.
    if (hasFocus()) {
        focus().reset();
    }
    Text::onExit();
}

const std::string& TextField::getShownString() const {
    return getString().empty() ? placeholder_ : getString();
}

void TextField::onTouch(WidgetTouch phase, const Touch& /*touch*/) {
    if (phase == WidgetTouch::Ended) {
        focus() = this;
    }
}

void TextField::onTyped(std::string_view typed) {
    if (hasFocus()) {
        insertText(typed);
    }
}

void TextField::onKey(Key key) {
    if (!hasFocus()) {
        return;
    }
    if (key == Key::Backspace) {
        deleteBackward();
    } else if (key == Key::Enter) {
        focus().reset();
    }
}

void TextField::edit(std::string text) {
    // Typing into a full field changes nothing, so the callback does not run.
    if (text == getString()) {
        return;
    }
    setString(std::move(text));
    // A copy, so that the callback can set another one while it runs.
    if (const ChangeCallback callback = changeCallback_) {
        callback(this);
    }
}

}  // namespace engine
