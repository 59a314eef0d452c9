/*
 * Builds the common frame of the backup dialogs: the column with its width strut, titles,
 * captions, passphrase fields and Cancel button, and the rules for opening and closing.
 * openOverOwner() either presents the sheet at once or leaves an OwnerExposeWaiter on the owner's
 * window. While m_busy is set, reject() and closeEvent() refuse; otherwise closing ends in done(),
 * which purges the registered passphrase fields. Captions are remembered with their ink so that
 * event() can colour them again when the environment changes.
 */
#include "backup/ui/BackupSheet.h"

#include "backup/BackupFlow.h"
#include "backup/ui/BackupColumnLayout.h"
#include "backup/ui/BackupSecureField.h"
#include "platform/Diagnostics.h"
#include "settings/ThemePalette.h"
#include "ui/PaintedView.h"
#include "ui/UiFont.h"
#include "ui/ViewEnvironment.h"
#include "ui/controls/TovanelButton.h"

#include <QCloseEvent>
#include <QFontMetricsF>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include <functional>

namespace tovanel {

namespace {

// Runs its action once, at the first expose of a window or when fired.
class OwnerExposeWaiter final : public QObject {
public:
    // `window` must not be null. `parent` owns the waiter, so a sheet destroyed while waiting
    // takes the pending action with it.
    OwnerExposeWaiter(QWindow* window, std::function<void()> action, QObject* parent)
        : QObject(parent)
        , m_window(window)
        , m_action(std::move(action))
    {
        window->installEventFilter(this);
    }

