// Which jib a bot goes for, and the points on it that it steers by.
#include <algorithm>
#include <map>

#include "engine/core/Random.h"
#include "engine/physics/Body.h"
#include "engine/scene/Scene.h"
#include "game/data/DB.h"
#include "game/modes/SkaterAI.h"
#include "game/park/Jib.h"
#include "game/skater/Skater.h"
#include "game/skater/SkaterState.h"

namespace velmora {
namespace {

// By kind: how far ahead of its origin a ramp's lip is, and how high.
const std::map<int, Vec2> kLips = {
    {5, {2, 1.5f}}, {8, {1.5f, 1.5f}}, {9, {1.5f, 2}}, {10, {0.5f, 2.5f}}, {17, {2, 1.5f}}};

bool isBattle() {
    return DB::instance().gameMode == DB::GameMode::BATTLE;
}

// Whatever lacks this prefix is handled as a ramp, so every name that railsOf returns must keep
// it. Otherwise aimAtRamp would look up a kind that kLips may not hold, and at() throws.
bool isRail(const Object& target) {
    return target.name.starts_with("col");
}

// The names of the grind triggers that a bot may aim at.
std::vector<const char*> railsOf(const Object& jib) {
    const int kind = KindInName(jib.name);
    const float pitch = jib.EulerAngles().x;
    // The two pitch tests allow 12 degrees of tilt either way, as a tilt of -5 reads as 355.
    const bool isLevel = jib.Parent()->EulerAngles().x == 0 && (pitch <= 12 || pitch >= 348);

    if (kind == 3 || kind == 4) return {"colYoko1", "colYoko2"};
    if (kind == 42 || kind == 43) return {"colTate1", "colTate2", "colYoko1", "colYoko2"};
    if (isLevel && kind >= 20 && kind <= 24) return {"col", "col (1)"};
    if (isLevel && ((kind >= 25 && kind <= 29) || (kind >= 35 && kind <= 40))) return {"col"};
    return {};
}

// A rail as it lies for a skater who is at `from`.
struct RailLine {
    // The rail's own forward axis may point either way, so it is flipped where needed to lead away
    // from `from`. A trigger of z scale 4 under a parent of scale 1.5 gets a half length of 3, and
    // NearEnd() is then 3 m before the centre.
    RailLine(const Object& rail, Vec3 from)
        : center(rail.Position()),
          along(Dot(center - from, rail.Forward()) > 0 ? rail.Forward() : -rail.Forward()),
          halfLength(rail.LocalScale().z * rail.Parent()->LocalScale().z / 2) {}

    Vec3 NearEnd() const { return center - along * halfLength; }

