/*
 * Makes one node from its description and sets the fields that belong to its kind.
 * `createNodeOfKind` picks a maker function by the word in "kind", and related makers share the
 * templates `makeFilled`, `makePressable` and `makeWritten`. A field asked for without a fallback
 * must be there. Name, place, colour and children are left to the caller, which handles them alike
 * for all kinds.
 */
#include "engine/ui/NodeKinds.h"

#include "engine/scene/Sprite.h"
#include "engine/storage/JsonFile.h"
#include "engine/ui/BitmapText.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/LoadingBar.h"
#include "engine/ui/Pictures.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"

namespace engine {

namespace {

using Maker = Node* (*)(const JsonValue&);

// Has no fields of its own; the parameter is there to match `Maker`.
Node* makePlainNode(const JsonValue& /*description*/) {
    return create<Node>();
}

Node* makeSprite(const JsonValue& description) {
    auto* sprite = create<Sprite>();
    sprite->setTexture(loadPicture(description["picture"].text("")));
    // Left out or false, the sprite keeps the blend it was created with.
    if (description["additive"].flag(false)) {
        sprite->setBlend(kBlendAdditive);
    }
    return sprite;
}

Node* makeImage(const JsonValue& description) {
    auto* image = create<ImageView>(description["picture"].text(""));
    image->setBorder(description["border"].number(0));
    return image;
}

// Shared by the panel and the scroll view, which differ in whether they clip when "clips" is left
// out. It returns the concrete type, so the caller can go on to set its own fields without a cast.
template <class T>
T* makeFilled(const JsonValue& description, bool clipsByDefault) {
    auto* panel = create<T>();
    if (const JsonValue fill = description["fill"]) {
        // Read only when there is a fill. 0.5 gives 127.5, which rounds to 128.
        const auto alpha = std::lround(255 * description["fill_opacity"].number(1));
        panel->setFill(fill.color().withAlpha(static_cast<int>(alpha)));
    }
    panel->setPicture(description["picture"].text(""), description["border"].number(0));
    panel->setClipsChildren(description["clips"].flag(clipsByDefault));
    return panel;
}

Node* makePanel(const JsonValue& description) {
    return makeFilled<Panel>(description, false);
}

Node* makeScrollView(const JsonValue& description) {
    using Direction = ScrollView::Direction;
    auto* view = makeFilled<ScrollView>(description, true);
    // Without the field the view keeps its own default direction; an unknown word is refused.
    if (const JsonValue direction = description["direction"]) {
        view->setDirection(direction.choice<Direction>({{"horizontal", Direction::Horizontal},
                                                        {"vertical", Direction::Vertical},
                                                        {"both", Direction::Both}}));
    }
    // Has no fallback, so a scroll view must state its inner size.
    view->setInnerSize(description["inner_size"].size());
    view->setBounces(description["bounces"].flag(true));
    return view;
}

// Covers the pictures and zoom that buttons and check boxes have in common. The three pictures may
// each be left out.
template <class T>
T* makePressable(const JsonValue& description) {
    auto* widget = create<T>(description["picture"].text(""), description["pressed"].text(""),
                             description["disabled"].text(""));
    widget->setPressedZoom(description["zoom"].number(Pressable::kDefaultZoom));
    return widget;
}

Node* makeButton(const JsonValue& description) {
    return makePressable<Button>(description);
}

// Sets the ticked picture and the starting state on top of the common fields.
Node* makeCheckBox(const JsonValue& description) {
    auto* box = makePressable<CheckBox>(description);
    box->setSelectedPicture(description["ticked"].text(""));
    box->setSelected(description["selected"].flag(false));
    return box;
}

// Takes a list of two words, across and then up, such as "left" and "top". Both must be there once
// "align" is given.
void align(Text& text, const JsonValue& words) {
    text.setAlignment(words.item(0).choice<HorizontalAlign>({{"left", HorizontalAlign::Left},
                                                             {"centre", HorizontalAlign::Center},
                                                             {"right", HorizontalAlign::Right}}),
                      words.item(1).choice<VerticalAlign>({{"bottom", VerticalAlign::Bottom},
                                                           {"centre", VerticalAlign::Center},
                                                           {"top", VerticalAlign::Top}}));
}

// The text may be left out, but the font and its size may not.
template <class T>
T* makeWritten(const JsonValue& description) {
    auto* text = create<T>(description["text"].text(""), description["font"].text(),
                           description["font_size"].number());
    // `create` gives null when the text cannot be set up. Refusing here ends the reading, so the
    // setters below do not meet a null pointer.
    if (text == nullptr) {
        description["font"].refuse("cannot be loaded");
    }
    text->setTextColor(description["ink"].color(kWhite));
    // A list of two: the colour, then a number.
    if (const JsonValue outline = description["outline"]) {
        text->setOutline(outline.item(0).color(), outline.item(1).number());
    }
    if (const JsonValue words = description["align"]) {
        align(*text, words);
    }
    return text;
}

Node* makeText(const JsonValue& description) {
    return makeWritten<Text>(description);
}

Node* makeTextField(const JsonValue& description) {
    auto* field = makeWritten<TextField>(description);
    field->setPlaceholder(description["placeholder"].text(""));
    // The cast drops the fraction, so 12.9 becomes 12.
    field->setMaxLength(static_cast<int>(description["max_length"].number(0)));
    return field;
}

Node* makeBitmapText(const JsonValue& description) {
    // Only the first character of "first" counts; it names the character in the top left cell.
    auto* text = create<BitmapText>(description["text"].text(""), description["picture"].text(),
                                    description["cell"].size(), description["first"].text("0")[0]);
    // Covers both failures of `BitmapText::init`: a picture that does not load and a cell that
    // does not fit it.
    if (text == nullptr) {
        description["picture"].refuse("cannot be cut into cells");
    }
    return text;
}

Node* makeLoadingBar(const JsonValue& description) {
    auto* bar = create<LoadingBar>(description["picture"].text(""));
    // A bar without the field starts full, while a slider starts at 0.
    bar->setPercent(description["percent"].number(100));
    return bar;
}

Node* makeSlider(const JsonValue& description) {
    auto* slider = create<Slider>(description["track"].text(""), description["filled"].text(""),
                                  description["knob"].text(""));
    // The slider takes whole percents, so 37.8 becomes 37.
    slider->setPercent(static_cast<int>(description["percent"].number(0)));
    return slider;
}

}  // namespace

Node* createNodeOfKind(const JsonValue& description) {
    // These words are part of the file format, so renaming one breaks the layouts that use it. A
    // new kind needs a maker and a row here; a word without a row is refused.
    const auto make = description["kind"].choice<Maker>({
        {"node", makePlainNode},
        {"sprite", makeSprite},
        {"image", makeImage},
        {"panel", makePanel},
        {"scroll_view", makeScrollView},
        {"button", makeButton},
        {"check_box", makeCheckBox},
        {"text", makeText},
        {"text_field", makeTextField},
        {"bitmap_text", makeBitmapText},
        {"loading_bar", makeLoadingBar},
        {"slider", makeSlider},
    });
    return make(description);
}

}  // namespace engine
