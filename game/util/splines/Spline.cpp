/*
 * Evaluates a chain of cubic curves stored as one flat point list, and keeps that list consistent
 * while it is edited. GetPoint first turns t into curve shares through Remap when distribution is
 * on; Locate then picks the four points and the local parameter, and the object's transform is
 * applied last, unless the spline is in world space. Point edits end in SetLocalControlPoint,
 * which carries handles along, restores the anchor's mode and marks the length shares stale.
 * SegmentDistribution measures stale shares again on the next read, so even const calls may write
 * that cache. The code counts on 3n + 1 points for n curves and on n + 1 modes.
 */
#include "game/util/splines/Spline.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Fields.h"
#include "engine/core/Transform.h"
#include "game/util/splines/Bezier.h"

#include <algorithm>
#include <cmath>

namespace TQCore {

WC_REGISTER_COMPONENT(Spline);

using engine::Vec3;

namespace {

// The step, as a fraction of the range, that lengths and closest points sample with.
float StepFactor(float accuracy) {
    // Accuracy 100 gives steps of 0.01; accuracy 2 would give 0.5 but is held to 0.2, and 5000 is
    // held to 0.001, which bounds the work to about a thousand samples.
    return accuracy <= 0 ? 0.2f : std::clamp(1.0f / accuracy, 0.001f, 0.2f);
}

} // namespace

void Spline::Fields(engine::FieldSet& f) {
    f.Field("m_points", m_points);
    std::vector<int> modes;
    for (BezierControlPointMode m : m_modes) {
        modes.push_back(static_cast<int>(m));
    }
    f.Field("m_modes", modes);
    // The modes travel as plain integers and are rebuilt from them. Out-of-range values are
    // clamped, so 7 becomes Mirrored and -1 becomes Free. The number of modes is not matched to
    // the points until Awake.
    m_modes.clear();
    for (int m : modes) {
        m_modes.push_back(static_cast<BezierControlPointMode>(std::clamp(m, 0, 2)));
    }
    f.Field("m_loop", m_loop);
    f.Field("m_distributedEvaluation", m_distributedEvaluation);
    f.Field("m_isInWorldSpace", m_isInWorldSpace);
    f.Field("m_showDirection", m_showDirection);
    f.Field("m_directionColour", m_directionColour);
    f.Field("m_stepsPerCurve", m_stepsPerCurve);
    f.Field("m_directionScale", m_directionScale);
    f.Field("m_renderWhenNotSelected", m_renderWhenNotSelected);
    m_distributionDirty = true;
}

// The order matters: the mode count follows from the points, so default points must exist first,
// and the lengths are measured once the points are final.
void Spline::Awake() {
    InitSpline();
    MatchModesToCurves();
    MeasureDistribution();
}

// Modes stay with their anchor index and added anchors start Free. The points are stored as given:
// neither loop closing nor EnforceMode runs here.
void Spline::SetPoints(std::vector<Vec3> points) {
    m_points = std::move(points);
    MatchModesToCurves();
    m_distributionDirty = true;
}

// One mode per anchor, whatever the authored list held.
void Spline::MatchModesToCurves() {
    // Seven points make two curves and so three modes. With no points, (0 - 1) / 3 truncates to 0,
    // which still leaves one mode.
    m_modes.resize(static_cast<size_t>(std::max(0, CurveCount() + 1)), BezierControlPointMode::Free);
}

void Spline::Reset() {
    m_points = {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}};
    m_modes = {BezierControlPointMode::Free, BezierControlPointMode::Free};
    m_distributionDirty = true;
}

void Spline::InitSpline() {
    if (m_points.empty()) {
        Reset();
    }
}

void Spline::SetLoop(bool loop) {
    m_loop = loop;
    if (loop && !m_modes.empty() && !m_points.empty()) {
        // m_loop must already be set here. Writing point 0 onto itself has a zero delta, but the
        // looped branch then copies it to the last anchor and EnforceMode lines up the handles
        // across the seam.
        m_modes.back() = m_modes.front();
        SetLocalControlPoint(0, m_points.front());
    }
}

// Needs at least one whole curve, which the callers check. With 7 points, u = 0.75 scales to 1.5,
// giving the second curve (first point 3) at s = 0.5.
void Spline::Locate(float u, int& firstPoint, float& s) const {
    const int n = CurveCount();
    if (u >= 1.0f) {
        firstPoint = ControlPointCount() - 4;
        s = 1.0f;
        return;
    }
    u = engine::Clamp01(u) * static_cast<float>(n);
    int i = static_cast<int>(u);
    s = u - static_cast<float>(i);
    // A u just below 1 can round up to n when multiplied; without this step the points read would
    // lie past the end.
    if (i >= n) {
        i = n - 1;
        s = 1.0f;
    }
    firstPoint = i * 3;
}

