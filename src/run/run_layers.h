// The layers of the run scene, as the parts of the run reach them.
#pragma once

namespace jolvak {

class EffectSprite;
class GameBackLayer;
class GameEffectLayer;
class GameHeroHeightLayer;
class GameHeroLayer;
class GameHUDLayer;
class GamePopupLayer;
class GameTutoLayer;
class HeroSprite;
class ServerLoadingLayer;

struct RunLayers {
    GameBackLayer& back;
    GameHeroLayer& hero;
    GameEffectLayer& effects;
    GameHeroHeightLayer& heights;
    GameHUDLayer& hud;
    GameTutoLayer& tutorial;
    GamePopupLayer& popups;
    ServerLoadingLayer& server;

    /// Not to be kept: a relay replaces it.
    HeroSprite& figure() const;
    /// Plays an effect where the figure is, and leaves it there as the world moves on.
    void showAtFigure(EffectSprite* effect) const;
};

} // namespace jolvak
