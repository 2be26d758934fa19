// The few steps that all effects are made of, chained so that an effect reads as one sentence:
//
//     Steps(tool).stop().show(N).fadeOut(S, 0.15F).show(U).follow(0.15F, -45);
//
// N, S and U are the tool's normal, select and use sprites; `N | S` means both.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_effect/Effect.h"
#include "engine/action/Actions.h"

namespace effects {

enum Sprites : std::uint8_t { N = 1, S = 2, U = 4 };

constexpr Sprites operator|(Sprites first, Sprites second) {
    return static_cast<Sprites>(static_cast<int>(first) | static_cast<int>(second));
}

// Shares of a sprite or of the tool.
inline constexpr engine::Vec2 kCenter = engine::kAnchorCenter;
inline constexpr engine::Vec2 kTopCenter{0.5F, 1};
inline constexpr engine::Vec2 kBottomCenter{0.5F, 0};

bool isActive(const Tool* tool);

class Steps {
public:
    using Later = std::function<void(Steps&)>;

    explicit Steps(Tool* tool) : tool_(tool) {}

    engine::Sprite* sprite(Sprites one) const;
    engine::Vec2 restOf(Sprites one) const;

    // At once

    Steps& stop();
    Steps& lock();
    Steps& unlock();
    Steps& show(Sprites which);
    Steps& hide(Sprites which);
    Steps& opacity(Sprites which, int opacity);
    Steps& opaque(Sprites which) { return opacity(which, 255); }
    Steps& place(Sprites which, engine::Vec2 position);
    // Puts the point `share` of each sprite on the point `toolShare` of the tool, plus `gap`.
    Steps& align(Sprites which, engine::Vec2 share, engine::Vec2 toolShare, engine::Vec2 gap = {});
    Steps& center(Sprites which) { return align(which, kCenter, kCenter); }
    // S takes the anchor and the position of U.
    Steps& laySelectOnUse();
    Steps& saveRest();
    Steps& snapToFinger();

    // Over time

    Steps& run(Sprites one, engine::Action* action);
    // `later` runs when the action has ended, unless the tool is stopped first.
    Steps& run(Sprites one, engine::Action* action, Later later);
    Steps& fadeIn(Sprites one, float seconds) { return run(one, engine::act::fadeIn(seconds)); }
    Steps& fadeOut(Sprites one, float seconds) { return run(one, engine::act::fadeOut(seconds)); }
    // U moves to the finger, if there is one; `follow` turns it as well.
    Steps& glideToFinger(float seconds);
    Steps& follow(float seconds, float degrees);
    // S rises from its rest and then sways.
    Steps& raiseAndSway();
    // N dims to this opacity and brightens again, for ever.
    Steps& pulse(int dimmest, float seconds);

    // Actions to run

    engine::Action* moveToRest(Sprites one, float seconds) const;
    // U goes back to its rest, upright.
    engine::Action* putBack(float moveSeconds, float turnSeconds) const;
    // Two jumps on the spot where U rests.
    engine::Action* hop(float seconds, float height) const;
    // From side to side for ever, taking `swing` seconds to lean over.
    static engine::Action* sway(float degrees, float swing);
    // What a shadow does during a hop: it sinks away and comes back, twice in 0.7 s.
    static engine::Action* shadowHop(engine::Vec2 rest);

private:
    template <class Function>
    Steps& forEach(Sprites which, Function apply);

    Tool* tool_;
};

}  // namespace effects
