// A screen for tools: the manager registered on an empty scene, and a few plain pictures.
//
// The model has three bones, each 100 by 100: "face" at (0, 50), "spot_1" at (-200, 50) and
// "spot_2" at (200, 50). Tools made here act exactly at the finger.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolManager.h"
#include "Classes/depends/component/runtimetool/tool_core/ToolTable.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"
#include "engine/animation/BoneModel.h"
#include "engine/input/Listener.h"
#include "tests/support/EngineFixture.h"

#include <gmock/gmock.h>

class ToolFixture : public EngineFixture {
protected:
    using Vec2 = engine::Vec2;

    static constexpr engine::Color kRed{255, 0, 0};
    static constexpr engine::Color kGreen{0, 255, 0};
    static constexpr engine::Color kBlue{0, 0, 255};
    // Where `addTool` puts a tool, and where `addModel` puts the bones.
    static constexpr Vec2 kShelf{100, 100};
    static constexpr Vec2 kFace{320, 550};
    static constexpr Vec2 kLeftSpot{120, 550};
    static constexpr Vec2 kRightSpot{520, 550};

    ToolFixture();
    ~ToolFixture() override;

    static ToolManager& manager() { return *ToolManager::getInstance(); }
    engine::BoneModel* addModel(Vec2 origin = {320, 500}, float scale = 1);
    Tool* addTool(const ToolBehaviour& behaviour, const ToolBean& bean = {}, Vec2 at = kShelf);
    // Red above blue.
    void writeLook(const std::string& path, int side = 100) const;

    // Takes the tool in hand, starts its use and carries it to a point without touching the way.
    void takeTo(const Tool* tool, Vec2 point);
    // One stroke from one point to another, in a single move.
    void stroke(const Tool* tool, Vec2 from, Vec2 to);

    // The names that "logic_done" has carried.
    std::vector<std::string> done_;

private:
    engine::Subscription doneEvents_;
};
