/*
 * Loads layouts with their timelines, hands touch callbacks to the widgets in a tree, and edits
 * widget margins. The callback setters search downwards from a node and stop at the first match on
 * each branch. The margin calls share one helper that leaves a side alone when it is given
 * kKeepMargin.
 */
#include "Classes/component/helper/KRHelper.h"

#include "engine/action/Actions.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Timeline.h"

using namespace engine;

namespace {

// The node itself is not tested, only what lies below it. The search does not go on inside a
// match, so widgets nested in a wired one keep their own callbacks.
template <class Kind>
void wireOutermost(Node* node, const Widget::TouchCallback& callback) {
    if (node == nullptr) {
        return;
    }
    for (const Ref<Node>& child : node->getChildren()) {
        if (auto* widget = dynamic_cast<Kind*>(child.get())) {
            widget->setTouchCallback(callback);
        } else {
            wireOutermost<Kind>(child, callback);
        }
    }
}

// The margin with `combine(old, given)` on every side for which something is given.
template <class Combine>
Margin combined(Margin margin, const Margin& given, Combine combine) {
    // With addition, a margin of (10, 20, 0, 0) and a given left of 5, the other sides being
    // kKeepMargin, gives (15, 20, 0, 0).
    for (float Margin::*side : {&Margin::left, &Margin::top, &Margin::right, &Margin::bottom}) {
        if (given.*side != KRHelper::kKeepMargin) {
            margin.*side = combine(margin.*side, given.*side);
        }
    }
    return margin;
}

}  // namespace

Node* KRHelper::loadCSB(const std::string& path, const std::string& sizeNodeName) {
    Node* root = loadLayout(path);
    if (root == nullptr) {
        return nullptr;
    }
    // Comes before the size node is read, so that the root takes its size after the layout has
    // been applied.
    applyLayout(*root);
    if (const Node* sizeNode = sizeNodeName.empty() ? nullptr : root->findByName(sizeNodeName)) {
        root->setContentSize(sizeNode->getContentSize());
    }
    return root;
}

Timeline* KRHelper::getActionTimeLine(const std::string& path, Node* node) {
    return Timeline::load(path, node);
}

Node* KRHelper::loadRunCSBAction(const std::string& path, const std::string& animationName,
                                 bool loop, const LastFrameCallback& callback) {
    Node* root = loadCSB(path);
    Timeline* timeline = getActionTimeLine(path, root);
    if (timeline == nullptr) {
        return root;
    }
    // The root owns the timeline, and the timeline this function.
    timeline->setLastFrameCallback([root, timeline, callback] {
        timeline->clearLastFrameCallback();
        if (callback) {
            callback(root, timeline);
        }
    });
    // Started only once the last-frame callback is in place, so that even a very short animation
    // cannot end before it is set.
    timeline->play(animationName, loop);
    return root;
}

Widget* KRHelper::loadWidgetFromJson(const std::string& path) {
    return loadWidgetTree(path);
}

void KRHelper::attachWidgetCallback(Node* node, const WidgetCallback& callback) {
    auto* widget = dynamic_cast<Widget*>(node);
    if (widget != nullptr && callback) {
        widget->setTouchCallback(callback);
    }
}

void KRHelper::addWidgetEvent(Node* root, const std::string& name, const WidgetCallback& callback) {
    findViewByName(root, name, callback);
}

void KRHelper::setWidgetsEvent(Node* node, const WidgetCallback& callback) {
    wireOutermost<Widget>(node, callback);
}

// Unlike setWidgetsEvent, this looks inside widgets that are not buttons, so a button within a
// panel is reached.
void KRHelper::setButtonsEvent(Node* node, const WidgetCallback& callback) {
    wireOutermost<Button>(node, callback);
}

void KRHelper::widgetMarginTo(Widget* widget, float left, float top, float right, float bottom) {
    const auto replace = [](float /*old*/, float given) { return given; };
    widget->setMargin(combined(widget->getMargin(), {left, top, right, bottom}, replace));
}

void KRHelper::widgetMarginBy(Widget* widget, float left, float top, float right, float bottom) {
    widget->setMargin(combined(widget->getMargin(), {left, top, right, bottom}, std::plus()));
}

Action* KRHelper::widgetMoveBy(Widget* widget, float seconds, Vec2 delta) {
    // Upward movement shrinks the top margin and grows the bottom one. With 20 on every side, a
    // delta of (10, 5) gives left 30, top 15, right 10 and bottom 25.
    const Margin moved =
        combined(widget->getMargin(), {delta.x, -delta.y, -delta.x, delta.y}, std::plus());
    // Without a duration the move happens here, even if the caller never runs the action. The
    // delta is then cleared so that running it does not move the widget twice.
    if (seconds == 0) {
        widget->setMargin(moved);
        setPositionBy(widget, delta.x, delta.y);
        delta = {};
    }
    // The margins are set after the move, to values worked out at the call, so a margin changed in
    // the meantime is overwritten. The weak reference covers a widget that is gone by then.
    const auto applyMargin = [target = Weak(widget), moved] {
        if (target) {
            target->setMargin(moved);
        }
    };
    return act::sequence(act::moveBy(seconds, delta), act::call(applyMargin));
}
