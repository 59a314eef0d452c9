// Writes the detail page's content views as PNG files into the folder given as the first argument (default: a new
// temporary folder), one file per state, scheme and scale. Run with QT_QPA_PLATFORM=offscreen.

#include "FindGallery.h"
#include "GalleryPanel.h"
#include "PageGallery.h"
#include "detail/ClipPreview.h"
#include "detail/CollectionChips.h"
#include "detail/ContentEditorField.h"
#include "detail/EditableClipPreview.h"
#include "detail/ImagePreview.h"
#include "detail/InformationGroup.h"
#include "detail/LargeTextView.h"
#include "detail/model/DetailInformation.h"
#include "platform/ConcurrentPool.h"
#include "platform/MainThread.h"
#include "settings/ThemeTokens.h"
#include "ui/HintCenter.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/InfoGroup.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/hover/HintBubbleHost.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QImage>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

// Renders the detail page's content views in four scheme and scale variants, saves a PNG for each
// state, and then runs the find and page galleries. renderVariant makes sample clips and passes
// render a `fill` function that puts a view, mostly from preview, into a fresh panel. render sets
// the environment, builds, shows, measures and hands the panel to savePanel. The views live just
// as long as their panel, so no state passes from one picture to the next except the clips.
// Failures are gathered along the way and end up in the exit code.
struct Variant {
    ColorScheme scheme;
    double scale;
    // Ends the file name, so it must differ between variants or a later one would overwrite an
    // earlier one's pictures.
    QString suffix;
};

// The variant is captured by copy, so the override does not lean on the caller's object. Motion is
// reduced because a grab could otherwise catch an animation halfway.
void environmentFor(QWidget* root, const Variant& variant)
{
    ViewEnvironment::setOverride(root, [=](ViewEnvironment& e) {
        e.colorScheme = variant.scheme;
        e.uiScale = variant.scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, variant.scheme);
        e.reduceMotion = true;
    });
}

