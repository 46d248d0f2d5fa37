/*
 * Decodes picture files, at once or on worker threads, and moves their pixels on and off the
 * graphics device within a budget. The cache resolves a name to a path, turns the file into a
 * Decoded and that into a Texture, which it keeps by path. A texture enters the device through
 * warmUp, in steps through prepare, or at the latest in onDevice. The list texturesOnDevice is
 * what the budget is summed over and what makeRoom evicts from; it has no lock, so workers must
 * keep off the device.
 */
#include "engine/pictures/texture.h"

#include "engine/base/log.h"
#include "engine/internal/renderer.h"
#include "engine/internal/sdl.h"
#include "engine/platform/files.h"

#include <SDL_endian.h>
#include <SDL_image.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <deque>
#include <future>

namespace engine {
namespace {

constexpr int kMaxSide = 4096;
/// A texture drawn within so many frames is in use.
constexpr int kFramesInUse = 30;
/// What a step of preparing uploads: a few milliseconds' work.
constexpr int kBandsPerStep = 16;

/// In the order of their arrival. Never destroyed, as textures in static caches outlive other statics.
std::vector<Texture*>& texturesOnDevice = *new std::vector<Texture*>;
/// Workers make textures too.
std::atomic<int> textureCount = 0;

/// What a worker makes of a file. Without a device the pixels are not needed, and a PNG's header gives its size.
struct Decoded {
    int width = 0;
    int height = 0;
    PackedPixels pixels;

    static Decoded from(const std::string& bytes, bool wantsPixels) {
        // The size follows the 8 bytes of the signature and 8 of the first chunk's length and
        // type, as two big-endian numbers.
        constexpr std::size_t kPngSizeOffset = 16;
        Uint32 size[2];
        if (!wantsPixels && bytes.starts_with("\x89PNG") && bytes.size() >= kPngSizeOffset + sizeof size) {
            std::memcpy(size, bytes.data() + kPngSizeOffset, sizeof size);
            return {static_cast<int>(SDL_SwapBE32(size[0])), static_cast<int>(SDL_SwapBE32(size[1]))};
        }
        // SDL reads straight from bytes, which must outlive the call; SDL_TRUE makes it close the
        // stream. Missing or empty files fail here too, and end as a width of 0.
        const Surface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
        if (!picture || picture->w > kMaxSide || picture->h > kMaxSide)
            return {};
        return {picture->w, picture->h, PackedPixels(*picture)};
    }

    static Decoded fromFile(const std::string& path, bool wantsPixels) {
        return from(files::read(path).value_or(""), wantsPixels);
    }

    static Decoded onWorker(const std::string& path, bool wantsPixels) {
        Decoded decoded = fromFile(path, wantsPixels);
        SDL_TLSCleanup(); // SDL frees a thread's error text only for threads of its own making
        return decoded;
    }

