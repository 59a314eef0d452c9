/*
 * Lays out the detail page of one clipboard item: a scrolling content column and, when there is
 * room, a second column with its facts. setInputs drives it: a different item commits and drops
 * the sub-views and builds new ones, while changed inputs for the same item are passed on in
 * place; both ways end in syncFindBar. Edits come back through callbacks bound to a copy of the
 * entry they were made for. arrange moves the parts between one and two columns, and applyWidths
 * and placeFindBar set geometry by hand. Replaced widgets leave the page at once but are deleted
 * on a later turn.
 */
#include "detail/DetailBody.h"

#include "core/TextHelpers.h"
#include "detail/CollectionChips.h"
#include "detail/DetailFindWidget.h"
#include "detail/DetailStyle.h"
#include "detail/DomainCopyHeader.h"
#include "detail/EditableClipPreview.h"
#include "detail/FileListCard.h"
#include "detail/InformationGroup.h"
#include "detail/NoteEditor.h"
#include "detail/RecognizedTextPanel.h"
#include "detail/StackedIdentityStrip.h"
#include "detail/model/DetailInformation.h"
#include "detail/model/DetailPageLayout.h"
#include "detail/model/TextMetricsCache.h"
#include "history/WebSearchActions.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/InfoGroup.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/SectionHeader.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QListView>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>

#include <utility>

