#include "codepages.h"

#include <QComboBox>
#include <QObject>

#include "codepage.h"

namespace writer {
namespace {

QString nameOf(const quillane::CodePage& page) {
    return QStringLiteral("%1 (%2)")
        .arg(page.number)
        .arg(QString::fromUtf8(page.script.data(), static_cast<qsizetype>(page.script.size())));
}

}  // namespace

void fillCodePages(QComboBox& box) {
    for (const quillane::CodePage& page : quillane::codePages())
        box.addItem(nameOf(page), page.number);
}

QStringList codePageNames(int system) {
    const std::string_view name = quillane::scriptOf(system);
    const QString script = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    QStringList names{QObject::tr("The system's page: %1 (%2)").arg(system).arg(script)};
    for (const quillane::CodePage& page : quillane::codePages()) names << nameOf(page);
    return names;
}

int codePageAt(int index) {
    const auto pages = quillane::codePages();
    if (index < 1 || index > static_cast<int>(pages.size())) return 0;
    return pages[static_cast<size_t>(index - 1)].number;
}

}  // namespace writer
