#include "ui/main/TypedColour.h"

#include "engine/CssColourParser.h"
#include "toolkit/InputQuery.h"
#include "toolkit/base/Exceptions.h"
#include "toolkit/base/QuotedText.h"

#include <utility>

std::optional<TypedColour> AskTypedColour(const std::string& caption, const std::string& prompt) {
  std::string text;
  if (!InputQuery(caption, prompt, text) || text.empty()) {
    return std::nullopt;
  }
  const std::optional<CssColour> read = ParseCssColour(text);
  if (!read) {
    throw Exception("Not a colour: \"" + QuotedText(text) + "\". Use " + kTypedColourForms);
  }
  // A see-through colour has no one pixel colour to stand for it.
  if (!read->opaque) {
    throw Exception("Not an opaque colour: \"" + QuotedText(text) + "\"");
  }
  return TypedColour{read->colour, read->broughtIntoSrgb, std::move(text)};
}
