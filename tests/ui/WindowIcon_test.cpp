#include "tests/ui/EveryWindowFixture.h"

#include "toolkit/qt/Widgets.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

#include <QIcon>
#include <QImage>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

namespace {

// The icon the package installs, as the build draws it, at side x side pixels; premultiplied,
// as an icon's pixmaps hold their colours.
QImage InstalledIcon(int side) {
  const std::string size = std::to_string(side) + "x" + std::to_string(side);
  return QImage(QString::fromStdString(std::string(SHADECUBE_WINDOW_ICON_DIR) + "/" + size +
                                       "/apps/" SHADECUBE_APP_ID ".png"))
      .convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_F(EveryWindowTest, EveryWindowHasTheInstalledIcon) {
  const std::vector<QWidget*> windows = {WindowOf(*Form1), WindowOf(*Form2), WindowOf(*Form3),
                                         HelpWindow()};
  for (const int side : {16, 24, 32, 48, 64, 128, 256}) {
    const QImage installed = InstalledIcon(side);
    ASSERT_EQ(installed.size(), QSize(side, side)) << "the drawn icon is missing";
    for (const QWidget* window : windows) {
      const QIcon icon = window->windowIcon();
      EXPECT_TRUE(icon.availableSizes().contains(QSize(side, side)))
          << window->windowTitle().toStdString() << " at " << side;
      EXPECT_EQ(icon.pixmap(QSize(side, side), 1.0)
                    .toImage()
                    .convertToFormat(QImage::Format_ARGB32_Premultiplied),
                installed)
          << window->windowTitle().toStdString() << " at " << side;
    }
  }
}

}  // namespace
