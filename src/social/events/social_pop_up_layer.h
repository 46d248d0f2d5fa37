// The news hub: large buttons that lead to the notices and the events.
#pragma once

#include "ui/touch_layer.h"

namespace jolvak {

/// The charging button, the three message buttons and the do-not-show box are built, but hidden.
class SocialPopUpLayer : public Creatable<SocialPopUpLayer, Modal> {
public:
    bool init();
    void setPopup() {}

    void ccTouchesBegan(const Touch& touch) override;
    void ccTouchesEnded(const Touch& touch) override;

    // Each closes the hub first.
    static void CallAnnouncementPopUp(std::string title);
    static void CallChargingPopUp();
    static void callMessagePopUp();
    static void CallEventPopUp();

    void DestorySocialPopUp() const;
    void destoryPopUp() override { DestorySocialPopUp(); }

private:
    BtnSprite* addBanner(int number, std::function<void()> action);
    void addBanners(Vec2 top);
    void addMessageBanners(const Node* above);
    void addDoNotShowBox(Vec2 leftEdge);
    void tintBanners();

    std::vector<BtnSprite*> banners;
    bool doNotShow = false;
};

} // namespace jolvak
