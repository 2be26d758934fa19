/*
 * Implements the scene tree: placement, tint, children, stage events, actions and drawing. Setters
 * of placement only mark the transform stale, and `getTransform` computes it on demand; tint
 * changes instead travel down to the children at once. Children are kept sorted by local z and
 * then by arrival, which `drawSubtree` and `isDrawnBefore` both rely on. Entering, exiting and
 * cleaning up pass from parent to child, and since such callbacks may run any code, lists are
 * copied and flags are checked again around them.
 */
#include "engine/scene/Node.h"

#include "engine/action/Action.h"
#include "engine/action/ActionRunner.h"
#include "engine/base/Log.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"

#include <algorithm>

namespace engine {
namespace {

constexpr const char* kUpdateKey = "engine.update";

// Starts at 1, which leaves 0 free for the node itself in `isDrawnBefore`.
std::uint64_t nextArrival() {
    static std::uint64_t arrivals = 0;
    return ++arrivals;
}

template <class T, class Predicate>
T* findFirst(const std::vector<Ref<T>>& objects, Predicate matches) {
    const auto found = std::ranges::find_if(objects, matches);
    return found == objects.end() ? nullptr : found->get();
}

// Out of the list first, since letting go of it may run any code.
template <class T>
Ref<T> extract(std::vector<Ref<T>>& objects, const T* object) {
    const auto found = std::ranges::find(objects, object, &Ref<T>::get);
    if (found == objects.end()) {
        return nullptr;
    }
    Ref<T> taken = std::move(*found);
    objects.erase(found);
    return taken;
}

// Tries all direct children before going deeper, so a child of that name wins over a grandchild
// under an earlier sibling. Below that, the search goes depth first in drawing order.
Node* findBelow(const Node& node, std::string_view name) {
    if (Node* child = node.getChildByName(name)) {
        return child;
    }
    for (const Ref<Node>& child : node.getChildren()) {
        if (Node* found = findBelow(*child, name)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Node::Node() : arrival_(nextArrival()) {
    refreshTimers();
}

Node::~Node() {
    // All parent pointers are cleared before the first tint is refreshed, because
    // `onDisplayedColorChanged` may run code that would otherwise reach this dying node through a
    // child.
    for (const Ref<Node>& child : children_) {
        child->parent_ = nullptr;
    }
    for (const Ref<Node>& child : children_) {
        // A child held by nothing but this list is about to go as well, so its tint no longer
        // matters.
        if (child->useCount() > 1) {
            child->refreshDisplayedTint();
        }
    }
}

// Placement

void Node::setPosition(Vec2 position) {
    position_ = position;
    transformStale_ = true;
}

void Node::setScale(float x, float y) {
    scale_ = {x, y};
    transformStale_ = true;
}

void Node::setRotationSkew(float x, float y) {
    rotation_ = {x, y};
    transformStale_ = true;
}

void Node::setContentSize(Size size) {
    contentSize_ = size;
    transformStale_ = true;
}

void Node::setAnchorPoint(Vec2 anchor) {
    anchor_ = anchor;
    transformStale_ = true;
}

Vec2 Node::getAnchorInPoints() const {
    return {anchor_.x * contentSize_.width, anchor_.y * contentSize_.height};
}

void Node::setAnchorIgnoredForPosition(bool ignored) {
    anchorIgnored_ = ignored;
    transformStale_ = true;
}

void Node::setOuterTransform(const Affine& transform) {
    outerTransform_ = transform;
    transformStale_ = true;
}

Affine Node::getTransform() const {
    if (transformStale_) {
        transform_ = computeTransform();
        transformStale_ = false;
    }
    return transform_;
}

// The x axis is turned by `rotation_.y` and the y axis by `rotation_.x`. Equal values give a plain
// rotation, different ones a skew.
Affine Node::computeTransform() const {
    const Affine yTurn = rotation_.x == 0 ? Affine{} : Affine::rotation(rotation_.x);
    const Affine xTurn = rotation_.y == rotation_.x ? yTurn : Affine::rotation(rotation_.y);
    Affine own{xTurn.a * scale_.x, xTurn.b * scale_.x, yTurn.c * scale_.y, yTurn.d * scale_.y};

    const Vec2 anchor = getAnchorInPoints();
    // Places the origin so that the anchor lands on the position; `own` has no translation yet.
    // With size 100 by 50, anchor (0.5, 0.5), scale 2 and position (200, 100), the anchor (50, 25)
    // maps to (100, 50), so the origin is (100, 50) and the anchor ends at (200, 100). When the
    // anchor is ignored, the target is (250, 125) and the origin (150, 75).
    const Vec2 origin = (anchorIgnored_ ? position_ + anchor : position_) - own.apply(anchor);
    own.tx = origin.x;
    own.ty = origin.y;
    return outerTransform_ ? *outerTransform_ * own : own;
}

Affine Node::getWorldTransform() const {
    const Node* above = getParentOrCarrier();
    return above != nullptr ? above->getWorldTransform() * getTransform() : getTransform();
}

Rect Node::getBoundingBox() const {
    return getTransform().apply(Rect({}, contentSize_));
}

Rect Node::getWorldBoundingBox() const {
    const Node* above = getParentOrCarrier();
    return above != nullptr ? above->getWorldTransform().apply(getBoundingBox()) : getBoundingBox();
}

// Appearance

bool Node::isVisibleInTree() const {
    const Node* above = getParentOrCarrier();
    return visible_ && (above == nullptr || above->isVisibleInTree());
}

void Node::setOpacity(int opacity) {
    tint_ = tint_.withAlpha(opacity);
    refreshDisplayedTint();
}

void Node::setColor(Color color) {
    // `tint_` holds colour and opacity together, so each setter keeps the other's part.
    tint_ = color.withAlpha(tint_.a);
    refreshDisplayedTint();
}

void Node::setCascadeOpacity(bool cascade) {
    cascadesOpacity_ = cascade;
    // The node's own displayed tint does not change with this flag, so `refreshDisplayedTint`
    // would stop before it reached the children.
    refreshChildTints();
}

void Node::setCascadeColor(bool cascade) {
    cascadesColor_ = cascade;
    refreshChildTints();
}

// The displayed tint is the node's own multiplied by what the parent passes on. A part that the
// parent does not cascade counts as white, or as alpha 255, and so leaves the child's own value.
void Node::refreshDisplayedTint() {
    Color inherited = kWhite;
    if (parent_ != nullptr) {
        const Color passed = parent_->displayedTint_;
        inherited = (parent_->cascadesColor_ ? passed : kWhite)
                        .withAlpha(parent_->cascadesOpacity_ ? passed.a : 255);
    }
    // An unchanged result ends the descent here, since nothing below can differ either.
    if (const Color displayed = tint_ * inherited; displayed != displayedTint_) {
        displayedTint_ = displayed;
        onDisplayedColorChanged();
        refreshChildTints();
    }
}

void Node::refreshChildTints() {
    for (const Ref<Node>& child : children_) {
        child->refreshDisplayedTint();
    }
}

// The tree

// Over a copy, skipping those that leave meanwhile, since the function may run any code.
template <class Function>
void Node::forEachChild(Function function) {
    for (const Ref<Node>& child : std::vector(children_)) {
        if (child->parent_ == this) {
            function(*child);
        }
    }
}

// Only the topmost node is tested, so a tree whose root is not a scene gives null.
Scene* Node::getScene() {
    Node* above = getParentOrCarrier();
    return above != nullptr ? above->getScene() : dynamic_cast<Scene*>(this);
}

void Node::addChild(Node* child) {
    addChild(child, child != nullptr ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZ, int tag) {
    if (child != nullptr) {
        child->setTag(tag);
    }
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ, std::string name) {
    if (child != nullptr) {
        child->setName(std::move(name));
    }
    addChild(child, localZ);
}

void Node::addChild(Node* child, int localZ) {
    if (child == nullptr || child == this || child->parent_ != nullptr) {
        check(false, child == nullptr ? "the child is null" : "the child has a parent already");
        return;
    }
    // Holds the child to the end, since the callbacks below may remove it again.
    const Ref<Node> held = child;
    // Parent and z come first: `insertInOrder` sorts by the z, and the tint is taken from the
    // parent.
    child->parent_ = this;
    child->localZ_ = localZ;
    insertInOrder(held);
    child->refreshDisplayedTint();
    onChildAdded(*child);

    if (running_ && !child->running_) {
        child->onEnter();
    }
    // The flags are read afresh, since `onEnter` may have taken either node off the stage. A child
    // added while the transition still runs gets only `onEnter` now, and the rest from the
    // parent's `onEnterTransitionFinished`.
    if (transitionFinished_ && child->running_ && !child->transitionFinished_) {
        child->onEnterTransitionFinished();
    }
}

// Goes behind all siblings of equal z: among z values 0, 0, 5 a new 0 takes index 2. The fresh
// arrival number keeps `isDrawnBefore` in step with the list.
void Node::insertInOrder(Ref<Node> child) {
    child->arrival_ = nextArrival();
    const auto place = std::ranges::upper_bound(
        children_, child->localZ_, {}, [](const Ref<Node>& node) { return node->localZ_; });
    children_.insert(place, std::move(child));
}

void Node::removeChild(Node* child, bool cleanUp) {
    if (child == nullptr || child->parent_ != this || child->beingRemoved_) {
        return;
    }
    keepForFrame(child);
    // Exit and clean-up code may ask to remove the same child again; the flag makes that call
    // return at once. Until both are done, the child is still listed and has its parent.
    child->beingRemoved_ = true;
    if (child->running_) {
        child->onExitTransitionStarted();
        child->onExit();
    }
    if (cleanUp) {
        child->cleanUp();
    }
    child->beingRemoved_ = false;
    const Ref<Node> removed = extract(children_, child);
    child->parent_ = nullptr;
    // With no parent left, the node falls back to its own tint.
    child->refreshDisplayedTint();
    onChildRemoved(*child);
}

void Node::removeChildByTag(int tag, bool cleanUp) {
    removeChild(getChildByTag(tag), cleanUp);
}

void Node::removeChildByName(std::string_view name, bool cleanUp) {
    removeChild(getChildByName(name), cleanUp);
}

void Node::removeAllChildren(bool cleanUp) {
    forEachChild([&](Node& child) { removeChild(&child, cleanUp); });
}

void Node::removeFromParent(bool cleanUp) {
    if (parent_ != nullptr) {
        parent_->removeChild(this, cleanUp);
    }
}

Node* Node::getChildByTag(int tag) const {
    return findFirst(children_, [tag](const Node* child) { return child->tag_ == tag; });
}

Node* Node::getChildByName(std::string_view name) const {
    return findFirst(children_, [name](const Node* child) { return child->name_ == name; });
}

Node* Node::findByName(std::string_view name) {
    return name_ == name ? this : findBelow(*this, name);
}

void Node::setLocalZOrder(int localZ) {
    localZ_ = localZ;
    if (parent_ != nullptr) {
        // Taken out and put back to keep the list sorted. Even with an unchanged z, the node moves
        // behind its siblings of equal z and is drawn after them.
        parent_->insertInOrder(extract(parent_->children_, this));
    }
}

// Global z decides first. Otherwise the paths from the root, made of pairs of local z and arrival,
// are compared pair by pair. Against its parent, whose path ends in (0, 0), a child with (-1, 7)
// is drawn before and one with (0, 9) after.
bool Node::isDrawnBefore(const Node& other) const {
    if (globalZ_ != other.globalZ_) {
        return globalZ_ < other.globalZ_;
    }
    const auto pathTo = [](const Node* node) {
        // A node itself is drawn as if it were its own oldest child at z 0.
        std::vector<std::pair<int, std::uint64_t>> path{{0, 0}};
        for (; node != nullptr; node = node->getParentOrCarrier()) {
            path.emplace_back(node->localZ_, node->arrival_);
        }
        std::ranges::reverse(path);
        return path;
    };
    return pathTo(this) < pathTo(&other);
}

// The stage

void Node::onEnter() {
    running_ = true;
    // Entering the stage also lifts an earlier `pause`.
    resume();
    forEachChild([this](Node& child) {
        // An earlier child's callback may have taken this node off the stage, or removed a child
        // and added it again, in which case `addChild` has entered it already.
        if (running_ && !child.running_) {
            child.onEnter();
        }
    });
}

void Node::onEnterTransitionFinished() {
    transitionFinished_ = true;
    forEachChild([](Node& child) {
        if (child.running_ && !child.transitionFinished_) {
            child.onEnterTransitionFinished();
        }
    });
}

void Node::onExitTransitionStarted() {
    forEachChild([](Node& child) {
        if (child.running_) {
            child.onExitTransitionStarted();
        }
    });
}

void Node::onExit() {
    // Cleared before the children exit, so that a child added by their callbacks does not enter.
    // Actions and timers stay listed; only `cleanUp` drops them.
    running_ = false;
    transitionFinished_ = false;
    refreshTimers();
    forEachChild([](Node& child) {
        if (child.running_) {
            child.onExit();
        }
    });
}

void Node::cleanUp() {
    stopAllActions();
    unscheduleAll();
    forEachChild([](Node& child) { child.cleanUp(); });
}

// Actions and timers

Action* Node::runAction(Action* action) {
    if (action == nullptr) {
        return nullptr;
    }
    // The list of the node that runs the action may hold the last reference, which `stopAction`
    // lets go.
    const Ref<Action> held = action;
    // An action has one target at a time, so it is stopped where it runs before it starts here.
    if (Node* busyWith = action->getTarget()) {
        busyWith->stopAction(action);
    }
    // One that has just finished is still listed while its last callback runs.
    extract(actions_, action);
    actions_.push_back(held);
    actionRunner().start(*action, *this);
    return action;
}

Action* Node::runAction(Action* action, int tag) {
    if (action != nullptr) {
        action->setTag(tag);
    }
    return runAction(action);
}

void Node::stopAction(Action* action) {
    // Off the list before `stop` runs, so the list no longer shows it to any code that sets off.
    if (const Ref<Action> stopped = extract(actions_, action)) {
        stopped->stop();
    }
}

void Node::stopActionsByTag(int tag) {
    // Looks it up afresh each time, since stopping may change the list.
    while (Action* action = getActionByTag(tag)) {
        stopAction(action);
    }
}

void Node::stopAllActions() {
    // The list is emptied first: an action started while the old ones stop goes into the new list
    // and keeps running.
    for (const Ref<Action>& action : std::exchange(actions_, {})) {
        action->stop();
    }
}

Action* Node::getActionByTag(int tag) const {
    return findFirst(actions_, [tag](const Action* action) { return action->getTag() == tag; });
}

void Node::schedule(const std::string& key, float interval, Timers::Tick callback) {
    timers_.every(key, interval, std::move(callback));
}

void Node::scheduleOnce(const std::string& key, float delay, std::function<void()> callback) {
    timers_.once(key, delay, std::move(callback));
}

void Node::scheduleUpdate() {
    schedule(kUpdateKey, 0, [this](float seconds) { update(seconds); });
}

void Node::unscheduleUpdate() {
    unschedule(kUpdateKey);
}

void Node::update(float) {}

void Node::pause() {
    paused_ = true;
    refreshTimers();
}

void Node::resume() {
    paused_ = false;
    refreshTimers();
}

// Attachments

void Node::attach(Object* attachment) {
    if (attachment != nullptr) {
        // Duplicates are kept, so an object attached twice needs two calls of `detach`.
        attachments_.emplace_back(attachment);
    }
}

void Node::detach(Object* attachment) {
    extract(attachments_, attachment);
}

// Drawing

void Node::visit(Renderer& renderer, const Affine& parentTransform) {
    // An invisible node hides its whole subtree, whatever the children's own flags.
    if (visible_) {
        drawSubtree(renderer, parentTransform * getTransform());
    }
}

void Node::drawSubtree(Renderer& renderer, const Affine& transform) {
    // The list is sorted by z, so a single pass draws the negative children, then the node, then
    // the rest. The iterator lives across these calls, so drawing code must not add, remove or
    // reorder this node's children.
    auto child = children_.begin();
    for (; child != children_.end() && (*child)->localZ_ < 0; ++child) {
        (*child)->visit(renderer, transform);
    }
    if (globalZ_ == 0) {
        draw(renderer, transform);
    } else {
        // The global z covers only this node's own drawing; the former value is put back before
        // the remaining children are drawn.
        const float around = renderer.getGlobalZ();
        renderer.setGlobalZ(globalZ_);
        draw(renderer, transform);
        renderer.setGlobalZ(around);
    }
    for (; child != children_.end(); ++child) {
        (*child)->visit(renderer, transform);
    }
}

void Node::draw(Renderer&, const Affine&) {}
void Node::onChildAdded(Node&) {}
void Node::onChildRemoved(Node&) {}
void Node::onDisplayedColorChanged() {}

}  // namespace engine
