#include "designer/Grid.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

namespace kesto {

TF_Grid* F_Grid = nullptr;

TF_Grid::TF_Grid(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("F_Grid"));
    setWindowTitle(QStringLiteral("Draw Structure"));
    resize(640, 480);
    auto* layout = new QVBoxLayout(this);
    layout->addStretch(1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    Button2 = new QPushButton(QStringLiteral("Save"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    connect(Button2, &QPushButton::clicked, this, &QDialog::accept);
    buttons->addWidget(Button2);
    layout->addLayout(buttons);
}

}  // namespace kesto
