#pragma once

#include <string>
#include <string_view>

// Typed text (UTF-8) as a message shows it between its quotes, so that the message reads the same
// as the box the text came from and stays short:
// - A character that does not show is escaped: every space but the plain one, line and paragraph
//   separators, control and format characters (Unicode 15.0 categories Zs, Zl, Zp, Cc and Cf:
//   tabs and line breaks, direction marks, overrides and isolates, zero-width characters, the
//   byte-order mark, the soft hyphen, tag characters). It becomes "\u" and four upper-case hex
//   digits, or "\U" and eight above U+FFFF: "\u00A0", "\u202E", "\U0001D173".
// - A byte that begins no well-formed UTF-8 sequence becomes "\x" and two upper-case hex digits
//   ("\xFF"); the next byte is read afresh.
// - Every other character stays as typed, a backslash too: text of visible characters is quoted
//   exactly as typed, and a typed "\u00A0" is told from an escaped space by the box itself.
// - Past 64 typed characters (an escaped one counts as one), the first 64 are shown, then "...".
std::string QuotedText(std::string_view typed);
