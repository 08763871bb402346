#pragma once

#include <QStringList>

class QComboBox;

namespace writer {

// The code pages as a person chooses among them: "1251 (Cyrillic)". The pages and their scripts
// are the engine's (codepage.h); this only names them for lists.

// Every page, in the engine's order, for the code page field; each item's data is its number.
void fillCodePages(QComboBox& box);
// The names offered when a questionnaire file is opened: first the system's page (which is
// `system`), then every page.
QStringList codePageNames(int system);
// The page of the name at index in codePageNames(): 0 (the system's) for the first.
int codePageAt(int index);

}  // namespace writer
