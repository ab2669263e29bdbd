// velmora-cloud-objects OUT_DIR: writes the objects that the operators put into the cloud's read-only buckets, a folder
// for each bucket: the featured parks' files and pictures, and the battle bots' faces. The game itself has them all:
// the park files as the embedded cloud's operators' objects under assets/cloud, their pictures as
// "Texture/pick/pp_<owner>", and the faces from its embedded cloud, which photographs each when it is first asked for.
#include <fmt/core.h>

#include "content/Content.h"
#include "content/skater/BotFaces.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
#include "game/modes/Bots.h"
#include "game/online/ConnectStrage.h"
#include "game/online/PickParks.h"
#include "game/park/ParkJson.h"
#include "game/ui/PictureController.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

constexpr int kPictureSide = 512;

void writeObject(const Path& folder, const std::string& name, std::string_view bytes) {
    std::filesystem::create_directories(folder);
    ReplaceFile(folder / name, bytes);
}

void writePickParks(const Path& out) {
    for (const PickPark& row : kPickParks) {
        const std::string owner(row.ownerName);
        const std::string name = "pjp_" + owner + ".json";
        const Path file = AssetFolder() / "cloud" / "vm-json-pick" / name;
        const std::optional<std::string> text = ReadFile(file);
        const std::optional<JibListForJson> park = text ? ReadParkJson(*text) : std::nullopt;
        if (!park) throw std::runtime_error(fmt::format("{} is missing or is no park", file.string()));
        // As a release sends it: the game's own one-line form.
        writeObject(out / "vm-json-pick", name, WriteParkJson(*park));

        const auto picture = Resources::Load<const Texture>("Texture/pick/pp_" + owner);
        if (!picture) throw std::runtime_error("no picture of " + owner);
        writeObject(out / "vm-img-pick", "pp_" + owner + ".jpg",
                    picture->GetImage().Resized(kPictureSide, kPictureSide).EncodeJpeg());
        fmt::print("{} {}\n", owner, park->parkInfo.size());
    }
}

void writeBotFaces(const Path& out) {
    const Path folder = out / ConnectStrage::nameBucketImgFaceBot;
    int count = 0;
    for (int row = 0; row < Bots::kClasses; ++row) {
        for (int column = 0; column < Bots::kFilled[row]; ++column) {
            const std::string key = "f_" + std::string(Bots::UserName(row, column)) + ".jpg";
            const std::optional<std::string> jpeg = BotFacePicture(key);
            if (!jpeg) throw std::runtime_error("no face of the bot " + key);
            writeObject(folder, key, *jpeg);
            ++count;
        }
    }
    fmt::print("{} bot faces\n", count);
}

}  // namespace
}  // namespace velmora

int main(int argc, char** argv) try {
    using namespace velmora;
    if (argc != 2) {
        fmt::print(stderr, "usage: velmora-cloud-objects OUT_DIR\n");
        return 2;
    }
    Sandbox sandbox;
    RegisterContent();
    writePickParks(argv[1]);
    writeBotFaces(argv[1]);
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-cloud-objects: {}\n", error.what());
    return 1;
}
