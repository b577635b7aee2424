// kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]
// Calculates one position, or every top-level position, of a project (given
// by its number or its name) and prints, for each position, its name on a line
// of its own and then one line per material line, tab-separated: surface
// text, item, kind, length, left cut, right cut, quantity, colour, text,
// dimension text.
// Messages go to standard error. The settings database defaults to "db2.mdb"
// beside the projects database. Exit code 0 when every position was loaded
// and calculated, 1 when one could not be loaded, 2 on a usage error.
#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/ExpandedSets.h"
#include "app/engine/Messages.h"
#include "calc/CalcContext.h"
#include "model/Structures.h"
#include "platform/Database.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "ToolSession.h"

using namespace kesto;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitNotLoaded = 1;
constexpr int kExitUsage = 2;

int Usage() {
    std::fprintf(stderr, "usage: kesto-calc [--settings SETTINGS.mdb] PROJECTS.mdb PROJECT [POSITION]\n");
    return kExitUsage;
}

void Err(const QString& text) { std::fprintf(stderr, "kesto-calc: %s\n", qPrintable(text)); }

QString Field(QString s) {
    s.replace(QLatin1Char('\t'), QLatin1Char(' '));
    s.replace(QLatin1Char('\n'), QLatin1Char(' '));
    s.replace(QLatin1Char('\r'), QLatin1Char(' '));
    return s;
}

void Print(const WDPosition& p) {
    QByteArray out = p.POS_NAME.toUtf8() + '\n';
    for (int32_t i = 0; i < p.Materials.Count; ++i) {
        const MyNewLine& l = p.Materials.Line.Get(i);
        const QStringList fields{Field(l.Surface), Field(l.Item), QString::number(l.Kind),
                                 QString::number(l.Length, 'f', 2), QString::number(l.LeftCut),
                                 QString::number(l.RightCut), QString::number(l.Quantity), Field(l.Colour),
                                 Field(l.Text), Field(l.DimText)};
        out += fields.join(QLatin1Char('\t')).toUtf8() + '\n';
    }
    std::fwrite(out.constData(), 1, size_t(out.size()), stdout);
}

int Run(tool::ToolSession& session, const QString& projectsPath, const QString& settingsPath,
        const QString& project, const QString& position) {
    if (!session.Open(projectsPath, settingsPath)) return kExitNotLoaded;
    const auto pg = session.SelectProject(project);
    if (!pg) return kExitNotLoaded;
    Database& db = session.State().ADOConnection1;

    std::vector<int32_t> positions;
    if (!position.isEmpty()) {
        const auto nr = session.FindPosition(position);
        if (!nr) return kExitNotLoaded;
        positions.push_back(*nr);
    } else {
        QSqlQuery q = db.Query(QStringLiteral("SELECT POS_NR FROM POSITIONS WHERE PG_NR = ? AND Parent = -1 ORDER BY POS_NR"),
                               {*pg});
        while (q.next()) positions.push_back(q.value(0).toInt());
    }

    // The calculation's messages go to standard error, one line each.
    StderrMessageSink messages;
    CalcContext context;
    context.Settings = &session.State().ADOConnection2;
    context.Projects = &db;
    context.PositionFilesFolder = session.State().PositionFilesFolder();
    context.CornerType = session.State().ProjectCornerType;
    context.DetailedOpCosts = session.State().DetailedOpCosts;
    context.Messages = &messages;

    int rc = kExitOk;
    for (const int32_t nr : positions) {
        auto p = std::make_unique<WDPosition>();
        // From the tables: they hold what the position file holds.
        if (!p->Load(nr, QString(), db)) {
            Err(QStringLiteral("position %1 could not be loaded").arg(nr));
            rc = kExitNotLoaded;
            continue;
        }
        p->UpdateSpans();
        p->BuildSurfaces(&messages);
        p->Calculate(context);
        Print(*p);
    }
    std::fflush(stdout);
    return rc;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    QString settingsPath;
    if (!args.isEmpty() && args.front() == QLatin1String("--settings")) {
        if (args.size() < 2) return Usage();
        settingsPath = args.at(1);
        args = args.mid(2);
    }
    if (args.size() < 2 || args.size() > 3) return Usage();
    const QFileInfo projects(args.at(0));

    tool::ToolSession session("kesto-calc");
    const int rc = Run(session, projects.absoluteFilePath(),
                       settingsPath.isEmpty() ? QString() : QFileInfo(settingsPath).absoluteFilePath(), args.at(1),
                       args.size() > 2 ? args.at(2) : QString());
    return rc;
}
