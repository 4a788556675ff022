#pragma once

#include "engine/ColourValue.h"

#include <array>
#include <cstdint>

// The ways of seeing colour a view can show: normal vision; protan, deutan and tritan, the
// reduced or missing long-, medium- or short-wavelength cones of Machado, Oliveira & Fernandes
// (2009); and achromatopsia, seeing lightness alone.
enum class VisionType { Normal, Protan, Deutan, Tritan, Achromatopsia };

// For protan, deutan and tritan, the severity counts tenths: 0 is normal vision, 10 the
// missing cone (dichromacy). The other types have no severity and ignore it.
struct VisionView {
  VisionType type = VisionType::Normal;
  int severityTenths = 10;
  friend bool operator==(const VisionView&, const VisionView&) = default;
};

inline constexpr int kMaxSeverityTenths = 10;

// Rows give the red, green and blue out; columns weigh the red, green and blue in.
using LinearRgbMatrix = std::array<std::array<double, 3>, 3>;

// Protan, deutan and tritan.
bool HasSeverity(VisionType type);

// The matrix Machado, Oliveira & Fernandes published for the type and severity, on linear
// sRGB. Throws std::invalid_argument for a type without severity or a severity outside 0-10.
const LinearRgbMatrix& MachadoMatrix(VisionType type, int severityTenths);

// The matrix a view applies to linear sRGB: identity for normal vision, the luminance weights
// 0.2126, 0.7152, 0.0722 in every row for achromatopsia, else MachadoMatrix. Throws as
// MachadoMatrix does.
LinearRgbMatrix ViewMatrix(const VisionView& view);

// The 8-bit sRGB channel of linear light: clipped to 0-1, encoded, rounded to nearest.
std::uint8_t EncodedChannel(double linear);

// The colour as the view shows it, worked out plainly in double precision: each output channel
// is the matrix row times the linear channels (red, green, blue weighed in that order),
// encoded by EncodedChannel. The oracle of the fast paths; throws as ViewMatrix does.
ColourValue SimulatedColour(ColourValue colour, const VisionView& view);
