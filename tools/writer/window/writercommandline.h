#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "desktop/commandline.h"

namespace writer {

// What the writer's command line asks for, read with QCommandLineParser. It runs nothing:
// main does what it says.
struct WriterCommandLine {
    // Help, version or a usage error, printed instead of starting.
    std::optional<quillane::Printout> printout;
    QString file;  // a source or questionnaire file to open at start
    // --codepage: the page a questionnaire file's texts are read in; 0 for the system's. A file
    // named here is opened in it without asking, as a command line cannot wait for an answer.
    int codePage = 0;
    // A PNG the window is saved to once drawn, before the program quits; with the question
    // (from 1) or the results page on show.
    QString screenshot;
    int question = 1;
    bool results = false;
    // A PDF of the file's form (or, with key, its scoring key) written to pdf, with no window.
    QString pdf;
    bool key = false;
};

// Reads the arguments, the program's own name first. Needs the application object for the
// program's name and version.
WriterCommandLine readWriterCommandLine(const QStringList& arguments);

}  // namespace writer
