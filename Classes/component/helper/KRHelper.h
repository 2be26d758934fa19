// Odds and ends that every screen needs: touches on plain nodes, the input lock, layout files,
// delayed calls, chance, dates, captures, the pointing hand, and aids for bone models.
//
// Every operation is static, so `KRHelper::randomI(1, 6)` does as well as going through
// `getInstance()`. The bodies are in KRHelper*.cpp, one file for each heading below.
#pragma once

#include "Classes/component/helper/SingleTon.h"
#include "engine/ui/Widget.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Bone;
class BoneModel;
class ColorLayer;
class RenderTexture;
class Sprite;
class Timeline;
class TouchListener;
}  // namespace engine

class KRHelper : public LastingSingleTon<KRHelper> {
public:
    using Node = engine::Node;
    using Widget = engine::Widget;
    using WidgetCallback = Widget::TouchCallback;

    // Touch

    enum class TouchType { Began, Moved, Ended, Cancelled };

    struct _EventParams {  // NOLINT(bugprone-reserved-identifier)
        engine::Ref<Node> node;
        TouchType type;
        engine::Touch* touch;

        template <class T = Node>
        T* getRef() const {
            return dynamic_cast<T*>(node.get());
        }
        bool isTouchBegan() const { return type == TouchType::Began; }
        bool isTouchMoved() const { return type == TouchType::Moved; }
        bool isTouchEnded() const { return type == TouchType::Ended; }
        bool isTouchInSide() const;
        bool isTouchEndedInSide() const { return isTouchEnded() && isTouchInSide(); }
    };
    using TouchCallback = std::function<void(const _EventParams&)>;

    static constexpr int kLockTag = 34817;

    // Claims touches that begin inside the visible node, also when the callback is empty. With
    // `move`, the node follows the finger.
    static engine::TouchListener* setNodeEvent(Node* node, bool move, const TouchCallback& callback,
                                               bool swallow);
    static engine::TouchListener* addNodeEvent(Node* node, const TouchCallback& callback,
                                               bool swallow = true);
    static engine::TouchListener* addNodeMoveEvent(Node* node, const TouchCallback& callback);
    static engine::TouchListener* addCSBEvent(Node* root, const std::string& name,
                                              const TouchCallback& callback);
    static bool isAncestorsVisible(const Node* node);

    // Covers the node, or else the running scene, with a layer that swallows touches. Locks do
    // not stack.
    static void lockScreen(Node* node = nullptr);
    static void unlockScreen(Node* node = nullptr);
    // The rectangle's origin places the layer's centre.
    static engine::ColorLayer* createLayerColor(const engine::Rect& rect, engine::Color color);
    static void setLayerColorCenterOfScreen(engine::ColorLayer* layer);

    // From the world position of the node's corner, at its content size.
    static engine::Rect getNodeRect(const Node* node);
    static bool isPointInNode(engine::Vec2 worldPoint, const Node* node);
    static void setPositionBy(Node* node, float dx, float dy);

    // Layouts

    using LastFrameCallback = std::function<void(Node*, engine::Timeline*)>;
    // For a margin's side that is to stay as it is.
    static constexpr float kKeepMargin = -32768;

    // Null when the file cannot be loaded. The root takes the size of the node `sizeNodeName`.
    static Node* loadCSB(const std::string& path, const std::string& sizeNodeName = "");
    static engine::Timeline* getActionTimeLine(const std::string& path, Node* node);
    // The callback runs once, when the animation first reaches its last frame.
    static Node* loadRunCSBAction(const std::string& path, const std::string& animationName,
                                  bool loop, const LastFrameCallback& callback = nullptr);
    static Widget* loadWidgetFromJson(const std::string& path);

    // Null unless the node of that name is a T. If it is a widget too, it gets the callback.
    template <class T = Widget>
    static T* findViewByName(Node* root, const std::string& name,
                             const WidgetCallback& callback = nullptr) {
        T* view = root != nullptr ? root->findByName<T>(name) : nullptr;
        attachWidgetCallback(view, callback);
        return view;
    }
    static void addWidgetEvent(Node* root, const std::string& name, const WidgetCallback& callback);
    // For the outermost widgets, or buttons, below the node.
    static void setWidgetsEvent(Node* node, const WidgetCallback& callback);
    static void setButtonsEvent(Node* node, const WidgetCallback& callback);

    static void widgetMarginTo(Widget* widget, float left, float top, float right, float bottom);
    static void widgetMarginBy(Widget* widget, float left, float top, float right, float bottom);
    // An action, not yet running, that moves the widget and then its margin. With no duration
    // both have moved already.
    static engine::Action* widgetMoveBy(Widget* widget, float seconds, engine::Vec2 delta);

    // Time and chance