// Showing a panel that is already visible changes nothing, so both render and the hint picture can
// call this. It runs four rounds of events without sleeping, so anything that needs real time must
// be waited for beforehand.
bool savePanel(QWidget& panel, const QString& path)
{
    panel.show();
    for (int i = 0; i < 4; ++i)
        QApplication::processEvents();
    const bool ok = panel.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// A panel `width` wide holding what `fill` adds to its column; the panel is then grown to the content's height.
bool render(const QString& out, const QString& name, const Variant& variant, int width,
    const std::function<void(QVBoxLayout*, QWidget*)>& fill)
{
    gallery::Panel panel;
    environmentFor(&panel, variant);
    auto* column = new QVBoxLayout(&panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // The environment is already on the panel here, so views made by `fill` are built under it.
    // `fill` runs to its end inside this call, which is why the callers' lambdas may capture by
    // reference.
    fill(column, &panel);
    column->addStretch(1);
    panel.resize(width, 100);
    panel.show();
    QApplication::processEvents();
    // Wrapped text makes the height depend on the width, so the panel is shown once at a
    // provisional height and then fitted, with 120 as the least. The width is not multiplied by
    // the scale: 440 stays 440 at 1.25, which leaves larger text less room.
    panel.resize(width, std::max(120, column->totalHeightForWidth(width)));
    return savePanel(panel, out + QStringLiteral("/%1-%2.png").arg(name, variant.suffix));
}

ClipboardEntry clip(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry = gallery::copiedClip(kind, text, 12);
    entry.sourceApp = QStringLiteral("Text Editor");
    entry.sourceAppBundleID = QStringLiteral("org.gnome.TextEditor");
    return entry;
}

// Returns encoded PNG bytes rather than an image, as the entry's thumbnail data is stored that way
// here. The picture is a checkerboard of 4 × 4 pixel squares, since x / 4 + y / 4 changes parity
// at each multiple of four.
QByteArray tinyPicture()
{
    QImage image(16, 16, QImage::Format_ARGB32);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
            image.setPixelColor(x, y, (x / 4 + y / 4) % 2 ? QColor(0x4E, 0x84, 0xC4) : QColor(0xE0, 0x99, 0x2E));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// The callbacks are set but do nothing, so an edit, a zoom or a copy made through them leaves no
// trace outside the view.
EditableClipPreviewCallbacks editable()
{
    EditableClipPreviewCallbacks callbacks;
    callbacks.commitEdit = [](const QString&) {};
    callbacks.zoom = [] {};
    callbacks.pasteboardWriteString = [](const QString&) {};
    return callbacks;
}

// Builds a view and brings it into the wanted state in a fixed order: find first, then the steps,
// and editing last, so the editor opens with the find already in place. `steps` of 0 sends no
// update at all.
EditableClipPreview* preview(
    const ClipboardEntry& entry, QWidget* parent, bool editing = false, const DetailFindQuery& find = {}, int steps = 0)
{
    EditableClipPreviewInputs inputs;
    inputs.entry = entry;
    inputs.find = find;
    auto* view = new EditableClipPreview(inputs, editable(), parent);
    for (int i = 1; i <= steps; ++i) {
        // The first number grows with each step so that every update differs from the one before,
        // and the 1 means forward. Two steps send {1, 1} and then {2, 1}.
        inputs.findNav = {i, 1};
        view->update(inputs);
    }
    if (editing)
        view->beginEdit();
    return view;
}

// Each call makes a new id, so two collections are distinct even with the same name. An empty
// `colour` gives a collection without a colour of its own.
SmartCollection collection(const QString& name, CollectionKind kind, std::optional<QString> colour)
{
    SmartCollection value;
    value.id = QUuid::createUuid();
    value.name = name;
    value.kind = kind;
    value.colorID = std::move(colour);
    return value;
}

bool renderVariant(const QString& out, const Variant& variant)
{
    bool ok = true;
    const QString prose = QStringLiteral(
        "Meeting notes, Thursday\r\nThe release moves to the 14th; the changelog needs a line about the import "
        "fix.\u00A0Ask Dana about the fonts.\n\nNext: pack the builds and write to the list.");
    ClipboardEntry text = clip(ClipboardContentType::Text, prose);
    // Five minutes ago falls after the copy, which clip dates twelve minutes back, so the edit
    // follows the copy in time.
    text.editedAt = Timestamp::fromDateTime(QDateTime::currentDateTime().addSecs(-300));
    ok &= render(out, QStringLiteral("text-read"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(text, p)); });
    ok &= render(out, QStringLiteral("text-editing"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(text, p, true)); });
    ok &= render(out, QStringLiteral("edited-narrow"), variant, 230,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(text, p)); });

    ClipboardEntry code = clip(ClipboardContentType::Code,
        QStringLiteral("func total(_ items: [Item]) -> Int {\n    items.reduce(0) { $0 + $1.count }\n}\n\nlet "
                       "count = total(items)"));
    code.codeLanguage = QStringLiteral("Swift");
    ok &= render(out, QStringLiteral("code-find"), variant, 440, [&](QVBoxLayout* c, QWidget* p) {
        // "items" occurs three times in this code, in lines one, two and five, so there is a match
        // to step to and others to show beside it.
        c->addWidget(preview(
            code, p, false, DetailFindQuery {QStringLiteral("items"), HistorySearch::HighlightMatchMode::Phrase}, 1));
    });
    ok &= render(out, QStringLiteral("code-editing-find"), variant, 440, [&](QVBoxLayout* c, QWidget* p) {
        c->addWidget(preview(
            code, p, true, DetailFindQuery {QStringLiteral("total"), HistorySearch::HighlightMatchMode::Phrase}, 1));
    });

    ClipboardEntry link
        = clip(ClipboardContentType::Link, QStringLiteral("https://example.org/docs/release-notes?v=14"));
    link.linkDomain = QStringLiteral("example.org");
    ok &= render(out, QStringLiteral("link-read"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(link, p)); });

    // JSON on a single line in a clip of kind Text, so nothing in the entry says what it is and
    // the view has to tell from the content.
    const ClipboardEntry json = clip(ClipboardContentType::Text,
        QStringLiteral("{\"name\":\"Tovanel\",\"tags\":[\"clip\",\"history\"],\"limits\":{\"items\":500,\"days\":30},"
                       "\"empty\":{}}"));
    ok &= render(out, QStringLiteral("json-formatted"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(json, p)); });
    ok &= render(out, QStringLiteral("json-raw"), variant, 440, [&](QVBoxLayout* c, QWidget* p) {
        auto* view = preview(json, p);
        // Chosen after construction, as a user would. The picture before it leaves the mode to the
        // view.
        view->setUserMode(ContentViewMode::raw);
        c->addWidget(view);
    });
    ok &= render(out, QStringLiteral("json-editing"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(json, p, true)); });

    const ClipboardEntry colour = clip(ClipboardContentType::Color, QStringLiteral("#4E84C4"));
    ok &= render(out, QStringLiteral("color-read"), variant, 380,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(colour, p)); });
    ok &= render(out, QStringLiteral("color-editing"), variant, 380,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(colour, p, true)); });
    ok &= render(out, QStringLiteral("color-invalid"), variant, 380, [&](QVBoxLayout* c, QWidget* p) {
        // A colour clip whose text is a word and not a hex code, to show the state where no colour
        // could be read.
        c->addWidget(preview(clip(ClipboardContentType::Color, QStringLiteral("blue")), p));
    });

    ClipboardEntry tiny = clip(ClipboardContentType::Image, QString());
    tiny.pixelWidth = 16;
    tiny.pixelHeight = 16;
    tiny.imageFormat = QStringLiteral("PNG");
    // The thumbnail has the same 16 × 16 pixels the entry states, so the entry and its picture
    // agree.
    tiny.thumbnailData = tinyPicture();
    ok &= render(out, QStringLiteral("image-tiny"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(tiny, p)); });
    ClipboardEntry photo = clip(ClipboardContentType::Image, QString());
    photo.thumbnailData = gallery::samplePicture();
    photo.blobFilename = QStringLiteral("gallery-missing-blob.png");
    photo.imageFormat = QStringLiteral("PNG");
    ok &= render(out, QStringLiteral("image-hover"), variant, 440, [&](QVBoxLayout* c, QWidget* p) {
        auto* view = preview(photo, p);
        // No real pointer is over the view, so the hover is reported by hand.
        view->preview()->imagePreview()->hoverReported(true);
        c->addWidget(view);
    });

    ClipboardEntry file = clip(ClipboardContentType::File, QStringLiteral("/home/dana/Documents/Release plan.pdf"));
    ok &= render(out, QStringLiteral("file-card"), variant, 440,
        [&](QVBoxLayout* c, QWidget* p) { c->addWidget(preview(file, p)); });
    {
        // The card under the pointer: its hint in the popup's bubble, over a host as the popup has.
        HintCenter center;
        gallery::Panel panel;
        // Sets the same look as environmentFor and adds the hint centre. The environment holds its
        // address, so the centre is declared before the panel: locals are destroyed in reverse
        // order and it outlives the views that use it.
        ViewEnvironment::setOverride(&panel, [&center, variant](ViewEnvironment& e) {
            e.colorScheme = variant.scheme;
            e.uiScale = variant.scale;
            e.theme = ThemeTokens::resolve(ThemeID::graphite, variant.scheme);
            e.reduceMotion = true;
            e.hintCenter = &center;
        });
        auto* column = new QVBoxLayout(&panel);
        column->setContentsMargins(16, 16, 16, 16);
        auto* view = preview(file, &panel);
        column->addWidget(view);
        column->addStretch(1);
        auto* host = new HintBubbleHost(&panel);
        // A fixed size instead of a fitted one, which leaves free space around the card for the
        // bubble.
        panel.resize(440, 360);
        panel.show();
        // The host is not in the layout, so it is stretched over the panel by hand once the panel
        // has its size, and raised so the bubble is drawn above the card.
        host->setGeometry(panel.rect());
        host->raise();
        QApplication::processEvents();
        // The card is looked up by its object name. If that name changes, no pointer event is sent
        // and the picture is still written, but without a hint.
        if (auto* card = panel.findChild<QWidget*>(QStringLiteral("detail.preview.file"))) {
            QEvent enter(QEvent::Enter);
            QApplication::sendEvent(card, &enter);
        }
        QElapsedTimer wait;
        wait.start();
        // The hint comes after a delay, so the event loop has to run in real time. This always
        // takes the full 1.5 seconds, about 6 seconds over the four variants.
        while (wait.elapsed() < 1500)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        ok &= savePanel(panel, out + QStringLiteral("/file-card-hint-%1.png").arg(variant.suffix));
    }

    // Large mode inside a scrolling pane, so it takes its height from the pane; the thumb shows after a scroll.
    ok &= render(out, QStringLiteral("large-mode"), variant, 440, [&](QVBoxLayout* c, QWidget* p) {
        auto* area = new QScrollArea(p);
        area->setFrameStyle(0);
        area->setWidgetResizable(true);
        area->setFixedHeight(520);
        area->viewport()->setAutoFillBackground(false);
        auto* content = new QWidget;
        content->setAutoFillBackground(false);
        auto* column = new QVBoxLayout(content);
        column->setContentsMargins(0, 0, 0, 0);
        QString big;
        // Each line has 69 characters, as the number is padded to five places, so the loop stops
        // after 1,015 lines at 70,035 characters. "fox" stands once in each line, which gives as
        // many matches.
        for (int i = 0; big.size() <= 70000; ++i)
            big += QStringLiteral("%1  The quick brown fox jumps over the lazy dog, line after line.\n").arg(i, 5);
        auto* view = preview(clip(ClipboardContentType::Text, big), content, false,
            DetailFindQuery {QStringLiteral("fox"), HistorySearch::HighlightMatchMode::Phrase}, 2);
        column->addWidget(view);
        column->addStretch(1);
        // The scroll area takes ownership of `content`, which was made without a parent.
        area->setWidget(content);
        content->setAutoFillBackground(false); // the scroll area turns it on
        c->addWidget(area);
        area->show();
        QApplication::processEvents();
        // There is no large view when the editor is not in large mode. The scroll is then skipped
        // and the picture shows the text from its start.
        if (auto* large = view->preview()->textEditor()->largeView()) {
            large->scrollByPage(1);
            large->publishScrollMetrics();
        }
    });

    ok &= render(out, QStringLiteral("chips"), variant, 260, [&](QVBoxLayout* c, QWidget* p) {
        // Covers both kinds, a collection without a colour and a name too long for a panel 260
        // wide.
        c->addWidget(new CollectionChips(
            {collection(QStringLiteral("Work"), CollectionKind::manual, QStringLiteral("blue")),
                collection(QStringLiteral("Links to read"), CollectionKind::smart, QStringLiteral("amber")),
                collection(QStringLiteral("Snippets"), CollectionKind::manual, std::nullopt),
                collection(QStringLiteral("Design"), CollectionKind::manual, QStringLiteral("purple")),
                collection(QStringLiteral("A collection with a very long name indeed"), CollectionKind::smart,
                    QStringLiteral("green"))},
            p));
    });

    ClipboardEntry copiedTwice = text;
    copiedTwice.copyCount = 3;
    copiedTwice.richBlobFilename = QStringLiteral("rich.bin");
    // A copy, so the size set here does not reach `photo`, which was drawn above without one.
    ClipboardEntry sizedImage = photo;
    sizedImage.pixelWidth = 1920;
    sizedImage.pixelHeight = 1080;
    sizedImage.byteSize = 1234567;
    // A page offered only as HTML whose rendering met a bound: only its first part was kept.
    ClipboardEntry cutText = text;
    cutText.isPreviewOnly = true;
    // 100 × 1024 × 1024 bytes, exactly 100 MiB, so the size row shows a round figure.
    cutText.byteSize = 104857600;
    const QList<std::pair<QString, ClipboardEntry>> kinds {{QStringLiteral("text"), copiedTwice},
        {QStringLiteral("cut-text"), cutText}, {QStringLiteral("code"), code}, {QStringLiteral("image"), sizedImage},
        {QStringLiteral("link"), link}, {QStringLiteral("color"), colour}, {QStringLiteral("file"), file}};
    for (const auto& [name, entry] : kinds) {
        ok &= render(out, QStringLiteral("info-") + name, variant, 320, [&](QVBoxLayout* c, QWidget* p) {
            // The rows are worked out against the current time, as are the clips' own dates, so
            // the ages shown stay the same from run to run.
            c->addWidget(makeInformationGroup(detailInformationRows(entry, true, QDateTime::currentDateTime()), p));
        });
    }
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before any widget or pixmap is made, and it outlives them all because the panels
    // are local to the functions called below.
    QApplication app(argc, argv);
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    for (const Variant& variant : {Variant {ColorScheme::light, 1.0, QStringLiteral("light-1.0")},
             Variant {ColorScheme::dark, 1.0, QStringLiteral("dark-1.0")},
             Variant {ColorScheme::light, 1.25, QStringLiteral("light-1.25")},
             Variant {ColorScheme::dark, 1.25, QStringLiteral("dark-1.25")}})
        ok &= renderVariant(out, variant);
    ok &= findpages::renderFind(out);
    ok &= pages::renderPages(out);
    // Lets background jobs end while the application object still exists, as it is destroyed when
    // main returns.
    ConcurrentPool::shared().drain();
    // A script can tell from the exit code that at least one picture was not written, and the
    // printed lines say which.
    return ok ? 0 : 1;
}
