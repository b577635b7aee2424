#pragma once
// A widget whose own drawing shows no keyboard focus (a read-only grid or
// box, a page view) is framed in the highlight colour while it has the focus,
// in every style and also before the keyboard was used, so that the user sees
// where the keys go.

class QWidget;

namespace kesto {

// Frames `w` whenever it has the focus. Calling it again changes nothing.
void ShowFocusFrame(QWidget* w);

// Whether the frame of ShowFocusFrame is shown on `w` now.
bool FocusFrameShown(const QWidget* w);

// Whether `w` is framed whenever it has the focus (ShowFocusFrame was called
// for it).
bool HasFocusFrame(const QWidget* w);

}  // namespace kesto
