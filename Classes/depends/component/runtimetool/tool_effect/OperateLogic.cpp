/*
 * Runs the sound and the particle that go with a tool's stroke, and gives derived logics their
 * access to bean, model, bones and results. `setToolAndNode` has to come before `setData`, because
 * `setData` runs `dataRefresh`, which makes a particle only if there is a node. A touch down
 * starts the loop and shows the particle, moves keep it at the tool, and the end of the touch goes
 * through `stopUse`, which `detach` shares.
 */
#include "Classes/depends/component/runtimetool/tool_effect/OperateLogic.h"

#include "Classes/component/helper/QMAudioUtil.h"
#include "Classes/component/helper/StringHelper.h"
#include "Classes/depends/component/runtimetool/tool_core/RuntimeFactory.h"
#include "Classes/depends/component/runtimetool/tool_core/Tool.h"
#include "engine/action/Actions.h"
#include "engine/animation/BoneModel.h"
#include "engine/animation/ParticleSystem.h"
#include "engine/base/Log.h"
#include "engine/input/Events.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr int kParticleZ = 50;
constexpr Vec2 kParticleParking{-100, -100};

const CreateDynamic kRegistered{"OperateLogic", createRuntime<OperateLogic>};

unsigned playIfNamed(const std::string& path, bool loop) {
    return path.empty() ? 0 : QMAudioUtil::getInstance()->playEffect(path, loop);
}

void stopIfPlaying(unsigned& sound) {
    if (sound != 0) {
        // The id is zeroed as it is handed over, so a second stop, as when `detach` follows
        // `touchEnd`, does nothing.
        QMAudioUtil::getInstance()->stopEffectBySoundId(std::exchange(sound, 0));
    }
}

}  // namespace

void OperateLogic::setToolAndNode(Tool* tool, Node* node) {
    tool_ = tool;
    node_ = node;
}

void OperateLogic::setData(ToolBean* bean) {
    data_ = bean;
    dataRefresh();
}

void OperateLogic::detach() {
    stopUse();
    // From here on `bean()` falls back to its empty bean, so the logic no longer reads the one
    // that belongs to the tool.
    data_ = nullptr;
    tool_.reset();
}

void OperateLogic::dataRefresh() {
    if (bean().particle.empty()) {
        return;
    }
    // Without this, a second refresh would leave the former particle on the node beside the new
    // one.
    if (particle_) {
        particle_->removeFromParent();
    }
    particle_ = node_ ? create<ParticleSystem>(bean().particle) : nullptr;
    if (particle_) {
        parkParticle();
        node_->addChild(particle_, kParticleZ);
    }
}

void OperateLogic::touchDown(Vec2 /*point*/) {
    // A loop still running must end first: its id is about to be overwritten, and could not be
    // stopped afterwards.
    stopIfPlaying(loopSound_);
    loopSound_ = playIfNamed(bean().soundLoop, true);
    if (particle_) {
        particle_->setVisible(true);
        followTool();
    }
}

void OperateLogic::touchMove(Vec2 /*previous*/, Vec2 /*current*/) {
    followTool();
}

void OperateLogic::touchEnd(Vec2 /*point*/) {
    stopUse();
}

void OperateLogic::touchClick(Vec2 /*point*/) {
    playIfNamed(bean().soundClick, false);
}

void OperateLogic::stopUse() {
    stopIfPlaying(loopSound_);
    strokeTimers_.cancelAll();
    if (particle_) {
        parkParticle();
    }
}

void OperateLogic::addResult(Node* node) {
    // A node is listed once, however often it is added, so a fade starts only one action on it.
    if (node != nullptr && std::count(results_.begin(), results_.end(), node) == 0) {
        results_.emplace_back(node);
    }
}

const ToolBean& OperateLogic::bean() const {
    static const ToolBean kEmpty;
    return data_ != nullptr ? *data_ : kEmpty;
}

BoneModel* OperateLogic::getBoneModel() const {
    // The cast gives null both for no model and for a model of another kind.
    return dynamic_cast<BoneModel*>(bean().model.get());
}

BoneModel* OperateLogic::expectModel() const {
    BoneModel* model = getBoneModel();
    if (model == nullptr) {
        logWarning("传入数据与逻辑处理类所需数据不符...");
    }
    return model;
}

Bone* OperateLogic::findBone(const std::string& name) const {
    const BoneModel* model = getBoneModel();
    return model != nullptr ? model->getBone(name) : nullptr;
}

std::vector<std::string> OperateLogic::getListedBones() const {
    std::vector<std::string> names;
    StringHelper::splitWithForm(bean().boneName, &names);
    return names;
}

Rect OperateLogic::worldRectOf(const Node& display) {
    return {display.toWorld({}), display.getContentSize()};
}

void OperateLogic::send(const char* event, const std::string& name) const {
    events().send(event, LogicData{tool_, name});
}

void OperateLogic::fadeResultsAway(float seconds) {
    // The list taken out keeps its references until the loop is over, while `results_` is already
    // empty for new bubbles.
    for (Node* node : std::exchange(results_, {})) {
        node->runAction(act::sequence(act::fadeOut(seconds), act::removeSelf()));
    }
}

void OperateLogic::followTool() {
    if (particle_ && tool_) {
        particle_->setPosition(tool_->getActionPos());
    }
}

void OperateLogic::parkParticle() {
    // Callers must have tested `particle_`, which is weak and may have become null.
    particle_->setVisible(false);
    particle_->setPosition(kParticleParking);
}
