#pragma once

#include <QImage>

#include <string>

// Converts a picture whose colour space is a profile other than sRGB to sRGB, in place, and
// returns the profile's name: its description ("Display P3", "Adobe RGB (1998)"). A picture
// without a colour space, or in sRGB, is left exactly as it is, and the name is empty. It may
// become null for want of memory.
std::string ConvertToSrgb(QImage& image);
