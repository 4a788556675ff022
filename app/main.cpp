#include "Application.h"
#include "Startup.h"

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  CreateWindows();
  if (argc > 1) {
    OpenPictureAtStartUp(argv[1]);
  }
  return Application->Run();
}
