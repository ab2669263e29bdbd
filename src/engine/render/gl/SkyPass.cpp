/*
 * Paints a repeating cloud texture on the processor and draws the sky over the whole picture with
 * it. The shader rebuilds a view ray for each pixel from the camera's axes, colours it by height,
 * and lays the sun's glow and then the clouds on top. Draw supplies those axes, scaled to the
 * picture, along with the weather. It relies on depths that are already in the target, so solid
 * things should be drawn first.
 */
#include "engine/render/gl/SkyPass.h"

#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/gl/ViewBlock.h"

namespace velmora {
namespace {

// `lifted` is 0 up to a height of 0.1 / 9 = 0.011 and 1 from 0.122 on, which keeps glow and clouds
// off the horizon. Dividing by the height spreads the clouds like a flat layer overhead, and the
// added 0.22 keeps the divisor from reaching 0. A larger `halo` lowers `shade`, so clouds near the
// sun stay bright.
constexpr std::string_view kSkyShader = R"(
uniform sampler2D uTexture;
uniform vec4 uRight, uUp, uCloudColor;
uniform vec4 uWeather;  // the density at which cloud begins, the sun's glow, and the clouds' drift
in vec2 vPoint;
out vec4 oColor;

void main() {
    vec3 direction = normalize(uForward.xyz + vPoint.x * uRight.xyz + vPoint.y * uUp.xyz);
    vec3 color = skyColor(direction.y);

    // Nothing but the plain colour reaches the horizon, which is what the haze fades into.
    float lifted = saturate(direction.y * 9.0 - 0.1);
    float offSun = 1.0 - dot(direction, uToSun.xyz);
    float halo = 0.3 / (1.0 + 12.0 * offSun) + 1.1 / (1.0 + 900.0 * offSun);
    color = mix(color, vec3(1.0, 0.99, 0.95), saturate(halo * uWeather.y) * lifted);

    vec2 cloud = texture(uTexture, direction.xz * (0.2 / (abs(direction.y) + 0.22)) + uWeather.zw).rg;
    float depth = cloud.r - uWeather.x;
    vec3 underside = uCloudColor.rgb * mix(uHorizon.rgb, uZenith.rgb, 0.14) * vec3(1.06, 0.98, 0.95);
    float shade = saturate(depth * 2.2 + (0.5 - cloud.g) * 1.6 - halo);
    color = mix(color, mix(uCloudColor.rgb, underside, shade), smoothstep(0.0, 0.13, depth) * lifted * uCloudColor.a);
    oColor = vec4(color, 1);
})";

constexpr int kCloudSide = 512;  // texels

// Adds smooth noise of that many cells a side, which repeats. Folding it turns hills into billows.
void addOctave(std::vector<float>& field, int cells, float weight, bool folded, RandomSource& random) {
    // One slope of unit length for each corner of the grid. With 3 cells, x = 256 is 256 * 3 / 512
    // = 1.5, the middle of cell 1.
    std::vector<Vec2> slopes(static_cast<std::size_t>(cells) * cells);
    for (Vec2& slope : slopes) {
        const float turn = random.Range(0.f, 2 * kPi);
        slope = {std::cos(turn), std::sin(turn)};
    }
    for (int y = 0; y < kCloudSide; ++y) {
        for (int x = 0; x < kCloudSide; ++x) {
            const Vec2 point = Vec2(x, y) * (static_cast<float>(cells) / kCloudSide);
            const glm::ivec2 cell(point);
            const Vec2 inside = point - Vec2(cell);
            const auto corner = [&](int dx, int dy) {
                // Past the last cell the first one's slopes are used again, so opposite edges of
                // the picture match.
                const int column = cell.x + dx < cells ? cell.x + dx : 0;
                const int row = cell.y + dy < cells ? cell.y + dy : 0;
                return glm::dot(slopes[row * cells + column], inside - Vec2(dx, dy));
            };
            // Weights that level off at 0 and 1, so no creases show along the cell borders.
            const Vec2 t = inside * inside * (3.f - 2.f * inside);
            const float noise =
                glm::mix(glm::mix(corner(0, 0), corner(1, 0), t.x), glm::mix(corner(0, 1), corner(1, 1), t.x), t.y);
            // Folded, a noise of 0 gives -0.4 and one of 0.5 or -0.5 gives 0.6, so the creases lie
            // where the noise changes sign.
            field[y * kCloudSide + x] += weight * (folded ? 2 * std::abs(noise) - 0.4f : noise);
        }
    }
}

// Red is the density. Green is above a half where the cloud thins out towards one side, which then reads as lit.
Image paintClouds() {
    struct Octave {
        int cells;
        float weight;
        bool folded;
    };
    // Finer octaves weigh less, apart from the first. They draw from one random source in turn, so
    // changing their order or cells changes the whole pattern.
    constexpr Octave kOctaves[] = {
        {3, 0.22f, false}, {7, 0.46f, false}, {15, 0.17f, true}, {33, 0.085f, true}, {71, 0.04f, true}};

    RandomSource random(11);
    std::vector<float> density(kCloudSide * kCloudSide, 0.5f);
    for (const auto& [cells, weight, folded] : kOctaves) addOctave(density, cells, weight, folded, random);

    // The remainder wraps reads over the edge, but only for coordinates that aren't negative. That
    // is why the reads below add the side before they subtract.
    const auto at = [&](int x, int y) { return density[y % kCloudSide * kCloudSide + x % kCloudSide]; };
    const auto toByte = [](float value) { return static_cast<std::uint8_t>(std::lround(Clamp01(value) * 255)); };
    Image image(kCloudSide, kCloudSide);
    for (int y = 0; y < kCloudSide; ++y) {
        for (int x = 0; x < kCloudSide; ++x) {
            // The mean density at two points off to one side. With 0.6 here and 0.5 there, green
            // is 0.5 + 2 * 0.1 = 0.7.
            const float towardsLight = (at(x + 2, y + kCloudSide - 3) + at(x + 5, y + kCloudSide - 7)) / 2;
            image.At(x, y) = {toByte(at(x, y)), toByte(0.5f + 2 * (at(x, y) - towardsLight))};
        }
    }
    return image;
}

}  // namespace

