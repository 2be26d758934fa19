// A node of the scene graph: a transform, children, a colour, and the actions and timers that
// run while it is on stage.
//
//     auto* shelf = create<Node>();
//     shelf->addChild(create<Sprite>("cake.png"), 1);
//     shelf->runAction(act::moveBy(0.3F, {0, 40}));
//
// A subclass draws by overriding `draw`, and hears of the stage through `onEnter` and its kin,
// whose overrides must call the base. Touches, keys and custom events: see engine/input.
#pragma once

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/base/Scheduler.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Action;
class Renderer;
class Scene;

class Node : public Object {
public:
    static constexpr int kNoTag = -1;

    Node();
    ~Node() override;

    // Identity

    const std::string& getName() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    int getTag() const { return tag_; }
    void setTag(int tag) { tag_ = tag; }

    // Placement. Rotation is in degrees, clockwise.

    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }
    virtual void setPosition(Vec2 position);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
    void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }

    float getScale() const { return scale_.x; }
    float getScaleX() const { return scale_.x; }
    float getScaleY() const { return scale_.y; }
    void setScale(float x, float y);
    void setScale(float scale) { setScale(scale, scale); }
    void setScaleX(float x) { setScale(x, scale_.y); }
    void setScaleY(float y) { setScale(scale_.x, y); }

    float getRotation() const { return rotation_.x; }
    void setRotation(float degrees) { setRotationSkew(degrees, degrees); }
    // Turns the two axes apart: skew x turns the node's y axis, skew y its x axis.
    Vec2 getRotationSkew() const { return rotation_; }
    void setRotationSkew(float x, float y);

    Size getContentSize() const { return contentSize_; }
    virtual void setContentSize(Size size);
    // As a share of the content size: the point that is placed, and turned and scaled about.
    Vec2 getAnchorPoint() const { return anchor_; }
    void setAnchorPoint(Vec2 anchor);
    Vec2 getAnchorInPoints() const;
    // When ignored, the position places the lower left corner (layers and scenes start so).
    bool isAnchorIgnoredForPosition() const { return anchorIgnored_; }
    void setAnchorIgnoredForPosition(bool ignored);

    // Coordinate spaces

    // From this node's space to its parent's.
    virtual Affine getTransform() const;
    Affine getWorldTransform() const;
    Vec2 toWorld(Vec2 localPoint) const { return getWorldTransform().apply(localPoint); }
    Vec2 toLocal(Vec2 worldPoint) const { return getWorldTransform().inverse().apply(worldPoint); }
    // In the parent's space, and in the world's.
    virtual Rect getBoundingBox() const;
    Rect getWorldBoundingBox() const;

    // For a node that is shown by another without being its child, as a bone's display is. The
    // carrier stands in for the parent in world transforms and in the order of touches; the outer
    // transform is applied after the node's own, inside `getTransform`.
    Node* getCarrier() const { return carrier_; }
    void setCarrier(Node* carrier) { carrier_ = carrier; }
    Node* getParentOrCarrier() const { return parent_ != nullptr ? parent_ : carrier_.get(); }
    virtual void setOuterTransform(const Affine& transform);

    // Appearance. Opacity is 0..255; the alpha of `setColor`'s argument is ignored.

    bool isVisible() const { return visible_; }
    virtual void setVisible(bool visible) { visible_ = visible; }
    // Whether this node and all above it are visible.
    bool isVisibleInTree() const;
    int getOpacity() const { return tint_.a; }
    virtual void setOpacity(int opacity);
    Color getColor() const { return tint_.withAlpha(255); }
    virtual void setColor(Color color);
    // Whether children are multiplied by this node's opacity, or colour.
    bool cascadesOpacity() const { return cascadesOpacity_; }
    void setCascadeOpacity(bool cascade);
    bool cascadesColor() const { return cascadesColor_; }
    void setCascadeColor(bool cascade);
    // Colour and opacity (as alpha) after what the ancestors pass down.
    Color getDisplayedColor() const { return displayedTint_; }
    int getDisplayedOpacity() const { return displayedTint_.a; }

    // The tree

    Node* getParent() const { return parent_; }
    // The scene at the root of this node's tree, if there is one.
    Scene* getScene();
    // In drawing order. Loop over a copy if the loop adds, removes or re-sorts children.
    const std::vector<Ref<Node>>& getChildren() const { return children_; }
    // A null child, or one that has a parent, is refused with a failed check.
    void addChild(Node* child);
    void addChild(Node* child, int localZ);
    void addChild(Node* child, int localZ, int tag);
    void addChild(Node* child, int localZ, std::string name);
    // With `cleanUp`, the actions and timers of the whole removed subtree are stopped. A removed
    // node lives at least until the end of the frame.
    void removeChild(Node* child, bool cleanUp = true);
    void removeChildByTag(int tag, bool cleanUp = true);
    void removeChildByName(std::string_view name, bool cleanUp = true);
    void removeAllChildren(bool cleanUp = true);
    void removeFromParent(bool cleanUp = true);

    Node* getChildByTag(int tag) const;
    Node* getChildByName(std::string_view name) const;
    // This node or any descendant; a node's children are tried before its grandchildren.
    Node* findByName(std::string_view name);
    // The same, but null unless the node found is a T.
    template <class T>
    T* getChildByTag(int tag) const {
        return dynamic_cast<T*>(getChildByTag(tag));
    }
    template <class T>
    T* getChildByName(std::string_view name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }
    template <class T>
    T* findByName(std::string_view name) {
        return dynamic_cast<T*>(findByName(name));
    }

    int getLocalZOrder() const { return localZ_; }
    // Also makes the node the newest arrival among its equals.
    void setLocalZOrder(int localZ);
    // Outranks the tree's order, for this node alone: its children keep their own.
    float getGlobalZOrder() const { return globalZ_; }
    void setGlobalZOrder(float globalZ) { globalZ_ = globalZ; }
    bool isDrawnBefore(const Node& other) const;

    // The stage

    bool isRunning() const { return running_; }
    virtual void onEnter();
    virtual void onEnterTransitionFinished();
    virtual void onExitTransitionStarted();
    virtual void onExit();
    // Stops the actions and timers of this node and all below it.
    virtual void cleanUp();

    // Actions (engine/action/Actions.h) and timers. They advance only while the node is running
    // and not paused, and die with it, so their callbacks may capture the node's `this`.

    Action* runAction(Action* action);
    Action* runAction(Action* action, int tag);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    Action* getActionByTag(int tag) const;
    int getRunningActionCount() const { return static_cast<int>(actions_.size()); }

    void schedule(const std::string& key, float interval, Timers::Tick callback);
    void scheduleOnce(const std::string& key, float delay, std::function<void()> callback);
    void unschedule(std::string_view key) { timers_.cancel(key); }
    void unscheduleAll() { timers_.cancelAll(); }
    bool isScheduled(std::string_view key) const { return timers_.isPending(key); }
    // Has `update` called on every tick. It is a timer too, so `cleanUp` stops it.
    void scheduleUpdate();
    void unscheduleUpdate();
    virtual void update(float seconds);

    // Holds this node's own actions, timers and listeners, until `resume` or the next `onEnter`.
    void pause();
    void resume();
    bool isActive() const { return running_ && !paused_; }

    // Attachments: objects that live as long as the node, such as listeners and a layout's data.

    void attach(Object* attachment);
    void detach(Object* attachment);
    template <class T>
    T* findAttachment() const {
        for (const Ref<Object>& attachment : attachments_) {
            if (auto* found = dynamic_cast<T*>(attachment.get())) {
                return found;
            }
        }
        return nullptr;
    }

    // Drawing. Frames may be skipped, so neither function may change the game's state.

    // Draws this node and its subtree, if visible. `parentTransform` leads to the target's space.
    void visit(Renderer& renderer, const Affine& parentTransform);

