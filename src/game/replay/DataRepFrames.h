// A replay window in the form that is saved and shared: the recorder's lists, with numbers made whole.
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace velmora {

// The members of the text, in this order. Stamps and values mean what they mean in SkaterReplay.
struct DataRepFrames {
    std::string wear;  // the outfit string that carries the fixed old outfit first
    int camh = 0;      // the replay camera's sliders, x 100
    int camv = 0;
    int camtype = 0;  // CameraController::RepType
    std::vector<int> f_sca, sca;
    std::vector<int> f_mot, t_mot;  // fades in hundredths of a second
    std::vector<std::string> mot;
    std::vector<int> f_spa, spa;
    std::vector<int> f_arm, arm;
    std::vector<int> f_rgd, rgd;
    std::vector<int> f_tri, tri;
    std::vector<int> f_smo, smo;
    std::vector<int> posi;  // x, y and z of each frame, oldest first, in millimetres
    std::vector<int> roti;  // Euler angles likewise, in thousandths of a degree

    bool operator==(const DataRepFrames&) const = default;
};

// The nearest whole number, ties to the even one, of the single-precision product.
int WholeTimes(float value, float factor);

// Positions or rotations, x 1000, and back.
std::vector<int> qvToInts(const std::deque<Vec3>& entries);
std::deque<Vec3> intsToQV(const std::vector<int>& ints);
// Fade times, x 100, and back.
std::vector<int> lfToLint(const std::vector<float>& times);
std::vector<float> lintToLf(const std::vector<int>& ints);

}  // namespace velmora
