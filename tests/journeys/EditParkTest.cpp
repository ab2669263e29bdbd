// Designing the own park by touch, and riding what was built.
#include <fmt/core.h>

#include "engine/core/Device.h"
#include "engine/core/Files.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Widget.h"
#include "game/data/DB.h"
#include "game/data/DBJib.h"
#include "game/modes/ProgressManager.h"
#include "game/park/JibList.h"
#include "game/park/JibParts.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/UIEditPark.h"
#include "journeys/Ride.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

constexpr int kRail = 29;                 // a hand rail, 20 m long
constexpr Vec3 kRailAt{82, 0, 0};         // 38 m ahead of the start, on the skater's line
constexpr float kRailLength = 1.2f;       // times its own
constexpr int kSoldKind = kWarpGateKind;  // none in stock: it costs X

class EditPark : public Ride {
protected:
    static ParkEditor& Editor() { return *Scene::Current().FindComponent<ParkEditor>(); }
    static CameraController& Rig() { return *Editor().cameraController; }
    static Vec2 ScreenOf(Vec3 world) { return Vec2(Rig().mainCam->WorldToScreen(world)); }

    void OpenEditor() { Play("tap UIController.BtnMenu\nwait 0.5\ntap UIMainMenu.btnEditPark\nwait 1"); }

    // A finger down, held still a moment, slid in even steps, and lifted.
    void Swipe(Vec2 from, Vec2 to) {
        constexpr int kSteps = 10;
        std::string script = fmt::format("touch 1 down {} {}\nwait 0.05\n", from.x, from.y);
        for (int step = 1; step <= kSteps; ++step) {
            const Vec2 at = glm::mix(from, to, static_cast<float>(step) / kSteps);
            script += fmt::format("touch 1 move {} {}\n", at.x, at.y);
        }
        Play(script + fmt::format("wait 0.05\ntouch 1 up {} {}\nwait 0.1", to.x, to.y));
    }
    void TapAt(Vec3 world) {
        const Vec2 at = ScreenOf(world);
        Play(fmt::format("touch 1 down {0} {1}\ntouch 1 up {0} {1}\nwait 0.1", at.x, at.y));
    }

    // Drags a handle of the gizmo on show by that much of the world, from where the finger takes it.
    void DragHandle(Object& gizmo, const char* handle, Vec3 by) {
        ASSERT_TRUE(gizmo.IsActive()) << gizmo.name;
        const Vec3 from = gizmo.FindChild(handle)->Position();
        Swipe(ScreenOf(from), ScreenOf(from + by));
    }
    // Slides a slider's knob to that share of its track, 0 at one end and 1 at the other.
    void Slide(Slider& slider, float share) {
        const WidgetFrame frame = *slider.Owner().Require<Widget>().Frame();
        const Vec2 travel = frame.size - std::min(frame.size.x, frame.size.y);
        const auto at = [&](float along) { return frame.ToScreen(frame.size / 2.f + travel * (along - 0.5f)); };
        Swipe(at((slider.Value() - slider.min) / (slider.max - slider.min)), at(share));
    }

    // One unit of a turn or a scale drag is a twentieth of the camera's distance.
    static float Unit() { return Distance(Rig().mainCam->Owner().Position(), Selected().Position()) / 20; }

    static Object& Selected() { return *Editor().SelectTransform; }

    // Pans until the middle of the view lies on that point, as a player drags the ground.
    void LookAt(Vec3 point) {
        for (int pan = 0; pan < 4 && Distance(Rig().GetFrontPosition(false), point) > 3; ++pan) {
            const Vec3 shift = point - Rig().GetFrontPosition(false);
            const Vec2 middle(Device::Current().screenWidth / 2.f, Device::Current().screenHeight / 2.f);
            // The ground under the middle moves with the camera, opposite to the finger.
            Swipe(middle, middle - (ScreenOf(Rig().GetFrontPosition(false) + shift * 0.5f) - middle) * 2.f);
        }
    }

    static UIEditPark& Screen() { return *Scene::Current().FindComponent<UIEditPark>(); }

