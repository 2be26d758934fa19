// What a tool does to the model. This base loops the tool's sound and trails its particle while it
// is used; docs/tools.md lists what the others add. Points are the tool's response point, in the
// world.
#pragma once

#include "Classes/depends/component/runtimetool/tool_core/ToolBean.h"
#include "Classes/depends/component/runtimetool/tool_effect/LogicData.h"

namespace engine {
class Bone;
class BoneModel;
}  // namespace engine

class OperateLogic : public engine::Object {
public:
    using Nodes = std::vector<engine::Ref<engine::Node>>;

    // `node` gets the logic's particles and bubbles.
    void setToolAndNode(Tool* tool, engine::Node* node);
    // The bean is the tool's own, and is not copied.
    void setData(ToolBean* bean);
    ToolBean* getData() const { return data_; }
    // For the tool, when it dies or takes another logic.
    void detach();

    // Sets the logic up from its bean.
    virtual void dataRefresh();
    virtual void touchDown(engine::Vec2 point);
    virtual void touchMove(engine::Vec2 previous, engine::Vec2 current);
    virtual void touchEnd(engine::Vec2 point);
    virtual void touchClick(engine::Vec2 point);
    // Stops the sound, the particle and the timers of a stroke, and reports nothing.
    void stopUse();

    // What the logic has made or may clear away: canvases or bubbles.
    const Nodes& getLogicResults() const { return results_; }
    void addResult(engine::Node* node);
    virtual void clearResults() {}

protected:
    // Empty while the logic has none.
    const ToolBean& bean() const;
    Tool* getTool() const { return tool_; }
    engine::Node* getNode() const { return node_; }
    Nodes& results() { return results_; }
    // They run until the stroke ends.
    engine::Timers& strokeTimers() { return strokeTimers_; }

    // Null unless the bean's model is a bone model; `expectModel` also logs that.
    engine::BoneModel* getBoneModel() const;
    engine::BoneModel* expectModel() const;
    engine::Bone* findBone(const std::string& name) const;
    // The names of a `boneName` such as "{a,b}".
    std::vector<std::string> getListedBones() const;
    // A display's unscaled size, at the place of its lower left corner in the world.
    static engine::Rect worldRectOf(const engine::Node& display);

    void send(const char* event, const std::string& name) const;
    void send(const char* event) const { send(event, bean().boneName); }
    // Each leaves the results at once, and its parent when it has faded.
    void fadeResultsAway(float seconds);

private:
    void followTool();
    void parkParticle();

    ToolBean* data_ = nullptr;
    Nodes results_;
    engine::Weak<Tool> tool_;
    engine::Weak<engine::Node> node_;
    engine::Weak<engine::Node> particle_;
    unsigned loopSound_ = 0;
    engine::Timers strokeTimers_{this};
};
