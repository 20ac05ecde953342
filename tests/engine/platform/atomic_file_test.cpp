#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/platform/atomic_file.hpp"
#include "temp_folder.hpp"

namespace {

// What reached the disk, in order: each fsync of this test program, by the path of
// what it synced and, for a folder, what the file under test then held.
struct Sync {
    std::filesystem::path path;
    bool folder = false;
    std::string fileThen;
};
std::vector<Sync> syncs;
std::filesystem::path watchedFile;

}  // namespace

// Stands in for the C library's fsync in this test program, so that a test sees
// what is synced; the sync itself still happens.
extern "C" int fsync(int descriptor) {
    struct stat status {};
    std::error_code error;
    if (::fstat(descriptor, &status) == 0) {
        const auto path = std::filesystem::read_symlink("/proc/self/fd/" + std::to_string(descriptor), error);
        const bool folder = S_ISDIR(status.st_mode);
        syncs.push_back({path, folder, folder ? TempFolder::Read(watchedFile) : std::string{}});
    }
    return static_cast<int>(::syscall(SYS_fsync, descriptor));
}

TEST(AtomicFile, ALinkAtThePathIsReplacedAndItsTargetLeftAlone) {
    TempFolder folder;
    const auto outside = folder.Path() / "outside.txt";
    TempFolder::Write(outside, "not ours");
    const auto file = folder.Path() / "save.json";
    std::filesystem::create_symlink(outside, file);

    ASSERT_TRUE(engine::platform::WriteFileAtomically(file, "new"));

    EXPECT_EQ(std::filesystem::symlink_status(file).type(), std::filesystem::file_type::regular);
    EXPECT_EQ(TempFolder::Read(file), "new");
    EXPECT_EQ(TempFolder::Read(outside), "not ours");
}

// A rename lives in the folder's entry: until the folder reaches the disk, a power
// cut may bring back the old file, or none.
TEST(AtomicFile, TheFolderIsSyncedAfterTheRenameSoThatAPowerCutKeepsIt) {
    TempFolder folder;
    const auto file = folder.Path() / "save.json";
    TempFolder::Write(file, "old");
    watchedFile = file;
    syncs.clear();

    ASSERT_TRUE(engine::platform::WriteFileAtomically(file, "new"));

    ASSERT_EQ(syncs.size(), 2u);
    EXPECT_FALSE(syncs[0].folder) << "the new text reaches the disk first";
    EXPECT_TRUE(syncs[1].folder);
    EXPECT_EQ(std::filesystem::canonical(syncs[1].path), std::filesystem::canonical(folder.Path()));
    EXPECT_EQ(syncs[1].fileThen, "new") << "the folder is synced once the rename is made";
}
