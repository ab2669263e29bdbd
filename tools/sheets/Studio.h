// A sunlit floor to stand things on, and a contact sheet to collect their pictures in.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "support/Sandbox.h"

namespace velmora {

// Where a picture is taken from.
struct View {
    Vec3 target;
    float distance = 4;
    float yaw = 180;   // the way the camera looks: 180 sees the front of something that faces +z
    float pitch = 10;  // downwards
    float fieldOfView = 30;
};

class Studio {
public:
    Studio();

    Sandbox sandbox;
    Handle<Object> floor;
    Handle<Camera> camera;

    // Set these before the first picture.
    int columns = 6;
    glm::ivec2 cell{320, 320};
    // What followed the file's name on the command line; a sheet may use it to show only a part.
    std::string filter;

    // Adds a picture of the scene as it is now.
    void Shoot(const std::string& caption, const View& view);
    void Add(const std::string& caption, const Image& picture);

    Image Sheet() const;

private:
    std::vector<Image> pictures_;
};

// Defining one of these adds a sheet to the program.
struct Sheet {
    using Maker = std::function<void(Studio&)>;
    Sheet(const std::string& name, Maker make) { All().emplace(name, std::move(make)); }
    static std::map<std::string, Maker>& All();
};

}  // namespace velmora
