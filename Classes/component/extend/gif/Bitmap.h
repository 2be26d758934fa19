// The pixels that a movie composites its frames into, in rows from the top.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>

struct Rgba {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    constexpr Rgba() = default;
    // Alpha comes first here, though last in memory.
    constexpr Rgba(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b)
        : red(r), green(g), blue(b), alpha(a) {}
    constexpr void setColor(std::uint8_t a, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        *this = Rgba(a, r, g, b);
    }
    constexpr bool operator==(const Rgba&) const = default;
};

template <class T>
void TSwap(T& first, T& second) {
    std::swap(first, second);
}

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    virtual ~Bitmap() = default;

    // Red, green and blue stripes.
    static std::unique_ptr<Bitmap> getDebugBitmap();

    // Another size drops the pixels, so that they always fit the size.
    void setSize(std::uint32_t width, std::uint32_t height);
    std::uint32_t getWidth() const { return m_width; }
    std::uint32_t getHeight() const { return m_hight; }
    std::size_t getPixelLenth() const { return std::size_t{m_width} * m_hight; }

    // Leaves it without pixels when memory runs out.
    void allocateBitmap();
    void resetBitmap() { m_data.reset(); }
    bool hasData() const { return m_data != nullptr; }
    bool isValid() const { return getPixelLenth() > 0 && hasData(); }

    Rgba* getRGBA() const { return m_data.get(); }
    Rgba* getAddr(std::uint32_t x, std::uint32_t y) const {
        return &m_data[std::size_t{y} * m_width + x];
    }
    std::span<Rgba> pixels() const { return {getRGBA(), hasData() ? getPixelLenth() : 0}; }

    // A translucent colour is premultiplied first.
    void eraseColor(Rgba color);
    void swap(Bitmap* other);

private:
    std::uint32_t m_width = 0;
    std::uint32_t m_hight = 0;
    std::unique_ptr<Rgba[]> m_data;
};
