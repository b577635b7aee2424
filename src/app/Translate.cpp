#include "app/Translate.h"

namespace kesto {

void TranslateForm(QWidget*) {}

}  // namespace kesto
