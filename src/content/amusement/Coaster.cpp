/*
 * Turns a ring of marks into a closed track with a speed, a time and an up direction at each
 * sample, and makes the meshes and the train's clip from it. The constructor's order matters, as
 * later steps read earlier ones: points, distances and speeds come first, then times and lean.
 * After that the course is only read: a time gives a distance, and a distance gives a pose. Meshes
 * and clip share the course from TheCoasterCourse, which keeps the train on the rails.
 */
#include "content/amusement/Coaster.h"

#include <algorithm>
#include <cmath>

#include <fmt/core.h>

#include "content/kit/MeshBuilder.h"
#include "engine/animation/Clip.h"
#include "engine/core/Resources.h"

namespace velmora {
namespace {

// A mark of the course, in the order the train passes them. A speed holds the train to it (the station, the chain up
// the lift, the brakes); 0 lets it run on what its height gives.
struct Mark {
    Vec3 at;
    float speed;
};

// The station runs along -z at x = 70 and the drop falls along +z at x = 79.5: the ride holds its camera still on the
// first and shakes it hardest on the second.
// clang-format off
constexpr Mark kMarks[] = {
    {{70, 1.2f, -14}, 3},     {{70, 1.2f, -27}, 3},     {{71.5f, 1.4f, -34}, 3},  {{76, 1.8f, -38.5f}, 3},
    {{80.5f, 2.4f, -35}, 3},  {{81, 4.5f, -29}, 3},     {{81, 13, -20}, 3},       {{80.5f, 20.5f, -12}, 2.5f},
    {{80, 21.2f, -8.6f}, 0},  {{79.6f, 17, -4.6f}, 0},  {{79.2f, 7, 1}, 0},       {{79, 1.9f, 8}, 0},
    {{80, 3, 16}, 0},         {{82, 10.5f, 27}, 0},     {{85, 4, 38}, 0},         {{92, 3.2f, 48}, 0},
    {{103, 5, 51.5f}, 0},     {{111.5f, 6.5f, 44}, 0},  {{114, 7, 32}, 0},        {{113, 3, 20}, 0},
    {{112, 8, 6}, 0},         {{111, 3, -8}, 0},        {{112, 4.5f, -24}, 0},    {{108, 5, -42}, 0},
    {{98, 4, -54}, 0},        {{84, 3.5f, -59}, 0},     {{66, 3.2f, -57}, 0},     {{52, 3.2f, -48}, 0},
    {{46.5f, 3.6f, -32}, 0},  {{46.5f, 4, -14}, 0},     {{48, 3.6f, 2}, 0},       {{53, 3.2f, 15}, 0},
    {{61, 2.8f, 21}, 0},      {{68.5f, 2.2f, 16}, 0},   {{70, 1.6f, 5}, 3.5f},    {{70, 1.2f, -5}, 3},
};
// clang-format on

constexpr int kSamplesPerMark = 48;
// Each metre costs 1.2 cm of height: after 100 m of free running the train can climb 1.2 m less.
constexpr float kRolling = 0.012f;  // of the weight, lost to the wheels and the air
constexpr float kLeastSpeed = 2;    // m/s; a train that slowed more would be stuck
constexpr float kMostBank = 55;     // degrees
constexpr float kCarSpacing = 2.7f;
constexpr float kKeysPerSecond = 25;
constexpr float kGauge = 1.0f;  // m between the rails

// Gives b at t = 0 and c at t = 1, so the track goes through the marks themselves. The slope at b
// is (c - a) / 2, the same from both sides, so pieces join without a kink.
Vec3 catmullRom(Vec3 a, Vec3 b, Vec3 c, Vec3 d, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * ((2.f * b) + (c - a) * t + (2.f * a - 5.f * b + 4.f * c - d) * t2 + (3.f * b - a - 3.f * c + d) * t3);
}

// Eases a row of values that wraps round.
std::vector<float> smoothed(const std::vector<float>& values, int reach) {
    // Averages a value with `reach` neighbours on either side: 12 makes a window of 25. Adding n
    // keeps the index from going negative, provided that reach is no more than n.
    const int n = std::ssize(values);
    std::vector<float> out(values.size());
    for (int i = 0; i < n; ++i) {
        float sum = 0;
        for (int k = -reach; k <= reach; ++k) sum += values[static_cast<std::size_t>((i + k + n) % n)];
        out[static_cast<std::size_t>(i)] = sum / static_cast<float>(2 * reach + 1);
    }
    return out;
}

// Round a closed path, a frame at each point: `draw(pose)` for each of them.
template <class Draw>
void alongTrack(float step, Draw&& draw) {
    const CoasterCourse& course = TheCoasterCourse();
    // Rounded up, so the spacing is at most `step`: 10.2 m at 0.5 gives 21 pieces and 22 poses.
    // The last pose is at the full length, which PoseAt wraps to the start, and so a path closes
    // on itself.
    const int count = static_cast<int>(std::ceil(course.Length() / step));
    for (int i = 0; i <= count; ++i) draw(course.PoseAt(course.Length() * static_cast<float>(i) / count));
}

std::vector<Vec3> railPath(Vec3 offset, float step) {
    std::vector<Vec3> path;
    // The offset turns with the pose, so a rail stays at its side of the track when that banks.
    alongTrack(step, [&](const CoasterPose& pose) { path.push_back(pose.position + pose.rotation * offset); });
    return path;
}

}  // namespace

CoasterCourse::CoasterCourse() {
    const int marks = std::ssize(kMarks);
    const auto mark = [&](int i) { return kMarks[(i + marks) % marks]; };
    std::vector<float> driven;  // the held speed at each sample, or 0
    for (int i = 0; i < marks; ++i) {
        for (int k = 0; k < kSamplesPerMark; ++k) {
            const float t = static_cast<float>(k) / kSamplesPerMark;
            points_.push_back(catmullRom(mark(i - 1).at, mark(i).at, mark(i + 1).at, mark(i + 2).at, t));
            const float from = mark(i).speed, to = mark(i + 1).speed;
            // Between two held marks the speed blends. After the last held mark it is kept for
            // half the piece, 24 samples, and then let go: the lift still pulls at 2.5 past its
            // top mark. Before a held mark the train runs free until it gets there.
            driven.push_back(from > 0 && to > 0 ? Lerp(from, to, t) : from > 0 && t < 0.5f ? from : 0);
        }
    }
    // The first sample is repeated at the end, so that each piece has a sample i + 1 and the last
    // distance is the whole way round.
    points_.push_back(points_.front());
    driven.push_back(driven.front());

    along_.assign(points_.size(), 0);
    for (std::size_t i = 1; i < points_.size(); ++i) along_[i] = along_[i - 1] + Distance(points_[i - 1], points_[i]);

    // Free running keeps its energy but for what rolling takes.
    std::vector<float> speeds(points_.size());
    float energy = 0;  // v² / 2 + g h, for each kilogram
    // The first mark must have a speed: it sets the energy to start from, and the free branch
    // reads sample i - 1, which sample 0 lacks.
    for (std::size_t i = 0; i < points_.size(); ++i) {
        const float height = points_[i].y;
        if (driven[i] > 0) {
            speeds[i] = driven[i];
            energy = driven[i] * driven[i] / 2 + 9.81f * height;
        } else {
            energy -= kRolling * 9.81f * (along_[i] - along_[i - 1]);
            // Let go at 2.5 m/s about 21 m up, the energy is 3.1 + 206 = 209; at 1.9 m that leaves
            // about 19.5 m/s, less what rolling took. The floor raises the speed but not the
            // energy, so a crest that is too high gives the train nothing for the next descent.
            speeds[i] = std::sqrt(std::max(2 * (energy - 9.81f * height), kLeastSpeed * kLeastSpeed));
        }
    }
    speeds_ = smoothed(speeds, 12);

    times_.assign(points_.size(), 0);
    // Distance over the mean of the two speeds: 0.5 m from 3 to 5 m/s takes 0.125 s. Held marks
    // and the floor keep speeds at 2 or more, so the sum is never 0.
    for (std::size_t i = 1; i < points_.size(); ++i)
        times_[i] = times_[i - 1] + (along_[i] - along_[i - 1]) * 2 / (speeds_[i - 1] + speeds_[i]);

    // The track leans into a curve as far as the speed there asks: up then points along gravity and the turn's pull.
    const int n = std::ssize(points_) - 1;
    std::vector<float> leanX(points_.size()), leanZ(points_.size());
    for (int i = 0; i < n; ++i) {
        const auto at = [&](int k) { return points_[static_cast<std::size_t>((k + n) % n)]; };
        const Vec3 before = Normalized(at(i) - at(i - 2)), after = Normalized(at(i + 2) - at(i));
        const float span = Distance(at(i - 2), at(i + 2)) / 2;
        // The change of direction for each metre points to the inside of the curve and is 1 /
        // radius long. Times the speed squared it is the turn's acceleration: a radius of 20 m at
        // 10 m/s gives 5 m/s², which against 9.81 is a lean of 27°.
        const Vec3 bend = Horizontal(after - before) / std::max(span, 0.01f);
        const float speed = speeds_[static_cast<std::size_t>(i)];
        leanX[static_cast<std::size_t>(i)] = bend.x * speed * speed;
        leanZ[static_cast<std::size_t>(i)] = bend.z * speed * speed;
    }
    // The loop stopped short of the last sample, and smoothing would draw its 0 into the
    // neighbours.
    leanX.back() = leanX.front();
    leanZ.back() = leanZ.front();
    leanX = smoothed(leanX, 20);
    leanZ = smoothed(leanZ, 20);
    for (std::size_t i = 0; i < points_.size(); ++i) {
        Vec3 up = Normalized(Vec3(leanX[i], 9.81f, leanZ[i]));
        // Takes just the share of the rotation that comes to kMostBank, so the direction of the
        // lean is kept: at 70° the share is 55 / 70.
        if (Angle(up, kUp) > kMostBank) up = Slerp(kNoRotation, FromTo(kUp, up), kMostBank / Angle(up, kUp)) * kUp;
        ups_.push_back(up);
    }
}

// Wraps the caller's `distance` into the course as well as finding its sample, so callers must use
// the value as it is after the call. A car 2.7 m behind the start comes out 2.7 m before the end.
// The index stops at the last but one, so that i + 1 exists.
int CoasterCourse::sampleBefore(float& distance) const {
    distance = std::fmod(distance, Length());
    if (distance < 0) distance += Length();
    const auto next = std::ranges::upper_bound(along_, distance);
    return std::clamp(static_cast<int>(next - along_.begin()) - 1, 0, static_cast<int>(along_.size()) - 2);
}

CoasterPose CoasterCourse::PoseAt(float distance) const {
    const auto i = static_cast<std::size_t>(sampleBefore(distance));
    const float t = (distance - along_[i]) / std::max(along_[i + 1] - along_[i], 1e-4f);
    const std::size_t last = points_.size() - 1;
    // From the sample before the piece to the one after it. At the ends this steps over the
    // repeated sample, which is the same point as the first and would shorten the difference.
    const Vec3 ahead = points_[i + 1 < last ? i + 2 : 1] - points_[i > 0 ? i - 1 : last - 1];
    const Vec3 up = Normalized(Lerp(ups_[i], ups_[i + 1], t));
    return {Lerp(points_[i], points_[i + 1], t), LookRotation(Normalized(ahead), up)};
}

float CoasterCourse::SpeedAt(float distance) const {
    const auto i = static_cast<std::size_t>(sampleBefore(distance));
    const float t = (distance - along_[i]) / std::max(along_[i + 1] - along_[i], 1e-4f);
    return Lerp(speeds_[i], speeds_[i + 1], t);
}

float CoasterCourse::DistanceAtTime(float seconds) const {
    // Unlike a distance, a time does not wrap: past the end it stays at the end.
    seconds = std::clamp(seconds, 0.f, Duration());
    const auto next = std::ranges::upper_bound(times_, seconds);
    const auto i = static_cast<std::size_t>(
        std::clamp(static_cast<int>(next - times_.begin()) - 1, 0, static_cast<int>(times_.size()) - 2));
    const float t = (seconds - times_[i]) / std::max(times_[i + 1] - times_[i], 1e-5f);
    return Lerp(along_[i], along_[i + 1], t);
}

const CoasterCourse& TheCoasterCourse() {
    // Built at the first call and kept, so the sampling is done once.
    static const CoasterCourse course;
    return course;
}

std::string CoasterCarName(int car) {
    return fmt::format("car{}", car);
}

float CoasterCarOffset(int car) {
    // Cars numbered below kSeatCar run ahead of it, 2.7 m for each, and those above it behind.
    return static_cast<float>(kSeatCar - car) * kCarSpacing;
}

MeshPtr CoasterTrackMesh() {
    constexpr float kStep = 0.5f;
    MeshBuilder mesh;
    mesh.color = Color::Hex(0xf4f4f0);
    for (const float side : {-1.f, 1.f}) mesh.Tube(railPath({side * kGauge / 2, 0, 0}, kStep), 0.07f, 8);
    mesh.slot = 1;
    mesh.color = Color::Hex(0xe8412f);
    mesh.Tube(railPath({0, -0.42f, 0}, kStep), 0.17f, 10);
    mesh.slot = 0;
    mesh.color = Color::Hex(0xd7dade);
    alongTrack(1.2f, [&](const CoasterPose& pose) {
        const Vec3 spine = pose.position + pose.rotation * Vec3(0, -0.42f, 0);
        for (const float side : {-1.f, 1.f}) {
            mesh.Cylinder(pose.position + pose.rotation * Vec3(side * kGauge / 2, -0.05f, 0), spine, 0.045f, 5);
        }
    });
    return mesh.Build();
}

MeshPtr CoasterTrackSurface() {
    MeshBuilder mesh;
    const CoasterCourse& course = TheCoasterCourse();
    const int count = static_cast<int>(std::ceil(course.Length() / 0.6f));
    // Two columns make a single strip 1.3 m wide, raised 0.07 m, the rails' radius, to lie level
    // with their tops. The last row falls on the start and closes it.
    mesh.Grid(1, count, [&](int column, int row) {
        const CoasterPose pose = course.PoseAt(course.Length() * static_cast<float>(row) / count);
        return GridPoint{pose.position + pose.rotation * Vec3((column == 0 ? -0.65f : 0.65f), 0.07f, 0)};
    });
    return mesh.Build();
}

// White steel columns wherever the track is off the ground, with a brace across the high ones.
MeshPtr CoasterSupportsMesh() {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0xf2f0ea);
    float since = 0;
    Vec3 last = TheCoasterCourse().PoseAt(0).position;
    alongTrack(0.5f, [&](const CoasterPose& pose) {
        since += Distance(last, pose.position);
        last = pose.position;
        const Vec3 foot = pose.position + pose.rotation * Vec3(0, -0.55f, 0);
        // `since` goes on growing where the track is too low, so a column stands as soon as the
        // foot reaches 1.2 m. The station, with its foot at about 0.65 m, gets none.
        if (since < 5.5f || foot.y < 1.2f) return;
        since = 0;
        const Vec3 ground(foot.x, 0, foot.z);
        mesh.Cylinder(ground, foot, foot.y > 12 ? 0.26f : 0.19f, 10);
        mesh.color = Color::Hex(0xb9bcc2);
        mesh.Cylinder(ground, ground + kUp * 0.35f, 0.45f, 12);
        // Back to the columns' white, for the braces and for the next call.
        mesh.color = Color::Hex(0xf2f0ea);
        if (foot.y > 9) {
            const Vec3 side = Normalized(Cross(kUp, pose.rotation * kForward)) * 2.4f;
            mesh.Cylinder(ground + side, foot + kDown * 0.6f, 0.12f, 6);
            mesh.Cylinder(ground - side, foot + kDown * 0.6f, 0.12f, 6);
        }
    });
    return mesh.Build();
}

