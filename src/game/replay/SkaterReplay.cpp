#include "game/replay/SkaterReplay.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "engine/physics/Body.h"
#include "engine/scene/Object.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Slider.h"
#include "game/data/DB.h"
#include "game/data/DBTrick.h"
#include "game/modes/SkaterAI.h"
#include "game/replay/CameraController.h"
#include "game/replay/ReplaySummary.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterGrind.h"
#include "game/skater/SkaterState.h"
#include "game/ui/UIController.h"
#include "game/ui/UIMainMenu.h"
#include "game/ui/UIReplay.h"

namespace velmora {
namespace {

constexpr float kLongFrame = 0.03f;  // s; a longer frame is recorded twice
constexpr int kRagdollStamp = 499;   // a fall shows one frame before the step that follows it
constexpr int kSparksOff = -1;

bool isZero(Vec3 v) {
    return Dot(v, v) < 1e-10f;
}

Vec3 horizontalDirection(Vec3 d) {
    const Vec3 flat{d.x, 0, d.z};
    const float length = Length(flat);
    return length <= 1e-5f ? kZero : flat / length;
}

Vec3 quarterTurn(Vec3 v) {
    return {v.z, 0, -v.x};
}

Vec3 swapXZ(Vec3 v) {
    return {v.z, v.y, v.x};
}

bool isLanding(const std::string& clip) {
    return clip == "Rand" || clip == "RandShort" || clip == "RandCoffin" || clip == "RunRand";
}

// Lowers every stamp above 1, and drops the first entry once the second holds the state at the start of the window.
template <class... Values>
void slideFrame(std::vector<int>& stamps, std::vector<Values>&... values) {
    for (int& stamp : stamps)
        if (stamp > 1) --stamp;
    if (stamps.size() > 1 && stamps[1] == 1) {
        stamps.erase(stamps.begin());
        (values.erase(values.begin()), ...);
    }
}

// Tricks and smooth landings are events only: one that slides out of the window goes.
void slideEvents(std::vector<int>& stamps, std::vector<int>& values) {
    if (stamps.empty()) return;
    for (int& stamp : stamps)
        if (stamp > 1) --stamp;
    if (stamps.front() <= 1) {
        stamps.erase(stamps.begin());
        values.erase(values.begin());
    }
}

// The next entry at the cursor that is due by frame `pf`, or -1. Several changes recorded in one frame share a stamp,
// so all of them are due together, and the last one holds.
int due(const std::vector<int>& stamps, int& cursor, int pf) {
    if (cursor >= std::ssize(stamps) || stamps[cursor] > pf) return -1;
    return cursor++;
}

}  // namespace

void SkaterReplay::Init() {
    sk = Owner().Require<Skater>();
}

void SkaterReplay::ToRecord() {
    positions.clear();
    rotations.clear();
    const int stance = static_cast<int>(std::lrint(Owner().LocalScale().x));
    f_scales = {1};
    scales = {stance};
    scaxnow = stance;
    f_sparks = {1};
    sparks = {-1};
    f_arms = {1};
    arms = {0};
    f_rgds = {1};
    rgds = {0};
    f_mots = {1};
    mots = {"IdleHigh"};
    motTimes = {0};
    f_tricks.clear();
    tricks.clear();
    f_smoothes.clear();
    smoothes.clear();
    phase = Phase::RECORD;
}

void SkaterReplay::ToPlay(bool isp) {
    DB& db = DB::instance();
    for (const Handle<Skater>& other : db.Skaters) {
        if (!db.IsBot || !other || !other->IsAi || !other->skai) continue;
        if (isp) other->skai->ToPause(true);
        other->Owner().SetActive(!isp);
        if (!isp) other->skai->EndPause();
    }
    if (!isp) {
        // Riding goes on in the window ridden, in the park as it stood.
        if (isLoaded_) BackCurrentReplay();
        // Physics must not be left holding a fall when riding resumes.
        if (onRgd) rgdOut();
        phase = Phase::RECORD;
        return;
    }
    phase = Phase::PLAY;
    resetFrameInds();
    adjustFrame();
    setCurrentInfo();
}

void SkaterReplay::setCurrentInfo() {
    const DB& db = DB::instance();
    const ReplaySummary::Player player{
        .wearIsDefault = DB::IsWearDefault(db.StrWear),
        .wearIsUnlocked = db.IsWearUnlock(),
        .inVisitedPark = db.ParkID == 1,
        .parkMoves = db.GetParkMove(),
        .loginCount = db.LoginCount,
    };
    const ReplaySummary summary = Summarise(
        fmax, f_mots, mots, f_tricks, tricks, f_smoothes, smoothes,
        [&db](int id) { return db.dbTrick->GetTrickInfo(id); }, player);

    // The seconds go without a leading zero: "2026-12-29 10:05:7".
    using namespace std::chrono;
    const UtcTime now = db.GetUtcTime(false);
    const sys_days day = floor<days>(now);
    const year_month_day date{day};
    const hh_mm_ss time{floor<seconds>(now - day)};
    CurrentInfo = InfoMyVideo{};
    CurrentInfo.makeDate =
        fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{}", int(date.year()), unsigned(date.month()), unsigned(date.day()),
                    time.hours().count(), time.minutes().count(), time.seconds().count());
    CurrentInfo.detail = summary.detail;
    CurrentInfo.customLevel = summary.customLevel;
}

