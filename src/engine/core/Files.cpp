/*
 * Reads, replaces, renames and probes files through POSIX calls and std::filesystem, and turns
 * their failures into FileError through the two fail() overloads. Descriptor closes what it opened
 * on every way out, exceptions included.
 */
#include "engine/core/Files.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

namespace velmora {
namespace {

[[noreturn]] void fail(std::string_view action, const Path& path, std::error_code cause) {
    throw FileError(fmt::format("cannot {} {}: {}", action, path.string(), cause.message()));
}

// The default argument is evaluated at the call, so call this straight after the operation that
// failed, before anything else can change errno.
[[noreturn]] void fail(std::string_view action, const Path& path, int error = errno) {
    fail(action, path, std::error_code(error, std::generic_category()));
}

class Descriptor {
public:
    // O_CLOEXEC keeps the file from leaking into programs that the game starts. The mode matters
    // only when O_CREAT makes the file.
    Descriptor(const Path& path, int flags) : number_(::open(path.c_str(), flags | O_CLOEXEC, 0644)) {}
    ~Descriptor() {
        if (IsOpen()) ::close(number_);
    }
    // A copy would close the same number twice.
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    bool IsOpen() const { return number_ >= 0; }
    int Number() const { return number_; }

private:
    int number_;
};

// One write may take only part of the bytes, so the rest is offered again. An interrupted call is
// retried; on any other error errno is left for the caller.
bool writeAll(const Descriptor& file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file.Number(), bytes.data(), bytes.size());
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

Path withSuffix(Path path, std::string_view suffix) {
    return path += suffix;
}

}  // namespace

std::optional<std::string> ReadFile(const Path& path, std::size_t limit) {
    const Descriptor file(path, O_RDONLY);
    if (!file.IsOpen()) {
        if (errno == ENOENT) return std::nullopt;
        fail("read", path);
    }

    std::string bytes;
    char block[16384];
    // Zero means the end of the file. An interrupted read gives -1, which keeps the loop going.
    while (const ssize_t count = ::read(file.Number(), block, sizeof block)) {
        if (count < 0 && errno != EINTR) fail("read", path);
        if (count > 0) bytes.append(block, static_cast<std::size_t>(count));
        // Checked after each block, so an oversized file is given up at most one block past the
        // limit.
        if (bytes.size() > limit) fail("read", path, EFBIG);
    }
    return bytes;
}

void ReplaceFile(const Path& path, std::string_view bytes) {
    // It lies beside the target because a rename can't cross file systems.
    const Path temporary = withSuffix(path, ".tmp");
    const Descriptor file(temporary, O_WRONLY | O_CREAT | O_TRUNC);
    if (!file.IsOpen()) fail("write", path);

    // The order matters: synced before the rename, the new name can't end up on bytes that never
    // reached the disk.
    if (!writeAll(file, bytes) || ::fsync(file.Number()) != 0 || ::rename(temporary.c_str(), path.c_str()) != 0) {
        // Saved first, since unlink may overwrite errno.
        const int error = errno;
        ::unlink(temporary.c_str());
        fail("write", path, error);
    }

    // The rename itself is durable only once the folder is.
    const Descriptor folder(path.has_parent_path() ? path.parent_path() : ".", O_RDONLY | O_DIRECTORY);
    if (folder.IsOpen()) ::fsync(folder.Number());
}

Path KeepAside(const Path& path) {
    std::error_code error;
    Path aside = withSuffix(path, ".damaged");
    // With .damaged and .damaged-2 taken, the result is .damaged-3.
    for (int n = 2; std::filesystem::exists(aside, error); ++n) aside = withSuffix(path, fmt::format(".damaged-{}", n));

    std::filesystem::rename(path, aside, error);
    if (error) fail("set aside", path, error);
    return aside;
}

void PrepareFolder(const Path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) fail("create the folder", folder, error);

    // Permission bits say nothing of a read-only mount, or to the superuser; only trying does.
    const Path probe = folder / fmt::format(".probe-{}", ::getpid());
    // The process id in the name keeps two running games off each other's probe. The descriptor
    // closes at the end of this statement, before the unlink.
    if (const Descriptor file(probe, O_WRONLY | O_CREAT); !file.IsOpen()) fail("write to the folder", folder);
    ::unlink(probe.c_str());
}

Path AssetFolder() {
    // Two levels up from the executable: /opt/game/bin/play gives /opt/game/assets.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "assets";
}

}  // namespace velmora
