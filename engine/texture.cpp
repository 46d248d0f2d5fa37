/*
 * Turns picture files into textures and keeps them by path. Decoding needs no device, so it can
 * run on a worker, while the upload happens where toTexture or onDevice is called. A texture keeps
 * its encoded bytes, from which it is made again when the renderer has a new device. Queued loads
 * are decoded a few ahead and delivered in the order of their requests, one for each call of
 * deliverLoads; both they and direct requests end in the same cache.
 */
#include "engine/texture.h"

#include "engine/files.h"
#include "engine/internal/renderer.h"
#include "engine/internal/sdl.h"
#include "engine/log.h"

#include <SDL_endian.h>
#include <SDL_image.h>

#include <cstring>
#include <deque>
#include <future>

namespace engine {
namespace {

constexpr Uint32 kPixelFormat = SDL_PIXELFORMAT_ARGB8888;
constexpr int kBytesPerPixel = 4;
constexpr int kMaxSide = 4096;

std::int64_t bytesOnDevice = 0;

Surface decodePixels(const std::string& bytes) {
    const Surface loaded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (!loaded || loaded->w > kMaxSide || loaded->h > kMaxSide)
        return nullptr;
    Surface pixels(SDL_ConvertSurfaceFormat(loaded.get(), kPixelFormat, 0));
    if (pixels) {
        SDL_PremultiplyAlpha(pixels->w, pixels->h, kPixelFormat, pixels->pixels, pixels->pitch, kPixelFormat,
                             pixels->pixels, pixels->pitch);
    }
    return pixels;
}

/// What a worker makes of a file. Without a device the pixels are not needed, and a PNG's header gives its size.
struct Decoded {
    std::string bytes;
    int width = 0;
    int height = 0;
    Surface pixels;

    static Decoded from(std::string bytes, bool wantsPixels) {
        // A PNG opens with 8 bytes of signature, then the length and the type of its first chunk,
        // 4 bytes each. Width and height follow at 16 and 20, with the high byte first.
        constexpr std::size_t kPngSizeOffset = 16;
        Uint32 size[2];
        if (!wantsPixels && bytes.starts_with("\x89PNG") && bytes.size() >= kPngSizeOffset + sizeof size) {
            std::memcpy(size, bytes.data() + kPngSizeOffset, sizeof size);
            return {std::move(bytes), static_cast<int>(SDL_SwapBE32(size[0])), static_cast<int>(SDL_SwapBE32(size[1]))};
        }
        Surface pixels = decodePixels(bytes);
        if (!pixels)
            return {};
        // Braces evaluate from left to right, so the width and height are read before the surface
        // is moved away.
        return {std::move(bytes), pixels->w, pixels->h, std::move(pixels)};
    }

    static Decoded fromFile(const std::string& path, bool wantsPixels) {
        return from(files::read(path).value_or(""), wantsPixels);
    }

    static Decoded onWorker(const std::string& path, bool wantsPixels) {
        Decoded decoded = fromFile(path, wantsPixels);
        SDL_TLSCleanup(); // SDL frees a thread's error text only for threads of its own making
        return decoded;
    }

    Ref<Texture> toTexture() {
        // A width of 0 marks a file that could not be read or decoded.
        if (width == 0)
            return nullptr;
        Ref<Texture> texture = makeRef<Texture>(std::move(bytes), width, height);
        // Uploaded while the decoded pixels are at hand; otherwise the first onDevice would have
        // to decode the bytes again.
        if (pixels && Renderer::current())
            texture->upload(*Renderer::current(), pixels.get());
        return texture;
    }
};

std::string pathOf(std::string_view file) {
    // The normal form gives two spellings of one path, such as a/../b.png and b.png, a single
    // cache entry.
    return files::find(file).value_or("").lexically_normal();
}

} // namespace

Ref<Texture> Texture::decode(std::string bytes) {
    return Decoded::from(std::move(bytes), true).toTexture();
}

Ref<Texture> Texture::target(int width, int height) {
    // Empty bytes are what marks a render target: upload then picks the target access, and
    // onDevice has no pixels to restore after a change of device.
    return makeRef<Texture>(std::string(), width, height);
}

Texture::Texture(std::string bytes, int width, int height)
    : encoded(std::move(bytes)), pixelWidth(width), pixelHeight(height) {}

Texture::~Texture() {
    leaveDevice();
}

std::int64_t Texture::deviceBytes() {
    return bytesOnDevice;
}

SDL_Texture* Texture::onDevice(Renderer& renderer) {
    if (deviceId != renderer.deviceId())
        upload(renderer, encoded.empty() ? nullptr : decodePixels(encoded).get());
    return handle;
}

void Texture::upload(Renderer& renderer, SDL_Surface* pixels) {
    leaveDevice();
    // Noted before the texture is made, so that a failure is logged once and not tried again at
    // each draw; onDevice returns null until the device changes.
    deviceId = renderer.deviceId();
    const int access = encoded.empty() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    handle = SDL_CreateTexture(renderer.device(), kPixelFormat, access, pixelWidth, pixelHeight);
    if (!handle) {
        log::error("Cannot make a texture of {} x {}: {}", pixelWidth, pixelHeight, SDL_GetError());
        return;
    }
    bytesOnDevice += std::int64_t{pixelWidth} * pixelHeight * kBytesPerPixel;
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    if (pixels)
        SDL_UpdateTexture(handle, nullptr, pixels->pixels, pixels->pitch);
}

void Texture::leaveDevice() {
    if (!handle)
        return;
    // Taken off even when the device is gone, as its textures no longer occupy anything. The sum
    // must match the one in upload.
    bytesOnDevice -= std::int64_t{pixelWidth} * pixelHeight * kBytesPerPixel;
    // A device that is gone took its textures with it.
    if (Renderer::current() && Renderer::current()->owns(deviceId))
        SDL_DestroyTexture(handle);
    handle = nullptr;
}

struct TextureCache::State {
    struct Load {
        std::string name;
        Ref<Object> target;
        std::function<void(Texture*)> callBack;
        std::future<Decoded> result;
    };

