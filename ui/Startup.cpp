#include "ui/Startup.h"

#include "toolkit/Application.h"
#include "ui/HelpWindow.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <initializer_list>

void CreateWindows() {
  Application->CreateForm(Form1);
  Application->CreateForm(Form2);
  Application->CreateForm(Form3);
  Application->CreateForm(Form4);
  Form3->SetLinks(TNavigatorLinks{
      .mainWindow = Form1,
      .workImage = [] { return Form1->WorkBitmap(); },
      .fullSize = [] { return Form1->Origin().fullSize; },
      .jump = [](int x, int y) { Form1->GoToPoint(x, y); },
      .magnification = [] { return Form1->Image3->Magnification(); },
      .vision = [] { return Form1->Vision(); },
  });
  Form1->SetLinks(TMainWindowLinks{
      .showChannels = [](TColor colour) { Form2->ShowChannels(colour); },
      .showPick = [](TColor colour, int x, int y) { Form2->ShowPick(colour, x, y); },
      .showScreenPick = [](const TScreenPick& pick) { Form2->ShowScreenPick(pick); },
      .colourInfoShown = [] { return Form2->Visible(); },
      .showUnderCursor = [](TColor colour, int x, int y) { Form2->ShowUnderCursor(colour, x, y); },
      .showColourConversion =
          [](const std::string& convertedFrom) { Form2->ShowColourConversion(convertedFrom); },
      .showVisionView = [](const VisionView& vision) { Form2->ShowVisionView(vision); },
      .showPickMessage = [](const std::string& message) { Form2->ShowPickMessage(message); },
      .showBackground = [](TColor background) { Form2->ShowBackground(background); },
      .recordPick = [](TColor colour) { Form4->RecordPick(colour); },
      .addToPalette =
          [](const std::vector<PaletteEntry>& swatches) {
            Form4->AppendSwatches(swatches);
            Form4->Show();
          },
      .showPaletteStatus = [](const std::string& text) { Form4->ShowStatus(text); },
      .openNavigator = [] { Form3->Show(); },
      .showNewPictureInNavigator = [] { return Form3->ShowNewPicture(); },
      .showShownPart =
          [](int horzPosition, int vertPosition, int width, int height, int magnification) {
            Form3->ShowShownPart(horzPosition, vertPosition, width, height, magnification);
          },
  });
  Form4->SetLinks(TPaletteLinks{
      .pickColour = [] { return Form1->PickColor(); },
      .pick = [](TColor colour) { Form1->ChooseColour(colour); },
  });
  // Keys of every window: F1's help, Ctrl+Shift+P picks a colour from the screen and Ctrl+P
  // opens the palette.
  for (TForm* form : std::initializer_list<TForm*>{Form1, Form2, Form3, Form4}) {
    form->AddShortCut("F1", [form](TObject* /*sender*/) { ShowHelp(*form); });
    form->AddShortCut("Ctrl+Shift+P", [](TObject* /*sender*/) { Form1->PickFromScreen(); });
    form->AddShortCut("Ctrl+P", [](TObject* /*sender*/) { Form4->Show(); });
  }
  // Ctrl+D in the main and colour-info windows adds the pick to the palette (the palette window
  // has its own).
  for (TForm* form : std::initializer_list<TForm*>{Form1, Form2}) {
    form->AddShortCut("Ctrl+D", [](TObject* /*sender*/) { Form4->AddPick(); });
  }
  // A picture dropped on any window opens in the main window.
  for (TForm* form : {static_cast<TForm*>(Form2), static_cast<TForm*>(Form3)}) {
    form->OnDropFiles = [](TObject* /*sender*/, const std::vector<std::string>& files) {
      Form1->OpenDroppedFiles(files);
    };
  }
  // A saved palette or history that could not be read was put aside: said once, at start.
  for (const std::string& message : Form4->LoadMessages()) {
    Application->ShowErrorMessage(message);
  }
}

void OpenPictureAtStartUp(const std::string& fileName) {
  // The main window is up while a large picture is read, and behind the message if the
  // picture cannot be opened.
  Form1->Show();
  Application->ProcessMessages();
  const TNotifyEvent open = [&fileName](TObject* /*sender*/) { Form1->OpenPicture(fileName); };
  InvokeHandler(open, Form1);
}
