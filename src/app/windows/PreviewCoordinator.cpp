/*
 * Decides when the popup's auxiliary windows are up and what they show, reading the popup's state
 * through the Host callbacks at each call. The three update methods test whether their window may
 * show, then show it with fresh inputs or hide it. A file preview takes a longer path:
 * openFilePreview records a request, the pool looks for the file, and existenceKnown opens the
 * window only if the request still matches the popup. Apart from that, warmFilePreview resolves
 * the picture for the file page on show into the shared cache and cancels it when the page
 * changes.
 */
#include "app/windows/PreviewCoordinator.h"

#include "app/windows/FilePreviewWindow.h"
#include "clipboard/ClipboardEntry.h"
#include "clipboard/EntryTexts.h"
#include "clipboard/FilePathBytes.h"
#include "history/ItemFiles.h"
#include "platform/BytePathFile.h"
#include "platform/ConcurrentPool.h"
#include "platform/Diagnostics.h"
#include "platform/Log.h"
#include "platform/MainThread.h"
#include "popup/model/PopupModel.h"
#include "popup/model/layers/PopupLayers.h"
#include "popup/model/results/PopupSearch.h"
#include "popup/model/toasts/PopupToasts.h"
#include "popup/model/toasts/ToastState.h"
#include "settings/AppSettings.h"
#include "ui/ViewEnvironment.h"
#include "ui/images/FilePreviewCache.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QWidget>

