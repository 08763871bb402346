#pragma once

#include <QByteArray>
#include <functional>
#include <optional>

#include "tools/writer/glyphtexts.h"

namespace writer {

// The PDF Qt wrote, with the text a reader copies, searches or hears made the text that was
// drawn. Qt names each glyph of an embedded font by the lowest character the font's own table
// gives it (a radical for an ideograph, a presentation form for an Arabic letter, "ﬀ" for "ff"),
// and a glyph missing from that table (a mark moved over another, a form shaping made) by none.
// Here each font's map from glyphs to text (its ToUnicode map) is written anew from what the
// glyphs were drawn for; where one glyph was drawn for two texts, each place it stands says its
// own (marked content with an ActualText). The pages' drawing is left as it is.
//
// `drawn` must be what was drawn into `pdf`, page by page and glyph by glyph in the order it was
// drawn. Where the two do not agree, or the PDF cannot be read, the PDF is given back unchanged.
// `goOn` is asked now and then, between pages and as the PDF is written; nothing when it says
// to stop.
std::optional<QByteArray> withTextLayer(const QByteArray& pdf, const GlyphTexts& drawn,
                                        const std::function<bool()>& goOn);

}  // namespace writer
