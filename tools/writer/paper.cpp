#include "tools/writer/paper.h"

#include <QBuffer>
#include <QFile>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>
#include <algorithm>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "forms/fonts.h"
#include "forms/thaibreaks.h"
#include "tools/snr/fields.h"
#include "tools/writer/chartpainter.h"
#include "tools/writer/filecontent.h"
#include "tools/writer/glyphtexts.h"
#include "tools/writer/textlayer.h"
#include "tools/writer/writefile.h"
#include "volumes/enginepath.h"

namespace writer {
namespace {

// Sizes in points; the device's own resolution turns them into its pixels.
constexpr double kBodyPoints = 11;
constexpr double kTitlePoints = 18;
constexpr double kFooterPoints = 8;
// How often the progress is told, in answers.
constexpr std::size_t kProgressEvery = 64;

// A text of the questionnaire as paper shows it.
QString paperText(const std::string& text) {
    QString out = QString::fromStdString(text);
    // A line break in a text is a line break on paper.
    out.replace(QStringLiteral("\r\n"), QString(QChar::LineSeparator));
    out.replace(u'\r', QChar::LineSeparator);
    out.replace(u'\n', QChar::LineSeparator);
    // Where Qt finds no break between Thai words on this system, the system's own script
    // processor says where they are: a zero-width space lets the line break there.
    return quillane::withWordBreaks(out);
}

QFont bodyFont(bool bold = false, bool italic = false) {
    quillane::installFontSubstitutes();
    QFont font(QString::fromLatin1(quillane::kZurich));
    font.setPointSizeF(kBodyPoints);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont titleFont() {
    quillane::installFontSubstitutes();
    QFont font(QString::fromLatin1(quillane::kQuorum));
    font.setPointSizeF(kTitlePoints);
    return font;
}

QFont footerFont() {
    QFont font = bodyFont();
    font.setPointSizeF(kFooterPoints);
    return font;
}

// A single line of text in the painter's font and direction, placed in rect as QPainter's
// drawText places it, drawn glyph by glyph so that what each glyph stands for is known.
void drawTextIn(QPainter& painter, GlyphTexts& glyphs, const QRectF& rect, Qt::Alignment align,
                const QString& text) {
    QTextLayout layout(text, painter.font(), painter.device());
    QTextOption option(align & Qt::AlignHorizontal_Mask);
    option.setTextDirection(painter.layoutDirection());
    option.setWrapMode(QTextOption::NoWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    if (!line.isValid()) return;
    line.setLineWidth(rect.width());
    layout.endLayout();
    double top = rect.top();
    if (align & Qt::AlignVCenter) top += (rect.height() - line.height()) / 2;
    if (align & Qt::AlignBottom) top += rect.height() - line.height();
    glyphs.drawLine(painter, layout, 0, QPointF(rect.left(), top));
}

// A paragraph laid out in a width, its lines one under another from 0.
struct Paragraph {
    std::shared_ptr<QTextLayout> layout;
    double height() const { return layout->boundingRect().height(); }
    int lines() const { return layout->lineCount(); }
};

Paragraph paragraph(const QString& text, const QFont& font, double width, QPaintDevice& device,
                    Qt::Alignment align) {
    auto layout = std::make_shared<QTextLayout>(text, font, &device);
    // Each text runs in the direction of its own script; where it stands on the line is the
    // page's to say.
    QTextOption option(align | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    layout->setTextOption(option);
    layout->setCacheEnabled(true);
    layout->beginLayout();
    double y = 0;
    const double leading = QFontMetricsF(font, &device).leading();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        y += line.height() + std::max(0.0, leading);
    }
    layout->endLayout();
    return {std::move(layout)};
}

// One row of a document: a paragraph at x, and what else its first line carries (a box to tick,
// the points), drawn by `extra` with the top of that line.
struct Row {
    Paragraph text;
    double x = 0;
    double spaceBefore = 0;
    std::function<void(QPainter&, double top, const QTextLine& first)> extra;
    double height() const { return spaceBefore + text.height(); }
};

// The pages as they fill: rows go under one another, and a new page starts where the next does
// not fit.
class Pages {
  public:
    Pages(QPagedPaintDevice& device, QPainter& painter, GlyphTexts& glyphs, QString footer)
        : device_(device), painter_(painter), glyphs_(glyphs), footer_(std::move(footer)) {
        const QFontMetricsF metrics(footerFont(), &device);
        footerHeight_ = metrics.height() * 2;
        height_ = device.height() - footerHeight_;
        drawFooter();
    }

    double capacity() const { return height_; }
    double room() const { return height_ - y_; }
    bool atTop() const { return y_ == 0; }

    void newPage() {
        device_.newPage();
        glyphs_.newPage();
        ++page_;
        y_ = 0;
        drawFooter();
    }

    // Draws the row here, on a new page when it does not fit and would fit there; a row longer
    // than a page goes on line by line.
    void place(const Row& row) {
        if (row.text.lines() == 0) return;
        if (row.height() > room() && !atTop()) newPage();
        const double before = atTop() ? 0 : row.spaceBefore;
        if (before + row.text.height() <= room()) {
            draw(row, before, 0, row.text.lines());
            return;
        }
        for (int i = 0; i < row.text.lines(); ++i) {
            const QTextLine line = row.text.layout->lineAt(i);
            if (line.height() > room() && !atTop()) newPage();
            draw(row, i == 0 && !atTop() ? before : 0, i, i + 1);
        }
    }

  private:
    void draw(const Row& row, double before, int first, int end) {
        const double top = y_ + before - row.text.layout->lineAt(first).y();
        for (int i = first; i < end; ++i)
            glyphs_.drawLine(painter_, *row.text.layout, i, QPointF(row.x, top));
        if (first == 0 && row.extra) row.extra(painter_, top, row.text.layout->lineAt(0));
        const QTextLine last = row.text.layout->lineAt(end - 1);
        y_ = top + last.y() + last.height();
    }

    void drawFooter() {
        painter_.save();
        painter_.setFont(footerFont());
        painter_.setPen(Qt::darkGray);
        const QString text = footer_.isEmpty()
                                 ? QString::number(page_)
                                 : QStringLiteral("%1 \u00b7 %2").arg(footer_).arg(page_);
        drawTextIn(painter_, glyphs_, QRectF(0, height_, device_.width(), footerHeight_),
                   Qt::AlignHCenter | Qt::AlignBottom, text);
        painter_.restore();
    }

    QPagedPaintDevice& device_;
    QPainter& painter_;
    GlyphTexts& glyphs_;
    QString footer_;
    double footerHeight_ = 0;
    double height_ = 0;
    double y_ = 0;
    int page_ = 1;
};

// Draws a document: where things go across the page, mirrored for a questionnaire written from
// the right, and the rows of each part.
class Drawing {
  public:
    Drawing(const PaperContent& content, PaperKind kind, QPagedPaintDevice& device,
            QPainter& painter, GlyphTexts& glyphs, const PaperProgress& progress)
        : content_(content),
          kind_(kind),
          device_(device),
          progress_(progress),
          glyphs_(glyphs),
          pages_(device, painter, glyphs, paperText(content.title)),
          all_(content.answerCount()),
          body_(bodyFont()),
          bold_(bodyFont(true)) {
        const QString first =
            paperText(content.title.empty() ? content.questions[0].text : content.title);
        direction_ = first.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
        width_ = device.width();
        const QFontMetricsF body(bold_, &device);
        em_ = body.height();
        numberWidth_ = body.horizontalAdvance(QStringLiteral("00.")) + em_ * 0.8;
        boxSide_ = body.ascent() * 0.8;
        answerIndent_ = numberWidth_ + boxSide_ + em_ * 0.6;
        if (kind == PaperKind::key) {
            const QFontMetricsF metrics(body_, &device);
            pointsWidth_ = metrics.horizontalAdvance(QString::fromLatin1(kNotScored)) + em_;
        }
    }

    bool draw() {
        if (!tell(0)) return false;
        heading();
        for (const PaperQuestion& question : content_.questions)
            if (!drawQuestion(question)) return false;
        if (kind_ == PaperKind::key) bands();
        return !progress_ || progress_(all_, all_);
    }

  private:
    static constexpr char kNotScored[] = "not scored";

    Qt::Alignment leading() const {
        return direction_ == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft;
    }
    // The x of something `width` wide that starts `offset` from the leading edge.
    double at(double offset, double width) const {
        return direction_ == Qt::RightToLeft ? width_ - offset - width : offset;
    }

    Row textRow(const QString& text, const QFont& font, double offset, double width,
                double spaceBefore, Qt::Alignment align) {
        Row row;
        row.text = paragraph(text, font, width, device_, align);
        row.x = at(offset, width);
        row.spaceBefore = spaceBefore;
        return row;
    }

    void heading() {
        pages_.place(
            textRow(paperText(content_.title), titleFont(), 0, width_, 0, Qt::AlignHCenter));
        const QString line =
            kind_ == PaperKind::form
                ? QString::fromLatin1(kHowToAnswer)
                : QStringLiteral("Scoring key. ") + QString::fromStdString(totalRule(content_));
        pages_.place(textRow(line, bodyFont(false, kind_ == PaperKind::form), 0, width_, em_ * 0.5,
                             leading()));
    }

    Row questionRow(const PaperQuestion& question, bool continued) {
        QString number = QString::number(question.number) + u'.';
        QString text = paperText(question.text);
        if (continued) text += QStringLiteral(" (continued)");
        Row row = textRow(text, bold_, numberWidth_, width_ - numberWidth_, em_, leading());
        row.extra = [this, number](QPainter& p, double top, const QTextLine& first) {
            // The number reads in the page's direction ("1." from the right is ".1"); the
            // points and bounds are numbers that read from the left everywhere.
            p.save();
            p.setFont(bold_);
            p.setLayoutDirection(direction_);
            drawTextIn(p, glyphs_,
                       QRectF(at(0, numberWidth_), top + first.y(), numberWidth_, first.height()),
                       leading() | Qt::AlignAbsolute | Qt::AlignVCenter, number);
            p.restore();
        };
        return row;
    }

    Row answerRow(const PaperAnswer& answer) {
        const double textWidth = width_ - answerIndent_ - pointsWidth_;
        Row row =
            textRow(paperText(answer.text), body_, answerIndent_, textWidth, em_ * 0.2, leading());
        if (kind_ == PaperKind::form) {
            row.extra = [this](QPainter& p, double top, const QTextLine& first) {
                const double side = boxSide_;
                const double y = top + first.y() + first.ascent() - side;
                p.save();
                QPen pen(Qt::black);
                pen.setWidthF(side / 12);
                p.setPen(pen);
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(at(numberWidth_, side), y, side, side));
                p.restore();
            };
        } else {
            const QString points = answer.offered
                                       ? QString::fromStdString(snr::showNumber(answer.points))
                                       : QString::fromLatin1(kNotScored);
            row.extra = [this, points](QPainter& p, double top, const QTextLine& first) {
                p.setFont(body_);
                const Qt::Alignment trailing =
                    direction_ == Qt::RightToLeft ? Qt::AlignLeft : Qt::AlignRight;
                drawTextIn(p, glyphs_,
                           QRectF(at(width_ - pointsWidth_, pointsWidth_), top + first.y(),
                                  pointsWidth_, first.height()),
                           trailing | Qt::AlignVCenter, points);
            };
        }
        return row;
    }

    // A question and its answers, kept on one page when they fit on one.
    bool drawQuestion(const PaperQuestion& question) {
        std::vector<Row> rows{questionRow(question, false)};
        double height = rows.front().height();
        std::size_t built = 0;
        for (; built < question.answers.size() && height <= pages_.capacity(); ++built) {
            rows.push_back(answerRow(question.answers[built]));
            height += rows.back().height();
        }
        if (height <= pages_.capacity()) {
            if (height > pages_.room() && !pages_.atTop()) pages_.newPage();
            for (const Row& row : rows) pages_.place(row);
            return tell(built);
        }
        // Longer than a page: on with the number repeated at the top of each page, the answers
        // laid out as they go (those measured above are drawn as they are). A heading longer than
        // a page has no answer measured with it.
        const double first = rows.size() > 1 ? rows[1].height() : 0;
        if (rows[0].height() + first > pages_.room() && !pages_.atTop()) pages_.newPage();
        pages_.place(rows[0]);
        const std::size_t answers = question.answers.size();
        for (std::size_t k = 0; k < answers; ++k) {
            const Row row = k + 1 < rows.size() ? rows[k + 1] : answerRow(question.answers[k]);
            if (row.height() > pages_.room()) {
                pages_.newPage();
                pages_.place(questionRow(question, true));
            }
            pages_.place(row);
            if ((k + 1) % kProgressEvery == 0 && !tell(kProgressEvery)) return false;
        }
        return tell(answers % kProgressEvery);
    }

    bool tell(std::size_t answers) {
        done_ += answers;
        return !progress_ || progress_(done_, all_);
    }

    // The bands as a table (band, low, high, text), then the Results page's marks.
    void bands() {
        pages_.place(
            textRow(QStringLiteral("Result bands"), bold_, 0, width_, em_ * 1.5, leading()));
        const double column =
            QFontMetricsF(body_, &device_).horizontalAdvance(QStringLiteral("-9999.99")) + em_;
        const double textOffset = column * 3 + em_;
        if (content_.bands.empty())
            pages_.place(textRow(QStringLiteral("There are no bands: every total shows an empty "
                                                "result."),
                                 body_, 0, width_, em_ * 0.3, leading()));
        else
            pages_.place(bandRow(QStringLiteral("Band"), QStringLiteral("Low"),
                                 QStringLiteral("High"), QStringLiteral("Result"), column,
                                 textOffset, true));
        for (const PaperBand& band : content_.bands)
            pages_.place(bandRow(QString::number(band.number),
                                 QString::fromStdString(snr::showNumber(band.low)),
                                 QString::fromStdString(snr::showNumber(band.high)),
                                 paperText(band.text), column, textOffset, false));
        if (!content_.uncovered.empty())
            pages_.place(markRow(QString::fromStdString(content_.uncovered), false));
        for (const std::string& shared : content_.shared)
            pages_.place(markRow(QString::fromStdString(shared), true));
    }

    Row bandRow(const QString& number, const QString& low, const QString& high, const QString& text,
                double column, double textOffset, bool header) {
        Row row = textRow(text, header ? bold_ : body_, textOffset, width_ - textOffset,
                          em_ * (header ? 0.5 : 0.25), leading());
        row.extra = [this, number, low, high, column, header](QPainter& p, double top,
                                                              const QTextLine& first) {
            p.setFont(header ? bold_ : body_);
            const QStringList cells{number, low, high};
            for (int c = 0; c < cells.size(); ++c)
                drawTextIn(p, glyphs_,
                           QRectF(at(column * c, column - em_ * 0.5), top + first.y(),
                                  column - em_ * 0.5, first.height()),
                           (c == 0 ? leading() : Qt::AlignRight) | Qt::AlignVCenter, cells[c]);
        };
        return row;
    }

    // A mark as the Results page draws it: red for totals no band covers, hatched for totals
    // two bands share.
    Row markRow(const QString& sentence, bool shared) {
        const double side = em_ * 0.7;
        Row row = textRow(sentence, body_, side + em_ * 0.5, width_ - side - em_ * 0.5, em_ * 0.5,
                          leading());
        row.extra = [this, side, shared](QPainter& p, double top, const QTextLine& first) {
            const QRectF swatch(at(0, side), top + first.y() + first.ascent() - side, side, side);
            p.save();
            if (shared)
                p.fillRect(swatch, QBrush(Qt::darkGray, Qt::BDiagPattern));
            else
                p.fillRect(swatch, uncoveredColour());
            p.setPen(Qt::black);
            p.drawRect(swatch);
            p.restore();
        };
        return row;
    }

    const PaperContent& content_;
    PaperKind kind_;
    QPagedPaintDevice& device_;
    const PaperProgress& progress_;
    GlyphTexts& glyphs_;
    Pages pages_;
    std::size_t all_ = 0;
    std::size_t done_ = 0;
    Qt::LayoutDirection direction_ = Qt::LeftToRight;
    double width_ = 0;
    double em_ = 0;
    double numberWidth_ = 0;
    double boxSide_ = 0;
    double answerIndent_ = 0;
    double pointsWidth_ = 0;
    const QFont body_;  // answers, points and the bands' cells
    const QFont bold_;  // questions, their numbers and headings
};

}  // namespace

bool printPaper(const PaperContent& content, PaperKind kind, QPagedPaintDevice& device,
                const PaperProgress& progress, GlyphTexts* drawn) {
    QPainter painter(&device);
    if (!painter.isActive()) return false;
    GlyphTexts unkept;
    return Drawing(content, kind, device, painter, drawn ? *drawn : unkept, progress).draw();
}

QPageLayout paperLayout(const QLocale& locale) {
    // Letter is the paper of the United States, Canada, Mexico and some of their neighbours;
    // the rest of the world uses A4.
    static const QList<QLocale::Territory> letter = {
        QLocale::UnitedStates, QLocale::Canada,           QLocale::Mexico,    QLocale::Philippines,
        QLocale::Chile,        QLocale::Colombia,         QLocale::Venezuela, QLocale::PuertoRico,
        QLocale::Guatemala,    QLocale::CostaRica,        QLocale::Panama,    QLocale::ElSalvador,
        QLocale::Nicaragua,    QLocale::DominicanRepublic};
    const QPageSize size(letter.contains(locale.territory()) ? QPageSize::Letter : QPageSize::A4);
    return QPageLayout(size, QPageLayout::Portrait, QMarginsF(20, 20, 20, 20),
                       QPageLayout::Millimeter);
}

std::optional<QByteArray> pdfBytes(const PaperContent& content, PaperKind kind,
                                   const QPageLayout& layout, const PaperProgress& progress) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    GlyphTexts drawn;
    {
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(layout);
        pdf.setResolution(300);
        pdf.setCreator(QStringLiteral("Quillane Writer"));
        pdf.setTitle(QString::fromStdString(content.title) +
                     (kind == PaperKind::key ? QStringLiteral(" (scoring key)") : QString()));
        if (!printPaper(content, kind, pdf, progress, &drawn)) return std::nullopt;
    }
    // The pages are drawn: the window is told so while the text is put in, and may still stop.
    const std::size_t all = content.answerCount();
    return withTextLayer(bytes, drawn,
                         [&progress, all] { return !progress || progress(all, all); });
}

quillane::Result<bool, QString> exportPdf(const PaperContent& content, PaperKind kind,
                                          const QString& path, const QPageLayout& layout,
                                          const PaperProgress& progress) {
    const std::optional<QByteArray> bytes = pdfBytes(content, kind, layout, progress);
    if (!bytes) return quillane::Result<bool, QString>::success(false);
    const auto written = writeFile(
        path, std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    if (!written.ok()) return quillane::Result<bool, QString>::failure(written.error);
    return quillane::Result<bool, QString>::success(true);
}

std::optional<QString> pdfTargetRefusal(const QString& file, const QString& path) {
    // The same file by identity: another spelling of its name, a link to it or a hard link.
    std::error_code unused;
    if (std::filesystem::equivalent(quillane::enginePath(file), quillane::enginePath(path), unused))
        return path + QStringLiteral(
                          " is the file the PDF is made from and was left as it is: "
                          "name another file for the PDF");
    QFile existing(path);
    if (!existing.open(QIODevice::ReadOnly)) return std::nullopt;
    // An empty file holds nothing to lose; any other file must already be a PDF.
    const QByteArray start = existing.read(5);
    if (start.isEmpty() || start == "%PDF-") return std::nullopt;
    return path + QStringLiteral(
                      " is not a PDF and was left as it is: name a new file or a PDF "
                      "to replace");
}

quillane::Result<std::monostate, QString> pdfOfFile(const QString& file, const QString& path,
                                                    PaperKind kind, int codePage) {
    using Outcome = quillane::Result<std::monostate, QString>;
    if (const auto refused = pdfTargetRefusal(file, path)) return Outcome::failure(*refused);
    const auto read = readFileContent(file, codePage);
    if (!read.ok()) return Outcome::failure(read.error);
    const PaperContent content = paperContent(read.value->questionnaire, read.value->codePage);
    const auto written = exportPdf(content, kind, path, paperLayout());
    if (!written.ok()) return Outcome::failure(written.error);
    return Outcome::success({});
}

}  // namespace writer
