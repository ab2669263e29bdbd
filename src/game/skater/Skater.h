// Makes an object a skater: the local player's, a bot, or the copy of one that another client simulates.
//
// The HUD and the bots' driver work it through the same inputs. Its operations are spread over files by theme, named in
// the headings below; docs/riding.md tells how they fit together.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"

namespace velmora {

class BattleManager;
class Body;
struct BotInfo;
class CameraController;
class EventReceiver;
class GameSound;
class MissionManager;
class ParkEditor;
class ParticleEffect;
class RoomView;
class SkaterAI;
class SkaterEdit;
class SkaterGrind;
class SkaterReplay;
class SkaterRun;
class SkaterScore;
class SkaterState;
class Text3D;
class ThirdPersonNetwork;
class UIController;
class UIReplay;
class UISkate;
struct TrickInfo;

class Skater : public Component {
public:
    // RIGHT and LEFT turn about the body's up axis, FRONT and BACK flip it, and the rest do both.
    enum class SpinType { NONE, RIGHT, LEFT, FRONT, BACK, FRONTRIGHT, FRONTLEFT, BACKRIGHT, BACKLEFT };
    enum Manual { kNoManual, kTailManual, kNoseManual };

    // ---- Companions ----

    Handle<Object> Tra;
    Handle<Body> Rigi;
    Handle<SkaterState> skst;             // on the body model, so a new one comes with every change of body
    Handle<EventReceiver> eventReceiver;  // likewise
    Handle<SkaterGrind> grind;
    Handle<SkaterRun> skrun;
    Handle<SkaterEdit> skedi;
    Handle<SkaterScore> score;
    Handle<SkaterReplay> skrep;  // records only for the local player
    Handle<SkaterAI> skai;       // a bot's only
    Handle<GameSound> sound;
    Handle<Object> CenterOfBalance;  // where the downward rays start
    Handle<Object> UnderOfBalance;   // where the rays along the velocity start
    Handle<Text3D> txmRank;
    Handle<Text3D> txmName;
    Handle<UIController> uiController;
    Handle<CameraController> cameraController;  // the local player's only
    Handle<BattleManager> battleManager;        // in a battle room
    Handle<UISkate> skeui;                      // likewise
    Handle<UIReplay> skeuirep;                  // the local player's, in the own park and visited parks

    // ---- Who it is ----

    bool IsAi = false;
    bool IsOtherPeer = true;  // until one of the local set-ups has run
    std::string UserName;
    std::string UserClass;
    std::string UserWear;
    bool BtlTeam = false;
    int CntBump = 0;  // times knocked away

    // ---- Inputs ----

    Vec2 VecPush;
    Vec2 VecOllie;
    float TimeOllieBtn = 0;  // the jump's power: 0.6 at the press, growing to 1; 0 when no jump is pending

    // ---- Motion ----

    float yy = 0;            // the heading that the board is steered towards
    float DisHigh = 0;       // m above the surface below; 0 on the ground
    Vec3 PreVel;             // the velocity one step ago
    float spin_force = 340;  // degrees a second at full stick
    SpinType spinType = SpinType::NONE;
    float spinForceSide = 0;  // degrees a second
    float spinForceFlip = 0;
    Manual OnManual = kNoManual;
    bool IsNollie = false;      // the stance was flipped for this jump
    bool IsPauseTrick = false;  // the trick's clip is held until the ground is near
    const TrickInfo* TrickInfoOnAir = nullptr;
    float TimeBufWarp = 0;  // s until a gate takes the skater again
    Action ActRanding;      // runs at the end of every landing

    // ---- Set-up, menus and sound (Skater.cpp) ----

    // The replay screen is bound only in the own park and in visited parks.
    void SetData(CameraController* cc, UIController* uic, UISkate* uis, UIReplay* uir);
    void SetUic(UIController* uic);
    // Makes the skater one that is simulated here.
    void SetMySkater();
    // Once, when the skater is in DB::Skaters.
    void StartSkater();
    void Init();
    // Takes over a bot whose client has left the room.
    void ReStartAsBot();
    // Finds the state machine and the animation events of the body model, which comes anew with every change of body.
    void BindModel();
    // Binds the reactions to the body model's animation events.
    void SetReceiver();
    void SwitchPhisicsAndColliders(bool isa);

