#include "engine/VisionDeficiency.h"

#include "engine/ColourText.h"
#include "engine/ContrastRatio.h"
#include "engine/SrgbTransfer.h"
#include "tests/support/VisionViewPrinter.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <ostream>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// Machado, Oliveira & Fernandes (2009), the published table, typed again one matrix a line:
// the rows of each matrix one after the other.
struct PublishedMatrix {
  VisionType type;
  int severityTenths;
  std::array<double, 9> entries;
};

void PrintTo(const PublishedMatrix& m, std::ostream* out) {
  PrintTo(VisionView{m.type, m.severityTenths}, out);
}

using V = VisionType;

const std::vector<PublishedMatrix> kPublished = {
    {V::Protan,
     1,
     {0.856167, 0.182038, -0.038205, 0.029342, 0.955115, 0.015544, -0.002880, -0.001563, 1.004443}},
    {V::Protan,
     2,
     {0.734766, 0.334872, -0.069637, 0.051840, 0.919198, 0.028963, -0.004928, -0.004209, 1.009137}},
    {V::Protan,
     3,
     {0.630323, 0.465641, -0.095964, 0.069181, 0.890046, 0.040773, -0.006308, -0.007724, 1.014032}},
    {V::Protan,
     4,
     {0.539009, 0.579343, -0.118352, 0.082546, 0.866121, 0.051332, -0.007136, -0.011959, 1.019095}},
    {V::Protan,
     5,
     {0.458064, 0.679578, -0.137642, 0.092785, 0.846313, 0.060902, -0.007494, -0.016807, 1.024301}},
    {V::Protan,
     6,
     {0.385450, 0.769005, -0.154455, 0.100526, 0.829802, 0.069673, -0.007442, -0.022190, 1.029632}},
    {V::Protan,
     7,
     {0.319627, 0.849633, -0.169261, 0.106241, 0.815969, 0.077790, -0.007025, -0.028051, 1.035076}},
    {V::Protan,
     8,
     {0.259411, 0.923008, -0.182420, 0.110296, 0.804340, 0.085364, -0.006276, -0.034346, 1.040622}},
    {V::Protan,
     9,
     {0.203876, 0.990338, -0.194214, 0.112975, 0.794542, 0.092483, -0.005222, -0.041043, 1.046265}},
    {V::Protan,
     10,
     {0.152286, 1.052583, -0.204868, 0.114503, 0.786281, 0.099216, -0.003882, -0.048116, 1.051998}},
    {V::Deutan,
     1,
     {0.866435, 0.177704, -0.044139, 0.049567, 0.939063, 0.011370, -0.003453, 0.007233, 0.996220}},
    {V::Deutan,
     2,
     {0.760729, 0.319078, -0.079807, 0.090568, 0.889315, 0.020117, -0.006027, 0.013325, 0.992702}},
    {V::Deutan,
     3,
     {0.675425, 0.433850, -0.109275, 0.125303, 0.847755, 0.026942, -0.007950, 0.018572, 0.989378}},
    {V::Deutan,
     4,
     {0.605511, 0.528560, -0.134071, 0.155318, 0.812366, 0.032316, -0.009376, 0.023176, 0.986200}},
    {V::Deutan,
     5,
     {0.547494, 0.607765, -0.155259, 0.181692, 0.781742, 0.036566, -0.010410, 0.027275, 0.983136}},
    {V::Deutan,
     6,
     {0.498864, 0.674741, -0.173604, 0.205199, 0.754872, 0.039929, -0.011131, 0.030969, 0.980162}},
    {V::Deutan,
     7,
     {0.457771, 0.731899, -0.189670, 0.226409, 0.731012, 0.042579, -0.011595, 0.034333, 0.977261}},
    {V::Deutan,
     8,
     {0.422823, 0.781057, -0.203881, 0.245752, 0.709602, 0.044646, -0.011843, 0.037423, 0.974421}},
    {V::Deutan,
     9,
     {0.392952, 0.823610, -0.216562, 0.263559, 0.690210, 0.046232, -0.011910, 0.040281, 0.971630}},
    {V::Deutan,
     10,
     {0.367322, 0.860646, -0.227968, 0.280085, 0.672501, 0.047413, -0.011820, 0.042940, 0.968881}},
    {V::Tritan,
     1,
     {0.926670, 0.092514, -0.019184, 0.021191, 0.964503, 0.014306, 0.008437, 0.054813, 0.936750}},
    {V::Tritan,
     2,
     {0.895720, 0.133330, -0.029050, 0.029997, 0.945400, 0.024603, 0.013027, 0.104707, 0.882266}},
    {V::Tritan,
     3,
     {0.905871, 0.127791, -0.033662, 0.026856, 0.941251, 0.031893, 0.013410, 0.148296, 0.838294}},
    {V::Tritan,
     4,
     {0.948035, 0.089490, -0.037526, 0.014364, 0.946792, 0.038844, 0.010853, 0.193991, 0.795156}},
    {V::Tritan,
     5,
     {1.017277, 0.027029, -0.044306, -0.006113, 0.958479, 0.047634, 0.006379, 0.248708, 0.744913}},
    {V::Tritan,
     6,
     {1.104996, -0.046633, -0.058363, -0.032137, 0.971635, 0.060503, 0.001336, 0.317922, 0.680742}},
    {V::Tritan,
     7,
     {1.193214, -0.109812, -0.083402, -0.058496, 0.979410, 0.079086, -0.002346, 0.403492,
      0.598854}},
    {V::Tritan,
     8,
     {1.257728, -0.139648, -0.118081, -0.078003, 0.975409, 0.102594, -0.003316, 0.501214,
      0.502102}},
    {V::Tritan,
     9,
     {1.278864, -0.125333, -0.153531, -0.084748, 0.957674, 0.127074, -0.000989, 0.601151,
      0.399838}},
    {V::Tritan,
     10,
     {1.255528, -0.076749, -0.178779, -0.078411, 0.930809, 0.147602, 0.004733, 0.691367, 0.303900}},
};

