// An animated GIF file as a movie. The file is decoded once; frames are composited on demand,
// going on from the last one drawn, so playing forwards costs one frame a step.
#pragma once

#include "Classes/component/extend/gif/GifFile.h"
#include "Classes/component/extend/gif/Movie.h"

namespace gif {

class Image;

struct FrameData {
    std::uint32_t duration;  // In milliseconds.
    std::uint32_t index;
};

}  // namespace gif

struct GifFrame {
    Bitmap* bitmap = nullptr;  // The movie's own: the next frame is drawn over it.
    gif::FrameData frameData{Movie::kUnknown, Movie::kUnknown};
};

class GIFMovie : public Movie {
public:
    // Null for a file that is missing, malformed or too large.
    static std::unique_ptr<GIFMovie> create(const char* path);

    virtual ~GIFMovie() = default;
    virtual bool init(const char* path);

    int getGifCount() const;
    int getCurrentIndex() const { return m_currIndex; }
    // The empty frame when there is none of that index.
    GifFrame getGifFrameByIndex(int index);

protected:
    bool onGetInfo(Info* info) override;
    bool onSetTime(unsigned ms) override;
    bool onGetBitmap(Bitmap* picture) override;

private:
    gif::Image image(int index) const;
    bool allocate(Bitmap& picture);
    void clear(Bitmap& picture);
    void makeWayFor(int index, Bitmap& picture);

    gif::File m_gif;
    int m_currIndex = -1;
    int m_lastDrawIndex = -1;
    Bitmap m_backup;  // The picture beneath a frame that is to be undone.
};
