// The shop for friendship points. Each friendship level opens one more of its five products.
#pragma once

#include "ui/touch_layer.h"

#include <vector>

namespace engine {
class ProgressBar;
}

namespace jolvak {

class FontShopItemRewardNumber;
class FriendPointGuide;
class StrokeNumber;
class StrokeText;

struct FriendshipLevel {
    static FriendshipLevel of(int experience);

    int level = 1;
    float percentToNext = 0;
};

class FriendShopPopUpLayer : public Creatable<FriendShopPopUpLayer, Modal> {
public:
    bool init();
    void onEnter() override;
    void setPopup(Layer*) {}
    /// Products are selected on the way down.
    void ccTouchesBegan(const Touch& touch) override;

    void FriendPointUpdate();
    void BuyItem();
    /// Closes the guide to earning points first.
    void DestoryFriendShopPopUp();
    void destoryPopUp() override { DestoryFriendShopPopUp(); }

private:
    struct Product {
        Sprite* picture = nullptr;
        FontShopItemRewardNumber* amount = nullptr;
        StrokeNumber* price = nullptr;
    };

    void addGauge();
    void addProducts();
    void addShopButton(std::string_view frameName, Vec2 fromCentre, std::function<void()> action);
    void showProduct(int position);
    bool isOpen(int position) const { return position < level; }

    Node* board = nullptr;
    engine::ProgressBar* gauge = nullptr;
    StrokeText* levelText = nullptr;
    StrokeNumber* balance = nullptr;
    std::vector<Product> products;
    Sprite* selectionFrame = nullptr;
    FriendPointGuide* guide = nullptr;
    int selected = 0;
    int level = 1;
};

} // namespace jolvak
