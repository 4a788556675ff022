#include "app/CommandLine.h"

#include <gtest/gtest.h>

#include <iostream>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace {

const std::string kUsageFirstLine = "Usage: shadecube [PICTURE]\n";

std::string Usage() {
  return ParseCommandLine({"--help"}).output;
}

TEST(CommandLineUsage, NamesThePictureAndEveryOption) {
  const std::string usage = Usage();
  EXPECT_TRUE(usage.starts_with(kUsageFirstLine)) << usage;
  EXPECT_NE(usage.find("PICTURE "), std::string::npos) << usage;
  EXPECT_NE(usage.find("-h, --help"), std::string::npos) << usage;
  EXPECT_NE(usage.find("-V, --version"), std::string::npos) << usage;
  // The end of the options, on a line of its own.
  EXPECT_NE(usage.find("\n  --  "), std::string::npos) << usage;
}

struct StartCase {
  std::vector<std::string> arguments;
  std::optional<std::string> picture;
};

void PrintTo(const StartCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) {
    *os << '"' << argument << "\" ";
  }
}

class CommandLineStartTest : public testing::TestWithParam<StartCase> {};

TEST_P(CommandLineStartTest, StartsWithThePictureNamed) {
  const CommandLine result = ParseCommandLine(GetParam().arguments);
  EXPECT_FALSE(result.exitCode.has_value());
  EXPECT_EQ(result.output, "");
  EXPECT_EQ(result.errors, "");
  EXPECT_EQ(result.picture, GetParam().picture);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineStartTest,
    testing::Values(StartCase{{}, std::nullopt}, StartCase{{"cube.png"}, "cube.png"},
                    StartCase{{"/home/me/My Pictures/a b.jpg"}, "/home/me/My Pictures/a b.jpg"},
                    StartCase{{"-"}, "-"}, StartCase{{"--"}, std::nullopt},
                    StartCase{{"--", "-dash.png"}, "-dash.png"},
                    StartCase{{"--", "--help"}, "--help"},
                    StartCase{{"./--version"}, "./--version"}));

TEST(CommandLineUsage, DescribesThePickAndEveryFormat) {
  const std::string usage = Usage();
  EXPECT_NE(usage.find("\n       shadecube --pick [--format=FORMAT]\n"), std::string::npos)
      << usage;
  EXPECT_NE(usage.find("\n  --pick "), std::string::npos) << usage;
  EXPECT_NE(usage.find("\n  --format=FORMAT "), std::string::npos) << usage;
  EXPECT_NE(usage.find("hex, rgb, hsl, hsv, hwb, lab, lch, oklab or oklch"), std::string::npos)
      << usage;
}

struct PickCase {
  std::vector<std::string> arguments;
  std::string form;
};

void PrintTo(const PickCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) {
    *os << '"' << argument << "\" ";
  }
}

class CommandLinePickTest : public testing::TestWithParam<PickCase> {};

TEST_P(CommandLinePickTest, PicksAndPrintsInTheFormNamed) {
  const CommandLine result = ParseCommandLine(GetParam().arguments);
  EXPECT_FALSE(result.exitCode.has_value());
  EXPECT_EQ(result.output + result.errors, "");
  EXPECT_FALSE(result.picture.has_value());
  ASSERT_NE(result.pick, nullptr);
  EXPECT_EQ(std::string(result.pick->name), GetParam().form);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLinePickTest,
    testing::Values(
        PickCase{{"--pick"}, "hex"}, PickCase{{"--pick", "--format=hex"}, "hex"},
        PickCase{{"--format=rgb", "--pick"}, "rgb"}, PickCase{{"--pick", "--format=hsl"}, "hsl"},
        PickCase{{"--pick", "--format=hsv"}, "hsv"}, PickCase{{"--pick", "--format=hwb"}, "hwb"},
        PickCase{{"--pick", "--format=lab"}, "lab"}, PickCase{{"--pick", "--format=lch"}, "lch"},
        PickCase{{"--pick", "--format=oklab"}, "oklab"},
        PickCase{{"--pick", "--format=oklch"}, "oklch"},
        // The last format named wins.
        PickCase{{"--pick", "--format=lab", "--format=rgb"}, "rgb"}));

// Each form prints what its readout does: the program's own texts of a colour.
TEST(ReadoutForms, PrintTheReadoutsTexts) {
  const ColourValue colour = ColourValue::FromChannels(255, 0, 0);
  const std::vector<std::pair<std::string, std::string>> expected = {{"hex", "#FF0000"},
                                                                     {"rgb", "rgb(255, 0, 0)"},
                                                                     {"hsl", "hsl(0, 100%, 50%)"},
                                                                     {"hsv", "hsv(0, 100%, 100%)"},
                                                                     {"hwb", "hwb(0 0% 0%)"}};
  for (const auto& [name, text] : expected) {
    const TReadoutForm* form = FindReadoutForm(name);
    ASSERT_NE(form, nullptr) << name;
    EXPECT_EQ(form->text(colour), text) << name;
  }
  EXPECT_EQ(FindReadoutForm("HEX"), nullptr);
  EXPECT_EQ(FindReadoutForm(""), nullptr);
}

struct FinishCase {
  std::vector<std::string> arguments;
  int exitCode;
  std::string output;
  // The first line of the errors; the usage follows it.
  std::string problem;
};

