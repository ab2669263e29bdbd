// Inner and outer tops: one cut, let out and trimmed by a row of the table.
#include "content/skater/clothes/Tops.h"

namespace velmora {
namespace {

using namespace torso;
using enum Top::Feature;

// clang-format off
constexpr Top kInners[]{
    {2.2f,  0,    0.005f, Neck::Scoop,  0},                                  // singlet
    {1.1f,  0,    0.013f, Neck::Scoop,  kPiping},                            // jersey
    {1.1f,  3.7f, 0.014f, Neck::Crew,   kLogo},                              // tee
    {1.1f, 10,    0.014f, Neck::Crew,   kLogo | kCuffs},                     // long-sleeved tee
    {0.8f,  4.2f, 0.019f, Neck::Shirt,  kButtons | kChestPocket},            // short-sleeved shirt
    {0.7f, 10,    0.019f, Neck::Shirt,  kButtons | kChestPocket | kCuffs},   // flannel shirt
    {1.0f, 10, 0.023f, Neck::Hooded, kRibbed | kPouch},                   // hoodie
};

// The first two are the inner shirts, and the ninth is the backpack.
constexpr Top kOuters[]{
    // Taken by index, so a row inserted earlier in the inner table would change these two.
    kInners[4],
    kInners[5],
    {1.2f, 10, 0.022f, Neck::Crew,   kLogo | kRibbed},                       // sweatshirt
    {1.0f, 10, 0.023f, Neck::Hooded, kZip | kRibbed | kPouch},               // zip hoodie
    {0.5f, 10, 0.023f, Neck::Shirt,  kButtons | kSlashPockets | kCuffs},     // coach jacket
    {1.5f, 10, 0.026f, Neck::Rib,    kButtons | kRibbed | kSlashPockets | kVarsity},  // varsity jacket
    {1.4f,  0, 0.021f, Neck::Stand,  kZip | kQuilted},                       // down vest
    {1.8f, 10, 0.021f, Neck::Shirt,  kButtons | kFlapPockets | kCuffs},      // denim jacket
    {},
    {1.2f, 10, 0.024f, Neck::Stand,  kZip | kRibbed | kSlashPockets | kPiping},  // track jacket
};
// clang-format on

constexpr float kLapelFrom = 8;  // the row at which a half-open front parts
// Rows of the outer table. The empty row at 8 holds the backpack's place, so the indices after it
// stay right.
constexpr int kZipHoodie = 3, kVest = 6, kBackpack = 8;
constexpr Color kCream = Color::Hex(0xf1eadb), kSteel = Color::Hex(0xb9bcc0), kGold = Color::Hex(0xe3a92c);

Front frontOf(const WearRequest& request, const Top& top) {
    if (!top.Has(kButtons) && !top.Has(kZip)) return Front::Closed;
    // The zip hoodie and the vest read `type` in their own way and are never half open: 13 opens
    // the hoodie and 1 opens the vest. The other fastened tops take 1 as half open and 2 as open.
    if (request.key == "out" && request.item == kZipHoodie) return request.type == 13 ? Front::Open : Front::Closed;
    if (request.key == "out" && request.item == kVest) return request.type == 1 ? Front::Open : Front::Closed;
    return request.type == 1 ? Front::HalfOpen : request.type == 2 ? Front::Open : Front::Closed;
}

// What is worn under an outer is drawn in so far that the smallest outer still goes over it.
Fit fitOf(const WearRequest& request, const Top& top) {
    // The covered ease of 0.007 at the chest stays below the floor of 0.015 that outers get
    // further down, and likewise at the hips and limbs. The singlet, with an ease of 0.005, takes
    // the same close fit.
    if (request.covered || top.ease < 0.01f) {
        return {.chest = 0.007f, .hips = 0.014f, .neck = kUnderNeckEase, .drape = 0.3f, .limb = 0.005f};
    }
    const float size = SizeStep(request);
    // Judged by the table's ease, before the size is added, so changing size cannot turn an inner
    // fit into an outer one. The shirts, at 0.019, count as outer wherever they are worn.
    const bool isOuter = top.ease > 0.015f;
    // One size step is worth 0.006. A tee at 0.014 becomes 0.020 one step up, while a shirt at
    // 0.019 one step down would be 0.013 and is held at 0.015.
    const float ease = std::max(top.ease + 0.006f * size, isOuter ? 0.015f : 0.009f);
    const float leastAtHips = isOuter ? 0.02f : 0.014f;
    const bool isGathered = top.Has(kRibbed) || top.Has(kCuffs);
    return {.chest = ease,
            .hips = top.Has(kRibbed) ? leastAtHips : std::max(leastAtHips, ease * 0.75f),
            .neck = isOuter ? kOverNeckEase : 0.006f,
            .drape = (request.woman ? 0.5f : 0.65f) + 0.15f * size,
            .limb = std::max(ease * 0.62f, isOuter ? 0.011f : 0.007f),
            .middle = 0.04f + ease * 0.65f,
            .end = 0.03f + ease * 0.6f,
            .gathered = isGathered,
            .folds = top.Has(kQuilted) ? 0 : 0.006f + 0.001f * size};
}

// The outline of a top on the torso.
struct Outline {
    // The hem is a row on the torso and the sleeve a row on the arm, where 0 means no sleeve.
    float hem;
    float sleeve;
    Front front;
    bool isScooped;

