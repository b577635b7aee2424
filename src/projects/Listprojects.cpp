#include "projects/Listprojects.h"

namespace kesto {

TF_ListProjects* F_ListProjects = nullptr;

TF_ListProjects::TF_ListProjects(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_ListProjects"));
    setWindowTitle(QStringLiteral("List of projects"));
    resize(480, 320);
}

}  // namespace kesto
