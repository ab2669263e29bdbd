// The visitor list: who came to the player's released park in the last month, when, and what EX each visit brought.
// A park that was never released shows an invitation to release it instead.
#pragma once

#include <cstdint>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"

namespace velmora {

class Button;
class Label;
class Picture;
class UIController;
class Widget;
struct VisitorInfo;

// One visit.
class UIVisitorBar : public Component {
public:
    // ---- Set by the prefab ----

    Handle<Picture> imgFace;
    Handle<Label> txName, txTime, txEx;
    Handle<Button> btnThis;  // the whole row

    Action TapAction;

    void SetInfo(const VisitorInfo& vi);

private:
    void onCreate() override;
};

class UIVisitor : public Component {
public:
    static constexpr const char* kBarPrefab = "Prefab/ui/VisitorBar";
    static constexpr float kRowPitch = 150;  // a row and the gap below it

    // ---- Set by the scene ----

    Handle<UIController> uiController;
    Handle<Widget> goListContent;  // its children are the rows
    Handle<Label> txVisitorNum;    // every visit ever counted
    Handle<Object> goClose;        // the invitation
    Handle<Label> txCloseA, txCloseB;
    Handle<Object> goTxLists;  // the column titles

    // Fills the list at its first opening with rows; once it has them, they stay for the rest of the scene.
    void SetInfo();
    // In the current language.
    void ResetTextOnClose();
    bool IsActive() const;
    void Close();

    // The earliest visit that is listed: the server's time one calendar month back, as a TimeStamp. A month that has
    // no such day ends the day before, on its last.
    static std::int64_t CutOff(UtcTime now);

private:
    void makeRows();
};

}  // namespace velmora
