#pragma once

#include <QImage>
#include <QWidget>

namespace tovanel {

// The file preview window's picture: an image fitted whole and centred, with the play badge for a movie's poster
// frame, and for a PDF the page number under the page.
class FilePreviewPictureView final : public QWidget {
    Q_OBJECT
public:
    explicit FilePreviewPictureView(QWidget* parent = nullptr);
    void setPicture(const QImage& image, bool movie, QString caption = {});
    const QImage& picture() const { return m_image; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage m_image;
    bool m_movie = false;
    QString m_caption;
};

} // namespace tovanel
