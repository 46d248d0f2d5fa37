// One page of the tutorial: a still picture whose phases change the message and show or hide its parts.
#pragma once

#include "engine/nodes/sprite.h"
#include "state/engine_names.h"

#include <span>
#include <vector>

namespace jolvak {

/// How far `actors` must rise together so that each keeps `margin` above the parts of `cover` that share its
/// columns; 0 when they are clear already.
float liftAbove(std::span<const engine::Rect> actors, std::span<const engine::Rect> cover, float margin);
/// The least rise of `actors` together, within the window's `height`, after which each card hides them whole,
/// `margin` inside its edges, or none of them, and `messages` hide none of them (as `liftAbove`); where no rise does
/// both, the one that `liftAbove` gives.
float liftWholeOrClear(std::span<const engine::Rect> actors, std::span<const engine::Rect> messages,
                       std::span<const engine::Rect> cards, float margin, float height);
/// True when some box of `part` lies partly under `cover`: not all of the part lies inside it, nor all outside.
bool isCut(std::span<const engine::Rect> part, const engine::Rect& cover);

class StrokeString;

/// Has no size of its own, so its parts are placed in the window's coordinates.
class TutoPage : public Sprite {
public:
    /// The phase that is shown next, from 1.
    int phase() const { return nextPhase; }
    /// Past the last phase this only counts.
    void showNextPhase();
    /// On the screen, the shown parts of the message box: the guide and her balloon.
    std::vector<engine::Rect> messageBoxes() const;
    /// On the screen, the shown pictures that fill the middle of the page and hide the run behind them.
    std::vector<engine::Rect> cardBoxes() const;
    /// On the screen, everything of the page that is shown, part by part.
    std::vector<engine::Rect> shownBoxes() const;
    /// A picture of the hero in the form that the page explains is shown, which stands for the run's hero.
    bool showsHeroFigure() const;
    bool hasMessage() const { return !messageParts.empty(); }

protected:
    enum class Demo { Unchanged, Restart, Stop };

    struct Phase {
        std::string_view text = {}; ///< empty leaves the message as it is
        std::vector<Node*> shows = {};
        std::vector<Node*> hides = {};
        Demo demo = Demo::Unchanged;
    };

    static constexpr int kPropZ = 1;

    /// Returns the box, which carries the text.
    Node* addMessage(std::string_view text);
    /// A part that stays hidden until a phase shows it, placed from the window's centre.
    template <std::derived_from<Node> T>
    T* addProp(T* prop, Vec2 offset, int z = kPropZ) {
        placeProp(prop, offset, z);
        return prop;
    }
    Sprite* addProp(std::string_view frameName, Vec2 offset, int z = kPropZ);
    /// A picture at the window's centre, under the page's other parts.
    Sprite* addCard(std::string_view frameName, bool isShown);
    /// Marks a picture of the hero in the form that the page explains.
    void showsInPlaceOfHero(Node* figure) { heroFigures.push_back(figure); }

    /// Raises `actors` until the message box hides none of them, also `drop` below where they stand now, and moves
    /// them left where they would reach the run's height tags at the right edge; the demonstration's places move with
    /// them.
    void standClear(std::initializer_list<Node*> actors, float drop = 0);
    /// A place of the page's demonstration, from the window's centre.
    Vec2 stagePoint(Vec2 offset) const;

    /// Shows one step of the page's demonstration, counted from 0, and returns the step that follows.
    virtual std::size_t showDemoStep(std::size_t step) { return step; }

    std::vector<Phase> phases;

private:
    void placeProp(Node* prop, Vec2 offset, int z);
    void runDemo(float dt);

    int nextPhase = 1;
    StrokeString* message = nullptr;
    std::vector<Node*> messageParts;
    std::vector<Node*> cards;
    std::vector<Node*> heroFigures;
    Vec2 stageShift;
    float handTimer = 0;
    std::size_t handStep = 0;
};

} // namespace jolvak
