#include "app/CommandLine.h"
#include "app/CommandLinePick.h"

#include "toolkit/Application.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = TakeCommandLine(argc, argv);
  if (commandLine.exitCode) {
    return *commandLine.exitCode;
  }
  Application->SetDesktopFileName(SHADECUBE_APP_ID);
  if (commandLine.pick != nullptr) {
    return PickFromCommandLine(*commandLine.pick, argc, argv);
  }
  Application->Initialize(argc, argv);
  CreateWindows();
  if (commandLine.picture) {
    OpenPictureAtStartUp(*commandLine.picture);
  }
  return Application->Run();
}
