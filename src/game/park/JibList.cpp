/*
 * Keeps a list of jib records in step with the objects under the park root, and a history of
 * changes to them. Editing calls read an object through RecordOf, store the record and, where it
 * is a step, stack its states before and after. Undo and Redo update the list themselves and hand
 * back states for the caller to apply to the objects. Saving encodes the list in its current
 * order, so ReserveAllJib has to run first when gate pairs must be adjacent. Deploy ids tie names,
 * list and history together, so code that reassigns an id must also deal with the history.
 */
#include "game/park/JibList.h"

#include <algorithm>
#include <bitset>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/data/TextTools.h"
#include "game/park/JibCodec.h"
#include "game/park/JibParts.h"

namespace velmora {
namespace {

// Ids below 15 are shared by banks and edges, 15 to 27 are for rails, and 28 and up for
// containers.
constexpr int kFirstRailMaterial = 15;
constexpr int kFirstContainerMaterial = 28;

constexpr std::string_view kJibMaterials = "Material/jib/";
constexpr std::string_view kFloorMaterials = "Material/floor/";

std::shared_ptr<const Material> loadMaterial(std::string_view table, int id) {
    return id < 0 ? nullptr : Resources::Load<const Material>(fmt::format("{}{}", table, id));
}

// A table's materials are named by their paths, so finding one does not build all the others.
int idInTable(std::string_view table, const Material* material) {
    if (!material || !material->name.starts_with(table)) return -1;
    return ParseInt(std::string_view(material->name).substr(table.size())).value_or(-1);
}

// Banks and edges share their materials; which of the two it is depends on where the renderer has it.
MaterialSlot slotOf(int id, MaterialSlot ifShared) {
    return id >= kFirstContainerMaterial ? kContainerSlot : id >= kFirstRailMaterial ? kRailSlot : ifShared;
}

// Only the height changes; the rest of the state survives in the record of a removed jib.
Jib hidden(Jib jib) {
    jib.pos.y = kHiddenHeight;
    return jib;
}

// Kind and deploy id are not compared, so both records must be of the same jib.
bool sameState(const Jib& a, const Jib& b) {
    return NearlyEqual(a.pos, b.pos) && NearlyEqual(a.rot, b.rot) && NearlyEqual(a.sca, b.sca) &&
           a.Materials() == b.Materials();
}

}  // namespace

std::shared_ptr<const Prefab> JibList::GetPrefab(int id) {
    return id < 0 ? nullptr : Resources::Load<const Prefab>(fmt::format("Prefab/jib/{:03}", id));
}

std::shared_ptr<const Material> JibList::GetMaterial(int id) {
    return loadMaterial(kJibMaterials, id);
}

std::shared_ptr<const Material> JibList::GetMaterialFloor(int id) {
    return loadMaterial(kFloorMaterials, id);
}

int JibList::GetMatId(const Material* mat) {
    return idInTable(kJibMaterials, mat);
}

int JibList::GetMatIdFloor(const Material* mat) {
    return idInTable(kFloorMaterials, mat);
}

bool JibList::FitsSlot(int id, MaterialSlot slot) {
    // A bank or edge id takes the side that was asked about. For a rail or container slot, such an
    // id falls to the bank and fails the comparison. The material must also load, which rules out
    // -1.
    return slotOf(id, slot == kEdgeSlot ? kEdgeSlot : kBankSlot) == slot && GetMaterial(id);
}

MaterialIds JibList::GetMatIdsByTra(const Object& tra) {
    MaterialIds ids = kNoMaterials;
    const auto* renderer = tra.Get<MeshRenderer>();
    if (!renderer || renderer->materials.empty() || renderer->materials[0]->name == "boostRail") return ids;

    const int first = GetMatId(renderer->materials[0].get());
    // An unknown material gives -1, which lands in the shared slot and leaves it at "none".
    ids[slotOf(first, kBankSlot)] = first;
    if (renderer->materials.size() > 1) {
        const int second = GetMatId(renderer->materials[1].get());
        ids[slotOf(second, kEdgeSlot)] = second;
    }
    return ids;
}

int JibList::AddJib(Object& jibtra, int idp, int idd) {
    // Passing an explicit id keeps the object's old number. The counter only moves up here, so it
    // stays above each id handed in.
    if (idd == -1) idd = takeDeployId();
    idDepInc_ = std::max(idDepInc_, idd + 1);
    jibtra.name = getJibName(idd, idp);

    const Jib added = RecordOf(jibtra);
    store(added);
    // The step starts from a hidden copy, so undoing an add hides the jib instead of deleting it.
    stackAction(hidden(added), added);
    return idd;
}

// Ids count up while they last. After that a hidden object, which is only kept to save time, gives up its own.
int JibList::takeDeployId() {
    if (idDepInc_ < kDeployIdCount) return idDepInc_;

    // Hidden objects count as users of their ids too, so a gap in the numbering is taken before
    // any object is destroyed.
    std::bitset<kDeployIdCount> inUse;
    Object* spare = nullptr;
    for (Object* object : Owner().Children()) {
        const int id = DeployIdInName(object->name);
        if (id >= 0) inUse.set(id);
        if (id >= 0 && !spare && !object->IsActive()) spare = object;
    }
    for (int id = 0; id < kDeployIdCount; ++id) {
        if (!inUse[id]) return id;
    }
    if (!spare) throw std::length_error("the park has no room for another jib");

    const int id = DeployIdInName(spare->name);
    spare->Destroy();
    // The history would otherwise apply the destroyed object's states to the new owner of its id.
    // The old list entry needs no care, as store in AddJib replaces it.
    if (std::ranges::any_of(actions_, [id](const UnReAct& action) { return action.toStatus.idDeploy == id; }))
        ResetAction();
    return id;
}

void JibList::SetInfo(Object& jibtra) {
    const Jib now = RecordOf(jibtra);
    // The list still holds the state from before the edit, which makes it the "before" of the
    // step. It must be read ahead of store; an object not yet listed counts as having been hidden.
    const auto entry = std::ranges::find(jibs_, now.idDeploy, &Jib::idDeploy);
    const Jib before = entry == jibs_.end() ? hidden(now) : *entry;
    if (sameState(before, now)) return;

    stackAction(before, now);
    store(now);
}

void JibList::Amend(Object& jibtra) {
    const Jib now = RecordOf(jibtra);
    store(now);
    // With steps undone, the newest record is not in force, so the history is left alone.
    if (cntUndo_ > 0) return;
    // The add is in the newest step, which holds a gate's twin as well.
    for (auto record = actions_.rbegin(); record != actions_.rend(); ++record) {
        // Both ends are rewritten, so that undo and redo use the final place and not the one where
        // the object first appeared.
        if (record->toStatus.idDeploy == now.idDeploy && record->fromStatus.IsHidden()) {
            record->fromStatus = hidden(now);
            record->toStatus = now;
            return;
        }
        // A record without withPrevious is the first of its step; going further back would alter
        // older steps.
        if (!record->withPrevious) return;
    }
}

void JibList::Refresh(Object& jibtra) {
    store(RecordOf(jibtra));
}

void JibList::store(const Jib& jib) {
    // Keeps one entry per deploy id. The new entry goes to the end, so each change also moves the
    // jib within the list.
    std::erase_if(jibs_, [&](const Jib& entry) { return entry.idDeploy == jib.idDeploy; });
    jibs_.push_back(jib);
}

int JibList::GetJibsCount() const {
    return static_cast<int>(std::ranges::count_if(jibs_, [](const Jib& jib) { return !jib.IsHidden(); }));
}

int JibList::IsExistJibUnder(int idp) const {
    int lowest = -1;
    for (const Jib& jib : jibs_) {
        if (jib.idPrefab == idp && jib.IsHidden() && (lowest == -1 || jib.idDeploy < lowest)) lowest = jib.idDeploy;
    }
    return lowest;
}

std::vector<Object*> JibList::PlacedObjects() const {
    std::vector<Object*> placed = Owner().Children();
    std::erase_if(placed, [](const Object* object) { return !object->IsActive() || !object->HasTag("Jib"); });
    return placed;
}

// A reader pairs gates by their order in the text, and objects that were used again are in no particular order.
void JibList::ReserveAllJib() {
    // Hidden entries stay, since IsExistJibUnder finds objects for reuse through them.
    std::erase_if(jibs_, [](const Jib& jib) { return !jib.IsHidden(); });

    std::vector<const Object*> listedTwins;
    for (Object* object : PlacedObjects()) {
        // Storing a twin a second time would move it to the end of the list, away from its
        // partner.
        if (std::ranges::find(listedTwins, object) != listedTwins.end()) continue;
        store(RecordOf(*object));

        if (Object* twin = TwinOf(*object); twin && twin->IsActive()) {
            store(RecordOf(*twin));
            listedTwins.push_back(twin);
        }
    }
}

void JibList::RenameAllJib() {
    for (Object* object : Owner().Children()) {
        if (object->HasTag("Jib") && !object->IsActive()) object->Destroy();
    }
    idDepInc_ = 0;
    // Placed ids 4, 9 and 12 become 0, 1 and 2, and the counter ends at 3. The kind is read from
    // the old name before it is replaced.
    for (Object* object : PlacedObjects()) object->name = getJibName(idDepInc_++, KindInName(object->name));

    // List and history still refer to the old ids, so both are emptied. The list is then rebuilt,
    // which has to follow the renaming because records take their ids from the names.
    jibs_.clear();
    ResetAction();
    ReserveAllJib();
}

JibListForJson JibList::GetDataForJson() const {
    // The ground renderer must be set and have a material; at() throws when there is none.
    JibListForJson park{.idmg = GetMatIdFloor(groundRenderer->materials.at(0).get())};
    for (const Jib& jib : jibs_) {
        if (!jib.IsHidden()) park.parkInfo.push_back(EncodeJib(jib));
    }
    return park;
}

bool JibList::FileJson() {
    DB& db = DB::instance();
    std::string text = WriteParkJson(GetDataForJson());
    try {
        ReplaceFile(db.GetParkJsonPath(), text);
    } catch (const FileError& error) {
        Log::Error("{}", error.what());
        return false;
    }
    // The copy in memory changes only after the file has been replaced, so a failed write leaves
    // both at the old text.
    db.dbJib->JsonParkMy = std::move(text);
    return true;
}

void JibList::stackAction(const Jib& frm, const Jib& to) {
    // A new record discards what was undone: of five records with two undone, three remain and the
    // new one is the fourth.
    actions_.resize(actions_.size() - std::exchange(cntUndo_, 0));
    // Inside a OneStep the first record gets false and those after it true, which chains them into
    // one step. Outside one, the flag is not touched.
    actions_.push_back({frm, to, grouping_ > 0 && std::exchange(hasGroupRecord_, true)});
}

int JibList::GetActionCount() const {
    return static_cast<int>(std::ranges::count(actions_, false, &UnReAct::withPrevious));
}

// The records of a step are undone newest first, and redone oldest first. The list takes each state at once, so that
// the count of placed jibs is true in between.
std::vector<Jib> JibList::Undo() {
    std::vector<Jib> states;
    while (IsUndo()) {
        // Counts back from the end: with three records and none undone, this takes index 2. The
        // record without withPrevious is the step's first, and so the last to be undone.
        const UnReAct& record = actions_[actions_.size() - ++cntUndo_];
        store(record.fromStatus);
        states.push_back(record.fromStatus);
        if (!record.withPrevious) break;
    }
    return states;
}

std::vector<Jib> JibList::Redo() {
    std::vector<Jib> states;
    while (IsRedo()) {
        const UnReAct& record = actions_[actions_.size() - cntUndo_--];
        store(record.toStatus);
        states.push_back(record.toStatus);
        // Looks ahead, since only the next record tells whether it belongs to the same step.
        if (!IsRedo() || !actions_[actions_.size() - cntUndo_].withPrevious) break;
    }
    return states;
}

void JibList::ResetAction() {
    actions_.clear();
    cntUndo_ = 0;
}

}  // namespace velmora
