#pragma once

#include "engine/ColourValue.h"

#include <span>
#include <string>
#include <string_view>

// A form a colour can be printed in, by the name --format takes.
struct TReadoutForm {
  const char* name;
  std::string (*text)(ColourValue colour);
};

// Every form, hex first as the default.
std::span<const TReadoutForm> ReadoutForms();
// The form of that name; nullptr for none.
const TReadoutForm* FindReadoutForm(std::string_view name);
// The names as a sentence lists them: "hex, rgb, ... or oklch".
std::string ReadoutFormNames();
