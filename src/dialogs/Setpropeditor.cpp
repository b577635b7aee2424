#include "dialogs/Setpropeditor.h"

namespace kesto {

TEditorResurse* EditorResurse = nullptr;

TEditorResurse::TEditorResurse(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("EditorResurse"));
    setWindowTitle(QStringLiteral("Set property dialog editor"));
    resize(480, 320);
}

void TEditorResurse::ApplyAdminMode() {}

}  // namespace kesto
