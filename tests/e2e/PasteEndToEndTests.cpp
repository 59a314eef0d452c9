// Pasting into a terminal with the real tovanel on the test desktop. Stock terminals (no resources) run `cat` into a
// file: xterm and urxvt paste PRIMARY with Shift+Insert, so tovanel offers the item there as well and puts back what
// was highlighted before. The popup is kept on top from the tray, the keyboard goes back to the terminal, and the
// number keys paste the n-th item of the popup's list into it: a text arrives as itself, an image as the quoted path
// of a readable copy of it; Return in the popup opened by the hot key pastes the same way. Afterwards the clipboard
// holds the item as written, or, with "restoreClipboardAfterPaste" on, the previous owner's targets and bytes, unless
// another client copied during the wait. Nothing Tovanel writes or puts back ever becomes a row of the history.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTerminal.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

// What xclip reads of a selection: a target's bytes, or the list of targets.
QByteArray selection(const QString& name, const QString& target)
{
    QProcess xclip;
    xclip.start(QStringLiteral("xclip"),
        {QStringLiteral("-selection"), name, QStringLiteral("-o"), QStringLiteral("-t"), target});
    xclip.waitForFinished(5000);
    return xclip.readAllStandardOutput();
}

QByteArray clipboard(const QString& target)
{
    return selection(QStringLiteral("clipboard"), target);
}

QByteArray primary()
{
    return selection(QStringLiteral("primary"), QStringLiteral("UTF8_STRING"));
}

// Text highlighted in another client: xclip owns PRIMARY with it until another owner takes it.
class Highlight {
public:
    explicit Highlight(const QByteArray& text)
    {
        m_process.setStandardOutputFile(QProcess::nullDevice());
        m_process.setStandardErrorFile(QProcess::nullDevice());
        m_process.start(QStringLiteral("xclip"),
            {QStringLiteral("-quiet"), QStringLiteral("-selection"), QStringLiteral("primary"), QStringLiteral("-in")});
        m_process.waitForStarted(5000);
        m_process.write(text);
        m_process.closeWriteChannel();
    }
    ~Highlight()
    {
        m_process.kill();
        m_process.waitForFinished(5000);
    }

private:
    QProcess m_process;
};

QSet<QByteArray> clipboardTargets()
{
    QSet<QByteArray> targets;
    for (const QByteArray& line : clipboard(QStringLiteral("TARGETS")).split('\n')) {
        if (!line.trimmed().isEmpty()) {
            targets.insert(line.trimmed());
        }
    }
    return targets;
}

class PasteEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        if (QStandardPaths::findExecutable(QStringLiteral("xterm")).isEmpty()) {
            GTEST_SKIP() << "needs xterm (scripts/install-deps.sh)";
        }
        home.setDefault(QStringLiteral("unfocusedNumberPaste"), DefaultsValue(true));
    }

    // The tray menu's Keep on Top brings the panel up and keeps it; its window, once shown.
    std::optional<quint64> keepOnTopFromTray(TovanelProcess& tovanel)
    {
        quint64 icon = 0;
        if (!waitUntil(
                [&] {
                    const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
                    icon = windows.isEmpty() ? 0 : windows.first();
                    return icon != 0;
                },
                15000)) {
            return std::nullopt;
        }
        const auto otherWindow = [&](std::optional<quint64>& found) {
            return waitUntil(
                [&] {
                    for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                        if (window != icon) {
                            found = window;
                            return true;
                        }
                    }
                    return false;
                },
                20000);
        };
        const std::optional<QRect> iconFrame = windowGeometry(icon);
        if (!iconFrame) {
            return std::nullopt;
        }
        clickAt(iconFrame->center(), 3);
        std::optional<quint64> menu;
        if (!otherWindow(menu)) {
            return std::nullopt;
        }
        QThread::msleep(300);
        const std::optional<QRect> menuFrame = windowGeometry(*menu);
        const std::optional<ScreenWord> keep = menuFrame
            ? findWord(readScreenWordsShowing(*menuFrame, QStringLiteral("Keep")), QStringLiteral("Keep"))
            : std::nullopt;
        if (!keep) {
            return std::nullopt;
        }
        clickAt(keep->box.center(), 1);
        waitUntil([&] { return !visibleWindowsOf(tovanel.pid()).contains(*menu); }, 20000);
        std::optional<quint64> panel;
        otherWindow(panel);
        return panel;
    }

    // Presses the number chord with the terminal holding the keyboard, and waits until the paste job has ended.
    bool pressChord(TovanelProcess& tovanel, const QString& chord)
    {
        // The chords are armed one turn after the panel lost the keyboard.
        QThread::msleep(500);
        const int from = static_cast<int>(tovanel.lines().size());
        xdotool({QStringLiteral("key"), chord});
        return tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, from) >= 0;
    }

    qsizetype historyRows()
    {
        const std::optional<QList<ClipboardEntry>> history = readHistory(home);
        return history ? history->size() : -1;
    }

    TovanelHome home;
    QTemporaryDir scratch;
    const QMap<QString, QString> diagnostics {{QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}};
};

