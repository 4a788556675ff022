#include "ui/HelpWindow.h"

#include "toolkit/Application.h"
#include "ui/Place.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"

#include <span>
#include <string>

namespace {

// The help on every window's controls, from the windows' tables, after the program's name and
// version; sections apart by a blank line.
std::string HelpText() {
  std::string text = "ShadeCube " SHADECUBE_VERSION;
  const auto append = [&text](std::span<const THelpSection> sections, auto rows) {
    for (const THelpSection& section : sections) {
      text += "\n\n" + HelpSectionText(section, rows);
    }
  };
  append(TForm1::HelpSections(), TForm1::Controls());
  append(TForm2::HelpSections(), TForm2::Controls());
  append(TForm3::HelpSections(), TForm3::Controls());
  append(TForm4::HelpSections(), TForm4::Controls());
  return text;
}

THelpForm* HelpForm = nullptr;

}  // namespace

THelpForm::THelpForm() {
  SetCaption("ShadeCube help");
  SetFont(TFont{"DejaVu Sans Mono", -12, false});
  Label1 = Place<TLabel>(*this, 12, 12, 0, 0);
  Label1->SetCaption(HelpText());
  Label1->SetAccessibleName("Help");
  SetClientSize(Label1->Width() + 24, Label1->Height() + 24);
  // On a screen too small for the help, the margins right of and below the text scroll too.
  HorzScrollBar().SetMargin(12);
  VertScrollBar().SetMargin(12);
  AddShortCut("Escape", [this](TObject* /*sender*/) { Close(); });
}

THelpForm::~THelpForm() {
  HelpForm = nullptr;
}

void ShowHelp(const TForm& over) {
  if (HelpForm == nullptr) {
    Application->CreateForm(HelpForm);
    HelpForm->SetBounds(over.Left() + (over.Width() - HelpForm->Width()) / 2,
                        over.Top() + (over.Height() - HelpForm->Height()) / 2, HelpForm->Width(),
                        HelpForm->Height());
  }
  HelpForm->Show();
}
