#pragma once

#include "engine/CieLab.h"

// The CIEDE2000 colour difference of two L*a*b* colours with the parametric factors
// kL = kC = kH = 1. Symmetric; 0 for a colour and itself.
double Ciede2000(const CieLab& first, const CieLab& second);
