// The look of every screen, and the kit that they are built from.
#pragma once

#include <string>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Plate.h"
#include "engine/widgets/Slider.h"

namespace velmora {

class Scene;

namespace theme {
inline constexpr Color kNavy{0, 0.02f, 0.08f};
inline constexpr Color kPanel = Color{0.02f, 0.05f, 0.13f, 0.94f};
inline constexpr Color kGlass = kNavy.WithAlpha(0.62f);  // over the park, while skating
inline constexpr Color kCyan = Color::Hex(0x1fdcf2);     // the player, and the main action
inline constexpr Color kGold = Color::Hex(0xffcf3f);
inline constexpr Color kQuiet = Color::Hex(0xa9b8cf);  // text of the second rank
inline constexpr float kPanelRadius = 36;
inline constexpr float kButtonHeight = 104;
inline constexpr float kRoundButton = 124;
inline constexpr float kHeaderHeight = 110;
}  // namespace theme

// Of the Material icon font.
enum class Icon : char32_t {
    Add = 0xe145,
    ArrowBack = 0xe5c4,
    ArrowForward = 0xe5c8,
    Check = 0xe5ca,
    City = 0xe7f1,
    Cloud = 0xe2bd,
    Camera = 0xe412,
    Chat = 0xe0b7,
    Close = 0xe5cd,
    Coin = 0xf041,
    Copy = 0xe14d,
    Delete = 0xe872,
    Diamond = 0xead5,
    Flag = 0xe153,
    Globe = 0xe80b,
    Hanger = 0xf19e,
    Home = 0xe88a,
    Language = 0xe894,
    LieDown = 0xe630,
    Lock = 0xe897,
    Medal = 0xea3f,
    Menu = 0xe5d2,
    Mic = 0xe029,
    Movie = 0xe02c,
    Move = 0xe89f,
    Palette = 0xe40a,
    Park = 0xea63,
    Pencil = 0xe3c9,
    People = 0xf233,
    Person = 0xe7fd,
    Publish = 0xe255,
    Redo = 0xe15a,
    Refresh = 0xe5d5,
    Replay = 0xe042,
    Robot = 0xf06c,
    Rotate = 0xe84d,
    Run = 0xe566,
    Save = 0xe161,
    Scale = 0xe56b,
    Settings = 0xe8b8,
    Shuffle = 0xe043,
    Skateboard = 0xe511,
    Speaker = 0xe050,
    Speed = 0xe9e4,
    Spin = 0xe577,
    Swap = 0xe8d4,
    Swipe = 0xe9ec,
    ThumbUp = 0xe8dc,
    Timer = 0xe425,
    Tools = 0xea3c,
    Trophy = 0xea23,
    Undo = 0xe166,
    Up = 0xe316,
    VideoLibrary = 0xe04a,
    Videocam = 0xe04b,
    Visibility = 0xe8f4,
    Waves = 0xe176,
    WifiOff = 0xe648,
};

// From back to front.
enum CanvasOrder {
    kSticksCanvas,
    kHudCanvas,
    kMenuCanvas,
    kPanelCanvas,  // what opens over the menu
    kPopCanvas,    // what opens over a panel
    kBackCanvas,
    kDialogCanvas,
    kCountersCanvas,
    kTermsCanvas,
    kAdCanvas,
};

// What a label says in each language. It follows the language setting.
struct Words {
    Words(const char* both) : Words(both, both) {}
    Words(std::string inEnglish, std::string inJapanese)
        : english(std::move(inEnglish)), japanese(std::move(inJapanese)) {}

    std::string english;
    std::string japanese;
};

enum class Emphasis { Main, Plain };

// A widget that the rules keep in a field is named after it, "UIDialog.btnOk", which is how the driver finds it.
Canvas& AddCanvas(Scene& scene, std::string name, CanvasOrder order);
// Dims what is behind it, and keeps touches from it.
Widget& AddVeil(Widget& parent, std::string name);
Widget& AddPanel(Widget& parent, std::string name, const Placement& placement);
Widget& AddPlate(Widget& parent, std::string name, const Placement& placement, const PlateStyle& style);

Label& AddLabel(Widget& parent, const Placement& placement, const Words& words, const LabelStyle& style = {});
Label& AddIcon(Widget& parent, const Placement& placement, Icon icon, float size, Color color = kWhite);

Button& AddButton(Widget& parent, std::string name, const Placement& placement, const Words& caption,
                  Emphasis emphasis);
// For over the park. Its picture goes in the upper part of the returned widget, which carries the Button.
Widget& AddRoundButton(Widget& parent, std::string name, const Placement& placement, const Words& caption);
Button& AddIconButton(Widget& parent, std::string name, const Placement& placement, Icon icon, const Words& caption);
// It runs along its longer side.
Slider& AddSlider(Widget& parent, std::string name, const Placement& placement, float least, float most, float start);
// A panel with a title on a veil, below the header if it fits there. `veil` is what shows and hides it.
struct Sheet {
    Widget& veil;
    Widget& panel;
};
Sheet AddSheet(Widget& parent, std::string name, Vec2 size, const Words& title);

// The object of a widget that starts out hidden.
Object& Hidden(Component& widget);

}  // namespace velmora
