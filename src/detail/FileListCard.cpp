#include "detail/FileListCard.h"

#include "clipboard/EntryTexts.h"
#include "clipboard/FilePathBytes.h"
#include "detail/DetailStyle.h"
#include "detail/FileRowDelegate.h"
#include "detail/model/FileListModel.h"
#include "ui/ActiveDescendantEvent.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/ScrollIndicator.h"
#include "ui/controls/SectionHeader.h"
#include "ui/images/FileIconCache.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QListView>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <climits>
#include <cmath>

namespace tovanel {

namespace {

// The header's distance to the card, and the rows' inset inside it.
constexpr double kHeaderGap = 6;
constexpr double kInset = 4;

QString headerText(qint64 files)
{
    const int count = files > INT_MAX ? INT_MAX : int(files);
    //: Detail page of a copy of several files: the title over the list of them
    return QCoreApplication::translate("FileListCard", "%Ln Files", nullptr, count);
}

} // namespace

FileListCard::FileListCard(const ClipboardEntry& item, const ItemFiles::Loader& load, QWidget* parent)
    : QWidget(parent)
    , m_item(item)
    , m_expectedRows(EntryTexts::fileCount(item))
    , m_model(new FileListModel(this))
{
    setObjectName(QStringLiteral("detail.files"));
    // The header's size follows the scale the card finds itself in (fit).
    m_header = new SectionHeader(headerText(m_expectedRows), 11, SectionHeaderTint::muted, true, this);
    m_list = new QListView(this);
    m_list->setObjectName(QStringLiteral("detail.files.list"));
    m_list->setAccessibleName(headerText(m_expectedRows));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new FileRowDelegate(m_list));
    m_list->setFrameShape(QFrame::NoFrame);
    // The popup routes Tab itself (DetailPage): the list is not in Qt's chain of Tab stops, but a press gives it the
    // keyboard, and screen readers read it as a control that can take it.
    m_list->setFocusPolicy(Qt::ClickFocus);
    m_list->installEventFilter(this);
    m_list->setSelectionMode(QAbstractItemView::NoSelection);
    m_list->setUniformItemSizes(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setMouseTracking(true);
    m_list->viewport()->setAttribute(Qt::WA_Hover);
    m_list->viewport()->setAutoFillBackground(false);
    m_list->setStyleSheet(QStringLiteral("QListView { background: transparent; }"));
    OverlayScrollIndicator::install(m_list);
    connect(m_list->selectionModel(), &QItemSelectionModel::currentChanged, this, [this] {
        if (m_landing)
            return;
        announceChosen();
        Q_EMIT chosenChanged();
    });
    connect(m_list, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& index) {
        if (index.isValid())
            Q_EMIT revealRequested();
    });
    // A folder's icon arrives after its name's: the rows on screen draw again.
    connect(&FileIconCache::shared(), &FileIconCache::iconChanged, m_list->viewport(),
        [viewport = m_list->viewport()](const QString&) { viewport->update(); });
    fit();

    QPointer<FileListCard> self(this);
    load(m_item, [self](QList<QByteArray> paths) {
        if (self)
            self->landed(std::move(paths));
    });
}

void FileListCard::landed(QList<QByteArray> paths)
{
    m_loaded = true;
    m_expectedRows = paths.size();
    m_header->setText(sectionHeaderText(headerText(m_expectedRows), true));
    m_list->setAccessibleName(headerText(m_expectedRows));
    m_model->setPaths(std::move(paths));
    if (m_model->rowCount() > 0) {
        // The first file is the one the card above shows already: choosing it tells nobody.
        m_landing = true;
        m_list->setCurrentIndex(m_model->index(0));
        m_landing = false;
    }
    fit();
}

int FileListCard::chosenRow() const
{
    const QModelIndex current = m_list->currentIndex();
    return current.isValid() ? current.row() : 0;
}

void FileListCard::choose(int row)
{
    if (row >= 0 && row < m_model->rowCount())
        m_list->setCurrentIndex(m_model->index(row));
}

std::optional<ClipboardEntry> FileListCard::chosenFile() const
{
    const int row = chosenRow();
    if (row < 0 || row >= m_model->rowCount())
        return std::nullopt;
    const QByteArray& path = m_model->paths().at(row);
    // The path's bytes, kept whole in its text: what reaches the disk reads them back (ItemFiles::firstPath).
    const QString text = FilePathBytes::escaped(path);
    if (row == 0 && text == m_item.text.toString())
        return std::nullopt;
    ClipboardEntry file = m_item;
    file.text = text;
    file.title = FilePathBytes::displayText(FilePathBytes::fileName(path));
    file.lineCount = std::nullopt;
    file.richBlobFilename = std::nullopt;
    return file;
}

double FileListCard::listHeight() const
{
    const double rows = std::min(double(std::max<qint64>(1, m_expectedRows)), kVisibleRows);
    return std::ceil(rows * FileRowDelegate::rowHeight(ViewEnvironment::of(this).uiScale));
}

double FileListCard::cardTop() const
{
    return m_header->sizeHint().height() + kHeaderGap;
}

QSize FileListCard::sizeHint() const
{
    return {300, int(std::ceil(cardTop() + kInset + listHeight() + kInset))};
}

void FileListCard::fit()
{
    m_header->setFont(sectionHeaderFont(11 * ViewEnvironment::of(this).uiScale));
    setFixedHeight(sizeHint().height());
    updateGeometry();
    const int top = int(cardTop());
    m_header->setGeometry(0, 0, width(), m_header->sizeHint().height());
    m_list->setGeometry(int(kInset), int(top + kInset), std::max(0, width() - int(2 * kInset)), int(listHeight()));
}

void FileListCard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fit();
}

void FileListCard::paintEvent(QPaintEvent*)
{
    const ViewEnvironment env = ViewEnvironment::of(this);
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath shape;
    shape.addRoundedRect(
        QRectF(0, cardTop(), width(), height() - cardTop()), DetailStyle::kCornerRadius, DetailStyle::kCornerRadius);
    painter.fillPath(shape, env.resolve(DetailStyle::textFill()));
}

void FileListCard::announceChosen()
{
    // Heard only while the list holds the keyboard: a click's choice is seen, and a screen reader follows the focus.
    if (!m_list->hasFocus())
        return;
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(m_list);
    const QModelIndex current = m_list->currentIndex();
    if (list && current.isValid())
        announceActiveDescendant(m_list, list->child(current.row()));
}

bool FileListCard::eventFilter(QObject* watched, QEvent* event)
{
    // The row the keyboard lands on is heard with the list as it takes it: after the list's own focus event, which
    // the focus-in event comes before.
    if (watched == m_list && event->type() == QEvent::FocusIn) {
        m_list->viewport()->update();
        QMetaObject::invokeMethod(this, &FileListCard::announceChosen, Qt::QueuedConnection);
    } else if (watched == m_list && event->type() == QEvent::FocusOut) {
        m_list->viewport()->update();
    }
    return QWidget::eventFilter(watched, event);
}

bool FileListCard::event(QEvent* event)
{
    // Another interface scale gives the rows and the header another height; the page the card is put into may bring
    // another scale than the one it was made under.
    if (event->type() == EnvironmentChangeEvent::eventType() || event->type() == QEvent::Show) {
        m_list->doItemsLayout();
        fit();
    }
    return QWidget::event(event);
}

} // namespace tovanel
