#include "projects/engine/ProjectList.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>
#include <algorithm>
#include <array>
#include <cstdlib>

#include "app/engine/Messages.h"
#include "platform/Database.h"

namespace kesto {

QList<ProjectListRow> LoadProjectList(Database& projects, ProjectOrder order, QString* failure) {
    if (failure) failure->clear();
    QString orderBy;
    switch (order) {
        case ProjectOrder::Number: orderBy = QStringLiteral("PG_NR ASC"); break;
        case ProjectOrder::Name: orderBy = QStringLiteral("PG_NAME ASC, PG_NR ASC"); break;
        case ProjectOrder::Date: orderBy = QStringLiteral("PG_DATE ASC, PG_NR ASC"); break;
    }
    QList<ProjectListRow> out;
    QSqlQuery q = projects.Query(
        QStringLiteral("SELECT PG_NR, PG_NAME, PG_DESIGN, PG_DATE, PG_REF FROM PROJ_GENERAL WHERE PG_NR <> 0 ORDER BY ") +
        orderBy);
    while (q.isActive() && q.next())
        out.append({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(), q.value(3).toString(),
                     q.value(4).toString()});
    if (projects.ReadFailed(q)) {
        if (failure) *failure = projects.LastError();
        return {};
    }
    return out;
}

QString ProjectListNotRead(const QString& why) {
    return GetMessageOr(kMsgProjectListNotRead, QStringLiteral("The list of projects could not be read: %1")).arg(why);
}

int PrintProjectList(QPagedPaintDevice& device, const QList<ProjectListRow>& rows) {
    QPainter painter;
    if (!painter.begin(&device)) return 0;
    painter.setFont(QFont(QStringLiteral("Courier New"), 10));
    const QFontMetrics fm(painter.font(), &device);
    int s = device.width() / 700;
    if (s == 0) s = 1;
    const int h = std::abs(fm.height());
    const std::array<int, 5> x{30 * s, 60 * s, 240 * s, 420 * s, 570 * s};
    const int pageRight = std::max(device.width(), x.back() + 1);
    const int blank = fm.horizontalAdvance(QLatin1Char(' '));
    int pages = 1;
    int y = 30 * s;
    // The next line, on a new page when it would end less than 30 s above the bottom.
    const auto nextLine = [&] {
        y += h;
        if (device.height() < y + h + 30 * s) {
            device.newPage();
            ++pages;
            y = 30 * s;
        }
    };
    // One row, every text whole with its top at y: a text longer than its
    // column runs into the next one, and the texts after it move right to
    // stand clear of it. A text with no room left beside the one before it
    // goes on a line of its own, in its column; one that does not fit between
    // its column and the page's edge goes on over the next lines in its
    // column (from the left margin where not even a word fits there), broken
    // after a blank where it can be.
    const auto row = [&](const std::array<QString, 5>& texts) {
        int end = 0;  // where the last text on this line ends
        for (size_t i = 0; i < texts.size(); ++i) {
            QString rest = texts[i];
            if (rest.isEmpty()) continue;
            int at = end > 0 ? std::max(x[i], end + blank) : x[i];
            if (at > x[i] && at + fm.horizontalAdvance(rest) > pageRight) {
                nextLine();
                at = x[i];
            }
            while (!rest.isEmpty()) {
                qsizetype n = rest.size();
                while (n > 0 && at + fm.horizontalAdvance(rest.left(n)) > pageRight) --n;
                if (n < rest.size()) {
                    const qsizetype space = n > 0 ? rest.lastIndexOf(QLatin1Char(' '), n - 1) : -1;
                    if (space >= 0) {
                        n = space + 1;
                    } else if (at > x[0]) {  // not even its first word fits here: on from the margin
                        nextLine();
                        at = x[0];
                        continue;
                    }
                    n = std::max<qsizetype>(n, 1);
                }
                painter.drawText(at, y + fm.ascent(), rest.left(n));
                end = at + fm.horizontalAdvance(rest.left(n));
                rest = rest.mid(n);
                if (!rest.isEmpty()) {
                    nextLine();
                    at = x[i];
                }
            }
        }
    };
    row({QStringLiteral("No"), QStringLiteral("Name"), QStringLiteral("Designation"), QStringLiteral("Date"),
         QStringLiteral("Ref")});
    const int ruleY = y + (3 * h) / 2;
    painter.drawLine(30 * s, ruleY, 660 * s, ruleY);
    y += 2 * h;
    for (const ProjectListRow& r : rows) {
        row({r.Nr, r.Name, r.Design, r.Date, r.Ref});
        nextLine();
    }
    return painter.end() ? pages : 0;
}

}  // namespace kesto
