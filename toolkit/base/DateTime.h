#pragma once

#include <string>

// Wall-clock time in days since the epoch, fractions of a day included.
using TDateTime = double;

TDateTime Now();

// end - start rounded to the nearest millisecond, formatted "hh:nn:ss:zzz" from the
// time-of-day part (whole days are dropped): seven seconds 315 ms is "00:00:07:315".
std::string ElapsedTimeText(TDateTime start, TDateTime end);
