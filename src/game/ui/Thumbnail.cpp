/*
 * Keeps one album of finished textures for the whole launch, shared by all thumbnails. Show takes
 * a texture from it at once or leaves the picture waiting, and onAfterAnimation later makes or
 * fetches the missing one.
 */
#include "game/ui/Thumbnail.h"

#include <map>
#include <optional>

#include "engine/core/Launch.h"
#include "engine/core/Resources.h"
#include "engine/scene/Time.h"

namespace velmora {
namespace {

struct Album {
    std::map<std::string, TexturePtr> made{{"", nullptr}};
    std::optional<std::uint64_t> lastMadeIn;
};

}  // namespace

void Thumbnail::Show(std::string path) {
    if (path == path_) return;
    path_ = std::move(path);
    const auto& made = Launch::Current().Service<Album>().made;
    isWaiting_ = !made.contains(path_);
    texture = isWaiting_ ? nullptr : made.at(path_);
}

void Thumbnail::onAfterAnimation() {
    if (!isWaiting_) return;
    Album& album = Launch::Current().Service<Album>();
    if (!album.made.contains(path_)) {
        // The first thumbnail to get here stamps the frame; others that need a new texture find
        // the same number and wait.
        if (std::exchange(album.lastMadeIn, Time::FrameCount()) == Time::FrameCount()) return;
        // The entry comes first, so that a picture which fails is not tried again in every frame.
        TexturePtr& entry = album.made[path_];
        entry = Resources::Load<const Texture>(path_);
    }
    texture = album.made.at(path_);
    isWaiting_ = false;
}

}  // namespace velmora
