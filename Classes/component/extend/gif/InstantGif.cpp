/*
 * Gives the sprite a new texture whenever the movie moves on to another picture. init loads the
 * movie and shows its start. After that updateGif advances the time, and calls showDueFrame only
 * if the movie reports a change.
 */
#include "Classes/component/extend/gif/InstantGif.h"

#include "engine/render/TextureCache.h"

#include <fmt/core.h>

#include <limits>

InstantGif* InstantGif::create(const std::string& path, int repeat) {
    return engine::create<InstantGif>(path, repeat);
}

InstantGif::InstantGif() {
    // The first sprite gets 1. The count returns to 0 on reaching 4294967295, so that number is
    // never an id.
    if (++s_instanceCount == std::numeric_limits<std::uint32_t>::max()) {
        s_instanceCount = 0;
    }
    m_instanceId = s_instanceCount;
}

InstantGif::~InstantGif() {
    engine::TextureCache& cache = engine::textureCache();
    cache.remove(cache.find(InstantGif::getGifFrameName(0)));
}

bool InstantGif::init(const std::string& path, int repeat) {
    setRepeat(repeat);
    setGifMovie(GIFMovie::create(path.c_str()));
    if (getTotaolFrames() < 1) {
        return false;
    }
    if (getTotaolFrames() > 1) {
        scheduleUpdate();
    }
    getGifMovie()->setTime(0);
    showDueFrame();
    return true;
}

std::string InstantGif::getGifFrameName(int /*index*/) const {
    return fmt::format("{}_instant_{}", m_gifName, m_instanceId);
}

void InstantGif::updateGif(unsigned ms) {
    if (getGifMovie() != nullptr && getGifMovie()->appendTime(ms)) {
        showDueFrame();
        countRepetition();
    }
}

void InstantGif::showDueFrame() {
    setTexture(createTexture(getGifMovie()->bitmap(), 0, false));
}
