#include "app/CommandLine.h"

#include <iostream>
#include <utility>

namespace {

constexpr int kUsageError = 2;

const std::string kFormatOption = "--format=";

const std::string kUsage =
    "Usage: shadecube [PICTURE]\n"
    "       shadecube --pick [--format=FORMAT]\n"
    "Explore the 16,777,216 colours of 24-bit RGB and their shades.\n"
    "\n"
    "  PICTURE        a picture to open (PNG, JPEG, BMP, GIF, WebP or TIFF)\n"
    "\n"
    "Options:\n"
    "  -h, --help     show this help and exit\n"
    "  -V, --version  show the version and exit\n"
    "  --pick         pick a colour anywhere on the screen, print it, copy it to the\n"
    "                 clipboard (kept there for up to 10 s) and exit; a cancel exits 1\n"
    "  --format=FORMAT  with --pick, print the colour in that form:\n"
    "                 " +
    ReadoutFormNames() +
    " (hex, #RRGGBB, unless named)\n"
    "  --             end the options: a PICTURE after it may start with \"-\"\n";

CommandLine Finish(std::string output) {
  CommandLine result;
  result.exitCode = 0;
  result.output = std::move(output);
  return result;
}

CommandLine UsageError(const std::string& problem) {
  CommandLine result;
  result.exitCode = kUsageError;
  result.errors = "shadecube: " + problem + "\n" + kUsage;
  return result;
}

bool IsOption(const std::string& argument) {
  return argument.size() > 1 && argument.front() == '-';
}

}  // namespace

CommandLine ParseCommandLine(const std::vector<std::string>& arguments) {
  CommandLine result;
  bool optionsEnded = false;
  bool pick = false;
  const TReadoutForm* format = nullptr;
  for (const std::string& argument : arguments) {
    if (!optionsEnded && IsOption(argument)) {
      if (argument == "--") {
        optionsEnded = true;
      } else if (argument == "-h" || argument == "--help") {
        return Finish(kUsage);
      } else if (argument == "-V" || argument == "--version") {
        return Finish("shadecube " SHADECUBE_VERSION "\n");
      } else if (argument == "--pick") {
        pick = true;
      } else if (argument.starts_with(kFormatOption)) {
        const std::string name = argument.substr(kFormatOption.size());
        format = FindReadoutForm(name);
        if (format == nullptr) {
          return UsageError("unknown format '" + name + "' for --format: use " +
                            ReadoutFormNames());
        }
      } else {
        return UsageError("unknown option '" + argument + "'");
      }
    } else if (argument.empty()) {
      return UsageError("the picture path is empty");
    } else if (result.picture) {
      return UsageError("only one picture can be opened, got '" + *result.picture + "' and '" +
                        argument + "'");
    } else {
      result.picture = argument;
    }
  }
  if (format != nullptr && !pick) {
    return UsageError("--format is for --pick");
  }
  if (pick && result.picture) {
    return UsageError("--pick opens no picture, got '" + *result.picture + "'");
  }
  if (pick) {
    result.pick = format != nullptr ? format : &ReadoutForms().front();
  }
  return result;
}

CommandLine TakeCommandLine(int& argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 1; i < argc; ++i) {
    arguments.emplace_back(argv[i]);
  }
  CommandLine result = ParseCommandLine(arguments);
  std::cout << result.output << std::flush;
  std::cerr << result.errors << std::flush;
  argc = 1;
  return result;
}
