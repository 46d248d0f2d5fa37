// Sprites whose picture is fetched from an address.
#pragma once

#include "engine/nodes/sprite.h"

#include <string>

namespace engine {
struct HttpResponse;
}

namespace jolvak {

/// A profile picture: empty until the download ends, then the picture, or the default one if there is none.
class KakaoImageSprite : public engine::Creatable<KakaoImageSprite, engine::Sprite> {
public:
    /// The download keeps the sprite alive.
    void initSendWithURL(const std::string& address);
    void requestMessage(const engine::HttpResponse& response);

    /// Waits for the download. False when the default picture had to be taken.
    bool initWithURL(const std::string& address);
};

/// Fetches and decodes a messenger user's picture, and shows nothing.
class httpImgLoad : public engine::Creatable<httpImgLoad, engine::Sprite> {
public:
    void initSendWithURL(const std::string& address, std::string key);
    void requestMessage(const engine::HttpResponse& response);

    std::string imageKey;
};

/// A profile picture that is also kept as a file in the writable directory.
class SavedPictureSprite : public engine::Creatable<SavedPictureSprite, engine::Sprite> {
public:
    static constexpr const char* kFileName = "temp_profile.jpg";

    /// Waits for the download. With no picture it takes the default one and leaves the file alone.
    bool init(const std::string& address);
};

} // namespace jolvak
