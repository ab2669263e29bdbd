// Whole files: read at once, replaced at once.
#pragma once

#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace velmora {

using Path = std::filesystem::path;

// Its message is one line that names the file and the cause.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

inline constexpr std::size_t kLargestFile = std::size_t{64} << 20;  // bytes; nothing of ours comes near it

// The file's bytes, or nothing when there is no such file. Throws FileError when it is there but can't be read, or is
// longer than `limit`.
std::optional<std::string> ReadFile(const Path& path, std::size_t limit = kLargestFile);

// Writes a temporary file, syncs it and renames it into place: after a crash or a full disk the file holds either its
// old bytes or the new ones. Throws FileError.
void ReplaceFile(const Path& path, std::string_view bytes);

// Renames a file that can't be understood to the first free "<name>.damaged", "<name>.damaged-2", ..., so that it is
// never overwritten. Returns the new path. Throws FileError.
Path KeepAside(const Path& path);

// Creates the folder if need be and proves that it can be written to. Throws FileError.
void PrepareFolder(const Path& folder);

// The assets/ folder that belongs to the running program.
Path AssetFolder();

}  // namespace velmora
