#pragma once
// A piecewise cubic Bézier curve in its object's local space. Control points run anchor, handle,
// handle, anchor, …: anchors sit at indices 0, 3, 6, … and each pair of points between two anchors
// shapes the curve between them. Every anchor has a mode that keeps its two handles free, aligned
// (opposite directions) or mirrored (opposite and equally long). A looped spline's last anchor is its
// first.
//
// t runs over the whole spline, 0 at the first anchor and 1 at the last, each curve taking an equal
// share; with distributed evaluation each curve takes the share of its arc length instead, so equal
// steps of t cover about equal distances. The shares are measured when the spline is created and again
// after any edit.
//
// World space (m_isInWorldSpace): points given to SetControlPoint are world positions (stored made
// local), and GetPoint answers the stored curve point as it is, without the object's transform.
//
// Authored: "m_points" ([[x,y,z], …]), "m_modes" ([0 free / 1 aligned / 2 mirrored per anchor]),
// "m_loop", "m_distributedEvaluation", "m_isInWorldSpace", and the drawing settings
// "m_showDirection", "m_directionColour", "m_stepsPerCurve", "m_directionScale", "m_renderWhenNotSelected".
#include "engine/core/Component.h"
#include "engine/core/Math.h"

#include <vector>

namespace TQCore {

enum class BezierControlPointMode { Free = 0, Aligned = 1, Mirrored = 2 };

class Spline : public engine::Component {
    WC_TYPE_NAME(Spline)
public:
    // The sampling accuracy the shares of distributed evaluation are measured with.
    static constexpr float DISTRIBUTION_ACCURACY = 100.0f;

    void Fields(engine::FieldSet& f) override;
    void Awake() override;

    int ControlPointCount() const { return static_cast<int>(m_points.size()); }
    int CurveCount() const { return (ControlPointCount() - 1) / 3; }
    const std::vector<engine::Vec3>& Points() const { return m_points; }
    void SetPoints(std::vector<engine::Vec3> points);
    bool Loop() const { return m_loop; }
    // Turning the loop on copies the first anchor's mode to the last and closes the curve.
    void SetLoop(bool loop);
    bool GetDistributedEvaluation() const { return m_distributedEvaluation; }
    void SetDistributedEvaluation(bool on) { m_distributedEvaluation = on; }
    bool IsInWorldSpace() const { return m_isInWorldSpace; }
    void SetIsInWorldSpace(bool on) { m_isInWorldSpace = on; }

    // The point at t (world space, see above); the last anchor for t ≥ 1. A spline without a whole
    // curve answers its first point (or the origin when it has none).
    engine::Vec3 GetPoint(float t) const;
    // The curve's first derivative at t, turned and scaled like the object (no distribution).
    engine::Vec3 GetVelocity(float t) const;
    engine::Vec3 GetDirection(float t) const { return GetVelocity(t).Normalized(); }
    // Arc length between two values of t, walked in steps of 1/accuracy of the range (0.2 at most,
    // 0.001 at least; 0.2 when accuracy ≤ 0); 0 for an empty range. Measured on local points.
    float GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const;
    // The sampled point nearest worldPos (first on ties), stepping t as the length does; t is −1 when
    // nothing could be sampled.
    engine::Vec3 FindClosestPoint(const engine::Vec3& worldPos, float& normalizedT, float accuracy) const;
    // Each curve's share of the whole length, as distributed evaluation uses it.
    const std::vector<float>& SegmentDistribution() const;

    engine::Vec3 GetControlPoint(int index) const;
    // Moves a point; an anchor carries its handles along. Then keeps the anchor's mode.
    void SetControlPoint(int index, const engine::Vec3& point);
    BezierControlPointMode GetControlPointMode(int index) const;
    void SetControlPointMode(int index, BezierControlPointMode mode);
    // Splits curve p − 1 of the spline by inserting an anchor with its handles before point 3p.
    void AddPointAtIndex(int p);
    // Resets when there are no points.
    void InitSpline();
    // Four points from (1,0,0) to (4,0,0) and two free anchors.
    void Reset();

    bool ShowDirection() const { return m_showDirection; }
    engine::Color GetDirectionColour() const { return m_directionColour; }
    int GetDirectionStepSize() const { return m_stepsPerCurve; }
    float GetDirectionScale() const { return m_directionScale; }
    bool RenderWhenNotSelected() const { return m_renderWhenNotSelected; }

private:
    engine::Vec3 LocalPoint(float t) const;
    // First point of the curve and its local parameter for an already remapped t (the last curve's
    // end from 1 on).
    void Locate(float t, int& firstPoint, float& s) const;
    float Remap(float t) const;
    void SetLocalControlPoint(int index, const engine::Vec3& point);
    void EnforceMode(int index);
    void MatchModesToCurves();
    void MeasureDistribution() const;

    std::vector<engine::Vec3> m_points;
    std::vector<BezierControlPointMode> m_modes;
    bool m_loop = false;
    bool m_distributedEvaluation = false;
    bool m_isInWorldSpace = false;
    bool m_showDirection = false;
    engine::Color m_directionColour{0, 1, 0, 1};
    int m_stepsPerCurve = 10;
    float m_directionScale = 0.5f;
    bool m_renderWhenNotSelected = false;
    mutable std::vector<float> m_segmentDistribution;
    mutable bool m_distributionDirty = true;
};

} // namespace TQCore
