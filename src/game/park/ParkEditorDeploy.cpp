// Building whole parks from their texts.
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/Object.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/park/JibCodec.h"
#include "game/park/JibList.h"
#include "game/park/ParkEditor.h"
#include "game/park/ParkGenerator.h"

namespace velmora {
namespace {

// Turns a park text into jibs in the scene, and reads, generates or saves the own park. A text is
// parsed first, then decodeRows drops what can't be placed, placeRows puts each remaining row down
// through AppearJib and applyRow, and finishDeploy sets the floor and clears the selection and the
// undo steps. Deploying only adds, so a caller that replaces a park must call HidePark before it.
// The game mode in DB decides which limits and repairs apply.
constexpr int kFirstParkWork = 5;  // what a park that the game made counts for, in edits

bool isOwnPark() {
    return DB::instance().gameMode == DB::GameMode::MYPARK;
}

// The built-in parks were never damaged.
std::optional<RepairLimits> repairLimits() {
    DB& db = DB::instance();
    if (db.gameMode == DB::GameMode::OTHERPARK) return kEditedParkLimits;
    // A park fresh from the generator counts 5 and so gets the limits for new parks; these hold up
    // to and including 20.
    if (isOwnPark()) return db.GetParkMove() > 20 ? kEditedParkLimits : kNewParkLimits;
    return std::nullopt;
}

// The rows that can be placed, in order. Gates are paired by their order, so when one is dropped its partner goes too.
std::vector<Jib> decodeRows(const JibListForJson& park, bool integerForm) {
    const std::optional<RepairLimits> repair = integerForm ? std::nullopt : repairLimits();
    const auto isPlaceable = [](const std::optional<Jib>& jib) {
        return jib && !jib->IsHidden() && JibList::GetPrefab(jib->idPrefab);
    };

    // Holds one entry for each row of the text, even a dropped one, so that the index in firstGate
    // stays valid.
    std::vector<std::optional<Jib>> rows;
    std::optional<std::size_t> firstGate;
    for (const JJ& row : park.parkInfo) {
        std::optional<Jib>& jib = rows.emplace_back(integerForm ? DecodeJib(row) : DecodeOlderJib(row, repair));
        if (!isPlaceable(jib)) jib.reset();
        // Tests the raw row, because a gate that could not be decoded must still count in the
        // pairing.
        if (row.a != kWarpGateKind) continue;

        // With gates in rows 2 and 5 and row 2 unreadable, row 5 finds rows[2] empty and both end
        // up empty. Row 5 then closes the pair, so the next gate opens a new one.
        if (firstGate && !(jib && rows[*firstGate])) jib = rows[*firstGate] = std::nullopt;
        firstGate = firstGate ? std::nullopt : std::optional(rows.size() - 1);
    }

    std::vector<Jib> jibs;
    for (const std::optional<Jib>& jib : rows) {
        if (jib) jibs.push_back(*jib);
    }
    if (jibs.size() < rows.size()) Log::Warning("{} rows of the park can't be placed", rows.size() - jibs.size());
    return jibs;
}

// Nothing when there is no file, or when there was one that is no park; that one is kept under another name.
std::optional<std::string> readOwnPark(const Path& file) {
    try {
        std::optional<std::string> text = ReadFile(file, kLargestParkText);
        // A missing file returns here and nothing is set aside; only a text that fails to parse,
        // or a FileError, reaches KeepAside.
        if (!text || ReadParkJson(*text)) return text;
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
    }
    Log::Warning("the park file can't be read; it is kept as {}", KeepAside(file).filename().string());
    return std::nullopt;
}

}  // namespace

void ParkEditor::Init() {
    DB& db = DB::instance();
    // Comes first, as the steps below all work through jibList.
    jibList = Owner().Require<JibList>();

    if (isOwnPark()) openOwnPark();
    if (db.gameMode == DB::GameMode::BATTLE) {
        deployPark(db.dbJib->GetJsonPark(db.ParkID));
        // Has to follow deployPark, since it switches only the plates that are in the tree by
        // then.
        ActivateRunPlate(false);
    }

    jibList->ResetAction();
    activateTouch(false);
    changeGroundTilling(100);
    if (showsAds()) showAd(4);
}

void ParkEditor::openOwnPark() {
    DB& db = DB::instance();
    if (std::optional<std::string> text = readOwnPark(db.GetParkJsonPath())) {
        db.dbJib->JsonParkMy = *text;
        deployPark(*text);
        // Loading does not write the file here; deploy has already saved the park if it had to
        // change it.
        return jibList->ReserveAllJib();
    }

    generator->Generate(false);
    // A count other than 0 also keeps deploy from adding the welcome jibs to this park when it is
    // next loaded.
    db.SetParkMove(kFirstParkWork);
    // Even unsaved, this is the park to come back to after visiting another.
    if (!ReservePark()) db.dbJib->JsonParkMy = WriteParkJson(jibList->GetDataForJson());
}

bool ParkEditor::deployPark(std::string_view json) {
    const std::optional<JibListForJson> park = ReadParkJson(json);
    if (park) deploy(*park);
    return park.has_value();
}

bool ParkEditor::ChangePark() {
    DB& db = DB::instance();
    const std::optional<JibListForJson> park = ReadParkJson(db.dbJib->GetJsonPark(db.ParkID));
    // Returns before HidePark, so an unreadable text leaves the park on show untouched.
    if (!park) return false;

    HidePark();
    deploy(*park);
    // takeObject switches touch on for objects it uses again, so it is switched off after the jibs
    // are placed.
    activateTouch(false);
    switchScenery();
    Resources::ReleaseUnused();
    return true;
}

void ParkEditor::ChangeParkForReplay(const JibListForJson& jibListForJson) {
    HidePark();
    // Skips deploy, so a replay neither gains welcome jibs nor saves the own park, and its rows
    // are read in the integer form without repair.
    placeRows(jibListForJson, /*isReplay=*/true);
    finishDeploy(jibListForJson);
    activateTouch(false);
    Resources::ReleaseUnused();
}

void ParkEditor::HidePark() {
    for (Object* jib : jibList->PlacedObjects()) {
        activateTouchSingle(*jib, false);
        removeJib(*jib);
    }
    DB::instance().dbJib->ResetDeployNum();
}

void ParkEditor::AppearPark() {
    DB& db = DB::instance();
    deployPark(db.dbJib->GetJsonPark(db.ParkID));
    activateTouch(false);
}

bool ParkEditor::ReservePark() {
    Log::Info("ReservePark");
    jibList->ReserveAllJib();
    return jibList->FileJson();
}

void ParkEditor::deploy(const JibListForJson& park) {
    DB& db = DB::instance();
    bool needsSave = !placeRows(park, /*isReplay=*/false);

    // Only a player from before the work counter has none.
    if (isOwnPark() && db.GetParkMove() == 0) {
        Log::Info("+ add jibs for update user");
        PlaceWelcomeJibs();
        db.SetParkMove(kFirstParkWork);
        needsSave = true;
    }

    finishDeploy(park);
    // Both reasons to save arise only in the own park, so visiting another park never overwrites
    // it. It comes after finishDeploy, when the floor is already this park's.
    if (needsSave) ReservePark();
}

// False when the own park's limits left a row out.
bool ParkEditor::placeRows(const JibListForJson& park, bool isReplay) {
    const DBJib& stock = *DB::instance().dbJib;
    const auto exceedsOwnLimits = [&](int kind) {
        // Read anew for each row, as AppearJib takes from the stock: with 2 remaining, the third
        // row of a kind is left out.
        const int remain = stock.GetStockInfo(kind)->Remain;
        if (remain >= 1 && HasRoomFor(kind)) return false;
        Log::Info("----------rejson: {} remain:{}", kind, remain);
        return true;
    };

    bool placedAll = true;
    Vec3 sum;
    // A gate placed singly leaves its twin here, and the first gate row would otherwise claim that
    // old twin.
    pendingWarp_ = nullptr;
    for (const Jib& row : decodeRows(park, isReplay || park.IsIntegerForm())) {
        const bool isGate = row.idPrefab == kWarpGateKind;
        if (isGate && pendingWarp_) {
            // The first gate row created both gates, so the second only takes over the waiting
            // twin, with no new object and no limit check. Emptying pendingWarp_ lets a third gate
            // start a new pair.
            SelectTransform = std::exchange(pendingWarp_, nullptr);
            // A row between the two gates may have changed it, and setPose passes it on to
            // setColScale.
            SelectIdp = kWarpGateKind;
        } else if (isOwnPark() && !isReplay && exceedsOwnLimits(row.idPrefab)) {
            // If a first gate is refused, its partner is too, since nothing in this loop gives
            // back stock or room.
            placedAll = false;
            continue;
        } else if (jibList->GetJibsCount() + (isGate ? 2 : 1) > kDeployIdCount) {
            // Bounds every mode, replays included. placedAll stays as it was, so a row skipped
            // here does not cause a save.
            continue;
        } else {
            AppearJib(row.idPrefab, false);
        }
        applyRow(row);
        sum += row.pos;
    }
    TempCenter = park.parkInfo.empty() ? kZero : sum / static_cast<float>(park.parkInfo.size());
    return placedAll;
}

void ParkEditor::applyRow(const Jib& row) {
    setPose(row.pos, row.rot, row.sca);

    // The kind's own material, rather than whichever the object wore in the last park.
    MaterialIds materials = row.Materials();
    for (const MaterialSlot slot : {kBankSlot, kEdgeSlot, kRailSlot, kContainerSlot}) {
        // The entry exists because takeObject adds it when it first instantiates the kind; at()
        // would throw for a kind that never went through there.
        if (!JibList::FitsSlot(materials[slot], slot)) materials[slot] = kinds_.at(row.idPrefab).defaultMaterials[slot];
    }
    toChangeTexEach(*SelectTransform, materials);
    jibList->Amend(*SelectTransform);
}

void ParkEditor::finishDeploy(const JibListForJson& park) {
    changeGround(park.idmg);
    SelectTransform = nullptr;
    // Drops the steps that placing the rows recorded, so that undo can't take the park apart jib
    // by jib.
    jibList->ResetAction();
}

}  // namespace velmora