class MachadoTable : public testing::TestWithParam<PublishedMatrix> {};

TEST_P(MachadoTable, HoldsThePublishedEntries) {
  const PublishedMatrix& published = GetParam();
  const LinearRgbMatrix& matrix = MachadoMatrix(published.type, published.severityTenths);
  for (std::size_t i = 0; i < published.entries.size(); ++i) {
    EXPECT_EQ(matrix[i / 3][i % 3], published.entries[i])
        << "row " << i / 3 << ", column " << i % 3;
  }
  EXPECT_EQ(ViewMatrix({published.type, published.severityTenths}), matrix);
}

// Each published row sums to 1 within its six decimals' rounding: white and every grey stay
// as they are.
TEST_P(MachadoTable, KeepsGreysWithinTheRounding) {
  const PublishedMatrix& published = GetParam();
  const LinearRgbMatrix& matrix = MachadoMatrix(published.type, published.severityTenths);
  for (const auto& row : matrix) {
    EXPECT_NEAR(row[0] + row[1] + row[2], 1.0, 1.5e-6);
  }
}

INSTANTIATE_TEST_SUITE_P(Published, MachadoTable, testing::ValuesIn(kPublished));

TEST(MachadoMatrix, IsTheIdentityAtSeverityZero) {
  const LinearRgbMatrix identity = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  for (const VisionType type : {V::Protan, V::Deutan, V::Tritan}) {
    EXPECT_EQ(MachadoMatrix(type, 0), identity);
  }
}

TEST(MachadoMatrix, RefusesWhatThePaperHasNoMatrixFor) {
  struct Refused {
    VisionType type;
    int severityTenths;
    std::string message;
  };
  for (const Refused& refused :
       {Refused{V::Deutan, 11, "A severity counts 0 to 10 tenths, not 11"},
        Refused{V::Protan, -1, "A severity counts 0 to 10 tenths, not -1"},
        Refused{V::Normal, 5, "Only protan, deutan and tritan have a severity"},
        Refused{V::Achromatopsia, 10, "Only protan, deutan and tritan have a severity"}}) {
    try {
      MachadoMatrix(refused.type, refused.severityTenths);
      ADD_FAILURE() << "accepted " << refused.message;
    } catch (const std::invalid_argument& error) {
      EXPECT_EQ(error.what(), refused.message);
    }
  }
  EXPECT_THROW(SimulatedColour(clWhite, {V::Tritan, 12}), std::invalid_argument);
  // Without a severity, the number is not looked at.
  EXPECT_EQ(SimulatedColour(clRed, {V::Achromatopsia, 12}),
            SimulatedColour(clRed, {V::Achromatopsia, 10}));
}

TEST(EncodedChannel, ClipsAndRoundsToNearest) {
  struct Case {
    double linear;
    int channel;
  };
  for (const Case& c : {Case{-0.5, 0}, Case{0.0, 0}, Case{1.0, 255}, Case{1.7, 255},
                        // 12.92 * 255 * l = 0.5 and 254.5 are where the rounding turns.
                        Case{0.5 / (12.92 * 255) - 1e-12, 0}, Case{0.5 / (12.92 * 255) + 1e-12, 1},
                        Case{0.2126, 127}, Case{0.5, 188}, Case{0.18, 118}}) {
    EXPECT_EQ(EncodedChannel(c.linear), c.channel) << c.linear;
  }
  for (int value = 0; value < 256; ++value) {
    EXPECT_EQ(EncodedChannel(LinearFromSrgb(static_cast<std::uint8_t>(value))), value);
  }
}

struct WorkedColour {
  VisionView view;
  std::string colour;
  std::string seen;
};

void PrintTo(const WorkedColour& c, std::ostream* out) {
  *out << c.colour << " through ";
  PrintTo(c.view, out);
  *out << " should be seen as " << c.seen;
}

class SimulatedColourTable : public testing::TestWithParam<WorkedColour> {};

