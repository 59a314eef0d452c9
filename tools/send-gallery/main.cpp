// Writes pictures of the sending-out views into the folder given as the first argument (default: a new temporary
// folder): the share picker (also on a desktop without a mail program), the folder dialog of a save of three clips,
// and the row actions menu for a text clip, a file clip and three marked clips, each light and dark.

#include "GalleryPanel.h"
#include "app/Appearance.h"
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
#include "ui/ViewEnvironment.h"
#include "ui/controls/KitMenuStyle.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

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

bool save(const QImage& picture, const QString& path)
{
    const bool ok = picture.save(path);
    QTextStream(stdout) << (ok ? "wrote " : "FAILED ") << path << " " << picture.width() << "x" << picture.height()
                        << "\n";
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
        std::make_shared<EmailShareService>(EmailShareService::Desktop {
            [](const QString&, const QStringList&) { return true; }, [] { return true; }, [] { return QString(); }})});
    QThread::msleep(50);
    SharePicker* picker = presenter.makePicker({{ShareItem::string("x")}, {}}, &panel, {});
    // As the share command shows it: in the popup's look.
    KitMenuStyle::apply(picker->menu(), panel.content());
    ok &= save(grabMenu(*picker->menu()), out + "/share-picker-" + suffix + ".png");
    // Without a mail program: Copy, and the entry that says what email needs.
    SharePresenter noMail({std::make_shared<CopyShareService>([](const auto&) {}),
        std::make_shared<EmailShareService>(EmailShareService::Desktop {
            [](const QString&, const QStringList&) { return true; }, [] { return false; }, [] { return QString(); }})});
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
    std::unique_ptr<QFileDialog> dialog(QtSaveDialogs::makeFolderDialog(&panel, 3));
    dialog->setDirectory(folder.path());
    dialog->resize(760, 480);
    dialog->show();
    for (int i = 0; i < 20; ++i) {
        QApplication::processEvents();
        QThread::msleep(10);
    }
    ok &= save(dialog->grab().toImage(), out + "/folder-dialog-" + suffix + ".png");
    dialog->close();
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
