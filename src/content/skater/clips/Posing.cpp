#include "content/skater/clips/Posing.h"

#include <algorithm>

namespace velmora::clips {
namespace {

struct Side {
    float sign;  // of x
    Bone collar, arm, forearm, hand, fingers, thigh, shin, foot;
};

using enum Bone;
constexpr Side kLeftSide{-1, CollarL, ArmL, ForearmL, HandL, FingersL, ThighL, ShinL, FootL};
constexpr Side kRightSide{1, CollarR, ArmR, ForearmR, HandR, FingersR, ThighR, ShinR, FootR};

constexpr float kStraightest = 0.995f;  // of a limb's length; any nearer and the joint would snap

// From a bone's parent to the bone, at rest.
Vec3 offsetOf(Bone bone) {
    return Info(bone).joint - Info(Info(bone).parent).joint;
}

float lengthTo(Bone bone) {
    return Length(offsetOf(bone));
}

Vec3 flattened(Vec3 v, Vec3 axis) {
    return Normalized(v - axis * Dot(v, axis));
}

Quat partOf(Quat turn, float share) {
    return Slerp(kNoRotation, turn, share);
}

// Comes ever nearer to `limit` over the last `ease` of the way, instead of stopping dead at it.
float softened(float value, float limit, float ease) {
    const float beyond = value - (limit - ease);
    return ease <= 0 || beyond <= 0 ? value : limit - ease * std::exp(-beyond / ease);
}

// The rotation that points the bone above `end` along `direction`, with its front towards `front`.
Quat aimed(Bone end, Vec3 direction, Vec3 front) {
    return LookRotation(direction, front) * glm::inverse(LookRotation(offsetOf(end), kForward));
}

// Works in the model's space, from the hips outwards.
class Solver {
public:
    explicit Solver(const Pose& pose)
        : pose_(pose), deckAt_(Info(Board).joint + pose.deck), deckTurn_(Euler(pose.tilt)) {
        placeTrunk(pose.hips, kNoRotation);
        bendToGrips();
        aimHead();
        placeLeg(kLeftSide, pose.footL);
        placeLeg(kRightSide, pose.footR);
        placeArm(kLeftSide, pose.armL, pose.gripL);
        placeArm(kRightSide, pose.armR, pose.gripR);
        at(Board) = deckAt_ + pose.drop;
        turn(Board) = deckTurn_ * Euler(pose.spin);
    }

    PosedBones Bones() {
        PosedBones bones{{}, at(Hips), at(Board)};
        for (std::size_t i = 0; i < kBoneCount; ++i) {
            const Bone parent = kRig[i].parent;
            bones.rotations[i] = glm::normalize(parent == None ? turns_[i] : glm::inverse(turn(parent)) * turns_[i]);
        }
        return bones;
    }

private:
    Vec3& at(Bone bone) { return joints_[static_cast<std::size_t>(bone)]; }
    Quat& turn(Bone bone) { return turns_[static_cast<std::size_t>(bone)]; }

    Vec3 jointOf(Bone bone) { return at(Info(bone).parent) + turn(Info(bone).parent) * offsetOf(bone); }

    void place(Bone bone, Quat rotation) {
        at(bone) = jointOf(bone);
        turn(bone) = rotation;
    }

    // `point.y` counts from the grip tape.
    Vec3 onDeck(Vec3 point) const {
        return deckAt_ + deckTurn_ * (point + kUp * board::TopAt(point.z) - Info(Board).joint);
    }

    // 0 when the hand comes down past the rim and hooks under it; 1 when it comes edge on and pinches the deck.
    float pinchOf(const Grip& grip) const {
        const Vec3 toBody = Normalized(pose_.hips + kUp * 0.4f - onDeck({grip.spot.x, 0, grip.spot.y}));
        return SmoothStep(0.2f, 0.85f, Dot(toBody, deckTurn_ * outwardAt(grip)));
    }

    Vec3 knucklesFor(const Grip& grip) const {
        const Vec3 outward = outwardAt(grip);
        const Vec3 hooking = outward * 0.018f + kDown * 0.024f;
        // Under a kick the deck falls away towards the fingertips.
        const Vec3 pinching = outward * -0.006f + kDown * (0.034f + 0.02f * std::abs(outward.z));
        const Vec3 fromRim = Lerp(hooking, pinching, pinchOf(grip));
        return onDeck(Vec3(grip.spot.x, 0, grip.spot.y) + fromRim) + pose_.drop;
    }

    static Vec3 outwardAt(const Grip& grip) {
        const float straight = std::clamp(grip.spot.y, -board::kKickStart, board::kKickStart);
        return Normalized(Vec3(grip.spot.x, 0, grip.spot.y - straight));
    }

    // `stoop` is a further bend of the whole trunk, which the hips and the back share.
    void placeTrunk(Vec3 hips, Quat stoop) {
        const Quat facing = Euler(pose_.facing);
        at(Hips) = hips;
        turn(Hips) = partOf(stoop, 0.5f) * facing;
        place(Spine, partOf(stoop, 0.8f) * facing * Euler(pose_.spine * 0.5f));
        place(Chest, stoop * facing * Euler(pose_.spine));
    }

