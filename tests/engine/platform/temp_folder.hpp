/*
 * Gives a test its own folder under the test temp directory, with helpers to read and write whole
 * files in it. It suits a fixture member or a local in a test body.
 */
#pragma once
// A fresh folder per test, removed afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

class TempFolder {
public:
    TempFolder() {
        // Null while no test is running, so a TempFolder must not be created at namespace scope.
        const auto* test = testing::UnitTest::GetInstance()->current_test_info();
        _path = std::filesystem::path(testing::TempDir()) / "fernwick-platform" /
                (std::string(test->test_suite_name()) + "." + test->name());
        // Clears what a run that ended early may have left.
        std::filesystem::remove_all(_path);
        std::filesystem::create_directories(_path);
    }
    // A copy would remove the folder while the other object still uses it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(_path); }

    const std::filesystem::path& Path() const { return _path; }

    static std::string Read(const std::filesystem::path& file) {
        // Binary mode keeps line endings as they are. A file that can't be opened reads as empty
        // text.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const std::filesystem::path& file, const std::string& text) {
        // The temporary stream closes with this statement, so the text is in the file on return.
        std::ofstream(file, std::ios::binary) << text;
    }

private:
    std::filesystem::path _path;
};
