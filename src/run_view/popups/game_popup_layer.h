// The pop-ups of a run over their shade, and the tally that the result pop-up plays. It takes no input itself.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/hud/height/proud_user.h"
#include "run_view/popups/best_shop_popup.h"
#include "run_view/popups/last_chance_popup.h"
#include "run_view/popups/pause_popup.h"
#include "run_view/popups/result_popup.h"
#include "state/containers.h"

#include <functional>
#include <optional>

namespace jolvak {

class Pop_ProudSprite;

/// How a run went, and whom it was played against.
struct RunReport {
    RunTotals totals;
    /// Lowest score first.
    List<ProudUser> friendList;
    Ref<ProudUser> ownEntry;
    /// Marks the friends that a final score passes, and gives the best of them or null.
    std::function<ProudUser*(int finalScore)> setProfileData;
};

class GamePopupLayer : public Creatable<GamePopupLayer, Layer> {
public:
    bool init();

    /// Hides every pop-up and the layer itself.
    void hide();
    void createProudPopup();
    bool proudVisibleCheck() const;

    /// The first call shows the result and starts the count-up. The first call after `isCountUpDone` shows the final
    /// score and returns it; later ones do nothing.
    std::optional<int> showResult(const RunReport& run);
    /// One step of the count-up, for every frame. True once it is done.
    bool showResultAction();

    /// The run raises it to skip the rest of the count-up.
    bool isCountUpDone = false;

    Pop_ResultSprite* resultPopup = nullptr;
    Pop_PauseSprite* pausePopup = nullptr;
    Pop_LastChanceSprite* lastChancePopup = nullptr;
    Pop_BestShopSprite* bestShopPopup = nullptr;
    /// Null until it is first shown.
    Pop_ProudSprite* proudPopup = nullptr;

private:
    void tick();
    bool pickAction();
    void showResultActionComplete() { isTickBusy = false; }
    void showRanks(const RunReport& run, int score);
    void hidePopups();

    RunTotals totals;
    CountUp countUp;
    bool isTickBusy = false;
    bool isFinalDone = false;
};

} // namespace jolvak
