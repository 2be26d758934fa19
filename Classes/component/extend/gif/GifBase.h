// What the two GIF sprites share: the movie, the count of repetitions, and the callback that runs
// when they are used up. A repeat count of 0 or less plays for ever.
#pragma once

#include "Classes/component/extend/gif/GIFMovie.h"
#include "engine/scene/Sprite.h"

#include <functional>
#include <memory>
#include <string>

class GifBase : public engine::Sprite {
public:
    using LastFrameCallBack = std::function<void(GifBase*)>;

    ~GifBase() override;

    // The key of a frame's picture in the engine's caches.
    virtual std::string getGifFrameName(int index) const;
    virtual int getCurrentFrameIndex() const;
    virtual int getTotaolFrames() const;
    virtual void updateGif(unsigned ms) = 0;
    // Caches the bitmap as the texture of a frame. With `useCache`, one that is there already
    // stays.
    virtual engine::Texture* createTexture(Bitmap* bitmap, int index, bool useCache);

    virtual GIFMovie* getGifMovie() const { return m_gifMovie.get(); }
    virtual void setGifMovie(std::unique_ptr<GIFMovie> movie) { m_gifMovie = std::move(movie); }
    virtual int getRepeat() const { return m_repeat; }
    virtual void setRepeat(int repeat) { m_repeat = repeat; }
    virtual LastFrameCallBack getLastFrameCallBack() const { return m_lastFrameCallBack; }
    virtual void setLastFrameCallBack(LastFrameCallBack callback) {
        m_lastFrameCallBack = std::move(callback);
    }

    bool isLastFrame() const { return getCurrentFrameIndex() == getTotaolFrames() - 1; }
    void excuteCallBack();

    void update(float seconds) override;

protected:
    // For a subclass that has just shown another frame.
    void countRepetition();

    std::string m_gifName;

private:
    std::unique_ptr<GIFMovie> m_gifMovie;
    int m_repeat = 1;
    LastFrameCallBack m_lastFrameCallBack;
};
