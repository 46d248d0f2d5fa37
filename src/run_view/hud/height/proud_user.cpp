/*
 * Holds one entry of a ranking and fetches its picture. `init` sends `imageName` as the address of
 * a request, whatever it contains, and `requestMessage` takes the reply. A positive number in
 * `imageName` selects a built-in frame, and anything else makes the reply's body the picture.
 * `showPictureOn` can be called before the reply, and then gives a built-in frame.
 */
#include "run_view/hud/height/proud_user.h"

#include "engine/base/log.h"
#include "engine/platform/http_client.h"
#include "state/util/text.h"
#include "ui/text/frame_names.h"

namespace jolvak {
namespace {

std::string builtInFrame(int number) {
    // Numbers outside 1 to `kProfilePictures` fall back to picture 1, so the name always lies in
    // that range.
    return fmt::format("game_pop_profile_{:02}.png", number >= 1 && number <= kProfilePictures ? number : 1);
}

} // namespace

bool ProudUser::init(int ranking, std::string image, std::string name, int points) {
    rank = ranking;
    imageName = std::move(image);
    nickName = std::move(name);
    score = points;
    engine::log::debug("프로필 이미지넘버 : {}", imageName);
    initSendWithURL(imageName);
    return true;
}

void ProudUser::initSendWithURL(const std::string& address) {
    engine::httpClient().send({.url = address}, this, std::bind_front(&ProudUser::requestMessage, this));
}

void ProudUser::requestMessage(const engine::HttpResponse& response) {
    // The run waits for this flag, so no outcome may skip it.
    isReplied = true;
    // A failure doesn't end the method, since a built-in number needs nothing from the reply.
    if (!response.succeeded) {
        engine::log::debug("response failed");
        engine::log::debug("error buffer : {}", response.error);
    }
    if (const int number = toInt(imageName); number > 0) {
        // The reply may outlive the run, and with it the sheet.
        if (engine::frameCache().contains(builtInFrame(number)))
            picture->setDisplayFrame(builtInFrame(number));
    } else if (const auto texture = response.succeeded ? engine::Texture::decode(response.body) : nullptr) {
        picture->initWithTexture(texture);
        // Set only once a texture was decoded, because `showPictureOn` takes the texture from
        // `picture` on the strength of it.
        isPictureLoaded = true;
    }
}

void ProudUser::showPictureOn(Sprite& target) const {
    if (isPictureLoaded)
        target.initWithTexture(picture->getTexture());
    else
        target.setDisplayFrame(builtInFrame(toInt(imageName)));
}

} // namespace jolvak