    // The column of the front edge.
    float Gap(float row) const {
        if (front == Front::Closed) return 0;
        const float lapel = Clamp01((row - kLapelFrom) / (kNeckline - kLapelFrom));
        // Column 0 is the middle of the front. Fully open, the edge lies at 0.95 up to row 8 and
        // curves out to 2.85 at the neckline; half open, it goes from 0 at row 8 to 2.6.
        return front == Front::Open ? 0.95f + 1.9f * lapel * lapel : 1.2f * lapel + 1.4f * lapel * lapel;
    }

    // Where a knot of the net goes: the edges are pushed in from the net's own.
    Vec2 Fitted(float column, float row) const {
        // The row is lowered to the neckline first, because the gap depends on the row. Several
        // knots may land on one spot, which collapses their cells but keeps the grid whole.
        row = std::min(row, NecklineAt(column));
        return {std::max(column, Gap(row)), row};
    }

    // Tells which places of the layers beneath can be left out. The margins at the hem, cuff and
    // neckline keep a strip inside the edge, so no hole shows when one looks in.
    bool Hides(Place place) const {
        if (place.zone == Zone::Arm) return sleeve > 0 && place.row <= sleeve - 0.4f;
        if (place.zone != Zone::Torso || place.row < hem + 0.3f || place.row > NecklineAt(place.column) - 0.5f)
            return false;
        // Without sleeves the armhole is open to view, so above row 7 nothing within 2.5 columns
        // of the side is hidden; under a scooped top nothing is hidden there at all.
        if (sleeve == 0 && place.row > 7 && (isScooped || std::abs(place.column - kSide) < 2.5f)) return false;
        // Looks one row up, so hiding grows cautious before the lapel parts. Half open at row 7.5,
        // the gap there is still 0, but only columns beyond 0.7 are hidden.
        return Gap(place.row + 1) == 0 || place.column > Gap(place.row) + 0.7f;
    }
};

// Sews one half of a top, and the caller runs it for both sides. It holds references only, so the
// table row and the outline must outlive it.
class TopSewer {
public:
    TopSewer(Tailor& t, const Top& top, const Outline& outline) : t_(t), top_(top), outline_(outline) {}

    // The trunk takes the pen as the caller left it. The later steps change the ink, and each does
    // so inside a Within or Near of its own.
    void SewHalf() {
        sewTrunk();
        if (outline_.sleeve > 0) t_.Within(Mat4(1), [&] { sewSleeve(); });
        t_.Within(Mat4(1), [&] { sewEdges(); });
        t_.Within(Mat4(1), [&] { sewFastening(); });
        t_.Near([&] { sewPockets(); });
        if (top_.Has(kLogo)) t_.Within(Mat4(1), [&] { sewLogo(); });
    }

private:
    float waistband() const { return top_.Has(kRibbed) || top_.Has(kFlapPockets) ? 0.8f : 0; }
    // Puffs rise 0.011, so a zip laid from 0.013 up stays clear of them.
    float surface() const { return top_.Has(kQuilted) ? 0.013f : 0; }

