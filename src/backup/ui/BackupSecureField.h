#pragma once

#include <QLineEdit>

namespace tovanel {

// The masked passphrase field of the backup sheets: 12 pt, 10 pt inset either side, 30 high, on a rounded fill of
// radius 7 with no frame of its own. What is typed can be neither copied nor dragged out, and purge() (called when the
// sheet closes) drops the text together with its undo history, so nothing typed here outlives the sheet.
class BackupSecureField final : public QLineEdit {
    Q_OBJECT
public:
    explicit BackupSecureField(const QString& prompt, QWidget* parent = nullptr);

    void purge();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void restyle();
};

} // namespace tovanel
