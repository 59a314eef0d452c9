#pragma once

#include "core/ClipboardFilter.h"
#include "core/keys/PopupBindings.h"

#include <QHash>
#include <QList>
#include <QString>

#include <optional>

namespace tovanel {

// One row of the type menu as the dropdown row draws it.
struct TypeMenuRow {
    ClipboardFilter filter;
    QString systemImage;
    QString title;
    std::optional<qint64> count; // none for 0 and while the menu is closed
    std::optional<QString> shortcut; // the live chord's key caps; none when cleared
    bool selected = false;
    bool highlighted = false;
    bool dimmed = false;
};

// The filter the menu last showed while open. While the panel fades out after a pick it keeps its check mark there,
// though the model's filter has already moved on. Plain state: writing it redraws nothing.
class TypeMenuLatch {
public:
    // The filter to check: the model's while open (and remembered), the remembered one while closed.
    ClipboardFilter selectedFilter(bool isOpen, const ClipboardFilter& modelFilter);
    const ClipboardFilter& filter() const { return m_filter; }

private:
    ClipboardFilter m_filter = ClipboardFilter::all();
};

// The seven rows in menu order (all, text, image, link, file, color, code). `counts` is empty while closed; row
// `highlight` is marked (-1: none).
QList<TypeMenuRow> typeMenuRows(bool isOpen, int highlight, const QHash<ClipboardFilter, qint64>& counts,
    const ClipboardFilter& selected, const PopupBindings& bindings);

} // namespace tovanel
