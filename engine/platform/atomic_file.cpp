/*
 * Fills a uniquely named temporary file, flushes it and renames it over the target. The throwing
 * function does the work; the bool one wraps it and turns std::system_error into a log line and
 * false.
 */
#include "engine/platform/atomic_file.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <fmt/format.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <system_error>
#include <vector>

#include "engine/platform/log.hpp"

namespace engine::platform {

namespace {

// One write may take only part of the data: if 4 of 10 bytes go out, the next round sends the
// other 6. An interrupted call is retried, and empty contents succeed without a call.
bool WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        auto written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Reads errno, so no call that may change it can come between the failure and this one.
[[noreturn]] void Fail(const std::filesystem::path& path, const char* step) {
    throw std::system_error(errno, std::generic_category(),
                            fmt::format("Cannot write {}: {} failed", path.string(), step));
}

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view contents) {
    try {
        WriteFileAtomicallyOrThrow(path, contents);
        return true;
    } catch (const std::system_error& error) {
        Log::Error(error.what());
        return false;
    }
}

void WriteFileAtomicallyOrThrow(const std::filesystem::path& path, std::string_view contents) {
    if (path.has_parent_path()) {
        std::error_code error;
        // The error is ignored here because a folder that is still missing makes mkstemp fail
        // below, which is reported.
        std::filesystem::create_directories(path.parent_path(), error);
    }
    std::string pattern = path.string() + ".tmp-XXXXXX";
    // mkstemp replaces the X characters in place, so it needs a writable, null-terminated buffer.
    std::vector<char> temporary(pattern.begin(), pattern.end());
    temporary.push_back('\0');
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0) Fail(path, "creating a temporary file");

    const char* failedStep = nullptr;
    if (!WriteAll(descriptor, contents)) failedStep = "writing";
    else if (::fsync(descriptor) != 0) failedStep = "flushing";
    // Closes the descriptor after a failed step too, but keeps the name of the first failure.
    if (::close(descriptor) != 0 && !failedStep) failedStep = "closing";
    if (!failedStep && std::rename(temporary.data(), path.c_str()) != 0) failedStep = "renaming";
    if (!failedStep) return;
    // unlink may change errno, so the cause is saved for Fail.
    int cause = errno;
    ::unlink(temporary.data());
    errno = cause;
    Fail(path, failedStep);
}

}  // namespace engine::platform
