/*
 * Turns a surface into compressed bands of 32 rows and unpacks them again, one at a time, for an
 * upload or a test for transparency. Only the last band can be shorter, so a band's first row
 * follows from its index, and its height from its unpacked size. The two directions must agree on
 * four bytes for each pixel and no padding between rows.
 */
#include "engine/internal/packed_pixels.h"

#include "engine/internal/sdl.h"

#include <lz4.h>

#include <algorithm>

namespace engine {
namespace {

constexpr Uint32 kFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kBandRows = 32;

} // namespace

PackedPixels::PackedPixels(SDL_Surface& picture) : width(picture.w) {
    const Surface band(SDL_CreateRGBSurfaceWithFormat(0, width, kBandRows, 0, kFormat));
    // Without the band nothing is packed, and `empty()` stays true.
    if (!band)
        return;
    const int pitch = band->pitch;
    std::vector<char> packed(LZ4_compressBound(pitch * kBandRows));
    // Copies the alpha as it is instead of blending with the band. The caller's surface keeps this
    // mode afterwards.
    SDL_SetSurfaceBlendMode(&picture, SDL_BLENDMODE_NONE);
    for (int top = 0; top < picture.h; top += kBandRows) {
        // A picture of 70 rows gives bands of 32, 32 and 6.
        const SDL_Rect rows{0, top, width, std::min(kBandRows, picture.h - top)};
        SDL_FillRect(band.get(), nullptr, 0); // a blit skips the pixels of a colour key
        SDL_BlitSurface(&picture, &rows, band.get(), nullptr);
        SDL_PremultiplyAlpha(width, rows.h, kFormat, band->pixels, pitch, kFormat, band->pixels, pitch);
        const int size = LZ4_compress_default(static_cast<const char*>(band->pixels), packed.data(), pitch * rows.h,
                                              static_cast<int>(packed.size()));
        bands.emplace_back(packed.data(), size);
    }
}

void PackedPixels::unpackBands(SDL_Texture* texture, int first, int end) const {
    const int pitch = width * kBytesPerPixel;
    std::vector<char> pixels(static_cast<std::size_t>(pitch) * kBandRows);
    SDL_Rect rows{0, first * kBandRows, width, 0};
    for (int band = first; band < std::min(end, bandCount()); ++band) {
        const std::string& packed = bands[band];
        // The height comes from the bytes: at a width of 100, 2400 bytes over a pitch of 400 are 6
        // rows.
        rows.h = LZ4_decompress_safe(packed.data(), pixels.data(), static_cast<int>(packed.size()), pitch * kBandRows) /
                 pitch;
        SDL_UpdateTexture(texture, &rows, pixels.data(), pitch);
        rows.y += rows.h;
    }
}

bool PackedPixels::isClear(const SDL_Rect& area) const {
    const int pitch = width * kBytesPerPixel;
    std::vector<Uint32> pixels(static_cast<std::size_t>(width) * kBandRows);
    // Rounded up to take in the last band touched. Rows 40 to 49 need only band 1, since 40 / 32
    // is 1 and (50 + 31) / 32 is 2.
    const int end = std::min(bandCount(), (area.y + area.h + kBandRows - 1) / kBandRows);
    for (int band = area.y / kBandRows; band < end; ++band) {
        const std::string& packed = bands[band];
        const int rows = LZ4_decompress_safe(packed.data(), reinterpret_cast<char*>(pixels.data()),
                                             static_cast<int>(packed.size()), pitch * kBandRows) /
                         pitch;
        const int top = band * kBandRows;
        for (int y = std::max(area.y, top); y < std::min(area.y + area.h, top + rows); ++y) {
            const Uint32* row = pixels.data() + static_cast<std::size_t>(y - top) * width;
            // Premultiplied, so a transparent pixel is all zero.
            if (std::any_of(row + area.x, row + area.x + area.w, [](Uint32 pixel) { return pixel != 0; }))
                return false;
        }
    }
    return true;
}

} // namespace engine
