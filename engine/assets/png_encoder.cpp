/*
 * Encodes pixels as PNG in memory by copying a rectangle into an SDL surface and letting SDL_image
 * write it to a custom stream. Both public functions meet in EncodeRect, which leaves the range
 * check of the rectangle to them. The stream's callbacks share one ByteSink on EncodeRect's stack,
 * so the sink has to outlive the stream. EncodePng lets failures out as exceptions, while WritePng
 * logs encoding and file errors and returns false.
 */
#include "engine/assets/png_encoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <spdlog/spdlog.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace engine::assets {

namespace {

// An SDL stream that writes into a growing byte vector.
struct ByteSink {
    std::vector<uint8_t> bytes;
    size_t position = 0;
};

ByteSink& SinkOf(SDL_RWops* stream) { return *static_cast<ByteSink*>(stream->hidden.unknown.data1); }

Sint64 SinkSize(SDL_RWops* stream) { return static_cast<Sint64>(SinkOf(stream).bytes.size()); }

// A target past the end is accepted, and the next SinkWrite fills the gap with zeros. A negative
// target returns the -1 of SDL_SetError and leaves the position alone. With 100 bytes held,
// RW_SEEK_END and offset -4 give 96.
Sint64 SinkSeek(SDL_RWops* stream, Sint64 offset, int whence) {
    ByteSink& sink = SinkOf(stream);
    Sint64 base = whence == RW_SEEK_SET   ? 0
                  : whence == RW_SEEK_CUR ? static_cast<Sint64>(sink.position)
                                          : static_cast<Sint64>(sink.bytes.size());
    if (base + offset < 0) return SDL_SetError("seek before the start");
    sink.position = static_cast<size_t>(base + offset);
    return static_cast<Sint64>(sink.position);
}

size_t SinkRead(SDL_RWops*, void*, size_t, size_t) { return 0; }

size_t SinkWrite(SDL_RWops* stream, const void* data, size_t size, size_t count) {
    ByteSink& sink = SinkOf(stream);
    const size_t length = size * count;
    // Grows only by what runs past the end, so a write after a seek back overwrites in place.
    if (sink.position + length > sink.bytes.size()) sink.bytes.resize(sink.position + length);
    std::memcpy(sink.bytes.data() + sink.position, data, length);
    sink.position += length;
    return count;
}

// Frees the SDL_RWops alone: the sink belongs to EncodeRect, which still needs its bytes.
int SinkClose(SDL_RWops* stream) {
    SDL_FreeRW(stream);
    return 0;
}

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};

std::vector<uint8_t> EncodeRect(const gfx::Bitmap& bitmap, gfx::RectInt rect) {
    if (bitmap.IsPending()) throw std::invalid_argument("the picture is still being painted");
    std::unique_ptr<SDL_Surface, SurfaceDeleter> surface(
        SDL_CreateRGBSurfaceWithFormat(0, rect.width, rect.height, 24, SDL_PIXELFORMAT_RGB24));
    if (!surface) throw std::runtime_error(std::string("Cannot create a surface: ") + SDL_GetError());
    for (int y = 0; y < rect.height; ++y) {
        // Rows are stepped by pitch because SDL may pad them beyond 3 * width bytes.
        auto* row = static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(y) * surface->pitch;
        for (int x = 0; x < rect.width; ++x) {
            const uint32_t argb = bitmap.At(rect.x + x, rect.y + y);
            row[3 * x] = static_cast<uint8_t>(argb >> 16);
            row[3 * x + 1] = static_cast<uint8_t>(argb >> 8);
            row[3 * x + 2] = static_cast<uint8_t>(argb);
        }
    }
    ByteSink sink;
    SDL_RWops* stream = SDL_AllocRW();
    if (stream == nullptr) throw std::runtime_error(std::string("Cannot create a stream: ") + SDL_GetError());
    stream->type = SDL_RWOPS_UNKNOWN;
    stream->size = SinkSize;
    stream->seek = SinkSeek;
    stream->read = SinkRead;
    stream->write = SinkWrite;
    stream->close = SinkClose;
    stream->hidden.unknown.data1 = &sink;
    // The final 1 makes SDL_image close the stream through SinkClose, so nothing here may use or
    // free it afterwards.
    const int result = IMG_SavePNG_RW(surface.get(), stream, 1);
    if (result != 0) throw std::runtime_error(std::string("PNG encoding failed: ") + IMG_GetError());
    return std::move(sink.bytes);
}

}  // namespace

std::vector<uint8_t> EncodePng(const gfx::Sprite& sprite) {
    // Has to come first, as the bounds check below dereferences the bitmap.
    if (!sprite.IsValid()) throw std::invalid_argument("EncodePng: the sprite has no picture");
    const gfx::RectInt& rect = sprite.rect;
    if (rect.x < 0 || rect.y < 0 || rect.x + rect.width > sprite.bitmap->Width() ||
        rect.y + rect.height > sprite.bitmap->Height())
        throw std::invalid_argument("EncodePng: the sprite's rectangle leaves its bitmap");
    return EncodeRect(*sprite.bitmap, rect);
}

bool WritePng(const gfx::Bitmap& bitmap, const std::filesystem::path& path) {
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) {
        spdlog::error("WritePng: an empty picture cannot be written to {}", path.string());
        return false;
    }
    std::vector<uint8_t> bytes;
    try {
        // Encoding ends before the file is opened, so a pending bitmap or a failed encode leaves
        // an existing file untouched.
        bytes = EncodeRect(bitmap, {0, 0, bitmap.Width(), bitmap.Height()});
    } catch (const std::exception& error) {
        spdlog::error("WritePng: {}", error.what());
        return false;
    }
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing flushes the buffer, so the one test below covers opening, writing and flushing.
    file.close();
    if (!file) {
        spdlog::error("WritePng: cannot write {}", path.string());
        return false;
    }
    return true;
}

}  // namespace engine::assets
