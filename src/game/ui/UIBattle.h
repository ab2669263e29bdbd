// The battle scene's overlay: the entry list while skaters arrive, the standings during play (ten ranked rows, or two
// side bars in three against three), short pop-ups (messages, who scored, bumps), the results, and the leave and end
// buttons. BattleManager drives it.
#pragma once

#include <array>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"

namespace velmora {

class BattleManager;
class Button;
class Label;
class Picture;
class TimeManager;
class UIBattleBar;
class UIController;
class Widget;

class UIBattle : public Component {
public:
    static constexpr Color kHighlight{0, 1, 1, 1};  // the player's own row
    static constexpr Color kGreyed{0.8f, 0.8f, 0.8f, 1};

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<BattleManager> battleManager;
    Handle<TimeManager> timeManager;
    Handle<Object> goUiP, goUiT;  // the roots for ten skaters and for three against three

    // Ten skaters.
    Handle<Object> goRankList;  // the standings
    std::array<Handle<Label>, 10> txRanks, txNames, txScores;
    Handle<Object> goEntryList;
    std::array<Handle<UIBattleBar>, 10> BarEntry;
    std::array<Handle<Label>, 3> txAchieves;  // EX for ranks 1 to 3
    Handle<Object> goRankListR;               // the results
    std::array<Handle<Label>, 10> txNamesR, txScoresR, txResultClass;
    std::array<Handle<Picture>, 10> imgResultFaces;
    Handle<Object> goTips, goTipsTxJa, goTipsTxEn;
    Handle<Button> btnEnd;

    // Three against three. "My" is the side of slots 0-2 until ExchangeColor swaps each pair.
    Handle<Label> t_txEntrants;
    Handle<Widget> t_rectMyTeam, t_rectOtherTeam;
    Handle<Label> t_txMyScore, t_txOtherScore;
    Handle<Object> t_goMyWho, t_goOtherWho;
    Handle<Widget> t_rectMyWho, t_rectOtherWho;
    Handle<Label> t_txMyWhoScore, t_txOtherWhoScore;
    Handle<Picture> t_imgMyWhoThm, t_imgOtherWhoThm;
    Handle<Widget> t_rectMyWhoThm, t_rectOtherWhoThm;
    Handle<Object> t_goEntryList;
    std::array<Handle<UIBattleBar>, 6> t_BarEntry;
    Handle<Object> t_goResult;
    std::array<Handle<UIBattleBar>, 6> t_BarResult;
    Handle<Widget> t_rectResMyTeam, t_rectResOtherTeam;
    Handle<Label> t_txResMyWL, t_txResOtherWL, t_txResMyScore, t_txResOtherScore;
    Handle<Object> t_goCrownBlue, t_goCrownRed;
    Handle<Button> t_btnEnd;

    // Both.
    Handle<Object> goMessage;
    Handle<Label> txMessage;
    Handle<Button> btnLeave;
    Handle<Object> goBump;
    Handle<Label> txBumpMe, txBumpMeNum, txBumpYou, txBumpYouNum;
    Color colorBumpWin{1, 0.85f, 0.2f, 1}, colorBumpLose{0.55f, 0.6f, 0.7f, 1};

    bool IsChangeColor = false;  // the player is on the side of slots 3-5, shown as the own side
    int ScoreTrickAllSum = 0;    // the scale of the three-against-three bars and pop-ups

    void Init();
    // Row from 1.
    void SetList(int row, const std::string& name, const std::string& score);
    void ShowMes(const std::string& text, Color color);
    void ExchangeColor();
    void SetWho(int slot, int gain);
    // Side 0 is the own side.
    void SetTeamScore(int side, int score, bool unused = false);
    void ResetListBySkaters();
    void LoadEntryThumbnail();
    void ShowEntryList(bool show);
    bool IsShowEntryList() const;
    // Row from 1, as SetList's.
    void SetColor(int row, Color color);
    void ShowBump(const std::string& me, const std::string& meNum, const std::string& you, const std::string& youNum,
                  int result);
    void ShowResult(const std::vector<int>& order, int myRank);
    // Whether the side of slots 0-2 won.
    bool ShowResultThree();
    void ShowEndButton();
    void RemoveList();

private:
    void onStart() override;
    void onFrame() override;

    void leaveBattle();
    void haltOwnSkater();
    void endBattle();

    std::map<std::string, Handle<Picture>> dicImgThms;  // user name -> the face shown for that skater
    float rmot = 0;                                     // enlargement of the who-scored face
    bool isDialog_ = false;                             // a dialog was open at the last frame
};

}  // namespace velmora
