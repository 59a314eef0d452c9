// Renders side preview cards beside a stand-in popup into PNG files, one per state, side, scheme and scale, into the
// folder given as the first argument (else a new temporary folder). Run with QT_QPA_PLATFORM=offscreen.

#include "../../tests/ui/images/MovieFixture.h"
#include "GalleryPanel.h"
#include "app/windows/SidePreviewCard.h"
#include "popup/views/root/PopupRootChrome.h"
#include "ui/DesktopMotionSetting.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/FileContentPreview.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPainter>
#include <QTemporaryDir>

#include <cstdio>

using namespace tovanel;

namespace {

// The scale is handed to the card as its interface scale. The suffix keeps the file names of the
// four variants apart.
struct Variant {
    ColorScheme scheme;
    double scale;
    QString suffix;
};

// One clip and the way its card is shown. The name becomes part of the file name, so it must be
// unique among the states.
struct State {
    QString name;
    ClipboardEntry entry;
    QString query;
    // Places the card level with the popup's middle, with a gap of 10 and no beak side chosen,
    // instead of joining it to a row.
    bool grid = false;
    bool translucent = true;
    // When false, only the picture with the card on the right is made.
    bool bothSides = true;
};

// The popup the card stands beside: its card chrome and a few row stand-ins, the pointed row marked.
class PopupStandIn final : public QWidget {
public:
    PopupStandIn(ColorScheme scheme, double rowY, QWidget* parent)
        : QWidget(parent)
        , m_scheme(scheme)
        , m_rowY(rowY)
    { }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        PopupRootChrome chrome;
        chrome.scheme = m_scheme;
        chrome.paint(painter, QRectF(rect()));
        // Nearly transparent, so the card chrome painted before it shows through the rows.
        const QColor ink = m_scheme == ColorScheme::dark ? QColor(255, 255, 255, 40) : QColor(0, 0, 0, 22);
        // Rows are 36 high and start every 44 pixels from 70 down. A popup 560 high gets eleven,
        // the last one starting at 510.
        for (double y = 70; y < height() - 40; y += 44) {
            // Compares the row's middle with the pointed height. For 160 the middles are 88, 132,
            // 176 and so on, and only 176 is closer than 22, so the third row is marked. As 22 is
            // half the row spacing, two rows can never be marked together.
            const bool pointed = std::abs(y + 18 - m_rowY) < 22;
            painter.fillRect(QRectF(10, y, width() - 20, 36), pointed ? ink.lighter(150) : Qt::transparent);
            painter.fillRect(QRectF(22, y + 12, width() * 0.55, 10), ink);
        }
    }

private:
    ColorScheme m_scheme;
    // Measured from the popup's own top edge, not from the host's.
    double m_rowY;
};

// Serves events until the card is ready for its picture. A card with a media preview is ready once
// that preview reports success and 300 ms have passed; one without is ready after 200 ms. After
// 1500 ms the wait ends, and the card is pictured as it then stands.
bool pumpUntilLoaded(SidePreviewCard* card)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 1500) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        // The preview is looked up afresh on every turn, since it may appear only while events are
        // being served.
        if (card->mediaPreview() && card->mediaPreview()->showsSuccess() && clock.elapsed() > 300)
            return true;
        if (!card->mediaPreview() && clock.elapsed() > 200)
            return true;
    }
    return true;
}

