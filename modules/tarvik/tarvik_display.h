// The Tarvik module's display state as the start-up sees it.
#pragma once

// Sets the display poll's caches and the lamp states to their start values. Every start-up
// calls it, before the key map is read; PageMode, DisplaySource and the label stream are not
// touched.
void ResetDisplayCaches();
