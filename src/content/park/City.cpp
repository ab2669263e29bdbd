/*
 * Builds a city of street blocks round the park from meshes and materials that are made by
 * resource path. RegisterCity ties two path families to cityMesh and cityMaterial, and AddCity
 * loads through them, so registration comes first. For each mesh, layOut decides the footprints,
 * heights and colours from one seeded random source; pieceOf then shares buildings and plazas
 * among the pieces, and addBuilding and addPlaza turn them into polygons. No layout is stored
 * between calls: the pieces and the collision mesh fit together because the seed and the order of
 * draws are the same each time.
 */
#include "content/park/City.h"

#include <algorithm>
#include <array>

#include "content/jibs/Props.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Painter.h"
#include "content/park/Finishes.h"
#include "content/park/Patterns.h"
#include "content/park/Surroundings.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/data/TextTools.h"

namespace velmora {
namespace {

// The streets run along x and z every kPitch metres. Everything is a whole number of bays and storeys, so that the
// windows, which are laid out in world metres, meet the corners and the roofs.
constexpr float kPitch = 54;
// A block's inside is the pitch less one street and two pavements: 54 - 12 - 6 = 36 m, or twelve
// bays. Changes here must keep that a whole number of bays, and kStreetLevel a whole number of
// storeys below zero (31.5 = 9 * 3.5), or windows get cut at corners and roofs.
constexpr float kStreetHalf = 6;
constexpr float kSidewalk = 3;
constexpr float kBay = 3;
constexpr float kStorey = 3.5f;
constexpr float kParapet = 1;
constexpr float kReach = 1900;     // m; the haze has swallowed the rest
constexpr float kUnderPark = 290;  // m; within it the roofs keep well below the park's
constexpr float kWalls = kGroundSide / 2;
// Each piece is drawn only while it is in view: sixteen squares inside the walls, and sixteen sectors beyond them.
constexpr int kNearPieces = 16;
constexpr int kFarPieces = 16;
constexpr int kPieces = kNearPieces + kFarPieces;
constexpr float kDetailed = 420;  // m; nearer roofs get a parapet and things on them
constexpr float kHidden = 700;    // m; further roofs that are lower than the park's are left out

// The values double as indices into the material list that AddCity puts together, so both must
// keep the same order. The first three are also the numbers in the facade material paths, which
// cityMaterial checks as the range kFlats to kGlass.
enum Slot { kFlats, kOffices, kGlass, kRoof, kPlain, kSlotCount };

struct Building {
    Vec2 min, max;  // x and z
    int storeys = 0;
    Slot style = kFlats;
    Color wall, roof;
    bool isNear = false;  // close enough for a parapet and things on its roof

