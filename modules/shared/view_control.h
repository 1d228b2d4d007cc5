// The simulator's view steered from a panel's rotary knob: view angles and eye-point moves.
//
// A knob turns one of six moves, chosen by ViewMode: 1 the view heading, 2 the view pitch,
// 3 the view bank (angles in degrees, sent as view controls with the angle scaled to
// 32767 / 360 per degree), and 4, 5, 6 moves of the eye point, whose distance the knob
// changes; the eye point is then walked to the distance's projection one eye-point control
// per unit. The state is module-wide (one copy per module library), lives while the module
// is loaded and is changed only from the hub's dispatcher thread.
//
// Every control goes out as the 8-byte control record to FSUIPC offset 0x3110 (control,
// then the signed 32-bit parameter), written and processed at once and without the pause
// of the modules' ordinary control sender. Results are not checked: a lost control leaves
// the simulator behind the state, which moves on as if it had been sent.
#pragma once

#include <cstdint>

// View controls.
constexpr std::uint32_t kViewPitchControl = 66503;
constexpr std::uint32_t kViewHeadingControl = 66504;
constexpr std::uint32_t kViewBankControl = 66505;
constexpr std::uint32_t kEyeBUpControl = 66524;   // first axis of mode 5, up
constexpr std::uint32_t kEyeBDownControl = 66525; // first axis of mode 5, down
constexpr std::uint32_t kEyeAUpControl = 66526;   // first axis of mode 4 up (mode 6 down)
constexpr std::uint32_t kEyeADownControl = 66527; // first axis of mode 4 down (mode 6 up)
constexpr std::uint32_t kEyeCDownControl = 66528; // second axis of modes 4 and 6 down (5 up)
constexpr std::uint32_t kEyeCUpControl = 66529;   // second axis of modes 4 and 6 up (5 down)
constexpr std::uint32_t kViewResetControl = 66530;

// Angle to view-control parameter: 32767 / 360 per degree.
constexpr double kViewAngleScale = 91.01944444444445;

// ViewMode's values.
enum ViewModeValue : std::int32_t {
    kViewModeHeading = 1,
    kViewModePitch = 2,
    kViewModeBank = 3,
    kViewModeEye4 = 4, // eye distance along the view heading (first axis EyePosA)
    kViewModeEye5 = 5, // eye distance along half the view pitch (first axis EyePosB)
    kViewModeEye6 = 6, // eye distance across the view heading (first axis EyePosA)
};

// One eye-point axis in control steps: where the eye point is and where it is to go.
struct EyeAxis {
    std::int32_t current;
    std::int32_t target;
};

extern std::int32_t ViewMode;       // the move a turn performs (ViewModeValue); 1 at load
extern float ViewHeading;           // degrees, kept in -180..180
extern float ViewPitch;             // degrees, kept in -90..90
extern float ViewBank;              // degrees, kept in -180..180
extern std::int32_t ViewStep;       // step of the last turn: +1, +10, -1 or -10
extern std::int32_t EyeDistance[3]; // distances of modes 4, 5 and 6
extern EyeAxis EyePosA;             // first axis of modes 4 and 6
extern EyeAxis EyePosB;             // first axis of mode 5
extern EyeAxis EyePosC;             // second axis, shared by modes 4, 5 and 6

// Sends one view control with its parameter: written to 0x3110 and processed at once, no
// pause.
void SendViewControl(std::uint32_t control, std::int32_t parameter);

// Sets the view state above to its values at load, sending nothing (a test fixture's fresh
// module; the module itself uses ResetViewControl).
void ResetViewState();

// The view reset: sends 66530; zeroes the angles, distances, positions, targets and
// ViewStep; ViewMode 1; then the heading move with step 0 (66504 with parameter 0).
void ResetViewControl();

// Selects mode (1 to 6; other values change nothing). The eye-point modes first re-base:
// the mode's axes' current positions become the projection of the mode's present
// distance, so that the next turn sends only the difference. Nothing is sent.
void SelectViewMode(std::int32_t mode);

// Takes the step of a turn: direction '+' gives +10 when next is '+' too, else +1;
// direction '-' gives -10 when next is '-' too, else -1. Any other direction keeps the
// stored ViewStep; the result is then false.
bool TakeViewStep(char direction, char next);

// Performs the move of ViewMode with ViewStep:
//   1: heading += step, wrapped into -180..180 (180 and -180 stay); 66504 with the
//      heading's parameter negated.
//   2: pitch -= step (a positive turn lowers the view), clamped to -90..90; 66503.
//   3: bank += step, wrapped as the heading; 66505.
//   4, 5, 6: the mode's distance += step (held within the 32-bit range), the targets set to
//      its projection, and the eye point walked there.
//   any other mode: nothing.
void PerformViewMove();
