// Pictures, and the cache that loads each file once.
#pragma once

#include "engine/base/geometry.h"
#include "engine/base/ref.h"
#include "engine/internal/packed_pixels.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Renderer;

/// Keeps its pixels packed, and goes onto the graphics device when it is drawn. A scene may thus hold more pictures
/// than the device's budget: those not drawn for the longest make room.
class Texture : public Object {
public:
    /// Exceeded only when all that is on the device is in use.
    static constexpr std::int64_t kDeviceBudget = 96 << 20;

    /// From the bytes of a PNG or JPEG file; null when they are not a picture.
    static Ref<Texture> decode(const std::string& bytes);
    /// An empty texture that can be drawn into.
    static Ref<Texture> target(int width, int height);

    Texture(PackedPixels content, int width, int height);
    ~Texture() override;

    Size getSize() const { return {pixelWidth, pixelHeight}; }
    /// What all textures on the graphics device take, in bytes.
    static std::int64_t deviceBytes();
    /// How many textures there are, on the device or not.
    static int liveCount();

    /// Counts as drawing it.
    SDL_Texture* onDevice(Renderer& renderer);
    /// Goes onto the device ahead of its first use, if the budget has room to spare.
    void warmUp();
    /// Goes onto the device a step a frame, ahead of a use that is near, so that no frame pays for all of it. Call
    /// it every frame until it is true: meanwhile it counts as in use. It takes no room from what is in use.
    bool prepare();
    /// Whether `texels` (y from the top) and the texels that border them are wholly transparent, so that a quad that
    /// shows them draws nothing. False when the pixels are not kept.
    bool isClear(const Rect& texels) const;

private:
    std::int64_t bytes() const;
    void makeRoom(std::int64_t frame) const;
    bool create(Renderer& renderer);
    void enterDevice(Renderer& renderer);
    void uploadBands(int end);
    void leaveDevice();

    PackedPixels pixels;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_Texture* handle = nullptr;
    int deviceId = 0;
    int bandsOnDevice = 0;
    std::optional<std::int64_t> lastDrawn;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Null, and logged, when the file is missing. Warms it up, so a scene asks first for what it needs most.
    Texture* addImage(std::string_view file);
    /// Decodes on a worker thread, and leaves the device alone. Always calls back, once, in a later frame, and keeps
    /// `target` alive until then.
    void addImageAsync(std::string_view file, Ref<Object> target, std::function<void(Texture*)> callBack);

    /// Prepares what is loaded from the file (see `Texture::prepare`); true when it is on the device or not loaded.
    bool prepare(std::string_view file);

    /// Sprites keep the textures that they show.
    void removeUnusedTextures();
    void removeAllTextures();

    // For the director and the test rig.
    void deliverLoads();
    void waitForLoads();
    void cancelLoads();

private:
    struct State;
    std::unique_ptr<State> state;
};

TextureCache& textureCache();

} // namespace engine
