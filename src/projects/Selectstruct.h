#pragma once
// "Select Structure": the stored grid structures of WDStructures shown by
// their preview pictures, eight to a page; the caller reads the chosen ID.

#include <QDialog>
#include <array>

class QLabel;
class QPushButton;

namespace kesto {

class TF_SelectStruct : public QDialog {
    Q_OBJECT
public:
    explicit TF_SelectStruct(QWidget* parent = nullptr);

    // While shown the index of the selected structure; after OK its ID, after
    // Cancel (or the close box) -1.
    int Selection = -1;
    int PageFirst = 0;
    int PageEnd = 0;

    QPushButton *MyButton1 = nullptr, *MyButton2 = nullptr, *MyButton3 = nullptr, *MyButton4 = nullptr;

    void ShowPage();
    void Select(int slot);
    void MyButton1Click();
    void MyButton2Click();
    void MyButton3Click();
    void MyButton4Click();

protected:
    void showEvent(QShowEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    QList<int> ids_;
    std::array<QLabel*, 8> pictures_{};
    std::array<QLabel*, 8> captions_{};
};

extern TF_SelectStruct* F_SelectStruct;

// Shows the picker modally; the chosen structure's ID or -1.
int PickStructure();

}  // namespace kesto
