/*
 * Holds the pixel work of Image: filling, cropping and resizing. Resizing works out the weights
 * for each axis once, then blends whole source rows into one buffer and that buffer across into
 * pixels. Colours are premultiplied all the way through and turned back only at the end.
 */
#include "engine/render/Image.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Math.h"

namespace velmora {
namespace {

// The source samples that make one sample of the result, along one axis.
struct Taps {
    int first = 0;
    std::vector<float> weights;
};

// Both counts must be above zero. Going from 4 to 2, sample 0 has its centre at 0.5 and a radius
// of 2, so sources 0, 1 and 2 weigh 0.75, 0.75 and 0.25 before they are divided by their sum.
std::vector<Taps> tentFilter(int from, int to) {
    const float ratio = static_cast<float>(from) / static_cast<float>(to);
    const float radius = std::max(ratio, 1.f);

    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        // Samples sit in the middle of their pixels; without the two halves the picture would
        // shift.
        const float center = (static_cast<float>(i) + 0.5f) * ratio - 0.5f;
        Taps& taps = all[i];
        taps.first = std::max(0, FloorToInt(center - radius) + 1);
        float sum = 0;
        for (int s = taps.first; s < from && static_cast<float>(s) < center + radius; ++s) {
            sum += taps.weights.emplace_back(1 - std::abs(static_cast<float>(s) - center) / radius);
        }
        // Near an edge part of the tent falls outside the picture, and dividing by the sum keeps
        // the brightness there. The sum is never zero, as some source lies within half a pixel of
        // the centre.
        for (float& weight : taps.weights) weight /= sum;
    }
    return all;
}

// Filtering is done on premultiplied colour, or what is invisible would bleed into what is not.
Vec4 premultiplied(Pixel p) {
    return {Vec3(p.r, p.g, p.b) * (static_cast<float>(p.a) / 255), p.a};
}

Pixel straight(Vec4 sum) {
    // The half rounds to nearest, and the clamp comes before the cast because a float out of a
    // byte's range has no defined conversion.
    const Vec4 value = glm::clamp(Vec4(sum.a > 0 ? Vec3(sum) * (255 / sum.a) : kZero, sum.a) + 0.5f, 0.f, 255.f);
    const auto byte = [](float v) { return static_cast<std::uint8_t>(v); };
    return {byte(value.r), byte(value.g), byte(value.b), byte(value.a)};
}

}  // namespace

// Negative sides count as 0. The product is taken in size_t, so it can't overflow an int.
Image::Image(int width, int height, Pixel fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)), pixels_(std::size_t(width_) * height_, fill) {}

Image Image::Cropped(int left, int top, int width, int height) const {
    Image cropped(width, height);
    // Only the overlap is visited. With left at -2 and a width of 5, x runs from 2 to 4 and reads
    // source columns 0 to 2.
    for (int y = std::max(0, -top); y < std::min(height, height_ - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(width, width_ - left); ++x)
            cropped.At(x, y) = At(left + x, top + y);
    }
    return cropped;
}

Image Image::Resized(int width, int height) const {
    Image resized(width, height);
    // An empty source gives a picture of the asked size in opaque black.
    if (IsEmpty() || resized.IsEmpty()) return resized;

    const std::vector<Taps> across = tentFilter(width_, width);
    const std::vector<Taps> down = tentFilter(height_, height);
    std::vector<Vec4> row(width_);
    for (int y = 0; y < height; ++y) {
        std::ranges::fill(row, Vec4(0));
        for (int source = down[y].first; const float weight : down[y].weights) {
            for (int x = 0; x < width_; ++x) row[x] += premultiplied(At(x, source)) * weight;
            ++source;
        }
        for (int x = 0; x < width; ++x) {
            Vec4 sum;
            for (int source = across[x].first; const float weight : across[x].weights) sum += row[source++] * weight;
            resized.At(x, y) = straight(sum);
        }
    }
    return resized;
}

}  // namespace velmora
