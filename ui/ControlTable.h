#pragma once

#include "toolkit/Button.h"
#include "toolkit/CheckBox.h"
#include "toolkit/Edit.h"
#include "toolkit/Form.h"
#include "toolkit/Gauge.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/SwatchList.h"
#include "toolkit/TrackBar.h"
#include "ui/Place.h"

#include <algorithm>
#include <cstddef>
#include <span>
#include <string>
#include <type_traits>
#include <variant>

// A window's controls as one table: each row says where a control stands, what it shows, its
// tooltip, what screen readers call it and its line in the F1 help, so that the window, its
// tooltips, its accessible names and the help are all made from the same facts.

// A line of the F1 help: the keys, controls or mouse actions, then what they do (each line of
// it after the first indented under the first).
struct THelpLine {
  // nullptr: the caption of the control whose row refers to this line.
  const char* keys;
  const char* does;
};

// A heading of the F1 help with its lines.
struct THelpSection {
  const char* heading;
  std::span<const THelpLine> lines;
};

// The member of Form that holds a control, of any kind the windows have.
template <class Form>
using TControlSlot =
    std::variant<TImage * Form::*, TButton * Form::*, TEdit * Form::*, TTrackBar * Form::*,
                 TGauge * Form::*, TLabel * Form::*, TCheckBox * Form::*, TSwatchList * Form::*>;

// Where a control stands, in content coordinates.
struct TControlPlace {
  int left;
  int top;
  int width;
  int height;
};

template <class Form>
struct TControlRow {
  TControlSlot<Form> control;
  TControlPlace place;
  // The caption, or an edit box's text; nullptr: none.
  const char* caption = nullptr;
  const char* hint = nullptr;
  // What screen readers call the control; nullptr: its caption.
  const char* name = nullptr;
  const char* description = nullptr;
  // The caption (there must be one) does not say what the control is: readers hear the name, then
  // the caption a sighted user sees, so both can talk about the same control, and what it does (the
  // description, else the tooltip).
  bool shownAs = false;
  // The control's line in the F1 help; several controls may share one.
  const THelpLine* help = nullptr;
};

// The help keys of `line`: its own, or the caption of the row that refers to it.
template <class Form>
std::string HelpKeys(const THelpLine& line, std::span<const TControlRow<Form>> rows) {
  if (line.keys != nullptr) {
    return line.keys;
  }
  for (const TControlRow<Form>& row : rows) {
    if (row.help == &line && row.caption != nullptr) {
      return row.caption;
    }
  }
  return {};
}

// Creates the controls of `rows` on form in the rows' order and describes each as its row does.
template <class Form>
void PlaceControls(Form& form, std::span<const TControlRow<Form>> rows) {
  for (const TControlRow<Form>& row : rows) {
    std::visit(
        [&form, &row](auto slot) {
          auto* control =
              Place<std::remove_pointer_t<std::remove_reference_t<decltype(form.*slot)>>>(
                  form, row.place.left, row.place.top, row.place.width, row.place.height);
          form.*slot = control;
          if (row.caption != nullptr) {
            if constexpr (requires { control->SetText(row.caption); }) {
              control->SetText(row.caption);
            } else if constexpr (requires { control->SetCaption(row.caption); }) {
              control->SetCaption(row.caption);
            }
          }
          if (row.hint != nullptr) {
            control->SetHint(row.hint);
          }
          if (row.name != nullptr) {
            control->SetAccessibleName(row.name);
          }
          const std::string does = row.description != nullptr ? row.description
                                   : row.hint != nullptr      ? row.hint
                                                              : "";
          if (row.shownAs) {
            control->SetAccessibleDescription("Shown as \"" + std::string(row.caption) + "\". " +
                                              does);
          } else if (row.description != nullptr) {
            control->SetAccessibleDescription(row.description);
          }
        },
        row.control);
  }
}

// A line of the F1 help: the keys in a column of their own, then what they do.
inline std::string HelpLineText(const std::string& keys, const std::string& does) {
  constexpr std::size_t kKeysColumn = 22;
  // The keys' width on screen: each UTF-8 character once, whatever its bytes.
  const auto width = static_cast<std::size_t>(
      std::count_if(keys.begin(), keys.end(), [](char c) { return (c & 0xC0) != 0x80; }));
  std::string text(2, ' ');
  text.append(keys);
  text.append(kKeysColumn - std::min(width, kKeysColumn) + 1, ' ');
  for (const char c : does) {
    text.push_back(c);
    if (c == '\n') {
      text.append(2 + kKeysColumn + 1, ' ');
    }
  }
  return text;
}

// A section of the F1 help as it shows: its heading, then its lines.
template <class Form>
std::string HelpSectionText(const THelpSection& section, std::span<const TControlRow<Form>> rows) {
  std::string text = section.heading;
  for (const THelpLine& line : section.lines) {
    text.push_back('\n');
    text.append(HelpLineText(HelpKeys(line, rows), line.does));
  }
  return text;
}
