/*
 * Draws the outfit editor's pictures and the face portrait by building a temporary booth in the
 * current scene, with a dressed mannequin, a camera and a lamp, and destroying it once the image
 * is rendered. An outfit and a framing decide what a photograph shows; size letters and rings are
 * painted instead. The path functions write three numbers behind a prefix, and the makers
 * registered under that prefix read them back as their arguments, so both ends must keep the same
 * order.
 */
#include "content/skater/OutfitPictures.h"

#include <algorithm>

#include <fmt/core.h>

#include "content/kit/Painter.h"
#include "content/skater/Wardrobe.h"
#include "engine/animation/ClipPlayer.h"
#include "engine/core/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Sun.h"
#include "engine/scene/Scene.h"
#include "game/data/TextTools.h"
#include "game/skater/SkaterEdit.h"

namespace velmora {
namespace {

using namespace outfit;

constexpr int kSide = 192;  // pixels
constexpr Layer kBooth{20};
constexpr Color kInk = Color::Hex(0xeaf1fb);

// The camera looks at `target` from a distance worked out from `height`. Yaw 180 sees the figure
// from straight ahead, since it faces +z, and a positive pitch looks down on it.
struct Framing {
    Vec3 target;
    float height;  // m, of what the picture takes in
    float yaw, pitch;
};

constexpr Framing kBust{{0, 1.54f, 0}, 0.62f, 160, 3};
constexpr Framing kHead{{0, 1.66f, 0.02f}, 0.35f, 145, 6};
constexpr Framing kFeatures{{0, 1.645f, 0.04f}, 0.28f, 162, 0};
constexpr Framing kEar{{-0.06f, 1.63f, 0.02f}, 0.22f, 112, 0};
constexpr Framing kTop{{0, 1.26f, 0}, 0.86f, 165, 4};
constexpr Framing kLegs{{0, 0.55f, 0}, 1.1f, 158, 5};
constexpr Framing kFeet{{0.03f, 0.09f, 0.06f}, 0.42f, 125, 22};
constexpr Framing kShins{{0, 0.26f, 0.03f}, 0.58f, 150, 8};
// Pitch -90 looks straight up at the underside. Turned by 45 degrees, the 0.82 m board spans about
// 0.58 m each way and so fits a 0.72 m picture.
constexpr Framing kDeck{{0, 0.08f, 0}, 0.72f, 45, -90};
// Indexed by row, so the order has to follow the Row values.
constexpr Framing kRowFramings[kRowCount]{kBust, kHead, kFeatures, kHead,  kTop,      kTop,
                                          kLegs, kFeet, kDeck,     kShins, kFeatures, kFeatures};

// The item on which a set of choices is shown.
struct Sample {
    Row row;
    int item;
    int color;
    Framing framing;
};

constexpr Framing kTallHat{{0, 1.71f, 0.02f}, 0.38f, 145, 6};
constexpr Framing kHooded{{0, 1.42f, 0}, 0.95f, 158, 4};
constexpr Sample kTypeSamples[]{{kHat, 0, 19, kHead},     {kHat, 2, 11, kTallHat},  {kOuter, 4, 8, kTop},
                                {kInner, 6, 11, kHooded}, {kOuter, 3, 11, kHooded}, {kOuter, 6, 8, kTop}};
constexpr Sample kPrintSamples[]{
    {kInner, 2, 7, {{0, 1.3f, 0.1f}, 0.36f, 180, 0}},
    {kInner, 4, 9, {{0, 1.3f, 0.1f}, 0.45f, 170, 0}},
    {kOuter, 9, 9, kTop},
    {kPants, 4, 10, {{0, 0.76f, 0.1f}, 0.42f, 170, 0}},
    {kPerson, kMan, 2, {{-0.25f, 1.27f, 0}, 0.56f, 165, 0}},
    {kEyewear, 0, 5, {{0, 1.66f, 0.08f}, 0.2f, 168, 0}},
};

// As the editor first offers it, with the rest of the outfit out of its way.
Outfit showing(int row, int item, int body) {
    constexpr int kShorts = 0, kLongHair = 11, kOrange = 18;
    Outfit grid = kDefaultOutfit;
    grid[kPerson].item = body;
    // Set before the row itself is filled in, so that an inner garment being shown gets its own
    // first colour instead.
    grid[kInner].color = kOrange;
    if (row == kShoes || row == kSocks) grid[kPants].item = kShorts;

    const Offers offers = OffersOf(row, item);
    // Filled by position, in the order of WearInfo's fields. For the person row this replaces the
    // body set above.
    grid[row] = {item,
                 offers[kSize].start,
                 offers[kColor].start,
                 offers[kType].start,
                 offers[kGala].start,
                 offers[kColor2].start};
    // Reads the body back from the grid, because a picture of the person row may just have changed
    // it to a woman.
    if (grid[kPerson].item == kWoman && row != kHair) grid[kHair].item = kLongHair;
    return grid;
}

// A figure that runs out of the picture must not spoil the corners of its tile.
void roundCorners(Image& image) {
    constexpr float kRadius = kSide * 0.15f;
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // How far the pixel's centre lies past the inner part of the square, zero on an axis
            // where it does not. The corner pixel (0, 0) gives 95.5 - 67.2 = 28.3 on both axes, a
            // length of 40, and becomes clear; (0, 96) gives 28.3 and 0, and stays whole.
            const Vec2 beyond = glm::max(glm::abs(Vec2(x, y) + 0.5f - kSide / 2.f) - (kSide / 2.f - kRadius), 0.f);
            std::uint8_t& alpha = image.At(x, y).a;
            alpha = static_cast<std::uint8_t>(alpha * std::clamp(kRadius + 0.5f - glm::length(beyond), 0.f, 1.f));
        }
    }
}

