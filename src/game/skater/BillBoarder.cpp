#include "game/skater/BillBoarder.h"

#include "engine/render/Camera.h"
#include "engine/render/Text3D.h"
#include "game/data/DB.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"

namespace velmora {
namespace {

// In a battle, the lines of far skaters would only be clutter.
float scaleAt(float distance) {
    const float scale = distance / 30 + 0.2f;
    if (DB::instance().gameMode != DB::GameMode::BATTLE) return scale * 1.8f;
    return scale > 2.2f ? 0 : scale;
}

}  // namespace

void BillBoarder::onCreate() {
    skater_ = Owner().GetInParents<Skater>();
    txm_ = Owner().Require<Text3D>();
}

void BillBoarder::onFrame() {
    const Camera* camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    Owner().LookAt(eye);
    if (!IsScale) return;
    if (txm_->text == "0" || txm_->text == "-") return Owner().SetLocalScale(kZero);

    // The camera sees the line from behind, so it is mirrored, unless the stance has done that already.
    const Vec3 base = skater_->Owner().Position();
    const float scale = scaleAt(Distance(base, eye));
    Owner().SetLocalScale({skater_->IsSwitched() ? scale : -scale, scale, scale});
    Owner().SetPosition(Lerp(Owner().Position(), base + kUp * (heightAt(scale) + 0.2f), 0.05f));
}

float BillBoarder::heightAt(float scale) const {
    using enum SkaterState::State;
    const bool isLow = skater_->skst && skater_->skst->Is({CROUCH, OLLIE});
    return IsRankNumber ? scale / 1.5f + (isLow ? 1.45f : 1.75f) : scale / 5 + (isLow ? 1.4f : 1.7f);
}

}  // namespace velmora
