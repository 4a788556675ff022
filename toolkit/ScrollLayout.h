#pragma once

// The form's auto-scroll arithmetic, kept free of widgets so it can be checked by itself.
// All values are pixels. A range is the largest right (or bottom) edge of the form's visible
// controls in content coordinates; a scroll bar shows only while its range exceeds the
// client extent, and a shown bar takes its thickness from the other axis's extent.
struct ScrollLayout {
  bool HorzVisible = false;
  bool VertVisible = false;
  int ClientWidth = 0;
  int ClientHeight = 0;

  // areaWidth x areaHeight: the client area with no scroll bar shown.
  static ScrollLayout Compute(int areaWidth, int areaHeight, int horzRange, int vertRange,
                              int barThickness);
};

// A position clamped into 0..max(0, range - clientExtent).
int ClampScrollPosition(int position, int range, int clientExtent);
