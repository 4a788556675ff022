#include "Application.h"
#include "Startup.h"

int main(int argc, char** argv) {
  Application->Initialize(argc, argv);
  CreateWindows();
  return Application->Run();
}
