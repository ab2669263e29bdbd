// The two battle tunes: a calm one that loops while a room fills, and a driving one for the battle itself.
#pragma once

namespace velmora {

class Synth;

// The waiting tune is started anywhere from 5 s to 100 s in, so it must go on well past that before it repeats.
inline constexpr float kWaitingTuneSeconds = 120;
// The battle tune is started 41.1 s in, and a battle lasts about 70 s.
inline constexpr float kBattleTuneSeconds = 117;

void WaitingTune(Synth& s);
void BattleTune(Synth& s);

}  // namespace velmora
