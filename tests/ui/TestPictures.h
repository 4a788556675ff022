#pragma once

#include "toolkit/graphics/Bitmap.h"

#include <filesystem>
#include <memory>
#include <string>

// Pictures for the tests of opening, viewing and saving the user's own pictures.

// The colour of test pictures at (x, y): red 3x, green 5y, blue x + y, each modulo 256, so
// neighbours differ in every direction and a colour repeats only every 256 pixels.
TColor PictureColour(int x, int y);
// A 24-bit picture of PictureColour pixels.
std::unique_ptr<TBitmap> TestPicture(int width, int height);
// Writes a pattern picture as a PNG file; returns its full path.
std::string WriteTestPng(const std::filesystem::path& file, int width, int height);
// Writes bytes as a file; returns its full path.
std::string WriteFile(const std::filesystem::path& file, const std::string& bytes);

// Same size, format and pixels.
bool SameBitmaps(const TBitmap& a, const TBitmap& b);
// An independent copy.
std::unique_ptr<TBitmap> CopyOf(const TBitmap& bitmap);
