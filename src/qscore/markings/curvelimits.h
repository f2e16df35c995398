#pragma once

#include "qscore/context/iconfig.h"

namespace qs {

// How far the configuration lets a curve's shape go, in page units: its ends'
// gaps, its height and its ends' sideways offsets.
struct CurveLimits {
    int maxExtension{50};
    int minCurvature{5};
    int maxCurvature{100};
    int maxOffset{200};

    // The defaults where the configuration sets none, or without one.
    [[nodiscard]] static CurveLimits Of(const IConfig* config)
    {
        CurveLimits limits;
        if (config == nullptr) return limits;
        limits.maxExtension = config->GetInt("Display.maxCurveExtension", limits.maxExtension);
        limits.minCurvature = config->GetInt("Display.minCurvature", limits.minCurvature);
        limits.maxCurvature = config->GetInt("Display.maxCurvature", limits.maxCurvature);
        limits.maxOffset = config->GetInt("Display.maxCurveOffset", limits.maxOffset);
        return limits;
    }
};

} // namespace qs
