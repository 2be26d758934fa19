/*
 * Turns a layout file into a live screen. Loading puts the root node in the UI layer, points its
 * buttons and check boxes at onClick and onCBClick, and loads the timeline that belongs to the
 * same file. A tap then goes to the callback set on the screen or, without one, to the virtual
 * handler, and the widget's own sound follows. Root node and timeline may both be null, and the
 * methods that use them allow for it. onEnter and onExit frame the stay that is reported under the
 * event mark.
 */
#include "Classes/ui/StudioLayer.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/QMVisibleRect.h"
#include "Classes/depends/ZolvexLibrary/analytics/QMAnalysis.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/scene/Director.h"
#include "engine/ui/Components.h"
#include "engine/ui/LayoutLoader.h"

using namespace engine;

namespace {

constexpr int kLayoutDepth = 100;
constexpr float kBackgroundScale = 1.05F;

// Visits the node itself and then its descendants, parents before children. The visitor must not
// add or remove children, since the loop is walking that very list.
template <class T, class Visit>
void forEachInTree(Node* node, const Visit& visit) {
    if (node == nullptr) {
        return;
    }
    if (auto* match = dynamic_cast<T*>(node)) {
        visit(match);
    }
    for (Node* child : node->getChildren()) {
        forEachInTree<T>(child, visit);
    }
}

StudioLayer* createWith(bool (StudioLayer::*initialise)(const std::string&),
                        const std::string& path) {
    // The Ref owns the screen while it is initialised and lets go on return. From then on the raw
    // pointer relies on keepForFrame, so the caller should add the screen to a parent promptly.
    const Ref<StudioLayer> screen = new StudioLayer();
    keepForFrame(screen);
    return (screen.get()->*initialise)(path) ? screen.get() : nullptr;
}

}  // namespace

StudioLayer* StudioLayer::createWithCSB(const std::string& path) {
    return createWith(&StudioLayer::initWithCSBFile, path);
}

StudioLayer* StudioLayer::create(const std::string& path) {
    return createWith(&StudioLayer::initWithFile, path);
}

bool StudioLayer::initWithCSBFile(const std::string& path) {
    if (!CFLayer::init()) {
        return false;
    }
    rootNode_ = path.empty() ? nullptr : loadLayout(path);
    if (rootNode_) {
        // The size is set before applyLayout, so that the children are arranged for the visible
        // area and not for the size stored in the file.
        rootNode_->setContentSize(director().getVisibleSize());
        applyLayout(*rootNode_);
        addToUILayer(rootNode_, kLayoutDepth, 0);
        setClickForBtns(rootNode_);
        setClickForCheckBoxs(rootNode_);
        timeline_ = Timeline::load(path, rootNode_);
    }
    return true;
}

bool StudioLayer::initWithFile(const std::string& path) {
    if (!CFLayer::init()) {
        return false;
    }
    rootNode_ = loadWidgetTree(path);
    addToUILayer(rootNode_, kLayoutDepth, 0);
    return true;
}

// The load has to run first, since it is what sets rootNode_; a missing layout shows only as a
// null root there.
bool StudioLayer::initWithRequiredLayout(const std::string& path) {
    return initWithCSBFile(path) && rootNode_ != nullptr;
}

void StudioLayer::playAnimation(std::string_view name, bool loop) {
    if (timeline_) {
        timeline_->play(name, loop);
    }
}

void StudioLayer::playAnimationThen(std::string_view name, std::function<void()> done) {
    if (timeline_) {
        timeline_->playThen(name, std::move(done));
    } else {
        // Running `done` here keeps callers going that finish their work in it, such as a pop-up
        // that removes itself after "out".
        done();
    }
}

void StudioLayer::setBackground(const std::string& path) {
    if (background_) {
        background_->setTexture(path);
        return;
    }
    background_ = engine::create<Sprite>(path);
    if (background_) {
        background_->setScale(kBackgroundScale);
        QMVisibleRect::setPositionAdapted(background_, QMVisibleRect::getDesignCenter());
        addToBgLayer(background_, 0, 0);
    }
}

void StudioLayer::attachTouchCallback(Node* node, const ButtonCallback& callback) {
    auto* widget = dynamic_cast<Widget*>(node);
    // An empty callback leaves the present wiring alone. A given one replaces it, so that widget
    // no longer reaches onClick, nor the sound played there.
    if (widget != nullptr && callback) {
        widget->setTouchCallback(callback);
    }
}

void StudioLayer::setViewVisible(std::string_view name, bool visible) const {
    if (Node* view = findView(name)) {
        view->setVisible(visible);
    }
}

// Wiring

