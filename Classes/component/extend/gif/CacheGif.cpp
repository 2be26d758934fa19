/*
 * Composites a GIF once, keeps each usable frame as a texture in the engine's caches, and plays it
 * by switching sprite frames. The movie lives only while `init` runs; afterwards `updateGif` adds
 * up the time and shows the frame that is due. The destructor takes frames out of the caches
 * again, unless something else still uses them.
 */
#include "Classes/component/extend/gif/CacheGif.h"

#include "engine/base/Log.h"
#include "engine/render/TextureCache.h"

using namespace engine;

CacheGif* CacheGif::create(const std::string& path, int repeat) {
    return engine::create<CacheGif>(path, repeat);
}

CacheGif::~CacheGif() {
    for (const GifSprieFrame& frame : m_frames) {
        forgetIfUnshared(frame);
    }
}

bool CacheGif::init(const std::string& path, int repeat) {
    setRepeat(repeat);
    m_gifName = path;
    if (const std::unique_ptr<GIFMovie> movie = GIFMovie::create(path.c_str())) {
        cacheFrames(*movie);
    }
    if (m_frames.empty() || !Sprite::init(m_frames.front().getSpriteFrame())) {
        return false;
    }
    // A single frame never changes, so it gets no updates.
    if (m_frames.size() > 1) {
        scheduleUpdate();
    }
    return true;
}

SpriteFrame* CacheGif::getGifSpriteFrame(Bitmap* bitmap, int index) {
    const std::string name = getGifFrameName(index);
    // The name is made of path and index, so another sprite of the same file finds the picture
    // here and makes no second texture.
    if (spriteFrameCache().find(name) == nullptr) {
        if (Texture* texture = createTexture(bitmap, index, true)) {
            spriteFrameCache().add(name, makeRef<SpriteFrame>(texture));
        }
    }
    return spriteFrameCache().find(name);
}

std::string CacheGif::getGifFrameName(int index) const {
    return fmt::format("{}_{}", m_gifName, index);
}

void CacheGif::updateGif(unsigned ms) {
    m_elapsed += ms;
    if (m_elapsed > m_totalDuration) {
        // The surplus carries over into the next round: 310 ms of a 300 ms animation becomes 10.
        m_elapsed -= m_totalDuration;
    }
    const GifSprieFrame* due = findDueFrame();
    if (due == nullptr || static_cast<int>(due->index()) == m_currentIndex) {
        return;
    }
    setSpriteFrame(due->getSpriteFrame());
    m_currentIndex = static_cast<int>(due->index());
    countRepetition();
}

void CacheGif::cacheFrames(GIFMovie& movie) {
    // However small a frame is in the file, here it takes the whole canvas.
    if (std::int64_t{movie.width()} * movie.height() * movie.getGifCount() > kMostCanvasPixels) {
        logWarning("cannot load {}: its frames would take too much memory", m_gifName);
        return;
    }
    for (int index = 0; index < movie.getGifCount(); ++index) {
        const GifFrame decoded = movie.getGifFrameByIndex(index);
        if (decoded.bitmap->isValid()) {
            GifSprieFrame& frame = m_frames.emplace_back();
            frame.setFrameData(decoded.frameData);
            frame.setSpriteFrame(getGifSpriteFrame(decoded.bitmap, index));
            m_totalDuration += frame.duration();
        }
    }
}

const GifSprieFrame* CacheGif::findDueFrame() const {
    std::int64_t end = 0;
    for (const GifSprieFrame& frame : m_frames) {
        end += frame.duration();
        // A frame keeps its last millisecond: with two frames of 100 ms, 100 still finds the first
        // and 101 the second.
        if (end >= m_elapsed) {
            return &frame;
        }
    }
    return nullptr;
}

void CacheGif::forgetIfUnshared(const GifSprieFrame& frame) const {
    const SpriteFrame* picture = frame.getSpriteFrame();
    const std::string name = CacheGif::getGifFrameName(static_cast<int>(frame.index()));
    // This sprite's frame list holds one use and the cache another, if the cache still has this
    // very picture under the name. A count above that means somebody else needs it.
    const int ownUses = spriteFrameCache().find(name) == picture ? 2 : 1;
    if (picture == nullptr || picture->useCount() > ownUses) {
        return;
    }
    const Texture* texture = picture->getTexture();
    textureCache().remove(texture);
    // Other sprite frames cut from the same texture go too, or they would keep it alive.
    spriteFrameCache().removeIf(
        [texture](const SpriteFrame& other) { return other.getTexture() == texture; });
}