void SkaterReplay::ToPause(bool isp) {
    onPause = isp;
    sk->skst->SetTrickSpeed(isp ? 0.f : 1.f, true);
    if (onRgd) sk->skst->ToRgdPause(isp);
}

// ---- Hooks ----

void SkaterReplay::SaveTrick(int id) {
    f_tricks.push_back(kNewStamp);
    tricks.push_back(id);
}

void SkaterReplay::SaveGrindEffect(int s) {
    if (s == spanow) return;
    spanow = s;
    // Every kind replays as the slowest one's effect.
    f_sparks.push_back(kNewStamp);
    sparks.push_back(std::min(s, 0));
}

void SkaterReplay::SaveFadeAnimation(std::string_view clip, float time) {
    if (clip == "Pose") return;  // the menus' pose, which a replay never shows
    f_mots.push_back(kNewStamp);
    mots.emplace_back(clip);
    motTimes.push_back(time);
}

void SkaterReplay::SaveSmooth(bool isspin) {
    f_smoothes.push_back(kNewStamp);
    smoothes.push_back(isspin ? 2 : 1);
}

void SkaterReplay::SaveArm(int a) {
    if (a == armnow) return;
    armnow = a;
    f_arms.push_back(kNewStamp);
    arms.push_back(a);
}

void SkaterReplay::SaveRgd(bool isr) {
    if (int(isr) == rgdnow) return;
    rgdnow = isr;
    f_rgds.push_back(kRagdollStamp);
    rgds.push_back(isr);
    if (isr) velRgd = sk->Rigi->Velocity();
}

// ---- Recording ----

void SkaterReplay::onAfterAnimation() {
    if (phase == Phase::PLAY) {
        updLatePlay();
    } else if (phase == Phase::RECORD) {
        updRecord();
        // A long frame stands for two, so that the window does not play back faster than it was ridden.
        if (Time::Delta() > kLongFrame) updRecord();
    }
}

bool SkaterReplay::isMenuShowing() const {
    const auto& uic = sk->uiController;
    return uic && uic->uiMainMenu && uic->uiMainMenu->IsActive();
}

