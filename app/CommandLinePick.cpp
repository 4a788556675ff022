#include "app/CommandLinePick.h"

#include "toolkit/Application.h"
#include "toolkit/Clipboard.h"
#include "toolkit/DisplayEnvironment.h"
#include "toolkit/ScreenColourPick.h"

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>

namespace {

constexpr std::chrono::seconds kClipboardHold{10};

}  // namespace

int PickFromCommandLine(const TReadoutForm& form, int& argc, char** argv) {
  // Without a display the desktop portal may still pick; Qt's offscreen platform starts the
  // toolkit for it instead of ending the program.
  if (!MissingDisplayReason([](const char* name) { return std::getenv(name); }).empty()) {
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
  }
  Application->Initialize(argc, argv);
  const TScreenPick pick = PickColourFromScreen();
  switch (pick.outcome) {
    case TScreenPick::TOutcome::Picked: {
      const std::string text = form.text(pick.colour);
      // On the clipboard before it is printed, so that whoever reads the output may paste it.
      SetClipboardText(text);
      std::cout << text << '\n' << std::flush;
      HoldClipboard(kClipboardHold);
      return 0;
    }
    case TScreenPick::TOutcome::Cancelled:
      return 1;
    case TScreenPick::TOutcome::Unavailable:
    case TScreenPick::TOutcome::Failed:
      break;
  }
  std::cerr << "shadecube: " << pick.message << '\n' << std::flush;
  return 1;
}
