/*
 * Checks where DataFolder puts its folder by default and how it treats a chosen one. DefaultPath
 * looks variables up through a function it is given, so the cases need not change the process
 * environment. Construction only settles the path; Ensure makes the folder, and throws if it
 * cannot.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "engine/platform/data_folder.hpp"
#include "temp_folder.hpp"

using engine::platform::DataFolder;

TEST(DataFolder, DefaultsToThePerUserFolder) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // An XDG_DATA_HOME that is empty or relative counts as unset and HOME is used; with HOME empty
    // or missing too, a relative folder name is left.
    const Case cases[] = {
        {{{"XDG_DATA_HOME", "/data/alice"}, {"HOME", "/home/alice"}}, "/data/alice/fernwick"},
        {{{"HOME", "/home/alice"}}, "/home/alice/.local/share/fernwick"},
        {{{"XDG_DATA_HOME", ""}, {"HOME", "/home/alice"}}, "/home/alice/.local/share/fernwick"},
        {{{"XDG_DATA_HOME", "relative/data"}, {"HOME", "/home/alice"}}, "/home/alice/.local/share/fernwick"},
        {{{"HOME", ""}}, "fernwick-data"},
        {{}, "fernwick-data"},
    };
    for (const auto& setting : cases) {
        SCOPED_TRACE(setting.expected);
        // Gives null for an unset variable, as getenv does, so that unset and empty stay distinct.
        auto environment = [&setting](const char* name) -> const char* {
            auto it = setting.environment.find(name);
            return it == setting.environment.end() ? nullptr : it->second.c_str();
        };
        EXPECT_EQ(DataFolder::DefaultPath(environment), std::filesystem::path(setting.expected));
    }
}

TEST(DataFolder, AChosenFolderIsMadeAbsoluteAndCreatedOnDemand) {
    TempFolder temp;
    DataFolder chosen(temp.Path() / "a" / "b");
    EXPECT_EQ(chosen.Path(), temp.Path() / "a" / "b");
    EXPECT_FALSE(std::filesystem::exists(chosen.Path()));
    EXPECT_NO_THROW(chosen.Ensure());
    EXPECT_TRUE(std::filesystem::is_directory(chosen.Path()));
    // A second call on an existing folder must succeed.
    EXPECT_NO_THROW(chosen.Ensure());

    EXPECT_TRUE(DataFolder("relative").Path().is_absolute());

    TempFolder::Write(temp.Path() / "file", "x");
    const DataFolder underAFile(temp.Path() / "file" / "data");
    try {
        underAFile.Ensure();
        ADD_FAILURE() << "a folder was made under a file";
    } catch (const std::system_error& error) {
        EXPECT_NE(std::string(error.what()).find(underAFile.Path().string()), std::string::npos) << error.what();
    }
}
