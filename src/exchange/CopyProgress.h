// The progress a window shows while projects are copied into or out of an
// exchange file: the project's name over a bar of its positions.
#pragma once

#include <functional>
#include <initializer_list>

#include "exchange/engine/ProjectCopy.h"

class QLabel;
class QProgressBar;
class QWidget;

namespace kesto {

// Shows `label` empty and `bar` at 0, and returns the callbacks that put each
// project's name in the label and its positions on the bar, keeping the
// window alive; the copy stops once `stop` is set (by the window's Cancel or
// close box).
ProjectCopyCallbacks ShowCopyProgress(QLabel* label, QProgressBar* bar, const bool& stop);

// Runs `copy` with that progress: `running` set, `stop` cleared and `controls`
// disabled while it runs; afterwards the controls are enabled again and the
// label and bar hidden. Returns what `copy` returns.
bool RunWithCopyProgress(QLabel* label, QProgressBar* bar, std::initializer_list<QWidget*> controls, bool& running,
                         bool& stop, const std::function<bool(const ProjectCopyCallbacks&)>& copy);

}  // namespace kesto
