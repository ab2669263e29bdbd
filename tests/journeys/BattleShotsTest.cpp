// Pictures of the battle overlay's pop-ups at each shape and language, into the folder that VELMORA_BATTLE_SHOTS names.
#include <cstdlib>

#include <fmt/core.h>

#include "engine/scene/Scene.h"
#include "game/ui/UIBattle.h"
#include "game/ui/UIController.h"
#include "journeys/Journey.h"

namespace velmora {
namespace {

// Plays through the menus into a ten-skater battle once for each pairing of screen size and
// language, then raises a message and a bump directly on the overlay and saves one picture. It
// expects nothing of the picture itself; that is left to whoever looks at it.
class BattleShots : public Journey, public testing::WithParamInterface<std::tuple<glm::ivec2, SystemLanguage>> {};

TEST_P(BattleShots, OfThePopUps) {
    const char* folder = std::getenv("VELMORA_BATTLE_SHOTS");
    // Skips before the driver is made, so a run without the variable starts no game here.
    if (!folder) GTEST_SKIP() << "no folder for the pictures";
    const auto [size, language] = GetParam();
    // The local `folder` hides the fixture's, hence `this->`: game data goes there, pictures to
    // the other.
    driver.emplace(DriverOptions{.locations = {.data = this->folder.Get()}, .size = size, .language = language});
    Play(
        "tap UITerms.btnAccept\nwait 1\ntap UIController.BtnMenu\ntap UIMainMenu.btnGoOnline\n"
        "tap UITrickBattle.btnBattleTen\ntap UIDialog.btnYes\nwait 5");
    if (CanTap("UIDialog.btnOk")) Play("tap UIDialog.btnOk");
    UIBattle& overlay = *Scene::Current().FindComponent<UIController>()->uiBattle;
    overlay.ShowMes(language == SystemLanguage::Japanese ? "Sam が入場しました" : "Sam is come in.", kWhite);
    overlay.ShowBump("Rank", "3", "Rank", "7", 1);
    // Size and language keep the names apart, as in bump-1024x768-ja.png; a third language would
    // also be called "en" and overwrite the English picture.
    Play(fmt::format("wait 0.1\nshot {}/bump-{}x{}-{}.png", folder, size.x, size.y,
                     language == SystemLanguage::Japanese ? "ja" : "en"));
}

// Three shapes, 4:3, 16:9 and 21:9, by two languages make six pictures.
INSTANTIATE_TEST_SUITE_P(Shapes, BattleShots,
                         testing::Combine(testing::Values(glm::ivec2{1024, 768}, glm::ivec2{1920, 1080},
                                                          glm::ivec2{2520, 1080}),
                                          testing::Values(SystemLanguage::English, SystemLanguage::Japanese)));

}  // namespace
}  // namespace velmora
