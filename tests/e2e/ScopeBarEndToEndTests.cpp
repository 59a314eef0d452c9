// The scope bar in the real tovanel on the test desktop, with a context seeded for the source window's application
// and the popup opened over that window: Ctrl+B shows the context's chip and its source pills; picking a collection
// adds its chip and the pills go; a click on the collection chip takes that collection back alone; the pencil opens
// the context editor for the application; Ctrl+I adds the kind chip; hovering ✕ shows its hint with the live chord,
// and a click on ✕ leaves the scope. Narrowing the popup turns the context's labels into icons and widening brings
// them back.
//
// What the strip shows and where its pieces stand is read from its diagnostics line ("scopebar: tier=… chips=…");
// the screen is read only for the editor's title and the hint, each in a small area: a text recognition of the whole
// panel takes minutes on a loaded machine.

#include "E2eCapture.h"
#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "core/rules/AppContext.h"
#include "core/rules/SmartCollection.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>
#include <list>

namespace tovanel::e2e {
namespace {

// The strip as its last diagnostics line describes it, with the places in the popup window's coordinates.
struct Strip {
    bool shown = false;
    QString tier;
    QStringList chips; // layers in order
    QMap<QString, QRect> places; // by chip layer, "edit" and "close"
    int pills = 0;
};

Strip parseStrip(const QString& message)
{
    Strip strip;
    if (!message.startsWith(QStringLiteral("scopebar: tier=")))
        return strip;
    strip.shown = true;
    static const QRegularExpression field(QStringLiteral("(\\w+)=(\\S*)"));
    static const QRegularExpression place(QStringLiteral("(\\w+)@(-?\\d+),(-?\\d+),(\\d+),(\\d+)"));
    for (const QRegularExpressionMatch& m : field.globalMatch(message)) {
        if (m.captured(1) == QStringLiteral("tier"))
            strip.tier = m.captured(2);
        else if (m.captured(1) == QStringLiteral("pills"))
            strip.pills = m.captured(2).toInt();
    }
    for (const QRegularExpressionMatch& m : place.globalMatch(message)) {
        const QString name = m.captured(1);
        strip.places.insert(
            name, QRect(m.captured(2).toInt(), m.captured(3).toInt(), m.captured(4).toInt(), m.captured(5).toInt()));
        if (name != QStringLiteral("edit") && name != QStringLiteral("close"))
            strip.chips.append(name);
    }
    return strip;
}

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

    Strip strip(TovanelProcess& tovanel)
    {
        const QStringList lines = tovanel.messages(QStringLiteral("scopebar"));
        return lines.isEmpty() ? Strip() : parseStrip(lines.last());
    }
    QString stripLine(TovanelProcess& tovanel)
    {
        const QStringList lines = tovanel.messages(QStringLiteral("scopebar"));
        return lines.isEmpty() ? QStringLiteral("(no scopebar line)") : lines.last();
    }
    // Waits until the strip's last line shows these chips (in order) and, when given, this many pills and this tier.
    bool waitForStrip(TovanelProcess& tovanel, const QStringList& chips, int pills = -1, const QString& tier = {})
    {
        return waitUntil(
            [&] {
                const Strip now = strip(tovanel);
                if (chips.isEmpty())
                    return !now.shown;
                return now.shown && now.chips == chips && (pills < 0 || now.pills == pills)
                    && (tier.isEmpty() || now.tier == tier);
            },
            30000);
    }

    // A place of the strip on the screen: the panel's origin plus the place in the window.
    static QPoint centreOf(quint64 panel, const QRect& place)
    {
        const std::optional<QRect> frame = windowGeometry(panel);
        return frame ? frame->topLeft() + place.center() : QPoint();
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
    }
    // Waits until a reading of the area shows the text (letters and digits, one slip allowed).
    static bool waitForText(const QRect& area, const QString& text, QString* seen)
    {
        return waitUntil(
            [&] {
                *seen = lettersAndDigits(joinedWords(readScreenWords(area)));
                return containsApproximately(*seen, lettersAndDigits(text), 1);
            },
            60000);
    }

    TovanelHome home;
    std::list<XclipCopy> copies;
};

TEST_F(ScopeBarEndToEnd, ChipsPillsPencilTiersAndCrossOfTheStrip)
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
    const QStringList scope {QStringLiteral("scope")};

