#include "toolkit/picturefile/qt/ColourProfile.h"

#include <QColorSpace>
#include <QColorTransform>
#include <QRgba64>
#include <QString>

#include <array>
#include <cstddef>

namespace {

constexpr double kFull = 65535.0;

quint16 ChannelOf(QRgba64 colour, std::size_t channel) {
  return channel == 0 ? colour.red() : channel == 1 ? colour.green() : colour.blue();
}

QRgba64 ColourOf(const std::array<quint16, 3>& channels) {
  return QRgba64::fromRgba64(channels[0], channels[1], channels[2], 65535);
}

// The conversion Qt's transformations describe, told apart into its parts: from the profile to
// its own primaries with a linear curve, one channel at a time; then from those to linear sRGB,
// a matrix, measured around mid-grey. None when the measurement would be clipped.
std::optional<RgbToSrgb> MeasuredConversion(const QColorSpace& profile) {
  const QColorSpace linear = profile.withTransferFunction(QColorSpace::TransferFunction::Linear);
  if (!linear.isValid()) {
    return std::nullopt;
  }
  const QColorTransform toLinear = profile.transformationToColorSpace(linear);
  RgbToSrgb::Curves curves{};
  for (std::size_t channel = 0; channel < 3; ++channel) {
    for (std::size_t value = 0; value < 256; ++value) {
      std::array<quint16, 3> probe{};
      probe[channel] = static_cast<quint16>(value * 257);
      curves[channel][value] = ChannelOf(toLinear.map(ColourOf(probe)), channel) / kFull;
    }
  }
  const QColorTransform mix =
      linear.transformationToColorSpace(QColorSpace(QColorSpace::SRgbLinear));
  constexpr quint16 kBase = 32768;
  constexpr quint16 kStep = 13107;  // 0.2
  const QRgba64 base = mix.map(ColourOf({kBase, kBase, kBase}));
  RgbToSrgb::Matrix matrix{};
  for (std::size_t column = 0; column < 3; ++column) {
    std::array<quint16, 3> probe = {kBase, kBase, kBase};
    probe[column] = kBase + kStep;
    const QRgba64 moved = mix.map(ColourOf(probe));
    for (std::size_t row = 0; row < 3; ++row) {
      const quint16 out = ChannelOf(moved, row);
      if (out == 0 || out == 65535 || ChannelOf(base, row) == 0 || ChannelOf(base, row) == 65535) {
        return std::nullopt;
      }
      matrix[row][column] = (out - ChannelOf(base, row)) / static_cast<double>(kStep);
    }
  }
  return RgbToSrgb(curves, matrix);
}

}  // namespace

TSrgbConversion ConvertToSrgb(QImage& image) {
  const QColorSpace profile = image.colorSpace();
  const QColorSpace srgb(QColorSpace::SRgb);
  if (!profile.isValid() || profile == srgb) {
    return {};
  }
  // The description comes from the file: one line of it.
  const QString description = profile.description().simplified();
  TSrgbConversion conversion{
      description.isEmpty() ? std::string("an unnamed colour profile") : description.toStdString(),
      std::nullopt};
  // Qt's own conversion of a large opaque picture is a pass of its own over all its pixels, and
  // slower than the copy; those are converted row by row as they are copied instead.
  if (image.format() == QImage::Format_RGB32) {
    conversion.rows = MeasuredConversion(profile);
  }
  if (!conversion.rows) {
    image.convertToColorSpace(srgb);
  }
  return conversion;
}
