#pragma once

#include "detail/model/DetailFooterHints.h"

#include <QWidget>

#include <functional>

namespace tovanel {

class FooterHint;
class FooterSeparator;

// The detail page's row of key hints inside the footer shell: the copy hints, the web verb, the find group and
// "← Back" at the right end. It shows the widest row of detailFooterRows() that fits its width, so as the popup
// narrows the web hint goes first, then the copy hints, then the find group; Back stays. Hints are drawn as users
// read them on Linux (⌘C as "Ctrl+C"). Only the Next match hint acts (onFindNext).
class DetailFooter final : public QWidget {
    Q_OBJECT
public:
    explicit DetailFooter(std::function<void()> onFindNext, QWidget* parent = nullptr);

    void setGroups(const DetailFooterGroups& groups);
    const DetailFooterGroups& groups() const { return m_groups; }

    // The row shown at the current width.
    DetailFooterRowSwitches shownRow() const { return m_shown; }
    // The hints on screen now, in order.
    QList<DetailFooterHint> shownHints() const;
    // The width a row needs.
    double idealWidth(const DetailFooterRowSwitches& row) const;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    void rebuild();
    void place();

    std::function<void()> m_onFindNext;
    DetailFooterGroups m_groups;
    DetailFooterRowSwitches m_shown;
    struct Item {
        QWidget* widget = nullptr;
        enum class Group { copy, web, find, back } group = Group::back;
    };
    QList<Item> m_items;
};

} // namespace tovanel