ColourValue FromHex(const std::string& hex) {
  const auto raw = static_cast<std::uint32_t>(std::stoul(hex.substr(1), nullptr, 16));
  return ColourValue::FromChannels(static_cast<int>(raw >> 16), static_cast<int>(raw >> 8 & 0xFF),
                                   static_cast<int>(raw & 0xFF));
}

// Worked out by hand from the published matrices and the sRGB curve.
TEST_P(SimulatedColourTable, MatchesTheWorkedValue) {
  const WorkedColour& c = GetParam();
  EXPECT_EQ(HexText(SimulatedColour(FromHex(c.colour), c.view)), c.seen);
}

INSTANTIATE_TEST_SUITE_P(Worked, SimulatedColourTable,
                         testing::ValuesIn(std::vector<WorkedColour>{
                             {{V::Deutan, 10}, "#FF0000", "#A39000"},
                             {{V::Deutan, 10}, "#00FF00", "#EFD63A"},
                             {{V::Deutan, 10}, "#0000FF", "#003DFB"},
                             {{V::Deutan, 10}, "#FFFF00", "#FFFA31"},
                             {{V::Deutan, 10}, "#C86432", "#988930"},
                             {{V::Deutan, 5}, "#FF0000", "#C37600"},
                             {{V::Deutan, 5}, "#00FF00", "#CDE52E"},
                             {{V::Deutan, 5}, "#C86432", "#A77D2F"},
                             {{V::Protan, 10}, "#FF0000", "#6D5F00"},
                             {{V::Protan, 10}, "#00FF00", "#FFE500"},
                             {{V::Protan, 10}, "#0000FF", "#0059FF"},
                             {{V::Protan, 10}, "#C86432", "#80722C"},
                             {{V::Tritan, 10}, "#FF0000", "#FF000F"},
                             {{V::Tritan, 10}, "#00FF00", "#00F7D9"},
                             {{V::Tritan, 10}, "#0000FF", "#006B96"},
                             {{V::Tritan, 10}, "#FFFF00", "#FFEED9"},
                             {{V::Achromatopsia, 10}, "#FF0000", "#7F7F7F"},
                             {{V::Achromatopsia, 10}, "#00FF00", "#DCDCDC"},
                             {{V::Achromatopsia, 10}, "#0000FF", "#4C4C4C"},
                             {{V::Achromatopsia, 10}, "#C86432", "#808080"},
                             {{V::Normal, 10}, "#C86432", "#C86432"},
                             {{V::Tritan, 0}, "#C86432", "#C86432"},
                             {{V::Protan, 7}, "#FFFFFF", "#FFFFFF"},
                             {{V::Tritan, 4}, "#808080", "#808080"},
                             {{V::Deutan, 3}, "#000000", "#000000"},
                         }));

// The sRGB curve and the matrix product done again here, each in its plain form.
std::uint8_t IndependentSimulation(double red, double green, double blue,
                                   const std::array<double, 3>& row) {
  const auto linear = [](double channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  double light = row[0] * linear(red) + row[1] * linear(green) + row[2] * linear(blue);
  light = light < 0 ? 0 : light > 1 ? 1 : light;
  const double encoded =
      light <= 0.0031308 ? 12.92 * light : 1.055 * std::pow(light, 1 / 2.4) - 0.055;
  return static_cast<std::uint8_t>(std::floor(encoded * 255.0 + 0.5));
}

TEST(SimulatedColour, AgreesWithAPlainDerivationOnRandomColours) {
  std::mt19937 random(19);
  for (const PublishedMatrix& published : kPublished) {
    for (int i = 0; i < 2000; ++i) {
      const auto raw = static_cast<std::uint32_t>(random() & 0xFFFFFF);
      const ColourValue colour(raw);
      const ColourValue seen = SimulatedColour(colour, {published.type, published.severityTenths});
      const std::array<std::uint8_t, 3> channels = {seen.Red(), seen.Green(), seen.Blue()};
      for (std::size_t row = 0; row < 3; ++row) {
        const std::array<double, 3> weights = {published.entries[3 * row],
                                               published.entries[3 * row + 1],
                                               published.entries[3 * row + 2]};
        ASSERT_EQ(channels[row],
                  IndependentSimulation(colour.Red(), colour.Green(), colour.Blue(), weights))
            << HexText(colour) << ", output channel " << row;
      }
    }
  }
}

TEST(SimulatedColour, ShowsAchromatopsiaAsTheGreyOfTheRelativeLuminance) {
  std::mt19937 random(23);
  for (int i = 0; i < 20000; ++i) {
    const ColourValue colour(static_cast<std::uint32_t>(random() & 0xFFFFFF));
    const ColourValue seen = SimulatedColour(colour, {V::Achromatopsia, 10});
    const std::uint8_t grey = EncodedChannel(RelativeLuminance(colour));
    ASSERT_EQ(seen, ColourValue::FromChannels(grey, grey, grey)) << HexText(colour);
  }
}

}  // namespace
