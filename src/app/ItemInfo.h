#pragma once
// The small "Item info" window: code, designation, weight and picture of one
// catalog item, or the picture of one accessory set.

#include <QWidget>

#include "app/engine/PictureFiles.h"

class QLabel;

namespace kesto {

class TF_ItemInfo : public QWidget {
    Q_OBJECT
public:
    explicit TF_ItemInfo(QWidget* parent = nullptr);
    QLabel* Label1 = nullptr;  // "Cod"
    QLabel* Label2 = nullptr;  // "Designation"
    QLabel* Label3 = nullptr;  // "Weight"
    QLabel* Label4 = nullptr;  // the number
    QLabel* Label5 = nullptr;  // the designation
    QLabel* Label6 = nullptr;  // the weight
    QLabel* Image1 = nullptr;
    QLabel* Label7 = nullptr;  // "NO PICTURE"
    QLabel* Label8 = nullptr;  // "FOR THIS ITEM "

    void ShowItem(const QString& itemNo);
    void ShowSetPicture(const QString& setNo);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    // Scales the picture into a square box of `box` pixels and places it; false
    // (and "NO PICTURE") when there is none.
    bool PlacePicture(const QImage& img, int box);
    void NoPicture();
};

extern TF_ItemInfo* F_ItemInfo;

}  // namespace kesto
