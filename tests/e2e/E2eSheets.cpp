/*
 * Finds and works the windows of the process under test from outside, by recognised words, fixed
 * insets and synthetic mouse and keyboard input. The word pickers and button points only compute
 * from what the caller has already read; the other functions act through xdotool and poll with
 * waitUntil(), whose limits are stretched in an instrumented build. Synthetic typing goes to
 * whatever window has the keyboard, so activateWindow() runs before text or keys are sent.
 */
#include "E2eSheets.h"

#include <QThread>

namespace tovanel::e2e {

std::optional<ScreenWord> lowestWord(const QList<ScreenWord>& words, const QString& word, bool exact)
{
    std::optional<ScreenWord> found;
    for (const ScreenWord& candidate : words) {
        const bool matches
            = exact ? candidate.text == word : lettersAndDigits(candidate.text) == lettersAndDigits(word);
        if (!matches)
            continue;
        // Recognition gives words of one line slightly different tops, hence the 4 pixels. With
        // the found word at y 100, a match further right at y 97 counts as the same line and wins;
        // one at y 95 does not.
        if (!found || candidate.box.y() > found->box.bottom()
            || (candidate.box.y() >= found->box.y() - 4 && candidate.box.x() > found->box.x()))
            found = candidate;
    }
    return found;
}

std::optional<ScreenWord> highestWordRightOf(const QList<ScreenWord>& words, const QString& word, int fromX)
{
    std::optional<ScreenWord> found;
    for (const ScreenWord& candidate : words) {
        if (lettersAndDigits(candidate.text) != lettersAndDigits(word) || candidate.box.center().x() <= fromX)
            continue;
        if (!found || candidate.box.y() < found->box.y())
            found = candidate;
    }
    return found;
}

std::optional<quint64> waitForWindowNamed(qint64 pid, const QString& title, int timeoutMs)
{
    std::optional<quint64> found;
    waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(pid)) {
                const std::optional<QString> name = xdotool({QStringLiteral("getwindowname"), QString::number(window)});
                // The name comes back with a line end, which is trimmed before the comparison.
                if (name && name->trimmed() == title) {
                    found = window;
                    return true;
                }
            }
            return false;
        },
        timeoutMs);
    return found;
}

std::optional<QList<ScreenWord>> scrollUntil(
    quint64 window, const QRect& area, const std::function<bool(const QList<ScreenWord>&)>& condition)
{
    xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(window)});
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(area.center().x()),
        QString::number(area.center().y())});
    // Button 4 is the wheel up, button 5 below the wheel down. Wheel events go to the window under
    // the pointer, so the pointer was moved to the middle of the area first.
    xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("40"), QStringLiteral("4")});
    QList<ScreenWord> previous;
    // Six notches at a time (less than a window's height); the foot is where a step changes nothing on screen.
    for (int step = 0; step < 40; ++step) {
        QList<ScreenWord> words;
        // The wheel's scroll lands within a frame or two; read until two readings agree.
        waitUntil(
            [&] {
                const QList<ScreenWord> again = readScreenWords(area);
                // The first reading is compared with an empty list, so a view with words needs at
                // least two readings, while one without words settles at once.
                const bool settled = joinedWords(again) == joinedWords(words);
                words = again;
                return settled;
            },
            5000);
        if (condition(words))
            return words;
        // The first step has no earlier view to compare with, and an empty view there would
        // otherwise pass for the foot.
        if (step > 0 && joinedWords(words) == joinedWords(previous))
            return std::nullopt;
        previous = words;
        xdotool({QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("6"), QStringLiteral("5")});
    }
    return std::nullopt;
}

QPoint sheetPrimaryButton(const QRect& sheet)
{
    // Inset 20, then 20 into the button from its right edge and 15 up, half its height: a sheet
    // with right 619 and bottom 479 gives (579, 444).
    return QPoint(sheet.right() - 20 - 20, sheet.bottom() - 20 - 15);
}

QPoint sheetCancelButton(const QRect& sheet)
{
    return QPoint(sheet.left() + 20 + 15, sheet.bottom() - 20 - 15);
}

bool activateWindow(quint64 window)
{
    return waitUntil(
        [&] {
            if (activeWindow() == window)
                return true;
            xdotool({QStringLiteral("windowactivate"), QString::number(window)});
            // A request may be lost while the desktop is busy, so it is sent again after 2 seconds
            // without effect.
            return waitUntil([&] { return activeWindow() == window; }, 2000);
        },
        15000);
}

void typeIntoWindow(quint64 window, const QString& text)
{
    activateWindow(window);
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), text});
}

bool answerFileDialog(qint64 pid, quint64 dialog, const QString& path)
{
    activateWindow(dialog);
    xdotool({QStringLiteral("key"), QStringLiteral("ctrl+a")});
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("30"), path});
    // The name field's completer may take the first Return for itself; the dialog goes with a later one.
    return waitUntil(
        [&] {
            // Looked at before each Return, so that no further key is sent once the dialog has
            // gone.
            if (!visibleWindowsOf(pid).contains(dialog))
                return true;
            activateWindow(dialog);
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
            return waitUntilWindowHidden(pid, dialog, 2000);
        },
        20000);
}

} // namespace tovanel::e2e
