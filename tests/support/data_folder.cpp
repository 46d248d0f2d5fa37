/*
 * Points the engine's file layer at a new, uniquely named temporary folder and only then loads the
 * settings. The destructor takes the folder away from the engine before deleting it with its
 * contents.
 */
#include "tests/support/data_folder.h"

#include "engine/files.h"
#include "engine/settings.h"

#include <cstdlib>
#include <stdexcept>

namespace rig {

DataFolder::DataFolder() {
    std::string name = (std::filesystem::temp_directory_path() / "jolvak-test-XXXXXX").string();
    if (!mkdtemp(name.data()))
        throw std::runtime_error("cannot make " + name);
    folder = name;
    engine::files::setWritableDirectory(folder);
    engine::settings().load();
}

DataFolder::~DataFolder() {
    engine::files::setWritableDirectory({});
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

} // namespace rig
