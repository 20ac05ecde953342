#pragma once
// The save file on disk. Writes are atomic: the text goes to a temporary file in
// the same folder, is flushed to storage and then renamed over the file, so a crash
// mid-save leaves the previous file whole. Failures throw std::system_error.
#include <string>

namespace savegame {

class SavegameFile final {
public:
    explicit SavegameFile(std::string path);

    const std::string& Path() const { return _path; }
    // The one copy of a file that could not be used, replaced by the next.
    std::string BrokenCopyPath() const { return _path + ".broken"; }

    bool Exists() const;
    std::string Read() const;
    void Write(const std::string& text) const;
    // Copies the file to BrokenCopyPath().
    void CopyAside() const;

private:
    std::string _path;
};

}  // namespace savegame