namespace tovanel {

namespace {

constexpr double kPadding = 16;
constexpr double kSectionSpacing = 16;

QScrollArea* makeColumn(QWidget* parent, const QString& name)
{
    auto* area = new QScrollArea(parent);
    area->setObjectName(name);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidgetResizable(true);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setAutoFillBackground(false);
    area->viewport()->setAutoFillBackground(false);
    // Not a Tab stop of its own, which would show nothing: the page's keys scroll the columns wherever the keyboard
    // is.
    area->setFocusPolicy(Qt::NoFocus);
    OverlayScrollIndicator::install(area);
    return area;
}

// The document is made without a parent; the scroll area takes ownership of it in setWidget. The
// layout goes back through the reference, as the body keeps inserting sections into it.
QWidget* makeDocument(QVBoxLayout*& layout)
{
    auto* document = new QWidget;
    document->setAutoFillBackground(false);
    layout = new QVBoxLayout(document);
    layout->setSpacing(int(kSectionSpacing));
    layout->addStretch(1); // the sections stay at the top; they are inserted before it
    return document;
}

// The documents end in a stretch; sections go before it.
void insertBeforeStretch(QVBoxLayout* layout, QWidget* widget)
{
    // The stretch is the last item, so its index is count minus one. In an empty document the
    // count is 1 and the widget goes to index 0; with two sections it is 3 and the widget goes to
    // index 2, after both.
    layout->insertWidget(layout->count() - 1, widget);
}

// For images and files the preview is given no commit callback, so text typed there has no way to
// reach the page.
bool commitsContent(ClipboardContentType kind)
{
    return kind != ClipboardContentType::Image && kind != ClipboardContentType::File;
}

// Walks up the parents, the object itself included. An object that is not a widget gives null in
// the cast and counts as outside, which matters because the application-wide filter sees such
// objects too.
bool isInside(QObject* object, QWidget* ancestor)
{
    for (auto* widget = qobject_cast<QWidget*>(object); widget; widget = widget->parentWidget())
        if (widget == ancestor)
            return true;
    return false;
}

} // namespace

// Builds the parts that outlive an item: both scroll areas, their empty documents and the divider.
// The sections for an item come later, in build.
DetailBody::DetailBody(DetailBodyCallbacks callbacks, DetailScrollTarget* scrollTarget, QWidget* parent)
    : QWidget(parent)
    , m_callbacks(std::move(callbacks))
    , m_scrollTarget(scrollTarget)
{
    setObjectName(QStringLiteral("detail.body"));
    m_contentScroll = makeColumn(this, QStringLiteral("detail.content.scroll"));
    m_metaScroll = makeColumn(this, QStringLiteral("detail.meta.scroll"));
    m_divider = new PaintedView([](const ViewEnvironment&) { return QSizeF(kDetailDividerWidth, 1); },
        [](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.fillRect(rect, env.resolve(DetailStyle::hairline()));
        },
        this);
    m_contentDocument = makeDocument(m_contentLayout);
    m_metaDocument = makeDocument(m_metaLayout);
    m_contentScroll->setWidget(m_contentDocument);
    connect(m_contentScroll->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { placeFindBar(); });
    m_metaScroll->setWidget(m_metaDocument);
    // setWidget turns the document's background filling on; the panel's card shows through instead.
    m_contentDocument->setAutoFillBackground(false);
    m_metaDocument->setAutoFillBackground(false);
    // Hands both scroll areas to the page's scroll target, so that the page can scroll them from
    // its own key handling.
    if (m_scrollTarget) {
        m_scrollTarget->columnScrollView = m_contentScroll;
        m_scrollTarget->metaScrollView = m_metaScroll;
    }
    // A press anywhere in a column, also on the views inside it, makes it the column the keyboard scrolls.
    qApp->installEventFilter(this);
}

// The find bar is deleted here rather than left to QWidget, because its callbacks use members of
// this body, and those are destroyed before the base class deletes its children.
DetailBody::~DetailBody()
{
    qApp->removeEventFilter(this);
    delete m_findBar;
    // The sub-views go after this body (with its children) and may lose focus on the way: nothing they report then
    // reaches the page. Their edits were committed when the page left or the item changed.
    m_callbacks = {};
}

double DetailBody::scale() const
{
    return ViewEnvironment::of(this).uiScale;
}

// The same entry id with its views built means an update in place; anything else is a rebuild. The
// old views are dropped before the new item is stored, so that their edits are committed while the
// old item is still current.
void DetailBody::setInputs(const DetailBodyInputs& inputs)
{
    const bool sameItem = m_item && m_item->entry.id == inputs.entry.id && m_built;
    if (!sameItem) {
        dropSubViews();
        m_item = inputs;
        // Whether find was available belongs to the previous item. Left set, going from an item
        // with find to one without would look like find being lost, and would close it.
        m_findAvailable.reset();
        build();
    } else if (!(inputs == *m_item)) {
        // The page hands the same inputs again for many of its signals: only a change reaches the sub-views.
        const DetailBodyInputs previous = std::exchange(*m_item, inputs);
        updateInPlace(previous);
    }
    syncFindBar();
}

// Takes its entry from shownFile(), so the card shows the file chosen in the list, while edit,
// find and binding values still come from the item. The height limit is a parameter because it
// depends on the current page size.
EditableClipPreviewInputs DetailBody::previewInputsFor(double imageMaxHeight) const
{
    const DetailBodyInputs& in = *m_item;
    EditableClipPreviewInputs previewInputs;
    previewInputs.entry = shownFile();
    previewInputs.beginEditSignal = in.beginEditSignal;
    previewInputs.beginEditOnAppear = in.beginEditOnAppear;
    previewInputs.find = in.find;
    previewInputs.findOcclusion = findOcclusion();
    previewInputs.findNav = in.findNav;
    previewInputs.bindings = in.bindings;
    previewInputs.imageMaxHeight = imageMaxHeight;
    return previewInputs;
}

// Unlike the preview, the panel always gets the item's own entry, not the file chosen in a list.
RecognizedTextPanelInputs DetailBody::ocrPanelInputs() const
{
    const DetailBodyInputs& in = *m_item;
    RecognizedTextPanelInputs inputs;
    inputs.entry = in.entry;
    inputs.bindings = in.bindings;
    inputs.beginEditSignal = in.beginEditSignal;
    inputs.beginEditOnAppear = in.beginEditOnAppear;
    inputs.find = in.find;
    inputs.findOcclusion = findOcclusion();
    inputs.findNav = in.findNav;
    return inputs;
}

QSizeF DetailBody::findOcclusion() const
{
    // The footprint is the bar's room whether or not the bar can be drawn, so a match never lands under it.
    if (!m_item || !m_item->findWidget)
        return {0, 0};
    // Both sides grow with the interface scale; at 1.5 the reserved width is 390.
    const double s = scale();
    return {260 * s, DetailFindWidget::kBarHeight * s};
}

// Brings the find bar in line with the current inputs: it is made, updated or dropped.
// Availability is remembered from call to call, so that the step from available to not available
// can be noticed while the bar is wanted.
void DetailBody::syncFindBar()
{
    if (!m_item) {
        dropFindBar();
        return;
    }
    const DetailBodyInputs& in = *m_item;
    const bool available = detailFindIsAvailable(in.entry);
    // Find closes once when the item stops offering it (its recognised text went), never at the first display.
    const bool lost = m_findAvailable && *m_findAvailable && !available && in.findWidget;
    m_findAvailable = available;
    if (lost && m_callbacks.findClose) {
        // Closing is put off to the next turn because it calls back into the page, which may be in
        // the middle of handing over these inputs. The body may be deleted or lose its callbacks
        // by then, so both are tested again.
        QPointer<DetailBody> self(this);
        QTimer::singleShot(0, this, [self] {
            if (self && self->m_callbacks.findClose)
                self->m_callbacks.findClose();
        });
    }
    if (!in.findWidget || !available) {
        dropFindBar();
        return;
    }
    // The bar is armed once for each nonce. After it reports armed for nonce 3, further updates
    // with 3 leave it alone, and 4 arms it again. With no nonce remembered it is armed too, which
    // is what the resets rely on.
    const bool arm = !m_armedFindNonce || *m_armedFindNonce != in.findWidgetSelectAllNonce;
    if (!m_findBar) {
        DetailFindWidgetCallbacks callbacks;
        callbacks.queryChange = [this](const QString& text) {
            if (m_callbacks.findQueryChange)
                m_callbacks.findQueryChange(text);
        };
        callbacks.focusChange = [this](bool focused) {
            if (m_callbacks.findFocusChange)
                m_callbacks.findFocusChange(focused);
        };
        // Reads the nonce from the current inputs when the bar reports, not the one that was
        // current when the bar was made.
        callbacks.armed = [this] {
            if (m_item)
                m_armedFindNonce = m_item->findWidgetSelectAllNonce;
        };
        callbacks.focusedUnmount = [this] { m_armedFindNonce.reset(); };
        callbacks.next = [this] {
            if (m_callbacks.findNext)
                m_callbacks.findNext();
        };
        callbacks.previous = [this] {
            if (m_callbacks.findPrevious)
                m_callbacks.findPrevious();
        };
        callbacks.close = [this] {
            if (m_callbacks.findClose)
                m_callbacks.findClose();
        };
        // The bar is a child of the body, not of the scrolled document, so it stays put when the
        // content scrolls and has to be placed by hand. It is raised because it overlaps the
        // content column.
        m_findBar = new DetailFindWidget(std::move(callbacks), this);
        m_findBar->setQuery(*in.findWidget);
        m_findBar->setStatus(in.findWidgetStatus);
        m_findBar->setArmOnAppear(arm);
        placeFindBar();
        m_findBar->raise();
        m_findBar->show();
        return;
    }
    m_findBar->setQuery(*in.findWidget);
    m_findBar->setStatus(in.findWidgetStatus);
    m_findBar->setFocusState(in.findWidgetFocus);
    m_findBar->setArmOnAppear(arm);
}

void DetailBody::dropFindBar()
{
    if (!m_findBar)
        return;
    // Hidden at once (a focused bar tells that it went); deleted on the next turn, as its own key handler may be
    // the one closing find.
    DetailFindWidget* bar = m_findBar;
    // Cleared before the focus moves and the bar hides, so that a callback set off by either finds
    // no bar here instead of one that is going away.
    m_findBar = nullptr;
    if (bar->hadFocus())
        m_armedFindNonce.reset();
    // The keyboard goes to the page, not to whatever control follows the field (the note, a button).
    if (bar->isAncestorOf(QApplication::focusWidget()))
        setFocus(Qt::OtherFocusReason);
    bar->hide();
    bar->deleteLater();
}

// Called when the column scrolls, when the card's top moves and when the widths change, since the
// bar's place depends on these three. Without a bar it does nothing.
void DetailBody::placeFindBar()
{
    if (!m_findBar)
        return;
    const double s = scale();
    const QRect column = m_contentScroll->geometry();
    const double barHeight = DetailFindWidget::kBarHeight * s;
    // The bar straddles the card's top edge and stops at the column's top once the edge scrolled above it.
    const double visibleTop = m_cardTop - m_contentScroll->verticalScrollBar()->value();
    // With scale 1 and the card's top at 60, the bar sits 45 below the column's top. Scrolled by
    // 20 it sits at 25, and scrolled by 100 the result would be negative, so it stays at 0.
    const double y = column.top() + std::max(0.0, visibleTop - 15 * s);
    const double room = column.width() - 2 * 8 * s;
    // The bar takes its full width if that fits between margins of 8 on both sides, and otherwise
    // shrinks to the room. It does not go below the width it has with an empty field, even when
    // the column is narrower than that.
    double width = DetailFindWidget::barWidth(s, DetailFindWidget::kFieldMaxWidth * s);
    if (width > room)
        width = std::max(DetailFindWidget::barWidth(s, 0), room);
    // QRect's right() is the last pixel inside, hence the plus one to reach the edge before the
    // margin and the width are taken off.
    const double x = column.right() + 1 - 8 * s - width;
    m_findBar->setBarGeometry(
        QRect(int(std::lround(x)), int(std::lround(y)), int(std::lround(width)), int(std::lround(barHeight))));
}

// Asks each editor that exists to hand over what it holds. Note and strip are alternatives for the
// two layouts, and the recognised text panel exists only for images, so some of these are null at
// any time.
void DetailBody::commitOpenEdits()
{
    if (m_note)
        m_note->commitNote();
    if (m_strip)
        m_strip->commitNote();
    if (m_preview)
        m_preview->commitEdit();
    if (m_ocrPanel)
        m_ocrPanel->commitIfChanged();
}

// The item is reset last: committing the open edits, the first step, still runs with the item in
// place.
void DetailBody::clear()
{
    dropSubViews();
    dropFindBar();
    m_item.reset();
}

// Commits before anything is taken apart, because the open text lives in the widgets that are
// about to go. Leaves the body unbuilt, so the next setInputs builds anew even for the same id.
void DetailBody::dropSubViews()
{
    commitOpenEdits();
    // A count still running belongs to the old item and must not fill in the facts of the next
    // one.
    m_countJob.cancel();
    for (QWidget* widget : {static_cast<QWidget*>(m_contentSection), static_cast<QWidget*>(m_metaHeader),
             static_cast<QWidget*>(m_note), static_cast<QWidget*>(m_strip), static_cast<QWidget*>(m_collections),
             static_cast<QWidget*>(m_information)}) {
        if (!widget)
            continue;
        // Out of the layouts at once; deleted on the next turn, since a handler of theirs may be running.
        widget->hide();
        widget->setParent(nullptr);
        widget->deleteLater();
    }
    // The preview, the recognised text panel, the file list and the end marker were not in the
    // loop because they are children of the content section and go with it. Their pointers are
    // cleared all the same, as other methods test them for null.
    m_contentSection = nullptr;
    m_preview = nullptr;
    m_ocrPanel = nullptr;
    m_fileList = nullptr;
    m_endMarker = nullptr;
    m_metaHeader = nullptr;
    m_note = nullptr;
    m_strip = nullptr;
    m_collections = nullptr;
    m_information = nullptr;
    m_metrics.reset();
    m_built = false;
}

// Makes the sub-views for the stored item; arrange then puts them into the columns. Expects that
// dropSubViews has run, since it overwrites the pointers without looking at them.
void DetailBody::build()
{
    const DetailBodyInputs& in = *m_item;
    // A copy, which the edit callbacks capture. The old views live on until a later turn, and what
    // they report must name the item they were made for, not the one stored in the meantime.
    const ClipboardEntry entry = in.entry;
    m_built = true;

    // The content section: the editable preview and the end marker.
    m_contentSection = new QWidget;
    auto* section = new QVBoxLayout(m_contentSection);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(16);
    const EditableClipPreviewInputs previewInputs
        = previewInputsFor(DetailPageLayout::of(width(), height(), scale()).imageMaxHeight);
    EditableClipPreviewCallbacks callbacks;
    // Without a commit callback for images and files, the preview has nothing to call with an
    // edited text.
    if (commitsContent(entry.kind))
        callbacks.commitEdit = [this, entry](const QString& text) {
            if (m_callbacks.commitEdit)
                m_callbacks.commitEdit(entry, text);
        };
    callbacks.draftChange = [this, entry](const QString& text) {
        if (m_callbacks.contentDraftChange)
            m_callbacks.contentDraftChange(entry, text);
    };
    // A several-file item's card shows the file chosen in its list: that one is revealed and previewed.
    callbacks.activate = [this] {
        if (m_callbacks.searchWeb && m_item)
            m_callbacks.searchWeb(shownFile());
    };
    callbacks.zoom = [this] {
        if (m_callbacks.zoom && m_item)
            m_callbacks.zoom(shownFile());
    };
    // For an image the find status is reported by the recognised text panel below. The preview
    // gets an empty function, so the two do not overwrite each other's status.
    if (entry.kind != ClipboardContentType::Image)
        callbacks.findStatusChange = [this](const std::optional<DetailFindStatus>& status) {
            if (m_callbacks.findStatusChange)
                m_callbacks.findStatusChange(status);
        };
    else
        callbacks.findStatusChange = [](const std::optional<DetailFindStatus>&) {};
    // Asks the current inputs at the moment of the call, so the answer follows focus changes
    // without the callback being set again.
    callbacks.isFindFieldFocused = [this] { return m_item && m_item->findWidgetFocus; };
    callbacks.cardTopChange = [this](double top) {
        m_cardTop = top;
        placeFindBar();
    };
    callbacks.pasteboardWriteString = m_callbacks.pasteboardWriteString;
    m_preview = new EditableClipPreview(previewInputs, std::move(callbacks), m_contentSection);
    section->addWidget(m_preview);
    // Tells the page that the new item starts with no chosen file, which takes back a choice left
    // from the item before. This is sent before the list is made, so it cannot undo a choice the
    // new list reports.
    if (m_callbacks.fileChosen)
        m_callbacks.fileChosen(std::nullopt);
    if (ItemFiles::keepsList(entry)) {
        // The caller may supply its own way of loading the files; without one the standard loader
        // is used.
        m_fileList = new FileListCard(entry,
            m_callbacks.loadFiles ? m_callbacks.loadFiles : ItemFiles::Loader(&ItemFiles::load), m_contentSection);
        section->addWidget(m_fileList);
        connect(m_fileList, &FileListCard::chosenChanged, this, [this] { fileChosen(); });
        connect(m_fileList, &FileListCard::revealRequested, this, [this] {
            if (m_callbacks.searchWeb && m_item)
                m_callbacks.searchWeb(shownFile());
        });
    }
    if (entry.kind == ClipboardContentType::Image) {
        // An image's find status comes from its recognised text.
        RecognizedTextPanelCallbacks ocr;
        ocr.updateOCR = [this, entry](const QString& text) {
            if (m_callbacks.updateOCR)
                m_callbacks.updateOCR(entry, text);
        };
        ocr.recognize = [this, entry] {
            if (m_callbacks.recognize)
                m_callbacks.recognize(entry);
        };
        ocr.draftChange = [this, entry](const QString& text) {
            if (m_callbacks.ocrDraftChange)
                m_callbacks.ocrDraftChange(entry, text);
        };
        ocr.findStatusChange = [this](const std::optional<DetailFindStatus>& status) {
            if (m_callbacks.findStatusChange)
                m_callbacks.findStatusChange(status);
        };
        m_ocrPanel = new RecognizedTextPanel(ocrPanelInputs(), std::move(ocr), m_contentSection);
        section->addWidget(m_ocrPanel);
    }
    // Has no height and only marks where the content ends. In one column the collections and facts
    // follow it, so the bottom of the document would be the wrong place to scroll to.
    m_endMarker = new QWidget(m_contentSection);
    m_endMarker->setObjectName(QStringLiteral("clip.content.editor.end"));
    m_endMarker->setFixedHeight(0);
    section->addWidget(m_endMarker);

    m_collections = makeCollectionsGroup();
    m_information = makeInformation();
    m_twoColumns = DetailPageLayout::of(width(), height(), scale()).twoColumns;
    arrange();
    // The rest waits for the next turn, when the new widgets have been through the event loop and
    // scrolling can go by their real places.
    QPointer<DetailBody> self(this);
    QTimer::singleShot(0, this, [self] {
        if (self)
            self->appeared();
    });
}

FileListCard* DetailBody::fileList() const
{
    return m_fileList;
}

// Falls back to the item itself when there is no list or nothing is chosen in it, and to an empty
// entry when there is no item.
ClipboardEntry DetailBody::shownFile() const
{
    if (m_fileList)
        if (std::optional<ClipboardEntry> chosen = m_fileList->chosenFile())
            return *chosen;
    return m_item ? m_item->entry : ClipboardEntry();
}

// A choice changes neither the item nor its inputs, so setInputs does not run for it; the preview
// is updated from here and the page is told.
void DetailBody::fileChosen()
{
    if (!m_item)
        return;
    if (m_preview)
        m_preview->update(previewInputsFor(DetailPageLayout::of(width(), height(), scale()).imageMaxHeight));
    if (m_callbacks.fileChosen)
        m_callbacks.fileChosen(m_fileList ? m_fileList->chosenFile() : std::nullopt);
}

// Runs one turn after build, by which time the body may have been cleared, hence the test for an
// item.
void DetailBody::appeared()
{
    if (!m_item)
        return;
    if (m_item->focusNote)
        focusNote();
    if (m_item->beginEditOnAppear) {
        revealContentEnd();
        // The end is revealed a second time after 120 ms, for the case that the content has grown
        // since the first time. The guarded pointer covers the body being deleted in between.
        QPointer<DetailBody> self(this);
        QTimer::singleShot(120, this, [self] {
            if (self)
                self->revealContentEnd();
        });
    }
}

// Scrolls down just far enough to show the end of the content and never up. The layout is
// activated first, because the marker's position is out of date while a layout pass is pending.
void DetailBody::revealContentEnd()
{
    if (!m_endMarker)
        return;
    m_contentDocument->layout()->activate();
    const QPoint bottom = m_endMarker->mapTo(m_contentDocument, QPoint(0, m_endMarker->height()));
    QScrollBar* bar = m_contentScroll->verticalScrollBar();
    // The scroll value that puts the marker, plus padding, at the bottom of the viewport. With the
    // marker at 900, scale 1 and a viewport of 600 it is 900 + 16 - 600 = 316: a bar at 200 moves
    // there, one at 400 stays.
    const int wanted = bottom.y() + int(kPadding * scale()) - m_contentScroll->viewport()->height();
    if (wanted > bar->value())
        bar->setValue(std::min(wanted, bar->maximum()));
}

// Used in two columns; in one column the strip takes its place. A link with a known domain gets
// the header that can copy it, other items get their type label.
QWidget* DetailBody::makeMetaHeader()
{
    const ClipboardEntry& entry = m_item->entry;
    auto* header = new QWidget;
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    if (entry.kind == ClipboardContentType::Link && entry.linkDomain)
        row->addWidget(new DomainCopyHeader(*entry.linkDomain, m_callbacks.writeDomain, header), 0);
    else
        row->addWidget(new SectionHeader(detailTypeLabel(entry), 11 * scale(), SectionHeaderTint::muted, true, header));
    row->addStretch(1);
    // The age is worked out once and captured as text, so it stays as it is until the header is
    // made again. It asks for its full width and is elided when it gets less.
    const QString age = compactRowTimestamp(entry.copiedAt.toDateTime(), QDateTime::currentDateTime());
    row->addWidget(new PaintedView(
        [age](const ViewEnvironment& env) {
            const QFont font = uiFont(11 * env.uiScale);
            return QSizeF(QFontMetricsF(font).horizontalAdvance(age), QFontMetricsF(font).height());
        },
        [age](QPainter& painter, const QRectF& rect, const ViewEnvironment& env) {
            painter.setFont(uiFont(11 * env.uiScale));
            painter.setPen(env.resolve(DetailStyle::faintText()));
            painter.drawText(rect, Qt::AlignRight | Qt::AlignVCenter,
                QFontMetricsF(painter.font()).elidedText(age, Qt::ElideRight, rect.width()));
        },
        header));
    return header;
}

// Returns null for an item in no collection, so callers must be ready for a missing group.
QWidget* DetailBody::makeCollectionsGroup()
{
    if (m_item->memberships.isEmpty())
        return nullptr;
    auto* group = new QWidget;
    group->setObjectName(QStringLiteral("detail.collections"));
    auto* column = new QVBoxLayout(group);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(6);
    column->addWidget(new SectionHeader(
        QCoreApplication::translate("DetailBody", "Collections"), 11 * scale(), SectionHeaderTint::muted, true, group));
    column->addWidget(new CollectionChips(m_item->memberships, group));
    return group;
}

// Takes the text counts from the first source that has them: the argument, the cache, or a count
// made now if the text is short enough. Otherwise the group is made without counts and a
// background job brings them later. Kinds other than text and code have no counts unless some are
// passed in.
QWidget* DetailBody::makeInformation(const std::optional<TextMetrics>& counted)
{
    const ClipboardEntry& entry = m_item->entry;
    // A newer group replaces the one that a running count was meant for, so that count is
    // cancelled before another may start.
    m_countJob.cancel();
    std::optional<TextMetrics> metrics = counted;
    if (!metrics && (entry.kind == ClipboardContentType::Text || entry.kind == ClipboardContentType::Code)) {
        metrics = TextMetricsCache::cached(entry);
        if (!metrics && entry.text.size() < kTextMetricsBackgroundFrom)
            metrics = TextMetricsCache::metrics(entry);
        if (!metrics) {
            // Tens of megabytes take tens of milliseconds: the page shows first, its counts when they are taken.
            m_countJob = CancellationToken();
            QPointer<DetailBody> self(this);
            countTextMetricsInBackground(entry, m_countJob, [self](TextMetrics landed) {
                if (!self)
                    return;
                // Passing the finished counts on makes the rebuilt group use them directly instead
                // of starting another job.
                self->replaceInformation(landed);
                if (self->m_callbacks.textMetricsKnown)
                    self->m_callbacks.textMetricsKnown();
            });
        }
    }
    m_metrics = metrics;
    return makeInformationGroup(
        detailInformationRows(entry, m_item->preserveRichContent, QDateTime::currentDateTime(), metrics));
}

// Puts a freshly made group in the place of the old one. Without a group there is nothing to
// replace, as when the views have been dropped.
void DetailBody::replaceInformation(const std::optional<TextMetrics>& counted)
{
    if (!m_information)
        return;
    QVBoxLayout* layout = m_twoColumns ? m_metaLayout : m_contentLayout;
    QWidget* information = makeInformation(counted);
    // The index is read while the old group is still in the layout. Removing its parent takes it
    // out, and the new one then goes in at the same position.
    const int infoIndex = layout->indexOf(m_information);
    m_information->hide();
    m_information->setParent(nullptr);
    m_information->deleteLater();
    layout->insertWidget(infoIndex, information);
    m_information = information;
}

// Puts the parts into the documents for the current column mode; called after build and when the
// mode flips. Content, collections and facts are moved as they are, so an open edit in the preview
// survives the switch. The note editor, meta header and strip belong to one mode and are made or
// dropped.
void DetailBody::arrange()
{
    if (!m_built)
        return;
    const double s = scale();
    const int pad = int(std::lround(kPadding * s));
    // Take the movable parts out of both documents first.
    for (QWidget* widget : {static_cast<QWidget*>(m_contentSection), static_cast<QWidget*>(m_collections),
             static_cast<QWidget*>(m_information)})
        if (widget) {
            // A part sits in at most one of the two layouts, and removing it from the other has no
            // effect, so its present place need not be known. With these out, the fixed positions
            // 0 and 1 used below are right.
            m_contentLayout->removeWidget(widget);
            m_metaLayout->removeWidget(widget);
        }
    const ClipboardEntry entry = m_item->entry;
    NoteEditorCallbacks noteCallbacks;
    noteCallbacks.setNote = [this, entry](const std::optional<QString>& note) {
        if (m_callbacks.setNote)
            m_callbacks.setNote(entry, note);
    };
    noteCallbacks.draftChange = [this, entry](const QString& text) {
        if (m_callbacks.noteDraftChange)
            m_callbacks.noteDraftChange(entry, text);
    };
    noteCallbacks.focusChange = [this](bool focused) {
        if (m_callbacks.noteFocusChange)
            m_callbacks.noteFocusChange(focused);
    };
    // Takes the pointer by reference and clears it, so that the tests further down and in other
    // methods see the widget as gone although it is deleted later.
    auto drop = [](auto& pointer) {
        if (!pointer)
            return;
        pointer->hide();
        pointer->setParent(nullptr);
        pointer->deleteLater();
        pointer = nullptr;
    };
    if (m_twoColumns) {
        if (m_strip) {
            // The note being typed exists only in this strip, so it is handed over before the
            // strip is dropped. The one-column branch does the same for the note editor.
            m_strip->commitNote();
            drop(m_strip);
        }
        m_contentLayout->setContentsMargins(pad, pad, pad, pad);
        insertBeforeStretch(m_contentLayout, m_contentSection);
        m_metaLayout->setContentsMargins(pad + int(std::lround(6 * s)), pad, pad, pad);
        if (!m_metaHeader) {
            m_metaHeader = makeMetaHeader();
            m_metaLayout->insertWidget(0, m_metaHeader);
        }
        if (!m_note) {
            m_note = new NoteEditor(entry, false, m_item->bindings, noteCallbacks);
            m_metaLayout->insertWidget(1, m_note);
        }
        // Collections and facts both go directly before the stretch, so the order of these calls
        // is their order on the page, below header and note.
        if (m_collections)
            insertBeforeStretch(m_metaLayout, m_collections);
        insertBeforeStretch(m_metaLayout, m_information);
        m_metaScroll->show();
        m_divider->show();
    } else {
        if (m_note) {
            m_note->commitNote();
            drop(m_note);
        }
        drop(m_metaHeader);
        m_contentLayout->setContentsMargins(pad, pad, pad, pad);
        if (!m_strip) {
            // The strip joins the roles that header and note have in two columns, with the note
            // and the copying of a domain in one widget. It goes to the top, above the content.
            m_strip = new StackedIdentityStrip(
                entry, m_item->bindings, m_item->focusNote, noteCallbacks, m_callbacks.writeDomain);
            m_contentLayout->insertWidget(0, m_strip);
        }
        insertBeforeStretch(m_contentLayout, m_contentSection);
        if (m_collections)
            insertBeforeStretch(m_contentLayout, m_collections);
        insertBeforeStretch(m_contentLayout, m_information);
        m_metaScroll->hide();
        m_divider->hide();
        // The second column is hidden now, so the keys must not go on scrolling it.
        if (m_callbacks.activeColumnChange)
            m_callbacks.activeColumnChange(DetailColumn::content);
    }
    // Qt hides a widget when its parent changes, and moving a part to the other document does
    // that, so the parts that exist are shown again here.
    for (QWidget* widget : {static_cast<QWidget*>(m_contentSection), static_cast<QWidget*>(m_collections),
             static_cast<QWidget*>(m_information), static_cast<QWidget*>(m_strip), static_cast<QWidget*>(m_note),
             static_cast<QWidget*>(m_metaHeader)})
        if (widget)
            widget->show();
    applyWidths();
}

// Passes changed inputs to the views without rebuilding them, which keeps an open edit, the focus
// and the scroll position. The stored item already holds the new inputs; the argument holds the
// old ones, to tell which groups need replacing.
void DetailBody::updateInPlace(const DetailBodyInputs& previous)
{
    const DetailBodyInputs& in = *m_item;
    if (m_preview)
        m_preview->update(previewInputsFor(DetailPageLayout::of(width(), height(), scale()).imageMaxHeight));
    if (m_ocrPanel)
        m_ocrPanel->update(ocrPanelInputs());
    if (m_note) {
        m_note->setEntry(in.entry);
        m_note->setBindings(in.bindings);
    }
    if (m_strip)
        m_strip->setEntry(in.entry);
    // The facts and the collections follow the item (its edit time, kind and memberships change with edits); a find
    // keystroke or a focus change leaves them as they are.
    QVBoxLayout* layout = m_twoColumns ? m_metaLayout : m_contentLayout;
    // Covers three cases: a group that is replaced at its old position, one that goes because the
    // last membership went, and a first one, which is put directly above the facts. The new
    // pointer may be null.
    if (!(in.memberships == previous.memberships)) {
        QWidget* collections = makeCollectionsGroup();
        if (m_collections) {
            const int index = layout->indexOf(m_collections);
            m_collections->hide();
            m_collections->setParent(nullptr);
            m_collections->deleteLater();
            if (collections)
                layout->insertWidget(index, collections);
        } else if (collections) {
            layout->insertWidget(layout->indexOf(m_information), collections);
        }
        m_collections = collections;
    }
    if (!(in.entry == previous.entry) || in.preserveRichContent != previous.preserveRichContent)
        replaceInformation();
}

// The strip and the note editor do not exist together, so the one found here is the one on the
// page.
void DetailBody::focusNote()
{
    if (m_strip)
        m_strip->beginEditing();
    else if (m_note)
        m_note->focusField();
}

EditableClipPreview* DetailBody::preview() const
{
    return m_preview;
}

RecognizedTextPanel* DetailBody::recognizedTextPanel() const
{
    return m_ocrPanel;
}

DetailFindWidget* DetailBody::findBar() const
{
    return m_findBar;
}

NoteEditor* DetailBody::noteEditor() const
{
    return m_note;
}

StackedIdentityStrip* DetailBody::identityStrip() const
{
    return m_strip;
}

QWidget* DetailBody::endMarker() const
{
    return m_endMarker;
}

// In two columns the header is looked up among the children, since it is there only for a link
// with a domain; otherwise the result is null.
DomainCopyHeader* DetailBody::domainHeader() const
{
    if (m_strip)
        return m_strip->domainHeader();
    return m_metaHeader ? m_metaHeader->findChild<DomainCopyHeader*>() : nullptr;
}

// The body has no layout of its own, so this sets the geometry of columns and divider. The find
// bar is placed last, because it reads the content column's new geometry.
void DetailBody::applyWidths()
{
    const double s = scale();
    const DetailPageLayout layout = DetailPageLayout::of(width(), height(), s);
    if (m_twoColumns) {
        const int contentWidth = int(std::lround(layout.contentColumnWidth));
        const int dividerX = contentWidth;
        m_contentScroll->setGeometry(0, 0, contentWidth, height());
        m_divider->setGeometry(dividerX, 0, int(kDetailDividerWidth), height());
        // The second column gets what remains after the content column and the divider, held at
        // zero so that a very narrow body does not give a negative width.
        m_metaScroll->setGeometry(dividerX + int(kDetailDividerWidth), 0,
            std::max(0, width() - dividerX - int(kDetailDividerWidth)), height());
    } else {
        m_contentScroll->setGeometry(rect());
    }
    placeFindBar();
}

void DetailBody::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const DetailPageLayout layout = DetailPageLayout::of(width(), height(), scale());
    // Crossing the limit between one and two columns means moving widgets, which arrange does,
    // ending in applyWidths itself. Any other resize needs just the new geometry.
    if (m_built && layout.twoColumns != m_twoColumns) {
        m_twoColumns = layout.twoColumns;
        arrange();
        return;
    }
    m_twoColumns = layout.twoColumns;
    applyWidths();
    // The preview is updated only if the height limit really changed, so a resize in width alone
    // does not reach it.
    if (m_preview && m_item && m_item->entry.kind == ClipboardContentType::Image
        && layout.imageMaxHeight != m_imageMaxHeight) {
        // The image preview's ceiling follows the height.
        m_imageMaxHeight = layout.imageMaxHeight;
        m_preview->update(previewInputsFor(layout.imageMaxHeight));
    }
}

