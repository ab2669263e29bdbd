/*
 * Swaps the park data in DB for nearly bare parks, loads mission pictures through Resources and
 * judges each setting by the average colour of the picture's lower half. The data has to be
 * replaced before the first picture is asked for, since the pictures are meant to reflect it.
 * Renderer and sky counts taken before the first load are compared with those at the end, to show
 * that drawing a picture leaves the stage as it was.
 */
#include <gmock/gmock.h>

#include "content/Content.h"
#include "engine/core/Files.h"
#include "engine/core/Resources.h"
#include "engine/render/Stage.h"
#include "engine/render/Texture.h"
#include "engine/scene/Scene.h"
#include "game/data/BuiltInParks.h"
#include "game/data/DB.h"
#include "game/ui/UIMissionPark.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

Image picture(int mission) {
    return Resources::Load<const Texture>(UIPopMissionPark::PicturePath(mission))->GetImage();
}

// Of the lower half, which shows what the park stands in.
Vec3 groundColor(const Image& image) {
    Vec3 sum;
    // Row 0 is the top, so a picture 432 high is averaged over rows 216 to 431. Subtracting `top`
    // again in the divisor keeps the mean right for odd heights too.
    const int top = image.Height() / 2;
    for (int y = top; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) sum += Vec3(image.At(x, y).r, image.At(x, y).g, image.At(x, y).b);
    }
    return sum / static_cast<float>(image.Width() * (image.Height() - top));
}

TEST(MissionPictures, EachShowsItsSettingEvenWithoutItsParkAndLeavesNothingBehind) {
    Sandbox sandbox;
    RegisterContent();
    // Without their jibs, but for mission 0's, the settings show plainly.
    DB& db = DB::instance();
    for (BuiltInParks* set : std::initializer_list<BuiltInParks*>{db.jsonMission0.get(), db.jsonMission1.get(),
                                                                  db.jsonMission2.get(), db.jsonMission3.get()}) {
        // Valid park data with an empty list of parts, so that no jib colours the average.
        set->parks.fill(R"({"idmg":2,"parkInfo":[]})");
    }
    db.jsonMission0->parks[0] = ReadFile(AssetFolder() / "parks" / "mission_00.json").value();
    // This text isn't park data at all, and the pictures must still come out with their settings.
    db.jsonMission1->parks[2] = "<html>Not found</html>";
    db.jsonMission2->parks[0] = "";
    // Counted after registration but before any picture, so whatever the content itself adds isn't
    // taken for a leftover.
    const std::size_t renderers = Stage::Current().renderers.size();
    const std::size_t skies = Stage::Current().skies.size();

    // The pale floor, the darker roofs and streets, the blue water and the white.
    const auto isGrey = [](Vec3 c) { return c.r > 175 && c.r < 215 && std::abs(c.r - c.b) < 15; };
    const auto isStreets = [](Vec3 c) { return c.r > 90 && c.r < 170 && std::abs(c.r - c.b) < 30; };
    const auto isSea = [](Vec3 c) { return c.b > c.r + 60; };
    const auto isVoid = [](Vec3 c) { return c.r > 225 && c.g > 225 && c.b > 225; };
    // Lambdas that capture nothing convert to plain function pointers, which lets them share this
    // table.
    const std::pair<int, bool (*)(Vec3)> settings[] = {
        {1, isGrey}, {4, isGrey}, {5, isStreets}, {7, isStreets}, {10, isSea}, {13, isSea}, {15, isVoid}, {19, isVoid},
    };
    for (const auto& [mission, isItsSetting] : settings) {
        const Image image = picture(mission);
        ASSERT_EQ(glm::ivec2(image.Width(), image.Height()), glm::ivec2(576, 432));
        const Vec3 color = groundColor(image);
        EXPECT_TRUE(isItsSetting(color)) << mission << ": " << color.r << " " << color.g << " " << color.b;
    }
    EXPECT_NE(groundColor(picture(0)), groundColor(picture(1))) << "mission 0 has its jibs";
    // One past the last mission gives null rather than some default picture.
    EXPECT_FALSE(Resources::Load<const Texture>(UIPopMissionPark::PicturePath(20)));

    // Leftovers are looked for after a frame has run, not straight after the last load.
    sandbox.RunFrames(1);
    EXPECT_FALSE(Scene::Current().Find("missionBooth"));
    EXPECT_EQ(Stage::Current().renderers.size(), renderers);
    EXPECT_EQ(Stage::Current().skies.size(), skies);
}

}  // namespace
}  // namespace velmora
