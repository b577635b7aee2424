// Every message the program's code asks for by number has its text in every
// language of the demo SETTINGS database, so no user of the demo ever reads
// "Unknown message (id=N)". The numbers are read from the sources themselves,
// so a message added to the code later is checked too: a number written in
// the call, or a named constant (kMsg... = N) the call names.
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSqlQuery>
#include <gtest/gtest.h>
#include <map>
#include <set>

#include "platform/Database.h"
#include "support/TestSupport.h"

using namespace kesto;

namespace {

// Message number -> the first source file that asks for it.
std::map<int, QString> MessagesAskedForInSources() {
    std::map<int, QString> asked;
    static const QRegularExpression call(QStringLiteral(R"(\bGetMessage\(\s*(\d+)\s*\))"));
    static const QRegularExpression namedCall(QStringLiteral(R"(\bGetMessage\(\s*(k\w+)\s*\))"));
    static const QRegularExpression constant(
        QStringLiteral(R"(\bconstexpr\s+(?:int|int32_t)\s+(k\w+)\s*=\s*(\d+)\s*;)"));
    const QString root = QStringLiteral(KESTO_SOURCE_DIR "/src");
    // The named constants of every file, and the names each file asks for.
    std::map<QString, std::map<QString, int>> constants;  // file -> name -> number
    std::map<QString, std::set<QString>> named;           // file -> names
    QDirIterator it(root, {QStringLiteral("*.cpp"), QStringLiteral("*.h")}, QDir::Files,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) continue;
        const QString text = QString::fromUtf8(f.readAll());
        const QString file = path.mid(root.size() + 1);
        for (auto m = call.globalMatch(text); m.hasNext();) {
            const int id = m.next().captured(1).toInt();
            asked.emplace(id, file);
        }
        for (auto m = constant.globalMatch(text); m.hasNext();) {
            const auto c = m.next();
            constants[file][c.captured(1)] = c.captured(2).toInt();
        }
        for (auto m = namedCall.globalMatch(text); m.hasNext();) named[file].insert(m.next().captured(1));
    }
    // A name is the constant of the asking file itself, else one of a header.
    for (const auto& [file, names] : named)
        for (const QString& name : names) {
            const auto own = constants.find(file);
            if (own != constants.end() && own->second.count(name)) {
                asked.emplace(own->second.at(name), file);
                continue;
            }
            for (const auto& [header, defined] : constants)
                if (header.endsWith(QLatin1String(".h")) && defined.count(name)) asked.emplace(defined.at(name), file);
        }
    return asked;
}

}  // namespace

using DemoMessages = test::DemoStateFixture;

TEST_F(DemoMessages, EveryMessageTheCodeAsksForHasATextInEveryDemoLanguage) {
    const auto asked = MessagesAskedForInSources();
    // The sources are really read: the start-up and project messages are among
    // them, and the program's own messages, which the code asks for by name.
    ASSERT_GT(asked.size(), 100u);
    for (const int named : {5401, 5404, 5451, 5461, 5468, 5596}) EXPECT_TRUE(asked.count(named)) << named;

    std::vector<int> languages;
    QSqlQuery langs = state.ADOConnection2.Query(QStringLiteral("SELECT ID FROM Languages ORDER BY ID"));
    ASSERT_TRUE(langs.isActive());
    while (langs.next()) languages.push_back(langs.value(0).toInt());
    ASSERT_GE(languages.size(), 2u);

    for (int lang : languages) {
        std::set<int> present;
        QSqlQuery q = state.ADOConnection2.Query(
            QStringLiteral("SELECT ID FROM Messages WHERE LangID = ? AND Msg <> ''"), {lang});
        ASSERT_TRUE(q.isActive());
        while (q.next()) present.insert(q.value(0).toInt());
        for (const auto& [id, file] : asked)
            EXPECT_TRUE(present.count(id)) << "message " << id << " (asked for in " << qPrintable(file)
                                           << ") has no text in language " << lang;
    }
}
