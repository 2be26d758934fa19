// A screen built from a layout file. Its buttons and check boxes report to `onButtonClick` and
// `onCheckBoxClick`, which tell them apart by name:
//
//     void Shop::onButtonClick(Widget* sender, WidgetTouch type) {
//         if (type == WidgetTouch::Ended && sender->getName() == "btn_close") {
//             playAnimationThen("out", [this] { removeFromParent(); });
//         }
//     }
//
// A screen that sets an event mark reports its entry and the length of its stay to analytics.
#pragma once

#include "Classes/ui/CFLayer.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/CheckBox.h"
#include "engine/ui/Timeline.h"

#include <cstdint>

class StudioLayer : public CFLayer {
public:
    using ButtonCallback = engine::Widget::TouchCallback;
    using CheckBoxCallback = engine::CheckBox::ChangeCallback;

    static StudioLayer* createWithCSB(const std::string& path);
    // From the older kind of layout file, which has no timeline and is not wired.
    static StudioLayer* create(const std::string& path);

    // Both succeed with an empty path or a file that does not load: there is then no root node.
    bool initWithCSBFile(const std::string& path);
    bool initWithFile(const std::string& path);
    // For a screen that is nothing without its layout: fails unless the file loads.
    bool initWithRequiredLayout(const std::string& path);

    engine::Node* getRootNode() const { return rootNode_; }
    engine::Timeline* getActionTimeLine() const { return timeline_; }
    // Without a timeline nothing is played, and `done` runs at once.
    void playAnimation(std::string_view name, bool loop = false);
    void playAnimationThen(std::string_view name, std::function<void()> done);

    // Later calls change the picture of the same sprite.
    void setBackground(const std::string& path);

    // Null when there is no root, no such node, or it is no T. A widget gets the callback, if any.
    template <class T = engine::Node>
    static T* findViewByName(engine::Node* root, std::string_view name,
                             const ButtonCallback& callback = {}) {
        T* view = root != nullptr ? root->findByName<T>(name) : nullptr;
        attachTouchCallback(view, callback);
        return view;
    }
    // The same in this screen's layout.
    template <class T = engine::Node>
    T* findView(std::string_view name, const ButtonCallback& callback = {}) const {
        return findViewByName<T>(rootNode_, name, callback);
    }
    // Does nothing when the layout has no such node.
    void setViewVisible(std::string_view name, bool visible) const;

    // When set, these hear the widgets in place of `onButtonClick` and `onCheckBoxClick`.
    void setButtonCallback(ButtonCallback callback) { buttonCallback_ = std::move(callback); }
    void setCheckBoxCallback(CheckBoxCallback callback) { checkBoxCallback_ = std::move(callback); }

    // Wire a node and all below it: to the callback, or without one to `onClick` and `onCBClick`.
    void setClickForBtns(engine::Node* node, const ButtonCallback& callback = {});
    void setClickForCheckBoxs(engine::Node* node, const CheckBoxCallback& callback = {});
    // Only the buttons among the node's own children.
    static void setBtnClickCall(engine::Node* node, const ButtonCallback& callback);
    // Makes a check box the switch of all audio. It plays `sound`, or without one its own.
    void setMusicClick(std::string_view checkBoxName, const std::string& sound = {});
    // Plays the sound that the layout gives a widget, in a child named after it with "_Audio".
    static void playEffectByNode(engine::Node* node);

    // These two pass the event on, and then play the widget's sound.
    virtual void onClick(engine::Widget* sender, engine::WidgetTouch type);
    virtual void onCBClick(engine::CheckBox* sender, engine::CheckBoxEvent type);
    virtual void onButtonClick(engine::Widget* sender, engine::WidgetTouch type);
    virtual void onCheckBoxClick(engine::CheckBox* sender, engine::CheckBoxEvent type);

    static std::int64_t systemTimeMillis();
    std::int64_t getKeepStartMillis() const { return keepStartMillis_; }
    void setKeepStartMillis(std::int64_t milliseconds) { keepStartMillis_ = milliseconds; }
    const std::string& getEventMark() const { return eventMark_; }
    void setEventMark(std::string mark) { eventMark_ = std::move(mark); }

    void onEnter() override;
    void onExit() override;

private:
    static void attachTouchCallback(engine::Node* node, const ButtonCallback& callback);

    ButtonCallback buttonCallback_;
    CheckBoxCallback checkBoxCallback_;
    engine::Ref<engine::Node> rootNode_;
    engine::Ref<engine::Timeline> timeline_;
    engine::Ref<engine::Sprite> background_;
    std::int64_t keepStartMillis_ = 0;
    std::string eventMark_;
};
