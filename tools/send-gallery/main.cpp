// Writes pictures of the sending-out views into the folder given as the first argument (default: a new temporary
// folder): the share picker (also on a desktop without a mail program), the folder dialog of a save of three clips
// and of a clip of three files, the folder after that clip's files were saved into it, and the row actions menu for a
// text clip, a file clip and three marked clips, each light and dark.

#include "GalleryPanel.h"
#include "app/Appearance.h"
#include "clipboard/FilePathBytes.h"
#include "clipboard/RichPasteboardPayload.h"
#include "collections/CollectionStore.h"
#include "history/ClipboardStore.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "popup/model/PopupModel.h"
#include "popup/views/PopupPanel.h"
#include "popup/views/send/RowActionsMenu.h"
#include "popup/views/send/SaveCommand.h"
#include "popup/views/send/SaveDialogs.h"
#include "popup/views/send/SendHost.h"
#include "popup/views/send/ShareCommand.h"
#include "popup/views/send/ShareServices.h"
#include "popup/views/send/WebCommand.h"
#include "settings/AppSettings.h"
#include "settings/ThemeTokens.h"
#include "storage/BlobStore.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/KitMenuStyle.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <fcntl.h>
#include <unistd.h>

namespace tovanel {
namespace {

class GalleryHost final : public SendHost {
public:
    GalleryHost(PopupModel& model, AppSettings& settings, PopupPanel& panel)
        : m_model(model)
        , m_settings(settings)
        , m_panel(panel)
    { }
    PopupModel& model() override { return m_model; }
    AppSettings& settings() override { return m_settings; }
    PopupPanel* panel() override { return &m_panel; }
    QObject* deferralContext() override { return &m_context; }
    std::optional<ClipboardEntry> activeEntry() override { return m_model.selection().selectedEntry(); }
    bool showsGrid() override { return false; }
    RowAnchorSnapshot rowAnchor() override { return {}; }
    ShareAnchorStore& detailShareAnchor() override { return m_anchor; }
    void setSearchFocused(bool) override { }
    void onPaste(const ClipboardEntry&) override { }
    void onDismiss() override { }
    void copyTargets(const ClipboardEntry&) override { }
    void copyTargetsAsPlainText(const ClipboardEntry&) override { }
    void pasteboardWriteAnyObjects(const QList<BulkPasteboardObject>&) override { }

private:
    PopupModel& m_model;
    AppSettings& m_settings;
    PopupPanel& m_panel;
    QObject m_context;
    ShareAnchorStore m_anchor;
};

class NoDialogs final : public SaveDialogs {
public:
    std::optional<QString> saveFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(QWidget*, int, Counting) override { return std::nullopt; }
};

// Answers the folder dialog with one folder.
class FolderAnswer final : public SaveDialogs {
public:
    explicit FolderAnswer(QString folder)
        : m_folder(std::move(folder))
    { }
    std::optional<QString> saveFile(QWidget*, const QString&) override { return std::nullopt; }
    std::optional<QString> chooseFolder(QWidget*, int, Counting) override { return m_folder; }

private:
    QString m_folder;
};

bool save(const QImage& picture, const QString& path)
{
    const bool ok = picture.save(path);
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << " " << picture.width() << "x" << picture.height()
                        << "\n";
    return ok;
}

// The dialog in the folder, as it shows once its listing is in; the dialog goes afterwards.
bool saveDialog(QFileDialog* made, const QString& folder, const QString& path)
{
    std::unique_ptr<QFileDialog> dialog(made);
    dialog->setDirectory(folder);
    dialog->resize(760, 480);
    dialog->show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    const bool ok = save(dialog->grab().toImage(), path);
    dialog->close();
    return ok;
}

QImage grabMenu(QMenu& menu)
{
    menu.popup(QPoint(0, 0));
    QApplication::processEvents();
    const QImage picture = menu.grab().toImage();
    menu.close();
    return picture;
}

ClipboardEntry clip(const QString& text, ClipboardContentType kind = ClipboardContentType::Text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    entry.sourceApp = QStringLiteral("Notes");
    entry.copiedAt = Timestamp::fromReferenceSeconds(790000000);
    return entry;
}

bool render(const QString& out, AppTheme theme)
{
    applyApplicationAppearance(theme);
    const QString suffix = theme == AppTheme::dark ? QStringLiteral("dark") : QStringLiteral("light");
    bool ok = true;

    ClipboardStore history;
    const ClipboardEntry text = clip(QStringLiteral("Meeting notes for Thursday"));
    const ClipboardEntry file = clip(QStringLiteral("/home/user/Documents/Report.pdf"), ClipboardContentType::File);
    const ClipboardEntry link = clip(QStringLiteral("https://example.com/article"), ClipboardContentType::Link);
    const ClipboardEntry third = clip(QStringLiteral("A third clip"));
    history.setEntries({text, file, link, third});
    CollectionStore collections(&history, {}, nullptr);
    PopupModel model(history, &collections, nullptr);
    testing::InMemoryUserDefaults defaults;
    AppSettings settings(defaults, {});
    settings.setWebSearchEngine(WebSearchEngine::Google);
    PopupPanel panel(new QWidget);
    panel.setGeometry(100, 100, 620, 440);
    GalleryHost host(model, settings, panel);

    // The popup's content carries the theme's colours, as the root view does.
    ViewEnvironment::setOverride(panel.content(), [theme](ViewEnvironment& e) {
        e.colorScheme = theme == AppTheme::dark ? ColorScheme::dark : ColorScheme::light;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, e.colorScheme);
    });
    // The share picker with both services.
    SharePresenter presenter({std::make_shared<CopyShareService>([](const auto&) {}),
        std::make_shared<EmailShareService>(
            EmailShareService::Desktop {[](const QString&, const QList<QByteArray>&) { return true; },
                [] { return true; }, [] { return QString(); }})});
    QThread::msleep(50);
    SharePicker* picker = presenter.makePicker({{ShareItem::string("x")}, {}}, &panel, {});
    // As the share command shows it: in the popup's look.
    KitMenuStyle::apply(picker->menu(), panel.content());
    ok &= save(grabMenu(*picker->menu()), out + "/share-picker-" + suffix + ".png");
    // Without a mail program: Copy, and the entry that says what email needs.
    SharePresenter noMail({std::make_shared<CopyShareService>([](const auto&) {}),
        std::make_shared<EmailShareService>(
            EmailShareService::Desktop {[](const QString&, const QList<QByteArray>&) { return true; },
                [] { return false; }, [] { return QString(); }})});
    QThread::msleep(50);
    SharePicker* noMailPicker = noMail.makePicker({{ShareItem::string("x")}, {}}, &panel, {});
    KitMenuStyle::apply(noMailPicker->menu(), panel.content());
    ok &= save(grabMenu(*noMailPicker->menu()), out + "/share-picker-no-mail-" + suffix + ".png");

