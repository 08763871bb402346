#pragma once

#include "generated/version.h"

// The version line, addresses and names the HELP and ABOUT messages give. The artwork paints the
// same web address and authors' names, so a change here needs a matching change to the picture.
namespace quillane::about {

// The version number comes from the build; "Beta" is the product's stage, written here.
inline constexpr char kVersionLine[] = "Quillane - Ver " QUILLANE_VERSION " Beta";
inline constexpr char kHelpPage[] = "www.quillane.org/help";
inline constexpr char kSite[] = "www.quillane.org";
inline constexpr char kEmail[] = "team@quillane.org";
inline constexpr char kAuthors[] = "M. ARDEN & T. VOSS";

}  // namespace quillane::about
