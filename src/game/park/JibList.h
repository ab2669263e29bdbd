// The park root: the list of placed jibs, their undo history, and the own park's file.
//
// The objects under the root are the truth and the list mirrors them. It also remembers the hidden objects, which the
// editor uses again before it makes new ones.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/Component.h"
#include "game/park/Jib.h"
#include "game/park/ParkJson.h"

namespace velmora {

class MeshRenderer;
struct Material;
struct Prefab;

struct UnReAct {
    Jib fromStatus;
    Jib toStatus;
};

class JibList : public Component {
public:
    Handle<MeshRenderer> groundRenderer;  // its material is saved with the park

    // ---- The tables. Each answers null, or -1, for what it does not hold. ----

    static std::shared_ptr<const Prefab> GetPrefab(int id);
    static std::shared_ptr<const Material> GetMaterial(int id);
    static std::shared_ptr<const Material> GetMaterialFloor(int id);
    static int GetMatId(const Material* mat);
    static int GetMatIdFloor(const Material* mat);
    // Whether a material is one of those that the slot can take.
    static bool FitsSlot(int id, MaterialSlot slot);
    // The slots of one jib or one part of a section.
    static MaterialIds GetMatIdsByTra(const Object& tra);

    // ---- The list ----

    const std::vector<Jib>& Jibs() const { return jibs_; }
    // Those that are not hidden, oldest first.
    std::vector<Object*> PlacedObjects() const;

    // Registers an object that has just appeared: a new one (`idd` -1) or a hidden one. Names it, and returns
    // its deploy id. Throws
    // std::length_error when every id belongs to a placed jib.
    int AddJib(Object& jibtra, int idp, int idd);
    // Records the object's state as a step, if it has changed.
    void SetInfo(Object& jibtra);
    // Brings the list, and the step that added the object, up to date with where it was put. It is no step of its own.
    void Amend(Object& jibtra);
    int GetJibsCount() const;
    // The lowest deploy id among the hidden jibs of a kind, or -1.
    int IsExistJibUnder(int idp) const;

    // Reads every placed jib afresh from its object, with the two gates of each warp pair next to one another.
    void ReserveAllJib();
    // Numbers the placed objects from 0, and lets go of the hidden ones and the history.
    void RenameAllJib();

    // ---- The file ----

    JibListForJson GetDataForJson() const;
    // Returns false, with a log line, when the file could not be replaced; it is then as it was.
    bool FileJson();

    // ---- The history. Undo and Redo answer the state that the editor must give to the object. ----

    std::optional<Jib> Undo();
    std::optional<Jib> Redo();
    bool IsUndo() const { return cntUndo_ < GetActionCount(); }
    bool IsRedo() const { return cntUndo_ > 0; }
    int GetActionCount() const { return static_cast<int>(actions_.size()); }
    void ResetAction();

private:
    int takeDeployId();
    void store(const Jib& jib);
    void stackAction(const Jib& frm, const Jib& to);

    std::vector<Jib> jibs_;
    int idDepInc_ = 0;  // above every deploy id in use
    std::vector<UnReAct> actions_;
    int cntUndo_ = 0;  // how many of the newest actions are undone
};

}  // namespace velmora