void addMannequin(Object& booth, const Outfit& grid, bool isBoardAlone) {
    Object& mannequin = booth.AddChild("mannequin");
    mannequin.SetLayer(kBooth);
    SkaterEdit& edit = AddOutfit(mannequin);
    edit.SetSkater();
    edit.SetAllTexStr(OutfitText(grid), false);
    const SkinnedMeshRenderer* board = edit.GetSkins().Find("board");
    // Leaves on either the board by itself or everything but the board.
    for (auto* renderer : mannequin.GetAllInChildren<SkinnedMeshRenderer>())
        renderer->SetEnabled((renderer == board) == isBoardAlone);
}

// The lamp of every picture: from over the camera's left shoulder.
void addLamp(Object& booth, const Object& eye) {
    Object& lamp = booth.AddChild("lamp");
    // Taken from the camera's rotation at this moment, so the camera has to be turned first.
    lamp.SetRotation(eye.Rotation() * Euler(26, -24, 0));
    Sun& light = lamp.Add<Sun>();
    light.intensity = 1.35f;
    light.shadows = false;
}

// The booth is gone again before anything else is drawn or simulated.
Image photograph(const Outfit& grid, const Framing& framing, bool isBoardAlone = false) {
    constexpr float kFieldOfView = 18;  // degrees; a long lens flatters
    Object& booth = Scene::Current().AddObject("booth");
    addMannequin(booth, grid, isBoardAlone);

    Object& eye = booth.AddChild("camera");
    eye.SetEulerAngles({framing.pitch, framing.yaw, 0});
    // Forward depends on the angles, so they are set first. Half the height over the tangent of
    // half the view angle gives the distance: for 0.62 m, 0.31 / tan 9° is about 1.96 m.
    eye.SetPosition(framing.target - eye.Forward() * (framing.height / 2 / std::tan(Radians(kFieldOfView / 2))));
    Camera& camera = eye.Add<Camera>();
    camera.SetEnabled(false);
    camera.fieldOfView = kFieldOfView;
    camera.layers = {kBooth};

    addLamp(booth, eye);

    Image image = camera.RenderToImage(kSide, kSide, {.transparent = true});
    booth.Destroy();
    roundCorners(image);
    return image;
}

// `row` has to be a real row, as it indexes the framings directly. Masks from item 4 on are
// pictured at the ear, from the side.
Image itemImage(int row, int item, int body) {
    constexpr int kFirstEarPiece = 4;
    const Framing& framing = row == kMask && item >= kFirstEarPiece ? kEar : kRowFramings[row];
    return photograph(showing(row, item, body), framing, row == kBoard);
}

// A ghost of something that could be worn there.
Image offImage(int row, int item, int body) {
    Image image = itemImage(row, item, body);
    for (Pixel& pixel : std::span(image.Data(), kSide * kSide)) {
        // Green counts twice and the weights add up to four, so white stays 255: (200, 100, 40)
        // becomes 440 / 4 = 110.
        const auto grey = static_cast<std::uint8_t>((pixel.r + 2 * pixel.g + pixel.b) / 4);
        pixel = {grey, grey, grey, static_cast<std::uint8_t>(pixel.a * 0.4f)};
    }
    return image;
}

// A size ignores `set`. Otherwise `set` picks the sample garment, and `choice` replaces its type
// or its print.
Image choiceImage(int option, int set, int choice) {
    if (option == kSize) {
        const float size = 0.42f + 0.1f * static_cast<float>(choice);
        return Painter(kSide, kSide).Ink(kInk).Text(std::string(1, "SML"[choice]), {0.5f, 0.5f}, size).Finish();
    }
    const Sample& sample = (option == kType ? kTypeSamples : kPrintSamples)[set];
    Outfit grid = showing(sample.row, sample.item, kMan);
    WearInfo& worn = grid[sample.row];
    worn.color = sample.color;
    (option == kType ? worn.type : worn.gala) = choice;
    // Here the print is on the body itself, so the orange inner garment is put back to a default
    // WearInfo.
    if (sample.row == kPerson) grid[kInner] = {};
    return photograph(grid, sample.framing);
}

