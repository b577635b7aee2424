#pragma once
// A program folder with the demo databases, a state that holds them, the
// caches and messages loaded: what the catalog editors run on.

#include <QFile>
#include <QSqlQuery>
#include <QSqlRecord>
#include <gtest/gtest.h>

#include "app/engine/AppState.h"
#include "app/engine/CatalogCache.h"
#include "app/engine/CatalogLookups.h"
#include "app/engine/Messages.h"
#include "platform/Database.h"
#include "platform/UserDialogs.h"
#include "support/TestSupport.h"

namespace kesto::test {

struct CatalogFixture : DemoStateFixture {
    void SetUp() override {
        DemoStateFixture::SetUp();
        if (HasFatalFailure()) return;
        state.LangId = 1;
        CollectedMessages error;
        ASSERT_TRUE(OpenCatalogLookups(state.ADOConnection2, error)) << qPrintable(error.Texts.join('\n'));
        CollectedMessages loadNotes;
        LoadItems(state.ADOConnection2, loadNotes);
        LoadItemGroups(state.ADOConnection2, loadNotes);
        ASSERT_TRUE(LoadMessages(state.ADOConnection2, 1, loadNotes));
        QFile::remove(state.UpdateLogPath);
    }
    void TearDown() override {
        CloseCatalogLookups();
        ClearCatalogCaches();
        MessageTable.clear();
        DemoStateFixture::TearDown();
    }

    Database& Db() { return state.ADOConnection2; }
    QVariant Scalar(const QString& sql, const QVariantList& params = {}) {
        const auto v = Db().Scalar(sql, params);
        return v ? *v : QVariant();
    }
    int Count(const QString& sql, const QVariantList& params = {}) { return Scalar(sql, params).toInt(); }
    // The lines of the change log (none when it does not exist).
    QStringList LogLines() const {
        QFile f(state.UpdateLogPath);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
        return lines;
    }
    bool LogExists() const { return QFile::exists(state.UpdateLogPath); }
};

// Every row of `sql` as text, one string per row.
inline QStringList Rows(Database& db, const QString& sql) {
    QStringList out;
    QSqlQuery q = db.Query(sql);
    while (q.next()) {
        QStringList cells;
        for (int i = 0; i < q.record().count(); ++i)
            cells << (q.value(i).isNull() ? QStringLiteral("<null>") : q.value(i).toString());
        out << cells.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace kesto::test