    void trunkPiece(Vec2 from, Vec2 to, float shade = 1) {
        Tailor::Marks rows = t_.Rows(Zone::Torso, from.y, to.y);
        const bool isQuilted = top_.Has(kQuilted) && !t_.IsFar();
        // Goes from the last row to the first, so an insertion does not shift the rows still to be
        // visited. Rows 2, 3, 4 become 2, 2.5, 3, 3.5, 4, up to the shoulder.
        for (std::size_t i = rows.size() - 1; isQuilted && i > 0; --i) {
            if (rows[i] <= kShoulder)
                rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(i), (rows[i - 1] + rows[i]) / 2);
        }
        const auto pattern = [&](float column, float row) {
            const Vec2 at = outline_.Fitted(column, row);
            // The inserted rows are the fractional ones, and they swell into puffs between the
            // darker stitched rows. The hem can be fractional too, such as 1.4, and is excluded so
            // that the edge stays down.
            const bool isPuff = isQuilted && row != std::floor(row) && row > outline_.hem;
            const float quilting = isQuilted && !isPuff && row < kShoulder ? 0.76f : 1;
            return Stitch{{Zone::Torso, at.x, at.y}, isPuff ? 0.011f : 0, shade * quilting};
        };
        t_.Panel(t_.Columns(Zone::Torso, from.x, to.x), rows, pattern);
    }

    void trunkBand(float from, float to, float shade = 1) {
        trunkPiece({0, from}, {kSide, to}, shade);
        // Split at the side as Tailor::Piece does, because these pieces go straight to Panel.
        trunkPiece({std::nextafter(kSide, kSpine), from}, {kSpine, to}, shade);
    }

    void sewTrunk() {
        if (waistband() > 0) trunkBand(outline_.hem, outline_.hem + waistband(), 0.86f);
        // A scooped top stops one row lower, which is the row where sewStraps begins; the two must
        // agree.
        trunkBand(outline_.hem + waistband(), outline_.isScooped ? kArmpit - 1 : kArmpit);
        if (outline_.isScooped) return sewStraps();
        // Between armpit and shoulder the front and the back are separate pieces, and the space
        // between their columns is the armhole.
        trunkPiece({0, kArmpit}, {kHoleFront, kShoulder});
        trunkPiece({kHoleBack, kArmpit}, {kSpine, kShoulder});
        trunkBand(kShoulder, kNeckline);
        if (top_.Has(kQuilted)) return;

        t_.Seam(Zone::Torso, {{kSide, outline_.hem}, {kSide, kArmpit - 0.5f}});
        if (top_.Has(kFlapPockets)) return;
        // Shifts the creases by half a row on the left, so the two halves do not mirror each other
        // exactly.
        const float skew = t_.IsLeft() ? 0.5f : 0;
        t_.Crease(Zone::Torso, {4.9f, 7.3f}, {3.1f, 5.2f + skew});
        t_.Crease(Zone::Torso, {7.2f, 7.2f}, {9.2f, 4.8f + skew});
        t_.Crease(Zone::Torso, {7.4f, 3.8f - skew}, {10.8f, 2.9f});
    }

    // What is left of the shoulders between a deep neckline and a deep armhole, each with its binding.
    void sewStraps() {
        constexpr float kBinding = 0.011f;
        const float width = t_.IsWoman() ? 0.88f : 1;
        // Measures from an ellipse centred at height 1.49: negative inside the opening, 0 on its
        // edge, and roughly a distance near it. The scoop is deeper in front, down to 1.355
        // against 1.405 behind.
        const auto neck = [=](Vec3 p) {
            const float depth = Lerp(0.085f, 0.135f, SmoothStep(-0.03f, 0.03f, p.z));
            return (Length(Vec2(p.x / width / 0.078f, (p.y - 1.49f) / depth)) - 1) * 0.09f;
        };
        // The same for an ellipse round the arm. At height 1.45 its inner edge is at 0.127 and the
        // neck's front edge near 0.075, which leaves a strap about 0.05 wide.
        const auto armhole = [=](Vec3 p) {
            return (Length(Vec2((p.x / width - 0.195f) / 0.068f, (p.y - 1.45f) / 0.18f)) - 1) * 0.075f;
        };
        const Vec2 from(0, kArmpit - 1), to(kSpine, kNeckline);
        t_.Shaped(Zone::Torso, from, to, {neck, armhole});
        t_.Near([&] {
            const float shade = top_.Has(kPiping) ? 1 : 0.84f;
            if (top_.Has(kPiping)) t_.Ink(cloth::kTrim, kCream);
            // Two cuts leave a band: the first drops what lies inside the opening, the second what
            // lies more than `kBinding` beyond its edge.
            t_.Shaped(Zone::Torso, from, to, {neck, [&](Vec3 p) { return kBinding - neck(p); }}, 0.001f, shade);
            t_.Shaped(Zone::Torso, from, to, {armhole, [&](Vec3 p) { return kBinding - armhole(p); }}, 0.001f, shade);
        });
    }

