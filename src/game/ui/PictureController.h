// Turns what is on screen into the game's three JPEG pictures: a park's thumbnail, the player's face, and a saved
// replay's thumbnail. Each capture reads a square from the frame once it has been drawn, so the caller sets the view
// up first and puts it back after a delay of its own.
#pragma once

#include <functional>
#include <string>

#include "engine/render/Image.h"
#include "engine/scene/Component.h"

namespace velmora {

class PictureController : public Component {
public:
    enum class Kind { Park, Face, Video };

    using Delivery = std::function<void(const std::string& jpeg)>;

    // Each returns at once; the picture is taken at the end of this frame, and handed on for upload.
    void TakePark(Delivery deliver);
    void TakeFace(Delivery deliver);
    // Into the selected slot's picture file, replacing the one before only once the new one is whole. `written` tells
    // whether it was.
    void TakeVideo(std::function<void(bool written)> written = {});

    // The square that a picture reads from a screen of that size: for the park and the video the whole height, centred
    // across (all of a screen taller than wide, against its bottom); for the face a fifth of the height, in the middle.
    struct Square {
        int left = 0;
        int top = 0;  // from the top of the screen
        int side = 0;
    };
    static Square SquareOf(Kind kind, int width, int height);
    // The square of the screen as it has been drawn, scaled to the picture's size and encoded.
    static std::string Encode(Kind kind, const Image& screen);

private:
    Routine capture(Kind kind, Delivery deliver);
};

}  // namespace velmora