void PrintTo(const FinishCase& c, std::ostream* os) {
  for (const std::string& argument : c.arguments) {
    *os << '"' << argument << "\" ";
  }
}

class CommandLineFinishTest : public testing::TestWithParam<FinishCase> {};

TEST_P(CommandLineFinishTest, EndsWithItsExitCodeAndTexts) {
  const FinishCase& expected = GetParam();
  const CommandLine result = ParseCommandLine(expected.arguments);
  ASSERT_TRUE(result.exitCode.has_value());
  EXPECT_EQ(*result.exitCode, expected.exitCode);
  EXPECT_EQ(result.output, expected.output == "usage" ? Usage() : expected.output);
  if (expected.problem.empty()) {
    EXPECT_EQ(result.errors, "");
  } else {
    EXPECT_EQ(result.errors, expected.problem + "\n" + Usage());
  }
  EXPECT_FALSE(result.picture.has_value());
}

const std::string kVersion = "shadecube " SHADECUBE_VERSION "\n";

INSTANTIATE_TEST_SUITE_P(
    Cases, CommandLineFinishTest,
    testing::Values(
        FinishCase{{"-h"}, 0, "usage", ""}, FinishCase{{"--version"}, 0, kVersion, ""},
        FinishCase{{"-V"}, 0, kVersion, ""},
        // The first of help and version wins, and so does either over a picture before it.
        FinishCase{{"--version", "--help"}, 0, kVersion, ""},
        FinishCase{{"cube.png", "--help"}, 0, "usage", ""},
        FinishCase{{"--bogus"}, 2, "", "shadecube: unknown option '--bogus'"},
        FinishCase{{"-x"}, 2, "", "shadecube: unknown option '-x'"},
        FinishCase{{"--help=all"}, 2, "", "shadecube: unknown option '--help=all'"},
        // Options Qt would take for itself are not passed on to it.
        FinishCase{{"-platform", "offscreen"}, 2, "", "shadecube: unknown option '-platform'"},
        FinishCase{{"--bogus", "--help"}, 2, "", "shadecube: unknown option '--bogus'"},
        FinishCase{{"a.png", "b.png"},
                   2,
                   "",
                   "shadecube: only one picture can be opened, got 'a.png' and 'b.png'"},
        FinishCase{{"--", "a.png", "-b.png"},
                   2,
                   "",
                   "shadecube: only one picture can be opened, got 'a.png' and '-b.png'"},
        FinishCase{{""}, 2, "", "shadecube: the picture path is empty"},
        FinishCase{{"--pick", "--format=cmyk"},
                   2,
                   "",
                   "shadecube: unknown format 'cmyk' for --format: use hex, rgb, hsl, hsv, hwb, "
                   "lab, lch, oklab or oklch"},
        FinishCase{{"--pick", "--format="},
                   2,
                   "",
                   "shadecube: unknown format '' for --format: use hex, rgb, hsl, hsv, hwb, lab, "
                   "lch, oklab or oklch"},
        FinishCase{{"--format=rgb"}, 2, "", "shadecube: --format is for --pick"},
        FinishCase{{"--pick", "--format"}, 2, "", "shadecube: unknown option '--format'"},
        FinishCase{
            {"--pick", "cube.png"}, 2, "", "shadecube: --pick opens no picture, got 'cube.png'"},
        // Help still wins over a pick.
        FinishCase{{"--pick", "--help"}, 0, "usage", ""}));

// Replaces a standard stream's buffer for the life of the object.
class StreamCapture {
public:
  explicit StreamCapture(std::ostream& stream) : stream_(stream), saved_(stream.rdbuf()) {
    stream_.rdbuf(text_.rdbuf());
  }
  ~StreamCapture() { stream_.rdbuf(saved_); }
  StreamCapture(const StreamCapture&) = delete;
  StreamCapture& operator=(const StreamCapture&) = delete;

  std::string Text() const { return text_.str(); }

private:
  std::ostream& stream_;
  std::streambuf* saved_;
  std::ostringstream text_;
};

TEST(TakeCommandLine, WritesTheTextsAndLeavesTheToolkitNoArguments) {
  std::string program = "shadecube";
  std::string bogus = "--bogus";
  std::vector<char*> argv{program.data(), bogus.data(), nullptr};
  int argc = 2;
  const StreamCapture output(std::cout);
  const StreamCapture errors(std::cerr);

  const CommandLine result = TakeCommandLine(argc, argv.data());

  EXPECT_EQ(argc, 1);
  EXPECT_EQ(result.exitCode, 2);
  EXPECT_EQ(output.Text(), "");
  EXPECT_EQ(errors.Text(), result.errors);
  EXPECT_TRUE(errors.Text().starts_with("shadecube: unknown option '--bogus'\n")) << errors.Text();
}

TEST(TakeCommandLine, KeepsThePictureAndWritesNothing) {
  std::string program = "shadecube";
  std::string picture = "cube.png";
  std::vector<char*> argv{program.data(), picture.data(), nullptr};
  int argc = 2;
  const StreamCapture output(std::cout);
  const StreamCapture errors(std::cerr);

  const CommandLine result = TakeCommandLine(argc, argv.data());

  EXPECT_EQ(argc, 1);
  EXPECT_FALSE(result.exitCode.has_value());
  EXPECT_EQ(result.picture, "cube.png");
  EXPECT_EQ(output.Text() + errors.Text(), "");
}

}  // namespace
