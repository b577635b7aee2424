#pragma once
// The widgets of a form are made under the names its Strings rows, its
// handlers and its tests know them by.

#include <QString>
#include <QWidget>

namespace kesto {

// A new `W` under `parent` named `name`, showing `text` when one is given (as
// its text, or as its title for a group box; a widget with neither ignores it).
template <class W>
W* Named(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* w = new W(parent);
    w->setObjectName(name);
    if (!text.isEmpty()) {
        if constexpr (requires { w->setText(text); })
            w->setText(text);
        else if constexpr (requires { w->setTitle(text); })
            w->setTitle(text);
    }
    return w;
}

template <class W>
W* Named(QWidget* parent, const char* name, const QString& text = QString()) {
    return Named<W>(parent, QString::fromLatin1(name), text);
}

}  // namespace kesto
