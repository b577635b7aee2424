#include "catalog/TranslateStrings.h"

namespace kesto {

TF_TranslateStrings* F_TranslateStrings = nullptr;

TF_TranslateStrings::TF_TranslateStrings(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_TranslateStrings"));
    setWindowTitle(QStringLiteral("Translate Ascii - Files"));
    resize(480, 320);
}

}  // namespace kesto
