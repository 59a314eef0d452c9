/*
 * Turns a set of hint groups into child widgets and lays them out in one row that sheds groups as
 * the width shrinks. New groups go through setGroups to rebuild, which replaces every item and
 * ends in place; a resize or an environment change runs place alone over the same items. The items
 * list is the shared state: idealWidth measures it, place shows, hides and positions it, and
 * shownHints reads back what place left showing.
 */
#include "detail/DetailFooter.h"

#include "core/keys/KeyDisplay.h"
#include "detail/DetailFindCounter.h"
#include "popup/views/header/FooterHint.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

namespace tovanel {

namespace {

constexpr double kSpacing = 8;

FooterHint* makeHint(const DetailFooterHint& hint, QWidget* parent)
{
    // The key text is converted only for the widget, so m_groups keeps the caps as the host gave
    // them and setGroups compares like with like.
    return new FooterHint(displayKeyText(hint.cap), hint.label, parent);
}

} // namespace

// Building at once puts the Back hint in the row before the first setGroups call.
DetailFooter::DetailFooter(std::function<void()> onFindNext, QWidget* parent)
    : QWidget(parent)
    , m_onFindNext(std::move(onFindNext))
{
    setObjectName(QStringLiteral("detail.footer"));
    rebuild();
}

void DetailFooter::setGroups(const DetailFooterGroups& groups)
{
    // Equal groups keep the existing widgets, since the page calls this on each sync with an
    // entry, whether or not the hints changed.
    if (groups == m_groups && !m_items.isEmpty())
        return;
    m_groups = groups;
    rebuild();
}

void DetailFooter::rebuild()
{
    for (const Item& item : m_items)
        delete item.widget;
    m_items.clear();
    auto add = [this](QWidget* widget, Item::Group group) {
        widget->setParent(this);
        m_items.append({widget, group});
    };
    if (!m_groups.copy.isEmpty()) {
        // Each copy hint brings its own separator, so two hints make four items, all switched
        // together by the row's copy flag.
        for (const DetailFooterHint& hint : m_groups.copy) {
            add(new FooterSeparator, Item::Group::copy);
            add(makeHint(hint, nullptr), Item::Group::copy);
        }
    }
    if (m_groups.web) {
        add(new FooterSeparator, Item::Group::web);
        add(makeHint(*m_groups.web, nullptr), Item::Group::web);
    }
    // The status gates the whole group: a nextMatch without a findStatus adds nothing, while a
    // status without a nextMatch still shows the counter.
    if (m_groups.findStatus) {
        add(new FooterSeparator, Item::Group::find);
        if (m_groups.nextMatch) {
            ButtonStyle style;
            style.surface = ButtonStyle::Rounded {5};
            style.labelPadding = 3;
            style.pressScale = 0.97;
            style.hoverBrighten = 0.1;
            auto* button = new TovanelButton(style);
            button->setContent(makeHint(*m_groups.nextMatch, nullptr));
            button->setObjectName(QStringLiteral("detail.footer.findNext"));
            connect(button, &QAbstractButton::clicked, this, [this] {
                if (m_onFindNext)
                    m_onFindNext();
            });
            add(button, Item::Group::find);
        }
        auto* badge = new DetailFindCounter(11.5, Qt::AlignLeft);
        badge->setObjectName(QStringLiteral("detail.footer.findCounter"));
        badge->setText(detailFindCounterText(
            m_groups.findStatus->count, m_groups.findStatus->current, m_groups.findStatus->overflow));
        add(badge, Item::Group::find);
    }
    auto* back = makeHint(detailFooterBackHint(), nullptr);
    back->setObjectName(QStringLiteral("detail.footer.back"));
    add(back, Item::Group::back);
    for (const Item& item : m_items)
        item.widget->show();
    place();
}

double DetailFooter::idealWidth(const DetailFooterRowSwitches& row) const
{
    double width = 0;
    int count = 0;
    for (const Item& item : m_items) {
        // This test must match the one in place(), or the width measured would belong to a
        // different set of items than the one laid out.
        const bool in = item.group == Item::Group::back || (item.group == Item::Group::copy && row.copy)
            || (item.group == Item::Group::web && row.web) || (item.group == Item::Group::find && row.find);
        if (!in)
            continue;
        if (item.group == Item::Group::back && count > 0)
            width += kSpacing; // the spacer's least length before Back
        else if (count > 0)
            width += kSpacing;
        // For widths 10, 50 and 40, the last being Back, the sum is 10 + 8 + 50 + 8 + 40 = 116.
        width += item.widget->sizeHint().width();
        ++count;
    }
    return width;
}

void DetailFooter::place()
{
    const QList<DetailFooterRowSwitches>& rows = detailFooterRows();
    // The last row is the fallback when none fits; otherwise the first fitting row wins, so the
    // order of detailFooterRows() sets the preference.
    m_shown = rows.last();
    for (const DetailFooterRowSwitches& row : rows) {
        if (idealWidth(row) <= width()) {
            m_shown = row;
            break;
        }
    }
    double x = 0;
    for (const Item& item : m_items) {
        const bool in = item.group == Item::Group::back || (item.group == Item::Group::copy && m_shown.copy)
            || (item.group == Item::Group::web && m_shown.web) || (item.group == Item::Group::find && m_shown.find);
        item.widget->setVisible(in);
        if (!in)
            continue;
        const QSize size = item.widget->sizeHint();
        const int y = (height() - size.height()) / 2;
        if (item.group == Item::Group::back) {
            // Back is set from the right edge and does not advance x; the clamp keeps its start on
            // screen when the footer is narrower than the hint.
            item.widget->setGeometry(std::max(0, width() - size.width()), y, size.width(), size.height());
            continue;
        }
        item.widget->setGeometry(int(x), y, size.width(), size.height());
        x += size.width() + kSpacing;
    }
}

QList<DetailFooterHint> DetailFooter::shownHints() const
{
    QList<DetailFooterHint> hints;
    for (const Item& item : m_items) {
        // isHidden() reads the item's own flag as set by place(), so the answer holds even while
        // the footer itself is not on screen.
        if (item.widget->isHidden())
            continue;
        // Plain hints are read directly, but the Next match hint sits inside a button and has to
        // be taken from its content.
        if (auto* hint = qobject_cast<FooterHint*>(item.widget))
            hints.append({hint->cap(), hint->label()});
        else if (auto* button = qobject_cast<TovanelButton*>(item.widget))
            if (auto* inner = qobject_cast<FooterHint*>(button->content()))
                hints.append({inner->cap(), inner->label()});
    }
    return hints;
}

void DetailFooter::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    place();
}

bool DetailFooter::event(QEvent* event)
{
    // place() asks for the size hints afresh, so the row is chosen and positioned again without
    // rebuilding the widgets.
    if (event->type() == EnvironmentChangeEvent::eventType())
        place();
    return QWidget::event(event);
}

} // namespace tovanel
