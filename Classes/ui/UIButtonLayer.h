// The button bar of a screen. It handles the buttons that mean the same everywhere, and then hands
// every finished tap to the screen's delegate.
//
// With the preview enabled, the bar's last button is "btn_done", which turns the screen into a
// view of the finished work. There the buttons are "btn_pre" (back to editing), "btn_next" (for
// the screen to handle) and a camera, which photographs the capture layers.
#pragma once

#include "Classes/ui/StudioLayer.h"

#include <vector>

class UIButtonLayer : public StudioLayer {
public:
    using Layers = std::vector<engine::Node*>;
    // Told true when the preview starts and false when it has ended.
    using PreviewCallback = std::function<void(bool)>;

    // Null when the layout does not load.
    static UIButtonLayer* create(const std::string& layoutPath, bool previewEnabled);
    bool init(const std::string& layoutPath, bool previewEnabled);

    void setDelegate(ButtonCallback callback) { delegate_ = std::move(callback); }
    void setLastFrameDelegate(std::function<void()> callback) {
        lastFrameDelegate_ = std::move(callback);
    }

    // Animations, and actions on a child. A child that is not there is passed over.
    void playUIAction(std::string_view animation, bool loop);
    void playUIAction(std::string_view childName, engine::Action* action);
    void stopUIAction(std::string_view childName);
    void playEnterAction();
    void playExitAction();
    void playRewardBtnAnimate();
    void setButtonVisable(std::string_view name, bool visible);
    // Gives a button another name and picture.
    void changeButton(std::string_view name, std::string newName, const std::string& picture);

    // The preview
    bool getPreviewEnable() const { return previewEnabled_; }
    void setPreviewEnable(bool enabled) { previewEnabled_ = enabled; }
    const PreviewCallback& getPreviewActionCallBack() const { return previewCallback_; }
    void setPreviewActionCallBack(PreviewCallback callback) {
        previewCallback_ = std::move(callback);
    }
    void showPreview();
    void hidePreview();
    // How high the camera reaches once it has risen, in the bar's space; 0 without the preview.
    float getPhotoButtonTop() const;

    // The photo: the layers in order, and the logo in a corner of the last.
    Layers getCaptureLayers() const;
    void setCaptureLayers(const Layers& layers);
    engine::Sprite* getLogo() const { return logo_; }
    void setLogo(engine::Sprite* logo) { logo_ = logo; }
    void startCapture();
    void showPhotoFrame();
    void hidePhotoFrame();

    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;
    void onCheckBoxClick(engine::CheckBox* sender, engine::CheckBoxEvent type) override;

private:
    enum class Mode { Editing, Switching, Preview };

    void initPreview();
    // Both give the sound of the button, or null for one that is not theirs.
    const char* handleCommonButton(const std::string& name);
    const char* handlePreviewButton(engine::Widget* button);
    engine::Button* findButton(std::string_view name);
    engine::Vec2 photoButtonRest() const;
    void tellPreview(bool shown) const;

    ButtonCallback delegate_;
    std::function<void()> lastFrameDelegate_;
    bool previewEnabled_ = false;
    Mode mode_ = Mode::Editing;
    PreviewCallback previewCallback_;
    engine::Ref<engine::Button> photoButton_;
    std::vector<engine::Weak<engine::Node>> captureLayers_;
    engine::Ref<engine::Sprite> logo_;
};
