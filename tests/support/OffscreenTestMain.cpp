#include "toolkit/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
  // Windows are real Qt widgets, drawn off screen so the tests need no display, on the screens
  // the test program is built for (screens/), at its scale.
  setenv("QT_QPA_PLATFORM", "offscreen:configfile=" SHADECUBE_TEST_SCREENS, 0);
  setenv("QT_SCALE_FACTOR", SHADECUBE_TEST_SCALE, 0);
  testing::InitGoogleTest(&argc, argv);
  Application->Initialize(argc, argv);
  return RUN_ALL_TESTS();
}
