// The recorder's saving and loading. A loaded replay replaces the window only once the whole text has been checked.
#include "engine/core/Files.h"
#include "engine/core/Log.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/DBTrick.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/replay/ReplayDataForJson.h"
#include "game/replay/SkaterReplay.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterEdit.h"
#include "game/skater/SkaterState.h"

namespace velmora {

// The sliders are stored in hundredths, which takeLook divides by 100 again: 0.5 goes in as 50.
// Without a replay screen, sliders() answers 0 and 0.5.
void SkaterReplay::putCamera(DataRepFrames& frames) const {
    const Vec2 slider = sliders();
    frames.camh = WholeTimes(slider.x, 100);
    frames.camv = WholeTimes(slider.y, 100);
    frames.camtype = sk->cameraController ? sk->cameraController->TypeRep : int(CameraController::kFollow);
}

// The outfit is an argument because the callers differ: SaveToData passes the one worn,
// SaveToJsonEdit that of the loaded replay. The fixed camera's points are left out, as
// resetFrameInds works them out again from the lists.
DataRepFrames SkaterReplay::toData(std::string wear) const {
    DataRepFrames frames;
    frames.wear = std::move(wear);
    putCamera(frames);
    frames.f_sca = f_scales;
    frames.sca = scales;
    frames.f_mot = f_mots;
    frames.t_mot = lfToLint(motTimes);
    frames.mot = mots;
    frames.f_spa = f_sparks;
    frames.spa = sparks;
    frames.f_arm = f_arms;
    frames.arm = arms;
    frames.f_rgd = f_rgds;
    frames.rgd = rgds;
    frames.f_tri = f_tricks;
    frames.tri = tricks;
    frames.f_smo = f_smoothes;
    frames.smo = smoothes;
    frames.posi = qvToInts(positions);
    frames.roti = qvToInts(rotations);
    return frames;
}

// Call it while the lists still hold the window ridden. After a load they hold the loaded replay,
// and a copy taken then would make BackCurrentReplay bring back that one instead.
void SkaterReplay::SaveToData() {
    currentReplayData = toData(DB::instance().GetStrWearWithOld());
}

bool SkaterReplay::SaveToJson() {
    // The camera may have been set since the copy was taken.
    putCamera(currentReplayData);
    return writeSlot(currentReplayData);
}

bool SkaterReplay::SaveToJsonEdit() {
    return writeSlot(toData(wearOnPlay));
}

bool SkaterReplay::writeSlot(const DataRepFrames& frames) {
    ParkEditor& park = sk->Park();
    park.jibList->ReserveAllJib();
    const std::string text = WriteReplayJson({frames, park.jibList->GetDataForJson()});
    const DB& db = DB::instance();
    try {
        ReplaceFile(db.GetReplayJsonPath(db.SelectVideoSlot), text);
        return true;
    } catch (const FileError& error) {
        Log::Error("the replay could not be saved: {}", error.what());
        return false;
    }
}

bool SkaterReplay::ReplayFromJson(int n) {
    std::optional<std::string> text;
    try {
        text = ReadFile(DB::instance().GetReplayJsonPath(n), kLargestReplayText);
    } catch (const FileError& error) {
        Log::Warning("the replay of slot {} could not be read: {}", n, error.what());
        return false;
    }
    // An empty result without an exception is logged apart from a failed read. Either way
    // deployReplayData is not reached, and the window stays.
    if (!text) Log::Warning("slot {} holds no replay", n);
    return text && deployReplayData(*text);
}

bool SkaterReplay::ReplayFromShJson(std::string_view json) {
    Log::Info("ReplayFromShJson()");
    return deployReplayData(json);
}

bool SkaterReplay::deployReplayData(std::string_view text) {
    const ReplayNames names{
        .isTrick = [](int id) { return DB::instance().dbTrick->GetTrickInfo(id) != nullptr; },
        .isClip = [this](std::string_view clip) { return sk->skst->Knows(clip); },
    };
    std::optional<ReplayDataForJson> replay = ReadReplayJson(text, fmax, names);
    if (!replay) return false;

    // What stands now is what comes back: the park with its unsaved edits, and the player's own outfit.
    if (!isLoaded_) {
        ParkEditor& park = sk->Park();
        park.jibList->ReserveAllJib();
        CurrentParkData = park.jibList->GetDataForJson();
        ownWear_ = sk->skedi->GetStrData();
        // Stays set until BackCurrentReplay, so that loading replay B while A stands keeps the
        // player's own park and outfit as the way back, not those of A.
        isLoaded_ = true;
    }
    takeFrames(replay->frames);
    takeLook(replay->frames);
    wearOnPlay = replay->frames.wear;
    sk->Park().ChangeParkForReplay(replay->park);
    // Must follow takeFrames: the cursors index the lists just replaced, and getPointCam picks the
    // camera points from the new positions and stamps. A fall still playing from the old window
    // ends here too.
    resetFrameInds();
    phase = Phase::PLAY;
    return true;
}

void SkaterReplay::BackCurrentReplay() {
    takeFrames(currentReplayData);
    takeLook(currentReplayData);
    sk->SetReceiver();
    // takeLook has just put on the copy's outfit, and ownWear_ goes over it. Without a load there
    // is no park to bring back, so the park is left as it stands.
    if (std::exchange(isLoaded_, false)) {
        sk->skedi->SetAllTexStr(ownWear_, false);
        sk->Park().ChangeParkForReplay(CurrentParkData);
    }
    resetFrameInds();
}

// Each list of stamps must come with its values, since playback uses one index for both. The
// cursors are not touched here, so a caller has to go on to resetFrameInds before the next frame
// plays.
void SkaterReplay::takeFrames(const DataRepFrames& frames) {
    f_scales = frames.f_sca;
    scales = frames.sca;
    f_mots = frames.f_mot;
    motTimes = lintToLf(frames.t_mot);
    mots = frames.mot;
    f_sparks = frames.f_spa;
    sparks = frames.spa;
    f_arms = frames.f_arm;
    arms = frames.arm;
    f_rgds = frames.f_rgd;
    rgds = frames.rgd;
    f_tricks = frames.f_tri;
    tricks = frames.tri;
    f_smoothes = frames.f_smo;
    smoothes = frames.smo;
    positions = intsToQV(frames.posi);
    rotations = intsToQV(frames.roti);
}

void SkaterReplay::takeLook(const DataRepFrames& frames) {
    setSliders(float(frames.camh) / 100, float(frames.camv) / 100);
    if (sk->cameraController) sk->cameraController->SetRepType(frames.camtype);
    sk->skedi->SetAllTexStr(frames.wear, false);
}

}  // namespace velmora