float Spline::Remap(float t) const {
    const std::vector<float>& d = SegmentDistribution();
    const int n = static_cast<int>(d.size());
    if (n == 0) {
        return t;
    }
    const float share = 1.0f / static_cast<float>(n);
    // The curve whose share of the length holds t; curves with no length are passed over and the
    // walk stops at the last curve, which takes whatever rounding left.
    float covered = 0;
    for (int k = 0; k < n; ++k) {
        if (d[k] <= 0) {
            continue;
        }
        if (t <= covered + d[k] || k == n - 1) {
            return static_cast<float>(k) * share + share * (t - covered) / d[k];
        }
        covered += d[k];
    }
    // Reached when the last curve has no length and t lies beyond the sum of the others; the
    // answer is then the spline's end.
    return 1.0f;
}

// Takes t without distribution. Length measuring depends on that, because GetPoint would apply the
// very shares being measured.
Vec3 Spline::LocalPoint(float t) const {
    if (CurveCount() <= 0) {
        return m_points.empty() ? Vec3{} : m_points.front();
    }
    int i = 0;
    float s = 1.0f;
    Locate(t, i, s);
    return Bezier::GetPoint(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], s);
}

Vec3 Spline::GetPoint(float t) const {
    if (t < 1.0f && m_distributedEvaluation) {
        t = Remap(t);
    }
    const Vec3 p = LocalPoint(t);
    return m_isInWorldSpace ? p : GetTransform()->TransformPoint(p);
}

Vec3 Spline::GetVelocity(float t) const {
    if (CurveCount() <= 0) {
        return {};
    }
    int i = 0;
    float s = 1.0f;
    Locate(t, i, s);
    const Vec3 d =
        Bezier::GetFirstDerivative(m_points[i], m_points[i + 1], m_points[i + 2], m_points[i + 3], s);
    if (m_isInWorldSpace) {
        return d;
    }
    const engine::Transform* transform = GetTransform();
    // A derivative is a direction, not a place, so subtracting the object's position cancels the
    // translation and leaves only rotation and scale.
    return transform->TransformPoint(d) - transform->GetPosition();
}

// Adds up straight chords between samples, so bends are slightly underestimated. The two ends may
// come in either order and are limited to 0 and 1.
float Spline::GetLengthApproximately(float startNormalizedT, float endNormalizedT, float accuracy) const {
    const float from = std::max(0.0f, std::min(startNormalizedT, endNormalizedT));
    const float to = std::min(1.0f, std::max(startNormalizedT, endNormalizedT));
    const float range = to - from;
    if (!(range > 0)) {
        return 0;
    }
    const float increment = range * StepFactor(accuracy);
    float length = 0;
    Vec3 previous = LocalPoint(from);
    // Counted steps, so rounding cannot add or drop one.
    for (int step = 1;; ++step) {
        const float t = from + increment * static_cast<float>(step);
        if (t >= to) {
            break;
        }
        const Vec3 p = LocalPoint(t);
        length += Vec3::Distance(previous, p);
        previous = p;
    }
    // The last chord runs exactly to the end of the range, whatever length the final step has.
    return length + Vec3::Distance(previous, LocalPoint(to));
}

// Compares samples only, with no refinement between them. The t it reports is in GetPoint's terms,
// so it can be passed back there. Squared distances suffice for the comparison, and a t of -1
// makes the first sample win.
Vec3 Spline::FindClosestPoint(const Vec3& worldPos, float& normalizedT, float accuracy) const {
    const float step = StepFactor(accuracy);
    normalizedT = -1;
    Vec3 best{};
    float bestDistance = 0;
    for (int i = 0;; ++i) {
        const float t = step * static_cast<float>(i);
        if (t >= 1.0f) {
            break;
        }
        const Vec3 p = GetPoint(t);
        const Vec3 offset = p - worldPos;
        const float distance = Vec3::Dot(offset, offset);
        if (normalizedT < 0 || distance < bestDistance) {
            best = p;
            bestDistance = distance;
            normalizedT = t;
        }
    }
    return best;
}

const std::vector<float>& Spline::SegmentDistribution() const {
    if (m_distributionDirty) {
        MeasureDistribution();
    }
    return m_segmentDistribution;
}

void Spline::MeasureDistribution() const {
    // With no whole curve the list stays empty, and Remap then returns t unchanged.
    m_distributionDirty = false;
    const int n = CurveCount();
    m_segmentDistribution.assign(static_cast<size_t>(std::max(0, n)), 0.0f);
    if (n <= 0) {
        return;
    }
    float total = 0;
    for (int c = 0; c < n; ++c) {
        const float from = static_cast<float>(c) / static_cast<float>(n);
        const float to = static_cast<float>(c + 1) / static_cast<float>(n);
        m_segmentDistribution[c] = GetLengthApproximately(from, to, DISTRIBUTION_ACCURACY);
        total += m_segmentDistribution[c];
    }
    for (float& share : m_segmentDistribution) {
        // A spline with no length at all shares evenly: every t gives the same point anyway.
        share = total > 0 ? share / total : 1.0f / static_cast<float>(n);
    }
}

Vec3 Spline::GetControlPoint(int index) const {
    return index >= 0 && index < ControlPointCount() ? m_points[index] : Vec3{};
}

