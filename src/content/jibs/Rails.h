// The jibs that are made to be ground: rails, ledges, boxes and wires.
#pragma once

#include "content/jibs/JibModel.h"

namespace velmora {

JibDraft HandRail(float length);
JibDraft FlatBar(float length);
JibDraft LongRail();
JibDraft BoostRail(float length);
JibDraft RainbowRail(float length, float height);
JibDraft KinkedRail();
JibDraft Wire(float length);

JibDraft Ledge(float length);
JibDraft GrindBox(float length);
JibDraft ThreeSidedBox();
JibDraft Planter();
JibDraft ManualPad();
JibDraft PicnicTable();
JibDraft Container();

}  // namespace velmora
