#include "app/CommandLine.h"

#include "toolkit/Application.h"
#include "ui/Startup.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = TakeCommandLine(argc, argv);
  if (commandLine.exitCode) {
    return *commandLine.exitCode;
  }
  Application->SetDesktopFileName(SHADECUBE_APP_ID);
  Application->Initialize(argc, argv);
  CreateWindows();
  if (commandLine.picture) {
    OpenPictureAtStartUp(*commandLine.picture);
  }
  return Application->Run();
}
