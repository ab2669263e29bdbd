// A fresh folder that is removed with everything in it.
#pragma once

#include <cstdlib>

#include "engine/core/Files.h"

namespace velmora {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-XXXXXX").string();
        // mkdtemp writes the name it chose over the X's, so afterwards `pattern` is the real path.
        if (!mkdtemp(pattern.data())) throw FileError("cannot create a folder like " + pattern);
        path_ = pattern;
    }
    ~TempFolder() {
        // With an error code remove_all reports a failure there and does not throw one out of the
        // destructor.
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const Path& Get() const { return path_; }
    Path operator/(std::string_view name) const { return path_ / name; }

private:
    Path path_;
};

}  // namespace velmora
