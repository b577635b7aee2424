#include "projects/engine/ProjectList.h"

#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QSqlQuery>
#include <QVariant>
#include <array>
#include <cstdlib>

#include "platform/Database.h"

namespace kesto {

QList<ProjectListRow> LoadProjectList(Database& projects, ProjectOrder order) {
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
    return out;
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
    // Texts stand with their top at y, each cut to its column (a long
    // designation would run over the date).
    const std::array<int, 5> right{x[1], x[2], x[3], x[4], 660 * s};
    const auto line = [&](int y, const std::array<QString, 5>& texts) {
        for (size_t i = 0; i < texts.size(); ++i) {
            const int room = right[i] - x[i] - 4 * s;
            painter.drawText(x[i], y + fm.ascent(), fm.elidedText(texts[i], Qt::ElideRight, room));
        }
    };
    int pages = 1;
    int y = 30 * s;
    line(y, {QStringLiteral("No"), QStringLiteral("Name"), QStringLiteral("Designation"), QStringLiteral("Date"),
             QStringLiteral("Ref")});
    const int ruleY = y + (3 * h) / 2;
    painter.drawLine(30 * s, ruleY, 660 * s, ruleY);
    y += 2 * h;
    for (const ProjectListRow& r : rows) {
        line(y, {r.Nr, r.Name, r.Design, r.Date, r.Ref});
        y += h;
        if (device.height() < y + h + 30 * s) {
            device.newPage();
            ++pages;
            y = 30 * s;
        }
    }
    painter.end();
    return pages;
}

}  // namespace kesto
