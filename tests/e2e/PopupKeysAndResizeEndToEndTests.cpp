// Keys that the popup's search field used to take, and resizing the frameless popup, with the real tovanel on the
// test desktop. In one launch over a text field: Ctrl+U narrows the list to links although the field has text (its
// own Ctrl+U would clear the line), and Super+1 pastes the first pinned item into the text field instead of typing
// "1" into the search. Another launch drags the popup's bottom-right corner by 100 × 80 pixels: it grows by that
// much and the next show keeps the size.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

constexpr StoreChoice kPlainDatabase {true, false};

const QString kLink = QStringLiteral("https://example.org/linked");
const QString kPlain = QStringLiteral("gamma plain words");
const QString kPinned = QStringLiteral("beta pinned");

// A link, a text and a pinned text, written where the next launch reads its history.
bool seedHistory(const TovanelHome& home)
{
    QList<ClipboardEntry> entries;
    for (const auto& [text, kind, pinned] :
        {std::tuple {kLink, ClipboardContentType::Link, false}, std::tuple {kPinned, ClipboardContentType::Text, true},
            std::tuple {kPlain, ClipboardContentType::Text, false}}) {
        ClipboardEntry entry;
        entry.kind = kind;
        entry.text = text;
        entry.isPinned = pinned;
        entries.append(entry);
    }
    return seedEntries(home, entries);
}

// The popup's size as the settings file stores it.
std::optional<QSize> storedPopupSize(const TovanelHome& home)
{
    QFile file(home.configHome() + QStringLiteral("/tovanel/io.tovanel.Tovanel.json"));
    if (!file.open(QIODevice::ReadOnly)) {
        return std::nullopt;
    }
    const QJsonObject root = QJsonDocument::fromJson(file.readAll()).object();
    const auto number = [&](const QString& key) -> std::optional<double> {
        const QJsonObject value = root.value(key).toObject();
        for (const QString& type : {QStringLiteral("double"), QStringLiteral("int")}) {
            if (value.contains(type)) {
                return value.value(type).toDouble();
            }
        }
        return std::nullopt;
    };
    const std::optional<double> width = number(QStringLiteral("popupWidth"));
    const std::optional<double> height = number(QStringLiteral("popupHeight"));
    if (!width || !height) {
        return std::nullopt;
    }
    return QSize(qRound(*width), qRound(*height));
}

QString screenText(quint64 window)
{
    const std::optional<QRect> frame = windowGeometry(window);
    return frame ? lettersAndDigits(joinedWords(readScreenWords(*frame))) : QString();
}

void dragBy(const QPoint& from, const QPoint& offset)
{
    xdotool(
        {QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(from.x()), QString::number(from.y())});
    QThread::msleep(300);
    xdotool({QStringLiteral("mousedown"), QStringLiteral("1")});
    QThread::msleep(300);
    for (const QPoint step : {QPoint(2, 2), offset / 2, offset}) {
        xdotool(
            {QStringLiteral("mousemove"), QString::number(from.x() + step.x()), QString::number(from.y() + step.y())});
        QThread::msleep(300);
    }
    xdotool({QStringLiteral("mouseup"), QStringLiteral("1")});
    QThread::msleep(300);
}

TEST(PopupKeysAndResizeEndToEnd, CtrlUFiltersLinksAndSuperOnePastesThePinnedItem)
{
    if (!desktopAvailable()) {
        GTEST_SKIP() << desktopMissingReason().toStdString();
    }
    TovanelHome home;
    ASSERT_TRUE(seedHistory(home));
    home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1))); // centred
    TextField field;
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 8)) << tovanel.logText().toStdString();

    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    ASSERT_TRUE(waitUntil([&] { return screenText(*panel).contains(lettersAndDigits(kPlain)); }, 20000));

    // Ctrl+U with text in the search field: the list narrows to links, and the text stays.
    typeText(QStringLiteral("e"), 400);
    ASSERT_TRUE(
        waitUntil([&] { return containsApproximately(screenText(*panel), lettersAndDigits(kPinned), 1); }, 5000));
    pressKeys(QStringLiteral("ctrl+u"), 600);
    const QString narrowed = screenText(*panel);
    EXPECT_TRUE(containsApproximately(narrowed, lettersAndDigits(QStringLiteral("example.org")), 2))
        << narrowed.toStdString();
    // "beta pinned" matches the search too, but is no link.
    EXPECT_FALSE(containsApproximately(narrowed, lettersAndDigits(kPinned), 1)) << narrowed.toStdString();
    // Escape clears the search, then the kind filter.
    pressKeys(QStringLiteral("Escape"), 300);
    pressKeys(QStringLiteral("Escape"), 400);
    EXPECT_TRUE(waitUntil([&] { return screenText(*panel).contains(lettersAndDigits(kPlain)); }, 20000));

    // Super+1: the first pinned item goes into the text field, and no "1" into the search.
    pressKeys(QStringLiteral("super+1"), 0);
    EXPECT_TRUE(waitUntil([&] { return field.text() == kPinned; }, 20000))
        << field.lines().join(QLatin1Char('\n')).toStdString() << "\n"
        << tovanel.logText().toStdString();
    EXPECT_TRUE(tovanel.terminate());
}

TEST(PopupKeysAndResizeEndToEnd, TheCornerResizesThePopupAndTheNextShowKeepsTheSize)
{
    if (!desktopAvailable()) {
        GTEST_SKIP() << desktopMissingReason().toStdString();
    }
    TovanelHome home;
    ASSERT_TRUE(seedHistory(home));
    home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1))); // centred
    TextField field;
    TovanelProcess tovanel(home, kPlainDiagnostics);
    ASSERT_TRUE(launchOverField(tovanel, field, 30000, 8)) << tovanel.logText().toStdString();
    std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();

    // The top-left corner (the popup sits low on the screen), dragged up and left by 100 × 80: the popup grows by
    // that much and its bottom-right corner stays.
    const std::optional<QRect> before = windowGeometry(*panel);
    ASSERT_TRUE(before);
    dragBy(before->topLeft() + QPoint(14, 2), QPoint(-100, -80)); // inside the rounded corner
    std::optional<QRect> after;
    EXPECT_TRUE(waitUntil(
        [&] {
            after = windowGeometry(*panel);
            return after && after->size() == before->size() + QSize(100, 80);
        },
        20000))
        << (after ? QStringLiteral("%1x%2").arg(after->width()).arg(after->height()).toStdString() : "gone");
    EXPECT_EQ(after ? after->bottomRight() : QPoint(), before->bottomRight());
    // The size is stored once the resize has ended, and the next show keeps it.
    EXPECT_TRUE(waitUntil([&] { return storedPopupSize(home) == before->size() + QSize(100, 80); }, 20000))
        << (storedPopupSize(home) ? "another size" : "none stored");
    pressKeys(QStringLiteral("Escape"), 0);
    ASSERT_TRUE(waitUntilWindowHidden(tovanel.pid(), *panel));
    field.clickInto();
    ASSERT_TRUE(waitUntil([&] { return activeWindow() == field.window(); }, 20000));
    panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().toStdString();
    const std::optional<QRect> reopened = windowGeometry(*panel);
    EXPECT_EQ(reopened ? reopened->size() : QSize(), before->size() + QSize(100, 80));

    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
