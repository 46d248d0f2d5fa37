/*
 * Reads the JSON manifests of a folder into frames made of layers. Each file gets its own reader,
 * which first gathers the poses of the file and its includes, then expands the entries and turns
 * each into a stack of layers with source, pose and placement. Poses must be learnt before the
 * first layer is built, since layers look them up. Frame names are checked across the whole folder
 * at the end.
 */
#include "art/baker/manifest.h"

namespace baker {
namespace {

Placement placementOf(const Json::Value& keys) {
    Placement placement{.mayEnlarge = !keys.isMember("shrink"),
                        .move = pairFrom(keys["move"]),
                        .scale = pairFrom(keys["scale"], {1, 1}),
                        .rotate = keys["rotate"].asDouble(),
                        .opacity = keys.get("opacity", 1).asDouble()};
    if (!keys["size"].isNull())
        placement.size = pairFrom(keys["size"]);
    // Both keys give a margin. "shrink" wins over "fit" and, through `mayEnlarge` above, also
    // forbids enlarging.
    if (const Json::Value margin = keys.get("shrink", keys["fit"]); !margin.isNull())
        placement.fitMargin = margin.asDouble();
    // Flipping negates the scale already read, so a scale of 2 with "x" gives -2, and "xy" mirrors
    // both axes.
    const std::string flip = keys["flip"].asString();
    if (flip.find('x') != std::string::npos)
        placement.scale.x *= -1;
    if (flip.find('y') != std::string::npos)
        placement.scale.y *= -1;
    return placement;
}

class ManifestReader {
public:
    ManifestReader(const fs::path& file, const fs::path& artRoot) : file(file), artRoot(artRoot) {}

    std::vector<Frame> frames(const Json::Value& manifest) {
        checkKeys(manifest, {"frames", "include", "poses", "animations"});
        learnPoses(manifest, file);
        std::vector<Frame> frames;
        for (const Entry& entry : expandEntries(manifest["frames"], "frames")) {
            // The values follow the order of the fields of Frame; the empty braces are the layers,
            // filled in below.
            Frame frame{entry.keys["name"].asString(),
                        file,
                        {},
                        entry.keys["bleed"].asBool(),
                        entry.keys.get("density", 1).asDouble(),
                        entry.keys["sheet"].asString()};
            if (frame.name.empty())
                fail("a frame has no name");
            within(frame.name, [&] { addLayers(entry, frame); });
            frames.push_back(std::move(frame));
        }
        return frames;
    }

private:
    void learnPoses(const Json::Value& manifest, const fs::path& from) {
        // The path goes into `included` before the file is read, so manifests that include each
        // other come to an end. Only poses are taken from an include, not its frames.
        for (const Json::Value& name : manifest["include"])
            if (const fs::path other = locate(name.asString(), from, artRoot); included.insert(other).second)
                learnPoses(readJson(other), other);
        poses.add(manifest);
    }

    // Adds the entry itself and then what lies upon it, depth first: A with the layers B and D,
    // where B holds C, gives A, B, C, D. Layers see the variables of their entry but inherit none
    // of its keys. Groups among them also list their members under "frames".
    void addLayers(const Entry& entry, Frame& frame) const {
        frame.layers.push_back(layerOf(entry));
        for (const Entry& upper : expandEntries(entry.keys["layers"], "frames", entry.scope))
            addLayers(upper, frame);
    }

    Layer layerOf(const Entry& entry) const {
        const Json::Value& keys = entry.keys;
        // "for", "take" and "frames" are missing here because the expansion has already taken them
        // out.
        checkKeys(keys, {"name",  "src",     "size",    "fit",    "shrink", "move",    "rotate",
                         "scale", "flip",    "opacity", "layers", "set",    "text",    "recolor",
                         "pose",  "animate", "loop",    "ease",   "bleed",  "density", "sheet"});
        Layer layer{.pose = poseOf(entry), .placement = placementOf(keys)};
        // "body.svg#arm" is split into file and id; without an id the layer means the whole file.
        if (const std::vector<std::string> source = split(keys["src"].asString(), '#'); !source.empty()) {
            layer.file = locate(source[0], file, artRoot);
            layer.id = source.size() > 1 ? source[1] : "";
        }
        for (const std::string& colour : keys["recolor"].getMemberNames())
            layer.recolor[colour] = keys["recolor"][colour].asString();
        return layer;
    }

    // Builds the pose from the general to the particular: the named pose, the animation, the
    // entry's own "set", and last its "text".
    Pose poseOf(const Entry& entry) const {
        Pose pose = poses.pose(entry.keys["pose"], entry.scope);
        if (!entry.keys["animate"].isNull())
            pose.add(poses.inBetween(entry));

        pose.add(entry.keys["set"], true);
        if (entry.keys.isMember("text")) {
            Json::Value text;
            // "text": "Hi" is short for a "set" of {"text": {"text": "Hi"}}.
            text["text"]["text"] = entry.keys["text"];
            pose.add(text, true);
        }
        return pose;
    }

    fs::path file;
    fs::path artRoot;
    PoseBook poses;
    std::set<fs::path> included;
};

} // namespace

Pair pairFrom(const Json::Value& value, Pair absent) {
    if (value.isNull())
        return absent;
    if (value.isNumeric())
        return {value.asDouble(), value.asDouble()};
    if (!value.isArray() || value.size() != 2)
        fail("expected [x, y]");
    return {value[0].asDouble(), value[1].asDouble()};
}

std::vector<Frame> readManifests(const fs::path& folder, const fs::path& artRoot) {
    std::vector<Frame> frames;
    std::map<std::string, fs::path> definedIn;
    for (const fs::path& file : filesUnder(folder, ".json")) {
        const Json::Value manifest = readJson(file);
        for (Frame& frame : within(file.string(), [&] { return ManifestReader(file, artRoot).frames(manifest); })) {
            // Names must be unique in the whole folder, even between frames of different sheets.
            if (const auto [first, isNew] = definedIn.emplace(frame.name, file); !isNew)
                fail("{}: already defined in {}", frame.where(), first->second.string());
            frames.push_back(std::move(frame));
        }
    }
    return frames;
}

} // namespace baker
