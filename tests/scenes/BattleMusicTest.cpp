// A battle's music, as the sound player starts it: the waiting tune fades in from somewhere in its middle, and the
// battle tune lasts the battle.
#include <gtest/gtest.h>

#include "content/Content.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/ui/GameSound.h"
#include "scenes/Scenes.h"
#include "support/Sandbox.h"

namespace velmora {
namespace {

class BattleMusic : public testing::Test {
protected:
    BattleMusic() {
        RegisterContent();
        DB::instance().gameMode = DB::GameMode::BATTLE;
        Object& attach = Scene::Current().AddObject("Attach");
        sound = attach.Add<GameSound>();
        AddBattleMusic(attach, *sound);
    }

    Sandbox sandbox;
    Handle<GameSound> sound;
};

TEST_F(BattleMusic, TheWaitingTuneFadesInAndGoesOn) {
    sound->StartWait();
    const float start = sound->audioBgmWait->Position();
    EXPECT_GE(start, 5);
    EXPECT_LE(start, 100);
    sandbox.RunSeconds(30);
    EXPECT_TRUE(sound->audioBgmWait->IsPlaying());
    EXPECT_NEAR(sound->audioBgmWait->Volume(), 0.2f, 0.003f);  // by steps of 0.002 a frame
    sound->EndWait();
    EXPECT_FALSE(sound->audioBgmWait->IsPlaying());
}

TEST_F(BattleMusic, TheBattleTuneLastsTheBattle) {
    constexpr double kBattle = 70;  // s
    sound->StartBattle();
    EXPECT_FLOAT_EQ(sound->audioBgmBattle->Position(), 41.1f);
    sandbox.RunSeconds(kBattle);
    EXPECT_TRUE(sound->audioBgmBattle->IsPlaying());
}

}  // namespace
}  // namespace velmora
