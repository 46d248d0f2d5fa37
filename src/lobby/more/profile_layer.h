// The profile page of the more menu: the player's picture, name and records, as they were when it was built.
#pragma once

#include "lobby/more/more_page.h"

namespace jolvak {

class ProfileImageLayer;

class ProfileLayer : public Creatable<ProfileLayer, MorePage> {
public:
    bool init();
    /// Closes the picture chooser first.
    void keyBackClicked() override;

    /// From 0.
    void setProfileImage(int index);
    void hideProfileImageLayer();
    bool isImageLayerVisible() const;

private:
    void addPlayerCard();
    void addRecords();
    void confirm();

    BtnSprite* pictureButton = nullptr;
    ProfileImageLayer* chooser = nullptr;
};

} // namespace jolvak