void DetailBody::showContextMenu(const QPoint& globalPos)
{
    if (!m_item)
        return;
    // The menu runs its own event loop, during which the page may set another item. The copy makes
    // the actions work on the item the menu was opened for.
    const ClipboardEntry entry = m_item->entry;
    QMenu menu(this);
    // Without a callback the engine counts as off. What that leaves for an item is up to kindFor,
    // and the web entry is left out when it finds nothing.
    const WebSearchEngine engine = m_callbacks.webSearchEngine ? m_callbacks.webSearchEngine() : WebSearchEngine::Off;
    if (WebSearchAction::kindFor(entry, engine) != WebSearchAction::Kind::Unavailable) {
        const QString title = WebSearchAction::isAvailable(entry, engine)
            ? WebSearchAction::verbTitle(entry)
            : QCoreApplication::translate("DetailBody", "Search web");
        menu.addAction(title, this, [this, entry] {
            if (m_callbacks.searchWeb)
                m_callbacks.searchWeb(entry);
        });
    }
    menu.addAction(entry.kind == ClipboardContentType::Image ? QCoreApplication::translate("DetailBody", "Copy text")
                                                             : QCoreApplication::translate("DetailBody", "Copy"),
        this, [this, entry] {
            if (m_callbacks.copy)
                m_callbacks.copy(entry);
        });
    menu.exec(globalPos);
}

