// The About tab on the real desktop, in one launch whose diagnostics come only from the feed address it stores (a
// beta feed, no TOVANEL_DIAG): "Check now" against a local HTTPS feed whose certificate nobody trusts says it could
// not check, sends the server no request and stores no date, so the tab never claims a check; "Copy" puts the support
// address on the clipboard as one of tovanel's own writes, so the history never gains it. Where nothing opens web
// links, the Website link says so in the window. Every step waits on what the screen, the log, the settings file or
// the clipboard shows, with generous limits.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "settings/ProductInfo.h"
#include "support/LocalFeedServer.h"

#include <QFile>
#include <QProcess>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <algorithm>
#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

constexpr int kWindowLimitMs = 30000;
constexpr int kReadLimitMs = 40000;

QString clipboardText()
{
    QProcess xclip;
    xclip.start(
        QStringLiteral("xclip"), {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
    if (!xclip.waitForFinished(10000)) {
        xclip.kill();
        return {};
    }
    return QString::fromUtf8(xclip.readAllStandardOutput());
}

std::optional<quint64> windowNamed(qint64 pid, const QString& name)
{
    for (const quint64 window : visibleWindowsOf(pid)) {
        if (xdotool({QStringLiteral("getwindowname"), QString::number(window)}).value_or(QString()).trimmed() == name)
            return window;
    }
    return std::nullopt;
}

std::optional<quint64> waitForWindowNamed(qint64 pid, const QString& name)
{
    std::optional<quint64> found;
    waitUntil(
        [&] {
            found = windowNamed(pid, name);
            return found.has_value();
        },
        kWindowLimitMs);
    return found;
}

// The part of a window between two heights (from its top), as a screen rectangle; the whole window without them. A
// reading of the screen takes seconds on a loaded machine, so each step reads only the band it looks at.
std::optional<QRect> bandOf(quint64 window, int top = 0, int bottom = -1)
{
    const std::optional<QRect> area = windowGeometry(window);
    if (!area || bottom < 0)
        return area;
    return QRect(area->left(), area->top() + top, area->width(), std::min(bottom, area->height()) - top);
}

// Reads the band of the window until a word reads as `word` (the lowest of them: buttons sit below titles and texts);
// the words of the last reading go to `seen`.
std::optional<ScreenWord> waitForWord(
    quint64 window, const QString& word, QList<ScreenWord>* seen = nullptr, int top = 0, int bottom = -1)
{
    std::optional<ScreenWord> found;
    waitUntil(
        [&] {
            const std::optional<QRect> area = bandOf(window, top, bottom);
            if (!area)
                return false;
            const QList<ScreenWord> words = readScreenWords(*area);
            if (seen)
                *seen = words;
            for (const ScreenWord& candidate : words) {
                if (lettersAndDigits(candidate.text) == lettersAndDigits(word)
                    && (!found || candidate.box.y() > found->box.y()))
                    found = candidate;
            }
            return found.has_value();
        },
        kReadLimitMs);
    return found;
}

// The tray menu's "Settings…", then the About tab: the settings window, none when a step did not come.
std::optional<quint64> openAboutTab(TovanelProcess& tovanel)
{
    quint64 icon = 0;
    const bool iconShown = waitUntil(
        [&] {
            const QList<quint64> windows = visibleWindowsOf(tovanel.pid());
            icon = windows.isEmpty() ? 0 : windows.first();
            return icon != 0;
        },
        kWindowLimitMs);
    const std::optional<QRect> iconArea = iconShown ? windowGeometry(icon) : std::nullopt;
    if (!iconArea) {
        ADD_FAILURE() << "no status item in the tray";
        return std::nullopt;
    }
    clickAt(iconArea->center(), 3);
    std::optional<quint64> menu;
    waitUntil(
        [&] {
            for (const quint64 window : visibleWindowsOf(tovanel.pid())) {
                if (window != icon)
                    menu = window;
            }
            return menu.has_value();
        },
        kWindowLimitMs);
    if (!menu) {
        ADD_FAILURE() << "the tray menu did not open";
        return std::nullopt;
    }
    const std::optional<ScreenWord> settingsEntry = waitForWord(*menu, QStringLiteral("Settings"));
    if (!settingsEntry) {
        ADD_FAILURE() << "no \"Settings…\" in the tray menu";
        return std::nullopt;
    }
    clickAt(settingsEntry->box.center());
    const std::optional<quint64> settings = waitForWindowNamed(tovanel.pid(), QStringLiteral("Tovanel Settings"));
    if (!settings) {
        ADD_FAILURE() << "no settings window";
        return std::nullopt;
    }
    const std::optional<ScreenWord> aboutPill = waitForWord(*settings, QStringLiteral("About"), nullptr, 0, 80);
    if (!aboutPill) {
        ADD_FAILURE() << "no About tab";
        return std::nullopt;
    }
    clickAt(aboutPill->box.center());
    return settings;
}

TEST(AboutTabEndToEnd, CheckNowAgainstAnUntrustedFeedAndCopyTheSupportAddress)
{
    if (!desktopAvailable())
        GTEST_SKIP() << desktopMissingReason().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "needs trayer as the tray host";
    if (!QSslSocket::supportsSsl())
        GTEST_SKIP() << "no TLS backend";
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(kWindowLimitMs)) << "trayer did not take the tray selection";
    tovanel::testing::LocalFeedServer server;
    ASSERT_TRUE(server.ready());

    TovanelHome home;
    home.setDefault(QStringLiteral("updateFeedAddress"),
        DefaultsValue(server.url(QStringLiteral("/appcast-beta/feed.json")).toString()));
    // Tall enough for the whole About tab, so nothing needs scrolling: the tab bar in its top 80 points, the update
    // card within 150 to 420, the links within 330 to 640.
    home.setDefault(QStringLiteral("TovanelSettingsWindow"), DefaultsValue(QStringLiteral("200 40 640 680")));
    SourceWindow source(kPermittedName, kPermittedId);
    // Without TOVANEL_DIAG: the capture lines the launch waits on come from the beta feed address alone.
    TovanelProcess tovanel(home, {{QStringLiteral("TOVANEL_DIAG"), QString()}});
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();

    // The tray menu's "Settings…", then the About tab.
    const std::optional<quint64> settings = openAboutTab(tovanel);
    ASSERT_TRUE(settings) << tovanel.logText().toStdString();
    QList<ScreenWord> words;
    const std::optional<ScreenWord> softwareUpdate
        = waitForWord(*settings, QStringLiteral("Software"), &words, 150, 420);
    ASSERT_TRUE(softwareUpdate) << joinedWords(words).toStdString();
    const std::optional<QRect> area = windowGeometry(*settings);
    ASSERT_TRUE(area);
    EXPECT_TRUE(containsApproximately(lettersAndDigits(joinedWords(words)), QStringLiteral("youreontovanel"), 2))
        << "before any check the status names the version: " << joinedWords(words).toStdString();

    // "Check now" sits at the row's right end (20 + 12 points in, about 90 wide), level with the row's middle, half a
    // subtitle line below the title.
    const int from = static_cast<int>(tovanel.lines().size());
    clickAt(QPoint(area->right() - 20 - 12 - 40, softwareUpdate->box.center().y() + 8));
    EXPECT_GE(tovanel.waitForLine(QRegularExpression(QStringLiteral("Checking for updates failed")), 60000, from), 0)
        << tovanel.logText().toStdString();
    const std::optional<quint64> answer = waitForWindowNamed(tovanel.pid(), QStringLiteral("Software Update"));
    ASSERT_TRUE(answer) << "\"Check now\" gave no answer";
    QList<ScreenWord> answerWords;
    EXPECT_TRUE(waitForWord(*answer, QStringLiteral("could"), &answerWords))
        << "the answer does not say it could not check: " << joinedWords(answerWords).toStdString();
    // The address was tried, the handshake refused, and nothing was asked of the server.
    EXPECT_GE(server.handshakes, 1);
    EXPECT_TRUE(server.requests.isEmpty()) << server.requests.first().path.toStdString();
    // Escape closes the answer once the window manager has handed it the keyboard.
    EXPECT_TRUE(waitUntil(
        [&] {
            xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), QString::number(*answer)});
            xdotool({QStringLiteral("key"), QStringLiteral("Escape")});
            return waitUntilWindowHidden(tovanel.pid(), *answer, 1000);
        },
        kWindowLimitMs));
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *answer, kWindowLimitMs)) << "the answer did not close";
    // A failed check is no check: no date in the settings, and the status still names only the version.
    const QString defaultsFolder = home.configHome() + QStringLiteral("/tovanel");
    EXPECT_FALSE(JsonFileUserDefaults(defaultsFolder).doubleValue(QStringLiteral("lastUpdateCheckDate")).has_value())
        << "the date of the failed check was stored";
    words = readScreenWords(bandOf(*settings, 150, 420).value_or(*area));
    EXPECT_TRUE(containsApproximately(lettersAndDigits(joinedWords(words)), QStringLiteral("youreontovanel"), 2))
        << "the status claims a check: " << joinedWords(words).toStdString();

    // "Copy" in the feedback row: the address on the clipboard, written as tovanel's own.
    const std::optional<ScreenWord> copy = waitForWord(*settings, QStringLiteral("Copy"), &words, 330, 640);
    ASSERT_TRUE(copy) << joinedWords(words).toStdString();
    clickAt(copy->box.center());
    const QString support = QString::fromLatin1(ProductInfo::kSupportAddress);
    EXPECT_TRUE(waitUntil([&] { return clipboardText() == support; }, kWindowLimitMs)) << clipboardText().toStdString();
    // A later copy in another application is captured; the address before it never was.
    ASSERT_TRUE(source.activate());
    std::list<XclipCopy> copies;
    ASSERT_EQ(copyVerdict(
                  tovanel, [&] { copies.emplace_back(QByteArray("after the support address")); }, 60000),
        QStringLiteral("CAPTURED kind=text"));
    QStringList texts;
    ASSERT_TRUE(waitUntil(
        [&] {
            texts.clear();
            for (const ClipboardEntry& entry : readHistory(home).value_or(QList<ClipboardEntry>()))
                texts.append(entry.text);
            return texts.contains(QStringLiteral("after the support address"));
        },
        kWindowLimitMs))
        << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_FALSE(texts.contains(support)) << texts.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

