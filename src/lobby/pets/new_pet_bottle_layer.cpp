/*
 * Draws a pet as the layer enters the scene and plays the show that reveals it. callPet rolls a
 * grade, picks a pet of the pool and keeps its code and grade in members, since the show may start
 * long after it returns. A free draw grants the pet at once; a paid one sends a request, and the
 * show starts when checkPetCount or scheduleAddPets reaches createRandomPet. From there the bottle
 * shakes, a flash covers it, and the result group takes its place with effects that depend on the
 * grade. The layer's own visibility tells whether the show has begun.
 */
#include "lobby/pets/new_pet_bottle_layer.h"

#include "engine/base/log.h"
#include "engine/nodes/particle_system.h"
#include "lobby/main_ui_layer.h"
#include "lobby/pets/pet_colours.h"
#include "net/legacy/legacy_facade.h"
#include "net/server_loading_layer.h"
#include "state/items/catalogues.h"
#include "store/item_changes.h"
#include "ui/buttons/captioned_button.h"
#include "ui/layout.h"
#include "ui/price_check.h"
#include "ui/sound_play.h"
#include "ui/text/frame_names.h"

#include <cstdlib>

namespace jolvak {
namespace {

/// Below this nothing is sent. The price itself is for the shop to show and the server to take.
constexpr int kLeastCoins = 1000;
constexpr float kLongestWait = 10;
constexpr int kGradeOutline = 4;

// All lie behind the pet and the texts.
constexpr int kRingZ = -3;
constexpr int kParticleZ = -2;
constexpr int kBannerZ = -1;

/// In fractions of the window.
constexpr Vec2 kFireworkPlaces[] = {{0.25f, 0.75f}, {0.75f, 0.75f}, {0.75f, 0.25f}, {0.25f, 0.25f}};

// One turn in four seconds, or 90 degrees a second. It adds to the present angle, so repeating it
// gives an even spin without a jump.
Action fullTurn() {
    return act::rotateBy(4, 360);
}

} // namespace

bool NewPetBottleLayer::init() {
    // Hidden until createRandomPet has a result to show. That method also takes a visible layer as
    // a sign that the show is running.
    setVisible(false);
    addBackdrop();
    glow = addPicture(this, "pet_recall_back_01.png", winCentre());
    glow->setScale(0);
    bottle = addPicture(this, "bottle_light_01.png", winCentre());
    bottle->moveBy(bottle->getContentSize().at(0, 0.1f));
    bottle->setScale(1.3f);
    flash = addPicture(this, "petshop_ui_petbottle_light_05.png", winCentre());
    // Stretched to five times its size but fully transparent, so that startBottleAnimation only
    // has to fade it in.
    flash->setScale(5);
    flash->setOpacity(0);

    addResultGroup();
    const Size button(200, 90);
    okButton = addButton("确 认", button, {winCentre().x, 0.8f * button.height}, [this] { destoryPopUp(); });
    okButton->setVisible(false);
    return true;
}

void NewPetBottleLayer::addResultGroup() {
    const Size window = winSize();
    resultGroup = addChild(Node::create());
    resultGroup->setVisible(false);
    recallRing = addPicture(resultGroup, "pet_recall_01.png", window.at(0.5f, 0.55f), kRingZ);
    recallRing->setScale(1.5f);
    petPicture = addPicture(resultGroup, petFrame(item::Pets.first), window.at(0.5f, 0.6f));
    petPicture->setScale(2);

    const float fontSize = 0.1f * window.height;
    const Node* title = addText(resultGroup, "宠物召唤完毕", fontSize, window.at(0.5f, 0.85f));
    // The grade is written in flat green or magenta, so it takes a heavy outline to stand on the light behind it.
    gradeLabel = resultGroup->addChildAt(StrokeText::create("等级", font::kText, fontSize, kGradeOutline),
                                         petPicture->getPosition() - petPicture->getContentSize().at(0, 0.9f));
    // The place is worked out from the height of the placeholder grade text. createRandomPet later
    // changes the strings but not the positions, so the placeholders should be as tall as the real
    // texts.
    nameLabel =
        addText(resultGroup, "이름", fontSize, gradeLabel->getPosition() - gradeLabel->getContentSize().at(0, 1.1f));
    for (const Vec2 line : {title->getPosition(), nameLabel->getPosition()})
        addPicture(resultGroup, "pet_recall_banner.png", line, kBannerZ);
}

// The draw waits for this call rather than running in init, because setPopup can only be called on
// a finished layer and callPet needs to know whether the draw is free.
void NewPetBottleLayer::onEnter() {
    Modal::onEnter();
    callPet();
}

void NewPetBottleLayer::callPet() {
    if (!freeDraw && !checkPrice(item::Coins, kLeastCoins)) {
        destoryPopUp();
        return;
    }
    const List<VeltraPetObjDTO> pool = drawPool(catalogues().petObjList, rollPetGrade());
    if (pool.empty()) {
        // This has to come before the pick below, where an empty pool would mean a remainder by
        // zero.
        engine::log::debug("모두소환");
        lobby().callAlarmPopUp(Notice::AllPetsOwned);
        destoryPopUp();
        return;
    }

    // The remainder gives an index from 0 to the size less one: a pool of 5 yields 0 to 4.
    const VeltraPetObjDTO& pet = *pool[lrand48() % std::ssize(pool)];
    drawnPetCode = pet.code();
    drawnGrade = gradeOf(pet);
    if (freeDraw) {
        // The server knows no free draw: the pet is granted on the device, until the next login lists the pets.
        if (const VeltraItemDTO* row = inventory().find(drawnPetCode))
            LegacyFacade::Send_ItemData(*row, 0, 1, ItemOperation::Add);
        // Must come before the show starts, because createRandomPet reads the inventory count to
        // choose between the new-pet and the upgrade text.
        grantPet(drawnPetCode);
        checkPetCount();
    } else {
        serverLayer().sendAndWait(Request::PurchasePet, _putJsonInt("petCode", drawnPetCode));
    }
}

void NewPetBottleLayer::scheduleAddPets(float dt) {
    waitTime += dt;
    // The time limit wins over the answer: if one tick both passes ten seconds and finds the flag
    // set, the layer closes without a show. At exactly ten seconds it still waits.
    const bool timedOut = waitTime > kLongestWait;
    if (!timedOut && !serverLayer().doneFlag)
        return;
    unschedule(&NewPetBottleLayer::scheduleAddPets);
    waitTime = 0;
    if (timedOut)
        destoryPopUp();
    else
        createRandomPet();
}

void NewPetBottleLayer::createRandomPet() {
    // A second call, say from both the answer and the scheduled step, would otherwise restart the
    // animations on top of the running ones.
    if (isVisible())
        return;
    petPicture->setDisplayFrame(petFrame(drawnPetCode));
    gradeLabel->setString(fmt::format("{} 等级", gradeName(drawnGrade)));
    gradeLabel->setStringColor(pet_colour::ofGrade(drawnGrade, pet_colour::kMagenta, engine::kBlack));

    const std::string name = catalogues().itemName(drawnPetCode);
    // The drawn pet is already counted. A count of 1 therefore means a first copy, while 3 means
    // that two were owned before and gets the upgrade text.
    const bool isNew = inventory().count(drawnPetCode) <= 1;
    nameLabel->setString(isNew ? fmt::format("召唤了宠物 {}", name) : fmt::format("{} 升级完整", name));
    setVisible(true);
    startBottleAnimation();
}

void NewPetBottleLayer::startBottleAnimation() {
    playEffect("sound/pet_summon_bottle_0.mp3");
    const Action wobble = act::sequence(
        {act::rotateTo(0.05f, 1), act::rotateTo(0.05f, 0), act::rotateTo(0.05f, -1), act::rotateTo(0.05f, 0)});
    // The four turns take 0.2 seconds and the hop 0.09, so the bottle rests from hopping for the
    // second half of each round.
    bottle->runAction(act::repeatForever(act::spawn({wobble, act::jumpBy(0.09f, {}, 5, 1)})));
    bottle->runAction(act::animate(engine::frameNames("bottle_light_{:02}.png", 1, 6, 2), 0.07f));
    glow->runAction(act::spawn({fullTurn(), act::scaleTo(3, 5)}));

    // The reveal comes after 1 + 0.5 + 0.25 = 1.75 seconds for a common pet and after 2.5 for the
    // others. Both cut the glow's three-second growth short.
    const float suspense = drawnGrade == PetGrade::Common ? 0.25f : 1;
    flash->runAction(act::sequence(
        {act::delay(1), act::fadeIn(0.5f), act::delay(suspense), act::call([this] { stopBottleAnimation(); })}));
}

void NewPetBottleLayer::stopBottleAnimation() {
    mainUi().petShopUpdate();
    for (Sprite* part : {flash, bottle, glow}) {
        // The bottle's wobble repeats forever and the glow may still be growing, so hiding them
        // alone would leave their actions running.
        part->stopAllActions();
        part->setVisible(false);
    }
    resultGroup->setVisible(true);
    okButton->setVisible(true);
    celebrate();
}

void NewPetBottleLayer::celebrate() {
    engine::log::debug("petGrade:{}", static_cast<int>(drawnGrade));
    switch (drawnGrade) {
    case PetGrade::Common:
        playEffect("sound/pet_summon_common_01.mp3");
        recallRing->setVisible(false);
        // stopBottleAnimation has just hidden the glow and stopped it at a chance size and angle.
        // It is shown again here in place of the ring, with a fixed scale and a new endless spin.
        glow->setVisible(true);
        glow->setScale(1.5f);
        glow->setPosition(recallRing->getPosition());
        glow->runAction(act::repeatForever(fullTurn()));
        break;
    case PetGrade::Unique:
        playEffect("sound/pet_summon_unique_01.mp3");
        startFireWork();
        // A unique pet gets the rare pet's sound, spinning ring and particles on top of its own
        // sound and fireworks.
        [[fallthrough]];
    case PetGrade::Rare:
        playEffect("sound/pet_summon_rare_01.mp3");
        recallRing->runAction(act::repeatForever(fullTurn()));
        resultGroup->addChildAt(ParticleSystem::create("Images/pet_recall_02.plist"), {winCentre().x, 0}, kParticleZ);
        break;
    case PetGrade::Legendary: playEffect("sound/pet_summon_unique_01.mp3"); break;
    }
}

void NewPetBottleLayer::startFireWork() {
    const Vec2 place = kFireworkPlaces[fireworkStep];
    // Steps through 0, 1, 2, 3 and back to 0, so the bursts go clockwise from the upper left.
    fireworkStep = (fireworkStep + 1) % std::size(kFireworkPlaces);
    fireworkEffect = resultGroup->addChildAt(ParticleSystem::create("Images/fever_cap_effect.plist"),
                                             winSize().at(place.x, place.y), kParticleZ);
    runAfter(0.5f, [this] { stopFireWork(); });
}

// Together with startFireWork this forms an endless loop with a new burst every half second. The
// old burst is removed before the member is overwritten, so there is one at a time and none is
// lost track of.
void NewPetBottleLayer::stopFireWork() {
    resultGroup->removeChild(fireworkEffect);
    startFireWork();
}

void NewPetBottleLayer::destoryPopUp() {
    mainUi().destoryPetBottle();
}

} // namespace jolvak
