// A picture as it waits in memory: about as small as its file, but some forty times faster to unpack.
#pragma once

#include <string>
#include <vector>

struct SDL_Rect;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

/// Premultiplied pixels in bands of rows, each compressed alone, so that no step needs room for the whole picture.
class PackedPixels {
public:
    static constexpr int kBytesPerPixel = 4;

    PackedPixels() = default;
    explicit PackedPixels(SDL_Surface& picture);

    bool empty() const { return bands.empty(); }
    int bandCount() const { return static_cast<int>(bands.size()); }
    /// The bands from `first` up to `end`, so that an upload can be spread over frames. The texture is ARGB8888, and
    /// of the picture's size.
    void unpackBands(SDL_Texture* texture, int first, int end) const;
    /// Whether every pixel of `area`, which lies within the picture, is wholly transparent.
    bool isClear(const SDL_Rect& area) const;

private:
    int width = 0;
    std::vector<std::string> bands;
};

} // namespace engine
