// UIEditPark: the texture board, whose tabs are the ground and the four slots of a jib.
#include "engine/widgets/Button.h"
#include "engine/widgets/Plate.h"
#include "engine/widgets/Slider.h"
#include "game/park/ParkEditor.h"
#include "game/replay/CameraController.h"
#include "game/ui/Thumbnail.h"
#include "game/ui/UIEditPark.h"

namespace velmora {
namespace {

// Rails, rail lines and the container have boards of their own.
int tabFor(int idp, bool isSelected) {
    const bool isRail = (idp >= 25 && idp <= 29) || (idp >= 35 && idp <= 40) || idp == 65 || idp == 66 || idp == 71 ||
                        (idp >= 508 && idp <= 510);
    if (!isSelected) return UIEditPark::kTabBank;
    return isRail ? UIEditPark::kTabRail : idp == 44 ? UIEditPark::kTabContainer : UIEditPark::kTabBank;
}

}  // namespace

void UIEditPark::toTexAll() {
    if (TextureBoard->IsActive()) return EndTex();
    toTex();
    btnTexAll->Owner().SetActive(true);
}

void UIEditPark::toTexEach() {
    if (TextureBoard->IsActive()) return EndTex();
    toTex();
    btnTexEach->Owner().SetActive(true);
}

void UIEditPark::toTex() {
    showButtons(false);
    TextureBoard->SetActive(true);
    // The board lies over the camera's turning slider, which would show through it.
    cameraController->sliderH->Owner().SetActive(false);
    for (const Handle<Button>& tab : btnsTabTex) tab->Owner().SetActive(true);
    nowTabTex = -1;
    toChangeTexTab(tabFor(parkEditor->SelectIdp, static_cast<bool>(parkEditor->SelectTransform)));
}

void UIEditPark::toChangeTexTab(int ti) {
    // The tab on show is lit in the player's cyan.
    constexpr Color kShown{0.12f, 0.86f, 0.95f, 0.38f};
    constexpr Color kOthers{0, 0.02f, 0.08f, 0.55f};
    if (ti == nowTabTex) return;
    for (int i = 0; i < static_cast<int>(imgsTabTex.size()); ++i) imgsTabTex[i]->color = i == ti ? kShown : kOthers;
    texBankBoard->SetActive(ti <= kTabEdge);
    texRailBoard->SetActive(ti == kTabRail);
    texCtnBoard->SetActive(ti == kTabContainer);
    nowTabTex = ti;
    // The ground's board is the bank's, with the floors on it.
    for (int j = 0; j < static_cast<int>(imgsThmTex.size()); ++j) {
        if (imgsThmTex[j]->Owner().IsActiveInScene()) imgsThmTex[j]->Show(PictureOfMaterial(ti, j));
    }
}

void UIEditPark::toChangeTex(int j) {
    parkEditor->ToChangeTex(nowTabTex, j);
    isChangeTex = true;
}

}  // namespace velmora