// Nose towards +z, the origin on the rails' tops between the wheels. The first car has a rounded jet's nose.
MeshPtr CoasterCarMesh(bool isFirst) {
    MeshBuilder mesh;
    mesh.color = Color::Hex(0xdfe3e8);
    // The wheels' 0.5 is half of kGauge written out, so a new gauge has to be carried over here.
    for (const float side : {-1.f, 1.f})
        for (const float end : {-0.8f, 0.8f}) mesh.Box({side * 0.5f, 0.02f, end}, {0.16f, 0.22f, 0.3f});
    mesh.color = Color::Hex(0x33363d);
    mesh.Box({0, 0.2f, 0}, {1.1f, 0.14f, 2.3f});

    mesh.slot = 1;  // the car's paint
    mesh.color = kWhite;
    mesh.RoundedBox({0, 0.55f, -0.05f}, {1.5f, 0.6f, 2.2f}, 0.18f);
    if (isFirst) mesh.Ellipsoid({0, 0.55f, 1.05f}, {0.74f, 0.3f, 0.6f}, 14);
    mesh.slot = 0;
    mesh.color = Color::Hex(0x1d2530);  // the seat well
    mesh.Box({0, 0.86f, -0.2f}, {1.15f, 0.06f, 1.3f});
    mesh.color = Color::Hex(0x2b6fd6);
    mesh.RoundedBox({0, 1.05f, -0.92f}, {1.2f, 0.55f, 0.18f}, 0.07f);  // the seat back
    mesh.color = Color::Hex(0xffd23d);
    mesh.Tube(std::array{Vec3(-0.5f, 0.9f, 0.35f), Vec3(-0.5f, 1.25f, 0.2f), Vec3(0.5f, 1.25f, 0.2f),
                         Vec3(0.5f, 0.9f, 0.35f)},
              0.045f, 6);  // the lap bar
    mesh.color = Color::Hex(0xffd23d);
    for (const float side : {-1.f, 1.f}) mesh.Box({side * 0.76f, 0.6f, -0.05f}, {0.02f, 0.14f, 2.0f});
    if (isFirst) {
        mesh.color = Color::Hex(0x9fd8ff);
        mesh.Ellipsoid({0, 0.95f, 0.55f}, {0.5f, 0.22f, 0.35f}, 12);  // the windscreen
    }
    return mesh.Build();
}

