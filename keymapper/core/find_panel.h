// Find: a main-window row's "Find" finds the simulator's panel window named by the row's
// caption, shows its client size and style, and on acceptance stores them in the window's
// block, rescaling the recorded mouse points of the window's slots to a changed size.
#pragma once

class MapperWindow;

// The "Find" of row block of the unit (Mapper().unit->rows[block]).
void OnFindPanelWindow(MapperWindow& window, int block);

// Refreshes row block from its window block: caption, width, height ("%d") and style
// ("Undocked" / "Docked"), as far as the row has those controls.
void ShowPanelWindowRow(MapperWindow& window, int block);