    void ToReplay(bool isr);
    void ToMenu();
    void MenuToSkate();
    void IdleOnMenu();
    void PoseOnMenu(bool returnRot);

    // A switched skater is the same model mirrored and turned about.
    bool IsSwitched() const;
    // Whether the skater is rolling backwards.
    bool JudgeStanceAgainst() const;
    void SwitchStance();

    // ---- In a room (SkaterRoom.cpp) ----

    int Pid = 0;               // the actor number of the client that announced it
    int totalScoreTricks = 0;  // of its trick list; above 0 it is final
    int scorePeerOnAir = 0;    // a remote skater's trick in the air, as announced
    Handle<RoomView> view;     // through which its calls and its pose travel
    Handle<ThirdPersonNetwork> thirdPersonNetwork;

    // Tells the others who this skater (the player or a bot of this client) is.
    void SyncMineSkater();
    // When the room has made here another client's skater: a newer one is told about this client's skaters.
    void SyncEditSkater();
    int GetTotalScoreTricks();
    // Makes it the copy of a skater that another client simulates.
    void SetOtherPeer();

    void SyncAnmation(const std::string& name, float time);
    // A line of chat from the local player, on their own bar and to the room.
    void SendChat(const std::string& mes);
    void SendWear();
    void SendDisplayName();

    void SoundPut(std::string_view clip, float v);
    void soundSwitchCart(bool isr, float vel);

    bool IsReplaying() const;
    bool OnRagdoll() const { return onRagdoll_; }
    // The recorder, while it records: the hooks of the skater's parts report to it. Null otherwise.
    SkaterReplay* Recording() const;
    Vec3 GetHorizVelocity() const;
    // What spins turn about, and what the camera follows.
    Vec3 GetCenterOfBodyPosition() const;
    ParkEditor& Park();

    // ---- On the ground (SkaterStep.cpp) ----

    // Eases the body towards standing on a surface while facing `yy`.
    void toHorizontalGround(Vec3 hitnormal);
    // Stops dead. Merely clearing the velocity would be taken for a wall, and bounce the skater backwards.
    void Halt();
    // Lying on the board.
    void Coffin(bool isStart);
    void ToManual(bool ism, bool isTail);
    // Ends a manual, if one is running, and gives the HUD its buttons back.
    void LeaveManual();

    // ---- Jumping (SkaterOllie.cpp) ----

    // Without a trick, it is the next of the player's list or of the bot's queue.
    void OllieBtnDown(const TrickInfo* trickInfo = nullptr);
    void OllieBtnUp();
    void Ollie(const TrickInfo& trickInfo);
    // With tricks chosen by the ollie stick, a flick of the push stick spins.
    void PushBtnDown();
    void PushBtnUp();
    int GetScoreOnAir() const;

    // ---- In the air (SkaterAir.cpp) ----

    // Whether the spin turns the body over, and whether it turns it round. A diagonal one does both.
    bool IsFlipping() const;
    bool IsTwisting() const;
    // Each jumps with a full spin.
    void SpinRight();
    void SpinLeft();
    void SpinBack();
    void SpinBackRight();
    // Lets a held trick go on when the ground is near.
    void ResumeTrickNearGround();

    // ---- Landing and falling (SkaterLanding.cpp) ----

    void Randing();
    // Whether the skater will reach the ground within about a second.
    bool IsNearRanding();
    // A skater who touches something while tipped over falls.
    void TouchBalance();
    void fallOver();
    // Goes limp, or gets up again.
    void rgd();

    // ---- Placing (SkaterPlacing.cpp) ----

    // Back to the start, standing still.
    void ToEntry();
    void SetPosOther();
    void SetRandomPos();
    void Warp(Vec3 topos);
    void SeekAndWarp(Vec3 fromPos);
    void ChangePark();

    // ---- Showing a trick on the spot, for the menus (SkaterPreview.cpp) ----

    void ShowTrick(const std::string& name, bool isn);
    // Cuts it short, so that no jump is left to come and no nollie has the skater turned about.
    void EndShowTrick();
    void ShowTrickGrind(const std::string& name);

private:
    enum class Gait { Riding, Lying, OnFoot };

