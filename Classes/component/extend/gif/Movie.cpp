/*
 * Keeps a movie's current time and rebuilds its picture only on request, after a change.
 */
#include "Classes/component/extend/gif/Movie.h"

bool Movie::setTime(unsigned ms) {
    const unsigned length = duration();
    // With a length of 1000, 1250 becomes 250 but 1000 stays. A length of 0 must not divide.
    if (ms > length && length != 0) {
        ms %= length;
    }
    if (ms == m_currTime) {
        return false;
    }
    m_currTime = ms;
    const bool changed = onSetTime(ms);
    m_dirty = m_dirty || changed;
    return changed;
}

Bitmap* Movie::bitmap() {
    if (m_currTime == kUnknown) {
        setTime(0);
    }
    if (m_dirty && !onGetBitmap(&m_bitmap)) {
        return nullptr;
    }
    m_dirty = false;
    return &m_bitmap;
}

const Movie::Info& Movie::info() {
    if (m_info.duration == kUnknown && !onGetInfo(&m_info)) {
        m_info = {.duration = 0};
    }
    return m_info;
}
