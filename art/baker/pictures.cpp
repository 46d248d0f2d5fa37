/*
 * Turns the frames listed in manifests into jobs that write image files, and lays chosen frames
 * out on one labelled page. Frames are composed while the jobs are being built, because their
 * recipes become the ingredients; rasterising waits until a job's make function runs. The contact
 * sheet bypasses the jobs and composes, rasterises and draws at once. The batch helpers keep the
 * order of the frames, so a picture and its place can be matched by index.
 */
#include "art/baker/pictures.h"

#include "art/baker/drawing/svg_library.h"
#include "art/baker/sheets/sheet.h"

#include <algorithm>
#include <regex>
#include <set>

namespace baker {
namespace {

std::vector<ComposedFrame> composeAll(const std::vector<Frame>& frames, SvgLibrary& library) {
    std::vector<ComposedFrame> composed(frames.size());
    // Each call writes only its own slot of a vector that already has its full size, so nothing
    // reallocates and the order stays that of `frames`. All calls share the one library.
    inParallel(frames.size(), [&](size_t i) { composed[i] = compose(frames[i], library); });
    return composed;
}

std::vector<Picture> rasteriseAll(const std::vector<ComposedFrame>& frames) {
    std::vector<Picture> pictures(frames.size());
    inParallel(frames.size(), [&](size_t i) { pictures[i] = rasterise(frames[i]); });
    return pictures;
}

Job sheetJob(const std::string& name, std::vector<ComposedFrame> frames) {
    Job job{{"Images/" + name + ".png", "Images/" + name + ".plist"}};
    for (const ComposedFrame& frame : frames)
        job.ingredients += frame.recipe();
    // The recipes must be read before this move, which leaves the closure as the owner of the
    // frames. The indices of `outputs` follow the list above: texture first, then property list.
    job.make = [frames = std::move(frames)](const auto& outputs) {
        writeSheet(rasteriseAll(frames), outputs[0], outputs[1]);
    };
    return job;
}

struct ContactLayout {
    static constexpr int kGap = 10;
    static constexpr int kLabelHeight = 28;
    static constexpr int kLetterWidth = 6;

    int width = 1600;
    int height = 0;
    std::vector<Rect> places;

    explicit ContactLayout(const std::vector<Picture>& pictures) {
        for (const Picture& picture : pictures)
            width = std::max(width, picture.image.width + 2 * kGap);
        int x = kGap, y = kGap;
        for (const auto& [name, image, size, isCutOff] : pictures) {
            const int cell = std::max(image.width, kLetterWidth * static_cast<int>(name.size())) + kGap;
            // At a width of 1600, pictures 500 wide with short names take cells of 510: they start
            // at 10, 520 and 1030, and the fourth would end at 2050, so it wraps. `height` already
            // includes the labels and gap of the tallest cell so far, so the new row clears
            // everything above it.
            if (x + cell > width) {
                x = kGap;
                y = height;
            }
            places.push_back({x, y, image.width, image.height});
            x += cell;
            height = std::max(height, y + image.height + kLabelHeight + kGap);
        }
    }
};

std::string labelFor(const Picture& picture, Rect place) {
    // The text baselines, 12 and 25 below the picture, have to stay within kLabelHeight, or they
    // run into the next row.
    return fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="#54419a"/>)"
                       R"(<g font-size="11" font-weight="normal" fill="{4}"><text x="{0}" y="{5}">{6}</text>)"
                       R"(<text x="{0}" y="{7}" fill-opacity=".6">{2} x {3}</text></g>)",
                       place.x, place.y, place.width, place.height, picture.isCutOff ? "#ff8f80" : "#fff",
                       place.y + place.height + 12, picture.name, place.y + place.height + 25);
}

} // namespace

std::vector<Job> pictureJobs(const fs::path& artRoot) {
    SvgLibrary library(artRoot);
    std::vector<Job> jobs;
    std::map<std::string, fs::path> definedIn;
    std::set<std::string> sheets;
    if (fs::is_directory(artRoot / "sheets"))
        for (const fs::path& folder : fs::directory_iterator(artRoot / "sheets")) {
            std::map<std::string, std::vector<Frame>> bySheet;
            for (Frame& frame : readManifests(folder, artRoot)) {
                // In the game the sheet that is loaded last would win, and unloading it would take the frame away.
                if (const auto [first, isNew] = definedIn.emplace(frame.name, frame.manifest); !isNew)
                    fmt::print(stderr, "warning: {}: also defined in {}\n", frame.where(), first->second.string());
                bySheet[frame.sheet.empty() ? folder.filename().string() : frame.sheet].push_back(std::move(frame));
            }
            for (const auto& [sheet, frames] : bySheet) {
                // Equal names within a folder are already merged by the map, so a failed insert
                // means that an earlier folder made this sheet and two jobs would write the same
                // files.
                if (!sheets.insert(sheet).second)
                    fail("{}: the sheet {} is made by another folder too", folder.string(), sheet);
                jobs.push_back(sheetJob(sheet, composeAll(frames, library)));
            }
        }
    for (const ComposedFrame& frame : composeAll(readManifests(artRoot / "pictures", artRoot), library))
        jobs.push_back({{"Images/" + frame.name}, frame.recipe(), [frame](const auto& outputs) {
                            rasterise(frame).image.writePng(outputs[0]);
                        }});
    return jobs;
}

void writeContactSheet(const fs::path& artRoot, const std::string& sheet, const std::string& namePattern,
                       const fs::path& png) {
    // Looks up a folder, not the sheet a frame names for itself: a frame assigned to another sheet
    // is still found under the folder of its manifest.
    const fs::path folder = fs::is_directory(artRoot / "sheets" / sheet) ? artRoot / "sheets" / sheet : artRoot / sheet;
    std::vector<Frame> frames = readManifests(folder, artRoot);
    std::erase_if(frames, [pattern = std::regex(namePattern)](const Frame& frame) {
        return !std::regex_search(frame.name, pattern);
    });
    if (frames.empty())
        fail("no such frames in {}", folder.string());
    SvgLibrary library(artRoot);
    std::vector<Picture> pictures = rasteriseAll(composeAll(frames, library));

    const ContactLayout layout(pictures);
    std::string backdrop = R"(<rect width="100%" height="100%" fill="#43307f"/>)";
    for (size_t i = 0; i < pictures.size(); ++i)
        backdrop += labelFor(pictures[i], layout.places[i]);
    Image page(layout.width, layout.height);
    drawMarkup(backdrop, page);
    const Image::Context context = page.context();
    for (size_t i = 0; i < pictures.size(); ++i) {
        const Image::Context source = pictures[i].image.context();
        // Painting comes after the backdrop, so the clear parts of a picture show the coloured box
        // that marks its full size.
        cairo_set_source_surface(context.get(), cairo_get_target(source.get()), layout.places[i].x, layout.places[i].y);
        cairo_paint(context.get());
        if (pictures[i].isCutOff)
            fmt::print(stderr, "warning: {} is cut off by its frame\n", pictures[i].name);
    }
    page.writePng(png);
}

} // namespace baker
