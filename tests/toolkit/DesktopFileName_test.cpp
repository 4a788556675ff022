#include "toolkit/Application.h"

#include <gtest/gtest.h>
#include <QGuiApplication>
#include <QString>

TEST(DesktopFileName, ReachesTheWindowingSystem) {
  const QString before = QGuiApplication::desktopFileName();
  Application->SetDesktopFileName("org.example.Probe");
  EXPECT_EQ(QGuiApplication::desktopFileName(), QString("org.example.Probe"));
  QGuiApplication::setDesktopFileName(before);
}
