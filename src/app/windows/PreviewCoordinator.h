#pragma once

#include "app/windows/CheatSheetController.h"
#include "app/windows/FileQuickLookController.h"
#include "app/windows/LightboxController.h"
#include "app/windows/SidePreviewController.h"
#include "platform/Cancellation.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

class QWidget;

namespace tovanel {

class AppSettings;
class PopupLayers;
class PopupModel;
struct ClipboardEntry;

// The popup's way to its auxiliary windows: the side preview beside the popup for the row the pointer or the keyboard
// rests on, shown only while the popup is key, visible, on its list, the settings window closed and the setting on;
// the keyboard cheat sheet, shown over the popup with its inputs gathered from the settings and the popup's page; the
// full-size image window of an image's page; and the file preview: it opens the preview window for the file item on
// the popup's detail page once the file is known to exist and the request is still current, keeps the window's open
// state (the popup stays up while it is open), and warms the window and the file's picture ahead of time while a file
// item's detail page is shown.
//
// Main thread only. Callbacks handed out hold it through a QPointer.
class PreviewCoordinator final : public QObject {
    Q_OBJECT
public:
    // What it reads of the controller.
    struct Host {
        // The popup model once it has been built; none before.
        std::function<PopupModel*()> existingModel;
        // The popup panel; none before the first show.
        std::function<QWidget*()> panel;
        std::function<bool()> panelVisible;
        // Changes at every show and hide of the popup.
        std::function<quint64()> hideShowGeneration;
        std::function<std::optional<ClipboardEntry>(const QUuid& id)> entryWithID;
        // Gives the keyboard back to the popup panel.
        std::function<void()> returnKeyboard;
        // The image window went while the popup is up (none: nothing to tell).
        std::function<void()> lightboxClosed = {};
        // Whether a path (in the escaped form of FilePathBytes) names an existing file or folder; blocking, called on
        // the pool (none: the file system, by the path's bytes).
        std::function<bool(const QString& path)> fileExists;
        // What the cheat sheet reads (none: it stays hidden).
        AppSettings* settings = nullptr;
        // Whether a compositing manager draws translucent windows, and the call that puts a window on every desktop.
        std::function<bool()> compositing;
        std::function<void(quint64 window)> placeOnAllDesktops;
        // Whether the popup panel has the keyboard, and whether the settings window is open (none: no side preview).
        std::function<bool()> panelIsKey;
        std::function<bool()> settingsIsOpen;
    };

    explicit PreviewCoordinator(Host host, QObject* parent = nullptr);
    ~PreviewCoordinator() override;

    // The popup's `onSidePreview`: the card for the entry beside the popup, its beak at `anchorY` below the popup's
    // top (none: the middle); no entry, or a popup that cannot show it now, hides the card with its fade.
    void updateSidePreview(const std::optional<ClipboardEntry>& entry, std::optional<double> anchorY, bool grid);
    // The footer's key label: "→" in the list, the details chord's key-cap tokens joined in the grid.
    static QString sidePreviewKeyLabel(const PopupBindings& bindings, bool grid);
    // The title's weight for the list's text weight: semibold, medium, regular.
    static QFont::Weight sidePreviewTitleWeight(ListTextWeight weight);
    SidePreviewController& sidePreview() { return m_sidePreview; }

    // The popup's `onFilePreview`: the entry's file in the preview window, when still current after the existence
    // check; a file that is not there is said so in a toast. The file's bytes are found on the pool (ItemFiles::
    // firstPath: a name that is not UTF-8 is read from the item's list) and reach every read of the window.
    void openFilePreview(const ClipboardEntry& entry);
    // At every show and hide of the popup and every change of its page: the preview window made ahead of time and
    // the picture of the file on the detail page resolved into the preview cache at the window's size.
    void warmFilePreview();

    // The popup's `onCheatSheet`: shows the cheat sheet over the visible popup (or refreshes it), else hides it with
    // its fade.
    void updateCheatSheet(bool show);
    // The card's inputs for the popup's page: the detail context on an item's page, the grid while the grid is on and
    // the list can show one, else the list; the active item counts as an image on the list and on an image's page.
    static CheatSheetCardInputs cheatSheetInputs(
        const AppSettings& settings, CheatSheetTier tier, bool detailPage, bool gridEligible, bool detailEntryIsImage);
    CheatSheetController& cheatSheet() { return m_cheatSheet; }

    // The popup's `onLightbox`: the entry at full size over the visible popup, its close button closing the popup's
    // lightbox; without an entry (or a visible popup) the window fades out.
    void updateLightbox(const std::optional<ClipboardEntry>& entry);
    LightboxController& lightbox() { return m_lightbox; }

    bool quickLookOpen() const { return m_quickLookOpen; }
    FileQuickLookController& fileQuickLook() { return m_fileQuickLook; }
    quint64 filePreviewRequestSequence() const { return m_filePreviewRequestSequence; }
    std::optional<QString> filePreviewWarmPath() const;

    // The picture size the warm-up and the window ask of the preview cache, for the popup's screen.
    int warmPictureMaxPixel() const;

private:
    struct Request {
        QString path; // in the escaped form of FilePathBytes, found on the pool
        QString itemText; // the text of the item asked for, as it was asked
        quint64 number = 0;
        std::optional<QUuid> route;
        QUuid entryID;
        quint64 generation = 0;
    };
    struct Warm {
        QString path;
        CancellationToken cancel;
    };

    void existenceKnown(const Request& request, bool exists);
    void armWarmObservation();
    std::optional<QString> warmPath() const;

    Host m_host;
    SidePreviewController m_sidePreview;
    CheatSheetController m_cheatSheet;
    LightboxController m_lightbox;
    FileQuickLookController m_fileQuickLook;
    bool m_quickLookOpen = false;
    quint64 m_filePreviewRequestSequence = 0;
    std::optional<Warm> m_filePreviewWarm;
    bool m_filePreviewWarmObservationArmed = false;
    QPointer<PopupLayers> m_observedLayers;
};

} // namespace tovanel
