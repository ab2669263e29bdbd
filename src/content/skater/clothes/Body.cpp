// The bare figure, and the tattoos on it.
#include "content/skater/clothes/Clothes.h"

namespace velmora {
namespace {

constexpr int kSkin = 0, kUnderwear = 1;
constexpr float kKnuckles = 0.646f;  // along the arm

void sewTorso(Tailor& t) {
    using namespace torso;
    constexpr float kBriefs = 2, kBandeauFrom = 6, kBandeauTo = 8.3f;
    // Fills these rows at the front and the back, but leaves out the columns between the two hole
    // edges, where the arm joins.
    const auto beside = [&](float from, float to) {
        t.Piece(Zone::Torso, {0, from}, {kHoleFront, to});
        t.Piece(Zone::Torso, {kHoleBack, from}, {kSpine, to});
    };

    // An ink holds until the next one, so the pieces are grouped by slot. Their rows meet without
    // overlapping: the two branches of the bandeau end where the skin above begins.
    t.Ink(kUnderwear);
    t.Band(Zone::Torso, 0, kBriefs);
    t.Band(Zone::Leg, 0, 1);
    t.Ink(t.IsWoman() ? kUnderwear : kSkin);
    t.Band(Zone::Torso, kBandeauFrom, kArmpit);
    if (t.IsWoman()) beside(kArmpit, kBandeauTo);
    t.Ink(kSkin);
    t.Band(Zone::Torso, kBriefs, kBandeauFrom);
    beside(t.IsWoman() ? kBandeauTo : kArmpit, kShoulder);
    t.Band(Zone::Torso, kShoulder, kTop);

    // The collarbone, the navel, and a man's chest.
    t.Crease(Zone::Torso, {0.5f, 10.6f}, {3.4f, 10.1f});
    t.Crease(Zone::Torso, {0, 3.45f}, {0, 4.2f});
    if (!t.IsWoman()) t.Crease(Zone::Torso, {0.3f, 7.1f}, {3.5f, 7.05f});
}

// They hang a little curled, as a resting hand's do.
void sculptFingers(Tailor& t) {
    const float size = t.IsWoman() ? 0.85f : 1;
    const auto joint = [&](float along, float out, float ahead, float radius) {
        return Vec4(OnArm(along, out, ahead * size), radius * size);
    };

    t.On(Bone::HandR);
    // The thumb, on the hand's own bone, so that it does not bend with the fingers. A last radius
    // of 0 closes the tip.
    t.Sweep(6, 4,
            {joint(0.562f, -0.002f, 0.012f, 0.017f), joint(0.588f, -0.012f, 0.038f, 0.016f),
             joint(0.615f, -0.021f, 0.056f, 0.0115f), joint(0.643f, -0.027f, 0.062f, 0.0105f),
             joint(0.652f, -0.029f, 0.063f, 0)});

    t.On(Bone::FingersR);
    // From afar a single ball stands for the four fingers.
    if (t.IsFar()) return t.Ball(OnArm(kKnuckles + 0.025f, -0.008f, 0), {0.03f, 0.035f, 0.042f * size});
    for (const auto& [ahead, length] : {std::pair{0.033f, 0.92f}, {0.011f, 1.f}, {-0.011f, 0.94f}, {-0.032f, 0.76f}}) {
        const float reach = figure::kFingerLength * length * (t.IsWoman() ? 0.94f : 1);
        const auto at = [&, ahead = ahead](float part, float radius) {
            // The curl grows with the square of the way along: none at the knuckle, 0.07 of the
            // reach halfway and 0.27 at the end. The fingers also spread, by 12% at the end.
            return joint(kKnuckles + reach * part, -0.27f * reach * part * part, ahead * (1 + 0.12f * part), radius);
        };
        // Starting at -0.2, behind the knuckles, buries the open end in the hand.
        t.Sweep(5, 4, {at(-0.2f, 0.0125f), at(0.35f, 0.0112f), at(0.68f, 0.0102f), at(0.91f, 0.009f), at(0.98f, 0)});
    }
}

}  // namespace

void SewBody(Tailor& t) {
    t.BothSides([&] {
        sewTorso(t);
        t.Band(Zone::Arm, 0, arm::kKnuckles);
        // Starts at row 1, as sewTorso has already covered the leg above it with underwear.
        t.Band(Zone::Leg, 1, leg::kAnkle);
        sculptFingers(t);
        t.Noted({Zone::Foot}, [&] { SewBareFoot(t); });
    });
}

void SewTattoo(Tailor& t) {
    const auto film = [&](Zone zone, float round, Vec2 rows, float left) {
        // Counts the places before the band is sewn, so that the loop below changes just the new
        // vertices. It relies on places and vertices sharing their indices.
        const std::size_t first = t.Places().size();
        t.Band(zone, rows.x, rows.y, 0.0008f);
        // Heights are measured by the cloth's own `uv.y` rather than by row, so rows that are
        // unevenly spaced do not distort the picture. The first row becomes 0 and the last 1.
        const float top = t.At({zone, 0, rows.x}).uv.y, bottom = t.At({zone, 0, rows.y}).uv.y;
        for (std::size_t i = first; i < t.Places().size(); ++i) {
            Vec2& uv = t.Draft().vertices[i].uv;
            // Column 0 falls on `left` and column `round` on `left + 0.5`, so each limb stays in
            // its half of the picture.
            uv = {left + 0.5f * t.Places()[i].column / round, (uv.y - top) / (bottom - top)};
        }
    };
    t.BothSides([&] {
        film(Zone::Arm, arm::kRound, {0, arm::kWrist}, 0);
        film(Zone::Leg, leg::kRound, {5, 11}, 0.5f);
    });
}

}  // namespace velmora
