// Draws the contact sheets: contact_sheets RESOURCE_DIR OUTPUT_DIR [NAME_PREFIX ...]
// With name prefixes, only the sheets whose names start with one of them are drawn.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "Sheets.h"
#include "catalogue/LoadImage.h"
#include "data/CharacterSaveDataManager.h"
#include "engine/platform/FileUtils.h"
#include "engine/store/SettingsStore.h"
#include "engine/testing/Harness.h"

namespace {

// An empty list selects every sheet. compare() clamps to the length of the name, so a name shorter
// than the prefix does not match: "par" fails against "part", while "parts" passes.
bool wanted(const std::string& name, const std::vector<std::string>& prefixes) {
    if (prefixes.empty()) return true;
    for (const std::string& prefix : prefixes) {
        if (name.compare(0, prefix.size(), prefix) == 0) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RESOURCE_DIR OUTPUT_DIR [NAME_PREFIX ...]\n", argv[0]);
        return 2;
    }
    // Made absolute so that the search path given to the harness does not depend on the working
    // directory.
    const std::string resources = std::filesystem::absolute(argv[1]).string();
    const std::string output = argv[2];
    // With argc == 3 both pointers are equal and the list is empty, which wanted() takes as no
    // filter.
    const std::vector<std::string> prefixes(argv + 3, argv + argc);
    if (!std::filesystem::is_directory(resources + "/texture/character")) {
        std::fprintf(stderr, "contact sheets: no generated resources in '%s'\n", resources.c_str());
        return 1;
    }
    std::error_code error;
    // The error_code overload reports failure without throwing; a directory that already exists is
    // not an error.
    std::filesystem::create_directories(output, error);
    if (error) {
        std::fprintf(stderr, "contact sheets: cannot create '%s' (%s)\n", output.c_str(),
                     error.message().c_str());
        return 1;
    }

    // Headless, whatever the environment says; the store lives in the harness's temporary directory.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    engine::HarnessOptions options;
    options.searchPaths = {resources};
    engine::Harness harness(options);
    if (!harness.isReady()) {
        std::fprintf(stderr, "contact sheets: the headless engine did not start\n");
        return 1;
    }
    engine::SettingsStore::closeShared();
    CharacterSaveDataManager::getInstance()->init();
    LoadImage::loadImages();

    std::vector<contactsheets::ContactSheet> sheets = contactsheets::partSheets();
    // The returned vector lives until the loop ends, so its sheets can be moved out one by one.
    for (contactsheets::ContactSheet& sheet : contactsheets::stickerSheets())
        sheets.push_back(std::move(sheet));
    int pages = 0;
    bool failed = false;
    for (const contactsheets::ContactSheet& sheet : sheets) {
        // The filter applies only here, so all sheets have been built by now, even when one prefix
        // is given.
        if (!wanted(sheet.name(), prefixes)) continue;
        const std::vector<std::string> files = sheet.write(output);
        // A sheet that yields no files marks the run as failed, but the remaining sheets are still
        // written.
        if (files.empty()) failed = true;
        pages += static_cast<int>(files.size());
        std::printf("%-36s %zu page(s)\n", sheet.name().c_str(), files.size());
    }
    std::printf("%d page(s) in %s\n", pages, output.c_str());
    engine::SettingsStore::closeShared();
    // Prefixes that match no sheet give 0 pages and still status 0.
    return failed ? 1 : 0;
}
