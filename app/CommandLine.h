#pragma once

#include <optional>
#include <string>
#include <vector>

// What the command line asks for. Either the program ends at once with exitCode, after
// writing `output` to standard output and `errors` to standard error, or it starts, opening
// `picture` when one was named.
struct CommandLine {
  std::optional<int> exitCode;
  std::string output;
  std::string errors;
  std::optional<std::string> picture;
};

// Reads the arguments after the program's name: an optional picture path, or --help or
// --version (which win over anything after them). An unknown option, a second path or an empty
// path is a usage error, exit code 2. "--" ends the options, so a path may start with "-".
CommandLine ParseCommandLine(const std::vector<std::string>& arguments);

// Parses argv, writes what the result says to standard output and error, and leaves argc at 1,
// since every argument is the program's own and none is meant for the toolkit.
CommandLine TakeCommandLine(int& argc, char** argv);