    // The shoulder follows the arm a little.
    void placeCollar(const Side& side, Vec3 armDirection) {
        const Vec3 atRest = turn(Chest) * offsetOf(side.forearm);
        place(side.collar, partOf(FromTo(atRest, armDirection), 0.17f) * turn(Chest));
    }

    // How much further the shoulder has to come for the hand to reach its grip.
    Vec3 shortfall(const Side& side, const Grip& grip) {
        const float reach = 0.97f * (lengthTo(side.forearm) + lengthTo(side.hand) + lengthTo(side.fingers));
        placeCollar(side, knucklesFor(grip) - jointOf(side.collar));
        const Vec3 gap = knucklesFor(grip) - jointOf(side.arm);
        return Normalized(gap) * std::max(Length(gap) - reach, 0.f);
    }

    void bendToGrips() {
        constexpr int kRounds = 8;
        constexpr float kStoopPerMetre = 90;  // degrees; the hips sink for the rest
        constexpr float kSinkShare = 0.3f;

        const float hold = std::max(pose_.gripL.hold, pose_.gripR.hold);
        if (hold <= 0) return;
        Vec3 sink = kZero;
        Quat stoop = kNoRotation;
        for (int round = 0; round < kRounds; ++round) {
            for (const auto& [side, grip] : {std::pair{kLeftSide, pose_.gripL}, {kRightSide, pose_.gripR}}) {
                if (grip.hold <= 0) continue;
                const Vec3 gap = shortfall(side, grip) * (grip.hold / hold);
                const Vec3 lever = Cross(Normalized(jointOf(side.arm) - at(Hips)), gap);
                stoop = AngleAxis(Length(lever) * kStoopPerMetre, lever) * stoop;
                sink += gap * kSinkShare;
                placeTrunk(pose_.hips + sink, stoop);
            }
        }
        placeTrunk(pose_.hips + sink * hold, partOf(stoop, hold));
    }

    void aimHead() {
        constexpr float kFurthest = 78;  // degrees from the chest
        const Quat wanted = Euler(pose_.look);
        const Quat head = Slerp(turn(Chest), wanted, kFurthest / std::max(Angle(turn(Chest), wanted), kFurthest));
        place(Neck, Slerp(turn(Chest), head, 0.45f));
        place(Head, head);
    }

    // Two-bone IK. The middle joint points towards `bulge`, which is the limb's front for a knee (`front` 1) and its
    // back for an elbow (-1). Both bones share the hinge, so neither twists against the other.
    void placeLimb(Bone middle, Bone end, Vec3 target, Vec3 bulge, float front) {
        const Bone root = Info(middle).parent;
        const float upper = lengthTo(middle);
        const float lower = lengthTo(end);
        const Vec3 along = Normalized(target - jointOf(root));
        const Vec3 aside = flattened(bulge, along);
        const float span = std::clamp(Distance(target, jointOf(root)), 0.15f, (upper + lower) * kStraightest);

        const float run = (span * span + upper * upper - lower * lower) / (2 * span);
        const Vec3 first = along * run + aside * std::sqrt(upper * upper - run * run);
        const Vec3 second = along * span - first;
        const Vec3 hinge = Cross(along, aside) * front;
        place(root, aimed(middle, first, Cross(hinge, first)));
        place(middle, aimed(end, second, Cross(hinge, second)));
    }

    // Carries a direction along with a limb that swings from hanging under `parent` to pointing along `limb`.
    Vec3 swungWith(Bone parent, Vec3 limb, Vec3 direction) {
        return FromTo(turn(parent) * kDown, limb) * (turn(parent) * direction);
    }

    void placeLeg(const Side& side, const Foot& foot) {
        constexpr float kHalfShoe = 0.045f;  // m, across
        const float rise = board::TopAt(foot.at.z + kHalfShoe) - board::TopAt(foot.at.z - kHalfShoe);
        const Quat slope = deckTurn_ * Euler(-Degrees(std::atan2(rise, 2 * kHalfShoe)), 0, 0);
        const Quat flat = partOf(slope, foot.onDeck) * Yaw(foot.yaw);
        const Vec3 sole = Lerp(foot.at, onDeck(foot.at), foot.onDeck);

        // An ankle bends only so far; in a deep squat the heel comes up instead.
        constexpr float kSupple = 44;  // degrees
        constexpr float kHighestHeel = 42;
        constexpr int kRounds = 3;
        float heel = foot.heel;
        for (int round = 1;; ++round) {
            standOn(side, foot, sole, flat, heel);
            const Vec3 shin = glm::inverse(turn(side.foot)) * (at(side.shin) - at(side.foot));
            const float strain = Degrees(std::atan2(shin.z, shin.y)) - kSupple;
            if (round == kRounds || strain <= 0) break;
            heel = std::max(heel, std::min(heel + 0.7f * strain, kHighestHeel));
        }
        turn(side.foot) = Slerp(turn(side.foot), turn(side.shin) * Euler(18, 0, 0), foot.loose);
    }

