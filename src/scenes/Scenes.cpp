/*
 * Registers the play scenes by name and assembles what they share. BuildPlayScene makes the park
 * and the camera first, then puts the controllers on "Attach" and passes them to the connector and
 * the screens, which get their references from them. The order matters, because later steps
 * dereference what earlier ones have set. The battle scene starts from that result and fetches the
 * controllers back from the returned object before it adds its own.
 */
#include "scenes/Scenes.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Resources.h"
#include "engine/core/Settings.h"
#include "engine/render/Sun.h"
#include "engine/scene/Scene.h"
#include "game/data/ConnectLocal.h"
#include "game/modes/BattleManager.h"
#include "game/modes/MissionManager.h"
#include "game/modes/ProgressManager.h"
#include "game/modes/TimeManager.h"
#include "game/online/Connect.h"
#include "game/online/ConnectDynamoDB.h"
#include "game/online/ConnectLambda.h"
#include "game/online/ConnectStrage.h"
#include "game/online/RoomView.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/GameSound.h"
#include "game/ui/PictureController.h"
#include "game/ui/SmallWidgets.h"
#include "game/ui/UIController.h"
#include "game/ui/UIDialog.h"
#include "game/ui/UITerms.h"
#include "game/ui/WordFilter.h"
#include "scenes/AmusementPark.h"
#include "scenes/CameraRig.h"
#include "scenes/ParkScenery.h"
#include "scenes/SkaterPeer.h"
#include "scenes/screens/AdScreen.h"
#include "scenes/screens/BattleScreen.h"
#include "scenes/screens/DialogScreen.h"
#include "scenes/screens/ExchangeScreen.h"
#include "scenes/screens/HeaderScreen.h"
#include "scenes/screens/MainMenuScreen.h"
#include "scenes/screens/MissionScreen.h"
#include "scenes/screens/OutfitScreen.h"
#include "scenes/screens/ParkBrowserScreen.h"
#include "scenes/screens/ParkEditScreen.h"
#include "scenes/screens/ReplayScreen.h"
#include "scenes/screens/SettingsScreen.h"
#include "scenes/screens/SkateScreen.h"
#include "scenes/screens/TermsScreen.h"
#include "scenes/screens/TrickBattleScreen.h"
#include "scenes/screens/TrickRows.h"
#include "scenes/screens/TrickScreen.h"
#include "scenes/screens/VisitorScreen.h"

