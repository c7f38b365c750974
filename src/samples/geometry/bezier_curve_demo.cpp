/*
 * At start, samples the path component on the same object at even distances and creates one sphere
 * for each point, as a child of this object.
 */
#include "samples/geometry/bezier_curve_demo.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "math/bezier/bezier_path.h"

namespace Orvane::Demos {

void BezierCurveDemo::Reflect(Type<BezierCurveDemo>& type) {
    type.Field("m_Spacing", &BezierCurveDemo::m_Spacing);
    type.Field("m_Resolution", &BezierCurveDemo::m_Resolution);
}

void BezierCurveDemo::Start() {
    // The path is used without a check, so the object must have one.
    const Ref<BezierCurve::BezierPath> path = GetComponent<BezierCurve::BezierPath>();
    for (const Vector3& point : path->CalculateEvenlySpacedPoints(m_Spacing, m_Resolution)) {
        SceneObject& bead = SceneObject::Create("Sphere");
        bead.AddComponent<MeshRenderer>().mesh = Resources::Load<Mesh>("sphere");
        bead.GetTransform().SetPosition(point);
        // Half the spacing: the default 0.1 gives a scale of 0.05.
        bead.GetTransform().SetLocalScale(Vector3(m_Spacing / 2.0f));
        bead.GetTransform().SetParent(GetTransform());
    }
}

}  // namespace Orvane::Demos
