// A picture that changes with time. Set the time, then ask for the bitmap; times are milliseconds.
#pragma once

#include "Classes/component/extend/gif/Bitmap.h"

class Movie {
public:
    static constexpr unsigned kUnknown = 0xFFFFFFFF;

    struct Info {
        unsigned duration = kUnknown;
        int width = 0;
        int height = 0;
        bool isOpaque = false;
    };

    unsigned duration() { return info().duration; }
    int width() { return info().width; }
    int height() { return info().height; }
    bool isOpaque() { return info().isOpaque; }

    // A time past the end wraps round. Both answer whether another picture is due.
    bool setTime(unsigned ms);
    bool appendTime(unsigned ms) { return setTime(m_currTime + ms); }
    // The picture at the current time, which the movie keeps; null when there can be none.
    Bitmap* bitmap();

protected:
    Movie() = default;
    ~Movie() = default;

    virtual bool onGetInfo(Info* info) = 0;
    virtual bool onSetTime(unsigned ms) = 0;
    virtual bool onGetBitmap(Bitmap* picture) = 0;

    Bitmap m_bitmap;

private:
    const Info& info();

    Info m_info;
    unsigned m_currTime = kUnknown;
    bool m_dirty = true;
};
