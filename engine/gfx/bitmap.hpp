#pragma once
// A picture in memory: packed ARGB8888 pixels (straight alpha), row-major from the
// top-left. Bitmaps are immutable once shared; the renderer caches one texture per
// bitmap by its id, so a changed picture must be a new bitmap.
//
// A pending bitmap has its size but no pixels yet: it stands in for a picture
// still being painted, so that sprites can be made of it at once. Its painter
// hands the pixels over on the main thread (Complete); until then renderers draw
// nothing of it.
#include <atomic>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <vector>

namespace engine::gfx {

class Bitmap final {
public:
    Bitmap(int width, int height, uint32_t fill = 0)
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill), _id(NextId()) {}

    static Bitmap Pending(int width, int height) { return Bitmap(width, height, Unpainted{}); }

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint64_t Id() const { return _id; }
    bool IsPending() const { return _pending; }
    uint32_t At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    void Set(int x, int y, uint32_t argb) { _pixels[static_cast<size_t>(y) * _width + x] = argb; }
    // Empty while pending.
    const std::vector<uint32_t>& Pixels() const { return _pixels; }
    std::vector<uint32_t>& Pixels() { return _pixels; }
    // True when every pixel has full alpha: such bitmaps are drawn without blending.
    bool IsOpaque() const {
        if (_pending) return false;
        for (uint32_t p : _pixels)
            if ((p >> 24) != 0xFF) return false;
        return true;
    }
    // Gives a pending bitmap the pixels of its finished painting, of the same size.
    void Complete(Bitmap&& painted) {
        if (!_pending || painted._pending || painted._width != _width || painted._height != _height)
            throw std::logic_error("a painting completes only a pending bitmap of its own size");
        _pixels = std::move(painted._pixels);
        _pending = false;
    }

private:
    struct Unpainted {};
    Bitmap(int width, int height, Unpainted) : _width(width), _height(height), _id(NextId()), _pending(true) {}

    static uint64_t NextId() {
        static std::atomic<uint64_t> next = 1;  // painters make bitmaps on their own threads
        return next++;
    }
    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    uint64_t _id;
    bool _pending = false;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace engine::gfx
