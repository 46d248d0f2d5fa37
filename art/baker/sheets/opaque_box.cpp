#include "art/baker/sheets/opaque_box.h"

#include <vector>

namespace baker {
namespace {

/// Smaller boxes hide too little to be worth their lines in the sheet.
constexpr int kLeastArea = 64 * 64;

bool isOpaque(uint32_t pixel) {
    return pixel >> 24 == 0xff;
}

} // namespace

Rect opaqueBoxOf(const Image& tile) {
    // Row by row, the opaque run above each pixel makes a histogram; its largest rectangle is found with a stack of
    // the columns whose runs still rise.
    std::vector<int> runs(static_cast<size_t>(tile.width) + 1);
    std::vector<int> rising;
    Rect best;
    for (int y = 0; y < tile.height; ++y) {
        for (int x = 0; x < tile.width; ++x)
            runs[x] = isOpaque(tile.at(x, y)) ? runs[x] + 1 : 0;
        rising.clear();
        for (int x = 0; x <= tile.width; ++x) {
            while (!rising.empty() && runs[rising.back()] >= runs[x]) {
                const int height = runs[rising.back()];
                rising.pop_back();
                const int left = rising.empty() ? 0 : rising.back() + 1;
                if (height * (x - left) > best.width * best.height)
                    best = {left, y - height + 1, x - left, height};
            }
            rising.push_back(x);
        }
    }
    return best.width * best.height >= kLeastArea ? best : Rect{};
}

} // namespace baker
