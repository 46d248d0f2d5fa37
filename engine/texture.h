// Pictures, and the cache that loads each file once.
#pragma once

#include "engine/geometry.h"
#include "engine/ref.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Renderer;

/// Keeps its encoded bytes, so it can be put on the graphics device again after the device was lost.
class Texture : public Object {
public:
    /// From the bytes of a PNG or JPEG file; null when they are not a picture.
    static Ref<Texture> decode(std::string bytes);
    /// An empty texture that can be drawn into.
    static Ref<Texture> target(int width, int height);

    Texture(std::string bytes, int width, int height);
    ~Texture() override;

    Size getSize() const { return {pixelWidth, pixelHeight}; }
    /// What all textures on the graphics device take, in bytes.
    static std::int64_t deviceBytes();

    SDL_Texture* onDevice(Renderer& renderer);
    void upload(Renderer& renderer, SDL_Surface* pixels);

private:
    void leaveDevice();

    std::string encoded;
    int pixelWidth = 0;
    int pixelHeight = 0;
    SDL_Texture* handle = nullptr;
    int deviceId = 0;
};

class TextureCache {
public:
    TextureCache();
    ~TextureCache();

    /// Null, and logged, when the file is missing.
    Texture* addImage(std::string_view file);
    /// Decodes on a worker thread. Always calls back, once, in a later frame, and keeps `target` alive until then.
    void addImageAsync(std::string_view file, Ref<Object> target, std::function<void(Texture*)> callBack);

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
