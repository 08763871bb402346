#pragma once

#include <QString>

namespace quillane {

class Form1;

// Opens the file named on the command line, at the question it names (from 1): the load is the
// window's own (Form1::openPath), then the right arrow steps to the question as a person's
// clicks would. A file that does not load is told by the window and leaves the panel on show.
void openAtStart(Form1& form, const QString& path, int question);

}  // namespace quillane