    // Must stay declared ahead of `along`, whose initialiser reads it: members are initialised in
    // this order.
    Vec3 center;
    Vec3 along;  // away from the skater
    float halfLength;
};

bool isWorthTrying(const Object& target, Vec3 from) {
    const Vec3 at = target.Position();
    if (isRail(target)) {
        const int kind = KindInName(target.Parent()->name);
        // A rail whose parent is tilted by a degree or more is refused only as a target from the
        // ground. It stays in jibs_, where canComeDownOn may still pick it.
        return !(isBattle() && (kind == 42 || kind == 43)) && target.Parent()->EulerAngles().x < 1 &&
               at.y <= from.y + 1.7f;
    }
    if (at.y > from.y + 1) return false;
    if (!isBattle()) return true;

    // An arena's walls are quarter pipes too; only the two at its ends count, and only half the time.
    const int kind = KindInName(target.name);
    if (kind == 10) return std::abs(at.x) < 45 && (std::abs(at.z) < 53 || Random::Value() <= 0.5f);
    return kind != 17;
}

struct Candidate {
    Object* target;
    float angle;  // how much more the skater must turn than the jib is turned
    float distance;
    float angleIsFront;  // how far off the jib's own axis the skater is
    int numSort = 0;     // its places in the three rankings, added up
};

// Adds each candidate's place, from 0, to its sum, so places of 0, 2 and 1 make 3 and the lowest
// sum wins. The sort is stable: equal keys keep the order of the ranking before, though they still
// get different places.
template <class Key>
void rankBy(std::vector<Candidate>& candidates, Key key) {
    std::ranges::stable_sort(candidates, {}, key);
    for (int place = 0; Candidate & candidate : candidates) candidate.numSort += place++;
}

}  // namespace

void SkaterAI::setJibs() {
    // Starting from empty lets this run again without doubling entries. The order of filling
    // matters too, because GetTargetAir takes the first rail that fits.
    jibs_.clear();
    for (const char* tag : {"Jib", "JibChild"}) {
        for (Object* jib : Owner().GetScene().FindWithTag(tag)) {
            const Vec3 reach = glm::abs(jib->Position());
            if (isBattle() && std::max(reach.x, reach.z) > 90) continue;
            if (kLips.contains(KindInName(jib->name))) jibs_.emplace_back(jib);
            for (const char* rail : railsOf(*jib)) jibs_.emplace_back(jib->FindChild(rail));
        }
    }
}

void SkaterAI::GetTarget() {
    const float speed = skater_->Rigi->Speed();
    std::vector<Candidate> candidates;
    for (Object* target : jibs_) {
        if (!target || !target->IsActiveInScene() || !isWorthTrying(*target, traPos_)) continue;
        Vec3 entry = target->Position();
        Vec3 along = target->Forward();
        if (isRail(*target)) {
            const RailLine rail(*target, traPos_);
            entry = rail.NearEnd();
            along = rail.along;
        }
        const float offAxis = Angle(along, entry - traPos_);
        // Below 1 m/s the heading says little, so the turn counts as 0 for all. The ranking by
        // turn then repeats the one by angleIsFront, which so weighs double. When moving, a jib 40
        // degrees off the heading and 30 off its own axis gets 10.
        candidates.push_back(
            {target, speed < 1 ? 0 : Angle(traFor_, entry - traPos_) - offAxis, Distance(entry, traPos_), offAxis});
    }
    if (candidates.empty()) {
        targetType_ = TargetType::NOJIB;
        return;
    }

    rankBy(candidates, &Candidate::angleIsFront);
    rankBy(candidates, [](const Candidate& c) { return std::abs(c.angle); });
    rankBy(candidates, &Candidate::distance);
    // A height difference above half a metre costs one place, enough to decide between close sums.
    // Sums that are still equal keep the order by distance, the last ranking made.
    for (Candidate& c : candidates) c.numSort += std::abs(c.target->Position().y - traPos_.y) > 0.5f ? 1 : 0;
    std::ranges::stable_sort(candidates, {}, &Candidate::numSort);

    const auto hasRunUp = [](const Candidate& c) { return c.distance > 5 && c.angleIsFront < 80; };
    // The search stops short of the last candidate, so there is always one to dereference. When no
    // earlier one has a run-up, the last in the ranking is taken without the test.
    Object& chosen = *std::find_if(candidates.begin(), candidates.end() - 1, hasRunUp)->target;

    const bool isBehind = Angle(traFor_, chosen.Position() - traPos_) > 150;
    if (isBehind && speed > 5 && skater_->skst->state != SkaterState::State::GRIND) onBrake_ = true;
    if (!isRail(chosen)) return aimAtRamp(chosen);
    // Has to be compared before aimAtRail overwrites targetJib_.
    if (&chosen == targetJib_) flgResetApproach_ = true;
    aimAtRail(chosen, /*onAir=*/false);
}

void SkaterAI::aimAtRail(Object& rail, bool onAir) {
    constexpr float kInset = 0.5f;  // m inside either end
    const RailLine line(rail, traPos_);
    targetJib_ = rail;
    targetType_ = TargetType::GRIND;
    targetJibPosition_ = line.center;
    targetRh_ = line.center.y;
    jibFor_ = line.along;

    // From the air, it is wherever on the rail the jump will end.
    const float flight = skater_->Rigi->Speed() * 1.7f - 2 * (line.center.y - traPos_.y);
    // With 6 m/s and a rail 1 m higher, the flight is 10.2 - 2 = 8.2 m; from 10 m away the bot
    // meets the rail 1.8 m before its centre. A flight longer than the distance gives a negative
    // value, a point past the centre. On the ground, a half length of 3 gives 2.5, just inside the
    // near end.
    const float beforeCenter = onAir ? Distance(traPos_, line.center) - flight : line.halfLength - kInset;
    randPosHoriz_ = Horizontal(line.center) - line.along * beforeCenter;
    grindEndPos_ = line.center + line.along * (line.halfLength - kInset);
}

void SkaterAI::aimAtRamp(Object& ramp) {
    const Vec3 scale = ramp.LocalScale();
    const Vec2 lip = kLips.at(KindInName(ramp.name));
    targetJib_ = ramp;
    targetType_ = TargetType::AIR;
    // A ramp wider than 2 is aimed at right of its middle: by 1 m for a scale of 5.
    targetJibPosition_ = ramp.Position() + ramp.Right() * (scale.x > 2 ? 0.2f * scale.x : 0);
    jibFor_ = ramp.Forward();
    jfo_ = lip.x;
    radius_ = scale.x + 4;
    // The offsets in kLips are for an unscaled ramp. Kind 5 with a z scale of 2 has its lip 4 m
    // ahead of the aimed point.
    targetLipPos_ = targetJibPosition_ + jibFor_ * (lip.x * scale.z) + kUp * (lip.y * scale.y);
    randPosHoriz_ = grindEndPos_ = kZero;
}

void SkaterAI::GetTargetAir() {
    if (jibs_.empty()) {
        targetType_ = TargetType::NOJIB;
        return;
    }
    // Within about 26 degrees of straight up, the current target and its points are kept.
    if (Normalized(skater_->Rigi->Velocity()).y > 0.9f) return;

    randPosHoriz_ = grindEndPos_ = targetLipPos_ = kZero;
    targetType_ = TargetType::NONE;
    const auto rail =
        std::ranges::find_if(jibs_, [this](const Object* target) { return target && canComeDownOn(*target); });
    // Without an earlier target no rail is aimed at, and the type stays NONE.
    if (targetJib_ && rail != jibs_.end()) aimAtRail(**rail, /*onAir=*/true);
}

bool SkaterAI::canComeDownOn(const Object& rail) const {
    if (!isRail(rail) || !rail.IsActiveInScene()) return false;
    const RailLine line(rail, traPos_);
    const Vec3 toRail = Horizontal(line.NearEnd() - traPos_);
    const float rise = line.center.y - traPos_.y;

    const bool isWithinHeight = std::abs(line.along.y) > 0.1f ? std::abs(rise) <= 3 : rise >= -2.5f && rise <= 2.6f;
    // A higher rail shortens the reach by twice the rise: at 5 m/s and 1 m up, the near end must
    // be closer than 9 - 2 = 7 m.
    const bool isWithinReach = Length(toRail) < Length(skater_->GetHorizVelocity()) * 1.8f - 2 * rise;
    return isWithinHeight && isWithinReach && Angle(traFor_, toRail) < 20 && Angle(line.along, toRail) < 15;
}

}  // namespace velmora
