/*
 * Turns composited bitmaps into cached textures, and runs the clock and the repetitions for the
 * GIF sprites. `update` passes each step to the subclass's `updateGif` in whole milliseconds, and
 * the subclass calls `countRepetition` after showing another frame.
 */
#include "Classes/component/extend/gif/GifBase.h"

#include "engine/render/Image.h"
#include "engine/render/TextureCache.h"

#include <algorithm>

using namespace engine;

namespace {

// A longer frame is a stall, and does not count as time played.
constexpr float kLongestStep = 1;

Image toImage(const Bitmap& bitmap) {
    Image image(static_cast<int>(bitmap.getWidth()), static_cast<int>(bitmap.getHeight()));
    if (!image.isEmpty()) {
        std::ranges::transform(bitmap.pixels(), image.pixels().begin(), [](Rgba pixel) {
            return Color(pixel.red, pixel.green, pixel.blue, pixel.alpha);
        });
    }
    return image;
}

}  // namespace

GifBase::~GifBase() {
    // Children go first, so that textures held only by them can count as unused in the purge.
    removeAllChildren();
    textureCache().purgeUnused();
}

std::string GifBase::getGifFrameName(int /*index*/) const {
    return m_gifName;
}

int GifBase::getCurrentFrameIndex() const {
    return m_gifMovie ? m_gifMovie->getCurrentIndex() : -1;
}

int GifBase::getTotaolFrames() const {
    return m_gifMovie ? m_gifMovie->getGifCount() : 0;
}

Texture* GifBase::createTexture(Bitmap* bitmap, int index, bool useCache) {
    const std::string key = getGifFrameName(index);
    Texture* cached = textureCache().find(key);
    // A cached texture is enough by itself, so the bitmap may be null here.
    if (useCache && cached != nullptr) {
        return cached;
    }
    if (bitmap == nullptr || !bitmap->isValid() || index == -1) {
        return nullptr;
    }
    textureCache().remove(cached);
    return textureCache().add(key, toImage(*bitmap));
}

void GifBase::excuteCallBack() {
    // The copy keeps the function alive even if it sets another callback while it runs.
    if (const LastFrameCallBack callback = m_lastFrameCallBack) {
        callback(this);
    }
}

void GifBase::update(float seconds) {
    if (seconds <= kLongestStep) {
        updateGif(static_cast<unsigned>(seconds * 1000));
    }
}

void GifBase::countRepetition() {
    // A count of 2 stops when the last frame appears for the second time; 0 goes to -1 and plays
    // on. Updates stop before the callback, so it may schedule them anew.
    if (isLastFrame() && --m_repeat == 0) {
        unscheduleUpdate();
        excuteCallBack();
    }
}
