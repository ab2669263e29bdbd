// The HUD: it turns the sticks and buttons into the local skater's inputs, and shows the pop-ups of a run.
#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class ButtonUD;
class Label;
class Skater;
class UIFlashMenu;
class Widget;
struct TrickInfo;

class UISkate : public Component {
public:
    // ---- Set by the scene ----

    Handle<ButtonUD> btnOllie, btnPush;
    Handle<Button> btnReturn, btnRun, btnCoffin, btnTailManual, btnNoseManual, btnReplay, btnSkateBack;
    Handle<Object> goOthers;  // all of those but the first two
    Handle<Object> goHowOllie;
    Handle<UIFlashMenu> FlashMenu;

    Handle<Widget> rectAllScore, rectScore, rectTrickName, rectTrickNameNext;
    Handle<Label> txScore, txTrick, txTrickNext, txScoreMis;
    Handle<Object> goSmooth, goScoreMis;

    Handle<Object> goEx;
    Handle<Label> txEx, txExDetail;
    Handle<Object> goLv;
    Handle<Label> txLvTrick, txLvBefor, txLvAfter, txLvScoreBefor, txLvScoreAfter;

    Handle<Widget> rectFallFog;

    // TODO(UIPlayerBar): the player list, the chat and the reconnect button.

    // ---- Controls (UISkate.cpp) ----

    // Binds the controls to this skater, in place of any before it.
    void Init(Skater& sk);
    void UpdateJoyPushVec();
    // Ends a manual, lying on the board or running, and brings the four mode buttons back.
    void SkateBack();
    void EndRunCoffin();
    // The four mode buttons, or else the one that ends a mode.
    void setBtns(bool isDef);

    void ShowHowOllie(bool show);
    void ShowReturnBtns(bool show);
    // In the own park and in visited parks only.
    void ShowReplayBtns(bool show);
    void ShowOtherBtns(bool show);

    // ---- Pop-ups (UISkatePopups.cpp) ----

    void SetTrick(const TrickInfo& t, float nowScore, float mrat);
    void SetTrickNext(const TrickInfo& t);
    void PutScore(bool isSmoots, float bonus, float score);
    void RemoveScore();
    // A negative record hides it.
    void PutMissionRecord(int rec);
    // Also gives the EX to the queued tricks, and announces those that gain a level.
    void PutAddEx(int num, int p, int s);
    void ShowFallFog(bool iss);

private:
    void onStart() override;
    void onStep() override;
    void onFrame() override;
    void updateJoyOllieVec();
    void bindModeButton(Button& button, bool whileGrinding, const Action& start);
    // The last ten seconds, once there are ten.
    void replay();

    void showScore(const std::string& line, float score, Color color);
    void RemoveNext();
    void RemoveEx();
    void levelUp(int id);
    void RemoveLv();

    Handle<Skater> skater_;
};

}  // namespace velmora