// A desktop where nothing opens web links (the opener finds no browser and ends with status 3, as xdg-open does):
// the Website link says so in the window, and a link that opens afterwards takes the line away again.
TEST(AboutTabEndToEnd, TheWebsiteLinkSaysSoWhenNothingCanOpenIt)
{
    if (!desktopAvailable())
        GTEST_SKIP() << desktopMissingReason().toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("trayer")).isEmpty())
        GTEST_SKIP() << "needs trayer as the tray host";
    TrayHost tray;
    ASSERT_TRUE(tray.waitUntilReady(kWindowLimitMs)) << "trayer did not take the tray selection";

    TovanelHome home;
    home.setDefault(QStringLiteral("TovanelSettingsWindow"), DefaultsValue(QStringLiteral("200 40 640 680")));
    // The opener first on the PATH: it finds no browser for https links and opens mail links (recorded).
    QTemporaryDir bin;
    ASSERT_TRUE(bin.isValid());
    const QString opened = bin.filePath(QStringLiteral("opened.log"));
    const QString opener = bin.filePath(QStringLiteral("xdg-open"));
    {
        QFile script(opener);
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ncase \"$1\" in\n  mailto:*) printf '%s\\n' \"$1\" >> '%1'; exit 0;;\n"
                                    "esac\necho \"xdg-open: no method available for opening '$1'\" >&2\nexit 3\n")
                         .arg(opened)
                         .toUtf8());
    }
    QFile::setPermissions(opener, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home,
        {{QStringLiteral("PATH"), bin.path() + QLatin1Char(':') + qEnvironmentVariable("PATH")},
            {QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")}});
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    const std::optional<quint64> settings = openAboutTab(tovanel);
    ASSERT_TRUE(settings) << tovanel.logText().toStdString();

    // The website's host name is the link in the row "Website", the first of the links (330 to 640 points down).
    QList<ScreenWord> words;
    const std::optional<ScreenWord> website
        = waitForWord(*settings, QString::fromLatin1(ProductInfo::kWebsiteHost), &words, 330, 640);
    ASSERT_TRUE(website) << joinedWords(words).toStdString();
    EXPECT_FALSE(containsApproximately(lettersAndDigits(joinedWords(words)), QStringLiteral("noapplication"), 2))
        << "the line shows before any link was pressed";
    const int from = static_cast<int>(tovanel.lines().size());
    clickAt(website->box.center());
    EXPECT_GE(
        tovanel.waitForLine(QRegularExpression(QStringLiteral("Opening an address.*ended with 3")), 20000, from), 0)
        << tovanel.logText().toStdString();
    EXPECT_TRUE(waitUntil(
        [&] {
            words = readScreenWords(bandOf(*settings, 330, 680).value_or(QRect()));
            return containsApproximately(
                lettersAndDigits(joinedWords(words)), QStringLiteral("noapplicationcouldopenthelink"), 3);
        },
        kReadLimitMs))
        << "the window does not say the link could not open: " << joinedWords(words).toStdString();

    // "Email →" opens (the opener takes mail links): the line goes.
    const std::optional<ScreenWord> email = waitForWord(*settings, QStringLiteral("Email"), &words, 330, 680);
    ASSERT_TRUE(email) << joinedWords(words).toStdString();
    clickAt(email->box.center());
    EXPECT_TRUE(waitUntil(
        [&] {
            QFile log(opened);
            return log.open(QIODevice::ReadOnly) && log.readAll().startsWith("mailto:");
        },
        kWindowLimitMs));
    EXPECT_TRUE(waitUntil(
        [&] {
            words = readScreenWords(bandOf(*settings, 330, 680).value_or(QRect()));
            return !containsApproximately(lettersAndDigits(joinedWords(words)), QStringLiteral("noapplication"), 2)
                && containsApproximately(lettersAndDigits(joinedWords(words)), QStringLiteral("termsofuse"), 2);
        },
        kReadLimitMs))
        << "the line stayed after a link opened: " << joinedWords(words).toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
