// The simulator's view steered from a panel's rotary knob (view_control.h).
#include "view_control.h"
