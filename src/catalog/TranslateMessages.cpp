#include "catalog/TranslateMessages.h"

namespace kesto {

TF_TranslateMessages* F_TranslateMessages = nullptr;

TF_TranslateMessages::TF_TranslateMessages(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_TranslateMessages"));
    setWindowTitle(QStringLiteral("Translate Messages"));
    resize(480, 320);
}

}  // namespace kesto
