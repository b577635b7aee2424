#pragma once
// The keys of a date box as the user expects them: a date typed whole, in
// the form the box shows it ("2026-12-20" in a box showing yyyy-MM-dd), is
// taken as typed, whichever of its sections the box was on; a section typed
// alone (the day only) is taken as the box takes it. F4 and Alt+Down (or
// Alt+Up) open the box's calendar, as they open a drop-down list, and close
// it again; Escape closes it too.

class QDateTimeEdit;

namespace kesto {

void TakeDatesAsTyped(QDateTimeEdit* box);

}  // namespace kesto
