// The splash: the logo fades in on white, and then the delegate runs.
#pragma once

#include "engine/scene/Scene.h"

#include <functional>

class DefaultScene : public engine::Layer {
public:
    using Delegate = std::function<void()>;

    static engine::Scene* sceneWithDelegate(Delegate delegate);
    static DefaultScene* createWithDelegate(Delegate delegate);
    bool init(Delegate delegate) { return initWithDelegate(std::move(delegate)); }
    bool initWithDelegate(Delegate delegate);
    ~DefaultScene() override;

    Delegate getDelegate() const { return delegate_; }
    void setDelegate(Delegate delegate) { delegate_ = std::move(delegate); }

    // The ending for an animated logo: a second logo follows it, with a jingle.
    void gifLastFrameCallBack(engine::Node* gif);

private:
    engine::Node* addUnseenLogo(const std::string& file, engine::Vec2 offset);
    void finish() const;

    Delegate delegate_;
};