Image ringImage(bool isStruck) {
    Painter painter(kSide, kSide);
    painter.Ink(kInk).Ring({0.5f, 0.5f}, 0.22f, 0.045f);
    if (isStruck) painter.Line({{0.35f, 0.65f}, {0.65f, 0.35f}}, 0.045f);
    return painter.Finish();
}

TexturePtr asTexture(std::string_view name, Image image) {
    return std::make_shared<const Texture>(std::string(name), std::move(image), TextureOptions{TextureWrap::Clamp});
}

// Their paths end in three numbers, which are the maker's arguments.
void addFamily(const std::string& prefix, Image (*make)(int, int, int)) {
    Resources::AddFamily<const Texture>(prefix, [make](std::string_view rest) {
        const std::vector<std::string> words = Split(rest, '/');
        // The path end 2/5/0 calls make(2, 5, 0). Fewer than three parts, or a part that does not
        // start with a number, throws.
        return asTexture(rest, make(std::stoi(words.at(0)), std::stoi(words.at(1)), std::stoi(words.at(2))));
    });
}

}  // namespace

Image FacePortrait(const Outfit& grid, int width, int height) {
    struct Framing {
        float up;      // m, the middle of the face above the feet
        float square;  // m across the middle fifth of the height
    };
    // Man, woman, skeleton, robot, bear: the creatures come with more of themselves, as the player's own does.
    constexpr Framing kFramings[kItemCounts[kPerson]]{
        {1.62f, 0.42f}, {1.56f, 0.4f}, {1.5f, 0.6f}, {1.62f, 0.5f}, {1.5f, 0.9f}};
    constexpr float kFieldOfView = 30;  // degrees
    constexpr float kTurn = 8;          // degrees off straight on
    constexpr Color kSky = Color::Hex(0x9cc3e6);

    // Guards the framing lookup only; the mannequin gets the outfit unchanged.
    const int body = std::clamp(grid[kPerson].item, 0, kItemCounts[kPerson] - 1);
    const auto [up, square] = kFramings[body];
    Object& booth = Scene::Current().AddObject("portraitBooth");
    addMannequin(booth, grid, false);

    Object& eye = booth.AddChild("camera");
    eye.SetEulerAngles({0, 180 + kTurn, 0});
    // The face square is a fifth of the picture's height, so the view takes in five of them: for
    // the man 2.1 m, seen from 1.05 / tan 15°, or about 3.9 m away.
    const float distance = 5 * square / 2 / std::tan(Radians(kFieldOfView / 2));
    eye.SetPosition(Vec3(0, up, 0) - eye.Forward() * distance);
    Camera& camera = eye.Add<Camera>();
    camera.SetEnabled(false);
    camera.fieldOfView = kFieldOfView;
    camera.layers = {kBooth};
    camera.background = Background::Color;
    camera.backgroundColor = kSky;
    camera.shadowFocus = distance;
    addLamp(booth, eye);

    Image image = camera.RenderToImage(width, height);
    booth.Destroy();
    return image;
}

void RegisterOutfitPictures() {
    addFamily("Thumbnail/wear/item/", itemImage);
    addFamily("Thumbnail/wear/off/", offImage);
    addFamily("Thumbnail/wear/choice/", choiceImage);
    Resources::Add<const Texture>(kNothingPicture, [] { return asTexture("nothing", ringImage(true)); });
    Resources::Add<const Texture>(kPlainPicture, [] { return asTexture("plain", ringImage(false)); });
    Resources::Add<const Texture>(kDefaultFacePicture,
                                  [] { return asTexture("default face", photograph(kDefaultOutfit, kBust)); });
}

std::string ItemPicture(int row, int item, Body wearer) {
    return fmt::format("Thumbnail/wear/item/{}/{}/{}", row, item, int{wearer});
}

// The ghost is the row's item 0, except for the outer row, which uses item 4.
std::string OffPicture(int row) {
    constexpr int kJacket = 4;
    return fmt::format("Thumbnail/wear/off/{}/{}/{}", row, row == kOuter ? kJacket : 0, int{kMan});
}

std::string ChoicePicture(Option option, int set, int choice) {
    // Choice 0 of these two sets stands for no print, so it gets the struck ring instead of a
    // photograph.
    if (option == kGala && choice == 0 && (set == kLogos || set == kTattoos)) return kNothingPicture;
    return fmt::format("Thumbnail/wear/choice/{}/{}/{}", int{option}, set, choice);
}

}  // namespace velmora