    // Heights are relative to the park's level at 0: nine storeys give -31.5 + 9 * 3.5 = 0, so a
    // building of eight ends 3.5 m below it.
    float Top() const { return kStreetLevel + static_cast<float>(storeys) * kStorey; }
    Vec2 Center() const { return (min + max) / 2.f; }
};

struct Plaza {
    Vec2 min, max;
};

struct Layout {
    std::vector<Building> buildings;
    std::vector<Plaza> plazas;
};

// Clusters of towers, at (x, z) with a radius.
constexpr Vec3 kDistricts[] = {
    {760, 240, 330}, {-420, 880, 300}, {-1000, -420, 380}, {300, -1080, 320}, {1250, 1100, 420}, {-1300, 700, 300},
};

// How strongly a point belongs to a tower district: 1 at a centre, falling smoothly to 0 at the
// radius, which is why the radius comes first in SmoothStep. The largest value counts, not the
// sum, so overlapping districts stay within 0..1 and the result can serve as a probability.
float towers(Vec2 at) {
    float most = 0;
    for (const Vec3& district : kDistricts)
        most = std::max(most, SmoothStep(district.z, 0, Distance(at, Vec2(district.x, district.y))));
    return most;
}

Color pick(std::initializer_list<std::uint32_t> colors, RandomSource& random) {
    // Relies on the integer Range leaving out its upper bound; otherwise the index could run one
    // past the list. The float Range below then varies the brightness a little, so that neighbours
    // with the same colour still differ.
    const auto i = static_cast<std::size_t>(random.Range(0, static_cast<int>(colors.size())));
    return Color::Hex(colors.begin()[i]).Shaded(random.Range(0.93f, 1.05f));
}

// Taller buildings lean towards glass. A roll of 0.5 gives flats at 8 storeys, offices at 12 and
// glass at 30. One draw is made whichever branch is taken.
Slot styleFor(int storeys, RandomSource& random) {
    const float roll = random.Value();
    if (storeys <= 8) return roll < 0.75f ? kFlats : kOffices;
    if (storeys <= 20) return roll < 0.3f ? kFlats : roll < 0.8f ? kOffices : kGlass;
    return roll < 0.6f ? kGlass : kOffices;
}

Color wallFor(Slot style, RandomSource& random) {
    switch (style) {
        case kFlats: return pick({0xeee4d2, 0xdcc6a6, 0xcf9a78, 0xecebe6, 0xbfcad0, 0xd9b196, 0xe8d9b5}, random);
        case kOffices: return pick({0xe1e4e6, 0xc4ccd4, 0xb0bac4, 0xe8e4dc, 0x9ea9b5}, random);
        default: return pick({0xe6f0f6, 0xd2e2ea, 0xdcebe4, 0xeef2f7, 0xc9d6e6}, random);
    }
}

// Under the park there are 2 to 6 storeys, so the highest roof is at -31.5 + 21 = -10.5 m. From
// there the usual range grows from 4..10 storeys at 290 m to 7..18 at 750 m. Inside a district,
// its strength is the chance of a tower of 24 storeys or more, up to 63 at the very centre.
int storeysAt(float distance, float district, RandomSource& random) {
    if (distance < kUnderPark) return random.Range(2, 7);
    const float outward = SmoothStep(kUnderPark, 750, distance);
    int storeys = random.Range(4 + static_cast<int>(outward * 3), 11 + static_cast<int>(outward * 8));
    if (random.Value() < district) return random.Range(24, 40 + static_cast<int>(district * 24));
    // Now and then a taller building outside the tower rule breaks the skyline; the chance grows
    // from nothing at kUnderPark to 7% at 750 m.
    if (random.Value() < 0.07f * outward) storeys += random.Range(6, 18);
    return storeys;
}

// Splits a block's inside into one, two or four lots, along whole bays.
std::vector<std::pair<Vec2, Vec2>> lotsOf(Vec2 min, Vec2 max, bool isFar, RandomSource& random) {
    // Cuts at a whole bay in about the middle third. A side of 36 m has 12 bays, so the cut falls
    // after 4 to 8 of them and neither part is narrower than 12 m.
    const auto cut = [&](float from, float to) {
        const int bays = static_cast<int>((to - from) / kBay);
        return from + kBay * static_cast<float>(random.Range(bays / 3, bays - bays / 3 + 1));
    };
    const float roll = random.Value();
    // One roll settles both cuts. Near lots: below 0.2 none, up to 0.45 along x, up to 0.6 along
    // z, above that both, for four lots. Far blocks stay whole up to 0.7 and get at most one cut,
    // which saves polygons where detail wouldn't show.
    const bool alongX = isFar ? roll > 0.7f && roll < 0.85f : (roll > 0.2f && roll < 0.45f) || roll > 0.6f;
    const bool alongZ = isFar ? roll >= 0.85f : roll >= 0.45f;
    std::vector<std::pair<Vec2, Vec2>> lots{{min, max}};
    if (alongX) {
        const float x = cut(min.x, max.x);
        lots = {{min, {x, max.y}}, {{x, min.y}, max}};
    }
    if (alongZ) {
        std::vector<std::pair<Vec2, Vec2>> halves;
        for (const auto& [from, to] : lots) {
            // Each half is cut at its own z, so the four lots of a block needn't meet in one
            // point.
            const float z = cut(from.y, to.y);
            halves.push_back({from, {to.x, z}});
            halves.push_back({{from.x, z}, to});
        }
        lots = halves;
    }
    return lots;
}

// Walks the grid of blocks and draws from a single random source throughout. One more or one fewer
// draw anywhere, even for a block that is dropped, shifts everything that comes after it and so
// changes the rest of the city.
Layout layOut() {
    RandomSource random(23);
    Layout layout;
    const int blocks = static_cast<int>(kReach / kPitch) + 1;
    for (int i = -blocks; i < blocks; ++i) {
        for (int j = -blocks; j < blocks; ++j) {
            // The grid point is where the middles of two streets cross, not a corner of the block;
            // streetTile counts on this, as its picture starts at the same point. The block's
            // inside runs from 9 m to 45 m past it on both axes.
            const Vec2 corner = Vec2(i, j) * kPitch;
            const Vec2 min = corner + kStreetHalf + kSidewalk;
            const Vec2 max = corner + kPitch - kStreetHalf - kSidewalk;
            const Vec2 middle = (min + max) / 2.f;
            const float distance = Length(middle);
            const float district = towers(middle);
            if (distance > kReach) continue;
            const bool isFar = distance > 1100;
            // Beyond 1100 m a block outside the districts has a 20% chance to stay, and one with a
            // district strength of 0.8 or more is sure to. This thins out the distant city but
            // keeps its clusters of towers.
            if (isFar && random.Value() > 0.2f + district) continue;
            if (!isFar && random.Value() < 0.03f) {
                // A plaza takes in the pavement round it too, so it is 42 m square rather than 36.
                layout.plazas.push_back({min - kSidewalk, max + kSidewalk});
                continue;
            }

            for (const auto& [from, to] : lotsOf(min, max, distance > 560, random)) {
                // Some stand back from the street, and some lots under the park are left open, to see down through.
                if (distance < kUnderPark && random.Value() < 0.18f) continue;
                Building building{from, to};
                // Steps back by nothing or one whole bay on each axis, which keeps the windows
                // aligned. The narrowest lot has four bays, so even with both ends drawn in two
                // bays are left.
                if (random.Value() < 0.3f) building.min += kBay * Vec2(random.Range(0, 2), random.Range(0, 2));
                if (random.Value() < 0.3f) building.max -= kBay * Vec2(random.Range(0, 2), random.Range(0, 2));
                building.storeys = storeysAt(distance, district, random);
                // Far off, a roof below the park's is hidden behind nearer ones.
                if (distance > kHidden && building.Top() < 0) continue;
                building.style = styleFor(building.storeys, random);
                building.wall = wallFor(building.style, random);
                building.roof = pick({0xb4b3ae, 0xa3a5a8, 0x9a958c, 0xc2bdb2, 0x8f979c}, random);
                building.isNear = distance < kDetailed;
                layout.buildings.push_back(building);
            }
        }
    }
    // The camera is nearly always in the park, so near to far is the order that lets the near hide the far soonest.
    std::ranges::sort(layout.buildings, {}, [](const Building& building) { return Length(building.Center()); });
    return layout;
}

// Gives a whole building or plaza to one piece by its centre, so nothing is split or drawn twice,
// though a piece may stick out past its square or sector. Inside the walls there are four rows of
// four squares: the centre (0, 0) lands in column 2 of row 2, which is 2 + 4 * 2 = 10.
int pieceOf(Vec2 at) {
    if (std::max(std::abs(at.x), std::abs(at.y)) < kWalls) {
        const glm::ivec2 square = glm::clamp(glm::ivec2((at + kWalls) / (kWalls / 2)), 0, 3);
        return square.x + 4 * square.y;
    }
    // The angle becomes 0..1 of a turn: straight along +x it is 0.75, so sector 12 and piece 28.
    // At exactly one full turn the product would be 16, and the cap keeps it in the last sector.
    const float turns = std::atan2(at.x, at.y) / (2 * kPi) + 0.5f;
    return kNearPieces + std::min(static_cast<int>(turns * kFarPieces), kFarPieces - 1);
}

// Tests for overlap, not containment, so a building that straddles a wall gets its whole box in
// the collision mesh.
bool isWithinWalls(const Building& building) {
    return building.min.x < kWalls && building.max.x > -kWalls && building.min.y < kWalls && building.max.y > -kWalls;
}

// The corners of a footprint at a height, clockwise as seen from above.
std::array<Vec3, 4> ring(Vec2 min, Vec2 max, float y) {
    return {Vec3(min.x, y, max.y), Vec3(max.x, y, max.y), Vec3(max.x, y, min.y), Vec3(min.x, y, min.y)};
}

// Expects the corners in the order that ring gives. The two branches list the same quad in
// opposite directions, which is what turns its visible side outwards or inwards.
void addWalls(MeshBuilder& mesh, const std::array<Vec3, 4>& bottom, float height, bool facingOut) {
    for (std::size_t i = 0; i < 4; ++i) {
        const Vec3 a = bottom[i], b = bottom[(i + 1) % 4];
        if (facingOut) {
            mesh.Polygon({b, b + kUp * height, a + kUp * height, a});
        } else {
            mesh.Polygon({a, a + kUp * height, b + kUp * height, b});
        }
    }
}

// A stair house, air conditioners and now and then a water tank: what makes a flat roof read as a roof.
void addRoofThings(MeshBuilder& mesh, const Building& building, RandomSource& random) {
    // Leaves 2.5 m free along each edge. A roof 9 m wide has 4 m left and stays bare; one of 12 m
    // has 7 m, enough for the largest stair house at 5 by 4.5.
    const Vec2 inner = building.max - building.min - 2.f * (kParapet + 1.5f);
    if (inner.x < 5 || inner.y < 5) return;
    const auto spot = [&](Vec2 size) {
        // The random place is taken from the space left after subtracting the thing's own size, so
        // the whole of it stays within the margin, not just its centre.
        const Vec2 room = glm::max(inner - size, 0.f);
        return building.min + kParapet + 1.5f + size / 2.f + Vec2(random.Value(), random.Value()) * room;
    };
    const float top = building.Top();

    mesh.slot = kPlain;
    mesh.color = building.wall.Shaded(0.92f);
    const Vec3 house(random.Range(3.f, 5.f), 3, random.Range(3.f, 4.5f));
    const Vec2 at = spot({house.x, house.z});
    mesh.Box({at.x, top + house.y / 2, at.y}, house);

    mesh.color = Color::Hex(0xc9cbcd);
    for (int units = random.Range(1, 3); units > 0; --units) {
        const Vec2 unit = spot({2, 1.6f});
        mesh.Box({unit.x, top + 0.6f, unit.y}, {2, 1.2f, 1.6f});
    }
    if (random.Value() < 0.15f) {
        mesh.color = Color::Hex(0x8c7b69);
        const Vec2 tank = spot({3.4f, 3.4f});
        mesh.Cylinder({tank.x, top, tank.y}, {tank.x, top + 3.2f, tank.y}, 1.7f, 8);
    }
}

void addBuilding(MeshBuilder& mesh, const Building& building, RandomSource& random) {
    const float top = building.Top();
    // Glass gets no parapet: the walls run on into the next storey's picture, and its panes come
    // down to 0.49 m above the floor, so a rim of one metre would show slices of them.
    const bool hasParapet = building.isNear && building.style != kGlass;
    const float rim = hasParapet ? kParapet : 0;
    const std::array<Vec3, 4> foot = ring(building.min, building.max, kStreetLevel);

    mesh.color = building.wall;
    mesh.slot = building.style;
    addWalls(mesh, foot, top + rim - kStreetLevel, /*facingOut=*/true);

    mesh.slot = kRoof;
    mesh.color = building.roof;
    // The inset is the parapet's thickness. The same ring serves as the roof's outline and as the
    // foot of the parapet's inner walls, so no gap opens between them.
    const Vec2 inset(hasParapet ? 0.4f : 0);
    const std::array<Vec3, 4> roof = ring(building.min + inset, building.max - inset, top);
    mesh.Polygon(roof);
    if (hasParapet) {
        mesh.slot = kPlain;
        mesh.color = building.wall.Shaded(0.8f);
        addWalls(mesh, roof, rim, /*facingOut=*/false);
        const std::array<Vec3, 4> outer = ring(building.min, building.max, top + rim);
        mesh.color = building.wall.Shaded(1.02f);
        // Caps the parapet with four quads between its outer and inner upper edges; without them
        // one could look down between the two walls.
        for (std::size_t i = 0; i < 4; ++i) {
            const std::size_t next = (i + 1) % 4;
            mesh.Polygon({outer[i], outer[next], roof[next] + kUp * rim, roof[i] + kUp * rim});
        }
    }
    if (building.isNear) addRoofThings(mesh, building, random);
}

// A square of lawn with paths across it and rows of trees.
void addPlaza(MeshBuilder& mesh, const Plaza& plaza, RandomSource& random) {
    mesh.slot = kPlain;
    const Vec2 middle = (plaza.min + plaza.max) / 2.f;
    const Vec2 size = plaza.max - plaza.min;
    mesh.color = Color::Hex(0x78a957);
    mesh.Box({middle.x, kStreetLevel + 0.15f, middle.y}, {size.x, 0.3f, size.y});
    mesh.color = Color::Hex(0xd9d2c0);
    // The lawn's top is at 0.3 m and the paths' at 0.345 m, high enough above it that the two
    // surfaces don't flicker through each other.
    mesh.Box({middle.x, kStreetLevel + 0.32f, middle.y}, {size.x, 0.05f, 4});
    mesh.Box({middle.x, kStreetLevel + 0.32f, middle.y}, {4, 0.05f, size.y});
    for (const float x : {-0.3f, 0.3f}) {
        for (const float z : {-0.36f, -0.12f, 0.12f, 0.36f}) {
            // The plaza is 42 m wide, so the rows stand 12.6 m from the middle in x and 5 or 15 m
            // in z. With a metre of jitter they still keep clear of the paths, which reach 2 m
            // from the middle.
            const Vec2 at = middle + Vec2(x, z) * size + Vec2(random.Range(-1.f, 1.f), random.Range(-1.f, 1.f));
            const float radius = random.Range(2.4f, 3.4f);
            mesh.color = Color::Hex(0x6b4f38);
            mesh.Cylinder({at.x, kStreetLevel, at.y}, {at.x, kStreetLevel + 3, at.y}, 0.3f, 4);
            mesh.color = kWhite;
            AddFoliage(mesh, {at.x, kStreetLevel + 3 + radius * 0.8f, at.y}, {radius, radius, radius}, random, 6);
        }
    }
}

// A bay of one storey; the top of the picture is the ceiling. Windows keep clear of the lowest metre, which a parapet
// shows above the roof.
Image facade(Slot style) {
    constexpr int kSide = 64;
    const Color glass = Color::Hex(0x3d566e);
    const Color sky = Color::Hex(0x8fb0c8);
    // The wall is left white, as its colour comes from the mesh.
    Painter tile(kSide, kSide, kWhite);
    switch (style) {
        case kFlats:
            tile.Ink(Color::Hex(0xd6d2ca)).Rectangle({0.18f, 0.16f}, {0.64f, 0.56f});
            tile.LinearInk({0, 0.2f}, sky, {0, 0.68f}, glass).Rectangle({0.23f, 0.2f}, {0.54f, 0.46f});
            tile.Ink(Color::Hex(0xbdb8ae)).Rectangle({0.16f, 0.66f}, {0.68f, 0.05f});
            break;
        case kOffices:
            // The band runs the full width, so repeated bays join into one long window, divided by
            // the single post at each bay's left edge.
            tile.LinearInk({0, 0.22f}, sky, {0, 0.66f}, glass).Rectangle({0, 0.22f}, {1, 0.44f});
            tile.Ink(Color::Hex(0x9aa4ad)).Rectangle({0, 0.22f}, {0.04f, 0.44f});
            break;
        default:
            tile.LinearInk({0, 0}, Lerp(sky, kWhite, 0.3f), {0, 0.86f}, glass.Shaded(1.2f))
                .Rectangle({0, 0}, {1, 0.86f});
            tile.Ink(Color::Hex(0x7f8e9c)).Rectangle({0, 0}, {0.035f, 0.86f});
            tile.Ink(Color::Hex(0x5f7284)).Rectangle({0, 0.86f}, {1, 0.14f});
            break;
    }
    return tile.Finish();
}

// One block and the streets round it: asphalt, kerbed pavements, a broken line down the middle and zebra crossings.
Image streetTile() {
    constexpr int kSide = 512;
    // One metre as a share of the picture, which covers exactly one pitch. The picture's edges are
    // the middles of the streets, so each street shows half of its width along either side.
    constexpr float kMetre = 1 / kPitch;
    const float road = kStreetHalf * kMetre;
    const float walk = kSidewalk * kMetre;
    Painter tile(kSide, kSide, Color::Hex(0x55585c));
    tile.Ink(Color::Hex(0xb9b5ab)).Rectangle(Vec2(road), Vec2(1 - 2 * road), walk * 0.6f);
    tile.Ink(Color::Hex(0x9a968d)).Rectangle(Vec2(road + walk), Vec2(1 - 2 * (road + walk)));

    const Color paint = Color::Hex(0xe8e6df);
    const float line = 0.15f * kMetre;
    // Dashes of 3 m every 6 m, from 11 m to 44 m, which stops them short of the crossings at
    // 6.6..9.6 m and 44.4..47.4 m.
    for (float along = road + 5 * kMetre; along < 1 - road - 5 * kMetre; along += 6 * kMetre) {
        // Everything centred on an edge is painted at both edges: half of it falls outside the
        // picture, and the neighbouring repeat supplies the other half.
        for (const float edge : {0.f, 1.f}) {
            tile.Ink(paint).Rectangle({along, edge - line / 2}, {3 * kMetre, line});
            tile.Ink(paint).Rectangle({edge - line / 2, along}, {line, 3 * kMetre});
        }
    }
    for (float across = -road + kMetre; across < road - kMetre; across += kMetre) {
        for (const float edge : {0.f, 1.f}) {
            for (const float side : {road + 0.6f * kMetre, 1 - road - 3.6f * kMetre}) {
                tile.Ink(paint).Rectangle({edge + across, side}, {0.5f * kMetre, 3 * kMetre});
                tile.Ink(paint).Rectangle({side, edge + across}, {3 * kMetre, 0.5f * kMetre});
            }
        }
    }
    return tile.Finish();
}

// Each path's maker lays the whole city out again, which costs far less than building any one piece.
MeshPtr cityMesh(std::string_view rest) {
    const Layout layout = layOut();
    if (rest == "streets") {
        MeshBuilder streets(Mapping::Metres);
        // Reaches one pitch past the last blocks, so that no building stands beyond the edge of
        // the ground.
        streets.Polygon(ring(Vec2(-kReach - kPitch), Vec2(kReach + kPitch), kStreetLevel));
        return streets.Build();
    }
    if (rest == "solid") {
        MeshBuilder solid;
        for (const Building& building : layout.buildings) {
            if (!isWithinWalls(building)) continue;
            const Vec2 middle = building.Center();
            const Vec2 size = building.max - building.min;
            const float height = building.Top() - kStreetLevel;
            // Plain boxes up to the roof: parapets, roof things and plazas have no part in
            // collision.
            solid.Box({middle.x, kStreetLevel + height / 2, middle.y}, {size.x, height, size.y});
        }
        return solid.Build();
    }

    // Text that isn't a number becomes -1 and is turned away by the same range check as a piece
    // that doesn't exist.
    const int piece = ParseInt(rest).value_or(-1);
    if (piece < 0 || piece >= kPieces) return nullptr;
    MeshBuilder mesh(Mapping::Metres);
    for (std::size_t i = 0; i < layout.buildings.size(); ++i) {
        const Building& building = layout.buildings[i];
        // Each building has its own seed, so its roof doesn't depend on which others share the
        // piece or were built before it.
        RandomSource random(29 + i);
        if (pieceOf(building.Center()) == piece) addBuilding(mesh, building, random);
    }
    for (std::size_t i = 0; i < layout.plazas.size(); ++i) {
        const Plaza& plaza = layout.plazas[i];
        RandomSource random(31 + i);
        if (pieceOf((plaza.min + plaza.max) / 2.f) == piece) addPlaza(mesh, plaza, random);
    }
    return mesh.Build();
}

MaterialPtr cityMaterial(std::string_view rest) {
    const auto textured = [](const std::string& name, std::function<Image()> paint, Vec2 scale) {
        return MakeMaterial(
            {.name = name, .texture = std::make_shared<Texture>(name, std::move(paint)), .textureScale = scale});
    };
    // One repeat per pitch in world metres, which puts the picture's streets exactly between the
    // blocks of layOut.
    if (rest == "streets") return textured("streets", streetTile, Vec2(1 / kPitch));
    if (rest == "roof") {
        constexpr float kTile = 10;
        return textured(
            "roof", [] { return PaintPattern(Pattern::Slabs, Color::Hex(0xd8d6d0), Color::Hex(0xa9a7a1), kTile, 256); },
            Vec2(1 / kTile));
    }
    const int style = ParseInt(rest).value_or(-1);
    if (style < kFlats || style > kGlass) return nullptr;
    return textured("facade", [style] { return facade(static_cast<Slot>(style)); }, {1 / kBay, 1 / kStorey});
}

MeshPtr loadMesh(const std::string& rest) {
    return Resources::Load<const Mesh>("Mesh/city/" + rest);
}

MaterialPtr loadMaterial(const std::string& rest) {
    return Resources::Load<const Material>("Material/city/" + rest);
}

}  // namespace

void RegisterCity() {
    Resources::AddFamily<const Mesh>("Mesh/city/", cityMesh);
    Resources::AddFamily<const Material>("Material/city/", cityMaterial);
}

void AddCity(Object& parent, bool isSolid) {
    std::vector<MaterialPtr> materials;
    // The list must follow Slot: styles 0 to 2, then the roof, then the plain finish. All pieces
    // share it.
    for (const Slot style : {kFlats, kOffices, kGlass}) materials.push_back(loadMaterial(std::to_string(style)));
    materials.push_back(loadMaterial("roof"));
    materials.push_back(PlainFinish());
    for (int piece = 0; piece < kPieces; ++piece) {
        parent.AddChild("buildings").Add<MeshRenderer>(loadMesh(std::to_string(piece)), materials).castShadows = false;
    }

    Object& street = parent.AddChild("streets");
    street.Add<MeshRenderer>(loadMesh("streets"), loadMaterial("streets")).castShadows = false;
    // The rest is collision, which a city that is merely looked at does without.
    if (!isSolid) return;

    // Thick, so that nothing falls through it at any speed.
    constexpr float kDepth = 20;
    street.tag = "Ground";
    // Centred half its depth below the street, so its top face lies exactly at kStreetLevel. It
    // spans the walled square, not the whole visible city.
    street.Add<BoxCollider>(Vec3(kGroundSide, kDepth, kGroundSide), Vec3(0, kStreetLevel - kDepth / 2, 0));
    Object& roofs = parent.AddChild("roofs");
    roofs.tag = "Ground";
    roofs.Add<MeshCollider>(loadMesh("solid"));
}

}  // namespace velmora
