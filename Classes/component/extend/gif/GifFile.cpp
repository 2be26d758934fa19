/*
 * Goes over a GIF's bytes twice, each time with a giflib handle of its own. `survey` walks the
 * records and adds up the claimed frame sizes without decoding the pixels, and only a file that
 * fits goes on to `slurp`, which decodes it whole. Both handles read through `readBytes` from
 * bytes in memory, which `readFile` keeps until they are done.
 */
#include "Classes/component/extend/gif/GifFile.h"

#include "engine/base/Log.h"
#include "engine/render/Image.h"
#include "engine/storage/Files.h"

#include <gif_lib.h>

#include <string_view>

namespace gif {

namespace {

enum class Verdict { Fits, Malformed, TooLarge };

// Each read shortens the view behind `UserData`. With 10 bytes left and 16 wanted it returns 10,
// which giflib takes as a failed read.
int readBytes(GifFileType* file, GifByteType* buffer, int wanted) {
    auto& unread = *static_cast<std::string_view*>(file->UserData);
    const std::size_t count = unread.copy(reinterpret_cast<char*>(buffer), wanted);
    unread.remove_prefix(count);
    return static_cast<int>(count);
}

// The handle keeps the address of `unread`, so the view must outlive all reading.
File open(std::string_view& unread) {
    int error = 0;
    return File(DGifOpen(&unread, readBytes, &error));
}

// Passes over an extension or a frame's compressed pixels, which are both chains of blocks.
bool skipBlocks(GifFileType* file, int (*first)(GifFileType*, int*, GifByteType**),
                int (*next)(GifFileType*, GifByteType**)) {
    int code = 0;
    GifByteType* block = nullptr;
    int status = first(file, &code, &block);
    // giflib hands out a null block at the end of a chain.
    while (status == GIF_OK && block != nullptr) {
        status = next(file, &block);
    }
    return status == GIF_OK;
}

bool skipRecord(GifFileType* file, GifRecordType type) {
    if (type == IMAGE_DESC_RECORD_TYPE) {
        return DGifGetImageDesc(file) == GIF_OK && skipBlocks(file, DGifGetCode, DGifGetCodeNext);
    }
    return skipBlocks(file, DGifGetExtension, DGifGetExtensionNext);
}

// giflib allocates whatever size a frame claims, so the claims are added up before it may.
Verdict survey(std::string_view unread) {
    const File file = open(unread);
    if (!file) {
        return Verdict::Malformed;
    }
    if (file->SWidth > engine::Image::kMaxSide || file->SHeight > engine::Image::kMaxSide) {
        return Verdict::TooLarge;
    }
    // Two sides of 65535 already multiply to 4294836225, too much for an int.
    long long pixels = 0;
    GifRecordType type = UNDEFINED_RECORD_TYPE;
    while (DGifGetRecordType(file.get(), &type) == GIF_OK && type != TERMINATE_RECORD_TYPE &&
           skipRecord(file.get(), type)) {
        // `skipRecord` has just read this frame's header into `file->Image`.
        if (type == IMAGE_DESC_RECORD_TYPE) {
            pixels += static_cast<long long>(file->Image.Width) * file->Image.Height;
        }
        if (pixels > kMostPixels || file->ImageCount > kMostFrames) {
            return Verdict::TooLarge;
        }
    }
    // The loop also ends on a failed read or skip, and then the type is not the terminator: a file
    // that is cut short counts as malformed.
    return type == TERMINATE_RECORD_TYPE ? Verdict::Fits : Verdict::Malformed;
}

File slurp(std::string_view unread) {
    File file = open(unread);
    if (!file || DGifSlurp(file.get()) != GIF_OK) {
        return nullptr;
    }
    // It points to this function's own `unread`, which is gone after the return.
    file->UserData = nullptr;
    return file;
}

}  // namespace

void FileCloser::operator()(GifFileType* file) const {
    int error = 0;
    DGifCloseFile(file, &error);
}

File readFile(const std::string& path) {
    const std::optional<std::string> bytes = engine::files().read(path);
    if (!bytes) {
        return nullptr;
    }
    const Verdict verdict = survey(*bytes);
    File file = verdict == Verdict::Fits ? slurp(*bytes) : nullptr;
    if (!file) {
        engine::logWarning("cannot load {}: {}", path,
                           verdict == Verdict::TooLarge ? "it would take too much memory"
                                                        : "it is not a well-formed GIF");
    }
    return file;
}

}  // namespace gif
