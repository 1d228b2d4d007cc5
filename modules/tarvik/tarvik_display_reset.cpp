// The start values of the Tarvik display state (tarvik_display.h).
//
// The display caches and lamp states belong to the display poll and the page displays; they
// are set to their start values here, in one place, so that the start-up need not know them.
// The module does not answer the poll yet, so there is nothing to reset.
#include "tarvik_display.h"

void ResetDisplayCaches() {}
