#include "CommandLine.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

int main(int argc, char** argv) {
  const CommandLine commandLine = TakeCommandLine(argc, argv);
  if (commandLine.exitCode) {
    return *commandLine.exitCode;
  }
  Application->SetDesktopFileName(SHADECUBE_APP_ID);
  Application->Initialize(argc, argv);
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  return Application->Run();
}
