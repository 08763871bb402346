#pragma once

// The addresses and names the HELP and ABOUT messages give. The artwork paints the same web
// address and authors' names, so a change here needs a matching change to the picture.
namespace quillane::about {

inline constexpr char kVersionLine[] = "Quillane - Ver 0.93 Beta";
inline constexpr char kHelpPage[] = "www.quillane.org/help";
inline constexpr char kSite[] = "www.quillane.org";
inline constexpr char kEmail[] = "team@quillane.org";
inline constexpr char kAuthors[] = "M. ARDEN & T. VOSS";

}  // namespace quillane::about
