// The pop-up that shows a photo just taken, with buttons to save and to share it. Sharing earns
// coins, after which that offer rests for a while. A tap on the photo closes it.
#pragma once

#include "Classes/ui/StudioLayer.h"

#include <memory>

namespace engine {
class Image;
}

class PhotoPreviewLayer : public StudioLayer {
public:
    // Shared with every save that is under way.
    using Photo = std::shared_ptr<const engine::Image>;

    static void showPhotoPreviewLayer(engine::Node* parent, Photo photo);
    // Null when the layout does not load.
    static PhotoPreviewLayer* create(Photo photo);
    bool init(Photo photo);

    void closePreviewLayer();
    // On the main thread. 0 is a failure.
    void onSocialNeworkResult(int result);
    // Closes the photo, and shows the reward in its place.
    void showSocialNeworkResultUI();

    void onButtonClick(engine::Widget* sender, engine::WidgetTouch type) override;
    void onExit() override;

private:
    void framePhoto();
    void save() const;
    void share();

    Photo photo_;
    bool closing_ = false;
};
