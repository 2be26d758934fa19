// Foam: leaves bubbles of the picture `targetPath` where the tool rubs the bone `boneName`, but
// not where the bone's picture is transparent. The bubbles are its results.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"
#include "engine/render/Image.h"

namespace engine {
class Sprite;
}

// At most one bubble every 0.02 s.
class Logic_3 : public OperateLogic {
public:
    void dataRefresh() override;
    void touchMove(engine::Vec2 previous, engine::Vec2 current) override;
    void touchEnd(engine::Vec2 point) override;
    void clearResults() override;

    bool isInRect(engine::Vec2 point) const;

protected:
    // Whether the bone's own scale counts for the area that foams.
    virtual bool followsBoneScale() const { return false; }
    virtual void createBubbles(engine::Vec2 point);

    // False if the picture cannot be loaded.
    bool addBubble(engine::Vec2 point, int z, float scale, float growSeconds);
    // Of a random size, and behind everything but the model.
    bool addLather(engine::Vec2 point);
    void restBriefly();

private:
    // Notes where the picture lies in the world, and which of its pixels are transparent.
    void readSpritePixels(const engine::Sprite& picture, engine::Vec2 scale);

    engine::Rect area_;
    engine::Image mask_;
    engine::Timers rest_{this};
};

// A bubble with every move, up to 151.
class Logic_1_ext : public Logic_3 {
protected:
    bool followsBoneScale() const override { return true; }
    void createBubbles(engine::Vec2 point) override;
};

// A bubble with every move.
class Logic_5_ext : public Logic_3 {
protected:
    void createBubbles(engine::Vec2 point) override { addLather(point); }
};
