// The simulator's view steered from a panel's rotary knob (view_control.h).
#include "view_control.h"

#include "reply_text.h"
#include "sim_link.h"

#include <cmath>
#include <cstdint>
#include <limits>

std::int32_t ViewMode = kViewModeHeading;
float ViewHeading = 0.0f;
float ViewPitch = 0.0f;
float ViewBank = 0.0f;
std::int32_t ViewStep = 0;
std::int32_t EyeDistance[3] = {};
EyeAxis EyePosA = {};
EyeAxis EyePosB = {};
EyeAxis EyePosC = {};

void ResetViewState() {
    ViewMode = kViewModeHeading;
    ViewHeading = ViewPitch = ViewBank = 0.0f;
    ViewStep = 0;
    for (std::int32_t& distance : EyeDistance)
        distance = 0;
    EyePosA = EyePosB = EyePosC = {};
}

namespace {

constexpr double kPi = 3.141592653589793;

// One eye-point mode: its first axis, its distance, the angle its projection follows
// (the angle times pi over angleDivisor), which of cos and sin gives the first axis (the
// other gives EyePosC), and the controls that move each axis one unit.
struct EyeMode {
    EyeAxis* first;
    int distanceIndex;
    const float* angle;
    double angleDivisor;
    bool firstFollowsCos;
    std::uint32_t firstUp;
    std::uint32_t firstDown;
    std::uint32_t secondUp;
    std::uint32_t secondDown;
};

// Mode 5 follows half the pitch angle: pi over 360, not 180.
const EyeMode kEyeModes[3] = {
    {&EyePosA, 0, &ViewHeading, 180.0, true, kEyeAUpControl, kEyeADownControl, kEyeCUpControl,
     kEyeCDownControl},
    {&EyePosB, 1, &ViewPitch, 360.0, true, kEyeBUpControl, kEyeBDownControl, kEyeCDownControl,
     kEyeCUpControl},
    {&EyePosA, 2, &ViewHeading, 180.0, false, kEyeADownControl, kEyeAUpControl, kEyeCUpControl,
     kEyeCDownControl},
};

const EyeMode* EyeModeOf(std::int32_t mode) {
    if (mode < kViewModeEye4 || mode > kViewModeEye6)
        return nullptr;
    return &kEyeModes[mode - kViewModeEye4];
}

// The projection of the mode's present distance: first axis and EyePosC, in control
// steps, truncated toward zero (held within the 32-bit range).
void Project(const EyeMode& eye, std::int32_t& first, std::int32_t& second) {
    const double a = static_cast<double>(*eye.angle) * kPi / eye.angleDivisor;
    const double r = static_cast<float>(EyeDistance[eye.distanceIndex]);
    const std::int32_t alongCos = TruncToInt32(std::cos(a) * r);
    const std::int32_t alongSin = TruncToInt32(std::sin(a) * r);
    first = eye.firstFollowsCos ? alongCos : alongSin;
    second = eye.firstFollowsCos ? alongSin : alongCos;
}

// One unit of an axis towards its target: a control and the current position moved.
void StepAxis(EyeAxis& axis, std::uint32_t up, std::uint32_t down) {
    if (axis.current < axis.target) {
        SendViewControl(up, 0);
        ++axis.current;
    } else if (axis.current > axis.target) {
        SendViewControl(down, 0);
        --axis.current;
    }
}

// Walks the eye point to its targets, one unit per control, alternating the two axes on a
// diagonal. Each unit brings an axis nearer, so the walk ends.
void StepEyePoint(const EyeMode& eye) {
    while (eye.first->current != eye.first->target || EyePosC.current != EyePosC.target) {
        StepAxis(*eye.first, eye.firstUp, eye.firstDown);
        StepAxis(EyePosC, eye.secondUp, eye.secondDown);
    }
}

// distance + step, held within the 32-bit range.
std::int32_t AddSaturated(std::int32_t distance, std::int32_t step) {
    const std::int64_t sum = static_cast<std::int64_t>(distance) + step;
    if (sum > std::numeric_limits<std::int32_t>::max())
        return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min())
        return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

// Keeps a heading or bank angle in -180..180 after a step; 180 and -180 stay.
float Wrapped(float angle) {
    if (angle > 180.0f)
        return angle - 360.0f;
    if (angle < -180.0f)
        return angle + 360.0f;
    return angle;
}

std::int32_t AngleParameter(float angle) {
    return TruncToInt32(static_cast<double>(angle) * kViewAngleScale);
}

void MoveEyePoint(const EyeMode& eye) {
    std::int32_t& distance = EyeDistance[eye.distanceIndex];
    distance = AddSaturated(distance, ViewStep);
    Project(eye, eye.first->target, EyePosC.target);
    StepEyePoint(eye);
}

} // namespace

void SendViewControl(std::uint32_t control, std::int32_t parameter) {
    SendSimControl(control, parameter, 0);
}

void ResetViewControl() {
    SendViewControl(kViewResetControl, 0);
    ViewHeading = 0.0f;
    ViewPitch = 0.0f;
    ViewBank = 0.0f;
    for (std::int32_t& distance : EyeDistance)
        distance = 0;
    EyePosA = {};
    EyePosB = {};
    EyePosC = {};
    ViewStep = 0;
    ViewMode = kViewModeHeading;
    PerformViewMove();
}

void SelectViewMode(std::int32_t mode) {
    if (mode < kViewModeHeading || mode > kViewModeEye6)
        return;
    ViewMode = mode;
    if (const EyeMode* eye = EyeModeOf(mode))
        Project(*eye, eye->first->current, EyePosC.current);
}

bool TakeViewStep(char direction, char next) {
    if (direction == '+') {
        ViewStep = next == '+' ? 10 : 1;
        return true;
    }
    if (direction == '-') {
        ViewStep = next == '-' ? -10 : -1;
        return true;
    }
    return false;
}

void PerformViewMove() {
    switch (ViewMode) {
    case kViewModeHeading:
        ViewHeading = Wrapped(ViewHeading + static_cast<float>(ViewStep));
        // The simulator turns the other way: the heading goes out negated.
        SendViewControl(kViewHeadingControl, AngleParameter(-ViewHeading));
        break;
    case kViewModePitch:
        ViewPitch -= static_cast<float>(ViewStep);
        if (ViewPitch > 90.0f)
            ViewPitch = 90.0f;
        else if (ViewPitch < -90.0f)
            ViewPitch = -90.0f;
        SendViewControl(kViewPitchControl, AngleParameter(ViewPitch));
        break;
    case kViewModeBank:
        ViewBank = Wrapped(ViewBank + static_cast<float>(ViewStep));
        SendViewControl(kViewBankControl, AngleParameter(ViewBank));
        break;
    default:
        if (const EyeMode* eye = EyeModeOf(ViewMode))
            MoveEyePoint(*eye);
        break;
    }
}
