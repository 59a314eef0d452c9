/*
 * Combines the panel's key signals with what WindowFocus reports for its window into one answer
 * about who has the keyboard. Panel signals and changes of the frontmost application both lead to
 * reconsider(), which emits a signal only when the combined state flips. Apart from that,
 * activationAsked() starts a timed check that maps the window again if the keyboard did not come,
 * and logs an error if that fails too. The request counter links the two paths: a granted keyboard
 * or a newer request ends the older checks.
 */
#include "app/PanelKeyboard.h"

#include "platform/FrontmostApplication.h"
#include "platform/Log.h"
#include "platform/WindowFocus.h"
#include "popup/views/PopupPanel.h"

#include <QTimer>

namespace tovanel {

namespace {

log::Logger focusLogger()
{
    return log::Logger(QStringLiteral("focus"));
}

} // namespace

PanelKeyboard::PanelKeyboard(WindowFocus& focus, FrontmostApplication& frontmost, QObject* parent)
    : QObject(parent)
    , m_focus(focus)
{
    connect(&frontmost, &FrontmostApplication::frontmostChanged, this, &PanelKeyboard::reconsider);
}

void PanelKeyboard::follow(PopupPanel& panel)
{
    m_panel = &panel;
    connect(&panel, &PopupPanel::becameKey, this, [this] {
        m_panelSaysKey = true;
        reconsider();
    });
    connect(&panel, &PopupPanel::resignedKey, this, [this] {
        m_panelSaysKey = false;
        reconsider();
    });
}

std::optional<bool> PanelKeyboard::desktopWord() const
{
    // winId() would create a native window just to answer, so a panel without one gives no word at
    // all.
    if (!m_panel || !m_panel->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    return m_focus.ownWindowHasKeyboard(m_panel->winId());
}

bool PanelKeyboard::isKey() const
{
    return m_panel && m_panel->isKey() && desktopWord().value_or(true);
}

void PanelKeyboard::reconsider()
{
    const std::optional<bool> desktop = desktopWord();
    // Here an unknown word does not count as a grant, unlike in the line for the key state below.
    if (desktop.value_or(false)) {
        ++m_request; // granted: what comes later (a paste handing the keyboard on) is no refusal
    }
    // Qt's word as its signals told it (every one of them is a change there), held back while the desktop disagrees.
    const bool key = m_panelSaysKey && desktop.value_or(true);
    if (key == m_told) {
        return;
    }
    // Stored before the signal goes out, so a slot that leads back here compares with the new
    // state and does not emit again.
    m_told = key;
    if (key) {
        Q_EMIT becameKey();
    } else {
        Q_EMIT resignedKey();
    }
}

void PanelKeyboard::activationAsked(std::function<bool()> stillWanted)
{
    ++m_request;
    if (!desktopWord().has_value()) {
        return;
    }
    checkGrant(std::move(stillWanted), false);
}

void PanelKeyboard::checkGrant(std::function<bool()> stillWanted, bool mappedAgain)
{
    QPointer<PanelKeyboard> self(this);
    const quint64 request = m_request;
    QTimer::singleShot(mappedAgain ? kMappedGrantMs : kGrantMs, this, [self, request, stillWanted, mappedAgain] {
        // An unknown word counts as granted, so only a clear no from the desktop leads to mapping
        // the window again.
        if (!self || self->m_request != request || !self->m_panel || !stillWanted()
            || self->desktopWord().value_or(true)) {
            return;
        }
        const quint64 window = self->m_panel->winId();
        if (mappedAgain) {
            focusLogger().error(QStringLiteral("the desktop gave the popup no keyboard, not even to its window mapped "
                                               "again: keys typed now go to the window in front"));
            return;
        }
        focusLogger().info(
            QStringLiteral("the desktop did not activate the popup within %1 ms: its window is mapped again")
                .arg(kGrantMs));
        self->m_focus.mapAgain(window);
        self->checkGrant(stillWanted, true);
    });
}

} // namespace tovanel
