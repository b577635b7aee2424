#pragma once
// The widgets of a form are made under the names its Strings rows, its
// handlers and its tests know them by.

#include <QString>
#include <QWidget>
#include <type_traits>
#include <utility>

namespace kesto {

// A new `W` under `parent` named `name`.
//   Named<W>(parent, name)             W(parent)
//   Named<W>(parent, name, text)       W(parent) showing `text` when one is given (as its
//                                      text, or as its title for a group box; a widget
//                                      with neither ignores it)
//   Named<W>(parent, name, args...)    W(args..., parent), for the widgets made with more
//                                      than a text: a table's rows and columns, a radio
//                                      group's title and items, a date edit's date.
template <class W, class... Args>
W* Named(QWidget* parent, const QString& name, Args&&... args) {
    if constexpr (sizeof...(Args) == 1 && (std::is_convertible_v<Args, QString> && ...)) {
        auto* w = new W(parent);
        w->setObjectName(name);
        const QString text(std::forward<Args>(args)...);
        if (!text.isEmpty()) {
            if constexpr (requires { w->setText(text); })
                w->setText(text);
            else if constexpr (requires { w->setTitle(text); })
                w->setTitle(text);
        }
        return w;
    } else {
        auto* w = new W(std::forward<Args>(args)..., parent);
        w->setObjectName(name);
        return w;
    }
}

template <class W, class... Args>
W* Named(QWidget* parent, const char* name, Args&&... args) {
    return Named<W>(parent, QString::fromLatin1(name), std::forward<Args>(args)...);
}

}  // namespace kesto
