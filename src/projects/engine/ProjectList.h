#pragma once
// The list of projects: every project but the predefined-structures library
// (number 0) in the chosen order, and its plain printout (number, name,
// designation, date and reference, one line per project, in a fixed-pitch font).

#include <QList>
#include <QString>

class QPagedPaintDevice;

namespace kesto {

class Database;

struct ProjectListRow {
    QString Nr, Name, Design, Date, Ref;
};

enum class ProjectOrder { Number, Name, Date };

// The projects in `order` (ties by number); empty when the database cannot
// be read, `failure` (when given) then receiving its reason.
QList<ProjectListRow> LoadProjectList(Database& projects, ProjectOrder order, QString* failure = nullptr);
// What a list of projects says when PROJECTS could not be read (`why`).
QString ProjectListNotRead(const QString& why);

// Prints the heading, its rule and `rows` on `device` (begun here, ended when
// the painter ends). Coordinates in device pixels: s = page width div 700 (at
// least 1), lines one font height apart from y = 30 s, a new page as soon as
// the next line would end less than 30 s above the page bottom. Every text is
// printed whole: one longer than its column runs into the next, whose text
// moves right to stand clear of it (on a line of its own when the page has no
// room beside it). Returns the number of pages, or 0 when the device cannot be
// painted on or refuses the end of the painting.
int PrintProjectList(QPagedPaintDevice& device, const QList<ProjectListRow>& rows);

}  // namespace kesto
