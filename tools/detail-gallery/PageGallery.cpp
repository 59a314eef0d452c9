// The whole detail page in the popup's panel: text, link, code, image, colour and file pages, wide and narrow, the
// note card folded, editing and narrow, the footer full and narrowest, the file card with its chip, and the pages of
// a copy of three files and of a hundred thousand, the latter's list scrolled to another file.

#include "PageGallery.h"

#include "GalleryPanel.h"
#include "PopupScene.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "detail/ClipPreview.h"
#include "detail/DetailBody.h"
#include "detail/DetailFooter.h"
#include "detail/DetailTopBar.h"
#include "detail/EditableClipPreview.h"
#include "detail/FileClipCard.h"
#include "detail/FileListCard.h"
#include "detail/NoteEditor.h"
#include "detail/StackedIdentityStrip.h"
#include "detail/model/FileListModel.h"
#include "settings/ThemeTokens.h"
#include "storage/BlobStore.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QListView>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <cstdio>

namespace tovanel::pages {

namespace {

void settle(int rounds = 6)
{
    for (int i = 0; i < rounds; ++i) {
        QApplication::processEvents();
        QThread::msleep(15);
    }
}

void applyLook(Scene& scene, ColorScheme scheme, double scale)
{
    ViewEnvironment::setOverride(scene.panel.get(), [=](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.reduceMotion = true;
    });
    // The root view takes its scale from the interface size; the page's own views take the asked scale here.
    for (QWidget* widget : {static_cast<QWidget*>(scene.page->topBar()), static_cast<QWidget*>(scene.page->body()),
             static_cast<QWidget*>(scene.page->footer())})
        ViewEnvironment::setOverride(widget, [=](ViewEnvironment& e) { e.uiScale = scale; });
}

// A copy of these files as the capture keeps it: their URI list in a blob of the shared folder.
ClipboardEntry fileList(const QString& blobs, const QString& blobName, const QList<QByteArray>& paths, int minutesAgo)
{
    QList<QUrl> urls;
    urls.reserve(paths.size());
    for (const QByteArray& path : paths)
        urls.append(FilePathBytes::toFileUrl(path));
    if (!BlobStore(blobs).write(
            *RichPasteboardPayload::encode(RichPasteboardPayload::fileListSnapshot(urls)), blobName))
        std::printf("FAILED writing %s\n", qPrintable(blobName));
    ClipboardEntry entry
        = ::gallery::copiedClip(ClipboardContentType::File, FilePathBytes::displayText(paths.first()), minutesAgo);
    entry.lineCount = paths.size();
    entry.richBlobFilename = blobName;
    return entry;
}

bool save(QWidget& widget, const QString& path)
{
    settle();
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

bool renderPages(const QString& out)
{
    QTemporaryDir scratch;
    const QString picturePath = scratch.filePath(QStringLiteral("Harbour at dusk.png"));
    {
        QImage picture(640, 400, QImage::Format_RGB32);
        picture.fill(QColor(0x2E, 0x5E, 0x8C));
        for (int y = 260; y < 400; ++y)
            for (int x = 0; x < 640; ++x)
                picture.setPixelColor(x, y, QColor(0x1B, 0x3A, 0x55));
        picture.save(picturePath);
    }
    ClipboardEntry text = ::gallery::copiedClip(ClipboardContentType::Text,
        QStringLiteral("Meeting notes for Thursday\n\n- ship the detail page\n- check the footer on narrow panels\n"
                       "- ask about the colour tokens"),
        12);
    text.note = QStringLiteral("Bring the printed agenda");
    ClipboardEntry link
        = ::gallery::copiedClip(ClipboardContentType::Link, QStringLiteral("https://example.org/guides/start"), 3);
    link.linkDomain = QStringLiteral("example.org");
    ClipboardEntry code = ::gallery::copiedClip(ClipboardContentType::Code,
        QStringLiteral("for (const auto& row : rows) {\n    if (row.pinned)\n        pinned.append(row);\n}"), 40);
    code.codeLanguage = QStringLiteral("C++");
    ClipboardEntry image = ::gallery::copiedClip(ClipboardContentType::Image, QString(), 90);
    image.thumbnailData = ::gallery::samplePicture();
    image.pixelWidth = 1920;
    image.pixelHeight = 1080;
    image.imageFormat = QStringLiteral("PNG");
    image.blobFilename = QStringLiteral("gallery-missing-blob.png");
    ClipboardEntry color = ::gallery::copiedClip(ClipboardContentType::Color, QStringLiteral("#3A7BD5"), 200);
    ClipboardEntry file = ::gallery::copiedClip(ClipboardContentType::File, picturePath, 300);
    // Deep enough that the narrow page shows the path on two lines, cut in the middle.
    ClipboardEntry document = ::gallery::copiedClip(ClipboardContentType::File,
        QStringLiteral("/home/dana/Documents/Projects/Harbour renovation/Planning/Second phase/Release plan.pdf"), 400);
    // A copy of three files, named by the first, one of them a picture and one named by bytes that are not UTF-8;
    // and a copy of a hundred thousand.
    const QString blobs = scratch.filePath(QStringLiteral("blobs"));
    BlobStore::configureShared(std::nullopt, blobs);
    ClipboardEntry files = fileList(blobs, QStringLiteral("three.pbrich"),
        {"/home/dana/Documents/Quarterly report.pdf", QFile::encodeName(picturePath),
            "/home/dana/Downloads/Jahresbericht f\xFCr 2024.odt"},
        500);
    QList<QByteArray> many;
    many.reserve(100000);
    for (int i = 1; i <= 100000; ++i)
        many.append("/home/dana/Pictures/Camera/" + QByteArray::number(2019 + i / 25000) + "/IMG_"
            + QByteArray::number(i).rightJustified(6, '0') + ".jpg");
    ClipboardEntry manyFiles = fileList(blobs, QStringLiteral("many.pbrich"), many, 600);
    for (ClipboardEntry* entry : {&text, &link, &code, &image, &color, &file, &document, &files, &manyFiles}) {
        entry->sourceApp = QStringLiteral("Text Editor");
        entry->sourceAppBundleID = QStringLiteral("org.gnome.TextEditor");
    }

    bool ok = true;
    for (const auto& [scheme, scale, suffix] : {std::tuple {ColorScheme::light, 1.0, QStringLiteral("light-1.0")},
             std::tuple {ColorScheme::dark, 1.0, QStringLiteral("dark-1.0")},
             std::tuple {ColorScheme::light, 1.25, QStringLiteral("light-1.25")},
             std::tuple {ColorScheme::dark, 1.25, QStringLiteral("dark-1.25")}}) {
        Scene scene;
        scene.build({text, link, code, image, color, file, document, files, manyFiles});
        applyLook(scene, scheme, scale);
        scene.panel->show();
        const QList<std::pair<QString, ClipboardEntry>> pages {{QStringLiteral("text"), text},
            {QStringLiteral("link"), link}, {QStringLiteral("code"), code}, {QStringLiteral("image"), image},
            {QStringLiteral("color"), color}, {QStringLiteral("file"), file}, {QStringLiteral("document"), document},
            {QStringLiteral("files"), files}};
        for (const auto& [width, size] :
            {std::pair {720, QStringLiteral("wide")}, std::pair {440, QStringLiteral("narrow")}}) {
            scene.panel->resize(int(width * scale), int(480 * scale));
            for (const auto& [name, entry] : pages) {
                scene.model->notes().openDetail(entry.id);
                ok &= save(*scene.panel, out + QStringLiteral("/page-%1-%2-%3.png").arg(name, size, suffix));
            }
        }
        // The note: editing in the card (wide) and in the identity strip (narrow, unfolded).
        scene.panel->resize(int(720 * scale), int(480 * scale));
        scene.model->notes().openDetail(text.id);
        settle();
        if (NoteEditor* note = scene.page->body()->noteEditor()) {
            note->focusField();
            ok &= save(*scene.panel, out + QStringLiteral("/page-note-editing-wide-%1.png").arg(suffix));
            note->field()->clearFocus();
        }
        scene.panel->resize(int(440 * scale), int(480 * scale));
        scene.model->notes().openDetail(code.id);
        settle();
        ok &= save(*scene.panel, out + QStringLiteral("/page-note-folded-narrow-%1.png").arg(suffix));
        if (StackedIdentityStrip* strip = scene.page->body()->identityStrip()) {
            strip->beginEditing();
            ok &= save(*scene.panel, out + QStringLiteral("/page-note-editing-narrow-%1.png").arg(suffix));
        }
        // The footer at its narrowest, and the file card with its chip.
        scene.panel->resize(int(300 * scale), int(480 * scale));
        scene.model->notes().openDetail(text.id);
        ok &= save(*scene.panel, out + QStringLiteral("/page-footer-narrowest-%1.png").arg(suffix));
        scene.panel->resize(int(720 * scale), int(480 * scale));
        scene.model->notes().openDetail(file.id);
        settle();
        if (EditableClipPreview* preview = scene.page->body()->preview())
            if (auto* card = qobject_cast<FileClipCard*>(preview->preview()->fileCard())) {
                card->setHovering(true);
                for (int i = 0; i < 40 && !card->chip()->isVisible(); ++i)
                    settle(1);
            }
        ok &= save(*scene.panel, out + QStringLiteral("/page-file-chip-%1.png").arg(suffix));
        // The three files' page with the keyboard in the list (Tab), the third file chosen by ↓ ↓: its row wears the
        // focus ring and the card above shows it.
        for (const auto& [width, size] :
            {std::pair {720, QStringLiteral("wide")}, std::pair {440, QStringLiteral("narrow")}}) {
            scene.panel->resize(int(width * scale), int(480 * scale));
            scene.model->notes().openDetail(files.id);
            FileListCard* list = scene.page->body()->fileList();
            for (int i = 0; i < 200 && list && !list->loaded(); ++i)
                settle(1);
            scene.panel->activateWindow();
            QApplication::setActiveWindow(scene.panel.get());
            const auto press = [&](int key, const QString& typed = {}) {
                QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier, typed);
                QApplication::sendEvent(scene.panel->windowHandle(), &down);
                QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier, typed);
                QApplication::sendEvent(scene.panel->windowHandle(), &up);
            };
            press(Qt::Key_Tab, QStringLiteral("\t"));
            press(Qt::Key_Down);
            press(Qt::Key_Down);
            settle();
            ok &= save(*scene.panel, out + QStringLiteral("/page-files-list-focused-%1-%2.png").arg(size, suffix));
            scene.model->layers().setRoute(PopupRoute::list());
            settle();
        }
        // A hundred thousand files: the list scrolled far down, a file there chosen and shown above it.
        for (const auto& [width, size] :
            {std::pair {720, QStringLiteral("wide")}, std::pair {440, QStringLiteral("narrow")}}) {
            scene.panel->resize(int(width * scale), int(560 * scale));
            scene.model->notes().openDetail(manyFiles.id);
            FileListCard* list = scene.page->body()->fileList();
            for (int i = 0; i < 200 && list && !list->loaded(); ++i)
                settle(1);
            if (list) {
                list->choose(61234);
                list->list()->scrollTo(list->model()->index(61232), QAbstractItemView::PositionAtTop);
                list->list()->verticalScrollBar()->setValue(
                    list->list()->verticalScrollBar()->value() + int(9 * scale));
            }
            ok &= save(*scene.panel, out + QStringLiteral("/page-many-files-scrolled-%1-%2.png").arg(size, suffix));
        }
        scene.model->layers().setRoute(PopupRoute::list());
        scene.panel.reset();
        settle();
    }
    BlobStore::configureShared(std::nullopt, BlobStore::defaultDirectory());
    return ok;
}

} // namespace tovanel::pages