bool render(const QString& out, const State& state, const Variant& variant, bool cardOnRight)
{
    const double popupWidth = 380;
    const double popupHeight = 560;
    const double rowY = 160;
    gallery::Panel host;
    ViewEnvironment::setOverride(&host, [variant](ViewEnvironment& e) {
        e.colorScheme = variant.scheme;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, variant.scheme);
        e.reduceMotion = true;
    });
    SidePreviewCardInputs inputs;
    inputs.entry = state.entry;
    inputs.query = state.query;
    inputs.scheme = variant.scheme;
    inputs.uiScale = variant.scale;
    inputs.openDetailKeyLabel = state.grid ? QStringLiteral("\u2318D") : QStringLiteral("\u2192");
    if (!state.grid)
        inputs.beakSide = cardOnRight ? CalloutShape::BeakSide::leading : CalloutShape::BeakSide::trailing;
    auto* card = new SidePreviewCard(state.translucent, &host);
    // The inputs go in before the height is asked for, because the fitting height depends on the
    // content.
    card->setInputs(inputs);
    // The popup limit is 560 - 24 = 536, so with these sizes the fixed 420 is what caps a long
    // card. A shorter card keeps its fitting height.
    const double cardHeight = std::min({card->fittingHeight(), popupHeight - 24, 420.0});
    card->setCardHeight(cardHeight);
    const double margin = 24;
    const double gap = state.grid ? 10 : 0;
    const double cardWidth = card->cardWidth();
    // Room for both margins, the popup, the gap and the card, plus 44 to spare. A card 300 wide
    // beside a row would give 48 + 380 + 0 + 300 + 44 = 772 by 608.
    const QSize size(int(margin * 2 + popupWidth + gap + cardWidth + 44), int(margin * 2 + popupHeight));
    host.resize(size);
    const double popupX = cardOnRight ? margin : size.width() - margin - popupWidth;
    auto* popup = new PopupStandIn(variant.scheme, state.grid ? popupHeight / 2 : rowY, &host);
    popup->setGeometry(int(popupX), int(margin), int(popupWidth), int(popupHeight));
    // The card's top centred on the row (the middle in the grid), kept inside the picture.
    const double anchor = margin + (state.grid ? popupHeight / 2 : rowY);
    // The popup row lies at 24 + 160 = 184 in the host. A card 200 high starts at 84 and is
    // centred on it. One 420 high would start at -26 and is moved down to the margin at 24.
    double cardTop = std::max(margin, anchor - cardHeight / 2);
    cardTop = std::min(cardTop, size.height() - margin - cardHeight);
    // Only a card that was moved off centre needs its beak placed. The 420 high card starting at
    // 24 gets it at 184 - 24 = 160 from its top, so it still points at the row.
    if (!state.grid && std::abs(anchor - cardTop - cardHeight / 2) > 0.5)
        card->setBeakCenterFromTop(anchor - cardTop);
    // The widget starts 44 to the left of the card's edge, on either side of the popup. For a card
    // 300 wide in a picture 772 wide, the left case has the popup at 368 and the widget at 24, so
    // the card spans 68 to 368 and touches the popup.
    const double cardX = cardOnRight ? popupX + popupWidth + gap - 44 : popupX - gap - cardWidth - 44;
    card->move(int(cardX), int(cardTop - 16));
    // The popup was created after the card and would otherwise be drawn over it where the two
    // widgets overlap.
    card->raise();
    host.show();
    // Must follow show and come before the grab, or a preview still loading would be missing from
    // the picture.
    pumpUntilLoaded(card);
    const QString side = state.grid ? QStringLiteral("grid")
        : cardOnRight               ? QStringLiteral("right")
                                    : QStringLiteral("left");
    const QString path = out + QStringLiteral("/%1-%2-%3.png").arg(state.name, side, variant.suffix);
    const bool ok = host.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// Builds the clips to be shown. The video clip refers to a file written into the folder, so the
