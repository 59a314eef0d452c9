#pragma once

#include <QDialog>
#include <QHash>

class QLabel;
class QVBoxLayout;

namespace tovanel {

class BackupColumnLayout;
class BackupSecureField;
struct BackupPhase;
struct MotionCurve;
struct SchemeColor;
class TovanelButton;

// What the backup sheets share: a window-modal dialog over the settings window, 380 wide, one column inset by 20 with
// 14 between rows; Escape and the window manager's close act as Cancel and are refused while the sheet's operation
// runs; every passphrase field is purged when the sheet closes, however it closes.
class BackupSheet : public QDialog {
    Q_OBJECT
public:
    explicit BackupSheet(QWidget* parent);

    bool isBusy() const { return m_busy; }
    // Opens the sheet (window-modal) once the window it belongs to is on screen, however long that takes. A sheet
    // mapped before that window (the settings window opening for an archive handed over from the desktop) is taken by
    // the window manager for a window of its own and can end up beneath it, without the keyboard, or never shown.
    void openOverOwner();
    void reject() override;
    void done(int result) override;

protected:
    QVBoxLayout* column() const { return m_column; }
    // A column of rows on `host` without margins, `spacing` apart: the blocks inside the sheet's column.
    static QVBoxLayout* tightColumn(QWidget* host, int spacing);
    // The sheets are 380 wide unless they say otherwise (400 for the destination and what's-included sheets).
    void setSheetWidth(int width);
    void setBusy(bool busy);
    // The curve over which the sheet's height and rows move after the change about to be made (the layout curve
    // unless the sheet names another for what changes).
    void setLayoutCurve(const MotionCurve& curve);
    // A field that the sheet purges when it closes.
    BackupSecureField* addSecureField(const QString& prompt, QWidget* parent);
    // 15 pt semibold title, and an 11 pt caption that wraps, in the given ink.
    QLabel* makeTitle(const QString& text);
    QLabel* makeCaption(const QString& text, const SchemeColor& ink);
    void recolorCaption(QLabel* caption, const SchemeColor& ink);
    // The red of error texts, the same in both schemes.
    static const SchemeColor& errorInk();
    // "Cancel" in the sheets' secondary style, dimmed to half while busy.
    TovanelButton* makeCancelButton();
    // With diagnostics on, the sentence a sheet ends its operation with goes to the "backup-ui" log as
    // "<sheet> says: <sentence>", so that a run on a real desktop can be followed (and waited on) from its log.
    static void logOutcome(const QString& sheet, const BackupPhase& phase);

    void hideEvent(QHideEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    QVBoxLayout* m_column = nullptr;
    BackupColumnLayout* m_columnLayout = nullptr;
    QWidget* m_widthStrut = nullptr;
    QList<BackupSecureField*> m_secureFields;
    QHash<QLabel*, const SchemeColor*> m_captions;
    bool m_busy = false;
};

} // namespace tovanel
