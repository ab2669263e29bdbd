// The park root: the list of placed jibs, their undo history, and the own park's file.
//
// The objects under the root are the truth and the list mirrors them. It also remembers the hidden objects, which the
// editor uses again before it makes new ones.
#pragma once

#include <memory>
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
    bool withPrevious = false;  // undone and redone together with the record before, as the two gates of a pair are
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
    // Brings the list up to date with an object that the history itself has just moved.
    void Refresh(Object& jibtra);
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

    // ---- The history. Undo and Redo answer the states that the editor must give to the objects of one step, none
    // when there is nothing to undo or redo. ----

    std::vector<Jib> Undo();
    std::vector<Jib> Redo();
    bool IsUndo() const { return cntUndo_ < static_cast<int>(actions_.size()); }
    bool IsRedo() const { return cntUndo_ > 0; }
    // Steps, undone ones too.
    int GetActionCount() const;
    void ResetAction();

    // While one is held, every record makes one step: a pair of gates comes and goes as one.
    class OneStep {
    public:
        explicit OneStep(JibList& list) : list_(list) {
            if (list_.grouping_++ == 0) list_.hasGroupRecord_ = false;
        }
        ~OneStep() { --list_.grouping_; }
        OneStep(const OneStep&) = delete;
        OneStep& operator=(const OneStep&) = delete;

    private:
        JibList& list_;
    };

private:
    int takeDeployId();
    void store(const Jib& jib);
    void stackAction(const Jib& frm, const Jib& to);

    std::vector<Jib> jibs_;
    int idDepInc_ = 0;  // above every deploy id in use
    std::vector<UnReAct> actions_;
    int cntUndo_ = 0;              // how many of the newest records are undone
    int grouping_ = 0;             // OneSteps alive
    bool hasGroupRecord_ = false;  // the step being made has its first record
};

}  // namespace velmora
