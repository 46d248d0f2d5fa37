#include "run/flow/tutorial_flow.h"

#include "run/flow/run_flow.h"
#include "run/rules/landing_rules.h"
#include "run/stage/world_scroller.h"
#include "run_view/hero/hero_sprite.h"
#include "run_view/hud/game_hud_layer.h"
#include "run_view/hud/height/game_hero_height_layer.h"
#include "run_view/hud/parts.h"
#include "run_view/world/dosa_sprite.h"
#include "run_view/world/game_back_layer.h"
#include "run_view/world/plates/magic_zone_sprite.h"
#include "state/dao.h"

#include <algorithm>

namespace jolvak {
namespace {

struct Lesson {
    TutorialPage page;
    int step;
    /// A tap that finds the page at this phase closes it.
    int closingPhase;
};

constexpr Lesson kLessons[] = {
    {TutorialPage::Hud, 1, 1},       {TutorialPage::Timing, 2, 5},     {TutorialPage::SuperPlates, 3, 3},
    {TutorialPage::RedMode, 4, 3},   {TutorialPage::BlueMode, 5, 3},   {TutorialPage::GreenMode, 6, 2},
    {TutorialPage::CoinFever, 7, 3}, {TutorialPage::ItemPlates, 8, 1}, {TutorialPage::SpeedPlates, 9, 1},
    {TutorialPage::Traps, 10, 2},
};

const Lesson& lessonOf(TutorialPage page) {
    return *std::ranges::find(kLessons, page, &Lesson::page);
}

bool isCutByAny(const Node& part, std::span<const Rect> covers) {
    std::vector<Rect> boxes;
    addInkedBoxes(part, boxes);
    return std::ranges::any_of(covers, [&](const Rect& cover) { return isCut(boxes, cover); });
}

/// The parts of a shown layer, each of which a page may cut.
void addPartsOf(const Node& layer, std::vector<CoveredPart>& parts) {
    if (layer.isVisible())
        for (const Ref<Node>& part : layer.getChildren())
            parts.push_back({part.get()});
}

} // namespace

TutorialFlow::TutorialFlow(const RunLayers& runLayers, WorldScroller& worldScroller, RunFlow& runFlow)
    : layers(runLayers), layer(runLayers.tutorial), world(worldScroller), flow(runFlow),
      tutorialStep(DAO::getInstance()->getTuto()) {}

bool TutorialFlow::open(TutorialPage page) {
    if (tutorialStep[lessonOf(page).step])
        return false;
    flow.pause(PauseKind::Tutorial);
    tutorialPage = page;
    pauseTime = 0;
    isTutorialTouched = false;
    return true;
}

void TutorialFlow::introduce(PlateOption option) {
    if (isSuperPlate(option))
        open(TutorialPage::SuperPlates);
    else if (isItemPlate(option))
        open(TutorialPage::ItemPlates);
    else if (option == PlateOption::Accel || option == PlateOption::Slow)
        open(TutorialPage::SpeedPlates);
    else if (isTrap(option) || option == PlateOption::Box)
        open(TutorialPage::Traps);
}

void TutorialFlow::update(float dt) {
    pauseTime += dt;
    layer.setVisible(true);
    TutoPage& page = layer.page(tutorialPage);
    // The first frame only shows the page.
    const bool isShown = page.isVisible();
    page.setVisible(true);
    if (isShown && std::exchange(isTutorialTouched, false)) {
        const Lesson& lesson = lessonOf(tutorialPage);
        if (page.phase() >= lesson.closingPhase) {
            close(lesson.step);
            return;
        }
        page.showNextPhase();
    }
    // What to hide is worked out from the run as it is, whatever the page's last phase hid.
    covered.giveBack();
    // The page speaks of the hero: its message box must not hide him, in any pose he takes while it is shown.
    world.liftTo(world.lift() + layer.liftToShow(tutorialPage, layers.figure()));
    covered.hide(coveredParts(page));
}

void TutorialFlow::close(int step) {
    layer.hide();
    world.liftTo(0);
    covered.giveBack();
    flow.enter(GameState::Countdown);
    tutorialStep[step] = true;
    DAO::getInstance()->setTuto(tutorialStep);
}

std::vector<CoveredPart> TutorialFlow::coveredParts(const TutoPage& page) const {
    // What the page shows a copy of: the heads-up display with its height tag, the hero in the form that it explains,
    // and in place of the run's banners and messages, its own.
    std::vector<CoveredPart> hidden;
    if (tutorialPage == TutorialPage::Hud)
        hidden = {{&layers.hud}, {&layers.heights}};
    if (page.showsHeroFigure())
        hidden.push_back({&layers.figure()});
    if (page.hasMessage())
        hidden.push_back({layers.hud.popTextActionSprite});

    // What an edge of the page would cut goes behind it whole: the pursuers, the check zones with the hero's shadow in
    // them, and the heads-up display. The world's own visibility of the pursuers and zones belongs to the run beneath.
    std::vector<CoveredPart> parts{{layers.back.pursuer, Veil::Opacity},
                                   {layers.back.farPursuer, Veil::Opacity},
                                   {layers.back.checkZone, Veil::Opacity},
                                   {layers.back.judgedCheckZone, Veil::Opacity}};
    if (tutorialPage != TutorialPage::Hud) {
        addPartsOf(layers.hud, parts);
        addPartsOf(layers.heights, parts);
    }
    const std::vector<Rect> covers = page.shownBoxes();
    for (const CoveredPart& part : parts) {
        const bool isListed =
            std::ranges::any_of(hidden, [&](const CoveredPart& one) { return one.node == part.node; });
        if (!isListed && isCutByAny(*part.node, covers))
            hidden.push_back(part);
    }
    return hidden;
}

void TutorialFlow::tap() {
    // A tap that was meant for the jump must not turn the page.
    constexpr float kReadingTime = 1;
    if (pauseTime >= kReadingTime)
        isTutorialTouched = true;
}

} // namespace jolvak
