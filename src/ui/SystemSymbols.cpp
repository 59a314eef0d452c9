#include "ui/SystemSymbols.h"

#include "ui/UiFont.h"

#include <QImage>
#include <QPainter>
#include <QPen>

#include <algorithm>
#include <array>
#include <utility>

namespace tovanel {

namespace {

struct SymbolEntry {
    const char16_t* name;
    char32_t glyph;
};

// Sorted by name (checked by the tests), so a look-up is a binary search. Glyphs are code points of Material Icons;
// where the font has no exact twin, the nearest shape that says the same thing.
constexpr std::array kSymbols {
    SymbolEntry {u"app.dashed", 0xe3c2}, // crop_free
    SymbolEntry {u"arrow.counterclockwise.circle.fill", 0xe8b3}, // restore
    SymbolEntry {u"arrow.down", 0xe5db}, // arrow_downward
    SymbolEntry {u"arrow.down.to.line", 0xe258}, // vertical_align_bottom
    SymbolEntry {u"arrow.up", 0xe5d8}, // arrow_upward
    SymbolEntry {u"arrow.up.forward.app", 0xe89e}, // open_in_new
    SymbolEntry {u"arrow.up.left.and.arrow.down.right", 0xf1ce}, // open_in_full
    SymbolEntry {u"arrow.up.to.line", 0xe25a}, // vertical_align_top
    SymbolEntry {u"bolt", 0xea0b}, // bolt
    SymbolEntry {u"bolt.fill", 0xea0b}, // bolt
    SymbolEntry {u"bookmark", 0xe867}, // bookmark_border
    SymbolEntry {u"checkmark", 0xe5ca}, // check
    SymbolEntry {u"checkmark.circle", 0xe92d}, // check_circle_outline
    SymbolEntry {u"checkmark.circle.fill", 0xe86c}, // check_circle
    SymbolEntry {u"checkmark.shield.fill", 0xe8e8}, // verified_user
    SymbolEntry {u"checkmark.square.fill", 0xe834}, // check_box
    SymbolEntry {u"chevron.down", 0xe5cf}, // expand_more
    SymbolEntry {u"chevron.left", 0xe5cb}, // chevron_left
    SymbolEntry {u"chevron.left.forwardslash.chevron.right", 0xe86f}, // code
    SymbolEntry {u"chevron.right", 0xe5cc}, // chevron_right
    SymbolEntry {u"chevron.up", 0xe5ce}, // expand_less
    SymbolEntry {u"chevron.up.chevron.down", 0xe5d7}, // unfold_more
    SymbolEntry {u"clipboard", 0xe14f}, // content_paste
    SymbolEntry {u"command", 0xe312}, // keyboard
    SymbolEntry {u"cursorarrow", 0xe569}, // near_me
    SymbolEntry {u"doc", 0xe24d}, // insert_drive_file
    SymbolEntry {u"doc.fill", 0xe24d}, // insert_drive_file
    SymbolEntry {u"doc.on.clipboard", 0xe14f}, // content_paste
    SymbolEntry {u"doc.on.doc", 0xe14d}, // content_copy
    SymbolEntry {u"doc.plaintext", 0xe873}, // description
    SymbolEntry {u"doc.text", 0xe873}, // description
    SymbolEntry {u"exclamationmark.triangle.fill", 0xe002}, // warning
    SymbolEntry {u"eye", 0xe8f4}, // visibility
    SymbolEntry {u"folder", 0xe2c7}, // folder
    SymbolEntry {u"folder.badge.questionmark", 0xe2c8}, // folder_open
    SymbolEntry {u"gearshape", 0xe8b8}, // settings
    SymbolEntry {u"hand.raised", 0xe925}, // pan_tool
    SymbolEntry {u"info.circle", 0xe88f}, // info_outline
    SymbolEntry {u"internaldrive", 0xe1db}, // storage
    SymbolEntry {u"keyboard", 0xe312}, // keyboard
    SymbolEntry {u"line.3.horizontal.decrease", 0xe152}, // filter_list
    SymbolEntry {u"line.3.horizontal.decrease.circle", 0xef4f}, // filter_alt
    SymbolEntry {u"link", 0xe157}, // link
    SymbolEntry {u"list.bullet", 0xe241}, // format_list_bulleted
    SymbolEntry {u"lock.shield", 0xe32a}, // security
    SymbolEntry {u"macwindow", 0xe069}, // web_asset
    SymbolEntry {u"macwindow.on.rectangle", 0xe3e0}, // filter_none
    SymbolEntry {u"magnifyingglass", 0xe8b6}, // search
    SymbolEntry {u"paintpalette", 0xe40a}, // palette
    SymbolEntry {u"pause.circle", 0xe036}, // pause_circle_outline
    SymbolEntry {u"pencil", 0xe3c9}, // edit
    SymbolEntry {u"photo", 0xe3f4}, // image
    SymbolEntry {u"photo.on.rectangle", 0xe413}, // photo_library
    SymbolEntry {u"pin", 0xf10d}, // push_pin
    SymbolEntry {u"pin.fill", 0xf10d}, // push_pin
    SymbolEntry {u"pin.slash", 0xf10d}, // push_pin, crossed out when drawn (the font has no such glyph)
    SymbolEntry {u"play.fill", 0xe037}, // play_arrow
    SymbolEntry {u"plus", 0xe145}, // add
    SymbolEntry {u"plus.circle.fill", 0xe147}, // add_circle
    SymbolEntry {u"questionmark.circle", 0xe8fd}, // help_outline
    SymbolEntry {u"rectangle.center.inset.filled", 0xe3b4}, // center_focus_strong
    SymbolEntry {u"rectangle.inset.filled.on.rectangle", 0xe8aa}, // picture_in_picture
    SymbolEntry {u"rectangle.stack", 0xe53b}, // layers
    SymbolEntry {u"slash.circle", 0xe14b}, // block
    SymbolEntry {u"slider.horizontal.3", 0xe429}, // tune
    SymbolEntry {u"square", 0xe835}, // check_box_outline_blank
    SymbolEntry {u"square.and.arrow.down", 0xe2c4}, // file_download
    SymbolEntry {u"square.and.arrow.up", 0xe6b8}, // ios_share
    SymbolEntry {u"square.and.pencil", 0xe745}, // edit_note
    SymbolEntry {u"square.grid.2x2", 0xe9b0}, // grid_view
    SymbolEntry {u"text.magnifyingglass", 0xe880}, // find_in_page
    SymbolEntry {u"text.quote", 0xe244}, // format_quote
    SymbolEntry {u"text.viewfinder", 0xe5fa}, // document_scanner
    SymbolEntry {u"trash", 0xe872}, // delete
    SymbolEntry {u"trash.fill", 0xe872}, // delete
    SymbolEntry {u"tray", 0xe156}, // inbox
    SymbolEntry {u"tray.and.arrow.down", 0xe168}, // move_to_inbox
    SymbolEntry {u"tray.and.arrow.down.fill", 0xe168}, // move_to_inbox
    SymbolEntry {u"tray.full", 0xe97f}, // all_inbox
    SymbolEntry {u"xmark", 0xe5cd}, // close
    SymbolEntry {u"xmark.circle.fill", 0xe5c9}, // cancel
};

bool nameLess(const SymbolEntry& entry, QStringView name)
{
    return QStringView(entry.name) < name;
}

} // namespace

std::optional<char32_t> symbolGlyph(QStringView name)
{
    const auto it = std::lower_bound(kSymbols.begin(), kSymbols.end(), name, nameLess);
    if (it == kSymbols.end() || QStringView(it->name) != name) {
        return std::nullopt;
    }
    return it->glyph;
}

QString symbolFontFamily()
{
    return QStringLiteral("Material Icons");
}

QFont symbolFont(double size)
{
    QFont font(symbolFontFamily());
    font.setPointSizeF(qtPointSizeForLogicalPixels(size));
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

bool drawSymbol(QPainter& painter, const QRectF& rect, QStringView name, double size, const QColor& color)
{
    const auto glyph = symbolGlyph(name);
    if (!glyph) {
        return false;
    }
    const char32_t codePoint = *glyph;
    const QString text = QString::fromUcs4(&codePoint, 1);
    if (!name.endsWith(u".slash")) {
        painter.save();
        painter.setFont(symbolFont(size));
        painter.setPen(color);
        painter.drawText(rect, Qt::AlignCenter, text);
        painter.restore();
        return true;
    }
    // A crossed-out symbol: the glyph with a diagonal stroke from its top left to its bottom right, a clear gap cut
    // along the stroke so it reads as struck through on any background. Drawn in a layer of its own, then laid over.
    const qreal ratio = painter.device() != nullptr ? painter.device()->devicePixelRatioF() : 1.0;
    QImage layer((rect.size() * ratio).toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    layer.setDevicePixelRatio(ratio);
    layer.fill(Qt::transparent);
    {
        QPainter glyphPainter(&layer);
        glyphPainter.setRenderHint(QPainter::Antialiasing);
        glyphPainter.setFont(symbolFont(size));
        glyphPainter.setPen(color);
        const QRectF local(QPointF(0, 0), rect.size());
        glyphPainter.drawText(local, Qt::AlignCenter, text);
        const QPointF centre = local.center();
        const qreal reach = size * 0.42;
        const QPointF from = centre + QPointF(-reach, -reach);
        const QPointF to = centre + QPointF(reach, reach);
        const qreal stroke = std::max(1.0, size / 12.0);
        glyphPainter.setCompositionMode(QPainter::CompositionMode_Clear);
        glyphPainter.setPen(QPen(Qt::transparent, stroke * 3, Qt::SolidLine, Qt::RoundCap));
        glyphPainter.drawLine(from + QPointF(stroke, -stroke) * 0.5, to + QPointF(stroke, -stroke) * 0.5);
        glyphPainter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        glyphPainter.setPen(QPen(color, stroke, Qt::SolidLine, Qt::RoundCap));
        glyphPainter.drawLine(from, to);
    }
    painter.drawImage(rect.topLeft(), layer);
    return true;
}

} // namespace tovanel
