#include "toolkit/FileTypes.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

constexpr const char* kPalettes = "GIMP palette (*.gpl);;CSS custom properties (*.css)";
constexpr const char* kPictures = "Pictures (*.png *.jpg *.bmp);;All files (*)";

struct ExtensionCase {
  const char* type;
  const char* extension;
};

void PrintTo(const ExtensionCase& c, std::ostream* out) {
  *out << c.type;
}

class TypeExtensionTest : public testing::TestWithParam<ExtensionCase> {};

TEST_P(TypeExtensionTest, IsThatOfTheFirstPattern) {
  EXPECT_EQ(TypeExtension(GetParam().type), GetParam().extension);
}

INSTANTIATE_TEST_SUITE_P(Types, TypeExtensionTest,
                         testing::Values(ExtensionCase{"GIMP palette (*.gpl)", "gpl"},
                                         ExtensionCase{"BMP picture (*.BMP)", "BMP"},
                                         ExtensionCase{"Pictures (*.png *.jpg)", "png"},
                                         // The patterns are in the last parentheses.
                                         ExtensionCase{"Palettes (GIMP) (*.gpl)", "gpl"},
                                         ExtensionCase{"*.css", "css"},
                                         ExtensionCase{"Archives (*.tar.gz)", "tar.gz"},
                                         // No single extension to give.
                                         ExtensionCase{"All files (*)", ""},
                                         ExtensionCase{"Backups (*.b?k)", ""},
                                         ExtensionCase{"Makefiles (Makefile)", ""},
                                         ExtensionCase{"Empty ()", ""}, ExtensionCase{"", ""}));

struct FittingCase {
  const char* types;
  const char* fileName;
  const char* fitting;
};

void PrintTo(const FittingCase& c, std::ostream* out) {
  *out << c.fileName << " in " << c.types;
}

class TypeFittingTest : public testing::TestWithParam<FittingCase> {};

TEST_P(TypeFittingTest, IsTheFirstTypeWhosePatternsFitTheName) {
  EXPECT_EQ(TypeFitting(GetParam().types, GetParam().fileName), GetParam().fitting);
}

INSTANTIATE_TEST_SUITE_P(
    Names, TypeFittingTest,
    testing::Values(FittingCase{kPalettes, "/home/me/p4.css", "CSS custom properties (*.css)"},
                    FittingCase{kPalettes, "P4.CSS", "CSS custom properties (*.css)"},
                    FittingCase{kPalettes, "/home/me/p4.gpl", "GIMP palette (*.gpl)"},
                    // Only the name's last part counts, and its last extension.
                    FittingCase{kPalettes, "/home/me.css/p4", "GIMP palette (*.gpl)"},
                    FittingCase{kPalettes, "p4.css.gpl", "GIMP palette (*.gpl)"},
                    FittingCase{kPalettes, "p4.cssx", "GIMP palette (*.gpl)"},
                    // Nothing fits: the first type.
                    FittingCase{kPalettes, "p4.txt", "GIMP palette (*.gpl)"},
                    FittingCase{kPalettes, "p4", "GIMP palette (*.gpl)"},
                    // A later pattern of a type, and a type for every name.
                    FittingCase{kPictures, "/photos/cat.JPG", "Pictures (*.png *.jpg *.bmp)"},
                    FittingCase{kPictures, "/photos/cat.raw", "All files (*)"},
                    FittingCase{"*.png;;*.bmp", "cat.bmp", "*.bmp"},
                    FittingCase{"", "cat.bmp", ""}));

}  // namespace
