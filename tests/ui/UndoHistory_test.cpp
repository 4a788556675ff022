#include "ui/UndoHistory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// A state named for the change that made it, holding `bytes`.
struct Doc {
  std::string name;
  std::size_t bytes = 0;
};

constexpr std::size_t kMiB = std::size_t{1} << 20;

class UndoHistoryTest : public testing::Test {
protected:
  explicit UndoHistoryTest(std::size_t maxBytes = 1024 * kMiB, std::size_t maxSteps = 100)
      : history_(maxBytes, maxSteps, [](const Doc& doc) { return doc.bytes; }) {}

  // A change from the current document to one named `name`.
  void Change(const std::string& name, std::size_t bytes = 1) {
    history_.Record(current_);
    current_ = Doc{name, bytes};
  }
  void Undo() { current_ = history_.Undo(current_); }
  void Redo() { current_ = history_.Redo(current_); }

  // The document each undo gives back, undoing as far as the history goes.
  std::vector<std::string> UndoAll() {
    std::vector<std::string> names;
    while (history_.CanUndo()) {
      Undo();
      names.push_back(current_.name);
    }
    return names;
  }

  UndoHistory<Doc> history_;
  Doc current_{"start", 1};
};

TEST_F(UndoHistoryTest, UndoAndRedoWalkTheChangesBothWays) {
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_FALSE(history_.CanRedo());
  Change("scan");
  Change("generation");
  Change("open");
  EXPECT_EQ(UndoAll(), (std::vector<std::string>{"generation", "scan", "start"}));
  EXPECT_FALSE(history_.CanUndo());
  ASSERT_EQ(history_.RedoSteps(), 3u);
  for (const char* expected : {"scan", "generation", "open"}) {
    Redo();
    EXPECT_EQ(current_.name, expected);
  }
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_EQ(history_.UndoSteps(), 3u);
}

TEST_F(UndoHistoryTest, ANewChangeAfterAnUndoDropsTheRedoSteps) {
  Change("a", 10);
  Change("b", 20);
  Change("c", 30);
  Undo();
  Undo();
  ASSERT_EQ(current_.name, "a");
  ASSERT_TRUE(history_.CanRedo());
  Change("d", 40);
  EXPECT_FALSE(history_.CanRedo());
  EXPECT_EQ(history_.RedoSteps(), 0u);
  // Kept: "start" and "a", which the changes replaced; "b" and "c" are gone with their bytes.
  EXPECT_EQ(history_.Bytes(), 1u + 10u);
  EXPECT_EQ(UndoAll(), (std::vector<std::string>{"a", "start"}));
}

TEST_F(UndoHistoryTest, BytesCountEveryStoredStateAndNotTheCurrentOne) {
  Change("a", 100);
  Change("b", 200);
  EXPECT_EQ(history_.Bytes(), 1u + 100u);
  Undo();
  // "b" waits to be done again; "a" is current.
  EXPECT_EQ(history_.Bytes(), 1u + 200u);
  Undo();
  EXPECT_EQ(history_.Bytes(), 100u + 200u);
}

TEST_F(UndoHistoryTest, NothingToUndoOrRedoIsALogicError) {
  EXPECT_THROW(history_.Undo(current_), std::logic_error);
  EXPECT_THROW(history_.Redo(current_), std::logic_error);
}

// A 4096 x 4096 24-bit picture and the program's limit of 1 GiB.
constexpr std::size_t kCubeBytes = std::size_t{4096} * 4096 * 3;

class ByteLimitTest : public UndoHistoryTest {
protected:
  ByteLimitTest() : UndoHistoryTest(1024 * kMiB, 100) {}
};

TEST_F(ByteLimitTest, KeepsTheLatestChangesOfA4096PictureWithinOneGibibyte) {
  current_ = Doc{"change 0", kCubeBytes};
  for (int change = 1; change <= 30; ++change) {
    Change("change " + std::to_string(change), kCubeBytes);
    EXPECT_LE(history_.Bytes(), 1024 * kMiB) << "after change " << change;
  }
  // 21 pictures of 48 MiB fit into 1024 MiB, a 22nd would not.
  ASSERT_EQ(history_.UndoSteps(), 21u);
  const std::vector<std::string> back = UndoAll();
  ASSERT_EQ(back.size(), 21u);
  // The newest go back in order, the oldest are the ones dropped.
  EXPECT_EQ(back.front(), "change 29");
  EXPECT_EQ(back.back(), "change 9");
}

TEST_F(ByteLimitTest, UndoingALargeChangeDropsTheOldestStepsToKeepIt) {
  // Ten small pictures, then one that fills most of the limit.
  for (int change = 1; change <= 10; ++change) {
    Change("small " + std::to_string(change), 64 * kMiB);
  }
  Change("large", 700 * kMiB);
  ASSERT_EQ(history_.UndoSteps(), 11u);
  Undo();
  // The large one waits to be redone; the oldest small steps made room for it.
  EXPECT_EQ(current_.name, "small 10");
  EXPECT_TRUE(history_.CanRedo());
  EXPECT_LE(history_.Bytes(), 1024 * kMiB);
  EXPECT_EQ(history_.UndoSteps(), 5u);  // 700 + 5 x 64 = 1020 MiB
  Redo();
  EXPECT_EQ(current_.name, "large");
}

TEST_F(ByteLimitTest, AStateLargerThanTheLimitIsNotKept) {
  Change("huge", 2048 * kMiB);
  Change("next", 1);
  // "huge" alone exceeds the limit: undoing goes no further than it would have.
  EXPECT_FALSE(history_.CanUndo());
  EXPECT_EQ(history_.Bytes(), 0u);
}

TEST_F(ByteLimitTest, RedoStepsFarthestFromNowGoWhenUndoneStepsAreNotEnough) {
  // Three redo steps of 400 MiB cannot all be kept: the farthest goes.
  current_ = Doc{"start", 1};
  Change("a", 400 * kMiB);
  Change("b", 400 * kMiB);
  Change("c", 400 * kMiB);
  Undo();  // keeps c
  Undo();  // keeps b
  Undo();  // keeps a, drops c
  EXPECT_EQ(current_.name, "start");
  EXPECT_EQ(history_.RedoSteps(), 2u);
  Redo();
  Redo();
  EXPECT_EQ(current_.name, "b");
  EXPECT_FALSE(history_.CanRedo());
}

class StepLimitTest : public UndoHistoryTest {
protected:
  StepLimitTest() : UndoHistoryTest(1024 * kMiB, 3) {}
};

TEST_F(StepLimitTest, KeepsAtMostTheStepLimitAcrossUndoAndRedo) {
  for (const char* name : {"a", "b", "c", "d", "e"}) {
    Change(name);
  }
  EXPECT_EQ(UndoAll(), (std::vector<std::string>{"d", "c", "b"}));
  EXPECT_EQ(history_.RedoSteps(), 3u);
}

}  // namespace
