#pragma once
// Table Companies of the SETTINGS database: clients (Client -1), suppliers
// (Furnizor -1) and the workshop's own company (neither). Every form and
// engine user reads it through these functions. Company names compare without
// letter case, as the column does.

#include <QString>
#include <QStringList>
#include <QVariant>
#include <optional>

#include "platform/MessageSink.h"

namespace kesto {

class Database;

struct CompanyRef {
    QVariant CustId;  // Cust_ID
    QString Company;  // the name as the table has it
};

// The company named `company`, the first by Cust_ID when several share the
// name; nothing when none has it or the look-up failed (`failed` set then).
std::optional<CompanyRef> FindCompany(Database& settings, const QString& company, bool* failed = nullptr);
// The name of the company `custId`; nothing when there is none.
std::optional<QString> CompanyName(Database& settings, const QVariant& custId);
// The workshop's own company: the first by Cust_ID that is neither client nor supplier.
std::optional<CompanyRef> OwnCompany(Database& settings);
// Every company name once, in alphabetical order; with a `prefix`, only the
// names that start with it (letter case aside; "%", "_" and "\" match themselves).
// No name, told to `messages`, when the table cannot be read whole.
QStringList CompanyNames(Database& settings, const QString& prefix = QString(),
                         MessageSink& messages = DialogsSink());
// The names of the suppliers by Cust_ID; nothing, told to `messages`, when
// the table cannot be read whole (never taken as "no supplier").
std::optional<QStringList> SupplierNames(Database& settings, MessageSink& messages);

}  // namespace kesto
