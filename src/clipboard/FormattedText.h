#pragma once

#include "clipboard/PasteboardReader.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace tovanel::FormattedText {

// The text a formatted copy renders to, for a copy that offers no plain text of its own (a page offered only as
// HTML, a document only as RTF): without it such a copy would carry nothing the history can keep.

// The text of HTML bytes as a browser shows it (paragraphs and breaks as line breaks; markup, scripts and
// pictures left out).
// The encoding comes from a byte-order mark or a charset declaration, else UTF-8.
// Of markup longer than renderedHtmlByteLimit bytes only that first part is rendered, up to the last tag it begins:
// the rendering is done as the copy is taken, on the GUI thread, at a quarter of a second a megabyte, and a page
// copied whole may weigh tens of megabytes. The copy's full markup is still kept as its formatted alternate.
inline constexpr qsizetype renderedHtmlByteLimit = qsizetype(1) << 20;
QString fromHtml(const QByteArray& html);

// The text of RTF bytes: the body's characters, paragraphs and line breaks, with font tables, style sheets,
// pictures and other hidden groups left out. \'hh escapes are read as Windows-1252, \uN as Unicode.
QString fromRtf(const QByteArray& rtf);

// The rendered text of the pasteboard's HTML, else of its RTF; nothing when it offers neither.
std::optional<QString> renderedText(const PasteboardReader& pasteboard);

} // namespace tovanel::FormattedText