    void sewSleeve() {
        const float end = outline_.sleeve;
        const float cuff = top_.Has(kRibbed) || top_.Has(kCuffs) ? 0.85f : 0;
        // The cuff and the hem come before the varsity ink, so they keep the body's colour while
        // the rest of the sleeve turns cream.
        if (cuff > 0) t_.Band(Zone::Arm, end - cuff, end, 0, 0.85f);
        // The negative step turns the facing back up the arm, away from the hand.
        t_.Hem(Zone::Arm, end, -0.3f);
        if (top_.Has(kVarsity)) t_.Ink(cloth::kTrim, kCream);
        t_.Band(Zone::Arm, 0, end - cuff);
        t_.Seam(Zone::Arm, {{0, 0.1f}, {arm::kRound, 0.1f}});
        if (cuff == 0) t_.Seam(Zone::Arm, {{0, end - 0.3f}, {arm::kRound, end - 0.3f}});
        // Only long sleeves get creases; the short ones, 3.7 and 4.2 in the tables, end before
        // those rows.
        if (end > 7) {
            t_.Crease(Zone::Arm, {1.2f, 5.1f}, {5, 4.6f});
            t_.Crease(Zone::Arm, {1.5f, 5.9f}, {5.4f, 6.5f});
        }
        t_.Ink(cloth::kTrim, kCream);
        if (top_.Has(kPiping)) t_.Piece(Zone::Arm, {5.6f, 0}, {6.4f, end - cuff}, 0.002f);
        if (top_.Has(kVarsity)) t_.Near([&] { t_.Band(Zone::Arm, end - 0.55f, end - 0.3f, 0.0015f); });
    }

    Tailor::Path fitted(Tailor::Path knots) const {
        for (Vec2& knot : knots) knot = outline_.Fitted(knot.x, knot.y);
        return knots;
    }

    // Passing a row through the outline bends it: at `kNeckline` each column is lowered to the
    // neckline's own height there, so the path follows the curve.
    Tailor::Path alongRow(float row) const {
        Tailor::Path knots;
        for (const float column : t_.Columns(Zone::Torso, 0, kSpine)) knots.emplace_back(column, row);
        return fitted(knots);
    }

    void sewEdges() {
        if (t_.IsFar()) return;
        t_.Facing(Zone::Torso, alongRow(outline_.hem), {0, 0.3f});
        if (!outline_.isScooped) t_.Facing(Zone::Torso, alongRow(kNeckline), {});
        // A ribbed or flap-pocketed top has a waistband and a quilted one a stitched edge, so only
        // the others get a hem seam.
        if (waistband() == 0 && !top_.Has(kQuilted)) t_.Seam(Zone::Torso, alongRow(outline_.hem + 0.35f));
        if (top_.Has(kVarsity) || top_.Has(kPiping)) t_.Ink(cloth::kTrim, kCream);
        // 0.4 rows up is the middle of the waistband, which is 0.8 tall.
        if (top_.Has(kVarsity)) t_.Ribbon(Zone::Torso, alongRow(outline_.hem + 0.4f), 0.011f);
        if (top_.Has(kPiping) && outline_.sleeve > 0) {
            t_.Ribbon(Zone::Torso, {{outline_.Gap(7.2f), 7.2f}, {kHoleFront, 8.7f}}, 0.014f, 0.003f);
            t_.Ribbon(Zone::Torso, {{kHoleBack, 8.7f}, {kSpine, 7.8f}}, 0.014f, 0.003f);
        }
        // Only a top with neither sleeves nor straps still has an unfinished armhole; sewSleeve
        // and sewStraps deal with the others.
        if (outline_.sleeve > 0 || outline_.isScooped) return;

        // A closed ring round the hole, so its first knot comes again at the end.
        const Tailor::Path armhole = fitted({{6, 8},
                                             {5, 8},
                                             {4, 8},
                                             {4, 9},
                                             {4, 10},
                                             {5, 10},
                                             {6, 10},
                                             {7, 10},
                                             {8, 10},
                                             {8, 9},
                                             {8, 8},
                                             {7, 8},
                                             {6, 8}});
        t_.Facing(Zone::Torso, armhole, {});
    }

