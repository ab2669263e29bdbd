/*
 * Renders views of the current scene and lays them out as one captioned contact sheet. Shoot
 * places the camera and hands its picture to Add, which frames it above a caption strip and stores
 * it; Sheet then pastes the stored frames row by row. `cell` must not change once a frame is
 * stored, because Sheet spaces them all by its last value.
 */
#include "Studio.h"

#include "content/Content.h"
#include "content/kit/MeshBuilder.h"
#include "content/kit/Painter.h"
#include "engine/render/MeshRenderer.h"

namespace velmora {
namespace {

constexpr int kCaptionHeight = 22;  // pixels

// Does no clipping: the part must fit inside `into` at `at`.
void paste(const Image& part, Image& into, glm::ivec2 at) {
    for (int y = 0; y < part.Height(); ++y) std::copy_n(&part.At(0, y), part.Width(), &into.At(at.x, at.y + y));
}

}  // namespace

std::map<std::string, Sheet::Maker>& Sheet::All() {
    // Built on first use, because the sheets in other source files register themselves before
    // main, in no fixed order among files.
    static std::map<std::string, Maker> all;
    return all;
}

Studio::Studio() {
    RegisterContent();
    camera = Scene::Current().AddObject("camera").Add<Camera>();

    MeshBuilder slab;
    slab.Box(kDown, {2000, 2, 2000});
    floor = Scene::Current().AddObject("floor");
    floor->Add<MeshRenderer>(slab.Build(), MakeMaterial({.color = Color::Hex(0xb4b2ac)})).castShadows = false;
}

void Studio::Shoot(const std::string& caption, const View& view) {
    Object& eye = camera->Owner();
    eye.SetEulerAngles({view.pitch, view.yaw, 0});
    // Needs the rotation set above, as it backs away along the new forward direction.
    eye.SetPosition(view.target - eye.Forward() * view.distance);
    camera->fieldOfView = view.fieldOfView;
    camera->shadowFocus = view.distance;
    Add(caption, camera->RenderToImage(cell.x, cell.y));
}

void Studio::Add(const std::string& caption, const Image& picture) {
    // The label is measured in fractions of its width: 22 pixels in a cell of 320 are about 0.069.
    const float line = float{kCaptionHeight} / static_cast<float>(cell.x);
    Painter label(cell.x, kCaptionHeight, Color::Hex(0x101826));
    label.Ink(kWhite).Text(caption, {0.5f, line / 2}, line * 0.65f, Lettering::Bold, 0.97f);

    Image& framed = pictures_.emplace_back(cell.x, cell.y + kCaptionHeight);
    paste(picture.Resized(cell.x, cell.y), framed, {0, 0});
    paste(label.Finish(), framed, {0, cell.y});
}

Image Studio::Sheet() const {
    const int count = static_cast<int>(pictures_.size());
    const glm::ivec2 pitch(cell.x, cell.y + kCaptionHeight);
    // Rounds the rows up: 7 pictures in 6 columns take (7 + 5) / 6 = 2 rows.
    Image sheet(std::min(count, columns) * pitch.x, (count + columns - 1) / columns * pitch.y);
    for (int i = 0; i < count; ++i) paste(pictures_[i], sheet, glm::ivec2(i % columns, i / columns) * pitch);
    return sheet;
}

}  // namespace velmora
