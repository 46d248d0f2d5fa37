// The bars of the rankings, and the pieces that they share.
#pragma once

#include "state/engine_names.h"

#include <string_view>

namespace jolvak {

struct CoupleRankingDTO;

inline constexpr std::string_view kSingleBarFrame = "main_ui_ranking_bar_01.png";
inline constexpr std::string_view kCoupleBarFrame = "main_ui_ranking_bar_02.png";
inline constexpr int kMedalPlaces = 3;

float barHeight(std::string_view frameName);

// Each adds to a bar.

Node* addRankNumber(Node* bar, int rank, float x);
/// It hangs from the bar's top edge.
void addMedal(Node* bar, int place, float x);
/// To the right of the picture.
void addNameAndScore(Node* bar, std::string_view name, int score, float pictureX);

/// One pair's bar in a list of couples. `place` counts from 1.
Sprite* createCoupleList(const CoupleRankingDTO& pair, int place);

} // namespace jolvak
