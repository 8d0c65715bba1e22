// The binary's files: where the resources are found, and the settings store printed as lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "desktop/runner/ResourceLocator.h"
#include "desktop/runner/StoreDump.h"
#include "support/TemporaryDirectory.h"

namespace {

using testing_support::TemporaryDirectory;

// Checks how the resource folder is chosen and how settings entries become text. The locator tries
// candidates in a fixed order, stops at the first that exists and lists those it tried; an
// override is taken ahead of them. The first test creates the folders from the lowest priority up,
// so each new one must displace the previous answer. The dump writes one line per entry, with tabs
// between the fields.
TEST(ResourceLocatorTest, prefersTheOverrideThenTheBuildTreeThenTheInstalledTrees) {
    TemporaryDirectory root;
    const std::string bin = root.file("build");
    const std::string installed = root.file("opt/lunadex/resources");
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(installed);

    ResourceLocation found = ResourceLocator::locate(std::nullopt, bin, installed);
    EXPECT_EQ(found.directory, installed);
    // The list includes the hit: the folder beside the binary and the share folder were tried
    // first, and the installed one came third.
    EXPECT_EQ(found.searched.size(), 3u);

    std::filesystem::create_directories(root.file("share/lunadex/resources"));
    found = ResourceLocator::locate(std::nullopt, bin, installed);
    // The share folder is looked for next to the binary's folder, and the result has no ".." left
    // in it.
    EXPECT_EQ(found.directory, root.path() + "share/lunadex/resources")
        << "an installed tree moved as a whole";

    std::filesystem::create_directories(bin + "/resources");
    found = ResourceLocator::locate(std::nullopt, bin, installed);
    EXPECT_EQ(found.directory, bin + "/resources");
    EXPECT_EQ(found.searched.size(), 1u);

    // The build tree's folder still exists here, so this shows the override winning over it.
    found = ResourceLocator::locate(installed, bin, "");
    EXPECT_EQ(found.directory, installed);
    EXPECT_EQ(found.error, "");
}

// A search that finds nothing leaves the error empty and lists the places tried, while a bad
// override fills the error. A caller has to handle both.
TEST(ResourceLocatorTest, saysWhatIsMissing) {
    TemporaryDirectory root;
    ResourceLocation none = ResourceLocator::locate(std::nullopt, root.file("bin"), root.file("installed"));
    EXPECT_FALSE(none.directory);
    EXPECT_EQ(none.error, "");
    EXPECT_EQ(none.searched,
              (std::vector<std::string>{root.file("bin/resources"), root.file("share/lunadex/resources"),
                                        root.file("installed")}));

    ResourceLocation wrong = ResourceLocator::locate(root.file("nowhere"), root.file("bin"), "");
    EXPECT_FALSE(wrong.directory);
    EXPECT_EQ(wrong.error, "LUNADEX_RESOURCES is '" + root.file("nowhere") + "', which is not a directory");
}

TEST(StoreDumpTest, oneLineOfKeyTypeAndValuePerEntryWithSeparatorsEscaped) {
    using Entry = engine::SettingsStore::Entry;
    using Type = engine::SettingsStore::ValueType;
    // The backslash is escaped as well, otherwise a real tab and a backslash followed by t would
    // look the same in the output. Keys are escaped like values, and an empty value still leaves
    // its tab, so each line keeps three fields.
    const std::string text = StoreDump::format({
        Entry{"ismutebgm", Type::Bool, "true"},
        Entry{"playcnt", Type::Integer, "3"},
        Entry{"ratio", Type::Float, "0.5"},
        Entry{"name", Type::String, "a\tb\nc\\d\re"},
        Entry{"odd\tkey", Type::String, ""},
    });
    EXPECT_EQ(text,
              "ismutebgm\tbool\ttrue\n"
              "playcnt\tinteger\t3\n"
              "ratio\tfloat\t0.5\n"
              "name\tstring\ta\\tb\\nc\\\\d\\re\n"
              "odd\\tkey\tstring\t\n");
}

}  // namespace
