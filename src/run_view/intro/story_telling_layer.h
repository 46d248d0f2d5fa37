// The comic strip that opens the first play: nine cuts on two pages, and a button to skip them.
#pragma once

#include "engine/nodes/layer.h"
#include "run_view/intro/story_script.h"

#include <array>

namespace jolvak {

/// A child of `GameIntroLayer`, which starts it and passes it the touches.
class StoryTellingLayer : public Creatable<StoryTellingLayer, LayerColor> {
public:
    bool init();

    /// Starts the story. Each step starts the next when it has played.
    void pageAnimation01() { cutAnimation01(); }
    void pageAnimation02();
    void cutAnimation01() { playCut(1); }
    void cutAnimation02() { playCut(2); }
    void cutAnimation03() { playCut(3); }
    void cutAnimation04() { playCut(4); }
    void cutAnimation05() { playCut(5); }
    void cutAnimation06() { playCut(6); }
    void cutAnimation07() { playCut(7); }
    void cutAnimation08() { playCut(8); }
    void cutAnimation09() { playCut(9); }
    /// Gives way to the animated scene.
    void endStory();
    /// Starts the step after the current cut at once.
    void skipCutAnimation();

    /// The cut that started last; 0 before the first.
    int getPageIndex() const { return pageIndex; }

    void ccTouchesEnded(const Touch& touch) override;
    void keyBackClicked() override { skipCutAnimation(); }

private:
    Sprite& cut(int number) const { return *cuts.at(static_cast<std::size_t>(number - 1)); }
    void placeCuts();
    void addDecoration(const story::Decoration& row);
    void playCut(int number);
    void goOnFrom(int number);

    std::array<Sprite*, story::kCutCount> cuts{};
    Sprite* skipButton = nullptr;
    int pageIndex = 0;
    int lastFinishedCut = 0;
};

} // namespace jolvak
