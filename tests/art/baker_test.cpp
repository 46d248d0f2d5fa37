/*
 * Runs the baker as a child process on a small art folder and checks what it leaves behind:
 * sheets, sounds, copied files and the printed report. The constructor writes the drawings,
 * bakeFrames adds a test's JSON, and bake runs the program and reloads report and plist, which
 * field, frameNames and pixel then read. So a bake has to come before those reads, and the next
 * bake replaces what they show. The expected numbers follow from the shapes in kDrawings and
 * kParts, so a coordinate changed there changes them too.
 */
#include "tests/support/files/data_folder.h"
#include "tests/support/process.h"

#include <SDL2/SDL_image.h>
#include <fmt/core.h>
#include <gmock/gmock.h>
#include <pugixml.hpp>

#include <fstream>

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;

constexpr uint32_t kClear = 0, kRed = 0xffff0000, kGreen = 0xff00ff00, kBlue = 0xff0000ff;

// Shapes without a fill of their own inherit the root's red. The arm reaches right from the pivot
// at 20,20, over x 20 to 30 and y 18 to 22, so a turn or a flip moves it to other pixels.
constexpr std::string_view kDrawings = R"svg(<svg xmlns="http://www.w3.org/2000/svg" fill="#ff0000">
  <svg id="rig" x="300" y="70" width="40" height="40">
    <g id="body" data-pivot="20 20"><rect id="arm" x="20" y="18" width="10" height="4"/></g>
    <use id="hat" href="../../kit/parts.svg#green" x="2" y="2" display="none"/>
  </svg>
  <svg id="box" width="20" height="20" data-stretch="">
    <rect width="20" height="20"/>
    <path d="M16 16H20V20H16z" fill="url(../../kit/parts.svg#paint)"/>
  </svg>
  <g id="bar"><rect x="50" y="50" width="20" height="10"/></g>
  <svg id="step" width="200" height="250"><rect width="200" height="100"/><rect width="100" height="250"/></svg>
  <svg id="pair" width="300" height="200"><rect x="10" y="10" width="40" height="40"/><rect x="250" y="150" width="40" height="40"/></svg>
</svg>)svg";

// The gradient has a single stop, so it paints plain blue and tests can compare exact pixels.
constexpr std::string_view kParts = R"svg(<svg xmlns="http://www.w3.org/2000/svg">
  <linearGradient id="paint"><stop stop-color="#0000ff"/></linearGradient>
  <rect id="green" width="4" height="4" fill="#00ff00"/>
  <rect id="blue" width="4" height="4" fill="url(#paint)"/>
</svg>)svg";

/// Runs the real baker on a tiny art folder with one sheet, "S".
class ArtBaker : public testing::Test {
protected:
    ArtBaker() {
        write("sheets/S/a.svg", kDrawings);
        write("kit/parts.svg", kParts);
    }

    void write(const std::string& name, std::string_view content) {
        fs::create_directories((art / name).parent_path());
        std::ofstream(art / name) << content;
    }

    bool bake() {
        const fs::path log = folder.path() / "log";
        // exec puts the baker in the shell's place, so the status waited for is its own. The log
        // is read once that wait is over.
        rig::Process baker(fmt::format("exec '{}/../jolvak-baker' --art '{}' bake '{}' >'{}' 2>&1", JOLVAK_RESOURCE_DIR,
                                       art.string(), out.string(), log.string()));
        const std::optional<int> status = baker.wait(std::chrono::minutes(5));
        std::ifstream printed(log);
        report.assign(std::istreambuf_iterator<char>(printed), {});
        plist.load_file((out / "Images/S.plist").c_str());
        return status == 0;
    }

    // `more` goes before the frames and must bring its own trailing comma. Braces inside the
    // arguments, such as {who}, reach the baker as written.
    bool bakeFrames(std::string_view frames, std::string_view more = "") {
        write("sheets/S/a.json", fmt::format(R"({{ {} "frames": [{}] }})", more, frames));
        return bake();
    }

    std::vector<std::string> frameNames() const {
        std::vector<std::string> names;
        for (const pugi::xpath_node& key : plist.select_nodes("/plist/dict/dict[1]/key"))
            names.emplace_back(key.node().child_value());
        return names;
    }

