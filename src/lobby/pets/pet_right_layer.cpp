/*
 * Fills a card with one owned pet and compares its abilities with the play pet's. The frame and
 * headings are built once, while changePet clears and rebuilds the ability rows and the portrait
 * for each pet. Losses and portrait share the lower part of the card, so a pet gets one or the
 * other.
 */
#include "lobby/pets/pet_right_layer.h"

#include "engine/base/log.h"
#include "lobby/frame/info_frame.h"
#include "lobby/pets/pet_colours.h"
#include "state/items/catalogues.h"
#include "state/items/inventory.h"
#include "ui/layout.h"
#include "ui/text/frame_names.h"

#include <fmt/core.h>

#include <algorithm>

namespace jolvak {
namespace {

using namespace pet_colour;

/// The smallest that the stat lines read at on the narrowest window.
constexpr float kRowFontSize = 18;
constexpr float kRowGap = 2;
// Rows run downwards from here. One row is 1.2 * 18 + 2 = 23.6 high, so the sixth starts at 234 -
// 118 = 116. A pet has three abilities at most, so its own rows end above that.
constexpr float kFirstRowTop = 234;
/// The losses start at the sixth row, whatever stands above them.
constexpr float kFirstLossTop = kFirstRowTop - 5 * (1.2f * kRowFontSize + kRowGap);

// The pet is found by its code whether or not the player owns it; a level of 0 is what marks it as
// not owned.
PetAtLevel ownedPet(int code) {
    return {catalogues().petObjDict.find(code), inventory().count(code)};
}

/// Until a play pet is chosen, the first pet owned fills the card, so that it never stands with bare headings.
int firstShownPet() {
    const int playPet = inventory().count(item::PlayPet);
    if (ownedPet(playPet).level > 0)
        return playPet;
    const List<VeltraPetObjDTO>& pets = catalogues().petObjList;
    const auto owned =
        std::ranges::find_if(pets, [](const VeltraPetObjDTO* pet) { return inventory().count(pet->code()) > 0; });
    // With no pet owned this returns a code that changePet turns away, and the headings stay
    // hidden.
    return owned == pets.end() ? playPet : (*owned)->code();
}

} // namespace

bool PetRightLayer::init() {
    Node* frame = addInfoFrame(this, "宠物情报", 300, winCentre() + Vec2(201, 19));
    addSideBox(frame, {260, 290});
    addPicture(frame, "petshop_ui_meadow.png", {150, 119});
    portrait = frame->addChildAt(Node::create(), {150, 48});
    gradeTag = frame->addChildAt(Sprite::create(), {246, 293});
    nameLabel = addText(frame, "宠物名称", 26, {38, 266}, {.anchor = {0, 0}});
    levelLabel = addText(frame, "lv. 0", 22, {264, 256}, {.anchor = {1, 0}});
    gradeLabel = addText(frame, "等级", 18, {264, 304}, {.anchor = {1, 1}});
    // Until there is a pet to show, the card shows no headings over nothing.
    showHeadings(false);
    // The rows hang from a node of their own, so that changePet can clear them without touching
    // the rest of the frame.
    abilityRows = frame->addChild(Node::create());
    return true;
}

void PetRightLayer::showHeadings(bool shown) {
    for (StrokeText* heading : {nameLabel, levelLabel, gradeLabel})
        heading->setVisible(shown);
}

void PetRightLayer::onEnter() {
    Layer::onEnter();
    changePet(firstShownPet());
}

void PetRightLayer::changePet(int code) {
    const PetAtLevel shown = ownedPet(code);
    // Leaves the card as it was, with the pet shown before.
    if (!shown.pet || shown.level <= 0)
        return;
    showHeadings(true);
    nameLabel->setString(catalogues().itemName(code));
    levelLabel->setString(fmt::format("lv. {}", shown.level));
    gradeTag->setDisplayFrame(gradeTagFrame(gradeOf(*shown.pet)));
    gradeLabel->setString(gradeName(gradeOf(*shown.pet)));
    gradeLabel->setStringColor(ofGrade(gradeOf(*shown.pet), kRed, kMagenta));

    // If the shown pet is the play pet, it is compared with itself: the rows carry no differences,
    // there are no losses and the portrait appears.
    const AbilityComparison comparison = compareAbilities(shown, ownedPet(inventory().count(item::PlayPet)));
    abilityRows->removeAllChildren();
    float top = kFirstRowTop;
    for (const AbilityLine& line : comparison.gains)
        top = setPetAccount(top, line, {engine::kWhite, kGreen, "petshop_ui_ability_row.png"});
    // Starts afresh at a fixed height, so the losses do not move with the number of gains.
    top = kFirstLossTop;
    for (const AbilityLine& line : comparison.losses)
        top = setPetAccount(top, line, {kMagenta, kRed, "petshop_ui_loss_row.png"});

    portrait->removeAllChildren();
    if (comparison.losses.empty()) {
        addPicture(portrait, standFrame(gradeOf(*shown.pet)), {});
        addPicture(portrait, petFrame(code), {0, 46})->setScale(0.75f);
    }
    engine::log::debug("AbilityName[0]:{:f}", kFirstRowTop);
}

float PetRightLayer::setPetAccount(float top, const AbilityLine& line, const RowLook& look) {
    // Puts a text 10 to the right of the one before, level with its middle, so name, value and
    // difference line up whatever their widths.
    const auto addAfter = [this](const Node* before, std::string_view text, Color3 colour) {
        const Rect box = before->boundingBox();
        return addText(abilityRows, text, kRowFontSize, {box.maxX() + 10, box.centre().y},
                       {.anchor = kAnchorLeft, .colour = colour});
    };
    const Node* name =
        addText(abilityRows, line.name, kRowFontSize, {36, top}, {.anchor = {0, 1}, .colour = look.nameColour});
    // Made after the name because it takes the name's height; the order of -1 puts it behind the
    // texts.
    addPanel(abilityRows, look.slipFrame, {242, name->getHeight()}, 6, {150, name->boundingBox().centre().y}, -1);
    const Node* value = addAfter(name, line.value, look.valueColour);
    addAfter(value, line.difference, line.isWorse ? kRed : kAzure);
    // Steps down by the height the name really has, not by the 1.2 estimate behind kFirstLossTop.
    return top - name->getHeight() - kRowGap;
}

} // namespace jolvak