TEST_F(PasteEndToEnd, TheNumberKeysPasteATextAndAnImageIntoXtermAndTheClipboardKeepsWhatWasWritten)
{
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();

    // Two items: an image (older), then a text (newest, so first in the list).
    const QByteArray png = solidImage(40, 30, 0x3366cc);
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("image/png"), png}});
                  }),
        QStringLiteral("CAPTURED kind=image"))
        << tovanel.logText().toStdString();
    const QByteArray text = "pasted from the history";
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), text}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(waitUntil([&] { return historyRows() == 2; }, 20000));

    Terminal terminal(scratch.filePath(QStringLiteral("received.txt")));
    ASSERT_NE(terminal.window(), 0u) << "xterm did not start";
    ASSERT_TRUE(keepOnTopFromTray(tovanel)) << tovanel.logText().toStdString();
    ASSERT_TRUE(terminal.focus());

    // Ctrl+1: the text, typed through the terminal's own paste chord.
    ASSERT_TRUE(pressChord(tovanel, QStringLiteral("ctrl+1"))) << tovanel.logText().toStdString();
    EXPECT_TRUE(terminal.waitToReceive(text)) << terminal.received().toStdString();
    EXPECT_FALSE(tovanel.messages(QStringLiteral("paste"))
                     .filter(QRegularExpression(QStringLiteral("front=\\S*[xX][tT]erm")))
                     .isEmpty())
        << tovanel.logText().toStdString();
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), text);

    // Ctrl+2: the image, as the quoted path of a readable copy.
    const QByteArray before = terminal.received();
    ASSERT_TRUE(pressChord(tovanel, QStringLiteral("ctrl+2"))) << tovanel.logText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return terminal.received().size() > before.size() + 2; }, 20000));
    QThread::msleep(300);
    const QString quoted = QString::fromUtf8(terminal.received().mid(before.size()));
    ASSERT_TRUE(quoted.startsWith(QLatin1Char('\'')) && quoted.endsWith(QLatin1Char('\''))) << quoted.toStdString();
    const QString path = quoted.mid(1, quoted.size() - 2);
    EXPECT_TRUE(QFileInfo(path).isReadable()) << path.toStdString();
    EXPECT_FALSE(QImage(path).isNull()) << path.toStdString();
    // The clipboard holds the quoted path as plain text, nothing else.
    EXPECT_EQ(QString::fromUtf8(clipboard(QStringLiteral("UTF8_STRING"))), quoted);
    EXPECT_FALSE(clipboardTargets().contains("image/png"));

    // Nothing Tovanel wrote became a row.
    QThread::msleep(1500);
    EXPECT_EQ(historyRows(), 2);
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PasteEndToEnd, WithRestoreOnThePreviousOwnersClipboardComesBackUnlessAnotherClientCopiedMeanwhile)
{
    home.setDefault(QStringLiteral("restoreClipboardAfterPaste"), DefaultsValue(true));
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(15000)) << "trayer did not take the tray selection";
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();

    const QByteArray text = "the item to paste";
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), text}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    // The previous owner: several targets of its own.
    const QList<std::pair<QString, QByteArray>> previous {
        {QStringLiteral("UTF8_STRING"), "previous owner"},
        {QStringLiteral("text/html"), "<b>previous owner</b>"},
        {QStringLiteral("application/x-e2e-private"), "opaque bytes"},
    };
    ASSERT_EQ(copyVerdict(tovanel, [&] { source.offer(previous); }), QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(waitUntil([&] { return historyRows() == 2; }, 20000));
    const QSet<QByteArray> previousTargets = clipboardTargets();

    Terminal terminal(scratch.filePath(QStringLiteral("received.txt")));
    ASSERT_NE(terminal.window(), 0u) << "xterm did not start";
    ASSERT_TRUE(keepOnTopFromTray(tovanel)) << tovanel.logText().toStdString();
    ASSERT_TRUE(terminal.focus());

    // Ctrl+2, the older item: pasted, then the previous owner's targets and bytes are back.
    ASSERT_TRUE(pressChord(tovanel, QStringLiteral("ctrl+2"))) << tovanel.logText().toStdString();
    EXPECT_TRUE(terminal.waitToReceive(text)) << terminal.received().toStdString();
    EXPECT_TRUE(waitUntil([&] { return clipboard(QStringLiteral("UTF8_STRING")) == "previous owner"; }, 20000));
    // Every target the previous owner offered is offered again, with its bytes.
    const QSet<QByteArray> restoredTargets = clipboardTargets();
    for (const QByteArray& target : previousTargets) {
        EXPECT_TRUE(restoredTargets.contains(target)) << target.toStdString();
    }
    for (const auto& [target, bytes] : previous) {
        EXPECT_EQ(clipboard(target), bytes) << target.toStdString();
    }

    // Another client copies while the paste waits to put the clipboard back: that copy stays.
    ASSERT_TRUE(pressChord(tovanel, QStringLiteral("ctrl+2"))) << tovanel.logText().toStdString();
    ASSERT_TRUE(source.offer({{QStringLiteral("UTF8_STRING"), "copied meanwhile"}}));
    QThread::msleep(2000);
    EXPECT_EQ(clipboard(QStringLiteral("UTF8_STRING")), "copied meanwhile");

    // The restore and our writes never became rows; only the other client's copy did (once it is stored).
    QThread::msleep(1000);
    waitUntil(
        [&] {
            const std::optional<QList<ClipboardEntry>> now = readHistory(home);
            return now && !now->isEmpty() && now->last().text == QStringLiteral("copied meanwhile");
        },
        20000);
    const std::optional<QList<ClipboardEntry>> history = readHistory(home);
    ASSERT_TRUE(history);
    EXPECT_EQ(history->size(), 3);
    EXPECT_EQ(history->last().text, QStringLiteral("copied meanwhile"));
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(PasteEndToEnd, ReturnPastesIntoStockXtermAndUrxvtAndTheClipboardAndPrimaryAreAsBefore)
{
    home.setDefault(QStringLiteral("restoreClipboardAfterPaste"), DefaultsValue(true));
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, diagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    const QByteArray text = "pasted with shift insert";
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), text}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    // The clipboard before the paste: a newer item.
    ASSERT_EQ(copyVerdict(tovanel,
                  [&] {
                      source.offer({{QStringLiteral("UTF8_STRING"), "on the clipboard"}});
                  }),
        QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(waitUntil([&] { return historyRows() == 2; }, 20000));
    Highlight highlight("highlighted before");
    ASSERT_TRUE(waitUntil([&] { return primary() == "highlighted before"; }, 20000));

    QStringList programs {QStringLiteral("xterm")};
    if (!QStandardPaths::findExecutable(QStringLiteral("urxvt")).isEmpty()) {
        programs << QStringLiteral("urxvt");
    } else {
        ADD_FAILURE() << "urxvt is missing (scripts/install-deps.sh installs rxvt-unicode): only xterm was tried";
    }
    for (const QString& program : programs) {
        SCOPED_TRACE(program.toStdString());
        Terminal terminal(scratch.filePath(program + QStringLiteral(".txt")), program);
        ASSERT_NE(terminal.window(), 0u) << "the terminal did not start";
        ASSERT_TRUE(terminal.focus());
        ASSERT_TRUE(openPopup(tovanel)) << tovanel.logText().toStdString();
        const int from = static_cast<int>(tovanel.lines().size());
        // The item by its words: a paste moves the pasted item to the top.
        typeText(QStringLiteral("shift insert"), 400);
        pressKeys(QStringLiteral("Return"), 0);
        ASSERT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("sendPaste: posted")), 10000, from), 0)
            << tovanel.logText().toStdString();
        EXPECT_TRUE(terminal.waitToReceive(text)) << terminal.received().toStdString();
        EXPECT_FALSE(terminal.received().contains("^")) << terminal.received().toStdString();
        // What was on the clipboard and what was highlighted are back.
        EXPECT_TRUE(waitUntil([&] { return clipboard(QStringLiteral("UTF8_STRING")) == "on the clipboard"; }, 20000));
        EXPECT_TRUE(waitUntil([&] { return primary() == "highlighted before"; }, 20000)) << primary().toStdString();
    }
    QThread::msleep(1000);
    EXPECT_EQ(historyRows(), 2);
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
