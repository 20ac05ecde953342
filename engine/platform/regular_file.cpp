/*
 * Checks a path twice around the open: by lstat before it, then by fstat on the descriptor it
 * gave. Either check may refuse, and refusals and system errors leave through ThrowFileError in
 * one wording.
 */
#include "engine/platform/regular_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace engine::platform {

namespace {

// Why a file of this type is refused; nothing for a regular file.
const char* RefusalOf(mode_t mode) {
    if (S_ISREG(mode)) return nullptr;
    if (S_ISLNK(mode)) return "it is a symbolic link, which is not followed";
    if (S_ISDIR(mode)) return "it is a folder";
    return "it is not a regular file";
}

}  // namespace

// A moved-from object holds -1 and closes nothing, so the descriptor is closed once.
FileDescriptor::~FileDescriptor() {
    if (_descriptor >= 0) ::close(_descriptor);
}

void ThrowFileError(const std::filesystem::path& path, const std::string& action, const std::string& reason) {
    throw std::runtime_error(action + " " + path.string() + ": " + reason);
}

FileDescriptor OpenRegularFile(const std::filesystem::path& path, int flags, const std::string& action) {
    struct stat status {};
    if (::lstat(path.c_str(), &status) == 0) {
        if (const char* refusal = RefusalOf(status.st_mode)) ThrowFileError(path, action, refusal);
    } else if (errno != ENOENT || !(flags & O_CREAT)) {
        // With O_CREAT a missing file goes on to the open; without it ENOENT is reported here.
        ThrowFileError(path, action, std::strerror(errno));
    }
    // O_NONBLOCK: a pipe put there since the check must not stall the open.
    FileDescriptor file(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
    if (file.Get() < 0) {
        // O_NOFOLLOW makes open fail with ELOOP on a link, reported in the first check's words.
        ThrowFileError(path, action, errno == ELOOP ? RefusalOf(S_IFLNK) : std::strerror(errno));
    }
    // fstat describes the file actually opened, whatever the path names by now.
    if (::fstat(file.Get(), &status) != 0) ThrowFileError(path, action, std::strerror(errno));
    if (const char* refusal = RefusalOf(status.st_mode)) ThrowFileError(path, action, refusal);
    return file;
}

}  // namespace engine::platform
