// The scope bar in the real tovanel on the test desktop, with a context seeded for the source window's application
// and the popup opened over that window: Ctrl+B shows the context's chip and its source pills; picking a collection
// adds its chip and the pills go; a click on the collection chip takes that collection back alone; the pencil opens
// the context editor for the application; Ctrl+I adds the kind chip; hovering ✕ shows its hint with the live chord,
// and a click on ✕ leaves the scope. Each step reads the panel once for all it checks (a reading is a slow text
// recognition).

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

class ScopeBarEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable())
            GTEST_SKIP() << desktopMissingReason().toStdString();
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
    }

    void seed(const QString& name, const QByteArray& bytes)
    {
        QDir().mkpath(home.dataDirectory());
        QFile file(home.dataDirectory() + QLatin1Char('/') + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    QString seen(quint64 window)
    {
        const std::optional<QRect> frame = windowGeometry(window);
        return frame ? lettersAndDigits(joinedWords(readScreenWords(*frame))) : QString();
    }

    bool waitFor(quint64 panel, const QStringList& shownTexts, const QStringList& absent = {}, int timeoutMs = 8000)
    {
        return waitUntil(
            [&] {
                const QString now = seen(panel);
                for (const QString& text : shownTexts)
                    if (!containsApproximately(now, lettersAndDigits(text), 1))
                        return false;
                for (const QString& text : absent)
                    if (containsApproximately(now, lettersAndDigits(text), 1))
                        return false;
                return true;
            },
            timeoutMs);
    }

    // The lowest place the panel shows the word: the strip lies under the filter bar, which may name it too.
    std::optional<QPoint> lowestWord(quint64 window, const QString& word)
    {
        std::optional<QPoint> found;
        waitUntil(
            [&] {
                const std::optional<QRect> frame = windowGeometry(window);
                for (const ScreenWord& candidate : frame ? readScreenWords(*frame) : QList<ScreenWord>()) {
                    if (lettersAndDigits(candidate.text) == lettersAndDigits(word)
                        && (!found || candidate.box.center().y() > found->y()))
                        found = candidate.box.center();
                }
                return found.has_value();
            },
            8000);
        return found;
    }

    static void moveTo(const QPoint& at)
    {
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x() + 2),
            QString::number(at.y() + 2)});
        xdotool(
            {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()), QString::number(at.y())});
    }
    static void click(const QPoint& at)
    {
        moveTo(at);
        xdotool({QStringLiteral("click"), QStringLiteral("1")});
        QThread::msleep(600);
    }

    TovanelHome home;
    std::list<XclipCopy> copies;
};

TEST_F(ScopeBarEndToEnd, ChipsPillsPencilAndCrossOfTheStrip)
{
    AppContext context;
    context.id = QUuid::createUuid();
    context.appBundleID = kPermittedId;
    context.appName = kPermittedName;
    context.name = QStringLiteral("Deploy notes");
    context.includesAllClips = true;
    context.includesOwnClips = true;
    context.kinds = {ClipboardContentType::Link};
    context.createdAt = Timestamp::fromDateTime(QDateTime::currentDateTimeUtc());
    seed(QStringLiteral("contexts.json"), AppContext::listToJsonData({context}));
    SmartCollection snippets;
    snippets.id = QUuid::createUuid();
    snippets.name = QStringLiteral("Snippets");
    snippets.kind = CollectionKind::manual;
    snippets.createdAt = context.createdAt;
    seed(QStringLiteral("collections.json"), *SmartCollection::listToJsonData({snippets}));

    SourceWindow source(kPermittedName, kPermittedId);
    TovanelProcess tovanel(home, kPlainDiagnostics);
    QString why;
    ASSERT_TRUE(launchUntilCapturing(tovanel, source, &why)) << why.toStdString();
    for (const QByteArray& text : {QByteArray("alpha note"), QByteArray("beta note")})
        ASSERT_EQ(copyVerdict(tovanel, [&] { copies.emplace_back(text); }), QStringLiteral("CAPTURED kind=text"));
    ASSERT_TRUE(source.activate());
    const std::optional<quint64> opened = openPopup(tovanel);
    ASSERT_TRUE(opened) << tovanel.logText().toStdString();
    const quint64 panel = *opened;

    // Ctrl+B: the context's chip and its pills.
    pressKeys(QStringLiteral("ctrl+b"), 800);
    EXPECT_TRUE(waitFor(panel, {"Deploy notes", "All Clips", "Link"})) << seen(panel).toStdString();

    // A collection adds its chip; the pills go.
    pressKeys(QStringLiteral("ctrl+o"), 600);
    typeText(QStringLiteral("Snippets"), 400);
    pressKeys(QStringLiteral("ctrl+1"), 800);
    EXPECT_TRUE(waitFor(panel, {"Deploy notes", "Snippets"}, {"All Clips"})) << seen(panel).toStdString();

    // A click on the collection chip removes the collection alone.
    const std::optional<QPoint> chip = lowestWord(panel, QStringLiteral("Snippets"));
    ASSERT_TRUE(chip) << seen(panel).toStdString();
    click(*chip);
    EXPECT_TRUE(waitFor(panel, {"Deploy notes", "All Clips"}, {"Snippets"})) << seen(panel).toStdString();

    // The pencil and ✕ sit at the strip's right end, level with its chips: ✕ 12 points in, the pencil 2 before it.
    const std::optional<QPoint> scopeChip = lowestWord(panel, QStringLiteral("Deploy"));
    const std::optional<QRect> frame = windowGeometry(panel);
    ASSERT_TRUE(scopeChip && frame) << seen(panel).toStdString();
    const QPoint cross(frame->right() - 12 - 9, scopeChip->y());
    const QPoint pencil(cross.x() - 9 - 2 - 9, scopeChip->y());
    click(pencil);
    EXPECT_TRUE(waitFor(panel, {"Context for"})) << seen(panel).toStdString();
    pressKeys(QStringLiteral("Escape"), 800);
    EXPECT_TRUE(waitFor(panel, {"Deploy notes"}, {"Context for"})) << seen(panel).toStdString();

    // A kind filter adds its chip beside the scope's.
    pressKeys(QStringLiteral("ctrl+i"), 800);
    EXPECT_TRUE(waitFor(panel, {"Deploy notes", "Image"})) << seen(panel).toStdString();

    // Hovering ✕ shows its hint with the chord in the desktop's words; a click leaves the scope and the strip.
    moveTo(cross);
    EXPECT_TRUE(waitFor(panel, {"Switch to All Clips"})) << seen(panel).toStdString();
    click(cross);
    EXPECT_TRUE(waitFor(panel, {}, {"Deploy notes"})) << seen(panel).toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
