/*
 * Sets Qt's default locale and the C library's separately, as neither follows the other.
 */
#include "platform/Locale.h"

#include <QLocale>
#include <clocale>

namespace kesto {
void UseDotDecimalSeparator() {
    QLocale c(QLocale::C);
    c.setNumberOptions(QLocale::OmitGroupSeparator);
    QLocale::setDefault(c);
    std::setlocale(LC_NUMERIC, "C");
}
}  // namespace kesto
