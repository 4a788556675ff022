#pragma once

#include "engine/ColourValue.h"
#include "engine/RasterRows.h"

#include <cstdint>
#include <vector>

// A main colour of a picture and the share of its pixels (0-1) drawn with it.
struct PictureColour {
  ColourValue colour;
  double share = 0;
};

struct PicturePalette {
  // Largest share first; among equal shares, the lower ColourValue first. The shares add to 1.
  std::vector<PictureColour> colours;
  // The mean deltaE OK between each pixel (at its cell's mean, see KMeansPalette) and the
  // palette colour it is drawn with.
  double meanDeltaEOk = 0;
  std::int64_t distinctColours = 0;
};

inline constexpr int kFewestPaletteColours = 2;
inline constexpr int kMostPaletteColours = 32;
// Lloyd's rounds at the most, so that centres that keep trading a few cells still stop.
inline constexpr int kMostKMeansRounds = 40;

// The picture's main colours by k-means in OKLab, with a start that depends on the picture
// alone, so the same picture always gives the same palette. The pixels are first gathered in
// cells of 8 x 8 x 8 colours (the top 5 bits of each channel), each pixel standing at the mean
// colour of its cell's pixels: a photo of millions of distinct colours has a few thousand
// cells, and a picture whose colours each have a cell of their own keeps them exactly.
//  - start: the fullest cell, then again and again the cell whose pixel count times its squared
//    distance to the nearest centre so far is largest (the first in cell order among equals),
//    until colourCount centres or no cell is left away from them (a picture of fewer cells has
//    as many centres as cells);
//  - rounds (Lloyd's): every pixel to its nearest centre (the first among equals), each centre
//    to the mean of its pixels (a centre left without pixels stays), until no pixel changes
//    centre or after kMostKMeansRounds;
//  - the centres rounded to 24-bit sRGB, each pixel drawn with the nearest of those colours;
//    a colour that no pixel is drawn with (one that rounded to the colour before it) is left
//    out. The shares and the mean deltaE OK are those of this drawing.
// distinctColours counts the picture's own colours, not its cells.
// Throws std::invalid_argument "A palette of a picture has 2 to 32 colours" for colourCount
// outside kFewestPaletteColours..kMostPaletteColours, and "The picture has no pixels" for an
// empty picture.
// Reads each pixel once, on all the processors the process may use.
PicturePalette KMeansPalette(RasterRows& picture, int colourCount);

// The same, pixel by pixel on the calling thread; the oracle for tests and benchmarks (the sums
// round differently, so a centre may differ in its last bits).
PicturePalette KMeansPaletteReference(RasterRows& picture, int colourCount);