bool DetailBody::eventFilter(QObject* watched, QEvent* event)
{
    // The content's own menu: the web verb and Copy, while it is read rather than edited.
    if (event->type() == QEvent::ContextMenu && m_preview && !m_preview->isEditing() && isVisible()
        && isInside(watched, m_preview)) {
        // Returning true afterwards ends the event here, so the view below does not open a menu of
        // its own. During editing the condition fails and the editor gets the event.
        showContextMenu(static_cast<QContextMenuEvent*>(event)->globalPos());
        return true;
    }
    // The list of files tells whenever it takes or gives up the keyboard: it is then the part the keys act on.
    if ((event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut) && m_fileList
        && watched == m_fileList->list() && m_callbacks.fileListFocusChange)
        m_callbacks.fileListFocusChange(event->type() == QEvent::FocusIn, static_cast<QFocusEvent*>(event)->reason());
    // The tests go from the inside out: the list of files lies within the content column and would
    // otherwise count as content. The second column is considered in two-column mode only. The
    // press is just observed and goes on to its widget.
    if (event->type() == QEvent::MouseButtonPress && isVisible() && m_callbacks.activeColumnChange) {
        // A press in the list of files gave it the keyboard already: it stays the part the keys act on.
        if (m_fileList && isInside(watched, m_fileList->list()))
            m_callbacks.activeColumnChange(DetailColumn::files);
        else if (m_twoColumns && isInside(watched, m_metaScroll))
            m_callbacks.activeColumnChange(DetailColumn::meta);
        else if (isInside(watched, m_contentScroll))
            m_callbacks.activeColumnChange(DetailColumn::content);
    }
    return QWidget::eventFilter(watched, event);
}

// A new scale changes the column widths and the find bar's place without any resize, so both are
// worked out again here.
bool DetailBody::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType() && m_built)
        applyWidths();
    return QWidget::event(event);
}

} // namespace tovanel
