// An item's page in every shipped language, wide and narrow, with and without a note: no text wider than its label.

#include "TranslatedLayout.h"
#include "collections/CollectionStore.h"
#include "collections/ContextStore.h"
#include "detail/DetailBody.h"
#include "detail/DetailFooter.h"
#include "detail/DetailPage.h"
#include "detail/DetailTopBar.h"
#include "detail/NoteEditor.h"
#include "detail/StackedIdentityStrip.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/root/PopupRootView.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QBuffer>
#include <QDateTime>
#include <QImage>

using namespace tovanel;
using namespace tovanel::testing;

namespace {

// Encodes a plain 320 × 200 image as PNG in memory. The fill is needed because a new QImage has
// undefined pixels, and the format is named because a buffer has no file suffix to tell it from.
QByteArray picture()
{
    QImage image(320, 200, QImage::Format_RGB32);
    image.fill(QColor(0x2E, 0x5E, 0x8C));
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// One clip of each kind, plus a second text with a note. The order is relied on: the test picks 0
// as the text without a note, 1 as the one with a note and 3 as the code.
QList<ClipboardEntry> pageItems()
{
    ClipboardEntry text = layoutClip(ClipboardContentType::Text,
        QStringLiteral("Meeting notes for Thursday\n\n- ship the detail page\n- check the footer"), 12);
    ClipboardEntry noted = layoutClip(ClipboardContentType::Text, QStringLiteral("Bring the agenda"), 13);
    noted.note = QStringLiteral("Printed, two copies");
    ClipboardEntry link = layoutClip(ClipboardContentType::Link, QStringLiteral("https://example.org/guides/start"), 3);
    link.linkDomain = QStringLiteral("example.org");
    ClipboardEntry code
        = layoutClip(ClipboardContentType::Code, QStringLiteral("for (auto& row : rows)\n    row.pin();"), 40);
    code.codeLanguage = QStringLiteral("C++");
    ClipboardEntry image = layoutClip(ClipboardContentType::Image, QString(), 90);
    image.thumbnailData = picture();
    // The stated size is independent of the thumbnail, whose own pixels are 320 × 200.
    image.pixelWidth = 1920;
    image.pixelHeight = 1080;
    image.imageFormat = QStringLiteral("PNG");
    image.byteSize = 812'000;
    ClipboardEntry color = layoutClip(ClipboardContentType::Color, QStringLiteral("#3A7BD5"), 200);
    ClipboardEntry file
        = layoutClip(ClipboardContentType::File, QStringLiteral("/home/dana/Documents/Release plan.pdf"), 300);
    return {text, noted, link, code, image, color, file};
}

// Names the clip in a scene's title. The two text items are told apart by whether a note is
// present; a kind without a case gives a null string.
QString kindName(const ClipboardEntry& entry)
{
    switch (entry.kind) {
    case ClipboardContentType::Text:
        return entry.note ? QStringLiteral("text with a note") : QStringLiteral("text");
    case ClipboardContentType::Code:
        return QStringLiteral("code");
    case ClipboardContentType::Link:
        return QStringLiteral("link");
    case ClipboardContentType::Image:
        return QStringLiteral("image");
    case ClipboardContentType::Color:
        return QStringLiteral("colour");
    case ClipboardContentType::File:
        return QStringLiteral("file");
    }
    return {};
}

// Chooses the model call that opens the page: the item itself or its note.
enum class Opened { plain, onNote };

// The popup `width` × 480 wide at an interface scale, showing the item's page (opened on its note: the note card
// shows with the field focused, empty for an item without a note); `prepare` may then act on the page.
LayoutScene pageScene(const ClipboardEntry& entry, int width, double scale, const QString& state = {},
    std::function<void(DetailPage&)> prepare = {}, Opened opened = Opened::plain)
{
    // A title reads "text page 520 wide at 1, a new note"; without a state the comma is left out
    // too.
    return {QStringLiteral("%1 page %2 wide at %3%4")
                .arg(kindName(entry))
                .arg(width)
                .arg(scale)
                .arg(state.isEmpty() ? QString() : QStringLiteral(", ") + state),
        [entry, width, scale, prepare, opened]() -> std::unique_ptr<QWidget> {
            // On the heap, because the model, settings and stores have to outlive this lambda for
            // as long as the panel uses them.
            auto* world = new PopupWorld;
            world->history.setEntries(pageItems());
            world->model = std::make_unique<PopupModel>(world->history, &world->collections, &world->contexts);
            auto* root = new PopupRootView(*world->model, world->settings, nullptr, {}, {});
            auto panel = std::make_unique<PopupPanel>(root);
            // The panel's end frees the world. QObject emits this signal from its own destructor,
            // after QWidget's has deleted the child widgets, so those can still reach the model
            // while they are torn down.
            QObject::connect(panel.get(), &QObject::destroyed, [world] { delete world; });
            DetailPage* page = DetailPage::install(*root);
            ViewEnvironment::setOverride(panel.get(), [](ViewEnvironment& e) {
                e.colorScheme = ColorScheme::light;
                e.reduceMotion = true;
            });
            // The scale is set on the page's three parts and not on the panel. The casts give the
            // braced list one element type, which the loop needs.
            for (QWidget* part : {static_cast<QWidget*>(page->topBar()), static_cast<QWidget*>(page->body()),
                     static_cast<QWidget*>(page->footer())})
                ViewEnvironment::setOverride(part, [scale](ViewEnvironment& e) { e.uiScale = scale; });
            // The window grows with the scale: 440 at 1.25 becomes 550 × 600, so the page has the
            // same room in its own units.
            panel->resize(int(width * scale), int(480 * scale));
            panel->show();
            if (opened == Opened::onNote)
                world->model->notes().openNoteInDetail(entry.id);
            else
                world->model->notes().openDetail(entry.id);
            settleViews();
            // The extra steps run on a settled page, and what they change is settled again before
            // the panel is handed over.
            if (prepare) {
                prepare(*page);
                settleViews();
            }
            return panel;
        }};
}

} // namespace

TEST_F(TranslatedLayout, ItemPages)
{
    // Seven items at two widths give 14 scenes; the loop over widths adds six and the single ones
    // below five, 25 in all.
    const QList<ClipboardEntry> items = pageItems();
    QList<LayoutScene> scenes;
    for (const ClipboardEntry& entry : items) {
        scenes.append(pageScene(entry, 720, 1));
        scenes.append(pageScene(entry, 440, 1));
    }
    for (const int width : {520, 600, 720}) {
        scenes.append(pageScene(items.at(0), width, 1, QStringLiteral("a new note"), {}, Opened::onNote));
        scenes.append(pageScene(items.at(1), width, 1, QStringLiteral("the note focused"), [](DetailPage& page) {
            // Where the page has no note editor, nothing is focused and the page is checked as it
            // stands.
            if (NoteEditor* note = page.body()->noteEditor())
                note->focusField();
        }));
    }
    scenes.append(pageScene(items.at(0), 720, 1.25));
    scenes.append(pageScene(items.at(0), 440, 1.25));
    // The code clip has no note, so the strip starts editing an empty one.
    scenes.append(pageScene(items.at(3), 440, 1, QStringLiteral("the note unfolded"), [](DetailPage& page) {
        if (StackedIdentityStrip* strip = page.body()->identityStrip())
            strip->beginEditing();
    }));
    scenes.append(pageScene(items.at(0), 440, 1, QStringLiteral("a new note"), {}, Opened::onNote));
    scenes.append(pageScene(items.at(0), 360, 1, QStringLiteral("the popup at its narrowest")));
    expectEverythingFits(scenes);
}
