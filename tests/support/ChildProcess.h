#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// Starts args[0] in its own process group (so Stop ends everything it started), with the
// given extra environment (NAME=value), working directory (none: this one's) and log file for
// its standard output and error. Open descriptors are inherited.
int Spawn(const std::vector<std::string>& args, const std::vector<std::string>& extraEnv,
          const std::filesystem::path& workDir, const std::filesystem::path& log);

// Spawns a server that writes one line, its display number or address, to a descriptor named
// on its command line: args[argIndex] gets the descriptor appended. Returns the pid and sets
// line, left empty if the server ended without writing it.
int SpawnReporting(std::vector<std::string> args, std::size_t argIndex,
                   const std::vector<std::string>& extraEnv, const std::filesystem::path& log,
                   std::string& line);

// Ends the process group of pid (nothing for pid <= 0): politely, then after a second by force.
void Stop(int pid);
