#pragma once

#include "clipboard/ClipboardEntry.h"
#include "detail/DetailScroller.h"
#include "detail/model/DetailFind.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>

namespace tovanel {

class DetailBody;
class DetailFooter;
class DetailTopBar;
class PopupRootView;
struct DetailActionSpec;

// What the application gives the detail page beyond the root view.
struct DetailPageServices {
    // Writes text to the clipboard as another application would: the capture records it under its usual rules.
    std::function<void(const QString&)> writeDomain = {};
    // The perf spans: opened by name ("detail", "detail-back"), closed at their first frame.
    std::function<void(const QString&)> perfOpen = {};
    std::function<void()> perfFirstFrame = {};
    // A later step of the open span ("picture": an image page's picture is drawn).
    std::function<void(const QString&)> perfMark = {};
};

// The detail page of one item in the popup: builds the top bar, the body and the footer, gives them to the root view
// once (setDetailPage), and keeps them showing the route's item. It carries out what the page's controls ask: back to
// the list, the toolbar's actions, the note saved or staged, the content committed (an edit that empties the item
// deletes it and offers Undo), the zoom (the file preview for files, the lightbox for the rest), and the keyboard
// scrolling seam of the root view. Lives as long as the root view; main thread only.
class DetailPage final : public QObject {
    Q_OBJECT
public:
    static DetailPage* install(PopupRootView& root, DetailPageServices services = {});

    DetailTopBar* topBar() const { return m_topBar; }
    DetailBody* body() const { return m_body; }
    DetailFooter* footer() const { return m_footer; }
    DetailScroller& scroller() { return *m_scroller; }

    // The route's item, when the route is a detail route and the item exists.
    std::optional<ClipboardEntry> shownEntry() const;
    // Shows the route's item (or nothing) in the three views.
    void sync();

    // The body's requests, as the page answers them.
    void commitContentEdit(const ClipboardEntry& entry, const QString& text);
    void zoom(const ClipboardEntry& entry);
    void performAction(const DetailActionSpec& action);
    // What the content searches: the find bar's text as a phrase while it is open, else the search's words.
    DetailFindQuery detailFindBodyQuery() const;
    // Steps the find to the next (+1) or previous (−1) match.
    void stepFind(int direction);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    DetailPage(PopupRootView& root, DetailPageServices services);
    void syncOnce();
    void noteFocusChanged(bool focused);
    void setActiveColumn(DetailColumn column);
    // The list of files takes the keyboard as it becomes the part in use and gives it back as it stops being it.
    void keyboardFollowsColumn();
    void routeChanged();
    // Where the keyboard goes as a page opens: to the page's bar, unless a note or editor took it.
    void takeKeyboardOnOpen();

    PopupRootView& m_root;
    DetailPageServices m_services;
    std::unique_ptr<DetailScroller> m_scroller;
    DetailTopBar* m_topBar;
    DetailBody* m_body;
    DetailFooter* m_footer;
    bool m_wasDetail = false;
    bool m_syncing = false;
    bool m_syncAgain = false;
    bool m_awaitingFirstFrame = false;
    QPointer<QWidget> m_firstFrameWidget;
};

} // namespace tovanel
