#include "AccessibleNames.h"
#include "Unit3.h"

// What screen readers call the navigator's controls.

void TForm3::SetAccessibleNames() {
  Image1->SetAccessibleName("Thumbnail");
  Image1->SetAccessibleDescription(
      "The whole picture small, with a red frame around the part the main window shows; a "
      "click shows that part");
  NameUncaptioned(*CheckBox1, "In window", "Changes nothing");
  NameUncaptioned(*CheckBox2, "Out of window", "Changes nothing");
  NameUncaptioned(*CheckBox3, "Keep on top", "Keeps the navigator above other windows");
}
