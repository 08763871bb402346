#pragma once

#include <QFont>

namespace quillane {

// The window's fonts under the names its design gives them. Those typefaces are not free, so
// installFontSubstitutes() maps each name to an open font that Debian packages (see
// scripts/packages.txt); the code keeps asking for the design's names.
inline constexpr char kZurich[] = "Zurich LtCn BT";  // a condensed sans
inline constexpr char kQuorum[] = "Quorum Lt BT";    // a light serif
inline constexpr char kAharoni[] = "Aharoni";        // a bold sans with Hebrew letters

// Registers the replacements once per process; later calls do nothing.
void installFontSubstitutes();

// A font of the given family whose em height is pixelSize pixels, so the text fits the
// artwork at any dots-per-inch setting.
QFont designFont(const char* family, int pixelSize, bool bold = false, bool underline = false);

}  // namespace quillane
