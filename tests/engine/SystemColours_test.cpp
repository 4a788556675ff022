#include "engine/SystemColours.h"

#include "tests/support/ColourValuePrinter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// Leaves the default table in place for the next test, whatever this one installs.
class SystemColours : public testing::Test {
protected:
  void TearDown() override { InstallSystemColourLookup({}); }
};

TEST_F(SystemColours, PlainValuesResolveToThemselves) {
  for (const std::uint32_t raw :
       {0x00000000u, 0x00FFFFFFu, 0x0000000Fu, 0x7F000000u, 0x7FFFFFFFu}) {
    EXPECT_EQ(ResolveColour(ColourValue(raw)), ColourValue(raw)) << std::hex << raw;
  }
}

TEST_F(SystemColours, ResolveThroughTheDefaultTableToPlainColours) {
  for (int index = 0; index <= 255; ++index) {
    const auto systemIndex = static_cast<std::uint8_t>(index);
    const ColourValue resolved = ResolveColour(ColourValue(0x80000000u | systemIndex));
    EXPECT_EQ(resolved, DefaultSystemColour(systemIndex)) << index;
    EXPECT_EQ(resolved.Raw() >> 24, 0u) << index;
    if (index > 30) {
      EXPECT_EQ(resolved, clBlack) << index;
    }
  }
  // Only the low byte names the colour.
  EXPECT_EQ(ResolveColour(ColourValue(0xFF00000Fu)), DefaultSystemColour(15));
  EXPECT_EQ(ResolveColour(clInvalidColour), DefaultSystemColour(255));
}

TEST_F(SystemColours, DefaultTableHoldsTheClassicScheme) {
  EXPECT_EQ(DefaultSystemColour(5), clWhite);                                    // window
  EXPECT_EQ(DefaultSystemColour(8), clBlack);                                    // window text
  EXPECT_EQ(DefaultSystemColour(14), clWhite);                                   // highlight text
  EXPECT_EQ(DefaultSystemColour(15), ColourValue::FromChannels(212, 208, 200));  // button face
  EXPECT_EQ(DefaultSystemColour(24), ColourValue::FromChannels(255, 255, 225));  // tooltip
}

TEST_F(SystemColours, InstalledLookupIsAskedByIndexAndCanBeRemoved) {
  std::vector<int> asked;
  InstallSystemColourLookup([&asked](std::uint8_t index) {
    asked.push_back(index);
    return ColourValue::FromChannels(index, 1, 2);
  });
  EXPECT_EQ(ResolveColour(clBtnFace), ColourValue::FromChannels(15, 1, 2));
  EXPECT_EQ(ResolveColour(clInvalidColour), ColourValue::FromChannels(255, 1, 2));
  EXPECT_EQ(ResolveColour(clRed), clRed);
  EXPECT_EQ(asked, (std::vector<int>{15, 255}));

  InstallSystemColourLookup({});
  EXPECT_EQ(ResolveColour(clBtnFace), DefaultSystemColour(15));
}

}  // namespace
