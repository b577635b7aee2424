// kesto-draw [--settings SETTINGS.mdb] [--mirrored|--thumbnail] [--size WxH]
//            PROJECTS.mdb PROJECT POSITION OUT.png
// Draws one position of a project (project and position given by number or
// name) as the designer draws it, with surface numbers and profile labels,
// into a picture of 800 x 600 px unless --size says otherwise, and writes it
// as PNG. --mirrored draws the position seen from the other side,
// --thumbnail the small drawing of the positions list. Messages go to
// standard error. Exit code 0 when the picture was written, 1 when the
// position could not be loaded or drawn, 2 on a usage error.
#include <QBuffer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QStringList>
#include <cstdio>
#include <memory>
#include <optional>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/FileCause.h"
#include "app/engine/FileOutput.h"
#include "app/engine/Messages.h"
#include "designer/engine/PositionDrawing.h"
#include "model/Structures.h"
#include "platform/Canvas.h"
#include "platform/Database.h"
#include "platform/SettingsStore.h"
#include "platform/UserDialogs.h"
#include "ToolSession.h"

using namespace kesto;

namespace {

constexpr int kExitOk = 0;
constexpr int kExitFailed = 1;
constexpr int kExitUsage = 2;
constexpr int kMaxPictureSide = 10000;

enum class View { Normal, Mirrored, Thumbnail };

struct Options {
    QString settings;
    View view = View::Normal;
    int width = 800, height = 600;
    QString projects, project, position, out;
};

int Usage() {
    std::fprintf(stderr,
                 "usage: kesto-draw [--settings SETTINGS.mdb] [--mirrored|--thumbnail] [--size WxH] "
                 "PROJECTS.mdb PROJECT POSITION OUT.png\n");
    return kExitUsage;
}

void Err(const QString& text) { std::fprintf(stderr, "kesto-draw: %s\n", qPrintable(text)); }

bool ParseSize(const QString& text, int& w, int& h) {
    const QStringList parts = text.split(QLatin1Char('x'));
    if (parts.size() != 2) return false;
    bool okW = false, okH = false;
    w = parts[0].toInt(&okW);
    h = parts[1].toInt(&okH);
    return okW && okH && w > 0 && h > 0 && w <= kMaxPictureSide && h <= kMaxPictureSide;
}

std::optional<Options> ParseArguments(QStringList args) {
    Options o;
    QStringList rest;
    for (int i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        if (a == QLatin1String("--settings") && i + 1 < args.size()) o.settings = args[++i];
        else if (a == QLatin1String("--mirrored")) o.view = View::Mirrored;
        else if (a == QLatin1String("--thumbnail")) o.view = View::Thumbnail;
        else if (a == QLatin1String("--size") && i + 1 < args.size()) {
            if (!ParseSize(args[++i], o.width, o.height)) return std::nullopt;
        } else if (a.startsWith(QLatin1String("--"))) return std::nullopt;
        else rest.push_back(a);
    }
    if (rest.size() != 4) return std::nullopt;
    o.projects = rest[0];
    o.project = rest[1];
    o.position = rest[2];
    o.out = rest[3];
    return o;
}

// Writes the picture as PNG, whole or not at all (WriteWholeFile: a regular
// file is put in place only once every byte is written; a pipe, a terminal
// or /dev/stdout is written directly). False, with why in the program's words
// (English: the tool has no language of its own), when it was not written.
bool WritePicture(const QImage& image, const QString& path, QString& why) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG")) {
        why = FileNotWritten(path, GetMessageOr(kMsgPictureNotEncoded, QStringLiteral("the picture could not be encoded")));
        return false;
    }
    if (WriteWholeFile(path, bytes)) return true;
    why = FileNotWritten(path);
    return false;
}

int Run(tool::ToolSession& session, const Options& o) {
    if (!QFileInfo::exists(o.projects)) {
        Err(QStringLiteral("no PROJECTS database %1").arg(o.projects));
        return kExitFailed;
    }
    if (!session.Open(o.projects, o.settings)) return kExitFailed;
    if (!session.SelectProject(o.project)) return kExitFailed;
    const auto nr = session.FindPosition(o.position);
    if (!nr) return kExitFailed;
    Database& db = session.State().ADOConnection1;

    auto p = std::make_unique<WDPosition>();
    // From the tables: they hold what the position file holds.
    if (!p->Load(*nr, QString(), QString(), db)) {
        Err(QStringLiteral("position %1 could not be loaded").arg(*nr));
        return kExitFailed;
    }
    p->UpdateSpans();
    p->BuildSurfaces();
    p->ViewSide = o.view == View::Mirrored ? 0 : 1;

    QImage image(o.width, o.height, QImage::Format_RGB32);
    if (image.isNull()) {
        Err(QStringLiteral("no memory for a picture of %1 x %2").arg(o.width).arg(o.height));
        return kExitFailed;
    }
    Canvas canvas(image);
    // The designer's labels on; a thumbnail is made the way the client report makes it.
    // The nested positions are read first, through the program's context.
    DrawingInputs inputs = ProgramDrawingInputs(*p);
    const QStringList faults = o.view == View::Thumbnail
                                   ? DrawPositionThumbnail(*p, canvas, false, false, std::move(inputs))
                                   : DrawPosition(*p, canvas, 0, true, false, std::move(inputs));
    for (const QString& fault : faults) Dialogs().Message(fault);
    QString why;
    if (!WritePicture(image, o.out, why)) {
        Err(why);
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

int main(int argc, char** argv) {
    // Text needs a Gui application; a screen does not.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments();
    args.removeFirst();
    const std::optional<Options> options = ParseArguments(args);
    if (!options) return Usage();

    tool::ToolSession session("kesto-draw");
    return Run(session, *options);
}