    // Skater.cpp
    // A battle bot: the record it poses as, and its tricks.
    void takeBotRecord(const BotInfo& record);
    // The air tricks of a trick string, without its grinds, and their levels.
    void rideTricksOf(std::string_view strTrick);
    void findBattleManager();
    void startBot();
    void onPushKick();
    void onPauseTrick();
    void onRandingEnd();
    void onRunRandingEnd();
    void onCoffinEnd();
    void turnAbout(float degrees);
    void soundSwitchRide(bool isr, float vel);
    void soundSwitchGrind(float vel);
    void soundPushAdjust(float vel);
    bool castRay(const Object& from, Vec3 direction, float length);

    // SkaterStep.cpp
    void onStep() override;
    bool isCarriedByARide();
    bool isHeldByAMenu();
    void runTimers();
    void playRollingSound();
    void rideOnBoard();
    void ignoreBumps();
    void bounceOffWalls();
    void readPushStick();
    void push(float angle);
    void brake();
    void steer(float angle);
    void steerInTheAir(float side);
    void turnDownTheFallLine();
    bool followTheGround();
    void cancelSideSlip();
    void keepFacingForwards();

    // SkaterAward.cpp
    void countTowardsAward();
    void awardEx();

    // SkaterOllie.cpp
    void jumpOnFoot();
    void jumpOnBoard();
    const TrickInfo& nextBotTrick(bool advance);
    const TrickInfo& chooseTrick();
    const TrickInfo& chooseTrickByStick();
    Vec3 takeOffForce(bool isLying);
    bool isMissionBoost() const;

    // SkaterAir.cpp
    void toSpin(float angleStick);
    void toSpinAdjust(float angleStick);
    void spinByOllieStick(void (Skater::*how)(float));
    float spinRate(bool isSideOnly);
    void jumpWithSpin(SpinType type, float side, float flip);
    void trackFlipHint(bool isFrontFlip);
    void clearSpin();
    void onAirRotation(float dis);
    void turnInTheAir();
    void probeWhileFlipping();
    void probeAhead();

    // SkaterLanding.cpp
    bool canLand() const;
    bool landsTooFastSideways() const;
    void scoreEndTrick();
    void putScore();
    void clearJump();
    void dropScore();
    void lateSput();

    // SkaterPlacing.cpp
    void standForMenu();
    bool recoverFromBadNumbers();
    void watchForMissionFalls();
    // Null where the scene runs no missions.
    MissionManager* missions() const;
    bool isInAMission() const;
    void splashDown();
    void falled();

    // SkaterCart.cpp
    void fUpdCart();

    // SkaterRoom.cpp
    void onCreate() override;
    void bindRoomCalls();
    bool isInARoomWithOthers() const;
    bool isBattleInRoom() const;
    void receiveEditSkater(const std::string& wear, const std::string& dname, const std::string& uname,
                           const std::string& c, int index, int p, bool isai, int total);
    std::optional<int> takeBattleSlot(int index);
    void receiveChat(const std::string& uid, const std::string& mes);

    // SkaterPreview.cpp
    void ShowTrickOllie();
    void ShowTrickGrindOllie();
    void ShowGrind();
    void EndGrind();

    Handle<Collider> colMain_;
    Handle<ParkEditor> parkEditor_;
    std::optional<RayHit> hit_;  // of whichever ray was cast last

    std::vector<const TrickInfo*> queueBotAir_;
    std::vector<int> queueBotAirLv_;
    std::size_t cntQueueBot_ = 0;
    int botLvOnAir_ = 0;

    Vec3 axisAirRight_;  // the right axis at take-off, which flips turn about
    float spinPower_ = 0;
    bool onRagdoll_ = false;

    float timeBufPush_ = 0;      // s until the next push kick counts
    float timeManualStart_ = 0;  // s for which a manual survives standing still
    bool needResetVP_ = false;   // the push stick was still held when the manual began

    // With tricks chosen by the ollie stick
    int indManualTrick_ = 0;
    float repeRatioManualTrick_ = 1;
    float dnMagPush_ = 0;
    float timePushBtnDown_ = 0;
    float timeToSpinManual_ = 0;  // s for which a flick made while crouching waits for the jump
    float angleStickPushReserve_ = 0;

    // Before a replay
    Gait flgRepFrom_ = Gait::Riding;
    Vec3 posRep_;

    Handle<ParticleEffect> effectSplash_;
    bool flgSplashed_ = false;

    std::optional<LocalTime> staTime_;  // of the last check that counted towards an award
    int cntCheckSpan_ = 0;
    int cntCheckOnePark_ = 0;
};

}  // namespace velmora
