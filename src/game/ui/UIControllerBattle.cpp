// UIController: the menu's battle entry, and the battle scene's screens.
#include <fmt/core.h>

#include "engine/widgets/Button.h"
#include "game/data/DB.h"
#include "game/data/Language.h"
#include "game/modes/ProgressManager.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "game/ui/UIBattle.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UISkate.h"
#include "game/ui/UITrickBattle.h"

namespace velmora {

void UIController::OpenTrickBattle(bool isOpen) {
    cameraController->SetTabTrickPosition();
    uiTrickBattle->ShowTrickBattle(isOpen);
    if (!isOpen) return;
    skater->IdleOnMenu();
    cameraController->SetTabTrickPosition();
    prebtl = true;
}

// A first battle is explained; later ones may bring an advertisement while the room fills.
void UIController::ShowBattleUI() {
    constexpr const char* kNoBattleYet = "-1,-1,-1,-1,-1,-1,-1,-1,-1,-1";
    constexpr float kExplainAfter = 2;  // s, once the park is in view
    const DB& db = DB::instance();
    uiBattle->Owner().SetActive(true);
    ShowSkateUI(true);
    // A battle has no menu to go to and keeps no replay: the way out is the battle's own leave button.
    BtnMenu->Owner().SetActive(false);
    progressManager->goCanvasSkate->Require<UISkate>().ShowReplayBtns(false);
    if (db.CurrentRankHistory == kNoBattleYet) return CallLater("putExplain", kExplainAfter, &UIController::putExplain);
    if (db.CountBattle % 2 == 0) RequestInterstitial(0, false);
}

void UIController::putExplain() {
    const int players = DB::instance().NumBtlPlayers;
    dialog->PutDialogOk(Localized(fmt::format("The battle will start as soon as {} players are join.", players),
                                  fmt::format("{}人揃い次第バトル開始となります", players)));
}

}  // namespace velmora
