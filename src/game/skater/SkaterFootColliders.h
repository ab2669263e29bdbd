// Which of five areas round a skater's feet are touching something, and the trigger that stands for one of them.
#pragma once

#include <bitset>

#include "engine/scene/Component.h"

namespace velmora {

class SkaterFootColliders : public Component {
public:
    enum FootArea { CENTER, FRONTRIGHT, FRONTLEFT, BACKRIGHT, BACKLEFT };

    void SetTriggerEnter(FootArea fa) { areas_.set(fa); }
    void SetTriggerExit(FootArea fa) { areas_.reset(fa); }
    bool IsFoot(FootArea ft) const { return areas_[ft]; }
    int GetFootNum() const { return static_cast<int>(areas_.count()); }

private:
    std::bitset<5> areas_{0b11111};  // a skater starts out standing
};

class FootCol : public Component {
public:
    Handle<SkaterFootColliders> sfc;
    SkaterFootColliders::FootArea footArea = SkaterFootColliders::CENTER;

private:
    void onTriggerEnter(Collider&) override { sfc->SetTriggerEnter(footArea); }
    void onTriggerExit(Collider&) override { sfc->SetTriggerExit(footArea); }
};

}  // namespace velmora