void SkaterReplay::updRecord() {
    if (isMenuShowing()) return;
    if (std::ssize(positions) == fmax) {
        positions.pop_front();
        rotations.pop_front();
    }
    positions.push_back(Owner().Position());
    rotations.push_back(Owner().EulerAngles());

    if (f_scales.size() > 1) slideFrame(f_scales, scales);
    // Slid first, so that the change starts at the newest stamp.
    const float scaleX = Owner().LocalScale().x;
    if (scaleX != float(scaxnow)) {
        scaxnow = static_cast<int>(std::lrint(scaleX));
        f_scales.push_back(kNewStamp);
        scales.push_back(scaxnow);
    }
    if (f_sparks.size() > 1) slideFrame(f_sparks, sparks);
    if (f_arms.size() > 1) slideFrame(f_arms, arms);
    if (f_rgds.size() > 1) slideFrame(f_rgds, rgds);
    slideEvents(f_tricks, tricks);
    slideEvents(f_smoothes, smoothes);

    // Unlike the other state lists, a clip gives way only to one that had already reached the start of the window.
    if (f_mots.size() < 2) return;
    const bool dropFirst = f_mots[0] == 1 && f_mots[1] == 1;
    for (int& stamp : f_mots)
        if (stamp > 1) --stamp;
    if (dropFirst) {
        f_mots.erase(f_mots.begin());
        mots.erase(mots.begin());
        motTimes.erase(motTimes.begin());
    }
}

// ---- Playback ----

void SkaterReplay::onStep() {
    if (phase == Phase::PLAY) updPlay();
}

Vec3 SkaterReplay::entry(int n) const {
    return positions[std::clamp(n, 0, int(std::ssize(positions)) - 1)];
}

void SkaterReplay::updPlay() {
    if (positions.empty()) return;
    if (!onPause) ++pf;
    currentTime = float(pf) * 2 / 100;
    if (sk->skeuirep) sk->skeuirep->ShowTime(currentTime);

    // Entry 0 only stands before the first frame, which is where the loop starts again.
    if (pf >= fmax || pf >= std::ssize(positions)) {
        resetFrameInds();
        pf = 1;
        if (sk->cameraController) sk->cameraController->StartEndReplay(true);
    }

    const auto place = [this] {
        Owner().SetPosition(positions[pf]);
        Owner().SetEulerAngles(rotations[pf]);
    };
    if (onRgd) {
        // Physics moves the fallen body; a pause holds it where it was.
        if (onPause) place();
        bool getsUp = false;
        for (int at; (at = due(f_rgds, indRgd, pf)) >= 0;) getsUp = rgds[at] == 0;
        if (getsUp) {
            rgdOut();
            skipPast(pf);
        }
    } else {
        place();
        playEvents();
    }
    moveCamera();
}

void SkaterReplay::playEvents() {
    for (int at; (at = due(f_scales, indSca, pf)) >= 0;) Owner().SetLocalScale({float(scales[at]), 1, 1});

    for (int at; (at = due(f_mots, indMot, pf)) >= 0;) {
        const std::string& clip = mots[at];
        sk->skst->toCrossFade(clip, motTimes[at]);
        if (clip == "Rand" || clip == "RandShort") {
            sk->grind->ReplaySparks(kSparksOff);
            sk->skst->ReplayArmRot(0);
        }
        if (clip == "Air" || clip == "PoseTired") sk->grind->ReplaySparks(kSparksOff);
    }

    for (int at; (at = due(f_sparks, indSpa, pf)) >= 0;) sk->grind->ReplaySparks(sparks[at]);

    bool falls = false;
    for (int at; (at = due(f_rgds, indRgd, pf)) >= 0;) falls = rgds[at] == 1;
    if (falls) {
        sk->SwitchPhisicsAndColliders(true);
        sk->Rigi->SetVelocity(velRgd);
        sk->fallOver();
        onRgd = true;
    }
}

void SkaterReplay::skipPast(int frame) {
    const auto skip = [frame](const std::vector<int>& stamps, int& cursor) {
        while (cursor < std::ssize(stamps) && stamps[cursor] <= frame) ++cursor;
    };
    skip(f_scales, indSca);
    skip(f_mots, indMot);
    skip(f_sparks, indSpa);
}

