#pragma once
// The save file on disk. Writes are atomic: the text goes to a temporary file in
// the same folder, is flushed to storage and then renamed over the file, so a crash
// mid-save leaves the previous file whole. Only a regular file is read (see
// engine::platform::ReadTextFile). Failures throw std::exception.
#include <string>

namespace savegame {

class SavegameFile final {
public:
    explicit SavegameFile(std::string path);

    const std::string& Path() const { return _path; }
    // The one copy of a file that could not be used, replaced by the next.
    std::string BrokenCopyPath() const { return _path + ".broken"; }

    // Anything at the path, a link or a pipe included: what is there is either
    // loaded or kept aside, never silently replaced.
    bool Exists() const;
    std::string Read() const;
    void Write(const std::string& text) const;
    // Moves the file to BrokenCopyPath(). Renaming keeps whatever the path holds as
    // it is and never writes through a link at the copy's path; when it fails, the
    // file is still where it was.
    void MoveAside() const;
    // Removes the temporary files of saves that were cut off.
    void RemoveStaleTemporaries() const;

private:
    std::string _path;
};

}  // namespace savegame
