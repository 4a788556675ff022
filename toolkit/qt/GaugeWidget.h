#pragma once

#include "toolkit/graphics/Colour.h"

#include <QString>
#include <QWidget>

#include <string>

// Paints a TGauge: a thin black frame around a white area, the fore colour filled in proportion
// to the whole percentage (from the left, or from the bottom for a vertical bar), and the
// percentage text centred, white over the filled part and black elsewhere.
class GaugeWidget : public QWidget {
public:
  explicit GaugeWidget(QWidget* parent);

  // What the next paints show; the gauge hands it over whenever it changes. A new percentage
  // is announced to screen readers.
  void SetState(bool vertical, TColor foreColour, int percent, const std::string& text);

  // The whole percentage the bar shows, and its text.
  int Percent() const { return percent_; }
  QString Text() const { return text_; }

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  bool vertical_ = false;
  TColor foreColour_ = clBlack;
  int percent_ = 0;
  QString text_;
};
