#pragma once

#include "engine/ColourValue.h"

#include <cstdint>
#include <functional>

// Looks up the current plain colour of system colour `index`.
using SystemColourLookup = std::function<ColourValue(std::uint8_t index)>;

// The plain colour of a system colour: the installed lookup's answer, or the fixed default
// table. Any value without the top bit set resolves to itself.
ColourValue ResolveColour(ColourValue colour);

// The fixed default table: a grey desktop scheme for indices 0-30 (button face 212, 208, 200),
// black for every other index.
ColourValue DefaultSystemColour(std::uint8_t index);

// Replaces the lookup ResolveColour uses; an empty function restores the default table.
// Not thread-safe: install before any colour is resolved on another thread.
void InstallSystemColourLookup(SystemColourLookup lookup);