    // A width of 0 stands for failure and gives null. The pixels are moved out, so this works
    // once.
    Ref<Texture> toTexture() { return width == 0 ? nullptr : makeRef<Texture>(std::move(pixels), width, height); }
};

std::string pathOf(std::string_view file) {
    // Normalised, so that two spellings of one path share a cache entry.
    return files::find(file).value_or("").lexically_normal();
}

} // namespace

Ref<Texture> Texture::decode(const std::string& bytes) {
    return Decoded::from(bytes, true).toTexture();
}

Ref<Texture> Texture::target(int width, int height) {
    // The empty pixels are what marks a target: create asks for another kind of access, and
    // makeRoom never evicts it.
    return makeRef<Texture>(PackedPixels(), width, height);
}

Texture::Texture(PackedPixels content, int width, int height)
    : pixels(std::move(content)), pixelWidth(width), pixelHeight(height) {
    ++textureCount;
}

Texture::~Texture() {
    leaveDevice();
    --textureCount;
}

int Texture::liveCount() {
    return textureCount;
}

std::int64_t Texture::bytes() const {
    return std::int64_t{pixelWidth} * pixelHeight * PackedPixels::kBytesPerPixel;
}

std::int64_t Texture::deviceBytes() {
    std::int64_t sum = 0;
    for (const Texture* texture : texturesOnDevice)
        sum += texture->bytes();
    return sum;
}

SDL_Texture* Texture::onDevice(Renderer& renderer) {
    lastDrawn = renderer.frameNumber();
    // Differs both when the texture is off the device, where the id is 0, and when the device was
    // replaced.
    if (deviceId != renderer.deviceId()) {
        leaveDevice();
        makeRoom(renderer.frameNumber());
        enterDevice(renderer);
    }
    uploadBands(pixels.bandCount()); // what preparing has left
    return handle;
}

void Texture::warmUp() {
    // Evicts nothing and does not count as a use, so a texture that was only warmed up is among
    // the first to go when room is needed.
    if (Renderer::current() && !handle && deviceBytes() + bytes() <= kDeviceBudget)
        enterDevice(*Renderer::current());
}

bool Texture::isClear(const Rect& texels) const {
    if (pixels.empty())
        return false;
    // A filtered quad blends in the texels that border what it shows.
    const int left = std::max(0, static_cast<int>(std::floor(texels.minX())) - 1);
    const int top = std::max(0, static_cast<int>(std::floor(texels.minY())) - 1);
    const int right = std::min(pixelWidth, static_cast<int>(std::ceil(texels.maxX())) + 1);
    const int bottom = std::min(pixelHeight, static_cast<int>(std::ceil(texels.maxY())) + 1);
    // Texels from 10.5 to 20.5 are checked from 9 up to 22, the end not included. A box that the
    // clamping leaves empty counts as clear.
    return left >= right || top >= bottom || pixels.isClear({left, top, right - left, bottom - top});
}

bool Texture::prepare() {
    Renderer* renderer = Renderer::current();
    if (!renderer)
        return true;
    lastDrawn = renderer->frameNumber();
    if (deviceId == renderer->deviceId()) {
        // The first call only creates the texture, and later ones upload. With 40 bands, the
        // second call reaches 16, the third 32, and the fourth stops at 40 and returns true.
        uploadBands(bandsOnDevice + kBandsPerStep);
        return bandsOnDevice == pixels.bandCount();
    }
    leaveDevice();
    makeRoom(renderer->frameNumber());
    // makeRoom may have given up with everything in use. Nothing is created then, and the next
    // call tries again.
    if (deviceBytes() + bytes() <= kDeviceBudget)
        create(*renderer);
    return false;
}

void Texture::makeRoom(std::int64_t frame) const {
    // Each turn takes one texture off the list, so the loop ends. The texture that wants the room
    // is not on the list itself, as callers take it off the device first.
    while (deviceBytes() + bytes() > kDeviceBudget) {
        // Of those never drawn, the one asked for last. What was drawn into a target exists nowhere else.
        Texture* idlest = nullptr;
        for (Texture* texture : texturesOnDevice) {
            if (!texture->pixels.empty() && (!idlest || texture->lastDrawn <= idlest->lastDrawn))
                idlest = texture;
        }
        // An empty lastDrawn compares below every number, so a texture never drawn may always go.
        // At frame 100, one last drawn at 71 stays and one at 70 goes.
        if (!idlest || idlest->lastDrawn > frame - kFramesInUse)
            return;
        idlest->leaveDevice();
    }
}

bool Texture::create(Renderer& renderer) {
    // Set even if creation fails, so that onDevice does not try again, and log again, at every
    // draw on the same device.
    deviceId = renderer.deviceId();
    const int access = pixels.empty() ? SDL_TEXTUREACCESS_TARGET : SDL_TEXTUREACCESS_STATIC;
    handle = SDL_CreateTexture(renderer.device(), SDL_PIXELFORMAT_ARGB8888, access, pixelWidth, pixelHeight);
    if (!handle) {
        log::error("Cannot make a texture of {} x {}: {}", pixelWidth, pixelHeight, SDL_GetError());
        return false;
    }
    texturesOnDevice.push_back(this);
    SDL_SetTextureScaleMode(handle, SDL_ScaleModeLinear);
    return true;
}

void Texture::enterDevice(Renderer& renderer) {
    if (create(renderer))
        uploadBands(pixels.bandCount());
}

void Texture::uploadBands(int end) {
    // Callers may ask for more bands than there are. Bands already uploaded are not sent again.
    end = std::min(end, pixels.bandCount());
    if (!handle || bandsOnDevice >= end)
        return;
    pixels.unpackBands(handle, bandsOnDevice, end);
    bandsOnDevice = end;
}

void Texture::leaveDevice() {
    if (!handle)
        return;
    // The list holds plain pointers, so the destructor too has to come through here.
    std::erase(texturesOnDevice, this);
    // A device that is gone took its textures with it.
    if (Renderer::current() && Renderer::current()->owns(deviceId))
        SDL_DestroyTexture(handle);
    handle = nullptr;
    deviceId = 0;
    // The next device starts without any content, so uploading has to begin at the first band
    // again. The packed pixels stay for that.
    bandsOnDevice = 0;
}

// byPath owns the textures, pathByName remembers where a name led, and loads waits in the order of
// the requests.
struct TextureCache::State {
    struct Load {
        std::string name;
        Ref<Object> target;
        std::function<void(Texture*)> callBack;
        // Valid once a worker has been started for it.
        std::future<Decoded> result;
    };

