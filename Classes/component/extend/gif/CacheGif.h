// A GIF sprite that composites every frame when it is made, and then only switches between them.
// Sprites of one file share their frames through the engine's caches.
#pragma once

#include "Classes/component/extend/gif/GifBase.h"

#include <vector>

// One cached frame.
class GifSprieFrame {
public:
    virtual ~GifSprieFrame() = default;

    void setFrameData(gif::FrameData data) { m_frameData = data; }
    std::uint32_t index() const { return m_frameData.index; }
    std::uint32_t duration() const { return m_frameData.duration; }
    engine::SpriteFrame* getSpriteFrame() const { return m_spriteFrame; }
    void setSpriteFrame(engine::SpriteFrame* frame) { m_spriteFrame = frame; }

private:
    gif::FrameData m_frameData{0, Movie::kUnknown};
    engine::Ref<engine::SpriteFrame> m_spriteFrame;
};

class CacheGif : public GifBase {
public:
    // Each frame is kept as a texture of the whole canvas, 4 bytes a pixel, for as long as a
    // sprite of the file lives; while they are made, the movie's own frames are held as well.
    // 128 MiB of textures is about as much as a phone can spare for one animation: 32 Mi canvas
    // pixels, such as 100 frames of 640 by 480.
    static constexpr std::int64_t kMostTextureBytes = 128LL * 1024 * 1024;
    static constexpr std::int64_t kMostCanvasPixels =
        kMostTextureBytes / static_cast<std::int64_t>(sizeof(engine::Color));

    // Null when the file cannot be decoded, or its frames would take too much memory.
    static CacheGif* create(const std::string& path, int repeat = 1);

    ~CacheGif() override;
    virtual bool init(const std::string& path, int repeat);
    virtual engine::SpriteFrame* getGifSpriteFrame(Bitmap* bitmap, int index);

    std::string getGifFrameName(int index) const override;
    int getCurrentFrameIndex() const override { return m_currentIndex; }
    int getTotaolFrames() const override { return static_cast<int>(m_frames.size()); }
    void updateGif(unsigned ms) override;

private:
    void cacheFrames(GIFMovie& movie);
    const GifSprieFrame* findDueFrame() const;
    void forgetIfUnshared(const GifSprieFrame& frame) const;

    // In milliseconds.
    std::int64_t m_totalDuration = 0;
    std::int64_t m_elapsed = 0;
    int m_currentIndex = -1;
    std::vector<GifSprieFrame> m_frames;
};
