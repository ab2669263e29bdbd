// The programs themselves, run as a player or a script runs them.
#include <algorithm>
#include <cstdlib>

#include <fmt/core.h>
#include <gmock/gmock.h>
#include <sys/wait.h>

#include "engine/render/Image.h"
#include "support/TempFolder.h"

namespace velmora {
namespace {

using testing::HasSubstr;

class Programs : public testing::Test {
protected:
    // Runs a shell line in the test's folder, with the programs on the path and no display.
    int run(const std::string& line) {
        const Path programs = AssetFolder().parent_path() / "bin";
        const int status = std::system(fmt::format("cd '{}' && PATH='{}':$PATH && unset DISPLAY WAYLAND_DISPLAY "
                                                   "SDL_VIDEODRIVER && ({}) >out 2>err </dev/null",
                                                   folder.Get().string(), programs.string(), line)
                                           .c_str());
        out = ReadFile(folder / "out").value();
        err = ReadFile(folder / "err").value();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    // New for each test. As run() changes into it, files written here are named in the shell lines
    // by their bare names.
    TempFolder folder;
    std::string out, err;
};

TEST_F(Programs, ABadStartIsOneLineAndAFailure) {
    ReplaceFile(folder / "unknown.toml", "[store]\ncolour = 1");
    ReplaceFile(folder / "type.toml", "store.salt = 1");
    ReplaceFile(folder / "salt.toml", "store.salt = 'secret!'");
    ReplaceFile(folder / "syntax.toml", "store.pass_phrase = secret");

    // Each line is paired with the text that its error must name. In "type.toml/d" the parent is a
    // plain file, so no data folder can be made there; the plain "--data d" has nothing wrong but
    // the missing display.
    const std::pair<const char*, const char*> cases[] = {
        {"velmora --fast", "--fast"},
        {"velmora --data d --settings none.toml", "none.toml"},
        {"velmora --data d --settings unknown.toml", "store.colour"},
        {"velmora --data d --settings type.toml", "store.salt"},
        {"velmora --data d --settings salt.toml", "store.salt"},
        {"velmora --data d --settings syntax.toml", "line 1"},
        {"velmora --data type.toml/d", "type.toml/d"},
        {"velmora --data /proc/self", "/proc/self"},
        {"velmora --data d", "display"},
        {"velmora-drive --data d --size 0x0", "--size"},
        {"velmora-drive --data d none.txt", "none.txt"},
    };
    for (const auto& [line, named] : cases) {
        EXPECT_GT(run(line), 0) << line;
        EXPECT_THAT(err, HasSubstr(named)) << line;
        EXPECT_EQ(std::ranges::count(err, '\n'), 1) << line << "\n" << err;
        // The salt and the pass phrase in the files above both contain this word, so an error that
        // quotes the offending value fails here.
        EXPECT_THAT(err, testing::Not(HasSubstr("secret"))) << line;
    }
}

TEST_F(Programs, TheDriverAnswersEveryCommandAndFailsIfOneDid) {
    ReplaceFile(folder / "good",
                "# a comment\n\nwait 0.1\ntouch 1 down 5 5\ntouch 1 up\npause\nresume\nnetwork off\nshot a b.png");
    EXPECT_EQ(run("velmora-drive --data d --size 160x90 good"), 0) << out << err;
    // The comment and the blank line get no answer, which leaves seven commands with one line
    // each. The shot's name contains a space and must still end up as one file.
    EXPECT_EQ(std::ranges::count(out, '\n'), 7);
    EXPECT_EQ(Image::Decode(ReadFile(folder / "a b.png").value())->Width(), 160);

    // Eight commands that must each fail, then one that works: its answer shows that the script
    // goes on after errors, while the exit status still reports them. This script comes through
    // standard input, where the good one was given as a file.
    ReplaceFile(folder / "bad",
                "fly\nwait\nwait 1 2\ntap No.such\nuntil 0.1 nowhere\nstick left 0 1\ntouch 7 move 1 1\nshot "
                "/proc/x.png\nwait 0");
    EXPECT_EQ(run("velmora-drive --data d --size 160x90 <bad"), 1);
    // MatchesRegex has to match the whole output, so an extra line or a different order fails too.
    EXPECT_THAT(out, testing::MatchesRegex("(\\{\"error\":[^\n]*\"ok\":false\\}\n){8}\\{\"ok\":true\\}\n"));
}

// What a deployment's operators put into its buckets, the battle bots' faces among them.
TEST_F(Programs, TheCloudObjectsIncludeAFaceForEveryBot) {
    if (!std::filesystem::exists(AssetFolder().parent_path() / "bin" / "velmora-cloud-objects"))
        GTEST_SKIP() << "the tools are built only with the optimised programs";
    // An assertion, because the directory iterator below throws if the folder was never written.
    ASSERT_EQ(run("velmora-cloud-objects objects"), 0) << err;
    int faces = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder / "objects" / "vm-img-face-bot")) {
        const std::optional<Image> face = Image::Decode(ReadFile(entry.path()).value());
        ASSERT_TRUE(face) << entry.path();
        EXPECT_EQ(face->Width(), 128);
        EXPECT_EQ(face->Height(), 128);
        EXPECT_TRUE(entry.path().filename().string().starts_with("f_")) << entry.path();
        ++faces;
    }
    // Counts every entry of the folder, so a missing face and a surplus file both fail.
    EXPECT_EQ(faces, 454);
}

}  // namespace
}  // namespace velmora
