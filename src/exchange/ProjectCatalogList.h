#pragma once
// What the seven per-project catalog list windows share: the rows of one list
// table for one project in a read-only grid, and the buttons Add (which opens
// the matching catalog picker), Delete and Close. The project is the one the
// window was shown for (ShowForProject), else the open project when it is
// shown from the menu; Add writes rows for the project the window lists.

#include <QString>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "exchange/engine/ProjectLists.h"

class QPushButton;
class QTableWidget;

namespace kesto {

class ProjectCatalogList : public QWidget {
    Q_OBJECT
public:
    // The project listed (-1 before the first showing).
    int32_t Project = -1;
    // The picker Add opens; returns the chosen key, nothing when none.
    std::function<std::optional<QString>(QWidget* parent)> Pick;

    QTableWidget* DBGrid1 = nullptr;
    QPushButton* MyButton1 = nullptr;  // Add
    QPushButton* MyButton2 = nullptr;  // Delete
    QPushButton* MyButton3 = nullptr;  // Close

    // Lists `pgNr` and shows the window (brought forward when it is open).
    void ShowForProject(int32_t pgNr);
    // Reads the rows again.
    void Reload();

    void MyButton1Click();
    void MyButton2Click();
    void MyButton3Click();

    const CatalogList& List() const { return list_; }
    // The keys listed now, in grid order.
    QStringList Keys() const;

protected:
    ProjectCatalogList(QWidget* parent, const QString& formName, const QString& caption, const QString& listTable,
                       const QString& columnTitle, std::function<std::optional<QString>(QWidget*)> pick);
    void showEvent(QShowEvent* e) override;
    // Ctrl+Del in the grid is the grid's own key: see the definition.
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    CatalogList list_;
    std::vector<ListRow> rows_;
    bool projectGiven_ = false;
};

}  // namespace kesto
