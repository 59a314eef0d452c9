#include "settings/ui/ApplicationChooser.h"

#include "settings/ui/AddAppPicker.h"
#include "settings/ui/SettingsInk.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"

#include <QCollator>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QSet>
#include <QVBoxLayout>

#include <algorithm>

namespace tovanel {

ApplicationChooser::ApplicationChooser(QWidget* parent)
    : QDialog(parent)
    , m_model(new CandidateListModel(this))
    , m_search(new QLineEdit(this))
    , m_list(new QListView(this))
    , m_empty(new QLabel(this))
{
    setObjectName(QStringLiteral("settings.applicationChooser"));
    //: Application chooser: the window's title
    setWindowTitle(tr("Choose an Application"));
    setWindowModality(Qt::WindowModal);
    resize(380, 440);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(14, 14, 14, 14);
    column->setSpacing(10);

    m_search->setObjectName(QStringLiteral("settings.applicationChooser.search"));
    //: Application chooser: placeholder of the field that narrows the list as one types
    m_search->setPlaceholderText(tr("Search"));
    m_search->setAccessibleName(m_search->placeholderText()); // a placeholder names no field for screen readers
    m_search->setClearButtonEnabled(true);
    m_search->setFont(uiFont(12));
    m_search->installEventFilter(this);
    connect(m_search, &QLineEdit::textChanged, this, &ApplicationChooser::filter);
    column->addWidget(m_search);

    m_list->setObjectName(QStringLiteral("settings.applicationChooser.list"));
    m_list->setModel(m_model);
    m_list->setItemDelegate(new CandidateRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setUniformItemSizes(true);
    m_list->setMouseTracking(true);
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    connect(m_list, &QListView::doubleClicked, this, &ApplicationChooser::choose);
    column->addWidget(m_list, 1);

    m_empty->setObjectName(QStringLiteral("settings.applicationChooser.empty"));
    m_empty->setAlignment(Qt::AlignCenter);
    m_empty->setWordWrap(true);
    m_empty->setFont(uiFont(12));
    m_empty->setTextFormat(Qt::PlainText);
    column->addWidget(m_empty, 1);

    // "Browse…" stands apart on the left, away from the buttons that end the choice.
    auto* bottom = new QHBoxLayout;
    bottom->setContentsMargins(0, 0, 0, 0);
    //: Application chooser: looks for a program or desktop entry outside the installed applications
    m_browse = new QPushButton(tr("Browse…"), this);
    m_browse->setObjectName(QStringLiteral("settings.applicationChooser.browse"));
    m_browse->setAutoDefault(false);
    bottom->addWidget(m_browse);
    bottom->addStretch(1);
    auto* buttons = new QDialogButtonBox(this);
    buttons->addButton(QDialogButtonBox::Cancel);
    //: Application chooser: takes the selected application
    m_add = buttons->addButton(tr("Add"), QDialogButtonBox::AcceptRole);
    m_add->setObjectName(QStringLiteral("settings.applicationChooser.add"));
    m_add->setDefault(true);
    connect(m_add, &QPushButton::clicked, this, &ApplicationChooser::choose);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_browse, &QPushButton::clicked, this, [this] {
        done(kBrowseResult);
        Q_EMIT browseRequested();
    });
    bottom->addWidget(buttons);
    column->addLayout(bottom);
    restyle();
    filter();
    m_search->setFocus(Qt::OtherFocusReason);
}

void ApplicationChooser::setApplications(QList<ContextAppSource> applications)
{
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(true);
    std::stable_sort(
        applications.begin(), applications.end(), [&collator](const ContextAppSource& a, const ContextAppSource& b) {
            return collator.compare(a.name, b.name) < 0;
        });
    QSet<QString> seen;
    m_all.clear();
    for (ContextAppSource& application : applications) {
        if (application.bundleID.isEmpty() || seen.contains(application.bundleID))
            continue;
        seen.insert(application.bundleID);
        m_all.append(std::move(application));
    }
    m_loaded = true;
    filter();
}

QList<ContextAppSource> ApplicationChooser::shownApplications() const
{
    QList<ContextAppSource> shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown.append(m_model->candidate(row));
    return shown;
}

std::optional<ContextAppSource> ApplicationChooser::selectedApplication() const
{
    const QModelIndex current = m_list->currentIndex();
    if (!current.isValid() || current.row() >= m_model->rowCount())
        return std::nullopt;
    return m_model->candidate(current.row());
}

void ApplicationChooser::filter()
{
    // Every word typed must appear in the name or the identity: "text ed" finds "Text Editor".
    const QStringList words = m_search->text().simplified().split(u' ', Qt::SkipEmptyParts);
    QList<ContextAppSource> shown;
    for (const ContextAppSource& application : std::as_const(m_all)) {
        const bool matches = std::all_of(words.begin(), words.end(), [&application](const QString& word) {
            return application.name.contains(word, Qt::CaseInsensitive)
                || application.bundleID.contains(word, Qt::CaseInsensitive);
        });
        if (matches)
            shown.append(application);
    }
    m_model->setCandidates(shown);
    if (!shown.isEmpty())
        m_list->setCurrentIndex(m_model->index(0));
    m_add->setEnabled(!shown.isEmpty());
    m_list->setVisible(!shown.isEmpty());
    m_empty->setVisible(shown.isEmpty());
    m_empty->setText(m_loaded
            //: Application chooser: the list when nothing matches the typed text
            ? tr("No matching applications")
            //: Application chooser: the list while the installed applications are being read
            : tr("Reading the installed applications…"));
}

void ApplicationChooser::choose()
{
    const std::optional<ContextAppSource> application = selectedApplication();
    if (!application)
        return;
    accept();
    Q_EMIT chosen(*application);
}

bool ApplicationChooser::event(QEvent* event)
{
    if (event->type() == EnvironmentChangeEvent::eventType())
        restyle();
    return QDialog::event(event);
}

void ApplicationChooser::restyle()
{
    // The rows paint in the settings' inks, so the dialog takes its colours from the same scheme: a window palette of
    // another scheme would put light ink on a light list.
    const ViewEnvironment environment = ViewEnvironment::of(this);
    const QColor ink = environment.resolve(SettingsInk::primary());
    const QColor backdrop = environment.resolve(SettingsInk::backdropSolid());
    QPalette palette = this->palette();
    for (const QPalette::ColorRole role : {QPalette::Window, QPalette::Button, QPalette::Base})
        palette.setColor(role, backdrop);
    for (const QPalette::ColorRole role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
        palette.setColor(role, ink);
    palette.setColor(QPalette::PlaceholderText, environment.resolve(SettingsInk::faint()));
    setPalette(palette);
    QPalette note = m_empty->palette();
    note.setColor(QPalette::WindowText, environment.resolve(SettingsInk::muted()));
    m_empty->setPalette(note);
}

bool ApplicationChooser::eventFilter(QObject* watched, QEvent* event)
{
    // The arrows move through the list while the keyboard stays in the field, so typing can go on.
    if (watched == m_search && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(m_list, event);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

} // namespace tovanel
