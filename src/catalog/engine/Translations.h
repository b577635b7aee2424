#pragma once
// The languages of the program and their texts (SETTINGS tables Languages,
// Strings and Messages) as the translation tools change them: one text, a new
// language copied from another, a language deleted, the texts of one language
// exported to CSV or replaced from a spreadsheet. Every change an ordinary
// user makes is appended to the change log.

#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>

#include "platform/MessageSink.h"

namespace kesto {

class CsvDocument;
class Database;

struct LanguageEntry {
    int32_t id = 0;
    QString name;
};
// The languages in table order; as many as the table holds. None, told to
// `messages`, when the table cannot be read whole.
QList<LanguageEntry> ReadLanguageList(Database& settings, MessageSink& messages);

enum class TextTable { Strings, Messages };

// One interface text (its row by form, component, field and language).
bool UpdateStringText(Database& settings, const QString& form, const QString& component, const QString& field,
                      int32_t langId, const QString& text, MessageSink& messages);
// One message (its row by number and language).
bool UpdateMessageText(Database& settings, int32_t id, int32_t langId, const QString& text, MessageSink& messages);
// Whether the row a text is written into is there: one interface text
// (`key` its form, component and field) or one message (`key` its number) of
// language `langId`. A row deleted behind the form is refused as the two
// above refuse it (`messages` told, naming the text and its language).
bool TextRowExists(Database& settings, TextTable table, const QStringList& key, int32_t langId,
                   MessageSink& messages);

// A new language `name` with a copy of every string and message of `source`;
// its ID, or nothing (nothing written) when it could not be made. The change
// log names the new language by its name, so a replay on another catalog
// copies the texts under that catalog's number for it.
std::optional<int32_t> NewLanguage(Database& settings, const QString& name, int32_t source, MessageSink& messages);

// Deletes language `id` with its strings and messages. Language 1 (the one
// every missing text falls back to) and `currentLangId` are refused.
bool DeleteLanguage(Database& settings, int32_t id, int32_t currentLangId, MessageSink& messages);

// Fills `doc` with the title row and the texts of language `langId`. False,
// told to `messages`, when the texts cannot be read whole: `doc` is then not
// to be written.
bool ExportLanguageTexts(Database& settings, TextTable table, int32_t langId, CsvDocument& doc, MessageSink& messages);

// Replaces the texts of language `langId` by `rows` (a sheet's rows after its
// title row, cells by position: Form, Component, Field, Text, or ID, Msg), in
// one unit of work: a row that cannot be stored rolls everything back, the
// language keeps its old texts and `messages` is told the row.
bool ImportLanguageTexts(Database& settings, TextTable table, int32_t langId, const QList<QStringList>& rows,
                         MessageSink& messages);

}  // namespace kesto
