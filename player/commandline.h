#pragma once

#include <QString>
#include <QStringList>
#include <optional>

#include "desktop/commandline.h"

namespace quillane {

// What the player's command line asks for, read with QCommandLineParser. It runs nothing:
// main does what it says.
struct CommandLine {
    enum class Mode {
        Window,  // the window, with file opened at start when one is named
        Render,  // the writers' preview of file into folder, without a window
    };
    Mode mode = Mode::Window;
    QString file;
    QString folder;
    QString screenshot;  // a PNG the window is saved to once drawn, before the program quits
    int codePage = 0;  // --codepage: the page the questionnaire's texts are in; 0 for the system's
    int question = 1;  // --question: the question (from 1) file is opened at
    // Help, version or a usage error, printed instead of starting.
    std::optional<Printout> printout;
};

// Reads the arguments, the program's own name first. Needs the application object for the
// program's name and version.
CommandLine readCommandLine(const QStringList& arguments);

}  // namespace quillane