    // Ctrl+B: the context's chip and its three pills (all clips, its own application, links), and both controls.
    pressKeys(QStringLiteral("ctrl+b"), 0);
    ASSERT_TRUE(waitForStrip(tovanel, scope, 3)) << stripLine(tovanel).toStdString();
    EXPECT_TRUE(strip(tovanel).places.contains(QStringLiteral("edit")));
    EXPECT_TRUE(strip(tovanel).places.contains(QStringLiteral("close")));

    // Narrowed to its least width the popup leaves the strip too little for the labels: icons; widened, labels again.
    const std::optional<QRect> wide = windowGeometry(panel);
    ASSERT_TRUE(wide);
    ASSERT_TRUE(waitForStrip(tovanel, scope, 3, QStringLiteral("full"))) << stripLine(tovanel).toStdString();
    xdotool(
        {QStringLiteral("windowsize"), QString::number(panel), QStringLiteral("360"), QString::number(wide->height())});
    EXPECT_TRUE(waitForStrip(tovanel, scope, 3, QStringLiteral("iconOnly"))) << stripLine(tovanel).toStdString();
    xdotool({QStringLiteral("windowsize"), QString::number(panel), QString::number(wide->width()),
        QString::number(wide->height())});
    EXPECT_TRUE(waitForStrip(tovanel, scope, 3, QStringLiteral("full"))) << stripLine(tovanel).toStdString();

    // A collection adds its chip; the pills go.
    pressKeys(QStringLiteral("ctrl+o"), 600);
    typeText(QStringLiteral("Snip"), 400);
    pressKeys(QStringLiteral("ctrl+1"), 0);
    ASSERT_TRUE(waitForStrip(tovanel, {QStringLiteral("scope"), QStringLiteral("collection")}, 0))
        << stripLine(tovanel).toStdString();

    // A click on the collection chip removes the collection alone. The collections menu may still be on its way
    // out, and a click then only closes it: the chip is clicked again while it is still there.
    bool removed = false;
    for (int attempt = 0; attempt < 3 && !removed; ++attempt) {
        const Strip before = strip(tovanel);
        if (!before.places.contains(QStringLiteral("collection")))
            break;
        click(centreOf(panel, before.places.value(QStringLiteral("collection"))));
        removed = waitUntil([&] { return !strip(tovanel).chips.contains(QStringLiteral("collection")); }, 10000);
    }
    ASSERT_TRUE(waitForStrip(tovanel, scope, 3)) << stripLine(tovanel).toStdString();

    // The pencil opens the context editor for the application; Escape closes it, so that Ctrl+I reaches the list and
    // adds the kind chip beside the scope's.
    const Strip withPencil = strip(tovanel);
    click(centreOf(panel, withPencil.places.value(QStringLiteral("edit"))));
    const std::optional<QRect> frame = windowGeometry(panel);
    ASSERT_TRUE(frame);
    QString seen;
    EXPECT_TRUE(waitForText(*frame, QStringLiteral("Context for"), &seen)) << seen.toStdString();
    pressKeys(QStringLiteral("Escape"), 800);
    pressKeys(QStringLiteral("ctrl+i"), 0);
    ASSERT_TRUE(waitForStrip(tovanel, {QStringLiteral("scope"), QStringLiteral("type")}, 0))
        << stripLine(tovanel).toStdString();

    // Hovering ✕ shows its hint with the chord in the desktop's words; a click leaves the scope, and the kind filter
    // alone is said by the filter bar: the strip goes.
    const QRect cross = strip(tovanel).places.value(QStringLiteral("close"));
    const QPoint crossOnScreen = centreOf(panel, cross);
    moveTo(crossOnScreen);
    const std::optional<QRect> now = windowGeometry(panel);
    ASSERT_TRUE(now);
    const QRect aroundCross(now->left(), crossOnScreen.y() - 60, now->width(), 120);
    EXPECT_TRUE(waitForText(aroundCross, QStringLiteral("Switch to All Clips"), &seen)) << seen.toStdString();
    click(crossOnScreen);
    EXPECT_TRUE(waitForStrip(tovanel, {})) << stripLine(tovanel).toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
