#include "art/baker/sheets/pieces.h"

#include <algorithm>
#include <array>

namespace baker {
namespace {

/// Smaller pictures cost too little to split.
constexpr int kLeastSplitArea = 128 * 128;
/// Coarser cells give fewer pieces, finer ones leave out more.
constexpr std::array kCellSides{32, 64};
constexpr size_t kMostPieces = 32;
/// The pieces must spare at least this share of the picture.
constexpr double kLeastSaving = 0.15;

/// Counts inked pixels in any box at once.
class InkTable {
public:
    explicit InkTable(const Image& image)
        : imageWidth(image.width), imageHeight(image.height), width(image.width + 1),
          sums(static_cast<size_t>(width) * (image.height + 1)) {
        for (int y = 0; y < image.height; ++y)
            for (int x = 0; x < image.width; ++x)
                at(x + 1, y + 1) = (image.at(x, y) >> 24 != 0 ? 1 : 0) + at(x, y + 1) + at(x + 1, y) - at(x, y);
    }

    /// Whether no pixel of `box`, clamped to the picture, has ink.
    bool isClear(Rect box) const {
        const int left = std::max(box.x, 0), top = std::max(box.y, 0);
        const int right = std::min(box.x + box.width, imageWidth);
        const int bottom = std::min(box.y + box.height, imageHeight);
        return right <= left || bottom <= top ||
               at(right, bottom) - at(left, bottom) - at(right, top) + at(left, top) == 0;
    }

private:
    int& at(int x, int y) { return sums[static_cast<size_t>(y) * width + x]; }
    int at(int x, int y) const { return sums[static_cast<size_t>(y) * width + x]; }

    int imageWidth;
    int imageHeight;
    /// Of the table, which has a row and a column of zeros before the picture's.
    int width;
    std::vector<int> sums;
};

/// Runs of cells, row by row, leaving out each cell that is clear with a pixel around it: filtering reads half a
/// pixel beyond what it draws. Runs that repeat the one above join it.
std::vector<Rect> runsOfCells(const Image& tile, const InkTable& ink, int side) {
    std::vector<Rect> pieces;
    std::vector<Rect> above;
    for (int top = 0; top < tile.height; top += side) {
        const int height = std::min(side, tile.height - top);
        std::vector<Rect> row;
        for (int left = 0; left < tile.width; left += side) {
            const int width = std::min(side, tile.width - left);
            if (ink.isClear({left - 1, top - 1, width + 2, height + 2}))
                continue;
            if (!row.empty() && row.back().x + row.back().width == left)
                row.back().width += width;
            else
                row.push_back({left, top, width, height});
        }
        for (Rect& run : row) {
            const auto same = std::ranges::find_if(
                above, [&](const Rect& piece) { return piece.x == run.x && piece.width == run.width; });
            if (same != above.end()) {
                run = {same->x, same->y, same->width, same->height + height};
                above.erase(same);
            }
        }
        pieces.insert(pieces.end(), above.begin(), above.end());
        above = std::move(row);
    }
    pieces.insert(pieces.end(), above.begin(), above.end());
    return pieces;
}

} // namespace

std::vector<Rect> piecesOf(const Image& tile) {
    const double whole = static_cast<double>(tile.width) * tile.height;
    if (whole < kLeastSplitArea)
        return {};
    const InkTable ink(tile);
    for (const int side : kCellSides) {
        std::vector<Rect> pieces = runsOfCells(tile, ink, side);
        double covered = 0;
        for (const Rect& piece : pieces)
            covered += static_cast<double>(piece.width) * piece.height;
        if (pieces.size() <= kMostPieces && covered <= whole * (1 - kLeastSaving))
            return pieces.size() > 1 ? pieces : std::vector<Rect>{};
    }
    return {};
}

} // namespace baker
