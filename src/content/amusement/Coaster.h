// The jet coaster: a closed course through a few marks, the track, the supports and the train built along it, and
// the clip that runs the train once round from the station.
//
// The course is laid in the world's own coordinates, so the ride's root stands at the origin. The train is four cars
// under one clip player; the skater's seat is in the second car, so that the first one runs ahead in view.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Mesh.h"

namespace velmora {

inline constexpr const char* kAmusementClips = "Clip/amusement/";
inline constexpr int kCoasterCars = 4;
inline constexpr int kSeatCar = 1;

struct CoasterPose {
    Vec3 position;  // on the centre line, at the height of the rails' tops
    Quat rotation;  // forward along the track, up tilted into the curves
};

// The centre line, sampled finely, with the speed the train has at each sample.
class CoasterCourse {
public:
    CoasterCourse();

    float Length() const { return along_.back(); }
    // Any distance: it wraps round the loop.
    CoasterPose PoseAt(float distance) const;
    float SpeedAt(float distance) const;
    // Where the seat car is after so many seconds of the ride.
    float DistanceAtTime(float seconds) const;
    float Duration() const { return times_.back(); }

private:
    int sampleBefore(float& distance) const;

    std::vector<Vec3> points_;
    std::vector<Vec3> ups_;
    std::vector<float> along_;  // m from the start
    std::vector<float> speeds_;
    std::vector<float> times_;  // s from the start
};

const CoasterCourse& TheCoasterCourse();

std::string CoasterCarName(int car);
// The car's place along the course behind the seat car's.
float CoasterCarOffset(int car);

MeshPtr CoasterTrackMesh();     // rails, spine and ties, with their colours
MeshPtr CoasterTrackSurface();  // what a skater lands on: a strip between the rails
MeshPtr CoasterSupportsMesh();
MeshPtr CoasterCarMesh(bool isFirst);

// The clip "Jet|CubeAction" under kAmusementClips.
void RegisterCoaster();

}  // namespace velmora