    // Opens the add board, scrolls it until the slot is in reach, and taps the slot.
    void Choose(int slot) {
        Play("tap UIEditPark.btnAdd\nwait 0.3");
        const std::string name = fmt::format("UIEditPark.btnsThmObject[{}]", slot);
        const auto middleOf = [](const Object& object) { return object.Require<Widget>().Frame()->Center(); };
        for (int scroll = 0; scroll < 8 && !CanTap(name); ++scroll) {
            const Vec2 board = middleOf(*Screen().AddBoard);
            const float away = middleOf(Screen().btnsThmObject[slot]->Owner()).y - board.y;
            const float by = std::clamp(-away, -300.f, 300.f);
            Play(
                fmt::format("touch 2 down {0} {1}\nwait 0.05\ntouch 2 move {0} {2}\ntouch 2 move {0} {3}\n"
                            "wait 0.05\ntouch 2 up {0} {3}\nwait 1",
                            board.x, board.y, board.y + by / 2, board.y + by));
        }
        Play("tap " + name + "\nwait 0.2");
    }
};

TEST_F(EditPark, AJibIsBuiltByTouchSavedAndRiddenAfterARestart) {
    StartInPark({Placed(0, {-60, 0, -90})});
    OpenEditor();
    DB& db = DB::instance();
    const int x = db.GetTotalX();

    // A kind that has run out is bought with X, and placed as a pair of gates. Undo takes the pair away and gives its
    // unit back; redo brings it again.
    Choose(kSoldKind);
    EXPECT_EQ(Screen().txAddPopXNum->text, "10");
    EXPECT_TRUE(Screen().goAddPopXThm->IsActive());
    Play("tap UIEditPark.btnAddPopYes\nwait 1");
    EXPECT_EQ(db.GetTotalX(), x - 10);
    EXPECT_EQ(Play("state")["jibs"], 3);
    EXPECT_EQ(db.dbJib->GetStockInfo(kSoldKind)->Remain, 0);
    Play("tap UIEditPark.btnUndo\nwait 0.2");
    EXPECT_EQ(Play("state")["jibs"], 1);
    EXPECT_EQ(db.dbJib->GetStockInfo(kSoldKind)->Remain, 1);
    Play("tap UIEditPark.btnRedo\nwait 0.2");
    EXPECT_EQ(Play("state")["jibs"], 3);
    EXPECT_EQ(db.dbJib->GetStockInfo(kSoldKind)->Remain, 0);
    const Vec3 gates = Selected().Position();
    TapAt(gates + Vec3(6, 0, 6));
    ASSERT_FALSE(Editor().SelectTransform) << "a tap on the ground lets go";

    // The rail comes where the camera looks.
    LookAt(kRailAt);
    Choose(kRail);
    EXPECT_EQ(Screen().txAddPopXNum->text, "0");
    Play("tap UIEditPark.btnAddPopYes\nwait 1.5");
    ASSERT_EQ(KindInName(Selected().name), kRail);
    Object& rail = Selected();

    // Round to look along +z, from beside the skater's line, and a little steeper.
    Slide(*Rig().sliderH, 0.5f);
    EXPECT_NEAR(Rig().mainCam->Owner().EulerAngles().y, 0, 1);
    Slide(*Rig().sliderV, 0.7f);
    EXPECT_NEAR(Rig().mainCam->Owner().EulerAngles().x, 63, 1);
    Play("wait 0.2");

    DragHandle(*Editor().cursorMove, "colMoveX", {kRailAt.x - rail.Position().x, 0, 0});
    DragHandle(*Editor().cursorMove, "colMoveZ", {0, 0, kRailAt.z - rail.Position().z});
    EXPECT_NEAR(rail.Position().x, kRailAt.x, 0.3f);
    EXPECT_NEAR(rail.Position().z, kRailAt.z, 0.3f);
    EXPECT_EQ(rail.Position().y, 0);

    // A quarter turn is 9 steps of 5 degrees, and a step is 0.75 units of drag across the screen: from 12.75 to 14.25
    // units. The finger comes down on the near side of the knob, where a unit takes it a little further.
    Play("tap UIEditPark.btnRot\nwait 0.1");
    DragHandle(*Editor().cursorRot, "colRotX", Rig().mainCam->Owner().Right() * (13.8f * Unit()));
    EXPECT_NEAR(rail.EulerAngles().y, 90, 0.01f);
    EXPECT_EQ(rail.EulerAngles().x, 0);

    // A scale along z grows as its handle goes out along -z, by a tenth for 0.5 units.
    Play("tap UIEditPark.btnScale\nwait 0.1");
    DragHandle(*Editor().cursorScale, "colScaleZ", -rail.Forward() * (Unit() * (kRailLength - 1) * 5));
    EXPECT_NEAR(rail.LocalScale().z, kRailLength, 1e-4f);

    // A copy comes out beside it; it is moved aside and given another rail.
    Play("tap UIEditPark.btnCopy\nwait 0.2");
    Object& copy = Selected();
    ASSERT_NE(&copy, &rail);
    Play("tap UIEditPark.btnMove\nwait 0.1");
    DragHandle(*Editor().cursorMove, "colMoveZ", {0, 0, 8});
    Play("tap UIEditPark.btnTexEach\nwait 0.3\ntap UIEditPark.btnsThmTex[20]\nwait 0.1\ntap UIEditPark.btnTexEach");
    EXPECT_EQ(RecordOf(copy).idMatRail, 20);

    const Jib built = RecordOf(rail);
    const Jib copied = RecordOf(copy);
    TapAt(copy.Position() + Vec3(0, 0, 8));
    ASSERT_FALSE(Editor().SelectTransform);
    Play("tap UIEditPark.btnReserve\nwait 0.2");
    EXPECT_TRUE(Shows("The current park has been saved."));
    Play("tap UIDialog.btnOk\ntap UIEditPark.btnEnd\nwait 0.5");
    EXPECT_TRUE(CanTap("UIMainMenu.btnEditPark"));

    // The next launch finds the same park, and the rail rides.
    Start();
    Play("wait 0.5");
    EXPECT_EQ(Play("state")["jibs"], 5);
    const auto found = [](const Jib& wanted) {
        for (const Jib& jib : Editor().jibList->Jibs()) {
            if (!jib.IsHidden() && jib.idPrefab == wanted.idPrefab && Distance(jib.pos, wanted.pos) < 0.01f &&
                Distance(jib.sca, wanted.sca) < 0.01f && jib.Materials() == wanted.Materials())
                return true;
        }
        return false;
    };
    EXPECT_TRUE(found(built));
    EXPECT_TRUE(found(copied));
    EXPECT_EQ(DB::instance().dbJib->GetStockInfo(kSoldKind)->Stock, 1);

    log.clear();
    PushOff();
    UntilDistance(17);
    Ollie();
    UntilState(GRIND);
    EXPECT_EQ(Player().grind->grindType, GrindType::RAIL);
}

