// Every built-in chord of the popup pressed through the real X key path (xdotool, the X server, Qt's xcb input,
// tovanel's key routing), each checked by what it changed: the popup's own line after the action it performed (its
// page, rows, selection, narrowing, open layers, which control has the keyboard) and, where the action reaches out,
// the clipboard, a window that opens or the link handler. The list's chords are pressed with text in the search
// field, where the field's own Emacs-style bindings of this desktop (Ctrl+D, Ctrl+E, Ctrl+K, Ctrl+U) once took them.
// One table per page; the tables together press every bound built-in chord. Page Up and Page Down page as Ctrl+↑
// and Ctrl+↓ do.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"
#include "core/keys/PopupShortcut.h"
#include "core/rules/SmartCollection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// The xdotool name of a chord: its modifiers as this desktop names them (⌘ Ctrl, ⌥ Alt, ⌃ Super, ⇧ Shift), then its
// key.
QString xdotoolName(const PopupChord& chord)
{
    QStringList parts;
    if (chord.command)
        parts << QStringLiteral("ctrl");
    if (chord.option)
        parts << QStringLiteral("alt");
    if (chord.control)
        parts << QStringLiteral("super");
    if (chord.shift)
        parts << QStringLiteral("shift");
    if (chord.key == QChar(PopupChord::kReturnKey))
        parts << QStringLiteral("Return");
    else if (chord.key == QChar(PopupChord::kLeftArrowKey))
        parts << QStringLiteral("Left");
    else if (chord.key == QChar(PopupChord::kRightArrowKey))
        parts << QStringLiteral("Right");
    else
        parts << chord.key;
    return parts.join(u'+');
}

QByteArray clipboardText()
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-t"),
            QStringLiteral("UTF8_STRING")});
    return xclip.waitForFinished(5000) ? xclip.readAllStandardOutput() : QByteArray();
}

// The popup's line after a key's action: "key <action>: route=list rows=16 …".
struct Trace {
    QString action;
    QMap<QString, QString> facts;
    QString line;
};

std::optional<Trace> parseTrace(const QString& line)
{
    static const QRegularExpression pattern(QStringLiteral("\\[keys\\] info: key (\\S+): (route=.*)$"));
    const QRegularExpressionMatch match = pattern.match(line);
    if (!match.hasMatch())
        return std::nullopt;
    Trace trace {match.captured(1), {}, line};
    for (const QString& fact : match.captured(2).split(u' ', Qt::SkipEmptyParts)) {
        const qsizetype equals = fact.indexOf(u'=');
        trace.facts.insert(fact.left(equals), fact.mid(equals + 1));
    }
    return trace;
}

// A key pressed to leave a row's state, and the action it performs.
struct Step {
    QString keys;
    QString action;
};

// What a chord reaches beyond the popup's own state.
enum class Reach { none, clipboard, window, hides, link };

struct ChordRow {
    std::optional<PopupShortcut> shortcut; // none: a key of the desktop's, named in `keys`
    QString keys;
    QString action; // the action the popup performs
    QStringList facts; // what its line shows afterwards
    Reach reach = Reach::none;
    QList<Step> after;
};

class PopupChordsEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        home.setDefault(QStringLiteral("dismissAfterCopy"), DefaultsValue(false));
        // Newest first in the list: "zebra eel crossing", a link, two colours, then twelve fillers: sixteen rows that
        // all hold an "e", the search text the list's chords are pressed under.
        QList<ClipboardEntry> entries;
        for (int i = 11; i >= 0; --i)
            entries.append(entry(QStringLiteral("filler %1").arg(i, 2, 10, QLatin1Char('0'))));
        entries.append(entry(QStringLiteral("#00eeff"), ClipboardContentType::Color));
        entries.append(entry(QStringLiteral("#ee8800"), ClipboardContentType::Color));
        entries.append(entry(QStringLiteral("https://example.org/page"), ClipboardContentType::Link));
        entries.append(entry(QStringLiteral("zebra eel crossing")));
        ASSERT_TRUE(seedEntries(home, entries));
        // Two collections for the collection chords to step through.
        QList<SmartCollection> collections;
        for (const char* name : {"Work", "Home"}) {
            SmartCollection collection;
            collection.id = QUuid::createUuid();
            collection.name = QString::fromLatin1(name);
            collection.kind = CollectionKind::manual;
            collection.rule = CollectionRule::simple(QString());
            collection.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
            collections.append(collection);
        }
        QFile file(home.dataDirectory() + QStringLiteral("/collections.json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(*SmartCollection::listToJsonData(collections));
    }

    static ClipboardEntry entry(const QString& text, ClipboardContentType kind = ClipboardContentType::Text)
    {
        ClipboardEntry made;
        made.text = text;
        made.kind = kind;
        return made;
    }

    // The end of the log, for a failure's message.
    static QString recent(TovanelProcess& tovanel)
    {
        const QStringList lines = tovanel.lines();
        return lines.mid(std::max<qsizetype>(0, lines.size() - 40)).join(u'\n');
    }

    // The popup's first line after `from`, once there is one.
    std::optional<Trace> traceAfter(TovanelProcess& tovanel, int from)
    {
        std::optional<Trace> found;
        waitUntil(
            [&] {
                const QStringList lines = tovanel.lines();
                for (qsizetype i = from; i < lines.size() && !found; ++i)
                    found = parseTrace(lines.at(i));
                return found.has_value();
            },
            10000);
        return found;
    }

    // Presses the keys and waits for the popup's line of their action.
    void step(TovanelProcess& tovanel, const Step& step)
    {
        const int from = static_cast<int>(tovanel.lines().size());
        xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), step.keys});
        const std::optional<Trace> trace = traceAfter(tovanel, from);
        ASSERT_TRUE(trace) << step.keys.toStdString() << ": no action";
        ASSERT_EQ(trace->action, step.action) << trace->line.toStdString();
    }

    // Presses each row's chord on the popup and checks what it did.
    void pressRows(TovanelProcess& tovanel, quint64 panel, const QList<ChordRow>& rows)
    {
        for (const ChordRow& row : rows) {
            const QString keys = row.shortcut ? xdotoolName(popupShortcutDefaultChord(*row.shortcut)) : row.keys;
            SCOPED_TRACE(keys.toStdString());
            if (row.shortcut)
                pressed.insert(*row.shortcut);
            const int from = static_cast<int>(tovanel.lines().size());
            xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), keys});
            if (row.reach == Reach::window) {
                // A dialog, menu or picker of its own over the popup, run until it closes: the popup's line comes
                // after it. Escape closes it and the popup stays.
                const std::optional<quint64> window = waitForOtherWindowOf(tovanel.pid(), panel, 10000);
                ASSERT_TRUE(window) << "no window opened\n" << recent(tovanel).toStdString();
                QThread::msleep(500);
                xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
                EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), *window));
                EXPECT_TRUE(waitUntil([&] { return activeWindow() == panel; }, 10000));
            }
            const std::optional<Trace> trace = traceAfter(tovanel, from);
            ASSERT_TRUE(trace) << "the chord reached no action of the popup\n" << recent(tovanel).toStdString();
            EXPECT_EQ(trace->action, row.action) << trace->line.toStdString();
            for (const QString& fact : row.facts) {
                const qsizetype equals = fact.indexOf(u'=');
                EXPECT_EQ(trace->facts.value(fact.left(equals)), fact.mid(equals + 1))
                    << fact.toStdString() << " in " << trace->line.toStdString();
            }
            switch (row.reach) {
            case Reach::none:
                break;
            case Reach::clipboard:
                EXPECT_TRUE(waitUntil([] { return clipboardText() == "zebra eel crossing"; }, 10000))
                    << clipboardText().toStdString();
                break;
            case Reach::window: // above
                break;
            case Reach::hides:
                EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), panel));
                break;
            case Reach::link:
                EXPECT_TRUE(waitUntil([&] { return !recorders.recorded(QStringLiteral("https")).isEmpty(); }, 20000));
                EXPECT_TRUE(
                    recorders.recorded(QStringLiteral("https")).contains(QStringLiteral("zebra%20eel%20crossing")))
                    << recorders.recorded(QStringLiteral("https")).toStdString();
                EXPECT_TRUE(waitUntilWindowHidden(tovanel.pid(), panel));
                break;
            }
            for (const Step& leave : row.after)
                step(tovanel, leave);
        }
    }

    QMap<QString, QString> environment() const
    {
        QMap<QString, QString> environment = kPlainDiagnostics;
        environment.insert(recorders.environment());
        return environment;
    }

    TovanelHome home;
    LinkRecorders recorders {home};
    TextField field;
    QSet<PopupShortcut> pressed;
};

