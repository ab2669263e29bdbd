// velmora-cloud-objects OUT_DIR: writes the objects that the operators put into the cloud's read-only buckets, a folder
// for each bucket: the featured parks' files and pictures. The game itself has both: the files as the embedded
// cloud's operators' objects under assets/cloud, the pictures as "Texture/pick/pp_<owner>".
#include <fmt/core.h>

#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/Texture.h"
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
    // TODO(Bots): the roster's faces, "vm-img-face-bot/f_<bot user name>.jpg", each framed as UIController::CaptureFace
    // frames the player's and encoded as PictureController::Kind::Face.
    return 0;
} catch (const std::exception& error) {
    fmt::print(stderr, "velmora-cloud-objects: {}\n", error.what());
    return 1;
}
