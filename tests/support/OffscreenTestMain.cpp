#include "Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Windows are real Qt widgets, drawn off screen so the tests need no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize(argc, argv);
  return RUN_ALL_TESTS();
}
