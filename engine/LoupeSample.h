#pragma once

#include "engine/ColourValue.h"
#include "engine/RasterRows.h"

// What the loupe over a still copy of the screen reads of it. Every position is in screen
// pixels, (0, 0) at the screen's top left; the screen is width x height, both > 0.

struct TScreenPoint {
  int x = 0;
  int y = 0;
  friend constexpr bool operator==(TScreenPoint, TScreenPoint) = default;
};

// The screen pixels across the loupe (odd, so that one is the centre), and the loupe pixels
// each is drawn as.
inline constexpr int kLoupeSide = 15;
inline constexpr int kLoupeMagnification = 8;

// The screen pixel shown in loupe cell (column, row), each 0..kLoupeSide-1: the centre cell
// shows the pointer's pixel. Near the screen's edges the pixel may lie off the screen, where
// the cell shows nothing.
TScreenPoint LoupeCellPixel(TScreenPoint pointer, int column, int row);
bool OnScreen(TScreenPoint point, int width, int height);

// The pointer moved by (dx, dy) and held on the screen, so that a key held at an edge stops
// there.
TScreenPoint MoveOnScreen(TScreenPoint from, int dx, int dy, int width, int height);

// The picked colour at `at`, a pixel on the screen: each channel the mean over the
// sampleSize x sampleSize square centred there (sampleSize odd, >= 1), of those of its pixels
// that are on the screen, rounded to the nearest integer, halves up.
ColourValue SampleAverage(RasterRows& screen, TScreenPoint at, int sampleSize);
