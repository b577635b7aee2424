#pragma once
// The check the exchange windows' tests share: every text a window shows has
// its row in the `Strings` table for a language.

#include <QWidget>
#include <gtest/gtest.h>

#include "app/widgets/Translate.h"
#include "platform/Database.h"

namespace kesto::test {

// Fails the test for each non-empty text of `form` (caption, label, hint ...)
// that has no row of language `lang` in `settings`, and when the form shows
// no text at all (then nothing was checked).
inline void ExpectEveryTextHasARow(Database& settings, QWidget* form, int lang) {
    const StringsMap rows = LoadStringsMap(settings, form->objectName(), lang);
    int checked = 0;
    for (const auto& [component, fields] : CaptureStrings(form))
        for (const auto& [field, text] : fields) {
            if (text.isEmpty()) continue;
            ++checked;
            const auto c = rows.find(component);
            EXPECT_TRUE(c != rows.end() && c->second.count(field))
                << qPrintable(form->objectName() + "/" + component + "/" + field + ": " + text);
        }
    EXPECT_GT(checked, 0) << "no text captured from " << qPrintable(form->objectName());
}

}  // namespace kesto::test