namespace tovanel {

namespace {

log::Logger previewLog()
{
    return log::Logger(QStringLiteral("preview"));
}

} // namespace

PreviewCoordinator::PreviewCoordinator(Host host, QObject* parent)
    : QObject(parent)
    , m_host(std::move(host))
    , m_sidePreview({m_host.compositing, m_host.placeOnAllDesktops, {}, {}})
    , m_cheatSheet({m_host.compositing, m_host.placeOnAllDesktops})
    , m_lightbox({m_host.compositing, m_host.placeOnAllDesktops})
{
    if (!m_host.fileExists)
        m_host.fileExists = [](const QString& path) { return BytePathFile::exists(FilePathBytes::unescaped(path)); };
}

PreviewCoordinator::~PreviewCoordinator()
{
    // The cache's resolve call may still be running for a page that nobody will open from here.
    if (m_filePreviewWarm)
        m_filePreviewWarm->cancel.cancel();
}

QString PreviewCoordinator::sidePreviewKeyLabel(const PopupBindings& bindings, bool grid)
{
    if (!grid)
        return QStringLiteral("\u2192");
    return bindings.chord(PopupShortcut::openDetails).displayTokens().join(QString());
}

QFont::Weight PreviewCoordinator::sidePreviewTitleWeight(ListTextWeight weight)
{
    switch (weight) {
    case ListTextWeight::lighter:
        return QFont::Medium;
    case ListTextWeight::lightest:
        return QFont::Normal;
    case ListTextWeight::standard:
        break;
    }
    // Outside the switch, so that the standard weight and a value the enum does not name both end
    // here.
    return QFont::DemiBold;
}

void PreviewCoordinator::updateSidePreview(
    const std::optional<ClipboardEntry>& entry, std::optional<double> anchorY, bool grid)
{
    PopupModel* model = m_host.existingModel();
    QWidget* panel = m_host.panel();
    AppSettings* settings = m_host.settings;
    // The order matters: panel, model and settings are tested before the calls that use them. The
    // optional callbacks lean different ways when unset: without panelIsKey the card never shows,
    // without settingsIsOpen the settings window counts as closed.
    const bool shows = entry && panel && model && settings && m_host.panelIsKey && m_host.panelIsKey()
        && model->layers().route().isList() && m_host.panelVisible()
        && !(m_host.settingsIsOpen && m_host.settingsIsOpen()) && settings->sidePreviewEnabled();
    if (!shows) {
        m_sidePreview.hide(true);
        return;
    }
    SidePreviewCardInputs inputs;
    inputs.entry = *entry;
    inputs.accent = settings->accentPalette();
    inputs.maskSensitive = settings->blurSensitive();
    inputs.maskLinks = settings->blurSensitiveLinks();
    inputs.query = model->search().query();
    inputs.themeID = settings->themeID();
    inputs.reduceTransparency = settings->reduceTransparency();
    inputs.titleWeight = sidePreviewTitleWeight(settings->listTextWeight());
    inputs.openDetailKeyLabel = sidePreviewKeyLabel(settings->popupBindings(), grid);
    const ViewEnvironment environment = ViewEnvironment::of(panel);
    // The colour scheme is the one the panel has now, while the scale comes from the interface
    // size setting.
    inputs.scheme = environment.colorScheme;
    inputs.uiScale = ViewEnvironment::scaleFor(settings->interfaceSize());
    m_sidePreview.show(panel, anchorY, grid, std::move(inputs));
}

CheatSheetCardInputs PreviewCoordinator::cheatSheetInputs(
    const AppSettings& settings, CheatSheetTier tier, bool detailPage, bool gridEligible, bool detailEntryIsImage)
{
    CheatSheetCardInputs inputs;
    inputs.bindings = settings.popupBindings();
    inputs.themeID = settings.themeID();
    inputs.accent = settings.accentPalette();
    inputs.uiScale = ViewEnvironment::scaleFor(settings.interfaceSize());
    inputs.enterCopies = settings.enterCopiesInsteadOfPastes();
    // Reads the bindings stored in the inputs above, so it must come after them.
    inputs.keepOpenCaps = CheatSheetContent::caps(inputs.bindings.chord(PopupShortcut::keepOnTop));
    inputs.webSearchOff = settings.webSearchEngine() == WebSearchEngine::Off;
    inputs.tier = tier;
    if (detailPage)
        inputs.context = CheatSheetContext::detail;
    else
        inputs.context = settings.gridViewEnabled() && gridEligible ? CheatSheetContext::grid : CheatSheetContext::list;
    // Off the detail page this is true whatever detailEntryIsImage says; on it, only an image
    // entry counts.
    inputs.activeIsImage = !detailPage || detailEntryIsImage;
    return inputs;
}

void PreviewCoordinator::updateCheatSheet(bool show)
{
    PopupModel* model = m_host.existingModel();
    QWidget* panel = m_host.panel();
    // Even when asked to show, the sheet stays down unless the model itself has it open, so a late
    // call cannot bring back a sheet already closed.
    if (!show || !model || !panel || !m_host.panelVisible() || !m_host.settings || !model->layers().cheatSheetOpen()) {
        m_cheatSheet.hide(true);
        return;
    }
    const PopupRoute route = model->layers().route();
    bool image = false;
    // Without a detail page there is no entry to look up, and an entry that has gone counts as not
    // an image.
    if (route.detailID) {
        const std::optional<ClipboardEntry> entry = m_host.entryWithID(*route.detailID);
        image = entry && entry->kind == ClipboardContentType::Image;
    }
    CheatSheetCardInputs inputs = cheatSheetInputs(
        *m_host.settings, model->layers().cheatSheetTier(), !route.isList(), model->search().isGridEligible(), image);
    QPointer<PreviewCoordinator> self(this);
    // Both callbacks look the model up when they run instead of capturing it, as it may have been
    // built again while the sheet was up. Dismissing only changes the model's state.
    const auto dismiss = [self] {
        PopupModel* current = self ? self->m_host.existingModel() : nullptr;
        if (current)
            current->layers().closeCheatSheet();
    };
    const auto expand = [self] {
        PopupModel* current = self ? self->m_host.existingModel() : nullptr;
        if (!current)
            return;
        // The tier is changed in the model first; the call after it reads the new tier from there
        // and shows the sheet again with new inputs.
        current->layers().cycleCheatSheetTier();
        self->updateCheatSheet(true);
    };
    m_cheatSheet.show(panel, std::move(inputs), dismiss, expand);
}

void PreviewCoordinator::updateLightbox(const std::optional<ClipboardEntry>& entry)
{
    QWidget* panel = m_host.panel();
    const bool settingsOpen = m_host.settingsIsOpen && m_host.settingsIsOpen();
    if (entry && panel && m_host.panelVisible() && settingsOpen) {
        // The image window stays closed while the settings window is open. The popup is told, so that it does not
        // hold its image window for open, and a click or Space after the settings window closed opens it.
        m_lightbox.hide(true);
        if (PopupModel* model = m_host.existingModel())
            model->layers().closeLightbox();
        return;
    }
    if (!entry || !panel || !m_host.panelVisible()) {
        // Read before the hide below, which may change it. It also keeps lightboxClosed from being
        // called when no image window was up, as this branch runs for any update without an entry.
        const bool wasUp = m_lightbox.visible();
        if (diagnosticsEnabled() && wasUp)
            previewLog().info(QStringLiteral("lightbox hide"));
        m_lightbox.hide(true);
        // However it was closed (Space, Escape, a click, the window manager's close button), the popup that stays up
        // takes the keyboard back: the window manager may have moved it to the window's frame or, as the window
        // went, to the window under it.
        if (wasUp && panel && m_host.panelVisible() && m_host.lightboxClosed)
            m_host.lightboxClosed();
        return;
    }
    if (diagnosticsEnabled())
        previewLog().info(QStringLiteral("lightbox show %1").arg(LightboxGeometry::title(*entry)));
    QPointer<PreviewCoordinator> self(this);
    // Closing goes through the model, so the popup's state changes first and the window is not
    // hidden from here.
    m_lightbox.show(*entry, panel, [self] {
        PopupModel* model = self ? self->m_host.existingModel() : nullptr;
        if (model)
            model->layers().closeLightbox();
    });
}

void PreviewCoordinator::openFilePreview(const ClipboardEntry& entry)
{
    if (entry.kind != ClipboardContentType::File || entry.text.isEmpty())
        return;
    PopupModel* model = m_host.existingModel();
    // Only the entry whose detail page is on show can be previewed; a call for another one is
    // dropped without a word.
    if (!model || model->layers().route().detailID != entry.id)
        return;
    // Records the popup as it is now, for existenceKnown to compare with what it finds later.
    // Taking a new number also makes an earlier request stale: if 4 is still being checked when 5
    // is made, the answer for 4 no longer matches the sequence.
    Request request;
    request.itemText = entry.text;
    request.generation = m_host.hideShowGeneration();
    request.number = ++m_filePreviewRequestSequence;
    request.route = model->layers().route().detailID;
    request.entryID = entry.id;
    // A change of page while the existence check runs makes the request stale.
    QPointer<PreviewCoordinator> self(this);
    // Comparing routes at the end would miss a user who leaves the page and comes back during the
    // check, so the first route change moves the sequence on. With request 7 current it becomes 8,
    // and the answer for 7 is dropped. If a newer request has already taken over, the handler does
    // nothing, so an old connection cannot cancel it.
    connect(
        &model->layers(), &PopupLayers::routeChanged, this,
        [self, number = request.number] {
            if (self && self->m_filePreviewRequestSequence == number)
                self->m_filePreviewRequestSequence += 1;
        },
        Qt::SingleShotConnection);
    // Finding the path and testing it may block, so both run on the pool with copies of the entry
    // and of the exists callback. The coordinator itself is touched only back on the main thread,
    // where it may be gone. An empty path counts as a missing file.
    ConcurrentPool::shared().post(Priority::UserInitiated, [self, request, entry, exists = m_host.fileExists] {
        Request found = request;
        found.path = FilePathBytes::escaped(ItemFiles::firstPathShared(entry));
        const bool there = !found.path.isEmpty() && exists(found.path);
        postToMain([self, request = found, found = there] {
            if (self)
                self->existenceKnown(request, found);
        });
    });
}

void PreviewCoordinator::existenceKnown(const Request& request, bool exists)
{
    PopupModel* model = m_host.existingModel();
    // Each test catches a different change: a newer request or a page change by the number, a hide
    // and show of the popup by the generation, another page by the route.
    if (!model || !m_host.panelVisible() || m_filePreviewRequestSequence != request.number
        || m_host.hideShowGeneration() != request.generation || model->layers().route().detailID != request.route
        || request.route != request.entryID)
        return;
    // Fetched again, as the item may have been deleted or edited during the check. Text that
    // differs from the request's is accepted only for an item with two or more files.
    const std::optional<ClipboardEntry> entry = m_host.entryWithID(request.entryID);
    // One of a several-file item's files (chosen in its page's list) is not the item's text: the item is the same.
    if (!entry || entry->kind != ClipboardContentType::File
        || (entry->text != request.itemText && EntryTexts::fileCount(*entry) < 2))
        return;
    if (!exists) {
        previewLog().notice(QStringLiteral("No file to preview: nothing is at the path the item names"));
        model->toasts().showToast(QCoreApplication::translate("tovanel::WebCommand", "Can't find that file"),
            QStringLiteral("folder.badge.questionmark"), ToastTint::statusRed());
        return;
    }
    // Set before present, so that a close callback run from inside it would still leave the flag
    // down at the end.
    m_quickLookOpen = true;
    QPointer<PreviewCoordinator> self(this);
    m_fileQuickLook.present(request.path, m_host.panel(), [self] {
        if (!self)
            return;
        self->m_quickLookOpen = false;
        // The keyboard goes back to the popup's search while it is still shown.
        if (self->m_host.panelVisible() && self->m_host.returnKeyboard)
            self->m_host.returnKeyboard();
    });
}

std::optional<QString> PreviewCoordinator::filePreviewWarmPath() const
{
    return m_filePreviewWarm ? std::optional(m_filePreviewWarm->path) : std::nullopt;
}

int PreviewCoordinator::warmPictureMaxPixel() const
{
    // The panel's own screen decides, then the primary one; with no screen at all a 1440 x 900
    // area stands in, so there is still a size to ask the cache for.
    QWidget* panel = m_host.panel();
    QScreen* screen = panel && panel->screen() ? panel->screen() : QGuiApplication::primaryScreen();
    const QSize visible = screen ? screen->availableGeometry().size() : QSize(1440, 900);
    return FilePreviewWindow::pictureMaxPixel(FilePreviewWindow::thumbnailSize(visible));
}

// Gives a path only while the popup is visible on the detail page of a file item with text.
// Nothing means that no picture is wanted, which makes warmFilePreview cancel the one it has.
std::optional<QString> PreviewCoordinator::warmPath() const
{
    PopupModel* model = m_host.existingModel();
    if (!model || !m_host.panelVisible())
        return std::nullopt;
    const std::optional<QUuid> id = model->layers().route().detailID;
    if (!id)
        return std::nullopt;
    const std::optional<ClipboardEntry> entry = m_host.entryWithID(*id);
    if (!entry || entry->id != *id || entry->kind != ClipboardContentType::File || entry->text.isEmpty())
        return std::nullopt;
    return entry->text;
}

void PreviewCoordinator::warmFilePreview()
{
    // Comes before the early returns, so page changes are followed even when there is nothing to
    // warm yet.
    armWarmObservation();
    if (!m_host.existingModel())
        return;
    const std::optional<QString> path = warmPath();
    // The same path keeps its warm-up, running or finished, so repeated calls for one page cost
    // nothing. Any other result, including no path, falls through to the cancel: going from one
    // file's page to another's stops the first, and going back to the list stops it without
    // starting a new one.
    if (m_filePreviewWarm && path == m_filePreviewWarm->path)
        return;
    if (m_filePreviewWarm) {
        m_filePreviewWarm->cancel.cancel();
        m_filePreviewWarm.reset();
    }
    if (!path)
        return;
    m_fileQuickLook.warmUp();
    QElapsedTimer started;
    started.start();
    if (diagnosticsEnabled())
        previewLog().info(QStringLiteral("QL warm kick"));
    Warm warm {*path, CancellationToken()};
    // The picture itself is not used here: the callback only logs how long it took, and the gain
    // is that the cache has been asked at the size the window will ask for.
    FilePreviewCache::shared().resolve(
        *path, warmPictureMaxPixel(), warm.cancel, [started](const std::optional<FilePreview>& preview) {
            if (diagnosticsEnabled())
                previewLog().info(QStringLiteral("QL warm done ok=%1 ms=%2")
                                      .arg(preview ? QStringLiteral("true") : QStringLiteral("false"))
                                      .arg(started.elapsed()));
        });
    m_filePreviewWarm = std::move(warm);
}

void PreviewCoordinator::armWarmObservation()
{
    PopupModel* model = m_host.existingModel();
    // The model is built again after the keys settle: the observation follows the one that exists.
    if (!model || (m_filePreviewWarmObservationArmed && m_observedLayers == &model->layers()))
        return;
    m_filePreviewWarmObservationArmed = true;
    // Held as a QPointer, which turns null when the layers are destroyed, so new layers that
    // happen to get the same address are not taken for the observed ones.
    m_observedLayers = &model->layers();
    QPointer<PreviewCoordinator> self(this);
    // Unlike the connection in openFilePreview, this one stays for as long as both objects live,
    // which is why arming twice on the same layers must be avoided: each page change would then
    // run the warm-up twice.
    connect(&model->layers(), &PopupLayers::routeChanged, this, [self] {
        postToMain([self] {
            if (self)
                self->warmFilePreview();
        });
    });
}

} // namespace tovanel