    // A plist value is the element right after its key, hence the two sibling steps. pugixml gives
    // a null node for no match, so a missing frame or key reads as an empty string.
    std::string field(std::string_view frame, std::string_view key) const {
        const std::string path = fmt::format("//key[.='{}']/following-sibling::*[1]/key[.='{}']", frame, key);
        return plist.select_node(path.c_str()).node().next_sibling().child_value();
    }

    /// As ARGB, at a point of the untrimmed picture; just outside the trimmed part it reads the sheet's padding.
    uint32_t pixel(std::string_view frame, int x, int y) const {
        SDL_Point place{};
        SDL_Rect kept{};
        // For sscanf, unlike fmt, the doubled brace is two literal braces. These scans take whole
        // numbers, so they suit density 1: at 19.5 the scan would stop after 19.
        std::sscanf(field(frame, "frame").c_str(), "{{%d,%d}", &place.x, &place.y);
        std::sscanf(field(frame, "sourceColorRect").c_str(), "{{%d,%d},{%d,%d}}", &kept.x, &kept.y, &kept.w, &kept.h);
        // Reads go at most one pixel beyond the kept rectangle; further out the sheet may hold
        // another frame's picture.
        if (x < kept.x - 1 || y < kept.y - 1 || x > kept.x + kept.w || y > kept.y + kept.h)
            return kClear;
        using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
        const Surface file(IMG_Load((out / "Images/S.png").c_str()), SDL_FreeSurface);
        const Surface sheet(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_ARGB8888, 0), SDL_FreeSurface);
        return static_cast<const uint32_t*>(sheet->pixels)[(place.y + y - kept.y) * sheet->w + place.x + x - kept.x];
    }

    rig::DataFolder folder;
    fs::path art = folder.path() / "art";
    fs::path out = folder.path() / "out";
    std::string report;
    pugi::xml_document plist;
};

TEST_F(ArtBaker, ExpandsRangesTablesAndGroups) {
    // The range counts down and "take" keeps its first values: 10 and 9 for a, 10 for b. The
    // name's sum runs from left to right, so (10-1)*2 gives 018; the usual precedence would give
    // 008.
    ASSERT_TRUE(bakeFrames(R"(
        {"for": {"who,count,box": [["a", 2, [8, 6]], ["b", 1, [5, 5]]]}, "src": "a.svg", "size": "{box}", "frames": [
          {"for": {"n": "10..8"}, "take": "{count}", "name": "{who}_{n-1*2:03}", "src": "#box"}]})"))
        << report;
    EXPECT_THAT(frameNames(), ElementsAre("a_018", "a_016", "b_018"));
    EXPECT_EQ(field("a_016", "sourceSize"), "{8,6}");
    EXPECT_EQ(field("b_018", "sourceSize"), "{5,5}");
}

TEST_F(ArtBaker, TrimsSharesAndKeepsAlphaStraight) {
    ASSERT_TRUE(bakeFrames(R"({"src": "a.svg#rig", "frames": [
        {"name": "one"}, {"name": "moved", "move": [5, 0]}, {"name": "faint", "opacity": 0.5}, {"name": "dense", "density": 2},
        {"name": "empty", "set": {"body": false}}]})"))
        << report;
    // The arm, 10 by 4 at 20,18, keeps a clear pixel on each side: 12 by 6 at 19,17.
    EXPECT_EQ(field("one", "sourceColorRect"), "{{19,17},{12,6}}");
    EXPECT_EQ(field("moved", "sourceColorRect"), "{{24,17},{12,6}}");
    EXPECT_EQ(field("moved", "frame"), field("one", "frame"));
    // Red stays 0xff at half opacity; premultiplied colour would read 0x80800000.
    EXPECT_EQ(pixel("faint", 25, 20), 0x80ff0000);
    // At density 2 the arm is 20 by 8 pixels and the margin still one pixel, so 22 by 10. The
    // plist halves that into points, hence 19.5 and 11.
    EXPECT_EQ(field("dense", "sourceColorRect"), "{{19.5,17.5},{11,5}}");
    EXPECT_EQ(field("dense", "sourceSize"), "{40,40}");
    EXPECT_THAT(field("dense", "frame"), testing::EndsWith("{22,10}}"));
    EXPECT_EQ(field("empty", "sourceSize"), "{40,40}");
}