    struct kDate {
        int year = 0;
        int month = 0;
        int day = 0;
        int hour = 0;
        int minute = 0;
        int second = 0;
        std::int64_t milliseconds = 0;
    };

    // With a target the call is one of its actions, and dies with them. Without, it always runs.
    // Answers a key that no other pending call has.
    static std::string delayInvoked(float seconds, std::function<void()> function,
                                    Node* target = nullptr);

    // Both ends are included. `randomF` has `power` decimal digits.
    static int randomI(int min, int max);
    static float randomF(float min, float max, int power);
    // Letters in the pattern 8-4-4-4-12.
    static std::string randomUUID(bool lowerCase);
    // True with a chance of 0 to 1.
    static bool percentToDo(float chance);

    static std::int64_t currentTimeMillis();
    static std::string currentTimeMillisString() { return atos(currentTimeMillis()); }
    // In China's time zone.
    static kDate currentTimeDate();
    static std::string getCurrentTimeFormat(const char* format);
    static kDate convertToDate(std::int64_t milliseconds, int hoursAheadOfUtc);
    // A printf format for six integers, from the year down to the second.
    static std::string convertToDateFormat(const kDate& date, const char* format);
    // Days since 1 January of year 1.
    static int absDay(const kDate& date);

    // True once for each key and installation.
    static bool isFirstTimeToDo(const std::string& key);
    // Whether the local date differs from that of the last call, in any run.
    static bool isNewDay();

    template <class Number>
    static std::string atos(Number number) {
        return std::to_string(number);
    }
    static std::vector<std::string> split(const std::string& text, const std::string& separator);
    // What stands between the last of the characters in `left` and the next `right`.
    static std::string splitEdges(const std::string& text, const std::string& left,
                                  const std::string& right);

    static constexpr bool isAndroidSystem() { return true; }
    static constexpr bool isiPhoneSystem() { return false; }

    // Pictures

    static constexpr int kGuidanceTag = 33333;

    // At the node's content size.
    static engine::RenderTexture* captureNodeImage(Node* node);
    // Draws the nodes centred, later ones on top: scaled so that a screenful covers `size`, or
    // with `keepScale` at scale 1. They are left as they were.
    static engine::RenderTexture* captureScreen(const std::vector<Node*>& nodes, engine::Size size,
                                                bool keepScale);
    // A copy of the picture at that scale. The original keeps the scale too.
    static engine::Sprite* getScaleSprite(engine::Sprite* sprite, float scale);

    // A pulsing hand in the node's top right corner. Hints add up, and go one at a time.
    static void addGuidanceToNode(Node* node);
    static void removeGuidance(Node* node);

    // Bones. A bone that the model lacks is ignored.

    static void setBonesBlendFuncAlpha(engine::BoneModel* model);
    static void hideBone(engine::BoneModel* model, const std::string& boneName);
    static void showBone(engine::BoneModel* model, const std::string& boneName);
    static void changeBoneSkin(engine::BoneModel* model, const std::string& boneName,
                               const std::string& imagePath);
    static void changeBoneSkin(engine::BoneModel* model, const std::string& boneName,
                               engine::Sprite* sprite);
    static void changeSkinWithScale(engine::BoneModel* model, const std::string& boneName,
                                    Node* display, float factor);
    // Always false: `addBoneEvent` is the way to make a bone touchable.
    static bool isTouchInBone(const engine::Bone* bone, engine::Vec2 point);
    // Adds to `node` a touchable area that lies where the bone's display is now.
    static void addBoneEvent(Node* node, engine::BoneModel* model, const std::string& boneName,
                             const TouchCallback& callback);
    // Plays the animations in turn, up to a name "SequenceEnd". There is one sequence at a time.
    static void sequenceAniamtions(engine::BoneModel* model, const std::vector<std::string>& names);

    // Debugging. These do nothing unless debug mode is on.

    static void setDebugModel(bool debug) { getInstance()->debugMode_ = debug; }
    // A rectangle to drag about; it logs where it is dropped.
    static void debugRect(const engine::Rect& rect, Node* node = nullptr);
    // A square that runs the function when tapped.
    static void debugEnter(engine::Vec2 point, Node* node, const std::function<void()>& function);
    // Makes the node draggable; it logs where it is dropped, measured from `origin`.
    static void debugPosition(Node* node, engine::Vec2 origin = {});
    // Two squares that shrink and grow the node.
    static void debugScale(Node* node, float step);

private:
    static void attachWidgetCallback(Node* node, const WidgetCallback& callback);
    void playNextAnimation(engine::BoneModel& model);

    bool debugMode_ = false;
    engine::Timers delayedCalls_;
    std::deque<std::string> animationsLeft_;
    std::string currentAnimation_;
};
