#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/keys/PopupBindings.h"
#include "detail/model/DetailFind.h"
#include "detail/model/FormattedAlternate.h"
#include "platform/Cancellation.h"

#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

namespace tovanel {

class ClipPreview;
class DetailPillButton;
class DetailSaveHint;
class EditedMarker;
class SegmentedControl;
struct ClipPreviewInputs;

// What the detail page gives the editable preview on every update.
struct EditableClipPreviewInputs {
    ClipboardEntry entry;
    int beginEditSignal = 0; // a change asks to begin editing
    bool beginEditOnAppear = false;
    DetailFindQuery find; // empty text: find is off
    QSizeF findOcclusion {0, 0}; // zero while no find bar shows
    DetailFindNav findNav;
    PopupBindings bindings; // for the edit button's key caps
    double imageMaxHeight = 360;
};

// What it hands upward; an empty commitEdit means the item cannot be edited here.
struct EditableClipPreviewCallbacks {
    std::function<void(const QString&)> commitEdit = {};
    std::function<void(const QString&)> draftChange = {};
    std::function<void()> activate = {};
    std::function<void()> zoom = {};
    std::function<void(const std::optional<DetailFindStatus>&)> findStatusChange = {};
    std::function<bool()> isFindFieldFocused = {};
    std::function<void(double)> cardTopChange = {}; // the preview's top in the detail page's scrolling content
    std::function<void(const QString&)> pasteboardWriteString = {};
};

// The content view of the detail page for one item: the clip preview with, above it, the Raw/Formatted switch when
// the text has a formatted alternate and, below it, the edit bar ("Edit content", or "Done" with the save hint) and
// the Edited marker. It edits in place (every way out commits; an unchanged draft commits nothing), finds in the
// text on screen and steps through the matches. It writes nothing itself.
class EditableClipPreview final : public QWidget {
    Q_OBJECT
public:
    EditableClipPreview(
        const EditableClipPreviewInputs& inputs, EditableClipPreviewCallbacks callbacks, QWidget* parent = nullptr);
    ~EditableClipPreview() override;

    void update(const EditableClipPreviewInputs& inputs);

    // The operations of its buttons and keys.
    void beginEdit();
    void commitEdit();
    void finishEditing();
    void handleEditorBlur();

    bool isEditing() const { return m_editing; }
    bool canEdit() const;
    const QString& draft() const { return m_draft; }
    std::optional<QString> alternate();
    bool formattedSelected();
    bool formattedShown();
    QString displayText();
    std::optional<DetailFindStatus> findStatus();
    int findRefocusToken() const { return m_findRefocusToken; }
    void setUserMode(ContentViewMode mode);

    ClipPreview* preview() const { return m_preview; }
    SegmentedControl* modeToggle() const { return m_toggle; }
    QWidget* toggleRow() const { return m_toggleRow; }
    DetailPillButton* editButton() const { return m_editButton; }
    DetailPillButton* doneButton() const { return m_doneButton; }
    EditedMarker* editedMarker() const { return m_marker; }
    QWidget* editBar() const { return m_editBar; }
    const DetailFindCache& findCache() const { return m_findCache; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    ClipPreviewInputs previewInputs();
    bool findIsActive() const;
    // The matches of the text searched now: none while a long text is searched on the pool (which this starts).
    std::optional<DetailFindMatches> currentMatches();
    void startBackgroundFind(const QString& text);
    void backgroundFindLanded(DetailFindMatches matches);
    void render();
    void stepFind(int direction);
    void setDraft(const QString& draft);
    void startDeferredFormat();
    void reportFindStatus(bool force);
    void reportCardTop();
    QString editCaps() const;

    EditableClipPreviewInputs m_inputs;
    EditableClipPreviewCallbacks m_callbacks;
    // The item's text in UTF-16, widened once for each version of it and shared by the preview, the editor and find,
    // so that equal texts compare by their buffer.
    QString m_text;
    bool m_editing = false;
    int m_findRefocusToken = 0;
    QString m_draft;
    std::optional<QString> m_lastCommitted;
    std::optional<ContentViewMode> m_userMode;
    FormattedAlternateCache m_alternateCache;
    int m_deferredGeneration = 0;
    std::optional<qsizetype> m_findCurrent;
    DetailFindCache m_findCache;
    // The search of a long text running on the pool, what it searches, and the steps asked for meanwhile.
    CancellationToken m_findJob;
    bool m_findPending = false;
    QString m_pendingFindText;
    DetailFindQuery m_pendingFindQuery;
    QList<int> m_pendingFindSteps;
    // The highlight handed to the text view last.
    struct ShownFind {
        QList<TextRange> ranges;
        std::optional<qsizetype> current;
    };
    ShownFind m_shownFind;
    CancellationToken m_deferred;
    std::optional<DeferredFormatKey> m_deferredKey;
    std::optional<std::optional<DetailFindStatus>> m_reportedStatus;
    std::optional<double> m_reportedTop;
    bool m_appeared = false;

    QWidget* m_toggleRow;
    SegmentedControl* m_toggle;
    ClipPreview* m_preview;
    QWidget* m_editBar;
    DetailPillButton* m_editButton;
    DetailPillButton* m_doneButton;
    DetailSaveHint* m_saveHint;
    EditedMarker* m_marker;
};

} // namespace tovanel
