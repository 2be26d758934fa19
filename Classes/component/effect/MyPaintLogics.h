// This game's variations on the painting logics.
#pragma once

#include "Classes/depends/component/runtimetool/tool_effect/Logic_1.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_10.h"
#include "Classes/depends/component/runtimetool/tool_effect/Logic_11.h"

class MyLogic_e1 : public Logic_9 {};

// A `Logic_10` that paints with the tool's own brush, whatever was used on the canvas before.
class OwnBrushLogic : public Logic_10 {
protected:
    explicit OwnBrushLogic(Scribble::BrushType type = Scribble::BrushType::Replace) : type_(type) {}

    void chooseBrush() override { canvas_->useBrush(bean().brushPath, type_); }
    // In the middle of a stroke too.
    void switchLookAtOnce(long index);

private:
    Scribble::BrushType type_;
};

class MyLogic_4 : public OwnBrushLogic {
public:
    void updateIndex(long index) override { switchLookAtOnce(index); }
};

// Its stamps blend, so a see-through look grows stronger with every pass.
class MyLogic_4_s : public OwnBrushLogic {
public:
    explicit MyLogic_4_s(Scribble::BrushType type = Scribble::BrushType::Premultiplied)
        : OwnBrushLogic(type) {}

    using OwnBrushLogic::updateIndex;
    void updateIndex(int index) { switchLookAtOnce(index); }
};

class MyLogic_4_s_alpha : public MyLogic_4_s {
public:
    MyLogic_4_s_alpha() : MyLogic_4_s(Scribble::BrushType::StraightAlpha) {}
};

// Paints "cake/TARGET/N.png".
class MyLogic_6 : public OwnBrushLogic {
protected:
    const char* getLookFolder() const override { return "cake"; }
};

class MyLogic_11 : public Logic_11 {
public:
    void touchEnd(engine::Vec2 point) override;
};
