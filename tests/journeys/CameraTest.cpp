// The cameras of the menus, the park editor and replays.
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/skater/Skater.h"
#include "journeys/Journey.h"
#include "support/ParkTexts.h"

namespace velmora {
namespace {

// Drives the one camera rig through its menu, park design and replay roles, with scripted touches
// and direct calls, and checks the pose that results. Each test starts with the menu open over a
// park of one jib. Steps within a test build on each other: distance, focus and fingers still down
// carry over.
class Cameras : public Journey {
protected:
    void SetUp() override {
        StartInPark({Placed(5)});
        Play("tap UIController.BtnMenu");
        camera = Scene::Current().FindComponent<CameraController>();
        camera->parkEditor->SelectEnd();
    }

    Vec3 Position() const { return camera->Owner().Position(); }

    Handle<CameraController> camera;
};

TEST_F(Cameras, InTheMenuADragTurnsTheSkaterAndATapDoesNot) {
    int taps = 0;
    camera->onFreeTap.Add(camera.Get(), [&taps] { ++taps; });
    const float before = Player().Tra->EulerAngles().y;
    Play("touch 1 down 400 300\ntouch 1 move 500 300\ntouch 1 up");
    // The finger slides 100 to the right and the skater turns by -30 degrees, 0.3 for each unit of
    // travel.
    EXPECT_NEAR(Player().Tra->EulerAngles().y, before - 30, 0.1f);
    EXPECT_EQ(taps, 0);

    Play("touch 1 down 400 300\ntouch 1 up\ntap UIMainMenu.btnSetting");
    EXPECT_NEAR(Player().Tra->EulerAngles().y, before - 30, 0.1f);
    // Two taps were made, but the one that lands on the button is not a free tap, so the count
    // stays at 1.
    EXPECT_EQ(taps, 1);
}

TEST_F(Cameras, TheDesignCameraOrbitsZoomsAndPansAboutItsFocus) {
    camera->SetDesignPosition(50);
    EXPECT_NEAR(camera->GetCamDist(), 100, 0.1f);
    EXPECT_NEAR(camera->Owner().EulerAngles().x, 54, 0.1f);
    // This brings the heading onto the z axis, so that the sideways pans below can be read from x
    // alone.
    Play("tap CameraController.sliderH");
    EXPECT_NEAR(camera->Owner().Forward().x, 0, 0.01f);
    EXPECT_LT(Length(camera->GetFrontPosition(false)), 0.1f);

    camera->SetAutoZoom(40);
    Play("wait 0.5");
    EXPECT_NEAR(camera->GetCamDist(), 65, 0.1f);

    // A pinch keeps the pan off for a moment.
    Play("touch 1 down 400 300\ntouch 2 down 500 300\ntouch 2 move 600 300\ntouch 2 up");
    // The gap between the fingers grows from 100 to 200, which takes 9.75 off 65 and leaves 55.25.
    // Finger 1 stays down for the drags that follow.
    EXPECT_NEAR(camera->GetCamDist(), 65 - 15 * 0.65f, 0.1f);
    camera->SetCameraDrag();
    Play("touch 1 move 472 300");
    camera->DragCameraUpdate();
    EXPECT_EQ(camera->EndCameraDrag(), 0);

    // Called for its effect on the camera, which shifts sideways; the pan below is measured from
    // there.
    camera->GetFrontPosition(/*isNoJib=*/true);
    const float aside = Position().x;
    EXPECT_GT(aside, 0.9f);

    // Without this wait the pinch would still hold off the pan.
    Play("wait 0.5");
    camera->SetCameraDrag();
    Play("touch 1 move 400 300");
    camera->DragCameraUpdate();
    EXPECT_NEAR(Position().x - aside, camera->GetCamDist() / 10, 0.05f);

    const Vec3 focus = camera->GetFrontPosition(false);
    camera->parkEditor->AppearJib(5, /*zoom=*/true);
    EXPECT_LT(Distance(camera->parkEditor->SelectTransform->Position(), focus), 0.01f);
}

TEST_F(Cameras, TheFollowCameraKeepsItsHeadingOverAStandingSkater) {
    camera->StartEndReplay(true);
    camera->SetPosReplay({0, 1, 5}, {0, 1, 3}, 0, -0.5f);
    EXPECT_LT(Distance(Position(), {0, 1, 2.5f}), 0.01f);
    camera->SetPosReplay({0.1f, 1, 5}, {0, 1, 5}, 0.5f, -0.5f);
    // The camera sits 2.5 behind the first point, on the line from the second: 0.1 - 2.5 = -2.4. A
    // gap of 0.1 is enough to give the direction.
    EXPECT_LT(Distance(Position(), {-2.4f, 1, 5}), 0.01f);

    camera->SwitchRepType();
    camera->StartEndReplay(true);
    EXPECT_EQ(camera->mainCam->fieldOfView, 20);
    camera->StartEndReplay(false);
    EXPECT_EQ(camera->mainCam->fieldOfView, 60);
}

}  // namespace
}  // namespace velmora