    void sewFastening() {
        if (!top_.Has(kButtons) && !top_.Has(kZip)) return;
        // Asking for column 0 returns the front edge itself, since Fitted moves it out to the gap
        // at that row.
        const auto edge = [&](float inset) {
            Tailor::Path path;
            for (const float row : t_.Rows(Zone::Torso, outline_.hem, kNeckline)) {
                path.push_back(outline_.Fitted(0, row) + Vec2(inset, 0));
            }
            return path;
        };
        if (outline_.front != Front::Closed) t_.Facing(Zone::Torso, edge(0), {0.4f, 0});
        if (t_.IsFar()) return;

        if (top_.Has(kZip)) {
            t_.Ribbon(Zone::Torso, edge(0.1f), 0.014f, surface() + 0.002f, 0.8f);
            t_.Ink(cloth::kTrim, kSteel);
            t_.Ribbon(Zone::Torso, edge(0), 0.006f, surface() + 0.003f);
            // The slider sits near the collar when closed, at row 8 where a half-open front parts,
            // and low down when fully open.
            const float slider = outline_.front == Front::Closed     ? 10.2f
                                 : outline_.front == Front::HalfOpen ? kLapelFrom
                                                                     : 2.4f;
            const float column = outline_.Gap(slider);
            // Both halves carry teeth, but one slider serves the two, so it is sewn on the right
            // side alone.
            if (!t_.IsLeft())
                t_.Ribbon(Zone::Torso, {{column, slider - 0.5f}, {column, slider}}, 0.011f, surface() + 0.006f);
            return;
        }
        t_.Seam(Zone::Torso, edge(0.3f));
        if (t_.IsLeft()) return;
        // Buttons start 0.9 above the hem and follow every 1.55 rows: from a hem at 0.7 they sit
        // at 1.6, 3.15, 4.7 and on, below the shoulder. They too go on the right side only.
        for (float row = outline_.hem + 0.9f; row < kShoulder; row += 1.55f) {
            const float gap = outline_.Gap(row);
            // On a closed front the button sits on the middle line; on a parted one it moves 0.15
            // in from the edge.
            t_.Button({Zone::Torso, gap > 0 ? gap + 0.15f : 0, row}, 0.0065f, top_.Has(kChestPocket) ? kCream : kSteel,
                      0.002f);
        }
    }

