// A font file at one size, which sets text into pixels. `Text` (engine/ui) is the node that shows
// it.
#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Object.h"
#include "engine/render/Image.h"
#include "engine/render/TextStyle.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Font : public Object {
public:
    static constexpr int kMaxSize = 512;
    static constexpr int kMaxOutline = 32;

    // Shared by all who hold it. Null, after one log line, when it cannot be loaded.
    static Ref<Font> get(const std::string& path, int size);

    Font();
    ~Font() override;
    bool init(const std::string& path, int size);

    // Breaks at line feeds, and where a line grows too wide: after a space, between Chinese
    // characters, or else wherever it must. What no image could hold is left out.
    std::vector<std::string> breakLines(std::string_view text, const TextStyle& style) const;
    // The size of the image that `render` gives.
    Size measure(std::string_view text, const TextStyle& style) const;
    Image render(std::string_view text, const TextStyle& style) const;

private:
    struct Face;

    int widthOf(const std::string& line) const;
    std::size_t fittingBytes(std::string_view paragraph, int width) const;
    Size blockSize(const std::vector<std::string>& lines, const TextStyle& style) const;
    void paintLines(Image& image, const std::vector<std::string>& lines, const TextStyle& style,
                    int outline, Color color) const;

    std::unique_ptr<Face> face_;
};

}  // namespace engine
