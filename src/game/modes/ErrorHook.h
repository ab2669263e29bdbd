// Decides, at the first error of a launch, whether to report it. It belongs to the launch, not to the first scene, so
// it is still there when that scene has gone.
#pragma once

#include "engine/core/Handle.h"

namespace velmora {

struct LogLine;

class ErrorHook : public Tracked {
public:
    // Any number of times; only the first counts.
    static void Install();

    ErrorHook();

private:
    void HandleErrorLog(const LogLine& line);

    bool isReported_ = false;
};

}  // namespace velmora
