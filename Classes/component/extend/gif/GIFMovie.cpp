/*
 * Composites the frames of a decoded GIF onto a canvas that lasts from call to call. `m_currIndex`
 * is chosen by index or by time, and `onGetBitmap` then draws on from `m_lastDrawIndex` to it.
 * Before each later frame, `makeWayFor` undoes the one before as its disposal asks, with
 * `m_backup` holding the picture to return to. As each step builds on the last, callers must pass
 * the same picture every time.
 */
#include "Classes/component/extend/gif/GIFMovie.h"

#include "Classes/component/extend/gif/GifImage.h"
#include "Classes/component/helper/RunState.h"

#include <gif_lib.h>

#include <algorithm>

namespace {

// What cleared pixels become. All movies share it: the last with an opaque first frame sets it.
PerRun<Rgba> paintingColor{Rgba{}};

}  // namespace

std::unique_ptr<GIFMovie> GIFMovie::create(const char* path) {
    auto movie = std::make_unique<GIFMovie>();
    return movie->init(path) ? std::move(movie) : nullptr;
}

bool GIFMovie::init(const char* path) {
    m_gif = path != nullptr ? gif::readFile(path) : nullptr;
    return m_gif != nullptr;
}

int GIFMovie::getGifCount() const {
    return m_gif ? m_gif->ImageCount : 0;
}

GifFrame GIFMovie::getGifFrameByIndex(int index) {
    if (index < 0 || index >= getGifCount()) {
        return {};
    }
    m_currIndex = index;
    onGetBitmap(&m_bitmap);
    return {&m_bitmap, {image(index).duration(), static_cast<std::uint32_t>(index)}};
}

bool GIFMovie::onGetInfo(Info* info) {
    if (!m_gif) {
        return false;
    }
    *info = {.duration = 0, .width = m_gif->SWidth, .height = m_gif->SHeight};
    for (int index = 0; index < getGifCount(); ++index) {
        info->duration += image(index).duration();
    }
    return true;
}

bool GIFMovie::onSetTime(unsigned ms) {
    if (!m_gif) {
        return false;
    }
    unsigned end = 0;
    for (int index = 0; index < getGifCount(); ++index) {
        end += image(index).duration();
        // With frames of 50 and 100 ms, 50 finds the first, 51 the second, and anything past 150
        // stays on the last. The result tells whether the picture has to be drawn again.
        if (end >= ms) {
            m_currIndex = index;
            return index != m_lastDrawIndex;
        }
    }
    m_currIndex = getGifCount() - 1;
    return true;
}

bool GIFMovie::onGetBitmap(Bitmap* picture) {
    if (getGifCount() < 1 || !allocate(*picture)) {
        return false;
    }
    const int last = std::clamp(m_currIndex, 0, getGifCount() - 1);
    // After frame 2, asking for 4 draws 3 and 4, asking for 2 again draws nothing, and asking for
    // 1 starts over, because a composited frame cannot be taken back.
    const int first = m_lastDrawIndex <= last ? m_lastDrawIndex + 1 : 0;
    for (int index = first; index <= last; ++index) {
        if (index == 0) {
            clear(*picture);
        } else {
            makeWayFor(index, *picture);
        }
        // A frame that would be cleared away at once is drawn only if it is the one to show.
        if (const gif::Image frame = image(index); index == last || !frame.isDisposedOf()) {
            frame.draw(*picture, m_gif->SColorMap);
        }
    }
    m_lastDrawIndex = last;
    return true;
}

gif::Image GIFMovie::image(int index) const {
    return gif::Image(m_gif->SavedImages[index]);
}

bool GIFMovie::allocate(Bitmap& picture) {
    for (Bitmap* pixels : {&picture, &m_backup}) {
        pixels->setSize(m_gif->SWidth, m_gif->SHeight);
        if (!pixels->hasData() && pixels->getPixelLenth() > 0) {
            pixels->allocateBitmap();
            // Fresh pixels hold none of the earlier frames, so drawing must start again from the
            // first.
            m_lastDrawIndex = -1;
        }
    }
    return picture.isValid() && m_backup.isValid();
}

void GIFMovie::clear(Bitmap& picture) {
    // If the first frame has transparency or there is no global palette, the shared colour stays
    // as it was.
    if (!image(0).isTransparent() && m_gif->SColorMap != nullptr) {
        paintingColor.value = gif::opaqueColor(*m_gif->SColorMap, m_gif->SBackGroundColor);
    }
    picture.eraseColor(paintingColor.value);
    m_backup.eraseColor(paintingColor.value);
}

void GIFMovie::makeWayFor(int index, Bitmap& picture) {
    const gif::Image previous = image(index - 1);
    const gif::Image next = image(index);
    // An opaque frame that covers the previous one hides it completely, so undoing it would be
    // wasted work.
    if (next.isTransparent() || !next.covers(previous)) {
        if (previous.disposal() == gif::Disposal::ToBackground) {
            previous.fill(picture, paintingColor.value);
        } else if (previous.disposal() == gif::Disposal::ToPrevious) {
            picture.swap(&m_backup);
        }
    }
    if (next.disposal() == gif::Disposal::ToPrevious) {
        // The copy must come after the previous frame is undone and before the next is drawn,
        // since this is what the next one gives way to.
        std::ranges::copy(picture.pixels(), m_backup.getRGBA());
    }
}
