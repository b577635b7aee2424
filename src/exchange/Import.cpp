#include "exchange/Import.h"

#include "platform/UserDialogs.h"

namespace kesto {

TF_Import* F_Import = nullptr;

TF_Import::TF_Import(QWidget* parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("F_Import"));
    setWindowTitle(QStringLiteral("Import"));
    resize(480, 320);
}

bool TF_Import::RunOpenDialog() {
    const auto file = Dialogs().ChooseOpenFile(QStringLiteral("Open"), QStringLiteral("Kesto projects (*.kpr)|*.kpr"));
    if (!file || file->isEmpty()) return false;
    FileName = *file;
    if (!FileName.endsWith(QLatin1String(".kpr"), Qt::CaseInsensitive) && !FileName.contains(QLatin1Char('.')))
        FileName += QStringLiteral(".kpr");
    return true;
}

}  // namespace kesto
