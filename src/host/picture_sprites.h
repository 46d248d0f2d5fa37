// Sprites whose picture is fetched from an address.
#pragma once

#include "engine/sprite.h"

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
};

} // namespace jolvak
