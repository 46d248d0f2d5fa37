/*
 * Enters runs without the lobby's own way in: the start methods set the hero, the start type and
 * any partner message, and share one entry that waits for the run's scene. The plate methods then
 * read or change the run on screen.
 */
#include "tests/support/run_game.h"

#include "net/scene_router.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "state/dao.h"

using namespace jolvak;

namespace rig {
namespace {

// Less than one unit apart leaves room for rounding in the summed offsets.
bool isNear(Vec2 a, Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y) < 1;
}

} // namespace

void RunGame::start(const std::map<int, int>& items, Player player) {
    login(items, player);
    startSingle();
}

void RunGame::startSingle() {
    DAO& dao = *DAO::getInstance();
    dao.setGameData(dao.getPlayHeroID(), StartType::Single, FriendType::None, nullptr);
    enterRun();
}

void RunGame::loseARun() {
    startSingle();
    // This aim stays on the bot afterwards, so a later run that should land its jumps has to set
    // another.
    bot.alwaysAim(JumpCheck::Miss);
    bot.playToResult();
    bot.confirmResult();
    await("the lobby", [this] { return isInLobby(); });
    settle();
}

void RunGame::startTrial(int heroCode) {
    DAO::getInstance()->setGameData(heroCode, StartType::Trial, FriendType::None, nullptr);
    enterRun();
}

void RunGame::startFromPartner(int floor, int metres) {
    VeltraMessageDTO* race = VeltraMessageDTO::create();
    // Doubled braces print as single ones: floor 8 and 120 metres give `{T=5,D=120,M=8}`.
    race->strMsgText = fmt::format("{{T=5,D={},M={}}}", metres, floor);
    DAO& dao = *DAO::getInstance();
    dao.setGameData(dao.getPlayHeroID(), StartType::CoupleFromPartner, FriendType::Game, race);
    enterRun();
}

void RunGame::enterRun() {
    // The short cut skips the game start, which is what opens a run on the server.
    backend.edit(host.deviceId, [](server::Account& account) { account.runOpen = true; });
    router().toLoading(LoadingMode::Run);
    step();
    await("the run", [this] { return isInRun(); });
}

std::string RunGame::plateFault() const {
    const PatternChain& chain = parts().stage.track.patterns();
    const auto& plates = layers().back.plateBatch->getChildren();
    const int first = layers().back.currentPlateIndex;
    // Counts from the hero's plate to the end of the batch: with 20 plates and the hero's at index
    // 3, the chain must hold 17.
    if (first < 0 || std::ssize(plates) - first != chain.plateCount)
        return fmt::format("plate {} of {} is the hero's, but {} are laid", first, plates.size(), chain.plateCount);
    if (chain.currentPattern != chain.queue().front())
        return "the hero's entry is not the queue's first";

    Vec2 expected = layers().figure().getPosition();
    for (int i = 0; i < chain.plateCount; ++i) {
        const Vec2 place = plates[first + i]->getPosition();
        if (!isNear(place, expected))
            return fmt::format("plate {} is at {}, {} instead of {}, {}", i, place.x, place.y, expected.x, expected.y);
        // Added after the check, as entry i leads from plate i to the next. Plate 0 must therefore
        // lie at the hero's own place.
        expected += chain.queue()[i]->jumpInfo.landingOffset();
    }
    return {};
}

void RunGame::setNextPlate(PlateOption option, PlateLimit limit) const {
    const PlateTrack& track = parts().stage.track;
    // A reference into the chain, so the run itself meets the changed rules.
    Patterns& entry = *track.patterns().nextPattern;
    entry.plateOption = option;
    entry.plateLimit = limit;
    entry.extraJumpInfo = Patterns::setExtraJumpInfo({.apexHeight = 3.5f, .rise = 1, .gravity = track.gravity()});
}

} // namespace rig