    void sewPockets() {
        // An open front has drawn its edge back to 0.95 or more, so the pockets start further out
        // to keep their distance.
        const float inner = outline_.front == Front::Open ? 1.6f : 1.2f;
        const float foot = outline_.hem + waistband();
        // A chest pocket is for the left side alone, while flap pockets come on both.
        if ((top_.Has(kChestPocket) && t_.IsLeft()) || top_.Has(kFlapPockets)) {
            t_.Pocket(Zone::Torso, {inner, 6.9f}, {3, 8.4f}, 0.0025f);
        }
        if (top_.Has(kChestPocket) || top_.Has(kFlapPockets)) t_.Seam(Zone::Torso, {{kHoleBack, 9}, {kSpine, 9}});
        if (top_.Has(kFlapPockets)) {
            // The flap overlaps the pocket's top, is 0.05 wider at each end and stands twice as
            // far off, so it covers the edge beneath.
            t_.Pocket(Zone::Torso, {inner - 0.05f, 8.1f}, {3.05f, 8.6f}, 0.005f, 0.9f);
            t_.Button({Zone::Torso, (inner + 3) / 2, 8.3f}, 0.006f, kSteel, 0.006f);
            t_.Seam(Zone::Torso, {{outline_.Gap(8.7f) + 0.3f, 8.7f}, {kHoleFront, 8.7f}});
            // The front seam stops at the pocket's foot, and the back one at the seam on row 9.
            for (const float column : {2.f, 9.f})
                t_.Seam(Zone::Torso, {{column, foot}, {column, column < kSide ? 6.9f : 9}});
        }
        if (top_.Has(kPouch)) {
            // Without a zip the pouch begins on the middle line and joins its mirrored half. With
            // one, each half starts 0.3 beyond the front edge, measured at row 3.
            const float from = top_.Has(kZip) ? outline_.Gap(3) + 0.3f : 0;
            const Vec2 corner(3.2f, foot + 1.1f), peak(2.1f, foot + 2.9f);
            t_.Panel({0, 0.33f, 0.67f, 1}, t_.Rows(Zone::Torso, foot, peak.y), [&](float across, float row) {
                // Slants the opening: the pouch reaches column 3.2 at the corner and narrows to
                // 2.1 at the peak. The dark ribbon below runs between the same two points and has
                // to move with them.
                const float reach = Lerp(corner.x, peak.x, (row - corner.y) / (peak.y - corner.y));
                return Stitch{{Zone::Torso, Lerp(from, reach, across), row}, 0.005f, 0.96f};
            });
            t_.Seam(Zone::Torso, {{from, peak.y}, peak}, 0.006f);
            t_.Ribbon(Zone::Torso, {corner, peak}, 0.009f, 0.0065f, 0.66f);
        }
        if (top_.Has(kVarsity)) t_.Ink(cloth::kTrim, kCream);
        if (top_.Has(kSlashPockets))
            t_.Ribbon(Zone::Torso, {{3.3f, 2.7f}, {2.6f, 4.6f}}, 0.015f, 0.004f, 0.72f + 0.28f * top_.Has(kVarsity));
        if (top_.Has(kVarsity) && t_.IsLeft()) {
            t_.Ink(cloth::kTrim, kGold);
            // The two strokes meet at (2.4, 7.2) and form a V on the left chest.
            for (const float arm : {-0.55f, 0.55f})
                t_.Ribbon(Zone::Torso, {{2.4f + arm, 8.6f}, {2.4f, 7.2f}}, 0.016f, 0.003f);
        }
    }

    // Small on the chest and large on the back.
    void sewLogo() {
        const auto print = [&](Vec2 from, Vec2 to, float middle, float width) {
            t_.Retouch([&] { t_.Piece(Zone::Torso, from, to, 0.0028f); },
                       [&](Vertex& vertex) {
                           // Taken from the vertex position, not the net, so the print stays
                           // undistorted and its halves meet at x = 0. The sign is turned in
                           // front, where x runs the other way for someone facing the chest.
                           const float x = vertex.position.z > 0 ? -vertex.position.x : vertex.position.x;
                           // Centres the print at `middle`: with 1.295 and a width of 0.22, a
                           // vertex at x = 0 and height 1.295 gets (0.5, 0.5), and one at 1.405
                           // gets v = 0.
                           vertex.uv = Vec2(x, middle - vertex.position.y) / width + 0.5f;
                       });
        };
        t_.Ink(cloth::kLogo);
        print({0, 5}, {3, kShoulder}, 1.295f, t_.IsWoman() ? 0.19f : 0.22f);
        print({kSpine - 3, 4}, {kSpine, kShoulder}, 1.27f, t_.IsWoman() ? 0.21f : 0.25f);
    }

