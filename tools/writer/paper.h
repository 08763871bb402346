#pragma once

#include <QLocale>
#include <QPageLayout>
#include <QString>
#include <cstddef>
#include <functional>
#include <optional>
#include <variant>

#include "engine/result.h"
#include "tools/writer/glyphtexts.h"
#include "tools/writer/papercontent.h"

class QPagedPaintDevice;

namespace writer {

// The questionnaire on paper: the form or the scoring key drawn page by page on any paged
// device (a printer, a PDF). Texts are laid out by Qt in the direction of their script, Hebrew
// and Arabic from the right, Chinese, Japanese and Thai wrapped where those scripts allow, in
// the window's fonts with the same fallback to the system's fonts. A questionnaire whose title
// (or first question) is written from the right is printed mirrored: numbers and boxes on the
// right. A question is never split across pages unless it alone is longer than a page; it then
// goes on with its number and "(continued)" at the top of the next.

// Told the answers drawn so far and in all, now and then; gives false to stop.
using PaperProgress = std::function<bool(std::size_t done, std::size_t all)>;

// Draws the document on device, which is on its first page and has its page layout set. Gives
// false when progress stopped it, with what was drawn so far left on the device. What each
// glyph drawn stands for is kept in `drawn` when it is given.
bool printPaper(const PaperContent& content, PaperKind kind, QPagedPaintDevice& device,
                const PaperProgress& progress = {}, GlyphTexts* drawn = nullptr);

// The paper of the locale (Letter in the Americas where it is the custom, A4 elsewhere) with
// margins of 20 mm.
QPageLayout paperLayout(const QLocale& locale = QLocale::system());

// The document as a PDF, its fonts embedded and its text the texts drawn, in every script;
// nothing when progress stopped it.
std::optional<QByteArray> pdfBytes(const PaperContent& content, PaperKind kind,
                                   const QPageLayout& layout, const PaperProgress& progress = {});

// The PDF written to path, replacing the file only once it is complete. Gives false when
// progress stopped it (the file is then left as it was), or why it could not be written.
quillane::Result<bool, QString> exportPdf(const PaperContent& content, PaperKind kind,
                                          const QString& path, const QPageLayout& layout,
                                          const PaperProgress& progress = {});

// Why no PDF of the questionnaire in `file` may be written at path, if it may not: path is that
// file itself, by whatever name or link, or an existing file that is not a PDF (an empty one may
// be replaced). Either would lose a file a person kept.
std::optional<QString> pdfTargetRefusal(const QString& file, const QString& path);

// The PDF of the questionnaire in the source or questionnaire file at `file` (a questionnaire
// file's texts read in codePage, 0 for the system's), written to path as exportPdf writes it;
// why when the file cannot be read, when pdfTargetRefusal refuses path, or when the PDF cannot
// be written, each naming its file.
quillane::Result<std::monostate, QString> pdfOfFile(const QString& file, const QString& path,
                                                    PaperKind kind, int codePage = 0);

}  // namespace writer