void StudioLayer::setClickForBtns(Node* node, const ButtonCallback& callback) {
    // The weak reference lets a button outlive the screen: its taps then do nothing. As onClick
    // looks up buttonCallback_ at each tap, setButtonCallback also works after the wiring.
    const ButtonCallback toScreen = [self = Weak(this)](Widget* sender, WidgetTouch type) {
        if (self) {
            self->onClick(sender, type);
        }
    };
    forEachInTree<Button>(
        node, [&](Button* button) { button->setTouchCallback(callback ? callback : toScreen); });
}

void StudioLayer::setClickForCheckBoxs(Node* node, const CheckBoxCallback& callback) {
    const CheckBoxCallback toScreen = [self = Weak(this)](CheckBox* sender, CheckBoxEvent type) {
        if (self) {
            self->onCBClick(sender, type);
        }
    };
    forEachInTree<CheckBox>(
        node, [&](CheckBox* box) { box->setChangeCallback(callback ? callback : toScreen); });
}

void StudioLayer::setBtnClickCall(Node* node, const ButtonCallback& callback) {
    if (node == nullptr) {
        return;
    }
    for (Node* child : node->getChildren()) {
        if (auto* button = dynamic_cast<Button*>(child)) {
            // Unlike in setClickForBtns, an empty callback does not fall back to onClick.
            button->setTouchCallback(callback);
        }
    }
}

void StudioLayer::setMusicClick(std::string_view checkBoxName, const std::string& sound) {
    auto* box = findView<CheckBox>(checkBoxName);
    if (box == nullptr) {
        return;
    }
    // This replaces the wiring to onCBClick, so the sound has to be played here. It comes after
    // the switch, and playEffectByNode therefore goes by the new audio state.
    box->setChangeCallback([sound](CheckBox* sender, CheckBoxEvent) {
        QMAudioUtil::getInstance()->switchAllAudio();
        if (sound.empty()) {
            playEffectByNode(sender);
        } else {
            QMAudioUtil::getInstance()->playEffect(sound);
        }
    });
    // A ticked box means that the audio is off.
    box->setSelected(!QMAudioUtil::getInstance()->getAudioState());
}

// Default handlers

void StudioLayer::playEffectByNode(Node* node) {
    if (node == nullptr) {
        return;
    }
    // For a button named "btn_ok" this looks for "btn_ok_Audio" below the button.
    const Node* holder = node->findByName(node->getName() + "_Audio");
    const auto* sound = holder != nullptr ? holder->findAttachment<AudioComponent>() : nullptr;
    QMAudioUtil* audio = QMAudioUtil::getInstance();
    if (sound != nullptr && audio->getAudioState()) {
        // Not the component's own `playEffect`, which knows nothing of the effects switch.
        audio->playEffect(sound->getSoundPath());
    }
}

void StudioLayer::onClick(Widget* sender, WidgetTouch type) {
    // The handler runs from a copy, so it may replace or clear buttonCallback_ while it is
    // running.
    if (const ButtonCallback callback = buttonCallback_) {
        callback(sender, type);
    } else {
        onButtonClick(sender, type);
    }
    if (type == WidgetTouch::Ended) {
        playEffectByNode(sender);
    }
}

void StudioLayer::onCBClick(CheckBox* sender, CheckBoxEvent type) {
    if (const CheckBoxCallback callback = checkBoxCallback_) {
        callback(sender, type);
    } else {
        onCheckBoxClick(sender, type);
    }
    playEffectByNode(sender);
}

void StudioLayer::onButtonClick(Widget* /*sender*/, WidgetTouch /*type*/) {
    logInfo("do something here...");
}

void StudioLayer::onCheckBoxClick(CheckBox* /*sender*/, CheckBoxEvent /*type*/) {
    logInfo("do something here...");
}

// The stay

std::int64_t StudioLayer::systemTimeMillis() {
    return wallClock().milliseconds();
}

void StudioLayer::onEnter() {
    CFLayer::onEnter();
    // The start is noted even without an event mark, so a mark set during the stay still gets a
    // correct length on exit.
    setKeepStartMillis(systemTimeMillis());
    if (!eventMark_.empty()) {
        QMAnalysis::getInstance()->sendEvent("Entered", eventMark_);
    }
}

void StudioLayer::onExit() {
    if (!eventMark_.empty()) {
        // The cast comes before the division to keep the fraction: 2500 ms gives 2.5, sent as
        // 2.500000 and a double quote.
        const float seconds = static_cast<float>(systemTimeMillis() - keepStartMillis_) / 1000;
        QMAnalysis::getInstance()->sendEvent("Remain-" + eventMark_,
                                             fmt::format("{:f}\"", seconds));
    }
    CFLayer::onExit();
}