TEST_F(ArtBaker, ChangesPartsAcrossFiles) {
    ASSERT_TRUE(bakeFrames(R"({"src": "a.svg#rig", "set": {"hat": true}, "frames": [
        {"name": "shown"},
        {"name": "swapped", "set": {"hat": {"show": true, "href": "kit/parts.svg#blue"}, "arm": {"fill": "#00ff00"}}},
        {"name": "recoloured", "recolor": {"#ff0000": "#0000ff"}, "flip": "x"}]})"))
        << report;
    EXPECT_EQ(pixel("shown", 3, 3), kGreen);
    EXPECT_EQ(pixel("swapped", 3, 3), kBlue);
    EXPECT_EQ(pixel("swapped", 25, 20), kGreen);
    // The flip mirrors the arm within the width of 40, to x 10 to 20, so 14 is inside it only when
    // flipped.
    EXPECT_EQ(pixel("recoloured", 14, 20), kBlue);
}

TEST_F(ArtBaker, DrawsInBetweensAboutThePivot) {
    // The pose turns a "tail" that the rig lacks, which a pose may do, while "set" fails on an
    // unknown part.
    ASSERT_TRUE(bakeFrames(R"({"src": "a.svg#rig", "animate": "turn", "ease": "linear", "frames": [
                                {"for": {"f": "1..3"}, "name": "once{f}"}, {"for": {"f": "1..2"}, "name": "loop{f}", "loop": true}]})",
                           R"("poses": {"back": {"body": {"rotate": 180}, "tail": {"rotate": 9}}},
                              "animations": {"turn": [{}, "back"]},)"))
        << report;
    // The three frames stand at 0, 90 and 180 degrees, so the arm points right, down and left. A
    // loop leaves out the end: its two frames stand at 0 and 90, so loop2 shares once2's picture.
    EXPECT_EQ(pixel("once1", 27, 20), kRed);
    EXPECT_EQ(pixel("once2", 20, 27), kRed);
    EXPECT_EQ(pixel("once2", 27, 20), kClear);
    EXPECT_EQ(pixel("once3", 12, 20), kRed);
    EXPECT_EQ(field("loop2", "frame"), field("once2", "frame"));
}

TEST_F(ArtBaker, StretchesFitsAndExtrudes) {
    ASSERT_TRUE(bakeFrames(R"({"name": "wide", "src": "a.svg#box", "size": [100, 40],
                               "layers": [{"src": "kit/parts.svg#green", "move": [-10, 0]}]},
                              {"name": "fitted", "src": "a.svg#bar", "size": [0, 34], "fit": 2},
                              {"name": "small", "src": "a.svg#bar", "size": [40, 40], "shrink": 0})"))
        << report;
    // The 4 by 4 blue corner keeps its size when the box is stretched and starts at 96,36, so
    // 95,39 is still red.
    EXPECT_EQ(pixel("wide", 95, 39), kRed);
    EXPECT_EQ(pixel("wide", 96, 36), kBlue);
    EXPECT_EQ(pixel("wide", 100, 40), kBlue) << "the corner is repeated into the padding";
    EXPECT_EQ(pixel("wide", 41, 21), kGreen);
    // Height 34 less a margin of 2 at both ends leaves 30, three times the bar's 10, so the width
    // is 3*20+4 = 64.
    EXPECT_EQ(field("fitted", "sourceSize"), "{64,34}");
    // The bar is centred at its own size, at 10,15, and trimming leaves one clear pixel around it.
    EXPECT_EQ(field("small", "sourceColorRect"), "{{9,14},{22,12}}");
}

