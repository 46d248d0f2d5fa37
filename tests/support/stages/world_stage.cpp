#include "tests/support/stages/world_stage.h"

#include "run_view/world/plates/plate_sprite.h"
#include "state/dao.h"

namespace rig {

WorldStage::WorldStage(Options options) : Stage(options) {
    jolvak::DAO::reset();
    loadSheets({"Background", "Plates", "BackCommon", "BackCoin", "Dosa"});
    till = Till::create();
    show(till);
    back = add(jolvak::GameBackLayer::create(1));
}

WorldStage::~WorldStage() {
    jolvak::DAO::reset();
}

void WorldStage::startOn(int floor) {
    jolvak::GameData& setUp = *jolvak::DAO::getInstance()->getGameData();
    setUp.StartType = jolvak::StartType::CoupleFromPartner;
    setUp.FriendType = jolvak::FriendType::Game;
    setUp.raceMessage->bodyM = floor;
    back->removeFromParent();
    back = add(jolvak::GameBackLayer::create(1));
}

jolvak::PlateSprite* WorldStage::plate(int index) const {
    return static_cast<jolvak::PlateSprite*>(back->plateBatch->getChildren().at(index).get());
}

int WorldStage::plateCount() const {
    return static_cast<int>(back->plateBatch->getChildren().size());
}

} // namespace rig
