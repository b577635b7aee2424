#pragma once
// A program folder with the demo databases and the demo positions saved into
// them, both databases open, and helpers that read rows as text.

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>
#include <map>

#include "platform/Database.h"
#include "platform/MessageSink.h"
#include "support/TestSupport.h"

namespace kesto::test {

struct ExchangeFixture : ::testing::Test {
    ProgramFolder folder;
    Database projects{QStringLiteral("xtest-projects")};
    Database settings{QStringLiteral("xtest-settings")};
    // What the engine told: why a call failed.
    CollectedMessages told;
    QString Told() const { return told.Texts.join(QLatin1Char('\n')); }

    void SetUp() override {
        folder.MakeProjectsDb("db1.mdb", true);
        folder.MakeSettingsDb("db2.mdb", true);
        ASSERT_NO_FATAL_FAILURE(folder.MakeDemoPositions());
        ASSERT_TRUE(projects.Open(folder.File("db1.mdb")));
        ASSERT_TRUE(settings.Open(folder.File("db2.mdb")));
    }

    static QString Cell(const QVariant& v) { return v.isNull() ? QStringLiteral("<null>") : v.toString(); }

    // The rows of `table` where `column` = `value` (every row without a
    // column), in rowid order, each as "name=value|..." without the columns
    // in `leaveOut`.
    static QStringList RowsOf(Database& db, const QString& table, const QString& column, const QVariant& value,
                              const QStringList& leaveOut = {}) {
        QSqlQuery q = column.isEmpty()
                          ? db.Query(QStringLiteral("SELECT * FROM \"%1\" ORDER BY rowid").arg(table))
                          : db.Query(QStringLiteral("SELECT * FROM \"%1\" WHERE \"%2\" = ? ORDER BY rowid").arg(table, column),
                                     {value});
        EXPECT_TRUE(q.isActive()) << qPrintable(table + ": " + db.LastError());
        QStringList out;
        while (q.next()) {
            const QSqlRecord r = q.record();
            QStringList cells;
            for (int i = 0; i < r.count(); ++i) {
                bool skip = false;
                for (const QString& l : leaveOut) skip = skip || l.compare(r.fieldName(i), Qt::CaseInsensitive) == 0;
                if (!skip) cells << r.fieldName(i).toUpper() + QLatin1Char('=') + Cell(r.value(i));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }

    // Checks that project `pgB` of `b` holds what project `pgA` of `a` holds:
    // the header, preferences and discounts, every position with the rows of
    // its tables, numbers mapped (a nested position points to its holder).
    // Positions are matched by their other columns. Returns the position
    // numbers of `a` mapped to those of `b`.
    // With `renamed`, the project names may differ.
    static std::map<qint64, qint64> ExpectSameProject(Database& a, int pgA, Database& b, int pgB, bool renamed = false) {
        std::map<qint64, qint64> map;
        const QStringList header = renamed ? QStringList{"PG_NR", "PG_NAME"} : QStringList{"PG_NR"};
        EXPECT_EQ(RowsOf(a, "PROJ_GENERAL", "PG_NR", pgA, header), RowsOf(b, "PROJ_GENERAL", "PG_NR", pgB, header));
        for (const char* t : {"PROJ_PREFERENCES", "Discounts"})
            EXPECT_EQ(RowsOf(a, t, "PG_NR", pgA, {"PG_NR"}), RowsOf(b, t, "PG_NR", pgB, {"PG_NR"})) << t;
        struct Pos {
            qint64 nr, parent;
            int type;
        };
        auto positions = [](Database& db, int pg) {
            std::map<QString, Pos> out;
            QSqlQuery q = db.Query("SELECT POS_NR, Parent, POS_TYPE FROM POSITIONS WHERE PG_NR = ?", {pg});
            while (q.next()) {
                const qint64 nr = q.value(0).toLongLong();
                const QStringList content = RowsOf(db, "POSITIONS", "POS_NR", nr, {"POS_NR", "PG_NR", "Parent"});
                EXPECT_EQ(content.size(), 1);
                EXPECT_EQ(out.count(content.value(0)), 0u) << "two positions alike: " << qPrintable(content.value(0));
                out[content.value(0)] = {nr, q.value(1).toLongLong(), q.value(2).toInt()};
            }
            return out;
        };
        const auto pa = positions(a, pgA);
        const auto pb = positions(b, pgB);
        EXPECT_EQ(pa.size(), pb.size());
        for (const auto& [content, p] : pa) {
            const auto it = pb.find(content);
            if (it == pb.end()) {
                ADD_FAILURE() << "position missing: " << qPrintable(content);
                continue;
            }
            map[p.nr] = it->second.nr;
        }
        for (const auto& [content, p] : pa) {
            if (!map.count(p.nr)) continue;
            const Pos& q = pb.at(content);
            if (p.parent < 0)
                EXPECT_EQ(q.parent, p.parent) << qPrintable(content);
            else
                EXPECT_EQ(q.parent, map.count(p.parent) ? map[p.parent] : -2) << qPrintable(content);
            QStringList tables;
            if (p.type == 1 || p.type == 2)
                tables << "WD_Positions" << "WD_Lines" << "WD_Corners" << "WD_Horizontal" << "WD_Vertical" << "WD_Fields"
                       << "mat_add";
            if (p.type == 2)
                tables << "CW_Positions" << "LAYER_Lines" << "LAYER_Corners" << "LAYER_Horizontal" << "LAYER_Vertical";
            for (const QString& t : tables)
                EXPECT_EQ(RowsOf(a, t, "POS_NR", p.nr, {"POS_NR"}), RowsOf(b, t, "POS_NR", q.nr, {"POS_NR"}))
                    << qPrintable(t + " of " + content);
        }
        return map;
    }

    static int Count(Database& db, const QString& sql, const QVariantList& params = {}) {
        const auto v = db.Scalar(sql, params);
        EXPECT_TRUE(v) << qPrintable(sql + ": " + db.LastError());
        return v ? v->toInt() : -1;
    }

    static QByteArray Bytes(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
};

}  // namespace kesto::test
