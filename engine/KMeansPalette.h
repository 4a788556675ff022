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
  // The mean deltaE OK between each pixel and the palette colour it is drawn with.
  double meanDeltaEOk = 0;
  std::int64_t distinctColours = 0;
};

inline constexpr int kFewestPaletteColours = 2;
inline constexpr int kMostPaletteColours = 32;
// Lloyd's rounds at the most; a picture's palette has long stopped moving by then.
inline constexpr int kMostKMeansRounds = 40;

// The picture's main colours by k-means in OKLab over its pixels, with a start that depends on
// the picture alone, so the same picture always gives the same palette:
//  - start: the most frequent colour, then again and again the colour whose pixel count times
//    its squared distance to the nearest centre so far is largest (the lowest key,
//    ColourSet::KeyOf, among equals), until colourCount centres or no colour is left away from
//    them (a picture of fewer colours has as many centres as colours);
//  - rounds (Lloyd's): every pixel to its nearest centre (the first among equals), each centre
//    to the mean of its pixels (a centre left without pixels stays), until no pixel changes
//    centre or after kMostKMeansRounds;
//  - the centres rounded to 24-bit sRGB, each pixel drawn with the nearest of those colours;
//    a colour that no pixel is drawn with (one that rounded to the colour before it) is left
//    out.
// Throws std::invalid_argument "A palette of a picture has 2 to 32 colours" for colourCount
// outside kFewestPaletteColours..kMostPaletteColours, and "The picture has no pixels" for an
// empty picture.
// Works on the picture's distinct colours with their pixel counts, on all the processors the
// process may use.
PicturePalette KMeansPalette(RasterRows& picture, int colourCount);

// The same, pixel by pixel on the calling thread; the oracle for tests and benchmarks (the sums
// round differently, so a centre may differ in its last bits).
PicturePalette KMeansPaletteReference(RasterRows& picture, int colourCount);