    // The row actions menu for a text clip, a file clip and three marked clips.
    NoDialogs dialogs;
    WebCommand web(host, {});
    ShareCommand share(host, presenter, {});
    SaveCommand saveCommand(host, dialogs, {});
    RowActionsMenu menu(host, web, share, saveCommand);
    const RowActionsMenu::BuildMenu build = RowActionsMenu::rowMenuBuilder();
    for (const auto& [entry, name] : {std::pair {text, "text"}, std::pair {file, "file"}}) {
        std::unique_ptr<QMenu> built = build(menu.configuration(entry));
        ok &= save(grabMenu(*built), out + "/row-actions-" + name + "-" + suffix + ".png");
    }
    for (const ClipboardEntry& entry : {text, link, third})
        model.actionTargets().toggleMark(entry.id);
    std::unique_ptr<QMenu> marked = build(menu.configuration(link));
    ok &= save(grabMenu(*marked), out + "/row-actions-three-marked-" + suffix + ".png");

    // The folder dialog of a save of three clips, in a folder with a few entries.
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath("Photos"));
    for (const char* name : {"Report 2025.pdf", "notes.txt", ".hidden"}) {
        QFile f(folder.filePath(QString::fromUtf8(name)));
        f.open(QIODevice::WriteOnly);
    }
    ok &= saveDialog(
        QtSaveDialogs::makeFolderDialog(&panel, 3), folder.path(), out + "/folder-dialog-" + suffix + ".png");

    // A clip of three files, two of one name and one named by bytes that are not UTF-8, saved into a folder that
    // holds a file of the first name: the dialog, then the folder afterwards.
    ok &= saveDialog(QtSaveDialogs::makeFolderDialog(&panel, 3, SaveDialogs::Counting::files), folder.path(),
        out + "/folder-dialog-files-" + suffix + ".png");
    QTemporaryDir sources;
    const QByteArray root = QFile::encodeName(sources.path());
    // "Grüße.txt" in Latin-1.
    const QByteArray latin1 = QByteArray("Gr\xFC\xDF") + "e.txt";
    QList<QByteArray> paths {root + "/Report 2025.pdf", root + "/draft/Report 2025.pdf", root + '/' + latin1};
    QDir().mkpath(sources.filePath("draft"));
    QList<QUrl> urls;
    for (const QByteArray& path : paths) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (fd >= 0) {
            [[maybe_unused]] const ssize_t written = ::write(fd, path.constData(), size_t(path.size()));
            ::close(fd);
        }
        urls.append(FilePathBytes::toFileUrl(path));
    }
    const QString blobs = sources.filePath(".blobs");
    if (!BlobStore(blobs).write(
            *RichPasteboardPayload::encode(RichPasteboardPayload::fileListSnapshot(urls)), "files.pbrich"))
        ok = false;
    BlobStore::configureShared(std::nullopt, blobs);
    ClipboardEntry files = clip(FilePathBytes::displayText(paths.first()), ClipboardContentType::File);
    files.lineCount = 3;
    files.richBlobFilename = QStringLiteral("files.pbrich");
    FolderAnswer answer(folder.path());
    SaveCommand filesSave(host, answer, {});
    bool finished = false;
    QObject::connect(&filesSave, &SaveCommand::finished, [&finished] { finished = true; });
    filesSave.saveToFile(files);
    for (int i = 0; i < 500 && !finished; ++i) {
        QApplication::processEvents();
        QThread::msleep(5);
    }
    ok &= finished;
    BlobStore::configureShared(std::nullopt, BlobStore::defaultDirectory());
    QFileDialog* result = QtSaveDialogs::makeSaveDialog(&panel, QString());
    result->setViewMode(QFileDialog::Detail);
    ok &= saveDialog(result, folder.path(), out + "/saved-files-" + suffix + ".png");
    // Qt cannot name the file that is not UTF-8: the temporary folders would keep it.
    ::unlink(paths.last().constData());
    ::unlink((QFile::encodeName(folder.path()) + '/' + latin1).constData());
    return ok;
}

} // namespace
} // namespace tovanel

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QString out = gallery::prepareOutput(argc, argv);
    bool ok = true;
    for (const tovanel::AppTheme theme : {tovanel::AppTheme::light, tovanel::AppTheme::dark})
        ok &= tovanel::render(out, theme);
    return ok ? 0 : 1;
}