TEST_F(PopupChordsEndToEnd, EveryBuiltInChordActsThroughTheXKeyPath)
{
    using S = PopupShortcut;
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchOverField(tovanel, field))
        << "active " << activeWindow().value_or(0) << " field " << field.window() << " at "
        << windowGeometry(field.window()).value_or(QRect()).x() << ","
        << windowGeometry(field.window()).value_or(QRect()).y() << " " << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    typeText(QStringLiteral("e"), 600);

    // The list, with "e" in the search field: the field's text (one character) survives every chord.
    const QStringList typed {QStringLiteral("route=list"), QStringLiteral("query=1")};
    const Step allKinds {QStringLiteral("ctrl+0"), QStringLiteral("setTypeFilter(all)")};
    const QList<ChordRow> list {
        {S::copySelected, {}, "copy", typed + QStringList {"focus=search"}, Reach::clipboard, {}},
        {S::togglePin, {}, "togglePin", typed + QStringList {"pinned=1"}, Reach::none, {{"ctrl+p", "togglePin"}}},
        {S::addNote, {}, "addNote", typed + QStringList {"note=1"}, Reach::none, {{"Escape", "commitNote"}}},
        {S::editContent, {}, "editSelectedContent", {"route=page", "query=1"}, Reach::none,
            {{"Escape", "endTextEditing"}, {"Escape", "backToList"}}},
        {S::collectionsMenu, {}, "toggleCollectionsMenu", typed + QStringList {"menu=1"}, Reach::none,
            {{"Escape", "closeMenu"}}},
        {S::filterText, {}, "setTypeFilter(text)", typed + QStringList {"filter=text", "rows=13"}, Reach::none, {}},
        {S::filterAll, {}, "setTypeFilter(all)", typed + QStringList {"filter=all", "rows=16"}, Reach::none, {}},
        {S::filterImage, {}, "setTypeFilter(image)", typed + QStringList {"filter=image", "rows=0"}, Reach::none,
            {allKinds}},
        {S::filterLink, {}, "setTypeFilter(link)", typed + QStringList {"filter=link", "rows=1"}, Reach::none,
            {allKinds}},
        {S::filterFile, {}, "setTypeFilter(file)", typed + QStringList {"filter=file", "rows=0"}, Reach::none,
            {allKinds}},
        {S::filterCode, {}, "setTypeFilter(code)", typed + QStringList {"filter=code", "rows=0"}, Reach::none,
            {allKinds}},
        {S::filterColor, {}, "setTypeFilter(color)", typed + QStringList {"filter=color", "rows=2"}, Reach::none, {}},
        {S::toggleGridView, {}, "toggleGridView", typed + QStringList {"view=grid"}, Reach::none,
            {{"ctrl+g", "toggleGridView"}, allKinds}},
        {S::openDetails, {}, "openDetail", {"route=page", "query=1"}, Reach::none, {{"Left", "backToList"}}},
        {S::addToCollection, {}, "openAddPicker", {"route=list", "picker=1"}, Reach::none,
            {{"Escape", "closeAddPicker"}}},
        {S::saveToFile, {}, "saveToFile", typed, Reach::window, {}},
        {S::share, {}, "share", typed, Reach::window, {}},
        {S::newCollection, {}, "newCollection", typed + QStringList {"editor=collection"}, Reach::none,
            {{"Escape", "closeEditor"}}},
        {S::showRowActions, {}, "showRowActions", typed, Reach::window, {}},
        {S::nextCollection, {}, "cycleCollection(1)", typed + QStringList {"collection=1"}, Reach::none, {}},
        {S::previousCollection, {}, "cycleCollection(-1)", typed + QStringList {"collection=0"}, Reach::none, {}},
        {S::scopePreviousApp, {}, "toggleAppScope", typed + QStringList {"scope=1"}, Reach::none,
            {{"ctrl+b", "toggleAppScope"}}},
        {S::moveSelectionDown, {}, "selectNext", typed + QStringList {"selected=1"}, Reach::none, {}},
        {S::moveSelectionUp, {}, "selectPrevious", typed + QStringList {"selected=0"}, Reach::none, {}},
        {std::nullopt, "Next", "jumpDownTen", typed + QStringList {"selected=10"}, Reach::none, {}},
        {std::nullopt, "Prior", "jumpUpTen", typed + QStringList {"selected=0"}, Reach::none, {}},
        {S::selectAll, {}, "markAll", typed + QStringList {"marks=16"}, Reach::none, {{"Escape", "clearMarks"}}},
        {S::keepOnTop, {}, "toggleKeepOnTop", typed + QStringList {"keepOnTop=1"}, Reach::none,
            {{"ctrl+super+k", "toggleKeepOnTop"}}},
    };
    pressRows(tovanel, *panel, list);
    if (HasFatalFailure())
        return;

    // The first item's page: find (which opens with the search text, three matches), the next match, the page's own
    // Page Down; Escape back to the list, then Ctrl+W.
    step(tovanel, {QStringLiteral("Right"), QStringLiteral("openDetail")});
    const QList<ChordRow> page {
        {S::findInDetail, {}, "openFind", {"route=page", "find=1"}, Reach::none, {}},
        {S::findNext, {}, "findStep(1)", {"route=page", "find=1"}, Reach::none, {{"Escape", "closeFind"}}},
        {std::nullopt, "Next", "scrollDetailPages(1)", {"route=page"}, Reach::none, {{"Escape", "backToList"}}},
        {S::dismissPopup, {}, "dismiss", typed, Reach::hides, {}},
    };
    pressRows(tovanel, *panel, page);
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("find count=3 current=1")), 5000), 0)
        << "Ctrl+G stepped to the second match";
    if (HasFatalFailure())
        return;

    // Shown afresh after Ctrl+W, with the search field empty: the list's Ctrl+X and Ctrl+Z act on the items (with text
    // they edit it).
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel);
    const QList<ChordRow> emptyField {
        {S::deleteItem, {}, "deleteItem", {"route=list", "query=0", "rows=15"}, Reach::none, {}},
        {S::undoDelete, {}, "undoDelete", {"route=list", "query=0", "rows=16"}, Reach::none, {}},
        {S::webSearch, {}, "webSearch", {"route=list"}, Reach::link, {}},
    };
    pressRows(tovanel, *panel, emptyField);
    if (HasFatalFailure())
        return;

    // Every bound built-in chord was pressed.
    for (const PopupShortcut shortcut : allPopupShortcuts()) {
        if (!popupShortcutDefaultChord(shortcut).isUnbound()) {
            EXPECT_TRUE(pressed.contains(shortcut)) << popupShortcutRawValue(shortcut).toStdString();
        }
    }
    EXPECT_TRUE(field.text().isEmpty()) << "no key reached the window behind: " << field.text().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

