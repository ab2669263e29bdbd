/*
 * Cuts a square out of the finished frame, scales it to a fixed size for its kind and hands the
 * JPEG to a callback. The three Take methods start the same capture routine and differ in the
 * callback: park and face pass on the caller's, while the video's writes a file and reports the
 * outcome.
 */
#include "game/ui/PictureController.h"

#include <algorithm>

#include "engine/core/Files.h"
#include "engine/core/Launch.h"
#include "engine/core/Log.h"
#include "engine/render/Display.h"
#include "game/data/DB.h"

namespace velmora {
namespace {

constexpr int kQuality = 75;

int sizeOf(PictureController::Kind kind) {
    using enum PictureController::Kind;
    return kind == Park ? 512 : kind == Face ? 128 : 256;
}

}  // namespace

PictureController::Square PictureController::SquareOf(Kind kind, int width, int height) {
    if (kind == Kind::Face) {
        // On a screen of 1920 x 1080 the side is 216, from left 852 and top 432.
        const int side = height / 5;
        return {width / 2 - height / 10, height / 2 - height / 10, side};
    }
    const int side = std::min(width, height);
    // 1920 x 1080 gives left 420, top 0, side 1080; 1080 x 1920 gives left 0, top 840, side 1080.
    return {width / 2 - side / 2, height - side, side};
}

std::string PictureController::Encode(Kind kind, const Image& screen) {
    const Square square = SquareOf(kind, screen.Width(), screen.Height());
    return screen.Cropped(square.left, square.top, square.side, square.side)
        .Resized(sizeOf(kind), sizeOf(kind))
        .EncodeJpeg(kQuality);
}

void PictureController::TakePark(Delivery deliver) {
    Log::Info("CAPTURE park");
    StartRoutine(capture(Kind::Park, std::move(deliver)));
}

void PictureController::TakeFace(Delivery deliver) {
    StartRoutine(capture(Kind::Face, std::move(deliver)));
}

void PictureController::TakeVideo(std::function<void(bool written)> written) {
    Log::Info("CAPTURE video");
    StartRoutine(capture(Kind::Video, [written = std::move(written)](const std::string& jpeg) {
        bool isWritten = true;
        try {
            ReplaceFile(DB::instance().GetVideoThumbnailPath(-1), jpeg);
        } catch (const FileError& error) {
            // A failed write is logged and reported as false, so the exception does not leave the
            // routine.
            Log::Error("the video's picture could not be saved: {}", error.what());
            isWritten = false;
        }
        if (written) written(isWritten);
    }));
}

Routine PictureController::capture(Kind kind, Delivery deliver) {
    co_await EndOfFrame();
    const std::string jpeg = Encode(kind, Display::Current().ReadScreen(Finish::Live));
    if (deliver) deliver(jpeg);
}

}  // namespace velmora
