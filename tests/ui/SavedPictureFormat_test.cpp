#include "ui/SavedPictureFormat.h"

#include <gtest/gtest.h>

#include <ostream>

namespace {

struct FormatCase {
  const char* fileName;
  TSavedPictureFormat format;
};

void PrintTo(const FormatCase& c, std::ostream* out) {
  *out << c.fileName;
}

class SavedPictureFormatTest : public testing::TestWithParam<FormatCase> {};

TEST_P(SavedPictureFormatTest, FollowsTheExtensionInAnyCase) {
  EXPECT_EQ(SavedPictureFormatOf(GetParam().fileName), GetParam().format);
}

INSTANTIATE_TEST_SUITE_P(Names, SavedPictureFormatTest,
                         testing::Values(FormatCase{"/home/me/photo.png", TSavedPictureFormat::Png},
                                         FormatCase{"photo.PNG", TSavedPictureFormat::Png},
                                         FormatCase{"/home/me/photo.bmp", TSavedPictureFormat::Bmp},
                                         FormatCase{"pal.Bmp", TSavedPictureFormat::Bmp},
                                         // No extension at all: PNG.
                                         FormatCase{"/home/me/photo", TSavedPictureFormat::Png},
                                         FormatCase{"/home/me.bmp/photo", TSavedPictureFormat::Png},
                                         FormatCase{"/home/me/.png", TSavedPictureFormat::Png},
                                         // Only the last extension counts.
                                         FormatCase{"photo.bmp.png", TSavedPictureFormat::Png},
                                         FormatCase{"photo.png.bmp", TSavedPictureFormat::Bmp},
                                         FormatCase{"photo.jpg", TSavedPictureFormat::Other},
                                         FormatCase{"photo.pngx", TSavedPictureFormat::Other},
                                         FormatCase{"photo.", TSavedPictureFormat::Other}));

}  // namespace
