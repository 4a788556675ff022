#include "engine/ChannelEncoder.h"

#include "engine/VisionDeficiency.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

namespace {

// The least linear light EncodedChannel turns into `channel` or more, to a few doubles.
double StepStart(int channel) {
  double below = 0.0;
  double reaching = 1.0;
  while (std::nextafter(below, 1.0) < reaching) {
    const double middle = below + (reaching - below) / 2;
    if (middle <= below || middle >= reaching) {
      break;
    }
    (EncodedChannel(middle) >= channel ? reaching : below) = middle;
  }
  return reaching;
}

// Where the steps start, and just either side, is where a table-driven encoder goes wrong.
TEST(ChannelEncoder, AgreesWithEncodedChannelAtEveryStep) {
  const ChannelEncoder& encoder = ChannelEncoder::Instance();
  for (int channel = 1; channel <= 255; ++channel) {
    const double start = StepStart(channel);
    ASSERT_EQ(EncodedChannel(start), channel);
    ASSERT_EQ(EncodedChannel(std::nextafter(start, 0.0)), channel - 1);
    for (const double linear : {start, std::nextafter(start, 0.0), std::nextafter(start, 1.0),
                                start - 1e-9, start + 1e-9, start - 1e-5, start + 1e-5}) {
      ASSERT_EQ(encoder.Encode(linear), EncodedChannel(linear)) << "at " << linear;
    }
  }
}

TEST(ChannelEncoder, AgreesWithEncodedChannelOnRandomLight) {
  const ChannelEncoder& encoder = ChannelEncoder::Instance();
  std::mt19937_64 random(5);
  std::uniform_real_distribution<double> light(-0.4, 1.4);
  for (int i = 0; i < 1000000; ++i) {
    const double linear = light(random);
    ASSERT_EQ(encoder.Encode(linear), EncodedChannel(linear)) << "at " << linear;
  }
  for (const double linear : {-1.0, 0.0, 1.0, 2.0, 1.0 - 1e-17, 0x1p-15, 1 - 0x1p-15}) {
    EXPECT_EQ(encoder.Encode(linear), EncodedChannel(linear)) << "at " << linear;
  }
}

}  // namespace