void Spline::SetControlPoint(int index, const Vec3& point) {
    SetLocalControlPoint(index, m_isInWorldSpace ? GetTransform()->InverseTransformPoint(point) : point);
}

void Spline::SetLocalControlPoint(int index, const Vec3& point) {
    const int count = ControlPointCount();
    if (index < 0 || index >= count) {
        return;
    }
    if (index % 3 == 0) {
        // The shift has to be taken before the anchor is overwritten. Handles move by the same
        // amount, which keeps their offsets from the anchor.
        const Vec3 delta = point - m_points[index];
        if (m_loop && count >= 4) {
            if (index == 0) {
                // In a loop the first and last points are one anchor, so its handles are point 1
                // and point count - 2, and both copies must move together.
                m_points[1] += delta;
                m_points[count - 2] += delta;
                m_points[count - 1] = point;
            } else if (index == count - 1) {
                m_points[0] = point;
                m_points[1] += delta;
                m_points[index - 1] += delta;
            } else {
                m_points[index - 1] += delta;
                m_points[index + 1] += delta;
            }
        } else {
            if (index > 0) {
                m_points[index - 1] += delta;
            }
            if (index + 1 < count) {
                m_points[index + 1] += delta;
            }
        }
    }
    m_points[index] = point;
    EnforceMode(index);
    m_distributionDirty = true;
}

BezierControlPointMode Spline::GetControlPointMode(int index) const {
    // Groups each anchor with its handles: indices 2, 3 and 4 give mode 1, while 0 and 1 give mode
    // 0.
    const int modeIndex = (index + 1) / 3;
    return index >= 0 && modeIndex < static_cast<int>(m_modes.size()) ? m_modes[modeIndex]
                                                                      : BezierControlPointMode::Free;
}

void Spline::SetControlPointMode(int index, BezierControlPointMode mode) {
    const int modeIndex = (index + 1) / 3;
    const int modes = static_cast<int>(m_modes.size());
    if (index < 0 || modeIndex >= modes) {
        return;
    }
    m_modes[modeIndex] = mode;
    if (m_loop) {
        if (modeIndex == 0) {
            m_modes[modes - 1] = mode;
        } else if (modeIndex == modes - 1) {
            m_modes[0] = mode;
        }
    }
    EnforceMode(index);
    m_distributionDirty = true;
}

void Spline::EnforceMode(int index) {
    const int modeIndex = (index + 1) / 3;
    const int modes = static_cast<int>(m_modes.size());
    const int count = ControlPointCount();
    if (modeIndex >= modes || count < 4) {
        return;
    }
    const BezierControlPointMode mode = m_modes[modeIndex];
    // The end anchors of an open spline have a single handle, so there is nothing to line up.
    if (mode == BezierControlPointMode::Free || (!m_loop && (modeIndex == 0 || modeIndex == modes - 1))) {
        return;
    }
    // The handle on the edited side stays; the other one is set opposite it.
    const int middle = modeIndex * 3;
    int fixedIndex = 0;
    int enforcedIndex = 0;
    if (index <= middle) {
        // Wrapping skips the duplicated anchor: with 7 looped points and index 0, point 5 is kept
        // and point 1 is set. Editing an anchor itself keeps the handle before it.
        fixedIndex = middle - 1 < 0 ? count - 2 : middle - 1;
        enforcedIndex = middle + 1 >= count ? 1 : middle + 1;
    } else {
        fixedIndex = middle + 1 >= count ? 1 : middle + 1;
        enforcedIndex = middle - 1 < 0 ? count - 2 : middle - 1;
    }
    const Vec3 anchor = m_points[middle];
    Vec3 tangent = anchor - m_points[fixedIndex];
    // Aligned keeps the other handle's own length, Mirrored copies the kept one's. With handles 2
    // and 3 long, the second stays 3 when aligned and becomes 2 when mirrored.
    if (mode == BezierControlPointMode::Aligned) {
        tangent = tangent.Normalized() * Vec3::Distance(anchor, m_points[enforcedIndex]);
    }
    m_points[enforcedIndex] = anchor + tangent;
}

void Spline::AddPointAtIndex(int p) {
    if (p <= 0 || m_modes.empty()) {
        return;
    }
    const int count = ControlPointCount();
    const int at = 3 * p;
    if (at > count || at >= count + 1 || at < 3) {
        return;
    }
    const Vec3 middle = at < count ? (m_points[at - 3] + m_points[at]) * 0.5f : m_points[at - 3];
    const Vec3 side{1, 0, 0};
    m_points.insert(m_points.begin() + at, {middle - side, middle, middle + side});
    // Three more points mean one more curve, so one mode is added to keep the counts matched.
    m_modes.push_back(m_modes.back());
    EnforceMode(ControlPointCount() - 4);
    if (m_loop) {
        // The seam is closed before EnforceMode(0), which treats both ends as the same anchor.
        m_points.back() = m_points.front();
        m_modes.back() = m_modes.front();
        EnforceMode(0);
    }
    m_distributionDirty = true;
}

} // namespace TQCore
