#include "content/jibs/Sections.h"

#include "game/park/Jib.h"

namespace velmora {
namespace {

// A part, and how many times it is repeated evenly round the section's centre.
struct Row {
    SectionPart part;
    int times = 1;
};

// clang-format off
const std::vector<Row> kSections[] = {
    // 500: a fun box with a bar across its top
    {{{1}}, {{5, {0, 0, -6}, 0, {2, 1, 1}}, 4}, {{6, {-6, 0, -6}}, 4}, {{36, {2.5f, 1.5f, 0}}}},
    // 501: a pyramid
    {{{0}}, {{5, {0, 0, -4}}, 4}, {{6, {-4, 0, -4}}, 4}},
    // 502: a spine with rounded ends
    {{{9, {0, 0, -2.5f}, 0, {2.5f, 1, 1}}, 2}, {{12, {7.5f, 0, -2.5f}}, 2}, {{12, {-7.5f, 0, -2.5f}, 90}, 2}},
    // 503: a half pipe
    {{{10, {0, 0, 13}, 0, {5, 1.5f, 2}}, 2}},
    // 504: a bowl, entered over a roller at each side
    {{{15, {11.5f, 0, 11.5f}}, 4}, {{10, {0, 0, 14.5f}, 0, {3.5f, 1, 1}}, 2},
     {{17, {-10, 0, 0}, 270, {1.75f, 0.4f, 0.5f}}, 2}, {{17, {-14, 0, 0}, 90, {1.75f, 0.4f, 0.5f}}, 2}},
    // 505: a horseshoe bowl
    {{{14, {6.5f, 0, 6.5f}}}, {{14, {-6.5f, 0, 6.5f}, 270}}, {{9, {0, 0, 8.5f}}},
     {{9, {8.5f, 0, -2}, 90, {2, 1, 1}}}, {{9, {-8.5f, 0, -2}, 270, {2, 1, 1}}},
     {{12, {8.5f, 0, -8.5f}, 90}}, {{12, {-8.5f, 0, -8.5f}}}},
    // 506: a table top, with a kicker and a bank at each end and a ledge between them
    {{{2}}, {{8, {-3, 0, -8.5f}, 0, {1.5f, 1, 1}}, 2}, {{5, {3, 0, -8.5f}, 0, {1.5f, 1, 1.25f}}, 2}, {{4, {0, 1.5f, 0}}}},
    // 507: a stair set with a hand rail and two hubbas, and a bank behind
    {{{1, {0, 0, 1}, 0, {1, 1, 0.5f}}}, {{32, {0, 0, -5}}}, {{5, {0, 0, 6}, 180, {2, 1, 1.5f}}},
     {{26, {0, 0.1f, -4.9f}, 0, kOne, -10.5f}}, {{21, {4.5f, -0.7f, -4.8f}, 0, kOne, -10.5f}}, {{21, {-4.5f, -0.7f, -4.8f}, 0, kOne, -10.5f}}},
    // 508: three flat bars in a row
    {{{36, {0, 0, -10}}, 2}, {{36}}},
    // 509: a long bar between two grind boxes
    {{{4, {0, 0, -9}}, 2}, {{37, {2.5f, 0, 0}}}},
    // 510: a small kicker at each end of two hand rails
    {{{8, {0, 0, -15.5f}, 0, {1, 0.4f, 0.6f}}, 2}, {{28, {1, 0, 0}, 0, {1, 0.8f, 1}}, 2}},
    // 511: the mega ramp: a launch, a table, a landing and a wall to come back from
    {{{8, {0, 0, -23}, 0, {2.75f, 2, 2}}}, {{2, {0, 0, -15}, 0, {11 / 12.f, 2, 0.5f}}}, {{17, {0, 0, -4}, 180, {1.375f, 2, 2}}},
     {{19, {0, 0, 24.5f}}}},
};
// clang-format on

}  // namespace

std::vector<SectionPart> SectionParts(int kind) {
    const int index = kind - kFirstSectionKind;
    if (index < 0 || index >= std::ssize(kSections)) return {};

    std::vector<SectionPart> parts;
    for (const auto& [part, times] : kSections[index]) {
        for (int i = 0; i < times; ++i) {
            const float turn = 360.f * static_cast<float>(i) / static_cast<float>(times);
            parts.push_back({part.kind, Yaw(turn) * part.position, part.yaw + turn, part.scale, part.pitch});
        }
    }
    return parts;
}

}  // namespace velmora
