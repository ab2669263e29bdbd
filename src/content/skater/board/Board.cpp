/*
 * Builds the skateboard's mesh and paints the picture for its grip tape and plies. SculptBoard
 * binds the pen to the board's bone, lays the deck as two faces and a rim, and then places the
 * same truck, wheels included, at either end. The mesh and PaintGripTape must agree on kGripShare
 * and on inPlan's mapping, or the bolts and plies land in the wrong place. Nearly every step has a
 * lighter variant for the distant form.
 */
#include "content/skater/board/Board.h"

#include "content/kit/Noise.h"
#include "content/kit/Painter.h"

namespace velmora {
namespace {

using namespace board;

constexpr float kConcave = 0.004f;    // how much higher the rails are than the middle
constexpr float kTipLength = 0.115f;  // of the rounded ends
constexpr float kGripShare = 0.85f;   // of its picture's width; the plies have the rest
// Half the distances between bolts: the corners lie at plus and minus these, so a set measures
// 0.042 by 0.054.
constexpr Vec2 kBoltSpacing{0.021f, 0.027f};

// Where the deck is cut across, from the middle to a tip.
constexpr std::array kNearStations{0.f, kKickStart, 0.295f, 0.33f, 0.362f, 0.388f, 0.404f, kLength / 2};
constexpr std::array kFarStations{0.f, kKickStart, 0.375f, kLength / 2};

// `across` runs from -1 to 1.
Vec3 onTop(float across, float z) {
    // The outline is a superellipse: full width up to the tip, 0.89 of it halfway in, and never
    // below 0.12, so the last row keeps some width. The concave uses the narrowed x, so it
    // flattens out towards the ends.
    const float intoTip = Clamp01((std::abs(z) - (kLength / 2 - kTipLength)) / kTipLength);
    const float x = across * std::max(0.12f, std::pow(1 - std::pow(intoTip, 2.2f), 1 / 2.2f));
    return {x * kWidth / 2, TopAt(z) + kConcave * (x * x - 0.5f), z};
}

Vec2 inPlan(Vec3 point) {
    // Positive z, the nose, maps to the top of the picture.
    return {0.5f + point.x / kWidth, 0.5f - point.z / kLength};
}

void sculptDeck(Sculptor& s) {
    const auto half = s.IsFar() ? std::span<const float>(kFarStations) : kNearStations;
    const int middle = static_cast<int>(half.size()) - 1, rows = 2 * middle, columns = s.IsFar() ? 1 : 4;
    // Mirrors the half list about its shared 0. With the 8 near stations, row 0 is the tail end,
    // row 7 the middle and row 14 the nose end.
    const auto station = [&](int row) { return row < middle ? -half[middle - row] : half[row - middle]; };
    const auto across = [&](int column) { return 2 * static_cast<float>(column) / static_cast<float>(columns) - 1; };

    s.Ink(kGraphicSlot);
    s.Grid(columns, rows, [&](int column, int row) {
        // Running across from the other side turns the face downwards; x is flipped in the picture
        // as well, so that the graphic is not mirrored when seen from below.
        const Vec3 point = onTop(-across(column), station(row)) + kDown * kThickness;
        return GridPoint{point, inPlan(point * Vec3(-1, 1, 1))};
    });

    s.Ink(kGripSlot);
    s.Grid(columns, rows, [&](int column, int row) {
        const Vec3 point = onTop(across(column), station(row));
        return GridPoint{point, inPlan(point) * Vec2(kGripShare, 1)};
    });
    s.Grid(2 * rows + 2, 1, [&](int column, int row) {
        // One loop round the rim: up the +x side, back down the -x side, with the last column
        // wrapping to 0 to close it. For 14 rows that is 30 steps, and step 15 starts the way back
        // at the nose.
        const int step = column % (2 * rows + 2);
        const Vec3 edge = step <= rows ? onTop(1, station(step)) : onTop(-1, station(2 * rows + 1 - step));
        return GridPoint{edge + kDown * (row == 0 ? kThickness : 0), {row == 0 ? 0.99f : kGripShare + 0.02f, 0.5f}};
    });
}

void sculptWheel(Sculptor& s) {
    constexpr float r = kWheelRadius;
    s.Ink(kHardwareSlot, Color::Hex(0xf6efd8));
    if (s.IsFar()) return s.Lathe(std::array<Vec2, 4>{{{0, -0.016f}, {r, -0.014f}, {r, 0.014f}, {0, 0.016f}}}, 5);

    s.Lathe(std::array<Vec2, 5>{{{0, -0.017f}, {r, -0.013f}, {r, 0.01f}, {r - 0.005f, 0.017f}, {0.017f, 0.017f}}}, 12);
    // The dish starts at the radius and height where the tread's profile ends, so the two surfaces
    // join without a gap.
    s.color = Color::Hex(0xf0603c);
    s.Lathe(std::array<Vec2, 2>{{{0.017f, 0.017f}, {0.009f, 0.012f}}}, 12);
    s.color = Color::Hex(0x70767e);
    s.Lathe(std::array<Vec2, 2>{{{0.012f, 0.012f}, {0, 0.018f}}}, 6);
}

// The origin is under the axle, and the middle of the board is towards -z.
void sculptTruck(Sculptor& s) {
    // Matches the middle of the deck's lower face, where onTop sits kConcave / 2 below the top.
    // The axle is one wheel radius up, so the wheels touch y = 0.
    constexpr float kUnderside = kTop - kThickness - kConcave / 2, kTrack = 0.088f, axle = kWheelRadius;
    s.Ink(kHardwareSlot, Color::Hex(0xb8bec8));
    s.Sweep(6, 4,
            {{-kTrack, axle, 0, 0.006f},
             {-0.04f, axle + 0.003f, 0, 0.01f},
             {0, axle + 0.01f, 0, 0.018f},
             {0.04f, axle + 0.003f, 0, 0.01f},
             {kTrack, axle, 0, 0.006f}});
    s.Sweep(5, 1, {{0, axle + 0.008f, 0, 0.015f}, {0, kUnderside, 0.026f, 0.009f}});
    s.Near([&] {
        s.Box({0, kUnderside - 0.003f, 0}, {0.056f, 0.008f, 0.078f});
        s.Sweep(6, 1, {{0, kUnderside - 0.022f, -0.014f, 0.013f}, {0, kUnderside, -0.006f, 0.023f}});
        s.color = Color::Hex(0xf2b632);
        s.Cylinder({0, axle + 0.012f, -0.024f}, {0, kUnderside - 0.02f, -0.013f}, 0.0125f, 6);
    });
    s.BothSides([&] { s.At({kTrack, axle, 0}, Euler(0, 0, -90), [&] { sculptWheel(s); }); });
}

}  // namespace

void SculptBoard(Sculptor& s) {
    s.On(Bone::Board);
    sculptDeck(s);
    // Position and rotation take the same yaw, so that both trucks have their -z side towards the
    // middle.
    for (const float yaw : {0.f, 180.f}) s.At(Yaw(yaw) * kForward * kAxleZ, Yaw(yaw), [&] { sculptTruck(s); });
}

Image PaintGripTape() {
    constexpr int kWide = 128, kLong = 512, kPlies = 7;
    Painter p(kWide, kLong, Color::Hex(0x2a2b30));
    // The painter's unit is the picture's width. The integer division is exact only while kLong is
    // a multiple of kWide.
    const Vec2 size(kGripShare, kLong / kWide);
    p.Within(size / 2.f, 0, size / Vec2(kWidth, -kLength), [&] {  // in metres
        // A slash through the tape tells the tail from the nose.
        p.Ink(Color::Hex(0x22c8e0)).Line({{-0.11f, -0.15f}, {0.11f, -0.11f}}, 0.007f);
        p.Ink(Color::Hex(0xe8e4d8)).Line({{-0.11f, -0.136f}, {0.11f, -0.096f}}, 0.003f);
        for (const float z : {-kAxleZ, kAxleZ}) {
            for (const Vec2& corner : {Vec2(1, 1), Vec2(1, -1), Vec2(-1, 1), Vec2(-1, -1)}) {
                const Vec2 bolt = Vec2(0, z) + corner * kBoltSpacing;
                p.Ink(Color::Hex(0xb0b4bc)).Disc(bolt, 0.0045f).Ink(Color::Hex(0x303030)).Disc(bolt, 0.0015f);
            }
        }
    });
    for (int ply = 0; ply < kPlies; ++ply) {
        p.Ink(Color::Hex(ply == 3 ? 0xd8483c : ply % 2 == 0 ? 0xe8c896 : 0xb98c58));
        // Each rectangle runs on past its own ply and the next one covers the excess, so no gaps
        // show between them.
        p.Rectangle({Lerp(kGripShare, 1.f, static_cast<float>(ply) / kPlies), 0}, size);
    }

    Image image = p.Finish();
    for (int y = 0; y < kLong; ++y) {
        for (int x = 0; x < kWide * kGripShare; ++x) {
            Pixel& pixel = image.At(x, y);
            // Added last, to the tape's columns only (x up to 108). The brightest channel there is
            // 0xe8, or 232, so 16 more still fits in a byte; an ink above 239 could wrap round.
            const auto grit = static_cast<std::uint8_t>(16 * CellNoise(x, y));
            pixel.r += grit, pixel.g += grit, pixel.b += grit;
        }
    }
    return image;
}

}  // namespace velmora
