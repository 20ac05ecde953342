/*
 * Encodes small known pictures as PNG, decodes them again with SDL_image and compares single
 * pixels. One test takes a part of a bitmap through memory, another a whole bitmap through a file,
 * and the last covers input that must be refused. The test picture gives each pixel its own
 * colour, so a shifted or swapped row or column shows up.
 */
#include "engine/assets/png_encoder.hpp"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace engine::assets {
namespace {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Decodes PNG bytes into 32-bit ARGB for easy reading.
SurfacePtr Decode(const std::vector<uint8_t>& bytes) {
    // The memory stream reads straight from bytes without copying them. The final 1 tells
    // SDL_image to close the stream, whether or not decoding succeeds.
    SurfacePtr loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
    if (!loaded) return nullptr;
    return SurfacePtr(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
}

uint32_t PixelAt(const SDL_Surface& surface, int x, int y) {
    // The pitch is the row length in bytes and may include padding, so the row offset comes from
    // it and not from the width. With a pitch of 24, pixel (5, 3) is at 3 * 24 / 4 + 5 = 23.
    return static_cast<const uint32_t*>(surface.pixels)[y * surface.pitch / 4 + x];
}

// A 6 x 4 picture whose every pixel has its own colour; one pixel is half clear.
std::shared_ptr<gfx::Bitmap> Pattern() {
    auto bitmap = std::make_shared<gfx::Bitmap>(6, 4);
    // The largest values, 5 * 40 = 200 and 3 * 60 = 180, fit in a byte, so no channel spills into
    // the next.
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x)
            bitmap->Set(x, y,
                        0xFF000000u | static_cast<uint32_t>(x * 40) << 16 | static_cast<uint32_t>(y * 60) << 8 | 0x33u);
    bitmap->Set(3, 2, 0x80112233u);
    return bitmap;
}

TEST(PngEncoderTest, EncodesTheSpritesOwnRectangleAsRgb) {
    gfx::Sprite sprite = gfx::Sprite::FromBitmap(Pattern(), "pattern");
    // Columns 2 to 4 and rows 1 to 2 of the bitmap, so decoded pixel (0, 0) must be bitmap pixel
    // (2, 1).
    sprite.rect = {2, 1, 3, 2};
    const auto bytes = EncodePng(sprite);
    const auto decoded = Decode(bytes);
    ASSERT_TRUE(decoded) << IMG_GetError();
    ASSERT_EQ(decoded->w, 3);
    ASSERT_EQ(decoded->h, 2);
    EXPECT_EQ(PixelAt(*decoded, 0, 0), sprite.bitmap->At(2, 1));
    EXPECT_EQ(PixelAt(*decoded, 2, 0), sprite.bitmap->At(4, 1));
    EXPECT_EQ(PixelAt(*decoded, 0, 1), sprite.bitmap->At(2, 2));
    // Decoded (1, 1) is bitmap (3, 2), the half-clear pixel. Its colour must not be multiplied by
    // the lost alpha.
    EXPECT_EQ(PixelAt(*decoded, 1, 1), 0xFF112233u);  // alpha is dropped, colour kept
}

TEST(PngEncoderTest, WritesAWholeBitmapToAFile) {
    const auto bitmap = Pattern();
    const auto path = std::filesystem::path(FERNWICK_BINARY_DIR) / "png_encoder_test.png";
    ASSERT_TRUE(WritePng(*bitmap, path));
    SurfacePtr loaded(IMG_Load(path.string().c_str()));
    ASSERT_TRUE(loaded) << IMG_GetError();
    SurfacePtr decoded(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
    EXPECT_EQ(decoded->w, 6);
    EXPECT_EQ(PixelAt(*decoded, 5, 3), bitmap->At(5, 3));
    std::filesystem::remove(path);
}

TEST(PngEncoderTest, RefusesWhatItCannotEncode) {
    gfx::Sprite outside = gfx::Sprite::FromBitmap(Pattern(), "pattern");
    // Starts at column 4 and is 3 wide, so it ends at 7 in a bitmap only 6 wide.
    outside.rect = {4, 0, 3, 2};
    EXPECT_THROW(EncodePng(outside), std::invalid_argument);
    EXPECT_THROW(EncodePng(gfx::Sprite{}), std::invalid_argument);
    // Writing to a file reports failure by returning false, where EncodePng throws.
    EXPECT_FALSE(WritePng(*Pattern(), std::filesystem::path(FERNWICK_BINARY_DIR) / "no-such-folder" / "x.png"));
}

}  // namespace
}  // namespace engine::assets
