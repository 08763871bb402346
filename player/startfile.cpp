#include "player/startfile.h"

#include "window/form1.h"

namespace quillane {

void openAtStart(Form1& form, const QString& path, int question) {
    form.openPath(path);
    // After a failed load the page is not on show, and its arrow is not there to click. A load
    // that went through shows the first question.
    if (form.player().fileerr()) return;
    for (int shown = 1; shown < question; ++shown) form.Label8_Click();
}

}  // namespace quillane
