#pragma once

#include "app/ReadoutForms.h"

#include <optional>
#include <string>
#include <vector>

// What the command line asks for. Either the program ends at once with exitCode, after
// writing `output` to standard output and `errors` to standard error, or it starts, opening
// `picture` when one was named, or it picks a colour from the screen and prints it in the form
// `pick` names.
struct CommandLine {
  std::optional<int> exitCode;
  std::string output;
  std::string errors;
  std::optional<std::string> picture;
  const TReadoutForm* pick = nullptr;
};

// Reads the arguments after the program's name: an optional picture path, or --help or
// --version (which win over anything after them), or --pick with an optional --format=FORMAT.
// An unknown option, a second path, an empty path, an unknown format, --format without --pick
// or --pick with a picture is a usage error, exit code 2. "--" ends the options, so a path may
// start with "-".
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Parses argv, writes what the result says to standard output and error, and leaves argc at 1,
// since every argument is the program's own and none is meant for the toolkit.
CommandLine TakeCommandLine(int& argc, char** argv);
