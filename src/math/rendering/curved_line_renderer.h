#pragma once

#include <string>
#include <vector>

#include "foundation/orvane.h"

namespace Orvane::Rendering {

/// Marks its object as a point of a `CurvedLineRenderer`. The fields are only for editing tools.
class CurvedLinePoint : public Component {
public:
    static void Reflect(Type<CurvedLinePoint>& type);

    bool showGizmo = true;
    float gizmoSize = 0.1f;
    Color gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};
};

/// Keeps the line renderer of its object running through marker objects, wherever they move.
class CurvedLineRenderer : public Component {
public:
    /// Markers with this tag, or with none, pass every filter.
    static constexpr std::string_view UNTAGGED = "Untagged";

    static void Reflect(Type<CurvedLineRenderer>& type);

    float lineSegmentSize = 0.15f;  ///< The spacing of the smoothed points.
    bool isNeedToSmooth = true;
    std::vector<Ref<Transform>> transformsForPoints;  ///< Where to look for markers; none means this object.
    std::string pointTag;                             ///< When set, markers with another tag are skipped.

    // Only for editing tools.
    bool showGizmos = true;
    float gizmoSize = 0.1f;
    Color gizmoColor{1.0f, 0.0f, 0.0f, 0.5f};

private:
    void LateUpdate() override;

    void GetPoints();
    void AddPointsBelow(const Transform& root);
    void SetPointsToLine();
    /// A segment size of 0 or less leaves the line unsmoothed, with one warning until the size is mended.
    bool CanSmooth();

    std::vector<Ref<CurvedLinePoint>> linePoints;
    std::vector<Vector3> linePositions;
    std::vector<Vector3> linePositionsOld;  ///< As last drawn.
    bool m_WarnedOfSegmentSize = false;
};

}  // namespace Orvane::Rendering