    void fire()
    {
        if (m_window)
            m_window->removeEventFilter(this);
        // Several exposes may each have queued a fire() before the filter came off. Taking the
        // action out leaves the later calls an empty function.
        const std::function<void()> action = std::exchange(m_action, {});
        deleteLater();
        if (action)
            action();
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Put off to the next pass of the event loop, so the window handles its expose before the
        // action runs. With this object as context, the timer is dropped if the waiter is
        // destroyed first.
        if (watched == m_window && event->type() == QEvent::Expose && m_window->isExposed())
            QTimer::singleShot(0, this, [this] { fire(); });
        return false;
    }

private:
    QPointer<QWindow> m_window;
    std::function<void()> m_action;
};

ButtonStyle cancelStyle()
{
    ButtonStyle style;
    style.surface = ButtonStyle::Rounded {5};
    style.labelPadding = 3;
    style.pressScale = 0.97;
    style.hoverBrighten = 0.1;
    return style;
}

} // namespace

BackupSheet::BackupSheet(QWidget* parent)
    : QDialog(parent)
{
    setWindowModality(Qt::WindowModal);
    // The height follows the rows shown, growing and shrinking with them (eased while on screen).
    m_columnLayout = new BackupColumnLayout(this);
    m_column = m_columnLayout;
    // The first row is an empty strut that holds the sheet at 380 wide; the 14 after it is taken off the top inset.
    m_column->setContentsMargins(20, 20 - 14, 20, 20);
    // With this spacing the top inset comes to 6 + 0 + 14 = 20, like the other three sides.
    m_column->setSpacing(14);
    m_widthStrut = new QWidget(this);
    m_widthStrut->setFixedSize(380 - 40, 0);
    m_column->addWidget(m_widthStrut);
}

void BackupSheet::openOverOwner()
{
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QWindow* handle = owner ? owner->windowHandle() : nullptr;
    QPointer<BackupSheet> self(this);
    QPointer<QWindow> ownerHandle(handle);
    // May run at once or much later, so both pointers are guarded, and a sheet shown in the
    // meantime is left as it is.
    const auto present = [self, ownerHandle] {
        if (!self || self->isVisible())
            return;
        self->open();
        self->raise();
        self->activateWindow();
        if (diagnosticsEnabled())
            backupUILog().info(
                QStringLiteral("sheet \"%1\" opens as window %2 (its window on screen: %3)")
                    .arg(self->windowTitle())
                    .arg(self->winId())
                    .arg(ownerHandle && ownerHandle->isExposed() ? QStringLiteral("yes") : QStringLiteral("no")));
    };
    // Without a visible owner or a native handle there is no expose to wait for.
    if (!owner || !owner->isVisible() || handle == nullptr || handle->isExposed()) {
        present();
        return;
    }
    // Waits for the owner's first expose, which comes once the window manager has it on screen, however long that
    // takes (a loaded machine, a window minimised at once): a sheet mapped before it goes beneath it, or nowhere.
    new OwnerExposeWaiter(handle, present, this);
}

void BackupSheet::setLayoutCurve(const MotionCurve& curve)
{
    m_columnLayout->setCurve(curve);
}

void BackupSheet::setSheetWidth(int width)
{
    // The insets of 20 on either side are taken off: a width of 400 gives a strut of 360.
    m_widthStrut->setFixedSize(width - 40, 0);
}

void BackupSheet::reject()
{
    if (m_busy)
        return;
    QDialog::reject();
}

// accept(), reject() and the window's close all end here, which is why the purge sits in this
// method. It comes before QDialog::done(), which hides the dialog and emits finished(), so
// handlers run after it. m_busy is not consulted: a sheet can still finish itself while busy.
void BackupSheet::done(int result)
{
    for (BackupSecureField* field : std::as_const(m_secureFields))
        field->purge();
    QDialog::done(result);
}

void BackupSheet::setBusy(bool busy)
{
    m_busy = busy;
}

// The list keeps a plain pointer and never drops it, so the field has to live until the sheet's
// last done().
BackupSecureField* BackupSheet::addSecureField(const QString& prompt, QWidget* parent)
{
    auto* field = new BackupSecureField(prompt, parent);
    m_secureFields.append(field);
    return field;
}

QLabel* BackupSheet::makeTitle(const QString& text)
{
    auto* title = new QLabel(text, this);
    title->setTextFormat(Qt::PlainText);
    title->setFont(uiFont(15, QFont::DemiBold));
    recolorCaption(title, Palette::textPrimary());
    return title;
}

QVBoxLayout* BackupSheet::tightColumn(QWidget* host, int spacing)
{
    auto* column = new QVBoxLayout(host);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

QLabel* BackupSheet::makeCaption(const QString& text, const SchemeColor& ink)
{
    auto* caption = new QLabel(text, this);
    caption->setTextFormat(Qt::PlainText);
    caption->setWordWrap(true);
    caption->setFont(uiFont(11));
    recolorCaption(caption, ink);
    return caption;
}

// Keeps the address of `ink`, not a copy, so the colour must live as long as the sheet; never pass
// a temporary. A second call for the same label replaces its ink. Labels are never taken out of
// the hash, so they too must live as long as the sheet handles events.
void BackupSheet::recolorCaption(QLabel* caption, const SchemeColor& ink)
{
    m_captions.insert(caption, &ink);
    QPalette palette = caption->palette();
    palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(ink));
    caption->setPalette(palette);
}

const SchemeColor& BackupSheet::errorInk()
{
    // Static because recolorCaption() holds on to the address.
    static const SchemeColor ink = SchemeColor::same(Palette::danger());
    return ink;
}

TovanelButton* BackupSheet::makeCancelButton()
{
    auto* button = new TovanelButton(cancelStyle(), this);
    //: Backup sheets: button that closes the sheet
    const QString text = tr("Cancel");
    button->setAccessibleName(text);
    button->setObjectName(QStringLiteral("backup.cancel"));
    button->setContent(new PaintedView(
        [text](const ViewEnvironment&) {
            const QFontMetricsF metrics(uiFont(12, QFont::Medium));
            return QSizeF(metrics.horizontalAdvance(text), metrics.height());
        },
        [this, text](QPainter& painter, const QRectF& rect, const ViewEnvironment& environment) {
            painter.setOpacity(m_busy ? 0.5 : 1.0);
            painter.setFont(uiFont(12, QFont::Medium));
            painter.setPen(environment.resolve(Palette::textTertiary()));
            painter.drawText(rect, Qt::AlignCenter, text);
        }));
    connect(button, &TovanelButton::clicked, this, &BackupSheet::reject);
    return button;
}

void BackupSheet::logOutcome(const QString& sheet, const BackupPhase& phase)
{
    if (!diagnosticsEnabled() || phase.message.isEmpty())
        return;
    backupUILog().info(QStringLiteral("%1 says: %2").arg(sheet, phase.message));
}

void BackupSheet::hideEvent(QHideEvent* event)
{
    QDialog::hideEvent(event);
    if (diagnosticsEnabled())
        backupUILog().info(QStringLiteral("sheet \"%1\" hidden").arg(windowTitle()));
}

void BackupSheet::paintEvent(QPaintEvent* event)
{
    QPainter painter(this);
    painter.fillRect(rect(), ViewEnvironment::of(this).resolve(Palette::windowOpaque()));
    QDialog::paintEvent(event);
}

void BackupSheet::closeEvent(QCloseEvent* event)
{
    // The window manager's close is Cancel: refused while the operation runs.
    if (m_busy) {
        event->ignore();
        return;
    }
    QDialog::closeEvent(event);
}

bool BackupSheet::event(QEvent* event)
{
    // The palettes hold resolved colours, so a new environment reaches the captions only by
    // resolving each ink again.
    if (event->type() == EnvironmentChangeEvent::eventType()) {
        for (auto entry = m_captions.cbegin(); entry != m_captions.cend(); ++entry) {
            QPalette palette = entry.key()->palette();
            palette.setColor(QPalette::WindowText, ViewEnvironment::of(this).resolve(*entry.value()));
            entry.key()->setPalette(palette);
        }
    }
    return QDialog::event(event);
}

} // namespace tovanel
