/*
 * Plays the opening of a box and then shows the prize in the same layer. The caller passes in the
 * prize code, which init keeps until the opening is over. The box, its light and a flash hang
 * under one node, and the flash's action sequence serves as the clock: its last step removes that
 * node and brings up the prize. Title, kind and picture follow from the item type that the code
 * maps to.
 */
#include "lobby/treasure/treasure_show.h"

#include "lobby/treasure/treasure_rules.h"
#include "state/items/catalogues.h"
#include "ui/layout.h"
#include "ui/shake.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

namespace jolvak {
namespace {

constexpr int kOpeningFrames = 10;
constexpr std::string_view kLightFrame = "pet_recall_back_01.png";

// The eight offsets cancel in pairs and add up to zero, so the box does not drift however often
// the round repeats.
Action shake() {
    constexpr Vec2 kUp{0, 10};
    constexpr Vec2 kDown{0, -10};
    constexpr Vec2 kLeft{-10, 0};
    constexpr Vec2 kRight{10, 0};

    return act::repeatForever(shakeBy(0.05f, {kUp, kDown, kLeft, kRight, kRight, kLeft, kDown, kUp}));
}

struct PrizeLook {
    std::string_view title;
    std::string kind;
    std::string frame;
};

PrizeLook lookOf(int prize) {
    switch (prizeItemType(prize)) {
    case item_type::RunItem: return {"获得道具", "普通道具", itemFrame(prize)};
    case item_type::StrongItem: return {"获得强化道具", "强化道具", itemFrame(prize)};
    default: return {"获得独特的宠物", catalogues().itemEffect(prize), petFrame(prize)};
    }
}

} // namespace

bool TreasureShow::init(BoxType kind, int prizeCode) {
    prize = prizeCode;
    addBackdrop({25, 20, 70, 255});
    addPicture(this, "ui_treasure_night.png", winCentre());
    opening = addChildAt(Node::create(), winCentre());

    Sprite* backLight = addPicture(opening, kLightFrame, {});
    backLight->setScale(0);
    // Growing to 5 would take until 3.1 s, but the opening is removed at about 2.3 s, so the light
    // goes at a scale of about 3.7.
    backLight->runAction(act::sequence({act::delay(0.1f), act::spawn({act::rotateBy(4, 360), act::scaleTo(3, 5)})}));

    std::vector<std::string> frames;
    for (int frame = 1; frame <= kOpeningFrames; ++frame)
        frames.push_back(treasureFrame(kind, frame));
    Sprite* showBox = addPicture(opening, frames.front(), {});
    showBox->setScale(1.3f);
    showBox->runAction(shake());
    showBox->runAction(act::animate(frames, 0.1f));

    Sprite* flash = addPicture(opening, "petshop_ui_petbottle_light_05.png", {});
    flash->setScale(5);
    flash->setOpacity(0);
    // The ten box frames take 1 s. The flash starts at 0.8 s, covers the last of them, is full at
    // 1.3 s and holds until 2.3 s, when the prize replaces the opening.
    flash->runAction(act::sequence(
        {act::delay(0.8f), act::fadeIn(0.5f), act::delay(1), act::call([this] { completedCallAction(); })}));
    return true;
}

void TreasureShow::completedCallAction() {
    // Removing the node takes the endless shake with it; the member is cleared so that it does not
    // point at a removed node.
    removeChild(std::exchange(opening, nullptr));
    openTheItem();
}

void TreasureShow::openTheItem() {
    const PrizeLook look = lookOf(prize);
    const Vec2 place = winSize().at(0.5f, 0.56f);

    Sprite* light = addPicture(this, kLightFrame, place);
    light->setScale(1.5f);
    light->runAction(act::repeatForever(act::rotateBy(6, 360)));
    addPicture(this, look.frame, place)->setScale(1.3f);

    addText(this, look.title, 0.1f * winSize().height, winSize().at(0.5f, 0.85f), {.colour = kTreasureGold});
    addText(this, look.kind, 20, place + Vec2(0, -108), {.colour = kTreasureGold});
    addText(this, catalogues().itemName(prize), 28, place + Vec2(0, -142));
    addButton("确 认", {190, 80}, winSize().at(0.5f, 0.2f), [this] { hideItem(); });
}

} // namespace jolvak