// Users search, then copy: Ctrl+C after typing copies the item found. Text selected in the search field is copied
// by the field; Ctrl+X and Ctrl+A stay with it.
TEST_F(PopupChordsEndToEnd, CtrlCAfterTypingCopiesTheItemFoundAndSelectedSearchTextStaysTheFields)
{
    TovanelProcess tovanel(home, environment());
    ASSERT_TRUE(launchOverField(tovanel, field)) << tovanel.logText().toStdString();
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    typeText(QStringLiteral("zebra"), 600);

    step(tovanel, {QStringLiteral("ctrl+c"), QStringLiteral("copy")});
    EXPECT_TRUE(waitUntil([] { return clipboardText() == "zebra eel crossing"; }, 10000))
        << clipboardText().toStdString();

    // The field's own: select all, copy the typed text, cut it. None of it reaches the popup's actions.
    const int from = static_cast<int>(tovanel.lines().size());
    pressKeys(QStringLiteral("ctrl+a"), 300);
    pressKeys(QStringLiteral("ctrl+c"), 300);
    EXPECT_TRUE(waitUntil([] { return clipboardText() == "zebra"; }, 10000)) << clipboardText().toStdString();
    pressKeys(QStringLiteral("ctrl+x"), 600);
    step(tovanel, {QStringLiteral("super+n"), QStringLiteral("selectNext")});
    const std::optional<Trace> trace = traceAfter(tovanel, from);
    ASSERT_TRUE(trace);
    EXPECT_EQ(trace->action, "selectNext") << trace->line.toStdString();
    EXPECT_EQ(trace->facts.value("query"), "0") << "the field cut its text";
    // The copied search text may already be in the history as an item of its own; no item was cut.
    EXPECT_TRUE(trace->facts.value("rows") == "16" || trace->facts.value("rows") == "17") << trace->line.toStdString();
    EXPECT_EQ(trace->facts.value("marks"), "0") << "Ctrl+A selected the text, not the items";
    EXPECT_EQ(clipboardText(), "zebra");
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
