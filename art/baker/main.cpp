// jolvak-baker: turns the sources under art/ into the game's resources. See docs/art.md.

#include "art/baker/fonts.h"
#include "art/baker/pictures.h"
#include "art/baker/sounds/sounds.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <cstdio>

namespace baker {
namespace {

// Gathers the jobs of every kind into one list before baking, because bake() deletes recorded
// outputs that no job in its list makes. A run without a font collection therefore also removes
// the fonts that an earlier run baked into the folder.
void bakeAll(const fs::path& artRoot, const fs::path& resourceFolder, const fs::path& fontCollection,
             const fs::path& soundFont) {
    std::vector<Job> jobs = pictureJobs(artRoot);
    std::ranges::move(soundJobs(artRoot, soundFont), std::back_inserter(jobs));
    if (!fontCollection.empty())
        jobs.push_back(fontJob(fontCollection));
    // Plain files keep their path below "files", so "files/ui/a.txt" becomes "ui/a.txt". Their
    // content is the ingredient, which makes an edit change the digest. A path that another job
    // also makes stops the bake.
    for (const fs::path& file : filesUnder(artRoot / "files"))
        jobs.push_back({{file.lexically_relative(artRoot / "files")}, readFile(file), [file](const auto& outputs) {
                            // The copy would fail on an existing target; bake() has removed the
                            // old output by now.
                            fs::copy_file(file, outputs[0]);
                        }});
    if (const size_t made = bake(jobs, resourceFolder))
        fmt::print("Baked {} of {} resources\n", made, jobs.size());
}

} // namespace
} // namespace baker

// The handler belongs to the whole function, so an exception from any subcommand ends as one line
// on stderr and exit code 1.
int main(int argc, char** argv) try {
    // The subcommands share these variables, which works because exactly one of them must be
    // given. The callbacks hold references, so they see the parsed values.
    std::string artRoot, output, font, soundFont, sheet, names;
    std::vector<std::string> files;
    CLI::App app("Turns the sources of pictures and sounds into the game's resources.");
    app.add_option("--art", artRoot, "The folder of sources")->required()->check(CLI::ExistingDirectory);
    app.require_subcommand(1);

    CLI::App* bake = app.add_subcommand("bake", "Bring a resource folder up to date");
    bake->add_option("folder", output)->required();
    bake->add_option("--font", font, "NotoSansCJK-Bold.ttc")->check(CLI::ExistingFile);
    bake->add_option("--sound-font", soundFont, "A General MIDI sound font")->check(CLI::ExistingFile);
    bake->callback([&] { baker::bakeAll(artRoot, output, font, soundFont); });

    CLI::App* contact = app.add_subcommand("contact-sheet", "Draw a sheet's frames side by side, with their names");
    contact->add_option("sheet", sheet)->required();
    contact->add_option("png", output)->required();
    contact->add_option("names", names, "A regular expression");
    contact->callback([&] { baker::writeContactSheet(artRoot, sheet, names, output); });

    CLI::App* measure = app.add_subcommand("measure", "Print the figures that the bake checks, for baked sounds");
    measure->add_option("files", files)->required()->check(CLI::ExistingFile);
    measure->callback([&] { baker::printSoundFigures({files.begin(), files.end()}); });

    CLI::App* ink = app.add_subcommand("ink", "Write the C++ table of what the game's font draws for each character");
    ink->add_option("font", font, "NotoSansCJK-Bold.ttc")->required()->check(CLI::ExistingFile);
    ink->add_option("source", output)->required();
    ink->callback([&] { baker::writeInkTable(font, output); });

    CLI::App* alike =
        app.add_subcommand("look-alikes", "Write the C++ table of the characters that the font draws alike");
    alike->add_option("font", font, "NotoSansCJK-Bold.ttc")->required()->check(CLI::ExistingFile);
    alike->add_option("source", output)->required();
    alike->callback([&] { baker::writeLookAlikeTable(font, output); });

    // The work happens in here: parsing runs the callback of the chosen subcommand. The macro
    // itself handles only CLI11's own parse errors and returns their exit code; other exceptions
    // go on to the handler below.
    CLI11_PARSE(app, argc, argv);
} catch (const std::exception& error) {
    std::fprintf(stderr, "error: %s\n", error.what());
    return 1;
}
