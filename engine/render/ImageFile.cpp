// Reading and writing picture files. The decoder is only shown files that are whole and of a sane
// size: left to itself it would allocate whatever a header asks for, and pad a cut JPEG with grey.
#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

using namespace std::string_view_literals;
using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

constexpr int kPixelBytes = sizeof(Color);

void startCodecs() {
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

// Bytes beyond the end read as nothing.
std::uint32_t bigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(std::min(at, bytes.size()), count)) {
        value = value << 8U | static_cast<unsigned char>(byte);
    }
    return value;
}

struct Header {
    std::uint32_t longerSide = 0;
    bool isWhole = false;
};

Header readPngHeader(std::string_view bytes) {
    return {std::max(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)),
            bytes.rfind("IEND") != std::string_view::npos};
}

// A JPEG is a chain of segments: 0xFF, a kind, a length. The size is in the one that starts a
// frame.
Header readJpegHeader(std::string_view bytes) {
    constexpr auto kFrameKinds = "\xC0\xC1\xC2"sv;
    for (std::size_t at = 2; at + 9 <= bytes.size(); at += 2 + bigEndian(bytes, at + 2, 2)) {
        if (kFrameKinds.find(bytes[at + 1]) != std::string_view::npos) {
            return {std::max(bigEndian(bytes, at + 5, 2), bigEndian(bytes, at + 7, 2)),
                    bytes.find("\xFF\xD9", at) != std::string_view::npos};
        }
    }
    return {};
}

// Null when the file is fit to decode.
const char* findFault(std::string_view bytes) {
    const bool isPng = bytes.starts_with("\x89PNG");
    if (!isPng && !bytes.starts_with("\xFF\xD8")) {
        return "it is neither PNG nor JPEG";
    }
    const Header header = isPng ? readPngHeader(bytes) : readJpegHeader(bytes);
    if (!header.isWhole) {
        return "it is cut short";
    }
    return header.longerSide > Image::kMaxSide ? "the picture is too large" : nullptr;
}

Surface decode(std::string_view bytes) {
    startCodecs();
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    Surface surface(IMG_Load_RW(stream, SDL_TRUE), SDL_FreeSurface);
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    return surface;
}

// Empty on failure.
std::string encodePng(Image image, Image::Channels channels) {
    startCodecs();
    image.convertTo(Image::Alpha::Straight);
    Surface surface(
        SDL_CreateRGBSurfaceWithFormatFrom(image.pixels().data(), image.width(), image.height(), 32,
                                           image.width() * kPixelBytes, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (surface && channels == Image::Channels::Rgb) {
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0));
    }
    // Room for pixels that do not compress at all, with their row markers and chunk headers.
    std::string bytes(image.pixels().size() * (kPixelBytes + 2) + 1024, '\0');
    SDL_RWops* stream = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
    const bool encoded = surface && IMG_SavePNG_RW(surface.get(), stream, SDL_FALSE) == 0;
    bytes.resize(encoded ? SDL_RWtell(stream) : 0);
    SDL_RWclose(stream);
    return bytes;
}

}  // namespace

std::optional<Image> Image::load(const std::string& path) {
    const std::string fullPath = files().locate(path);
    return fullPath.empty() ? std::nullopt : loadFile(fullPath);
}

std::optional<Image> Image::loadFile(const std::string& fullPath) {
    const std::optional<std::string> bytes = readFile(fullPath);
    if (!bytes) {
        return std::nullopt;
    }
    const char* fault = findFault(*bytes);
    const Surface surface = fault == nullptr ? decode(*bytes) : Surface(nullptr, SDL_FreeSurface);
    Image image = surface ? Image(surface->w, surface->h) : Image();
    if (image.isEmpty()) {
        logWarning("cannot load \"{}\": {}", fullPath, fault != nullptr ? fault : IMG_GetError());
        return std::nullopt;
    }
    SDL_ConvertPixels(surface->w, surface->h, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                      surface->pitch, SDL_PIXELFORMAT_RGBA32, image.pixels().data(),
                      surface->w * kPixelBytes);
    return image;
}

bool Image::savePng(const std::string& fullPath, Channels channels) const {
    const std::string bytes = isEmpty() ? "" : encodePng(*this, channels);
    if (bytes.empty()) {
        logError("cannot write \"{}\": {}", fullPath, isEmpty() ? "no pixels" : IMG_GetError());
        return false;
    }
    return writeFileAtomically(fullPath, bytes);
}

}  // namespace engine
