#pragma once

#include "clipboard/ClipboardEntry.h"
#include "clipboard/EntryTexts.h"
#include "core/WebSearch.h"
#include "core/keys/PopupBindings.h"
#include "core/rules/SmartCollection.h"
#include "detail/model/DetailFind.h"
#include "history/ItemFiles.h"
#include "platform/Cancellation.h"
#include "popup/views/root/PopupRootState.h"

#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QScrollArea;
class QVBoxLayout;

namespace tovanel {

class DetailFindWidget;
class DomainCopyHeader;
class EditableClipPreview;
struct EditableClipPreviewInputs;
class FileListCard;
class NoteEditor;
class RecognizedTextPanel;
struct RecognizedTextPanelInputs;
class StackedIdentityStrip;

// What the detail page hands the body on every update.
struct DetailBodyInputs {
    ClipboardEntry entry;
    QList<SmartCollection> memberships;
    PopupBindings bindings;
    bool preserveRichContent = false;
    DetailFindQuery find;
    DetailFindNav findNav;
    // The find bar: present while find is open (its text), with the field's focus, the arm request counter and the
    // status the page last reported.
    std::optional<QString> findWidget;
    bool findWidgetFocus = false;
    int findWidgetSelectAllNonce = 0;
    std::optional<DetailFindStatus> findWidgetStatus;
    int beginEditSignal = 0;
    bool beginEditOnAppear = false; // the item's content opens in editing when its page appears
    bool focusNote = false; // the item's note takes the keyboard when its page appears
    bool operator==(const DetailBodyInputs&) const = default;
};

// Every edit and request leaves the body through these, with the item it was built for.
struct DetailBodyCallbacks {
    std::function<void(const ClipboardEntry&, const QString&)> commitEdit = {};
    std::function<void(const ClipboardEntry&, const QString&)> contentDraftChange = {};
    std::function<void(const ClipboardEntry&, const std::optional<QString>&)> setNote = {};
    std::function<void(const ClipboardEntry&, const QString&)> noteDraftChange = {};
    std::function<void(bool)> noteFocusChange = {};
    std::function<void(const ClipboardEntry&)> searchWeb = {};
    std::function<void(const ClipboardEntry&)> copy = {};
    std::function<void(const ClipboardEntry&)> zoom = {};
    std::function<void(const std::optional<DetailFindStatus>&)> findStatusChange = {};
    std::function<void(const ClipboardEntry&, const QString&)> updateOCR = {}; // an image's corrected text
    std::function<void(const ClipboardEntry&)> recognize = {};
    std::function<void(const ClipboardEntry&, const QString&)> ocrDraftChange = {};
    std::function<void(const QString&)> findQueryChange = {};
    std::function<void(bool)> findFocusChange = {};
    std::function<void()> findNext = {};
    std::function<void()> findPrevious = {};
    std::function<void()> findClose = {};
    std::function<void(DetailColumn)> activeColumnChange = {};
    // The list of a several-file item's files took the keyboard (true) or gave it up, and why.
    std::function<void(bool, Qt::FocusReason)> fileListFocusChange = {};
    std::function<void(const QString&)> pasteboardWriteString = {}; // an own write (the colour rows' copy)
    std::function<void(const QString&)> writeDomain = {}; // a write the capture records (the domain header)
    std::function<WebSearchEngine()> webSearchEngine = {}; // for the content's context menu
    // A several-file item's list: how it is read (ItemFiles::load when empty), and the file chosen in it (none for
    // the first, which the item itself names; also none whenever an item's page is built).
    ItemFiles::Loader loadFiles = {};
    std::function<void(const std::optional<ClipboardEntry>&)> fileChosen = {};
    // A long text's counts, taken on the pool, landed (textMetrics has them).
    std::function<void()> textMetricsKnown = {};
};

// The body of the detail page for one item: two columns side by side from 460 × scale (the content, a one-point
// hairline, the meta column with the kind header, the note card, the collections and the Information group), else
// one column led by the identity strip. Each column scrolls with the kit's overlay thumb and registers itself in the
// root view's scroll target; a press in a column makes it the one the keyboard scrolls, and a press in a several-file
// item's list of files gives that list the keyboard. The sub-views are built for
// the shown item and built again when the item's id changes, after the old ones committed their open edits; for the
// same item they are updated in place. It writes nothing itself.
class DetailBody final : public QWidget {
    Q_OBJECT
public:
    DetailBody(DetailBodyCallbacks callbacks, DetailScrollTarget* scrollTarget, QWidget* parent = nullptr);
    ~DetailBody() override;

