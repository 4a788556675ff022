#include "toolkit/qt/NameOnlyFileIcons.h"

#include "tests/support/BlockingFile.h"
#include "tests/support/WorkDirectory.h"

#include <gtest/gtest.h>
#include <QFileInfo>
#include <QIcon>
#include <QMimeDatabase>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include <sys/stat.h>

namespace {

struct IconCase {
  const char* name;
  void (*make)(const std::string& path);
  const char* mimeType;  // whose description the list shows; none for a kind without one
  const char* kindName;  // shown for other kinds
};

void PrintTo(const IconCase& c, std::ostream* out) {
  *out << c.name;
}

class NameOnlyFileIconsTest : public WorkDirectoryTest,
                              public testing::WithParamInterface<IconCase> {};

TEST_P(NameOnlyFileIconsTest, TellsTheTypeByNameAndKind) {
  const IconCase& c = GetParam();
  c.make(FullPath(c.name));
  const NameOnlyFileIcons icons;
  const QFileInfo info(QString::fromStdString(FullPath(c.name)));
  const QString expected = c.mimeType != nullptr
                               ? QMimeDatabase().mimeTypeForName(c.mimeType).comment()
                               : QString(c.kindName);
  EXPECT_EQ(icons.type(info), expected);
  EXPECT_FALSE(icons.icon(info).isNull());
}

void WriteText(const std::string& path) {
  std::ofstream(path) << "plain words, which a content sniffer would call text\n";
}

void WriteGifBytes(const std::string& path) {
  std::ofstream(path) << "GIF89a";
}

void MakeDirectory(const std::string& path) {
  std::filesystem::create_directory(path);
}

void MakeFifo(const std::string& path) {
  ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NameOnlyFileIconsTest,
                         testing::Values(IconCase{"photo.png", WriteGifBytes, "image/png", nullptr},
                                         IconCase{"palette.CSS", WriteText, "text/css", nullptr},
                                         // No extension: the content is not looked at.
                                         IconCase{"notes", WriteText, "application/octet-stream",
                                                  nullptr},
                                         IconCase{"pictures", MakeDirectory, nullptr, "Folder"},
                                         IconCase{"pipe", MakeFifo, nullptr, "Unknown"}),
                         [](const testing::TestParamInfo<IconCase>& test) {
                           std::string name = test.param.name;
                           std::erase(name, '.');
                           return name;
                         });

class NameOnlyFileIconsReadingTest : public WorkDirectoryTest {};

TEST_F(NameOnlyFileIconsReadingTest, NeverOpensTheFile) {
  BlockingFile kmsg(FullPath("kmsg"));
  const NameOnlyFileIcons icons;
  const QFileInfo info(QString::fromStdString(FullPath("kmsg")));
  EXPECT_FALSE(icons.type(info).isEmpty());
  EXPECT_FALSE(icons.icon(info).isNull());
  EXPECT_FALSE(kmsg.Opened());
}

}  // namespace
