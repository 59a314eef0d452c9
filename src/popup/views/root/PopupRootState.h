#pragma once

#include "clipboard/ClipboardEntry.h"
#include "detail/model/DetailFind.h"
#include "settings/SchemeColor.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QRectF>
#include <QUuid>

#include <optional>

namespace tovanel {

class AppSettings;
class PasteTargetTracker;
class PopupModel;

// Which part of the detail page the keyboard acts on: the content column or the meta column, which its vertical keys
// scroll, or the list of a several-file item's files, whose vertical keys choose a file (the list then holds the
// keyboard).
enum class DetailColumn { content, meta, files };

// The detail page's two scroll views, held weakly; the detail page fills them in when it builds them.
struct DetailScrollTarget {
    QPointer<QAbstractScrollArea> columnScrollView;
    QPointer<QAbstractScrollArea> metaScrollView;
};

// Where the selected row or tile is on screen, for the side preview, the share picker and the row actions menu.
// Written by the list's and grid's anchor reports; nothing is redrawn when it changes.
struct RowAnchorStore {
    std::optional<double> y; // centre of the side-preview target row, from the top of the window's content
    std::optional<QRectF> selectedRect; // the selected list row, window coordinates, top-left origin
    std::optional<QUuid> selectedRectID; // the selected item when selectedRect was written
    std::optional<QRectF> gridRect; // the selected grid tile
    std::optional<QUuid> gridRectID;

    void reportSelectedRow(const std::optional<QRectF>& rect, const std::optional<QUuid>& selectedID)
    {
        selectedRect = rect;
        selectedRectID = rect ? selectedID : std::nullopt;
    }
    void reportSelectedTile(const std::optional<QRectF>& rect, const std::optional<QUuid>& selectedID)
    {
        gridRect = rect;
        gridRectID = rect ? selectedID : std::nullopt;
    }
};

// The root view's own state: everything popup-wide that the popup model does not hold. The objects live as long as
// the panel, across hides. Request counters carry no meaning in their value; views react to their change (the root
// view announces each change with a signal). The callbacks and the controller live in PopupRootCallbacks; the event
// monitors, installed while the view is shown, know themselves whether they are.
struct PopupRootState {
    // What the environment hands down.
    ColorScheme scheme = ColorScheme::light;
    bool reduceMotion = false;
    QPointer<AppSettings> settings;
    QPointer<PasteTargetTracker> pasteTracker;
    QPointer<PopupModel> model;

    // Focus states: kept in step with the keyboard focus by the root view.
    bool searchFocused = false;
    bool detailNoteFocused = false;
    bool detailFindFocused = false;
    bool collectionMenuFocused = false;

    // Detail page requests and reports.
    int detailFindSelectAllNonce = 0;
    int beginContentEditNonce = 0;
    DetailFindNav detailFindNav;
    std::optional<DetailFindStatus> detailFindStatus;
    DetailScrollTarget detailScrollTarget;
    int detailScrollActivity = 0;
    int detailNoteFocusNonce = 0;
    DetailColumn detailActiveColumn = DetailColumn::content;
    int detailMetaScrollActivity = 0;
    // The detail page's note field has the keyboard (a plain flag; nothing observes it).
    bool detailNoteFieldFocused = false;
    // The file chosen in the list of a several-file item's page, as a one-file item with the item's id (none for its
    // first file): what Space previews there. Written by the page as it builds and as the choice changes.
    std::optional<ClipboardEntry> detailChosenFile;
    // That list while the page shows one, held weakly (the page fills it in): the keyboard's third stop on the page.
    QPointer<QWidget> detailFileList;

    RowAnchorStore rowAnchor;

    // The back-refocus of the search field after leaving a detail page; the generation only grows.
    bool pendingBackRefocus = false;
    int backRefocusGeneration = 0;
};

} // namespace tovanel
