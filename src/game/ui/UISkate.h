// The HUD: it turns the sticks and buttons into the local skater's inputs, and shows the pop-ups of a run.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class ButtonUD;
class Label;
class Skater;
class UIFlashMenu;
class UIPlayerBar;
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

    Handle<Widget> rectAllScore, rectPosScoreDef, rectPosScoreMul;  // the block, and where it stands alone or in a room
    Handle<Widget> rectScore, rectTrickName, rectTrickNameNext;
    Handle<Label> txScore, txTrick, txTrickNext, txScoreMis;
    Handle<Object> goSmooth, goScoreMis;

    Handle<Object> goEx;
    Handle<Label> txEx, txExDetail;
    Handle<Object> goLv;
    Handle<Label> txLvTrick, txLvBefor, txLvAfter, txLvScoreBefor, txLvScoreAfter;

    Handle<Widget> rectFallFog;

    static constexpr int kPlayerBars = 5;
    std::array<Handle<UIPlayerBar>, kPlayerBars> uiPlayerBars;
    Handle<Object> ccon;  // alone in the room
    Handle<Button> btnChat, btnInputClose;
    Handle<Object> GoInputChat;             // the phrases
    std::vector<Handle<Button>> aryBtnMes;  // each says what its label says

    Handle<Button> btnReconnect;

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

    // ---- The room's players and their chat (UISkateRoom.cpp) ----

    // The players of DB::Skaters on the bars, the alone mark and the chat button; hidden when not visible.
    void ResetPlayerList(bool visible);
    // The block of scores at its place for riding alone (isDef) or in a room, beside the bars.
    void SwitchScorePosition(bool isDef);
    // On the bar of that player, if it has one; a line that the word filter flags shows as a blank.
    void ShowChatMessage(const std::string& uid, const std::string& mes);
    bool IsChatOpen() const;
    // While it shows, the sticks' outer touch areas are off, so that it can be reached.
    void ShowReconnect(bool show);
    void toReconnect();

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
    void bindChat();
    void openChat(bool open);
    void onclickMes(int k);
    void checkRecconect();

    void showScore(const std::string& line, float score, Color color);
    void RemoveNext();
    void RemoveEx();
    void levelUp(int id);
    void RemoveLv();

    Handle<Skater> skater_;
    Handle<UIPlayerBar> nowSayPB;  // the bar of the last line shown
    std::string mesChat;           // the last phrase sent
};

}  // namespace velmora
