#pragma once
// A picture in memory: packed ARGB8888 pixels (straight alpha), row-major from the
// top-left. Bitmaps are immutable once shared; the renderer caches one texture per
// bitmap by its id, so a changed picture must be a new bitmap.
#include <cstdint>
#include <memory>
#include <vector>

namespace engine::gfx {

class Bitmap final {
public:
    Bitmap(int width, int height, uint32_t fill = 0)
        : _width(width), _height(height), _pixels(static_cast<size_t>(width) * height, fill), _id(NextId()) {}

    int Width() const { return _width; }
    int Height() const { return _height; }
    uint64_t Id() const { return _id; }
    uint32_t At(int x, int y) const { return _pixels[static_cast<size_t>(y) * _width + x]; }
    void Set(int x, int y, uint32_t argb) { _pixels[static_cast<size_t>(y) * _width + x] = argb; }
    const std::vector<uint32_t>& Pixels() const { return _pixels; }
    std::vector<uint32_t>& Pixels() { return _pixels; }
    // True when every pixel has full alpha: such bitmaps are drawn without blending.
    bool IsOpaque() const {
        for (uint32_t p : _pixels)
            if ((p >> 24) != 0xFF) return false;
        return true;
    }

private:
    static uint64_t NextId() {
        static uint64_t next = 1;  // single main thread
        return next++;
    }
    int _width;
    int _height;
    std::vector<uint32_t> _pixels;
    uint64_t _id;
};

using BitmapPtr = std::shared_ptr<const Bitmap>;

}  // namespace engine::gfx
