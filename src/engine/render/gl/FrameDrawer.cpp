/*
 * Draws a frame camera by camera into one screen target, with the overlay's quads between the
 * ordinary cameras and those that go over the screens. Depending on the machine and the finish, a
 * camera draws straight into that target or goes through a finer one first. Photographs take a
 * path of their own and end as an image in main memory. Both share the uploads, which are freed of
 * unused ones before the drawing starts.
 */
#include "engine/render/gl/FrameDrawer.h"

#include <algorithm>

#include "engine/scene/Object.h"

namespace velmora {
namespace {

constexpr int kMultisamples = 4;  // OpenGL ES 3.0 promises as many

constexpr std::string_view kLayOverShader = R"(
uniform sampler2D uTexture;
in vec2 vPoint;
out vec4 oColor;

void main() {
    oColor = texture(uTexture, vPoint * 0.5 + 0.5);
})";

int longestTargetSide() {
    constexpr GLint kAffordable = 8192;
    GLint side = 0;
    glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &side);
    return std::min(side, kAffordable);
}

// Averages squares of samples, and turns premultiplied alpha into straight.
Image develop(const Image& samples, int factor) {
    Image image(samples.Width() / factor, samples.Height() / factor);
    for (int y = 0; y < image.Height(); ++y) {
        for (int x = 0; x < image.Width(); ++x) {
            glm::ivec4 sum(0);
            for (int dy = 0; dy < factor; ++dy) {
                for (int dx = 0; dx < factor; ++dx) {
                    const Pixel sample = samples.At(x * factor + dx, y * factor + dy);
                    sum += glm::ivec4(sample.r, sample.g, sample.b, sample.a);
                }
            }
            // Dividing by the summed alpha undoes the premultiplication: two samples of opaque red
            // and two clear ones sum to 510 in red and in alpha, which gives red 255 and alpha 510
            // / 4 = 127. The lower bound of 1 keeps clear squares from dividing by zero, and the
            // upper one catches additive light, whose colour can exceed its alpha.
            const glm::u8vec3 color = glm::min((glm::ivec3(sum) * 255 + sum.w / 2) / std::max(sum.w, 1), 255);
            image.At(x, y) = {color.x, color.y, color.z, static_cast<std::uint8_t>(sum.w / (factor * factor))};
        }
    }
    return image;
}

}  // namespace

FrameDrawer::FrameDrawer(bool software)
    : software_(software),
      longestSide_(longestTargetSide()),
      uploads_(/*anisotropic=*/!software),
      views_(uploads_, software ? kSoftwareShadowSide : kShadowSide),
      overlay_(uploads_),
      layOver_(kCoverVertexShader, kLayOverShader),
      fine_(Target::Depth::With, software ? 0 : kMultisamples) {}

const Target& FrameDrawer::DrawScreen(PixelSize size, Finish finish) {
    // Before anything is drawn, because a widget may take a photograph in order to paint itself.
    std::vector<OverlayQuad> quads;
    Overlay::Current().paint.Emit(quads);
    uploads_.FreeUnused();

    const Stage& stage = Stage::Current();
    screen_.Use(size);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    for (const Camera* camera : stage.CamerasInOrder(/*overScreens=*/false)) drawCamera(*camera, finish);
    overlay_.Draw(quads, size);
    for (const Camera* camera : stage.CamerasInOrder(/*overScreens=*/true)) drawCamera(*camera, finish);
    return screen_;
}

void FrameDrawer::drawCamera(const Camera& camera, Finish finish) {
    const PixelSize size = screen_.Size();
    const View view(camera, camera.Owner().DrawMatrix(), Vec2(size));
    const DrawList list(view);
    const bool isLayer = camera.background == Background::None;
    // An empty layer would change nothing, so it is spared the clearing, the copy and the
    // blending. A camera with a background still has that to draw.
    if (isLayer && list.models.empty() && list.spriteRuns.empty()) return;

    // With a limit of 8192, a still 1920 pixels wide can be doubled to 3840, while one 5000 wide
    // can't.
    const bool canDouble = finish == Finish::Still && 2 * std::max(size.x, size.y) <= longestSide_;
    if (software_ && !canDouble) return views_.Draw(list, screen_, {});

    fine_.UseCleared(software_ ? size * 2 : size);
    views_.Draw(list, fine_, {.softShadows = true});
    // A layer goes through a target of its own because it must be blended with what earlier
    // cameras left on the screen.
    fine_.CopyTo(isLayer ? resolved_ : screen_, size);
    if (isLayer) layOverScreen(resolved_);
}

void FrameDrawer::layOverScreen(const Target& layer) {
    screen_.Use();
    layOver_.Use();
    BindTexture(kMainUnit, layer.ColorTexture());
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    // The layer's colour is already multiplied by its alpha, so it is added whole.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    DrawCover();
}

Image FrameDrawer::Photograph(const Camera& camera, PixelSize size, PictureOptions options) {
    uploads_.FreeUnused();
    // With a limit of 8192, a picture 3000 wide that asks for 4 gets 8192 / 3000 = 2. The longer
    // side must be above zero, since it divides.
    const int factor = std::clamp(std::min(options.supersampling, longestSide_ / std::max(size.x, size.y)), 1, 4);
    const View view(camera, camera.Owner().DrawMatrix(), Vec2(size));
    photograph_.UseCleared(size * factor);
    views_.Draw(DrawList(view), photograph_, {.background = !options.transparent, .softShadows = true});
    return develop(photograph_.Read(), factor);
}

}  // namespace velmora
