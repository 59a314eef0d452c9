#pragma once

#include "app/windows/FilePreviewFacts.h"

#include <QWidget>

namespace tovanel {

// The file preview window's summary: the file's icon, its name, and under it the type, size and modification date
// (for a folder the number of its entries). With the name alone it is what shows while the content loads.
class FilePreviewInfoView final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewInfoView(QWidget* parent = nullptr);
    // A folder shows the folder icon; a file the icon of its name's type.
    void setFile(const QString& path, const QString& name, QStringList details, bool folder = false);
    const QStringList& details() const { return m_details; }

    // The lines under the name for these facts.
    static QStringList detailsOf(const FilePreviewFacts& facts);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_path;
    QString m_name;
    QStringList m_details;
    bool m_folder = false;
};

} // namespace tovanel