    void standOn(const Side& side, const Foot& foot, Vec3 sole, Quat flat, float heel) {
        constexpr float kSoleMiddle = (figure::kToeAhead - figure::kHeelBehind) / 2;
        constexpr float kBall = 0.165f;     // m ahead of the ankle
        constexpr float kKneeEase = 0.09f;  // m; a kick slows as the leg straightens
        const Vec3 pivot = kForward * (heel > 0 ? kBall : -figure::kHeelBehind);
        const Quat rolled = flat * Euler(heel, 0, 0);
        const Vec3 ankle =
            sole + flat * (pivot - kForward * kSoleMiddle) + rolled * (kUp * Info(side.foot).joint.y - pivot);

        // The knee follows the toes most of the way.
        const Vec3 leg = ankle - jointOf(side.thigh);
        const float toesIn = Dot(flat * kRight, swungWith(Hips, leg, kForward));
        const float toes = -Degrees(std::asin(std::clamp(toesIn, -1.f, 1.f)));
        const Vec3 knee = Yaw(0.75f * toes * (1 - foot.loose) + foot.knee * side.sign) * kForward;
        const float span = softened(Length(leg), lengthTo(side.shin) + lengthTo(side.foot), kKneeEase * foot.loose);
        placeLimb(side.shin, side.foot, jointOf(side.thigh) + Normalized(leg) * span, swungWith(Hips, leg, knee), 1);
        place(side.foot, rolled);
    }

    void placeArm(const Side& side, const clips::Arm& arm, const Grip& grip) {
        const Quat swing =
            turn(Chest) * Euler(0, 0, arm.out * side.sign) * Euler(-arm.forward, 0, 0) * Yaw(-arm.inward * side.sign);
        const Vec3 upper = swing * kDown;
        const Vec3 lower = swing * Euler(-arm.elbow, 0, 0) * kDown;
        const Vec3 knuckles = knucklesFor(grip);
        placeCollar(side, Lerp(upper, Normalized(knuckles - jointOf(side.collar)), grip.hold));

        const Vec3 shoulder = jointOf(side.arm);
        const Vec3 reach = Normalized(knuckles - shoulder);
        const Vec3 freeWrist = upper * lengthTo(side.forearm) + lower * lengthTo(side.hand);
        const Vec3 wrist = Lerp(freeWrist, knuckles - reach * lengthTo(side.fingers) - shoulder, grip.hold);
        // On its way to a grip the hand swings about the shoulder rather than cutting the corner.
        const float span = Lerp(Length(freeWrist), Distance(knuckles, shoulder) - lengthTo(side.fingers), grip.hold);
        const Vec3 freeElbow = FromTo(freeWrist, wrist) * (swing * Euler(-arm.elbow / 2, 0, 0) * kBack);
        const Vec3 grippingElbow = swungWith(Chest, wrist, {0.42f * side.sign, 0, -0.9f});
        placeLimb(side.forearm, side.hand, shoulder + Normalized(wrist) * span,
                  Lerp(freeElbow, grippingElbow, grip.hold), -1);
        placeHand(side, arm.fist, grip, reach);
    }

    void placeHand(const Side& side, float fist, const Grip& grip, Vec3 reach) {
        const Vec3 along = Normalized(offsetOf(side.hand));
        const Vec3 palm = Cross(along, kForward) * side.sign;

        // The palm turns to the rim, and the forearm takes half of that twist.
        const Vec3 wanted = glm::inverse(turn(side.forearm)) * deckTurn_ * (kUp * 0.6f - outwardAt(grip));
        const float twist = Degrees(std::atan2(Dot(wanted, Cross(along, palm)), std::abs(Dot(wanted, palm)) + 0.15f));
        const Quat halfTwist = AngleAxis(twist * grip.hold / 2, along);
        turn(side.forearm) *= halfTwist;
        const Quat straight = turn(side.forearm) * halfTwist;

        const Vec3 curlAxis = Cross(along, palm);
        const Quat free = straight * AngleAxis(6 + 14 * std::min(fist, 0.f), curlAxis);
        place(side.hand, Slerp(free, FromTo(straight * along, reach) * straight, grip.hold));
        const float curl = Lerp(22 + fist * (fist > 0 ? 65 : 22), Lerp(64.f, 10.f, pinchOf(grip)), grip.hold);
        place(side.fingers, turn(side.hand) * AngleAxis(curl, curlAxis));
    }

    const Pose& pose_;
    const Vec3 deckAt_;
    const Quat deckTurn_;
    std::array<Vec3, kBoneCount> joints_;
    std::array<Quat, kBoneCount> turns_;
};

}  // namespace

PosedBones Solve(const Pose& pose) {
    return Solver(pose).Bones();
}

}  // namespace velmora::clips
