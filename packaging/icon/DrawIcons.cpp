// Draws the application icon from the colour cube: the scalable SVG and a PNG of each size
// asked for, laid out as the hicolor theme wants them, <output>/<size>/apps/<name>.{svg,png}.

#include "engine/CubeGenerator.h"
#include "packaging/icon/IconFaces.h"
#include "packaging/icon/IconPng.h"
#include "packaging/icon/IconRaster.h"
#include "packaging/icon/SvgIcon.h"
#include "toolkit/graphics/Bitmap.h"

#include <charconv>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

namespace {

// The scalable icon's view box is drawn as the 256-pixel PNG is.
constexpr int kSvgSide = 256;

int ParseSide(const std::string& text) {
  int side = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), side);
  if (error != std::errc() || end != text.data() + text.size() || side < 1 || side > 1024) {
    throw std::invalid_argument("an icon size is a number of pixels from 1 to 1024, got '" + text +
                                "'");
  }
  return side;
}

std::filesystem::path AppsDirectory(const std::filesystem::path& output, const std::string& size) {
  std::filesystem::path directory = output / size / "apps";
  std::filesystem::create_directories(directory);
  return directory;
}

void WriteText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << text;
  out.close();
  if (!out) {
    throw std::runtime_error("cannot write " + file.string());
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "Usage: draw_icons OUTPUT-DIRECTORY ICON-NAME [SIDE...]\n";
    return 2;
  }
  try {
    const std::filesystem::path output = argv[1];
    const std::string name = argv[2];
    TBitmap cube(kCubeSide, kCubeSide, TPixelFormat::pf24bit);
    GenerateCube(cube, [](std::int32_t) {});
    const IconFaces faces = ReadIconFaces(cube);

    WriteText(AppsDirectory(output, "scalable") / (name + ".svg"), IconSvg(faces, kSvgSide));
    for (int i = 3; i < argc; ++i) {
      const int side = ParseSide(argv[i]);
      const std::string size = std::to_string(side) + "x" + std::to_string(side);
      WritePng(AppsDirectory(output, size) / (name + ".png"), DrawIcon(faces, side));
    }
  } catch (const std::exception& error) {
    std::cerr << "draw_icons: " << error.what() << "\n";
    return 1;
  }
  return 0;
}