namespace velmora {
namespace {

void addSound(Object& attach) {
    // The ride loop gets a source to itself, so it can go on while audioSe plays other effects.
    GameSound& sound = attach.Add<GameSound>();
    sound.audioSe = attach.Add<AudioSource>();
    sound.audioSeRide = attach.Add<AudioSource>(Resources::Load<const Sound>("Sound/ride"), /*loop=*/true);
}

}  // namespace

void AddBattleMusic(Object& attach, GameSound& sound) {
    sound.audioBgmWait = attach.Add<AudioSource>(Resources::Load<const Sound>("Sound/bgmWait"), /*loop=*/true);
    // This source isn't asked to loop, unlike the one for the waiting tune.
    sound.audioBgmBattle = attach.Add<AudioSource>(Resources::Load<const Sound>("Sound/bgmBattle"));
}

namespace {

// ConnectDynamoDB gets the controller directly, beside the reference that Connect holds. The
// controller's progressManager must be set before this call, since RoomObjects is stored through
// it.
void addConnector(Scene& scene, UIController& controller) {
    Object& connector = scene.AddObject("Connector");
    Connect& connect = connector.Add<Connect>();
    connect.connectLocal = connector.Add<ConnectLocal>();
    connect.connectLambda = connector.Add<ConnectLambda>();
    connect.connectStrage = connector.Add<ConnectStrage>();
    connect.connectDynamoDB = connector.Add<ConnectDynamoDB>();
    connect.connectDynamoDB->_uic = controller;
    connect._uic = controller;
    controller.progressManager->roomObjects = connector.Add<RoomObjects>();
}

void addScreens(Scene& scene, UIController& controller, ProgressManager& progress) {
    // The dialog goes first because the terms panel is given the dialog's object as its gob.
    controller.dialog = AddDialog(scene);
    controller.dialog->uiController = controller;
    controller.uiTerms = AddTerms(scene);
    controller.uiTerms->gob = controller.dialog->Owner();
    AddSkateScreen(scene, controller, progress);
    AddReplayScreen(scene, controller, progress);
    AddMainMenu(scene, controller);
    AddTrickScreen(scene, controller);
    AddTrickBattlePanel(scene, controller);
    AddHeader(scene, controller);
    AddOutfitScreen(scene, controller);
    AddExchangeScreen(scene, controller);
    AddSettingsScreen(scene, controller);
    AddMissionList(scene, controller);
    AddParkBrowser(scene, controller);
    AddParkEditScreen(scene, controller);
    // AddAdScreen reads the score and player widgets through controller.goUiOnSkate, so it has to
    // stay behind the call that sets it.
    AddAdScreen(scene, controller);
    AddVisitorList(scene, controller);
}

}  // namespace

// What every play scene holds: the park, the camera, the sound, the screen and progress controllers, the cloud and
// the screens. The "Attach" object that carries the controllers.
Object& BuildPlayScene(Scene& scene) {
    ParkEditor& park = AddPark(scene);
    CameraController& camera = AddCameraRig(scene);
    camera.parkEditor = park;
    park.cameraController = camera;

    Object& attach = scene.AddObject("Attach");
    addSound(attach);
    // AddPark has made the sun by now; a search before that call would find none.
    attach.Add<FpsView>().light = scene.FindComponent<Sun>();

    UIController& controller = attach.Add<UIController>();
    controller.pictureController = attach.Add<PictureController>();
    controller.wordFilter = attach.Add<WordFilter>();
    ProgressManager& progress = attach.Add<ProgressManager>();
    progress.isDeleteData = Settings::Current().Flag("store.delete_at_start");
    controller.progressManager = progress;
    progress.uiController = controller;
    controller.parkEditor = progress.parkEditor = park;
    controller.cameraController = progress.cameraController = camera;

    addConnector(scene, controller);
    addScreens(scene, controller, progress);
    // MissionManager joins "Attach" only here, once the connector and the other screens have been
    // built.
    AddMissionPlay(scene, controller, attach.Add<MissionManager>());
    return attach;
}

namespace {

void buildSoloPark(Scene& scene) {
    // The returned "Attach" is dropped, since solo play adds nothing more to it.
    BuildPlayScene(scene);
}

// A play scene with the battle's controller, clock, overlay and music; the room it joins builds the arena.
void buildBattlePark(Scene& scene) {
    Object& attach = BuildPlayScene(scene);
    // Require relies on BuildPlayScene having put both components on "Attach".
    UIController& controller = attach.Require<UIController>();
    ProgressManager& progress = attach.Require<ProgressManager>();
    BattleManager& battle = attach.Add<BattleManager>();
    TimeManager& clock = attach.Add<TimeManager>();
    battle.progressManager = progress;
    battle.timeManager = clock;
    // BuildPlayScene has already set this on the controller, so the battle shares the scene's one
    // camera controller.
    battle.cameraController = controller.cameraController;
    progress.battleManager = battle;
    progress.timeManager = clock;
    // The overlay comes after the battle, the clock and the progress manager have been given their
    // references to one another.
    AddBattleScreen(scene, controller, battle, clock);
    AddBattleMusic(attach, attach.Require<GameSound>());
}

}  // namespace

void RegisterScenes() {
    // The skater prefab and the rows are registered ahead of the scenes, so they are in place
    // whichever scene is built first.
    RegisterSkaterPeer();
    RegisterTrickRows();
    RegisterVisitorRows();
    Scene::Register("SoloPark", buildSoloPark);
    Scene::Register("BattlePark", buildBattlePark);
    Scene::Register("AmusementPark", BuildAmusementPark);
}

}  // namespace velmora
