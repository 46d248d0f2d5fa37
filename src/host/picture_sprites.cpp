/*
 * Downloads pictures over HTTP for sprites, either in the background with a callback or by waiting
 * for the answer. Each way builds the same request and decodes through the same helper, and the
 * sprites that show something share the fallback to a default frame.
 */
#include "host/picture_sprites.h"

#include "engine/base/log.h"
#include "engine/pictures/texture.h"
#include "engine/platform/files.h"
#include "engine/platform/http_client.h"

namespace jolvak {
namespace {

constexpr std::string_view kDefaultPicture = "pop_profile_01.png";
/// Two of them wait on the main thread.
constexpr std::chrono::seconds kPictureTimeout{10};

engine::HttpRequest pictureRequest(const std::string& address) {
    return {.url = address, .connectTimeout = kPictureTimeout, .timeout = kPictureTimeout};
}

/// Null when the download failed or brought no picture.
engine::Ref<engine::Texture> pictureOf(const engine::HttpResponse& response) {
    if (!response.request.tag.empty())
        engine::log::debug("{} complete", response.request.tag);
    if (response.succeeded)
        return engine::Texture::decode(response.body);
    engine::log::debug("response failed");
    engine::log::debug("error buffer : {}", response.error);
    return nullptr;
}

bool showPicture(engine::Sprite& sprite, const engine::HttpResponse& response) {
    // Null covers a failed download and a body that does not decode, so one test serves both.
    if (const engine::Ref<engine::Texture> picture = pictureOf(response))
        return sprite.initWithTexture(picture);
    sprite.setDisplayFrame(kDefaultPicture);
    return false;
}

} // namespace

void KakaoImageSprite::initSendWithURL(const std::string& address) {
    // The bound `this` is a bare pointer: the sprite passed as the second argument is what keeps
    // it valid until the answer comes.
    engine::httpClient().send(pictureRequest(address), this, std::bind_front(&KakaoImageSprite::requestMessage, this));
}

void KakaoImageSprite::requestMessage(const engine::HttpResponse& response) {
    showPicture(*this, response);
}

bool KakaoImageSprite::initWithURL(const std::string& address) {
    return showPicture(*this, engine::httpClient().sendAndWait(pictureRequest(address)));
}

void httpImgLoad::initSendWithURL(const std::string& address, std::string key) {
    // Stored before sending, so that the key is in place whenever the answer arrives.
    imageKey = std::move(key);
    engine::httpClient().send(pictureRequest(address), this, std::bind_front(&httpImgLoad::requestMessage, this));
}

void httpImgLoad::requestMessage(const engine::HttpResponse& response) {
    pictureOf(response);
}

bool SavedPictureSprite::init(const std::string& address) {
    const engine::HttpResponse response = engine::httpClient().sendAndWait(pictureRequest(address));
    const std::filesystem::path file = engine::files::writableDirectory() / kFileName;
    // The order of the test matters: the file is written only after the picture was shown. The
    // bytes are saved as received, under one fixed name, so a new picture replaces the last.
    if (showPicture(*this, response) && !engine::files::writeAtomically(file, response.body))
        engine::log::error("Cannot write {}", file.string());
    // True even with the default picture or after a failed write, unlike `initWithURL`.
    return true;
}

} // namespace jolvak
