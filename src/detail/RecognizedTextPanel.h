#pragma once

#include "clipboard/ClipboardEntry.h"
#include "core/keys/PopupBindings.h"
#include "detail/model/DetailFind.h"
#include "detail/model/RecognizedTextEditing.h"

#include <QPointer>
#include <QSizeF>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;

namespace tovanel {

class ConfidenceDot;
class ContentEditorField;
class DetailPillButton;
class DetailSaveHint;
class PaintedView;
class SecondaryActionButton;

// What the detail page gives the panel on every update.
struct RecognizedTextPanelInputs {
    ClipboardEntry entry;
    PopupBindings bindings; // for the "Edit text" key cap
    int beginEditSignal = 0; // a change asks to begin editing
    bool beginEditOnAppear = false;
    DetailFindQuery find;
    QSizeF findOcclusion {0, 0};
    DetailFindNav findNav;
};

struct RecognizedTextPanelCallbacks {
    std::function<void(const QString&)> updateOCR = {}; // a corrected text to store
    std::function<void()> recognize = {};
    std::function<void(const QString&)> draftChange = {};
    std::function<void(const std::optional<DetailFindStatus>&)> findStatusChange = {};
};

// Under an image on its page: the text recognised in it ("Recognized text" with the confidence dot), on a rounded
// card with a stripe of the confidence's colour, readable, searchable with the find bar and correctable in place
// ("Edit text", then "Done" or Ctrl+Return or clicking away; every way out commits, at most once per change). Without
// text it offers "Recognize text". It writes nothing itself.
class RecognizedTextPanel final : public QWidget {
    Q_OBJECT
public:
    RecognizedTextPanel(
        const RecognizedTextPanelInputs& inputs, RecognizedTextPanelCallbacks callbacks, QWidget* parent = nullptr);
    ~RecognizedTextPanel() override;

    void update(const RecognizedTextPanelInputs& inputs);

    void beginEdit();
    void finishEditing();
    // Commits an open correction that changed (the page leaves or shows another item); editing stays on.
    void commitIfChanged();

    RecognizedTextState state() const { return m_editing.state(m_inputs.entry); }
    bool isEditing() const { return m_editing.editing(); }
    const QString& draft() const { return m_editing.draft(); }
    std::optional<DetailFindStatus> findStatus();
    const DetailFindCache& findCache() const { return m_findCache; }

    ContentEditorField* editor() const { return m_editor; }
    DetailPillButton* editButton() const { return m_editButton; }
    DetailPillButton* doneButton() const { return m_doneButton; }
    SecondaryActionButton* recognizeButton() const { return m_recognize; }
    ConfidenceDot* confidenceDot() const { return m_dot; }

protected:
    void showEvent(QShowEvent* event) override;

private:
    bool findIsActive() const;
    DetailFindMatches currentMatches();
    void render();
    void reportFindStatus(bool force);
    void stepFind(int direction);
    void setDraft(const QString& draft);
    QString editCaps() const;
    void rebuildEditButton();

    RecognizedTextPanelInputs m_inputs;
    RecognizedTextPanelCallbacks m_callbacks;
    RecognizedTextEditing m_editing;
    std::optional<qsizetype> m_findCurrent;
    DetailFindCache m_findCache;
    std::optional<std::optional<DetailFindStatus>> m_reportedStatus;
    bool m_appeared = false;

    ConfidenceDot* m_dot;
    QWidget* m_card;
    ContentEditorField* m_editor;
    QWidget* m_actions;
    DetailPillButton* m_editButton;
    DetailPillButton* m_doneButton;
    DetailSaveHint* m_saveHint;
    QWidget* m_emptyBlock;
    SecondaryActionButton* m_recognize;
};

} // namespace tovanel
