// Floats a line of text over a skater, facing the camera and large enough to read. It is a child of the skater.
#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class Skater;
class Text3D;

class BillBoarder : public Component {
public:
    bool IsScale = true;        // otherwise it only turns
    bool IsRankNumber = false;  // the upper of the two lines

private:
    void onCreate() override;
    void onFrame() override;
    float heightAt(float scale) const;

    Handle<Skater> skater_;
    Handle<Text3D> txm_;
};

}  // namespace velmora