TEST_F(ArtBaker, SplitsALargeSparsePictureIntoPiecesThatHoldAllItsInkAndFindsWhereOneIsOpaque) {
    ASSERT_TRUE(bakeFrames(R"({"name": "pair", "src": "a.svg#pair"}, {"name": "step", "src": "a.svg#step"},
                              {"name": "solid", "src": "a.svg#box", "size": [200, 200]})"))
        << report;
    EXPECT_EQ(field("solid", "pieces"), "");
    EXPECT_EQ(field("solid", "opaqueRect"), "{{0,0},{200,200}}");
    // Of the two overlapping rectangles, the one of 100 by 250 has more area, 25000 against 20000.
    EXPECT_EQ(field("step", "opaqueRect"), "{{0,0},{100,250}}");
    EXPECT_EQ(field("pair", "opaqueRect"), "") << "its opaque boxes are too small to hide much";

    std::vector<SDL_Rect> pieces;
    const std::string path = "//key[.='pair']/following-sibling::*[1]/key[.='pieces']/following-sibling::*[1]/string";
    for (const pugi::xpath_node& piece : plist.select_nodes(path.c_str())) {
        SDL_Rect box{};
        std::sscanf(piece.node().child_value(), "{{%d,%d},{%d,%d}}", &box.x, &box.y, &box.w, &box.h);
        pieces.push_back(box);
    }
    ASSERT_GE(pieces.size(), 2U);
    const auto isInAPiece = [&](int x, int y) {
        const SDL_Point point{x, y};
        // SDL_PointInRect leaves out a box's right and bottom edges, so pieces that touch don't
        // both count a point. A count of 0 would mean lost ink, 2 ink drawn twice.
        return std::ranges::count_if(pieces, [&](const SDL_Rect& box) { return SDL_PointInRect(&point, &box); });
    };
    double area = 0;
    for (const SDL_Rect& box : pieces)
        area += box.w * box.h;
    EXPECT_LT(area, 0.2 * 300 * 200);
    for (const auto& [x, y] : {std::pair{9, 9}, {50, 50}, {249, 149}, {290, 190}, {30, 30}})
        EXPECT_EQ(isInAPiece(x, y), 1) << "each inked pixel, and a clear one around it, is drawn once";
    EXPECT_EQ(isInAPiece(150, 100), 0);
}

TEST_F(ArtBaker, PutsAFrameIntoTheSheetThatItNames) {
    write("sheets/T/b.json", R"({"frames": [{"name": "t", "src": "../S/a.svg#box", "sheet": "U"}]})");
    ASSERT_TRUE(bakeFrames(R"({"for": {"n": "1..2"}, "name": "x{n}", "src": "a.svg#box", "sheet": "S{n}"},
                              {"name": "y", "src": "a.svg#box"})"))
        << report;
    // A frame without a "sheet" key lands in the sheet named after its folder, so S keeps y alone.
    EXPECT_THAT(frameNames(), ElementsAre("y"));
    plist.load_file((out / "Images/S2.plist").c_str());
    EXPECT_THAT(frameNames(), ElementsAre("x2"));
    EXPECT_TRUE(fs::exists(out / "Images/U.png"));
    EXPECT_FALSE(fs::exists(out / "Images/T.png"));

    write("sheets/T/b.json", R"({"frames": [{"name": "t", "src": "../S/a.svg#box", "sheet": "S1"}]})");
    EXPECT_FALSE(bake());
    EXPECT_THAT(report, HasSubstr("the sheet S1 is made by another folder too"));
}

TEST_F(ArtBaker, SaysWhatIsWrongAndWhere) {
    // Each bake overwrites a.json, so one case's error can't carry over to the next. In the
    // seventh, the name lacks {n}, so the second frame repeats x; in the eighth, the hat would
    // draw the rig that holds it.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"name": "x", "src": "b.svg#rig"})", R"(a.json: x: no file "b.svg")"},
        {R"({"name": "x", "src": "a.svg#wig"})", R"(a.json: x: no id "wig")"},
        {R"({"name": "x", "src": "a.svg#rig", "set": {"leg": false}})", R"(a.json: x: no part "leg")"},
        {R"({"name": "x", "src": "a.svg#rig", "pose": "sit"})", R"(a.json: x: unknown pose "sit")"},
        {R"({"name": "x", "src": "a.svg#rig", "sise": 4})", R"(a.json: x: unknown key "sise")"},
        {R"({"name": "x{n}", "src": "a.svg#rig"})", R"(a.json: x{n}: unknown variable "n")"},
        {R"({"for": {"n": "1..2"}, "name": "x", "src": "a.svg#rig"})", "a.json: x: already defined"},
        {R"({"name": "x", "src": "a.svg#rig", "set": {"hat": {"href": "#rig"}}})", "contains itself"},
        {R"({"name": "x", "src": "a.svg#box", "size": [2100, 20]})", "S.png: the frames do not fit"},
        {R"({"name": "x" "src"})", "a.json: * Line 1"},
    };
    for (const auto& [frames, message] : cases) {
        EXPECT_FALSE(bakeFrames(frames)) << frames;
        EXPECT_THAT(report, HasSubstr(message));
    }
}

TEST_F(ArtBaker, RefusesASoundThatClicksCancelsOrOutlastsItsUse) {
    const auto bakeSound = [&](std::string_view keys) {
        write("sounds/s.json", fmt::format(R"({{"sounds": [{{"name": "s.wav", {}}}]}})", keys));
        return bakeFrames(R"({"name": "x", "src": "a.svg#box"})");
    };
    // Fades in over 10 ms and out over 50 ms. It passes by itself, so the cases built on it fail
    // by what they add.
    constexpr std::string_view kTone = R"("lasts": 0.5, "synth": "0.2 sine 440 fade h 0.01 0.2 0.05")";
    ASSERT_TRUE(bakeSound(kTone)) << report;
    EXPECT_TRUE(fs::exists(out / "sound/s.wav"));

    // The keys are std::string because some come from fmt::format and must outlive the
    // initialiser. "remix 1 1v-1" makes the second channel the first one inverted, hence the
    // correlation of -1.
    const std::pair<std::string, const char*> cases[] = {
        {R"("lasts": 0.5, "synth": "0.2 square 440")", "s.wav: layer 1: it clicks: it starts or ends with a step of"},
        {R"("lasts": 0.5, "synth": "0.2 sine 440 fade h 0.001 0.2 0.05")",
         "layer 1: it clicks: its first or last millisecond"},
        // Inside the mix, where the whole starts and ends in silence.
        {fmt::format(R"({}, "layers": [{{"synth": "0.1 sine 880 fade h 0.001 0.1 0.05", "at": 0.05}}])", kTone),
         "s.wav: layer 2: it clicks: its first or last millisecond"},
        {fmt::format(R"({}, "effects": "remix 1 1v-1")", kTone), "its sides cancel (a correlation of -1.00)"},
        {fmt::format(R"({}, "effects": "remix 1 1v-1")", kTone), "quieter on one speaker"},
        {R"("lasts": 0.5, "synth": "0.9 sine 440 fade h 0.01 0.9 0.05")", "it lasts 0.90 s, longer than the 0.5 s"},
        {R"("synth": "0.2 sine 440 fade h 0.01 0.2 0.05")", R"(s.wav: "lasts" must say how long it may ring)"},
    };
    for (const auto& [keys, message] : cases) {
        EXPECT_FALSE(bakeSound(keys)) << keys;
        EXPECT_THAT(report, HasSubstr(message));
    }
}

TEST_F(ArtBaker, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    write("pictures/p.json", R"({"frames": [{"name": "loose.png", "src": "kit/parts.svg#green"}]})");
    write("files/map.tmx", "map");
    ASSERT_TRUE(bakeFrames(R"({"name": "x", "src": "a.svg#box"})")) << report;
    EXPECT_THAT(report, HasSubstr("3 of 3"));

    write("kit/parts.svg", std::string(kParts) + "<!-- no new pixels -->");
    ASSERT_TRUE(bake());
    EXPECT_EQ(report, "");

    std::string parts(kParts);
    // The first #0000ff is the gradient's stop. The box in the sheet uses it, while loose.png
    // draws the green square, so one product of three changes.
    write("kit/parts.svg", parts.replace(parts.find("#0000ff"), 7, "#00ff00"));
    ASSERT_TRUE(bake());
    EXPECT_THAT(report, HasSubstr("1 of 3"));
    EXPECT_EQ(pixel("x", 18, 18), kGreen);

    // A deleted output is made again though its sources are unchanged; an output whose source is
    // gone is removed.
    fs::remove(out / "Images/loose.png");
    fs::remove(art / "files/map.tmx");
    ASSERT_TRUE(bake());
    EXPECT_TRUE(fs::exists(out / "Images/loose.png"));
    EXPECT_FALSE(fs::exists(out / "map.tmx"));
}

} // namespace
