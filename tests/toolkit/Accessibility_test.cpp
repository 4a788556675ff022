#include "toolkit/Application.h"
#include "toolkit/Button.h"
#include "toolkit/Form.h"
#include "toolkit/Gauge.h"
#include "toolkit/Image.h"
#include "toolkit/Label.h"
#include "toolkit/TrackBar.h"
#include "toolkit/qt/Widgets.h"

#include <gtest/gtest.h>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QAccessibleValueInterface>
#include <QString>
#include <QVariant>
#include <QWidget>

#include <memory>
#include <string>

// What screen readers are told of the toolkit's controls. Qt delivers the change events only to
// a reader's bridge, which the offscreen platform lacks; the e2e tests read them through the
// accessibility bus.

namespace {

QAccessibleInterface* Accessible(QObject* object) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(object);
  EXPECT_NE(accessible, nullptr);
  return accessible;
}

QAccessibleInterface* Accessible(const TControl& control) {
  return Accessible(WidgetOf(control));
}

std::string Name(const TControl& control) {
  return Accessible(control)->text(QAccessible::Name).toStdString();
}

std::string Description(const TControl& control) {
  return Accessible(control)->text(QAccessible::Description).toStdString();
}

class AccessibilityTest : public testing::Test {
protected:
  void SetUp() override {
    form_->SetClientSize(300, 200);
    form_->Show();
    Application->ProcessMessages();
  }

  std::unique_ptr<TForm> form_ = std::make_unique<TForm>();
};

TEST_F(AccessibilityTest, AGaugeIsAProgressBarWhoseValueIsItsShownPercentage) {
  TGauge* gauge = form_->Create<TGauge>();
  gauge->SetAccessibleName("Progress");
  gauge->SetMaxValue(16777216);
  gauge->SetProgress(16777216 / 4 + 1000);

  QAccessibleInterface* accessible = Accessible(*gauge);
  EXPECT_EQ(accessible->role(), QAccessible::ProgressBar);
  EXPECT_EQ(Name(*gauge), "Progress");
  EXPECT_EQ(accessible->text(QAccessible::Value).toStdString(), "25%");
  QAccessibleValueInterface* value = accessible->valueInterface();
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value->currentValue().toInt(), 25);
  EXPECT_EQ(value->minimumValue().toInt(), 0);
  EXPECT_EQ(value->maximumValue().toInt(), 100);
  // Readers cannot move a progress bar.
  value->setCurrentValue(80);
  EXPECT_EQ(gauge->Progress(), 16777216 / 4 + 1000);
  EXPECT_EQ(value->currentValue().toInt(), 25);
}

TEST_F(AccessibilityTest, AnImageViewIsAPictureWithItsName) {
  TImage* image = form_->Create<TImage>();
  image->SetAccessibleName("Swatch");
  EXPECT_EQ(Accessible(*image)->role(), QAccessible::Graphic);
  EXPECT_EQ(Name(*image), "Swatch");
}

TEST_F(AccessibilityTest, AFormIsAWindowNamedByItsCaption) {
  form_->SetCaption("Form7");
  QAccessibleInterface* window = Accessible(WindowOf(*form_));
  EXPECT_EQ(window->role(), QAccessible::Window);
  EXPECT_EQ(window->text(QAccessible::Name).toStdString(), "Form7");
}

TEST_F(AccessibilityTest, ANameAndADescriptionReplaceTheCaptionAndTheHintForReadersOnly) {
  TButton* button = form_->Create<TButton>();
  button->SetCaption("Clc");
  button->SetHint("Clears the swatch");
  EXPECT_EQ(Name(*button), "Clc");
  EXPECT_EQ(Description(*button), "Clears the swatch");

  button->SetAccessibleName("Clear swatch");
  button->SetAccessibleDescription("Shown as \"Clc\". Clears the swatch");
  EXPECT_EQ(button->AccessibleName(), "Clear swatch");
  EXPECT_EQ(Name(*button), "Clear swatch");
  EXPECT_EQ(Description(*button), "Shown as \"Clc\". Clears the swatch");
  EXPECT_EQ(button->Caption(), "Clc");
  EXPECT_EQ(button->Hint(), "Clears the swatch");
}

TEST_F(AccessibilityTest, ANamedLabelIsReadAsItsNameAndWhatItShows) {
  TLabel* label = form_->Create<TLabel>();
  label->SetCaption("Time");
  EXPECT_EQ(Name(*label), "Time");

  label->SetAccessibleName("Elapsed time");
  EXPECT_EQ(Name(*label), "Elapsed time: Time");
  label->SetCaption("00:00:01:250");
  EXPECT_EQ(Name(*label), "Elapsed time: 00:00:01:250");
  label->SetCaption("");
  EXPECT_EQ(Name(*label), "Elapsed time");
  EXPECT_EQ(label->Caption(), "");

  label->SetAccessibleName("");
  label->SetCaption("X = 5");
  EXPECT_EQ(Name(*label), "X = 5");
}

TEST_F(AccessibilityTest, ATrackBarIsASliderWithItsPosition) {
  TTrackBar* bar = form_->Create<TTrackBar>();
  bar->SetMax(100);
  bar->SetPosition(40);
  bar->SetAccessibleName("Start percentage");
  QAccessibleInterface* accessible = Accessible(*bar);
  EXPECT_EQ(accessible->role(), QAccessible::Slider);
  EXPECT_EQ(Name(*bar), "Start percentage");
  ASSERT_NE(accessible->valueInterface(), nullptr);
  EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 40);
  EXPECT_EQ(accessible->valueInterface()->maximumValue().toInt(), 100);
  bar->SetPosition(42);
  EXPECT_EQ(accessible->valueInterface()->currentValue().toInt(), 42);
}

}  // namespace
