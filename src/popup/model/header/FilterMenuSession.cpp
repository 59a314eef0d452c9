/*
 * Keeps the filter menus' shared state in plain fields whose setters store first and signal
 * afterwards. Changing the text also resets the highlight, and opening a menu is one ordered
 * sequence built on these setters. With direct connections the listeners run inside the setter, so
 * the order of writes is the order they observe.
 */
#include "popup/model/header/FilterMenuSession.h"

#include <QCoreApplication>
#include <QThread>

namespace tovanel {

namespace {

void assertOnMainThread()
{
    // Q_ASSERT_X vanishes when QT_NO_DEBUG is defined, so callers must keep to the main thread
    // themselves.
    Q_ASSERT_X(
        QCoreApplication::instance() != nullptr && QThread::currentThread() == QCoreApplication::instance()->thread(),
        "FilterMenuSession", "used off the main thread");
}

} // namespace

void mergeDropdownAnchors(DropdownAnchors& gathered, const DropdownAnchors& later)
{
    for (auto it = later.cbegin(); it != later.cend(); ++it)
        gathered.insert(it.key(), it.value());
}

FilterMenuSession::FilterMenuSession(QObject* parent)
    : QObject(parent)
{ }

FilterMenu FilterMenuSession::openMenu() const
{
    assertOnMainThread();
    return m_openMenu;
}

void FilterMenuSession::setOpenMenu(FilterMenu menu)
{
    assertOnMainThread();
    m_openMenu = menu;
    Q_EMIT openMenuChanged();
}

const QString& FilterMenuSession::collectionFilterText() const
{
    assertOnMainThread();
    return m_collectionFilterText;
}

void FilterMenuSession::setCollectionFilterText(const QString& text)
{
    assertOnMainThread();
    const bool changed = text != m_collectionFilterText;
    m_collectionFilterText = text;
    Q_EMIT collectionFilterTextChanged();
    // An index kept from before typing would point at whichever row now sits there, or past the last one.
    if (changed)
        setMenuHighlight(0);
}

int FilterMenuSession::menuHighlight() const
{
    assertOnMainThread();
    return m_menuHighlight;
}

void FilterMenuSession::setMenuHighlight(int row)
{
    assertOnMainThread();
    m_menuHighlight = row;
    Q_EMIT menuHighlightChanged();
}

std::optional<int> FilterMenuSession::menuTargetCount() const
{
    assertOnMainThread();
    return m_menuTargetCount;
}

void FilterMenuSession::setMenuTargetCount(std::optional<int> count)
{
    assertOnMainThread();
    m_menuTargetCount = count;
    Q_EMIT menuTargetCountChanged();
}

void FilterMenuSession::present(FilterMenu menu, bool clearCollectionFilter, const std::function<int()>& highlight)
{
    assertOnMainThread();
    // Clearing resets the highlight before the callback picks its row: from row 3 with text typed,
    // a callback returning 2 makes the highlight signal fire for 0 and then for 2.
    if (clearCollectionFilter && !m_collectionFilterText.isEmpty())
        setCollectionFilterText(QString());
    // An empty function means row 0.
    const int row = highlight ? highlight() : 0;
    if (m_menuHighlight != row)
        setMenuHighlight(row);
    // Presenting the menu that is already open sends no openMenuChanged.
    if (m_openMenu != menu)
        setOpenMenu(menu);
}

} // namespace tovanel
