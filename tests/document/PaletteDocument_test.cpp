#include "ui/PaletteDocument.h"

#include "tests/support/PaletteColours.h"
#include "tests/support/PalettePrinter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const ColourValue kRed = ColourValue::FromChannels(255, 0, 0);
const ColourValue kNavy = ColourValue::FromChannels(0, 0, 128);
const ColourValue kNearTeal = ColourValue::FromChannels(0, 130, 126);

// A palette of red, navy and a colour near teal, as three changes.
PaletteDocument ThreeSwatches() {
  PaletteDocument document;
  for (const ColourValue colour : {kRed, kNavy, kNearTeal}) {
    document.Add(colour);
  }
  return document;
}

TEST(PaletteDocument, AddedSwatchesGoLastNamedAfterTheNearestCssColour) {
  const PaletteDocument document = ThreeSwatches();
  EXPECT_EQ(document.Swatches(),
            (std::vector<PaletteEntry>{{kRed, "red"}, {kNavy, "navy"}, {kNearTeal, "teal"}}));
  EXPECT_TRUE(document.History().empty());
}

TEST(PaletteDocument, RemoveRenameAndMoveChangeOnlyTheirSwatch) {
  PaletteDocument document = ThreeSwatches();
  document.Rename(1, "Ink");
  EXPECT_EQ(document.Swatches()[1], (PaletteEntry{kNavy, "Ink"}));
  EXPECT_EQ(document.Move(1, -1), 0U);
  EXPECT_EQ(ColoursOf(document.Swatches()), (std::vector{kNavy, kRed, kNearTeal}));
  EXPECT_EQ(document.Move(0, +1), 1U);
  EXPECT_EQ(document.Move(1, +1), 2U);
  EXPECT_EQ(ColoursOf(document.Swatches()), (std::vector{kRed, kNearTeal, kNavy}));
  document.Remove(1);
  EXPECT_EQ(document.Swatches(), (std::vector<PaletteEntry>{{kRed, "red"}, {kNavy, "Ink"}}));
}

TEST(PaletteDocument, AMoveBeyondEitherEndIsNoChange) {
  PaletteDocument document = ThreeSwatches();
  PaletteDocument fresh = ThreeSwatches();
  EXPECT_EQ(document.Move(0, -1), 0U);
  EXPECT_EQ(document.Move(2, +1), 2U);
  EXPECT_EQ(document.Swatches(), fresh.Swatches());
  // Nothing was recorded: one undo takes back the last add, not a move.
  ASSERT_TRUE(document.Undo());
  EXPECT_EQ(ColoursOf(document.Swatches()), (std::vector{kRed, kNavy}));
}

TEST(PaletteDocument, RenamingToTheSameNameIsNoChange) {
  PaletteDocument document = ThreeSwatches();
  document.Rename(0, "red");
  ASSERT_TRUE(document.Undo());
  EXPECT_EQ(document.Swatches().size(), 2U);
}

TEST(PaletteDocument, EveryChangeIsUndoneAndRedoneInTurn) {
  PaletteDocument document = ThreeSwatches();
  std::vector<std::vector<PaletteEntry>> states{document.Swatches()};
  document.Rename(2, "sea");
  states.push_back(document.Swatches());
  document.Move(2, -1);
  states.push_back(document.Swatches());
  document.Remove(0);
  states.push_back(document.Swatches());
  document.Append({{kRed, "a"}, {kRed, "b"}});
  states.push_back(document.Swatches());

  for (std::size_t i = states.size() - 1; i > 0; --i) {
    ASSERT_TRUE(document.Undo());
    EXPECT_EQ(document.Swatches(), states[i - 1]) << "undo to state " << i - 1;
  }
  for (std::size_t i = 1; i < states.size(); ++i) {
    ASSERT_TRUE(document.Redo());
    EXPECT_EQ(document.Swatches(), states[i]) << "redo to state " << i;
  }
  EXPECT_FALSE(document.Redo());
  // A new change after an undo leaves nothing to redo.
  ASSERT_TRUE(document.Undo());
  document.Add(kNavy);
  EXPECT_FALSE(document.CanRedo());
}

TEST(PaletteDocument, UndoOfAFreshPaletteIsRefusedQuietly) {
  PaletteDocument document;
  document.Load({{kRed, "mine"}}, {});
  EXPECT_FALSE(document.Undo());
  EXPECT_FALSE(document.Redo());
  EXPECT_EQ(document.Swatches(), (std::vector<PaletteEntry>{{kRed, "mine"}}));
}

TEST(PaletteDocument, AppendingNothingIsNoChange) {
  PaletteDocument document = ThreeSwatches();
  document.Append({});
  ASSERT_TRUE(document.Undo());
  EXPECT_EQ(document.Swatches().size(), 2U);
}

TEST(PaletteDocument, PicksGoNewestFirstAndTheHeadIsNotRepeated) {
  PaletteDocument document;
  EXPECT_TRUE(document.RecordPick(kRed));
  EXPECT_FALSE(document.RecordPick(kRed));
  EXPECT_TRUE(document.RecordPick(kNavy));
  // Not at the head: a pick again.
  EXPECT_TRUE(document.RecordPick(kRed));
  EXPECT_EQ(document.History(),
            (std::vector<PaletteEntry>{{kRed, "red"}, {kNavy, "navy"}, {kRed, "red"}}));
  // The history is no change of the palette.
  EXPECT_FALSE(document.CanUndo());
  EXPECT_TRUE(document.Swatches().empty());
}

TEST(PaletteDocument, TheHistoryKeepsTheLastFiftyPicks) {
  PaletteDocument document;
  for (int i = 0; i < 60; ++i) {
    document.RecordPick(ColourValue::FromChannels(i, 0, 0));
  }
  ASSERT_EQ(document.History().size(), PaletteDocument::kHistoryLength);
  EXPECT_EQ(document.History().front().colour, ColourValue::FromChannels(59, 0, 0));
  EXPECT_EQ(document.History().back().colour, ColourValue::FromChannels(10, 0, 0));
}

TEST(PaletteDocument, ALoadedHistoryIsCutToFifty) {
  PaletteDocument document;
  document.Load({}, std::vector<PaletteEntry>(70, PaletteEntry{kRed, "red"}));
  EXPECT_EQ(document.History().size(), PaletteDocument::kHistoryLength);
}

}  // namespace