    Tailor& t_;
    const Top& top_;
    const Outline& outline_;
};

void sewBackpack(Tailor& t) {
    constexpr Color kCanvas = Color::Hex(0xc9502e), kWebbing = Color::Hex(0x2c2f36), kSuede = Color::Hex(0x8a5c36);
    t.Cut({.chest = 0.011f, .hips = 0.016f, .neck = 0.008f, .drape = 0.3f});
    // Read after Cut, as it depends on the form. The bag's parts are placed from this depth, so
    // they follow the back of either body.
    const float back = t.At({Zone::Torso, kSpine, 7}).position.z;

    t.Ink(cloth::kTrim, kWebbing);
    t.BothSides([&] {
        const float width = t.IsWoman() ? 0.88f : 1;
        // Signed distance from the strap's centre line, which runs at 0.1 from the middle on top
        // and drifts to 0.13 lower down. The two cuts keep 0.021 on either side of it.
        const auto offMiddle = [=](Vec3 p) { return p.x / width - 0.1f - 0.03f * SmoothStep(1.36f, 1.22f, p.y); };
        const Tailor::Cuts strap{[&](Vec3 p) { return 0.021f - offMiddle(p); },
                                 [&](Vec3 p) { return 0.021f + offMiddle(p); }};
        // Spans all columns from front to spine, so one call makes the strap over the shoulder and
        // down the back.
        t.Shaped(Zone::Torso, {0, 6}, {kSpine, kNeckline}, strap, 0.002f);
        t.Ribbon(Zone::Torso, {{3.3f, 6.1f}, {6, 5}, {9.5f, 4.4f}}, 0.018f, 0.003f);
    });
    // The bag lies across the middle, so it is drawn once, outside BothSides. It has no place on
    // the net and brings its own weights, passing from spine to chest between heights 1 and 1.3.
    t.Noted({}, [&] {
        t.skin = [](Vec3 point) { return Weights(Bone::Spine, Bone::Chest, SmoothStep(1, 1.3f, point.y)); };
        t.Ink(cloth::kTrim, kCanvas);
        t.Pillow({0, 1.245f, back - 0.052f}, {0.135f, 0.19f, 0.07f}, 0.55f, 16);
        t.Ink(cloth::kTrim, kCanvas.Shaded(0.86f));
        t.Pillow({0, 1.18f, back - 0.118f}, {0.1f, 0.078f, 0.028f}, 0.45f);
        t.Near([&] {
            t.Ink(cloth::kTrim, kSuede);
            t.Pillow({0, 1.085f, back - 0.052f}, {0.132f, 0.036f, 0.069f}, 0.5f);
            t.At({0, 1.33f, back - 0.12f}, Euler(6, 0, 45), [&] { t.Box(kZero, {0.036f, 0.036f, 0.006f}); });
            t.Ink(cloth::kTrim, kWebbing);
            t.Box({0, 1.222f, back - 0.144f}, {0.15f, 0.006f, 0.006f});
            const float z = back - 0.03f;
            t.Sweep(4, 4, {{-0.035f, 1.425f, z, 0.005f}, {0, 1.462f, z, 0.005f}, {0.035f, 1.425f, z, 0.005f}});
        });
    });
}

}  // namespace

Coverage SewTop(Tailor& t, const WearRequest& request) {
    const bool isInner = request.key == "inr";
    // Has to return before the table is read, because the backpack's row is empty.
    if (!isInner && request.item == kBackpack) {
        sewBackpack(t);
        return {Tier::Over};
    }

    const Top& top = isInner ? kInners[request.item] : kOuters[request.item];
    const float size = SizeStep(request);
    Outline outline{top.hem - 0.4f * size, top.sleeve, frontOf(request, top), top.neck == Neck::Scoop};
    // Only short sleeves grow with the size: a tee's 3.7 becomes 4.3 one step up. Sleeves that
    // reach the wrist stay, and sleeveless tops keep the 0 that marks them.
    if (top.sleeve > 0 && top.sleeve < arm::kWrist) outline.sleeve += 0.6f * size;
    if (request.woman) outline.hem += 0.4f;
    // Replaces the hem instead of adding to it, so neither the size nor the line above affects the
    // cropped one.
    if (request.woman && isInner && request.item == 0) outline.hem = 5.3f;  // cropped
    if (request.covered) outline.hem = std::max(outline.hem, 1.2f);

    // One form serves both halves and the collar, so it is cut before either side is sewn.
    t.Cut(fitOf(request, top));
    t.BothSides([&] {
        TopSewer(t, top, outline).SewHalf();
        SewCollar(t, top.neck, outline.Gap(kNeckline - 0.4f), request.covered);
    });
    // The outline is captured by value, because the predicate is used after this function's locals
    // are gone.
    return {request.covered ? Tier::Under : Tier::Over, [outline](Place place) { return outline.Hides(place); }};
}

}  // namespace velmora
