// A picture of a texture resource that is costly to make, such as a photograph of a model. It is made only once the
// picture is on show, and no more than one is made in a frame, so a screen full of them opens at once.
#pragma once

#include <string>

#include "engine/widgets/Picture.h"

namespace velmora {

class Thumbnail : public Picture {
public:
    // An empty path shows nothing.
    void Show(std::string path);
    const std::string& Path() const { return path_; }

    void onAfterAnimation() override;

private:
    std::string path_;
    bool isWaiting_ = false;
};

}  // namespace velmora
