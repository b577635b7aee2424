#pragma once
// What the export tests share: a canvas without a printer in a program folder
// of its own, and a CSV reader that undoes the writer's quoting.

#include <QStringList>
#include <vector>

#include "app/engine/AppState.h"
#include "reports/output/engine/ReportCanvas.h"
#include "support/TestSupport.h"

namespace kesto::test {

class NoPrinterCanvas : public ReportCanvas {
protected:
    PrinterPage QueryPrinterPage() const override { return {}; }
};

// App() with its own program folder for one test.
class ScopedProgramState {
public:
    ScopedProgramState() {
        state.AppDir = dir.Path();
        prev_ = SetApp(&state);
    }
    ~ScopedProgramState() { SetApp(prev_); }
    ProgramFolder dir;
    AppState state;

private:
    AppState* prev_ = nullptr;
};

// RFC 4180 reading: quoted cells may hold commas, doubled quotes and line
// breaks; the "," after a line's last cell ends it without making a cell.
inline std::vector<QStringList> ParseCsv(const QString& text) {
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool inQuotes = false, cellStarted = false;
    const auto endCell = [&] {
        row << cell;
        cell.clear();
        inQuotes = cellStarted = false;
    };
    const auto endRow = [&] {
        if (cellStarted) endCell();
        rows.push_back(row);
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inQuotes) {
            if (c != QLatin1Char('"')) {
                cell += c;
            } else if (i + 1 < text.size() && text[i + 1] == QLatin1Char('"')) {
                cell += c;
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == QLatin1Char('"') && !cellStarted) {
            inQuotes = cellStarted = true;
        } else if (c == QLatin1Char(',')) {
            endCell();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) {
            continue;
        } else if (c == QLatin1Char('\n')) {
            endRow();
        } else {
            cell += c;
            cellStarted = true;
        }
    }
    if (cellStarted || !row.isEmpty()) endRow();
    return rows;
}

}  // namespace kesto::test
