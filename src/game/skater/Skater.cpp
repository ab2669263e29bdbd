// Set-up, the reactions to animation events, menu poses, the stance and sound.
#include "game/skater/Skater.h"

#include "engine/physics/Body.h"
#include "engine/physics/Collider.h"
#include "engine/render/Text3D.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Slider.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/data/TrickInfo.h"
#include "game/modes/BattleManager.h"
#include "game/modes/SkaterAI.h"
#include "game/online/GameRooms.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterRun.h"
#include "game/skater/SkaterScore.h"
#include "game/skater/SkaterState.h"
#include "game/skater/ThirdPersonNetwork.h"
#include "game/ui/EventReceiver.h"
#include "game/ui/GameSound.h"
#include "game/ui/UIController.h"
#include "game/ui/UIFlashMenu.h"
#include "game/ui/UIOtherPark.h"
#include "game/ui/UIReplay.h"
#include "game/ui/UISkate.h"

namespace velmora {

using enum SkaterState::State;

void Skater::SetData(CameraController* cc, UIController* uic, UISkate* uis, UIReplay* uir) {
    cameraController = cc;
    uiController = uic;
    skeui = uis;
    skeui->Init(*this);
    const DB::GameMode mode = DB::instance().gameMode;
    // Elsewhere skeuirep stays null, which is why ToReplay tests it before each use.
    if (!uir || (mode != DB::GameMode::MYPARK && mode != DB::GameMode::OTHERPARK)) return;
    skeuirep = uir;
    skeuirep->Init(*this);
}

void Skater::SetUic(UIController* uic) {
    uiController = uic;
}

void Skater::Init() {
    Tra = Owner();
    Rigi = Owner().Require<Body>();
    grind = Owner().Require<SkaterGrind>();
    score = Owner().Require<SkaterScore>();
    skrun = Owner().Require<SkaterRun>();
    // All three handles are set before the first of these runs. The lookup of the event receiver
    // further down also needs skedi, so StartSkater must have got that far.
    grind->Init();
    score->Init();
    skrun->Init();

    eventReceiver = skedi->GetComponentByModel<EventReceiver>();
    sound = Handle<Object>(Owner().GetScene().Find("Attach"))->Require<GameSound>();
    CenterOfBalance = Owner().FindChild("CenterOfBalance");
    UnderOfBalance = Owner().FindChild("UnderOfBalance");
    if (!IsOtherPeer) SetReceiver();
}

void Skater::SetMySkater() {
    // Comes before Init, which binds the animation reactions only for a skater that is not another
    // peer's.
    IsOtherPeer = false;
    if (!skedi) StartSkater();
    // Also finds UnderOfBalance, grind and score, which SwitchPhisicsAndColliders uses just below.
    Init();

    CenterOfBalance->SetActive(true);
    CenterOfBalance->Require<Collider>().SetEnabled(true);
    SwitchPhisicsAndColliders(true);
    SetEnabled(true);

    txmRank->text.clear();
    if (DB::instance().gameMode != DB::GameMode::BATTLE) {
        txmName->color = {0.3f, 0.3f, 0.3f, 1};
        txmRank->Owner().SetActive(false);
        txmName->Owner().SetActive(false);
    }
    // What follows is the local player's own account and recorder. A bot gets its name and outfit
    // in startBot instead.
    if (IsAi) return;

    const DB& db = DB::instance();
    UserName = db.UserID;
    UserClass = db.GetClass(db.CurrentRankHistory);
    UserWear = db.StrWear;
    txmName->text = db.UserDisplayName;
    skedi->SetAllTexStr(UserWear, false);
    skrep->ToRecord();
}

void Skater::StartSkater() {
    DB& db = DB::instance();
    // A second call does nothing. A skater that DB does not list yet is left untouched, so the
    // call can be repeated once it is listed.
    if (skedi || !db.GetSkater(Owner())) return;

    colMain_ = Owner().Require<Collider>();
    Owner().LookAt(kZero);
    // Read after LookAt, so that steering towards yy does not turn the body away again.
    yy = Owner().EulerAngles().y;

    skedi = Owner().Require<SkaterEdit>();
    skedi->SetSkater();
    BindModel();
    skrep = Owner().Require<SkaterReplay>();
    skrep->Init();

    // skedi is already set here, so the SetMySkater inside startBot does not come back into
    // StartSkater.
    if (IsAi) startBot();
    if (IsInRoom() && db.gameMode == DB::GameMode::BATTLE) findBattleManager();
    thirdPersonNetwork->SetEnabled(IsInRoom());
    // Arms the hint of trackFlipHint at 1. The first front flip makes it 2 and the second 3, which
    // is above 2 and shows the hint. Once learnt it is -1, so this test for 0 does not arm it
    // again.
    if (db.LoginCount == 1 && !IsAi && db.PhaseOnlyFlontFlip == 0) db.PhaseOnlyFlontFlip = 1;
}

void Skater::startBot() {
    SetMySkater();
    skai = Owner().Require<SkaterAI>();
    skai->Init();

    DB& db = DB::instance();
    if (db.gameMode == DB::GameMode::BATTLE) {
        // Fills skai->botInfo, which the lines below copy from, so skai must be set before and the
        // copying must come after.
        takeBotRecord(db.GetBot(""));
        txmName->text = skai->botInfo.UserDisplayName;
        skai->SetAvatar(skai->botInfo.StrWear);
        UserWear = skai->botInfo.StrWear;
        UserName = skai->botInfo.UserName;
        UserClass = skai->botInfo.Class;
    } else if (db.gameMode == DB::GameMode::MYPARK) {
        skedi->SetRandomWear(true);
        SetReceiver();
        skst->ToState(IDLE);
        queueBotAir_ = db.dbTrick->GetRandomQueueTricks(1, 103);
    } else if (db.gameMode == DB::GameMode::OTHERPARK) {
        // The owner's stand-in rides their park as they dressed and with the tricks they had.
        const UIPopGoPark& owner = *uiController->uiPopGoPark;
        skedi->SetAllTexStr(owner.CurrentStrWear, false);
        SetReceiver();
        skst->ToState(IDLE);
        rideTricksOf(owner.CurrentStrTrick);
    }
}

void Skater::findBattleManager() {
    battleManager = Handle<Object>(Owner().GetScene().Find("Attach"))->Get<BattleManager>();
}

void Skater::ReStartAsBot() {
    // Must precede BindModel, which leaves the reactions unbound for another peer's skater.
    IsOtherPeer = false;
    yy = Owner().EulerAngles().y;
    BindModel();
    findBattleManager();
    thirdPersonNetwork->isFollowing = false;
    thirdPersonNetwork->SetEnabled(true);
    SetMySkater();
    skai = Owner().Require<SkaterAI>();
    skai->Init();
    // Looks the record up by the name the copy already carried: SetMySkater overwrites UserName
    // only for the player, not for a bot.
    takeBotRecord(DB::instance().GetBot(UserName));
    // A copy stood in whatever state it was made in; a bot that is driven here must be riding to ride on.
    skst->ToState(IDLE, true);
}

void Skater::takeBotRecord(const BotInfo& record) {
    skai->botInfo = record;
    rideTricksOf(record.StrTrick);
}

// A bot jumps with the air tricks of a trick string; its grinds are chosen by the rail, not by the bot.
void Skater::rideTricksOf(std::string_view strTrick) {
    const TrickList queue = DB::instance().dbTrick->GetTrickQueueByStr(strTrick);
    const std::vector<int> levels = DBTrick::GetTrickQueueLvByStr(strTrick);
    // A level belongs to its place in the queue, so a grind leaves with its own.
    queueBotAir_.clear();
    queueBotAirLv_.clear();
    // Both lists are read by the same index. An air trick, a grind and an air trick with levels 2,
    // 5, 3 leave two tricks with levels 2, 3. A trick beyond the end of the levels gets 1, and
    // null entries are dropped like grinds.
    for (std::size_t i = 0; i < queue.size(); ++i) {
        if (!queue[i] || queue[i]->Type == TrickInfo::TrickType::GRIND) continue;
        queueBotAir_.push_back(queue[i]);
        queueBotAirLv_.push_back(i < levels.size() ? levels[i] : 1);
    }
}

void Skater::BindModel() {
    skst = skedi->GetComponentByModel<SkaterState>();
    eventReceiver = skedi->GetComponentByModel<EventReceiver>();
    skst->Init();
    // The reactions go onto the receiver found just above; those set on a previous model's
    // receiver do not carry over.
    if (!IsOtherPeer) SetReceiver();
}

// Needs colMain_ from StartSkater and the handles that Init finds, so it cannot run before both.
void Skater::SwitchPhisicsAndColliders(bool isa) {
    Rigi->SetUseGravity(isa);
    // A kinematic body is not moved by forces or gravity, so during a replay it stays where it is
    // put.
    Rigi->SetKinematic(!isa);
    colMain_->SetEnabled(isa);
    // A remote copy has these colliders switched off as well, and a copy that becomes a bot needs them back.
    for (Object* child : {UnderOfBalance.Get(), Owner().FindChild("penetrateGuard")}) {
        child->Require<Collider>().SetEnabled(isa);
        child->SetActive(isa);
    }
    grind->SetEnabled(isa);
    score->SetEnabled(isa);
}

void Skater::SetReceiver() {
    if (!eventReceiver) return;
    const auto react = [this](void (Skater::*reaction)()) -> Action {
        return WhileAlive([this, reaction] {
            // Tested when the event arrives, not when it is bound. A replayed clip can raise the
            // same events, and they must not change the state or the speed then.
            if (!IsReplaying()) (this->*reaction)();
        });
    };
    eventReceiver->actPushKick = react(&Skater::onPushKick);
    eventReceiver->actPauseTrick = react(&Skater::onPauseTrick);
    eventReceiver->actRandingEnd = react(&Skater::onRandingEnd);
    eventReceiver->actRunRandingEnd = react(&Skater::onRunRandingEnd);
    eventReceiver->actCoffinEnd = react(&Skater::onCoffinEnd);
}

// Pushing is the only source of speed on flat ground: each kick lifts the skater to the next gear.
void Skater::onPushKick() {
    constexpr float kCoolDown = 0.5f;  // s; a cross-fade can raise the event twice
    if (timeBufPush_ > 0) return;
    timeBufPush_ = kCoolDown;

    const float speed = Rigi->Speed();
    // Gets the speed from before the kick.
    soundPushAdjust(speed);
    // From 3 the speed becomes 6, from 6 it becomes 10, and at 11 or more it is left alone. The
    // whole velocity is replaced, so any sideways or vertical part is lost.
    if (speed < 11) Rigi->SetVelocity(Tra->Forward() * (speed < 5 ? 6.f : 10.f));
}

void Skater::onPauseTrick() {
    if (IsPauseTrick) return;
    skst->SetTrickSpeed(0, false);
    // ResumeTrickNearGround sets the clip's speed back to 1 only while this flag is set, so the
    // two must change together.
    IsPauseTrick = true;
}

void Skater::onRandingEnd() {
    // A skater already crouching or in the air has begun the next jump, and forcing IDLE would cut
    // it off.
    if (!skst->Is({AIR, CROUCH})) skst->ToState(IDLE, true);
}

void Skater::onRunRandingEnd() {
    // Pushing the stick more than half way keeps the skater running: 0.6 gives RUN, 0.5 gives
    // RUNWAIT.
    skst->ToState(Length(VecPush) > 0.5f ? RUN : RUNWAIT);
}

void Skater::onCoffinEnd() {
    skst->ToState(IDLE);
}

void Skater::ToReplay(bool isr) {
    sound->stop();
    SwitchPhisicsAndColliders(!isr);
    skrep->ToPlay(isr);
    if (cameraController) cameraController->StartEndReplay(isr);
    if (skeuirep) skeuirep->ShowReplay(isr);

    if (isr) {
        // Taken before the state becomes REPLAY, which would hide whether the skater was lying.
        // Being on foot is asked first and wins.
        flgRepFrom_ = skrun->OnRun ? Gait::OnFoot : skst->Is({COFFIN, COFFINJUMP}) ? Gait::Lying : Gait::Riding;
        skst->state = REPLAY;
        posRep_ = Tra->Position();
        // From the skater's toe side.
        if (skeuirep) skeuirep->sliderH->SetValue(Tra->LocalScale().x != 1 ? 0.15f : -0.15f);
        Halt();
        return;
    }

    if (flgRepFrom_ == Gait::Lying) Coffin(true);
    if (flgRepFrom_ == Gait::OnFoot) skrun->RunStart();
    if (flgRepFrom_ == Gait::Riding) Park().ActivateRunPlate(false);
    // The other two can be refused, and nothing else would end the REPLAY state, nor the menu pose that a new body
    // takes when a saved video's outfit is put on and taken off again.
    if (skst->Is({REPLAY, POSE})) skst->ToState(IDLE, true);
    skeui->setBtns(flgRepFrom_ == Gait::Riding);
    // Undoes any move made during playback. Only the position is restored, not the velocity.
    Tra->SetPosition(posRep_);
}

void Skater::ToMenu() {
    // The call can be refused, so a caller cannot count on the menu being open afterwards.
    if (skst->Is({GRIND, FALLOVER})) return;
    skeui->SkateBack();
    Halt();
    standForMenu();
    uiController->OpenMenu();
    skst->ToState(POSE, true);

    // Reads and clears the flag in one go, so only the first opening stops the flashing.
    if (std::exchange(DB::instance().UntapMenu, false)) skeui->FlashMenu->Flashing(false);
}

void Skater::MenuToSkate() {
    // A leftover speed here, compared with a body standing still, would look like a sudden stop
    // against a wall and bounce the skater.
    PreVel = kZero;
    skst->ToState(IDLE);
    SetReceiver();
}

void Skater::IdleOnMenu() {
    skst->ToState(IDLE);
    Tra->Rotate({0, 40, 0});
    SetReceiver();
}

void Skater::PoseOnMenu(bool returnRot) {
    // Takes back the 40 degrees that IdleOnMenu added. Pass true only after that call, or the
    // skater ends up turned the other way.
    if (returnRot) Tra->Rotate({0, -40, 0});
    skst->ToState(POSE);
    SetReceiver();
}

bool Skater::IsSwitched() const {
    // The sign of the x scale is the only record of the stance; turnAbout changes it.
    return Owner().LocalScale().x < 0;
}

bool Skater::JudgeStanceAgainst() const {
    const float heading = Radians(Tra->EulerAngles().y);
    const Vec3 v = Rigi->Velocity();
    // Only the larger horizontal part of the velocity is compared with the heading.
    if (std::abs(v.x) > std::abs(v.z)) {
        const float s = std::sin(heading);
        return (v.x > 1 && s < 0.5f) || (v.x < -1 && s > 0.5f);
    }
    const float c = std::cos(heading);
    // Facing 180 the cosine is -1, so moving at 2 along z is backwards; facing 0 it is 1, and the
    // same motion is forwards. A speed of 1 or less does not count.
    return (v.z > 1 && c < -0.5f) || (v.z < -1 && c > 0.5f);
}

void Skater::SwitchStance() {
    // Keeps a heading of 0..360 within that range: 90 becomes 270, and 270 becomes 90.
    turnAbout(yy < 180 ? 180 : -180);
}

// Heading, body and mirroring change together. Without the change to yy, steering would turn the
// body back. Each call flips the stance, whatever the angle.
void Skater::turnAbout(float degrees) {
    yy += degrees;
    Tra->Rotate({0, degrees, 0});
    Tra->SetLocalScale({IsSwitched() ? 1.f : -1.f, 1, 1});
}

void Skater::SoundPut(std::string_view clip, float v) {
    if (!IsAi && !IsReplaying()) sound->put(clip, v);
}

void Skater::soundSwitchRide(bool isr, float vel) {
    if (IsAi) return;
    // hit_ is from the last ray cast and may be empty or have no object, so both are tested before
    // the name is read.
    const bool onGrass =
        DB::instance().gameMode == DB::GameMode::TOLL && hit_ && hit_->object && hit_->object->name == "grass";
    onGrass ? sound->switchRide(false, 1) : sound->switchRide(isr, vel);
}

void Skater::soundSwitchGrind(float vel) {
    if (!IsAi) sound->switchGrind(vel);
}

void Skater::soundPushAdjust(float vel) {
    if (!IsAi) sound->pushAdjust(vel);
}

void Skater::soundSwitchCart(bool isr, float vel) {
    sound->switchCart(isr, vel);
}

bool Skater::IsReplaying() const {
    // A replayed fall leaves the REPLAY state, so the state cannot tell.
    return skrep && skrep->phase == SkaterReplay::Phase::PLAY;
}

SkaterReplay* Skater::Recording() const {
    // skrep is null until StartSkater has set it, so callers must expect null early on as well.
    return skrep && skrep->phase == SkaterReplay::Phase::RECORD ? skrep.Get() : nullptr;
}

Vec3 Skater::GetHorizVelocity() const {
    return Horizontal(Rigi->Velocity());
}

Vec3 Skater::GetCenterOfBodyPosition() const {
    // A limp body is followed by its hips, raised by one unit. Otherwise the point lies 1 / 1.5,
    // about 0.67, along the body's own up axis, so it stays within the body when tipped over.
    // Flips turn about it.
    return onRagdoll_ ? skst->GetHipPosition() + kUp : Tra->Position() + Tra->Up() / 1.5f;
}

ParkEditor& Skater::Park() {
    // Searches the scene on first use and keeps the result. The scene must have a ParkEditor.
    if (!parkEditor_) parkEditor_ = Owner().GetScene().FindComponent<ParkEditor>();
    return *parkEditor_;
}

bool Skater::castRay(const Object& from, Vec3 direction, float length) {
    // A miss empties hit_ too, so later readers such as onAirRotation see the newest cast and not
    // an older surface. Read the result before casting again.
    hit_ = Physics::Raycast(from.Position(), direction, length);
    return hit_.has_value();
}

}  // namespace velmora
