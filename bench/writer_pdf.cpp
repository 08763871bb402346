// Quillane Writer writing the form of a questionnaire file as a PDF, as File > Export PDF… does
// (the texts read in the system's code page, the PDF on A4), with the window's view of it: from
// the questionnaire the window holds once the file is open and judged, how long the whole takes,
// and the longest stretch in which the window would have waited, between the start, each report
// of progress (when the window handles its events) and the file written.
// Prints "total-ms MS", "longest-step-ms MS", "steps N", "pages N" and "peak-kib KIB".
// Usage: writer_pdf FILE OUT.pdf

#include <sys/resource.h>

#include <QFile>
#include <QGuiApplication>
#include <QPageSize>
#include <QRegularExpression>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

#include "engine/systempage.h"
#include "tools/writer/document.h"
#include "tools/writer/paper.h"

int main(int argc, char* argv[]) {
    QGuiApplication app(argc, argv);
    if (argc != 3) {
        std::fputs("usage: writer_pdf FILE OUT.pdf\n", stderr);
        return 2;
    }
    using Clock = std::chrono::steady_clock;
    writer::Document document;
    if (!document.open(QString::fromLocal8Bit(argv[1]), quillane::systemCodePage()).ok()) {
        std::fprintf(stderr, "writer_pdf: %s did not open\n", argv[1]);
        return 1;
    }
    // The questionnaire as the window holds it once the file is open and judged: the PDF starts
    // from there.
    const quillane::Questionnaire questionnaire = document.questionnaire();
    const snr::Analysis analysis = *document.analysis();
    std::vector<Clock::time_point> times{Clock::now()};
    const writer::PaperContent content =
        writer::paperContent(questionnaire, document.draft().codePage, analysis);
    const QString out = QString::fromLocal8Bit(argv[2]);
    const auto written = writer::exportPdf(content, writer::PaperKind::form, out,
                                           writer::paperLayout(QLocale(QLocale::German)),
                                           [&times](std::size_t, std::size_t) {
                                               times.push_back(Clock::now());
                                               return true;
                                           });
    times.push_back(Clock::now());
    if (!written.ok() || !*written.value) {
        std::fprintf(stderr, "writer_pdf: %s\n", qPrintable(written.error));
        return 1;
    }
    const auto ms = [](Clock::duration d) {
        return std::chrono::duration<double, std::milli>(d).count();
    };
    double longest = 0;
    for (std::size_t i = 1; i < times.size(); ++i)
        longest = std::max(longest, ms(times[i] - times[i - 1]));
    // Pages: each is an object of its own in the PDF, of type /Page (not /Pages), however the
    // writer spaces it.
    QFile pdf(out);
    pdf.open(QIODevice::ReadOnly);
    const QString text = QString::fromLatin1(pdf.readAll());
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    qsizetype pages = 0;
    for (auto match = page.globalMatch(text); match.hasNext(); match.next()) ++pages;
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);  // ru_maxrss is in KiB on Linux
    std::printf("total-ms %.1f\nlongest-step-ms %.1f\nsteps %zu\npages %lld\npeak-kib %ld\n",
                ms(times.back() - times.front()), longest, times.size() - 1,
                static_cast<long long>(pages), usage.ru_maxrss);
    return 0;
}
