#pragma once
// The report window on which every report is laid out, previewed and printed.

#include <QWidget>

namespace kesto {

class TFR_ListOfParts : public QWidget {
    Q_OBJECT
public:
    explicit TFR_ListOfParts(QWidget* parent = nullptr);
};

extern TFR_ListOfParts* FR_ListOfParts;

}  // namespace kesto
