// A friend, or the player, as a run shows them: rank, name, score and picture.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <string>

namespace engine {
struct HttpResponse;
}

namespace jolvak {

class ProudUser : public Creatable<ProudUser> {
public:
    /// `image` is the address of a picture, which is asked for at once, or the number of a built-in one.
    bool init(int ranking, std::string image, std::string name, int points);

    void initSendWithURL(const std::string& address);
    void requestMessage(const engine::HttpResponse& response);

    /// Gives `target` the downloaded picture, or else the built-in one.
    void showPictureOn(Sprite& target) const;

    int rank = 0;
    std::string imageName;
    std::string nickName;
    Ref<Sprite> picture = Sprite::create();
    int score = 0;
    /// The run's final score beat this entry's.
    bool isPassed = false;
    /// `picture` came over the network.
    bool isPictureLoaded = false;
    /// The picture request has ended, well or badly.
    bool isReplied = false;
};

} // namespace jolvak
