#include "Startup.h"

#include "Application.h"
#include "Unit1.h"
#include "Unit2.h"
#include "Unit3.h"

void CreateWindows() {
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Form3->SetLinks(TNavigatorLinks{
      .mainWindow = Form1,
      .workImage = [] { return Form1->WorkBitmap(); },
      .jump = [](int x, int y) { Form1->GoToPoint(x, y); },
  });
}
