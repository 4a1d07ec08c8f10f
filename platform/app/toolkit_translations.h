// Qt's own texts (the file dialog's labels and columns, standard buttons,
// context menus of edits) in Japanese, as every text of the program is.
#pragma once

// Installs Qt's Japanese translations on the running application, whatever
// the desktop's language; false when the translation files are missing.
bool LoadToolkitTranslations();
