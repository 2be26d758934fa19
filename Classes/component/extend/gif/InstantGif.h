// A GIF sprite that composites each frame when it is due: one texture, and some work while playing.
#pragma once

#include "Classes/component/extend/gif/GifBase.h"

class InstantGif : public GifBase {
public:
    // Null when the file cannot be decoded.
    static InstantGif* create(const std::string& path, int repeat = 1);

    InstantGif();
    ~InstantGif() override;
    virtual bool init(const std::string& path, int repeat);

    // The same for every index, and shared with no other sprite.
    std::string getGifFrameName(int index) const override;
    void updateGif(unsigned ms) override;

private:
    void showDueFrame();

    static inline std::uint32_t s_instanceCount = 0;
    std::uint32_t m_instanceId = 0;
};
