#pragma once

#include <QString>
#include <QWidget>

class TGauge;

// Paints a TGauge: a thin black frame around a white area, ForeColor filled in proportion to
// the whole percentage (from the left, or from the bottom for a vertical bar), and the
// percentage text centred, white over the filled part and black elsewhere.
class GaugeWidget : public QWidget {
public:
  // gauge must outlive the widget; it is only read while painting.
  GaugeWidget(const TGauge& gauge, QWidget* parent);

  // Paint events handled so far.
  int PaintCount() const { return paintCount_; }

  // The whole percentage the bar shows, and its text.
  int Percent() const;
  QString Text() const;
  // Tells screen readers that the shown percentage has changed.
  void AnnouncePercent();

protected:
  void paintEvent(QPaintEvent* event) override;

private:
  const TGauge& gauge_;
  int paintCount_ = 0;
};