void RegisterCoaster() {
    Resources::Add<const Clip>(std::string(kAmusementClips) + "Jet|CubeAction", [] {
        const CoasterCourse& course = TheCoasterCourse();
        auto clip = std::make_shared<Clip>();
        clip->length = course.Duration();
        // One key more than there are intervals, so that the first falls on 0 and the last on the
        // clip's end: 60.5 s makes 1513 intervals and 1514 keys.
        const int keys = static_cast<int>(std::ceil(clip->length * kKeysPerSecond)) + 1;
        for (int car = 0; car < kCoasterCars; ++car) {
            ClipTrack track{.bone = CoasterCarName(car)};
            for (int key = 0; key < keys; ++key) {
                const float seconds = clip->length * static_cast<float>(key) / static_cast<float>(keys - 1);
                // The cars are set apart in metres, not in seconds, so they keep their spacing
                // along the track on the slow lift and the fast drop alike. PoseAt wraps the sum
                // for cars that are beyond either end.
                const CoasterPose pose = course.PoseAt(course.DistanceAtTime(seconds) + CoasterCarOffset(car));
                track.positions.push_back(pose.position);
                track.rotations.push_back(pose.rotation);
            }
            clip->tracks.push_back(std::move(track));
        }
        return clip;
    });
}

}  // namespace velmora