protected:
    // Draws the node itself. `transform` leads from its own space to the target's.
    virtual void draw(Renderer& renderer, const Affine& transform);
    // Draws the node among its children; override it to wrap them all, as clipping does.
    virtual void drawSubtree(Renderer& renderer, const Affine& transform);

    virtual void onChildAdded(Node& child);
    virtual void onChildRemoved(Node& child);
    virtual void onDisplayedColorChanged();

private:
    void insertInOrder(Ref<Node> child);
    template <class Function>
    void forEachChild(Function function);
    void refreshDisplayedTint();
    void refreshChildTints();
    void refreshTimers() { timers_.setPaused(!isActive()); }
    Affine computeTransform() const;

    // What drawing reads comes first, to share cache lines.
    mutable Affine transform_;
    mutable bool transformStale_ = true;
    bool visible_ = true;
    bool anchorIgnored_ = false;
    bool running_ = false;
    Color displayedTint_;
    float globalZ_ = 0;
    int localZ_ = 0;
    Vec2 position_;
    Vec2 scale_{1, 1};
    Vec2 rotation_;
    Vec2 anchor_;
    Size contentSize_;
    std::optional<Affine> outerTransform_;
    std::vector<Ref<Node>> children_;

    Node* parent_ = nullptr;
    Weak<Node> carrier_;
    std::uint64_t arrival_ = 0;
    Color tint_;
    bool cascadesOpacity_ = false;
    bool cascadesColor_ = false;
    bool transitionFinished_ = false;
    bool paused_ = false;
    bool beingRemoved_ = false;
    int tag_ = kNoTag;
    std::string name_;
    std::vector<Ref<Action>> actions_;
    Timers timers_{this};
    std::vector<Ref<Object>> attachments_;
};

}  // namespace engine
