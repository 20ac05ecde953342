/*
 * Gives the fuzz targets their shared ways to report a broken promise by aborting, to check the
 * text of an exception, and to hold one input's file on disk at a time.
 */
#include "fuzz/support/fuzz_support.hpp"

#include <unistd.h>

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/platform/log.hpp"

namespace fuzz {

void SilenceLog() { engine::platform::Log::Logger().set_level(spdlog::level::off); }

void Finding(std::string_view what) {
    // The view need not end in a NUL, so its length goes along as the precision.
    std::fprintf(stderr, "fuzz finding: %.*s\n", static_cast<int>(what.size()), what.data());
    std::abort();
}

void CheckReadable(const std::exception& error) {
    // Bytes from 0x80 up, as in UTF-8 text, are negative where char is signed; the unsigned cast
    // keeps them from counting as control bytes.
    for (const char c : std::string_view(error.what()))
        if (static_cast<unsigned char>(c) < 0x20) Finding(std::string("a control byte in the error: ") + error.what());
}

ScratchFolder::ScratchFolder()
    : _path(std::filesystem::temp_directory_path() / ("fernwick-fuzz-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(_path);
}

ScratchFolder::~ScratchFolder() {
    // With an error_code a failed removal is reported here instead of thrown out of the
    // destructor.
    std::error_code error;
    std::filesystem::remove_all(_path, error);
}

std::filesystem::path ScratchFolder::Fill(const std::string& name, std::string_view text) const {
    for (const auto& entry : std::filesystem::directory_iterator(_path)) std::filesystem::remove_all(entry.path());
    const auto file = _path / name;
    std::ofstream(file, std::ios::binary).write(text.data(), static_cast<std::streamsize>(text.size()));
    return file;
}

}  // namespace fuzz
