#pragma once

#include <QHash>
#include <QObject>
#include <QRectF>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// Which of the filter bar's two dropdown menus is open.
enum class FilterMenu { none, collections, types };

// The two dropdown buttons of the filter bar; the key of their published rectangles.
enum class DropdownKind { collections, types };

inline size_t qHash(DropdownKind kind, size_t seed = 0) noexcept
{
    return ::qHash(int(kind), seed);
}

// The rectangles of the dropdown buttons on screen, in the coordinates of the popup's root view, so the overlay can
// place the open panel under its button.
using DropdownAnchors = QHash<DropdownKind, QRectF>;

// Merges the rectangles a later button published into those gathered so far; the later one wins for the same kind.
void mergeDropdownAnchors(DropdownAnchors& gathered, const DropdownAnchors& later);

// The state shared by the filter bar, the filter menu overlay and the root view's menu commands: the open menu, the
// text typed into the collections menu's filter field, the keyboard-highlighted row of the open menu and the clip
// count of the collections menu's paste-target row. The root view owns one for its whole life. Main thread only.
//
// Every setter announces its write, also of an equal value. The one rule: a real change of the filter text puts the
// highlight back on row 0 ("All Collections", which always exists), so the highlight is always on a row the user
// sees. Rows are numbered from 0 at the top of the open menu; the session never holds -1.
class FilterMenuSession : public QObject {
    Q_OBJECT

public:
    explicit FilterMenuSession(QObject* parent = nullptr);

    FilterMenu openMenu() const;
    void setOpenMenu(FilterMenu menu);

    const QString& collectionFilterText() const;
    void setCollectionFilterText(const QString& text);

    int menuHighlight() const;
    void setMenuHighlight(int row);

    // The clip count last computed for the paste-target row; none while not yet computed.
    std::optional<int> menuTargetCount() const;
    void setMenuTargetCount(std::optional<int> count);

    // Opens or switches the menu. Clears a non-empty filter text when asked, then asks for the row to highlight (so
    // the function sees the cleared text), then stores that row, then the menu: whoever reacts to the menu opening
    // finds the text and highlight final. Only fields whose value changes are written.
    void present(FilterMenu menu, bool clearCollectionFilter, const std::function<int()>& highlight);

Q_SIGNALS:
    void openMenuChanged();
    void collectionFilterTextChanged();
    void menuHighlightChanged();
    void menuTargetCountChanged();

private:
    FilterMenu m_openMenu = FilterMenu::none;
    QString m_collectionFilterText;
    int m_menuHighlight = 0;
    std::optional<int> m_menuTargetCount;
};

} // namespace tovanel
