#pragma once

#include "packaging/icon/IconFaces.h"

#include <string>

// The scalable icon: the cube as DrawIcon draws it at `side` pixels, in a `side` x `side` view
// box, each face a group of cell squares under the affine map of its parallelogram.
std::string IconSvg(const IconFaces& faces, int side);
