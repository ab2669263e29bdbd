// The man's and woman's bodies from the neck down, and everything that is worn on them.
#pragma once

#include <functional>

#include "content/skater/WearModel.h"
#include "content/skater/clothes/Tailor.h"

namespace velmora {

// Innermost first. Each hides what it covers of those before it.
enum class Tier { Skin, Socks, Pants, Under, Over };

struct Coverage {
    Tier tier = Tier::Skin;
    std::function<bool(Place)> hides = {};  // empty when it hides nothing
    // For a raised hood: where a point of the hair or the hat has to go.
    std::function<Vec3(Vec3)> tucks = {};
};

// Slot 0 is the skin and slot 1 the underwear.
void SewBody(Tailor& t);
// A film over the arms, which take the left half of the picture, and the calves.
void SewTattoo(Tailor& t);
void SewBareFoot(Tailor& t);

// The request's item must exist. A size that it lacks is taken as medium, and a type as the first.
Coverage SewTop(Tailor& t, const WearRequest& request);
Coverage SewHood(Tailor& t, const WearRequest& request);
Coverage SewPants(Tailor& t, const WearRequest& request);
Coverage SewSocks(Tailor& t, const WearRequest& request);
Coverage SewShoes(Tailor& t, const WearRequest& request);

// -1 for small, 0 for medium and 1 for large.
inline float SizeStep(const WearRequest& request) {
    return request.size < 0 ? 0 : static_cast<float>(request.size - 1);
}

}  // namespace velmora
