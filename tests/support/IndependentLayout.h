#pragma once

// Where the windows show things, written out independently of the program.

namespace independent {

// The main window's image view starts this far right of the window's left edge, at its top:
// 136 window pixels while the window is unscrolled.
inline constexpr int kViewLeft = 136;

}  // namespace independent