    /// Only so many are decoded ahead, which bounds the memory that waits for its turn.
    static constexpr std::size_t kLoadsAhead = 2;

    void startLoads() {
        // With five loads queued, the first two are decoding; when one is delivered, the next in
        // line starts. The front one has thus always been started.
        for (std::size_t i = 0; i < std::min(kLoadsAhead, loads.size()); ++i) {
            if (loads[i].result.valid())
                continue;
            const std::string path = pathOf(loads[i].name);
            // A picture already in the cache gets an empty path, so the worker has nothing to
            // decode and keep ignores the result.
            loads[i].result = std::async(std::launch::async, Decoded::onWorker, byPath.contains(path) ? "" : path,
                                         Renderer::current() != nullptr);
        }
    }

    Texture* cached(const std::string& path) const {
        const auto entry = byPath.find(path);
        return entry == byPath.end() ? nullptr : entry->second.get();
    }

    Texture* keep(const std::string& path, Decoded decoded) {
        // A direct load may have been quicker than the worker. Its texture stays, so that there is
        // one per path, and the new pixels are dropped.
        if (!byPath.contains(path)) {
            if (Ref<Texture> texture = decoded.toTexture())
                byPath[path] = std::move(texture);
        }
        return cached(path);
    }

    Texture* load(std::string_view file) {
        // Resolves the name anew each time, so a name that now leads to another file is followed.
        // Failures are not remembered.
        const std::string path = pathOf(file);
        Texture* texture = cached(path);
        if (!texture)
            texture = keep(path, Decoded::fromFile(path, Renderer::current() != nullptr));
        if (!texture)
            log::missing("picture", file);
        else if (const auto known = pathByName.find(file); known == pathByName.end() || known->second != path)
            pathByName.insert_or_assign(std::string(file), path);
        return texture;
    }

    /// What is loaded under the name, found without asking the file system, as preparing does so every frame.
    Texture* loaded(std::string_view file) const {
        const auto known = pathByName.find(file);
        return known == pathByName.end() ? nullptr : cached(known->second);
    }

    std::map<std::string, Ref<Texture>> byPath;
    std::map<std::string, std::string, std::less<>> pathByName;
    std::deque<Load> loads;
};

TextureCache::TextureCache() : state(std::make_unique<State>()) {}

// Defined here, where State is a complete type, as unique_ptr needs to delete it.
TextureCache::~TextureCache() = default;

TextureCache& textureCache() {
    static TextureCache instance;
    return instance;
}

Texture* TextureCache::addImage(std::string_view file) {
    Texture* texture = state->load(file);
    if (texture)
        texture->warmUp();
    return texture;
}

bool TextureCache::prepare(std::string_view file) {
    Texture* texture = state->loaded(file);
    return !texture || texture->prepare();
}

void TextureCache::addImageAsync(std::string_view file, Ref<Object> target, std::function<void(Texture*)> callBack) {
    state->loads.push_back({std::string(file), std::move(target), std::move(callBack)});
    state->startLoads();
}

void TextureCache::deliverLoads() {
    // One a frame, so that a loading screen shows every step.
    if (state->loads.empty() ||
        state->loads.front().result.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    // Taken off the queue before the call back, which may therefore add or cancel loads itself.
    State::Load load = std::move(state->loads.front());
    state->loads.pop_front();
    state->keep(pathOf(load.name), load.result.get());
    state->startLoads();
    // Goes through load to record the name. If the worker brought nothing, this reads the file
    // once more here, and logs and passes null if that fails too.
    load.callBack(state->load(load.name));
}

void TextureCache::waitForLoads() {
    // Waits for the front load only and delivers nothing; deliverLoads does that.
    if (!state->loads.empty())
        state->loads.front().result.wait();
}

void TextureCache::cancelLoads() {
    // Drops the call-backs uncalled. The futures come from std::async, so destroying them waits
    // for decoding that is under way.
    state->loads.clear();
}

void TextureCache::removeUnusedTextures() {
    // Frames hold their texture, so a sheet's texture goes only after its frames are gone. Names
    // in pathByName may stay, as loaded then finds nothing at their path.
    std::erase_if(state->byPath, [](const auto& entry) { return entry.second.isSoleOwner(); });
}

void TextureCache::removeAllTextures() {
    // Textures still shown live on outside the cache, and loading such a file again makes a second
    // texture.
    state->byPath.clear();
    state->pathByName.clear();
}

} // namespace engine