TEST_F(EditPark, TheCameraPansZoomsAndATapPicksEvenTheThinnestRail) {
    constexpr Vec3 kBar{100, 0, 0};  // flat, and a few centimetres across
    StartInPark({Placed(35, kBar, {0, 90, 0})});
    OpenEditor();
    const Vec2 middle(Device::Current().screenWidth / 2.f, Device::Current().screenHeight / 2.f);

    LookAt(kBar);
    // Beside the bar, where a finger that means it comes down, but not further off.
    const Vec3 aside = Rig().mainCam->Owner().Right() * 0.6f;
    TapAt(kBar + aside * 5.f);
    EXPECT_FALSE(Editor().SelectTransform);
    TapAt(kBar + aside);
    ASSERT_TRUE(Editor().SelectTransform);
    EXPECT_EQ(KindInName(Selected().name), 35);
    TapAt(kBar + aside * 5.f);
    ASSERT_FALSE(Editor().SelectTransform);

    const Vec3 front = Rig().GetFrontPosition(false);
    Swipe(middle, middle + Vec2(200, 0));
    EXPECT_GT(Distance(Rig().GetFrontPosition(false), front), 10) << "a drag on the ground pans";
    ASSERT_FALSE(Editor().SelectTransform);

    // Fingers spreading come closer, and the wheel away from the player does too.
    float distance = Rig().GetCamDist();
    Play(
        fmt::format("touch 1 down {0} {1}\ntouch 2 down {2} {1}\ntouch 1 move {3} {1}\ntouch 2 move {4} {1}\n"
                    "touch 2 up {4} {1}\ntouch 1 up {3} {1}\nwait 0.5",
                    middle.x - 50, middle.y, middle.x + 50, middle.x - 250, middle.x + 250));
    EXPECT_LT(Rig().GetCamDist(), distance * 0.9f);
    distance = Rig().GetCamDist();
    Input::Current().Feed(WheelTurn{middle, 3});
    Play("wait 0.5");
    EXPECT_LT(Rig().GetCamDist(), distance * 0.9f);
    ASSERT_FALSE(Editor().SelectTransform) << "no gesture of two fingers picks";
}