    /// Only so many are decoded ahead, which bounds the memory that waits for its turn.
    static constexpr std::size_t kLoadsAhead = 2;

    void startLoads() {
        for (std::size_t i = 0; i < std::min(kLoadsAhead, loads.size()); ++i) {
            if (loads[i].result.valid())
                continue;
            const std::string path = pathOf(loads[i].name);
            // A picture that is already cached gets an empty path, which spares the worker a
            // second decoding; keep ignores the result.
            loads[i].result = std::async(std::launch::async, Decoded::onWorker, byPath.contains(path) ? "" : path,
                                         Renderer::current() != nullptr);
        }
    }

    Texture* cached(const std::string& path) const {
        const auto entry = byPath.find(path);
        return entry == byPath.end() ? nullptr : entry->second.get();
    }

    Texture* keep(const std::string& path, Decoded decoded) {
        // The first texture under a path stays, so pointers already handed out remain good when
        // the same picture was queued twice. A failed one is not stored, and a later request tries
        // again.
        if (!byPath.contains(path)) {
            if (Ref<Texture> texture = decoded.toTexture())
                byPath[path] = std::move(texture);
        }
        return cached(path);
    }

    std::map<std::string, Ref<Texture>> byPath;
    std::deque<Load> loads;
};

TextureCache::TextureCache() : state(std::make_unique<State>()) {}

TextureCache::~TextureCache() = default;

TextureCache& textureCache() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::addImage(std::string_view file) {
    const std::string path = pathOf(file);
    Texture* texture = state->cached(path);
    if (!texture)
        texture = state->keep(path, Decoded::fromFile(path, Renderer::current() != nullptr));
    if (!texture)
        log::missing("picture", file);
    return texture;
}

void TextureCache::addImageAsync(std::string_view file, Ref<Object> target, std::function<void(Texture*)> callBack) {
    // The entry's reference keeps the target alive until its callback has run. The future stays
    // invalid until startLoads reaches the entry.
    state->loads.push_back({std::string(file), std::move(target), std::move(callBack)});
    state->startLoads();
}

void TextureCache::deliverLoads() {
    // One a frame, so that uploads do not stall a loading screen.
    if (state->loads.empty() ||
        state->loads.front().result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taken off the queue before the callback, which may itself add or cancel loads.
    State::Load load = std::move(state->loads.front());
    state->loads.pop_front();
    state->keep(pathOf(load.name), load.result.get());
    state->startLoads();
    // Goes through addImage so that a failed load is reported, and a picture removed from the
    // cache since it was queued is read again.
    load.callBack(addImage(load.name));
}

void TextureCache::waitForLoads() {
    // Only waits: the callback still runs in the next deliverLoads.
    if (!state->loads.empty())
        state->loads.front().result.wait();
}

void TextureCache::cancelLoads() {
    // No callback runs for these. A future from std::async waits in its destructor, so this blocks
    // until the decodings under way are done.
    state->loads.clear();
}

void TextureCache::removeUnusedTextures() {
    // Sole owner means that the cache's own reference is the last one. A bare pointer from
    // addImage does not count, so whoever keeps a texture must hold a Ref.
    std::erase_if(state->byPath, [](const auto& entry) { return entry.second.isSoleOwner(); });
}

void TextureCache::removeAllTextures() {
    // Textures that others still hold live on, but the next request for such a path makes a second
    // one.
    state->byPath.clear();
}

} // namespace engine
