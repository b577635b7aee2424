#include "projects/Searchname.h"

namespace kesto {

TF_SearchName* F_SearchName = nullptr;

TF_SearchName::TF_SearchName(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_SearchName"));
    setWindowTitle(QStringLiteral("Search project by name"));
    resize(480, 320);
}

}  // namespace kesto
