#pragma once

// Steps shared by the tests that drive the settings window and its backup sheets by hand: clicks at points of the
// screen, buttons found by the words they show, new windows of tovanel's, and the file dialogs filled in by keyboard.

#include "E2eDesktop.h"
#include "E2eSupport.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel::e2e {

// The lowest word read as `word` (buttons sit below titles and texts), the rightmost of a line; with `exact`, only a
// word read exactly so ("Delete", not "Delete?").
std::optional<ScreenWord> lowestWord(const QList<ScreenWord>& words, const QString& word, bool exact = false);
// The highest word read as `word` whose middle lies right of `fromX` (a row's button, not its title at the left).
std::optional<ScreenWord> highestWordRightOf(const QList<ScreenWord>& words, const QString& word, int fromX);

// The process's visible window with exactly that title, once one shows; absent when none shows in time.
std::optional<quint64> waitForWindowNamed(qint64 pid, const QString& title, int timeoutMs = 20000);

// Scrolls the window's content with the wheel, from its top down, until the words read there satisfy the condition;
// the words of that view, or absent when the foot came without them.
std::optional<QList<ScreenWord>> scrollUntil(
    quint64 window, const QRect& area, const std::function<bool(const QList<ScreenWord>&)>& condition);

// The primary button of a backup sheet: the filled button at its lower right (inset 20, 30 high).
QPoint sheetPrimaryButton(const QRect& sheet);
// Its "Cancel" at the lower left.
QPoint sheetCancelButton(const QRect& sheet);

// Makes the window the active one, raised over its parent, once the desktop says so; false when it does not in time.
bool activateWindow(quint64 window);

// Gives the window the keyboard (waiting until the desktop says it has it), then types the text into its focused
// field.
void typeIntoWindow(quint64 window, const QString& text);

// Fills a file dialog of the process (a save or an open dialog, the name field focused) with a whole path and
// accepts it; false when the dialog is still up after repeated tries.
bool answerFileDialog(qint64 pid, quint64 dialog, const QString& path);

} // namespace tovanel::e2e
