#pragma once
// "Sets": the editor of table SETS, the accessory sets with their 16 lines in
// the set language. Only an administrator changes sets. Beside each line's
// number a caption says what the number stands for, following the typing; the
// arrow keys move between the lines. Closing the editor as administrator
// reloads the set cache and rebuilds the expanded sets, so the calculation
// expands the sets as they now stand.

#include <QLabel>
#include <array>

#include "catalog/CatalogEditor.h"
#include "catalog/engine/SetsEditor.h"

namespace kesto {

class TF_DataSets : public TF_CatalogEditor {
    Q_OBJECT
public:
    explicit TF_DataSets(QWidget* parent = nullptr);

    // Line box k (0 .. 63) is line k / 4, part k % 4 (number, piece, length,
    // condition); its property "Tag" is k.
    std::array<QLineEdit*, kSetLines * kSetLineParts> LineEdits{};
    std::array<QLabel*, kSetLines> LineNumberLabels{};
    std::array<QLabel*, kSetLines> LineMeaningLabels{};
    QToolButton* SpeedButton1 = nullptr;  // the set's picture

    // Writes into `label` what line number `number` stands for.
    void ShowLineMeaning(QLabel* label, const QString& number);

protected:
    void AfterButton(Button b, bool done) override;
    void SearchChanged(const QString& text) override;
    void CopyRecord() override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* e) override;

private:
    void ShowMeanings();
    void ShowPicture(bool onlyWhenVisible);
};

extern TF_DataSets* F_DataSets;

}  // namespace kesto