// folder has to last until the final picture is taken.
QList<State> states(const QString& folder)
{
    QList<State> result;
    QStringList lines;
    for (int i = 1; i <= 100; ++i) {
        lines.append(i == 40 ? QStringLiteral("The shipment tracking number is on this line, line %1.").arg(i)
                             : QStringLiteral("Line %1 of the meeting notes, which go on for quite a while.").arg(i));
    }
    ClipboardEntry text = gallery::copiedClip(ClipboardContentType::Text, lines.join(QLatin1Char('\n')), 12);
    text.sourceApp = QStringLiteral("Text Editor");
    result.append({QStringLiteral("text-deep-match"), text, QStringLiteral("tracking")});

    ClipboardEntry code = gallery::copiedClip(ClipboardContentType::Code,
        QStringLiteral("#include <vector>\n\nint sum(const std::vector<int>& values)\n{\n    int total = 0;\n"
                       "    for (int value : values)\n        total += value;\n    return total;\n}\n"),
        90);
    code.codeLanguage = QStringLiteral("C++");
    code.sourceApp = QStringLiteral("Terminal");
    result.append({QStringLiteral("code"), code, QString()});

    ClipboardEntry link = gallery::copiedClip(ClipboardContentType::Link,
        QStringLiteral("https://docs.example.org/guides/getting-started/installation/linux/"
                       "debian-and-derivatives?ref=sidebar&utm_source=newsletter"),
        3);
    link.title = QStringLiteral("Installing on Debian and derivatives");
    link.linkDomain = QStringLiteral("docs.example.org");
    link.sourceApp = QStringLiteral("Web Browser");
    result.append({QStringLiteral("link"), link, QString()});

    ClipboardEntry image = gallery::copiedClip(ClipboardContentType::Image, QString(), 30);
    image.thumbnailData = gallery::samplePicture();
    image.pixelWidth = 1600;
    image.pixelHeight = 1000;
    image.byteSize = 834000;
    // The clip's own text is empty, so the query "gate" finds its word in this recognised text.
    image.ocrText = QStringLiteral("Boarding pass\nGate 42 closes at 09:40");
    image.sourceApp = QStringLiteral("Screenshot");
    result.append({QStringLiteral("image-ocr"), image, QStringLiteral("gate")});

    ClipboardEntry colour = gallery::copiedClip(ClipboardContentType::Color, QStringLiteral("#3E7BFA"), 200);
    result.append({QStringLiteral("colour"), colour, QString()});

    const QString movie = folder + QStringLiteral("/Holiday clip.mp4");
    // Black while t is below 2, then coloured, with the hue moving from 216 at t = 2 to 240 at t =
    // 5. A preview taken from the very start would therefore be plain black.
    testing::writeMovie(movie, QSize(640, 360), 5, 50,
        [](double t) { return t < 2 ? QColor(Qt::black) : QColor::fromHsv(int(200 + t * 8) % 360, 170, 210); });
    // The clip's text is the path of the movie, so the query "holiday" meets the file name, in a
    // different case.
    ClipboardEntry video = gallery::copiedClip(ClipboardContentType::File, movie, 60 * 26);
    video.sourceApp = QStringLiteral("Files");
    result.append({QStringLiteral("video-file"), video, QStringLiteral("holiday")});

    ClipboardEntry noted = gallery::copiedClip(ClipboardContentType::Text,
        QStringLiteral("Dear team,\n\nthe offsite moves to Thursday. Please bring your laptops and the printed "
                       "agenda.\n\nThanks!"),
        45);
    noted.note = QStringLiteral("Forward to the new starters before Monday; they are not on the list yet.");
    noted.sourceApp = QStringLiteral("Mail");
    result.append({QStringLiteral("note"), noted, QString()});

    // The code clip again, this time in the grid arrangement and on one side only.
    result.append({QStringLiteral("grid-card"), code, QString(), true, true, false});
    // The same clip and query as the first state, with translucency off, so the two pictures
    // differ in the card's background alone.
    result.append({QStringLiteral("opaque"), text, QStringLiteral("tracking"), false, false, false});
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // Has to be set before the application object is built, which picks the platform then. It
    // replaces any value from the caller's environment.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DesktopMotionSetting::disableForTesting();
    const QString out = gallery::prepareOutput(argc, argv);
    QTemporaryDir files;
    bool ok = true;
    // Seven states are drawn on both sides and two on one, which makes 16 pictures per variant and
    // 64 in all.
    for (const State& state : states(files.path())) {
        for (const Variant& variant : {Variant {ColorScheme::light, 1.0, QStringLiteral("light-1.0")},
                 Variant {ColorScheme::dark, 1.0, QStringLiteral("dark-1.0")},
                 Variant {ColorScheme::light, 1.25, QStringLiteral("light-1.25")},
                 Variant {ColorScheme::dark, 1.25, QStringLiteral("dark-1.25")}}) {
            // The call stands before the && so that it runs even after an earlier picture has
            // failed.
            ok = render(out, state, variant, true) && ok;
            if (state.bothSides)
                ok = render(out, state, variant, false) && ok;
        }
    }
    return ok ? 0 : 1;
}
