#pragma once
// The about box: name, version and build, the maker's web and mail addresses.

#include <QDialog>

class QLabel;

namespace kesto {

inline constexpr const char* kMakerWeb = "https://www.kesto.example/";
inline constexpr const char* kMakerMail = "office@kesto.example";

class TF_About : public QDialog {
    Q_OBJECT
public:
    explicit TF_About(QWidget* parent = nullptr);
    QLabel* Image1 = nullptr;
    QLabel* Label3 = nullptr;  // web link
    QLabel* Label4 = nullptr;  // mail link
    void Label3Click();
    void Label4Click();
};

extern TF_About* F_About;

}  // namespace kesto
