// The popup's history list in the real tovanel over a history of 100,000 items: the popup opens on the first unpinned
// row, Ctrl+Down moves ten rows a press and, pressed on and on, reaches the last item and shows it; a double click
// on a row pastes it into the window the user came from; and with "TovanelTableViewList" false the stacked list
// does the same after a restart. Where the selected row stands is read from the list's anchor lines
// (TOVANEL_DEBUG_ANCHOR with the diagnostics on): its row and its rectangle in the popup window.

#include "E2eDesktop.h"
#include "E2eSupport.h"
#include "E2eTextField.h"

#include <QRegularExpression>
#include <QThread>

#include <gtest/gtest.h>

namespace tovanel::e2e {
namespace {

constexpr int kItems = 100000;
constexpr int kPinned = 3;

const QMap<QString, QString> kEnvironment {
    {QStringLiteral("TOVANEL_DIAG"), QStringLiteral("1")},
    {QStringLiteral("TOVANEL_ATREST"), QStringLiteral("0")},
    {QStringLiteral("TOVANEL_DEBUG_ANCHOR"), QStringLiteral("1")},
};

QString itemText(int index)
{
    return QStringLiteral("list item %1").arg(index, 6, 10, QLatin1Char('0'));
}

// One "selectedAnchor" line: the row and its rectangle in the popup window, and the window's content height.
struct Anchor {
    int row = -1;
    QRectF rect;
    double contentHeight = 0;
    bool shown() const { return rect.top() >= 0 && rect.bottom() <= contentHeight; }
};

std::optional<Anchor> lastAnchor(TovanelProcess& tovanel)
{
    static const QRegularExpression pattern(QStringLiteral(
        R"(selectedAnchor → \{\{([-\d.]+), ([-\d.]+)\}, \{([-\d.]+), ([-\d.]+)\}\} \(row=(\d+) contentH=([\d.]+))"));
    const QStringList lines = tovanel.messages(QStringLiteral("anchor"));
    for (qsizetype i = lines.size() - 1; i >= 0; --i) {
        const QRegularExpressionMatch match = pattern.match(lines[i]);
        if (match.hasMatch()) {
            Anchor anchor;
            anchor.rect = QRectF(match.captured(1).toDouble(), match.captured(2).toDouble(),
                match.captured(3).toDouble(), match.captured(4).toDouble());
            anchor.row = match.captured(5).toInt();
            anchor.contentHeight = match.captured(6).toDouble();
            return anchor;
        }
    }
    return std::nullopt;
}

bool anchorReaches(TovanelProcess& tovanel, int row, int timeoutMs)
{
    return waitUntil(
        [&] {
            const std::optional<Anchor> anchor = lastAnchor(tovanel);
            return anchor && anchor->row == row;
        },
        timeoutMs);
}

class HistoryListEndToEnd : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!desktopAvailable()) {
            GTEST_SKIP() << desktopMissingReason().toStdString();
        }
        home.setDefault(QStringLiteral("showWindowAt"), DefaultsValue(qint64(1)));
        ASSERT_TRUE(seedManyTexts(home, kItems, itemText, kPinned));
    }

    // A double click on the selected row, where its anchor says it is.
    void doubleClickSelectedRow(TovanelProcess& tovanel, quint64 panel)
    {
        const std::optional<Anchor> anchor = lastAnchor(tovanel);
        const std::optional<QRect> frame = windowGeometry(panel);
        ASSERT_TRUE(anchor && frame);
        const QPoint at = frame->topLeft() + QPoint(int(anchor->rect.left() + 80), int(anchor->rect.center().y()));
        xdotool({QStringLiteral("mousemove"), QStringLiteral("--sync"), QString::number(at.x()),
            QString::number(at.y()), QStringLiteral("click"), QStringLiteral("--repeat"), QStringLiteral("2"),
            QStringLiteral("--delay"), QStringLiteral("80"), QStringLiteral("1")});
    }

    // Opens on the first unpinned row (pinned header, the pinned rows, the recent header, then it), walks down with
    // Ctrl+Down, and pastes the first unpinned item with a double click.
    void walkAndPaste(TovanelProcess& tovanel)
    {
        const std::optional<quint64> panel = openPopup(tovanel);
        ASSERT_TRUE(panel) << tovanel.logText().toStdString();
        const int firstUnpinnedRow = 1 + kPinned + 1;
        ASSERT_TRUE(anchorReaches(tovanel, firstUnpinnedRow, 20000)) << tovanel.logText().right(4000).toStdString();
        EXPECT_TRUE(lastAnchor(tovanel)->shown());

        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Down")});
        EXPECT_TRUE(anchorReaches(tovanel, firstUnpinnedRow + 10, 20000));
        xdotool({QStringLiteral("key"), QStringLiteral("ctrl+Up")});
        EXPECT_TRUE(anchorReaches(tovanel, firstUnpinnedRow, 20000));

        doubleClickSelectedRow(tovanel, *panel);
        EXPECT_TRUE(waitUntil([&] { return field.text() == itemText(kPinned); }, 20000))
            << field.lines().join(QLatin1Char('\n')).toStdString();
    }

    TovanelHome home;
    TextField field;
};

TEST_F(HistoryListEndToEnd, OpensOnTheFirstUnpinnedRowWalksToTheLastItemAndPastesOnADoubleClick)
{
    TovanelProcess tovanel(home, kEnvironment);
    ASSERT_TRUE(launchOverField(tovanel, field, 60000)) << tovanel.logText().toStdString();
    walkAndPaste(tovanel);

    // Ctrl+Down on and on: ten rows a press, to the last item, which the list shows.
    const std::optional<quint64> panel = openPopup(tovanel);
    ASSERT_TRUE(panel) << tovanel.logText().right(4000).toStdString();
    const int lastRow = kItems - 1 + 2;
    xdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("2"), QStringLiteral("--repeat"),
                QStringLiteral("10100"), QStringLiteral("ctrl+Down")},
        300000);
    ASSERT_TRUE(anchorReaches(tovanel, lastRow, 120000)) << tovanel.logText().right(4000).toStdString();
    EXPECT_TRUE(lastAnchor(tovanel)->shown());
    EXPECT_TRUE(tovanel.terminate());
}

TEST_F(HistoryListEndToEnd, WithTheTableListOffTheStackedListDoesTheSameAfterARestart)
{
    {
        TovanelProcess first(home, kEnvironment);
        ASSERT_TRUE(launchOverField(first, field, 60000)) << first.logText().toStdString();
        ASSERT_TRUE(first.terminate());
    }
    home.setDefault(QStringLiteral("TovanelTableViewList"), DefaultsValue(false));
    TovanelProcess tovanel(home, kEnvironment);
    ASSERT_TRUE(launchOverField(tovanel, field, 60000)) << tovanel.logText().toStdString();
    walkAndPaste(tovanel);
    EXPECT_TRUE(tovanel.terminate());
}

} // namespace
} // namespace tovanel::e2e
