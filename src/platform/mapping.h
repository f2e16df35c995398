#pragma once

#include <optional>

#include "common/geom/point.h"
#include "common/geom/size.h"
#include "platform/dctypes.h"

namespace platform {

// The arithmetic between logical and device units of a device context:
//   device = (logical - window origin) * viewport extent / window extent + viewport origin
// Fixed map modes take their extents from the device resolution; Isotropic
// keeps one physical scale on both axes by narrowing the viewport extent.
class Mapping {
public:
    // resolution: device dots per inch, horizontally and vertically.
    explicit Mapping(geom::Size<int> resolution = {96, 96});

    MapMode SetMapMode(MapMode mode);
    MapMode GetMapMode() const { return m_mode; }
    geom::Point<int> SetWindowOrg(geom::Point<int> origin);
    geom::Point<int> GetWindowOrg() const { return m_windowOrg; }
    geom::Size<int> SetWindowExt(geom::Size<int> extent);
    geom::Size<int> GetWindowExt() const { return m_windowExt; }
    geom::Point<int> SetViewportOrg(geom::Point<int> origin);
    geom::Point<int> GetViewportOrg() const { return m_viewportOrg; }
    geom::Size<int> SetViewportExt(geom::Size<int> extent);
    geom::Size<int> GetViewportExt() const { return m_viewportExt; }
    geom::Size<int> GetResolution() const { return m_resolution; }

    std::optional<geom::Point<int>> LPtoDP(geom::Point<int> p) const;
    std::optional<geom::Point<int>> DPtoLP(geom::Point<int> p) const;
    // Device units per logical unit on each axis (negative where the axis is turned).
    double ScaleX() const;
    double ScaleY() const;

    friend bool operator==(const Mapping&, const Mapping&) = default;

private:
    bool HasFreeExtents() const { return m_mode == MapMode::Isotropic || m_mode == MapMode::Anisotropic; }
    void ApplyFixedExtents();
    void FixIsotropic();

    geom::Size<int> m_resolution;
    MapMode m_mode{MapMode::Text};
    geom::Point<int> m_windowOrg{};
    geom::Size<int> m_windowExt{1, 1};
    geom::Point<int> m_viewportOrg{};
    geom::Size<int> m_viewportExt{1, 1};
};

} // namespace platform
