#pragma once
// What the fuzz targets share. Each target is a libFuzzer entry point over one door
// where outside input comes in:
//   extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);
// A finding is a crash, a sanitizer report, an exception the door does not promise,
// or a broken promise the target checks (Finding), which aborts so the fuzzer keeps
// the input.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <string>
#include <string_view>

namespace fuzz {

inline std::string_view Text(const uint8_t* data, size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

// Silences the engine log: bad input is the normal case here, and writing it out
// would only slow the run.
void SilenceLog();

[[noreturn]] void Finding(std::string_view what);

// An error meant for a person says what is wrong in full, on one line: a control
// byte in it would reach the terminal raw, a line break would split the log line
// and a NUL would cut it short.
void CheckReadable(const std::exception& error);

// A folder of the process's own under the temporary folder, for doors that read
// files; emptied for each input.
class ScratchFolder final {
public:
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    ~ScratchFolder();

    const std::filesystem::path& Path() const { return _path; }
    // Empties the folder and writes `text` as `name` in it.
    std::filesystem::path Fill(const std::string& name, std::string_view text) const;

private:
    std::filesystem::path _path;
};

}  // namespace fuzz
