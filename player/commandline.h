#pragma once

#include <QString>
#include <QStringList>

namespace quillane {

// What the player's command line asks for, read with QCommandLineParser. It runs nothing:
// main does what it says.
struct CommandLine {
    enum class Mode {
        Window,  // the window, with file opened at start when one is named
        Render,  // the writers' preview of file into folder, without a window
        Print,   // print text (help, version or a usage error) and exit with status
    };
    Mode mode = Mode::Window;
    QString file;
    QString folder;
    QString screenshot;  // a PNG the window is saved to once drawn, before the program quits
    QString text;
    int codePage = 0;  // --codepage: the page the questionnaire's texts are in; 0 for the system's
    int question = 1;  // --question: the question (from 1) file is opened at
    int status = 0;    // for Print: 0 for help and version (standard output), 2 for a usage error
};

// Reads the arguments, the program's own name first. Needs the application object for the
// program's name and version.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace quillane