    void setInputs(const DetailBodyInputs& inputs);
    // Commits the open note and content edits, then drops every sub-view (the page left).
    void clear();
    // Commits the open note and content edits.
    void commitOpenEdits();
    // The owner asks the visible note field for the keyboard.
    void focusNote();

    bool hasItem() const { return m_item.has_value(); }
    const std::optional<DetailBodyInputs>& inputs() const { return m_item; }
    bool twoColumns() const { return m_twoColumns; }
    QScrollArea* contentScroll() const { return m_contentScroll; }
    QScrollArea* metaScroll() const { return m_metaScroll; }
    EditableClipPreview* preview() const;
    // The list of a several-file item's files (those items only).
    FileListCard* fileList() const;
    // The file the content shows: the one chosen in a several-file item's list, else the item.
    ClipboardEntry shownFile() const;
    // The counts of the text the Information group shows; none before they are known, and for other kinds.
    const std::optional<TextMetrics>& textMetrics() const { return m_metrics; }
    // The image's recognised-text panel (image items only).
    RecognizedTextPanel* recognizedTextPanel() const;
    NoteEditor* noteEditor() const;
    StackedIdentityStrip* identityStrip() const;
    DomainCopyHeader* domainHeader() const;
    QWidget* endMarker() const;
    // The find bar while it shows.
    DetailFindWidget* findBar() const;
    // What the previews keep the current match clear of: the bar's footprint while find is open, else nothing.
    QSizeF findOcclusion() const;
    // Brings the end of the content into view (editing opened on arrival).
    void revealContentEnd();

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    bool event(QEvent* event) override;

private:
    void build();
    void arrange();
    void dropSubViews();
    void updateInPlace(const DetailBodyInputs& previous);
    void applyWidths();
    void appeared();
    void showContextMenu(const QPoint& globalPos);
    double scale() const;
    QWidget* makeMetaHeader();
    QWidget* makeCollectionsGroup();
    // The Information group; a long text's counts, when not known yet, are taken on the pool and the group is made
    // again with them when they land.
    QWidget* makeInformation(const std::optional<TextMetrics>& counted = std::nullopt);
    void replaceInformation(const std::optional<TextMetrics>& counted = std::nullopt);
    void syncFindBar();
    void placeFindBar();
    void dropFindBar();
    EditableClipPreviewInputs previewInputsFor(double imageMaxHeight) const;
    RecognizedTextPanelInputs ocrPanelInputs() const;
    void fileChosen();

    DetailBodyCallbacks m_callbacks;
    DetailScrollTarget* m_scrollTarget;
    std::optional<DetailBodyInputs> m_item;
    bool m_twoColumns = true;
    bool m_built = false;
    double m_imageMaxHeight = 0;
    // The content card's top in the content document, as the preview reports it.
    double m_cardTop = 0;
    // The arm request the bar last served; none before the first and after a focused bar went away.
    std::optional<int> m_armedFindNonce;
    // Whether find applied to the shown item at the last update (none: not yet shown).
    std::optional<bool> m_findAvailable;
    QPointer<DetailFindWidget> m_findBar;

    QScrollArea* m_contentScroll;
    QWidget* m_divider;
    QScrollArea* m_metaScroll;
    QWidget* m_contentDocument;
    QVBoxLayout* m_contentLayout;
    QWidget* m_metaDocument;
    QVBoxLayout* m_metaLayout;

    // The sub-views of the shown item.
    QPointer<QWidget> m_contentSection;
    QPointer<EditableClipPreview> m_preview;
    QPointer<RecognizedTextPanel> m_ocrPanel;
    QPointer<FileListCard> m_fileList;
    QPointer<QWidget> m_endMarker;
    QPointer<QWidget> m_metaHeader;
    QPointer<NoteEditor> m_note;
    QPointer<StackedIdentityStrip> m_strip;
    QPointer<QWidget> m_collections;
    QPointer<QWidget> m_information;
    CancellationToken m_countJob;
    std::optional<TextMetrics> m_metrics;
};

} // namespace tovanel
