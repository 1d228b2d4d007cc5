// The simulator's view steered from a panel's rotary knob: view angles and eye-point moves.
#pragma once