void SkaterReplay::moveCamera() {
    CameraController* camera = sk->cameraController;
    if (!camera) return;
    const Vec3 centre = sk->GetCenterOfBodyPosition();
    const Vec2 slider = sliders();
    if (camera->TypeRep == CameraController::kFixedPoint) {
        const bool fromA = fCamMove < 0 || pf <= fCamMove;
        camera->SetPosReplayFix(centre, fromA ? camPa : camPb, fromA ? vecPa : vecPb, slider.x, slider.y);
    } else if (Length(entry(pf) - entry(pf - 1)) > 0.001f || onRgd) {
        const Vec3 behind = entry(pf < 6 ? pf - 1 : pf - 5) + Owner().Up() / 1.5f;
        camera->SetPosReplay(centre + Vec3{0, 0.3f, 0}, behind, slider.x, slider.y);
    }
}

Vec2 SkaterReplay::sliders() const {
    const UIReplay* screen = sk->skeuirep;
    return screen ? Vec2{screen->sliderH->Value(), screen->sliderV->Value()} : Vec2{0, 0.5f};
}

void SkaterReplay::setSliders(float h, float v) {
    if (UIReplay* screen = sk->skeuirep) {
        screen->sliderH->SetValue(h);
        screen->sliderV->SetValue(v);
    }
}

void SkaterReplay::updLatePlay() {
    if (arms.empty()) return;
    sk->skst->ReplayArmRot(arms[indArm]);
    while (indArm + 1 < std::ssize(f_arms) && f_arms[indArm + 1] <= pf) ++indArm;
}

void SkaterReplay::resetFrameInds() {
    indSpa = indSca = indArm = indRgd = indMot = 0;
    pf = 0;
    getPointCam();
    if (onRgd) rgdOut();
}

void SkaterReplay::adjustFrame() {
    // At most one clip starts in a frame: two fades in one frame would leave only the second.
    for (std::size_t i = 1; i < f_mots.size(); ++i) f_mots[i] = std::max(f_mots[i], f_mots[i - 1] + 1);
}

bool SkaterReplay::lookBack(int f, int back, Vec3& point, Vec3& side) const {
    // An event after the last recorded frame, or a look-back before the first, has no frame to stand on.
    if (f >= std::ssize(positions) || f - back < 0) return false;
    point = positions[f - back] + kUp;
    side = quarterTurn(horizontalDirection(positions[f] - positions[f - back]));
    return true;
}

void SkaterReplay::getPointCam() {
    camPa = camPb = kZero;
    fCamMove = -1;
    if (positions.empty()) return;

    const auto fromTheMiddle = [this] {
        camPa = entry(250) + kUp;
        vecPa = swapXZ(horizontalDirection(entry(300) - entry(200)));
    };
    if (f_tricks.empty()) {
        fromTheMiddle();
    } else {
        std::size_t s = 0;  // where the search for the next landing starts
        for (const int trickStamp : f_tricks) {
            if (trickStamp < 10) continue;
            for (std::size_t m = s; m < mots.size(); ++m) {
                const int f = f_mots[m];
                if (f < 11 || f <= trickStamp || !isLanding(mots[m])) continue;
                if (isZero(camPa)) {
                    if (lookBack(f, f > 50 ? 50 : 10, camPa, vecPa)) {
                        if (f < 400) fCamMove = f + 50;
                        s = m + 1;
                    }
                } else {
                    lookBack(f, 50, camPb, vecPb);
                }
                break;
            }
            if ((isZero(camPa) || isZero(camPb)) && f_rgds.size() > 1 && f_rgds[1] > 50 &&
                lookBack(f_rgds[1], 50, camPb, vecPb)) {
                if (f_rgds[1] < 400) fCamMove = f_rgds[1] + 50;
                if (isZero(camPa)) {
                    camPa = camPb;
                    vecPa = vecPb;
                    camPb = kZero;
                }
            }
        }
        if (isZero(camPa)) fromTheMiddle();
        if (isZero(camPb)) fCamMove = -1;
    }
    if (isZero(vecPa)) vecPa = swapXZ(horizontalDirection(Owner().Forward()));
    if (isZero(vecPb)) vecPb = vecPa;
}

void SkaterReplay::rgdOut() {
    sk->rgd();
    sk->SwitchPhisicsAndColliders(false);
    onRgd = false;
    sk->skst->toCrossFade("Air", 0);
}

}  // namespace velmora
