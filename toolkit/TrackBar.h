#pragma once

#include "toolkit/Control.h"
#include "toolkit/Events.h"

// A horizontal track bar with whole positions Min..Max. Arrow keys move it by LineSize,
// page keys and clicks in the channel by PageSize. The channel is the thumb's height across
// the whole bar; a press held there off the thumb repeats its page until the thumb reaches
// the pointer. OnChange runs on every scroll notification, also one that leaves the position
// unchanged (a key at either end, the end of a drag); setting Position from code runs nothing.
class TTrackBar : public TControl {
public:
  explicit TTrackBar(TForm& owner);

  int Min() const;
  int Max() const;
  void SetMin(int min);
  void SetMax(int max);
  // Distance between tick marks.
  int Frequency() const;
  void SetFrequency(int frequency);
  int LineSize() const;
  void SetLineSize(int lineSize);
  int PageSize() const;
  void SetPageSize(int pageSize);

  int Position() const;
  void SetPosition(int position);

  TNotifyEvent OnChange;
};