SkyPass::SkyPass(Uploads& uploads)
    : uploads_(uploads),
      shader_(kCoverVertexShader, kSkyShader),
      clouds_(std::make_shared<Texture>("clouds", paintClouds, TextureOptions{.mipmaps = false})) {}

void SkyPass::Draw(const View& view, const Atmosphere& atmosphere, double now) {
    constexpr double kDriftPeriod = 1500;  // s in which the clouds move on by their whole pattern
    // The remainder is taken in double, so the drift stays smooth however large `now` grows: 3750
    // s gives 2.5 periods, hence 0.5.
    const auto drift = static_cast<float>(std::fmod(now / kDriftPeriod, 1.0));
    // Density is at most 1, so a threshold of 2 leaves no cloud at all. A cover of 0.5 gives
    // 0.525.
    const float threshold = atmosphere.cloudCover > 0 ? Lerp(0.85f, 0.2f, atmosphere.cloudCover) : 2;
    // Parallel rays would all meet one point of the sky.
    const Vec2 span = view.camera.orthographic ? view.halfSpan / view.halfSpan.y * 0.5f : view.halfSpan;

    shader_.Use();
    // The axes are scaled so that `vPoint` at -1 and 1 meets the picture's edges. A parallel
    // camera gets a vertical span of 0.5, about 27 degrees to either side.
    shader_.Set("uRight", Vec4(view.right * span.x, 0));
    shader_.Set("uUp", Vec4(view.up * span.y, 0));
    shader_.Set("uCloudColor", Shown(atmosphere.cloudColor));
    shader_.Set("uWeather", Vec4(threshold, atmosphere.sunGlow, drift, 0));
    uploads_.Bind(kMainUnit, clouds_);
    // The cover lies at the far plane, so this test rejects it wherever something nearer was
    // drawn.
    glEnable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    DrawCover();
}

}  // namespace velmora
