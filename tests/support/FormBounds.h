#pragma once

#include "toolkit/Form.h"

#include <array>

// A form's outer bounds, frame included: left, top, width and height, to compare in one check.
using FormBounds = std::array<int, 4>;

inline FormBounds BoundsOf(const TForm& form) {
  return {form.Left(), form.Top(), form.Width(), form.Height()};
}
