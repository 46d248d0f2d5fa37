// The frames that the manifests of one folder describe.
#pragma once

#include "art/baker/drawing/poses.h"
#include "art/baker/support.h"

#include <optional>

namespace baker {

struct Pair {
    double x = 0;
    double y = 0;
};

/// `[x, y]`, or one number for both.
Pair pairFrom(const Json::Value& value, Pair absent = {});

/// How a drawing is sized and put into its frame.
struct Placement {
    std::optional<Pair> size;        ///< A zero is as large as what is drawn.
    std::optional<double> fitMargin; ///< Set if what is drawn is to fill the size.
    bool mayEnlarge = true;
    Pair move;
    Pair scale{1, 1};
    double rotate = 0;
    double opacity = 1;
};

struct Layer {
    fs::path file; ///< Empty if nothing is drawn.
    std::string id;
    Pose pose;
    std::map<std::string, std::string> recolor;
    Placement placement;
};

struct Frame {
    std::string name;
    fs::path manifest;
    std::vector<Layer> layers; ///< The first gives the frame its size.
    bool bleeds = false;
    double density = 1; ///< Pixels per point.
    std::string sheet;  ///< Empty for the sheet that the folder names.

    std::string where() const { return manifest.string() + ": " + name; }
};

std::vector<Frame> readManifests(const fs::path& folder, const fs::path& artRoot);

} // namespace baker