// Dragged by a handle of the move gizmo, a jib goes where the finger goes on the ground, at its speed, from round the
// park and from low down to nearly overhead.
TEST_F(EditPark, AMovedJibFollowsTheFingerFromEveryAngle) {
    constexpr float kDrag = 4;  // m along the ground
    StartInPark({Placed(0, {-60, 0, -90})});
    OpenEditor();
    LookAt(kRailAt);
    Choose(kRail);
    Play("tap UIEditPark.btnAddPopYes\nwait 1.5");
    Object& rail = Selected();

    const struct {
        float round, up;  // the sliders' shares
    } kViews[] = {{0.5f, 0.1f}, {0.5f, 0.9f}, {0.15f, 0.5f}, {0.85f, 0.3f}, {0.3f, 0.7f}};
    for (const auto& [round, up] : kViews) {
        Slide(*Rig().sliderH, round);
        Slide(*Rig().sliderV, up);
        Play("wait 0.3");
        for (const auto& [handle, axis] : {std::pair{"colMoveX", kRight}, std::pair{"colMoveZ", kForward}}) {
            SCOPED_TRACE(fmt::format("{} from {:.2f} round and {:.2f} up", handle, round, up));
            const Vec3 before = rail.Position();
            DragHandle(*Editor().cursorMove, handle, axis * kDrag);
            const Vec3 moved = rail.Position() - before;
            EXPECT_NEAR(Dot(moved, axis), kDrag, kDrag * 0.1f) << "as far as the finger";
            EXPECT_LT(Length(moved - axis * Dot(moved, axis)), 0.3f) << "and only along the handle";
        }
    }
}

// A room joined, or left, while the editor is open makes the player's skater anew. That once took the camera to the
// menu's pose under the editor's boards, where the back key asked to quit and the sliders were gone.
TEST_F(EditPark, TheEditorKeepsItsCameraWhenThePlayersSkaterIsMadeAgain) {
    StartInPark({Placed(0, {-60, 0, -90})});
    OpenEditor();
    Scene::Current().FindComponent<ProgressManager>()->CreateSkater(0, 0, 0, false);
    Play("wait 0.2");
    EXPECT_TRUE(CanTap("CameraController.sliderV"));
    Play("back\nwait 0.5");
    EXPECT_FALSE(Shows("quit"));
    EXPECT_TRUE(CanTap("UIMainMenu.btnEditPark"));
}

TEST_F(EditPark, ASaveThatFailsSaysSoAndKeepsTheFileAndTheWork) {
    StartInPark({Placed(10, {100, 0, 0})});
    OpenEditor();
    const Path file = DB::instance().GetParkJsonPath();
    const std::string saved = ReadFile(file).value();

    Choose(0);
    Play("tap UIEditPark.btnAddPopYes\nwait 1");
    TapAt(Selected().Position() + Vec3(12, 0, 12));
    std::filesystem::create_directory(file.string() + ".tmp");  // as a full disk would, for this file alone
    Play("tap UIEditPark.btnReserve\nwait 0.2");
    EXPECT_TRUE(Shows("The park could not be saved."));
    Play("tap UIDialog.btnOk");
    EXPECT_EQ(ReadFile(file).value(), saved);
    EXPECT_TRUE(CanTap("UIEditPark.btnReserve"));
    EXPECT_TRUE(CanTap("UIEditPark.btnUndo"));

    std::filesystem::remove(file.string() + ".tmp");
    Play("tap UIEditPark.btnReserve\nwait 0.2");
    EXPECT_TRUE(Shows("The current park has been saved."));
    EXPECT_NE(ReadFile(file).value(), saved);
}

}  // namespace
}  // namespace velmora
