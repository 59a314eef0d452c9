#pragma once

#include <QTimer>
#include <QWidget>

#include <functional>

namespace tovanel {

class TovanelButton;

// A link's domain at the head of the detail page: a click writes the domain to the clipboard as any other
// application would (the capture records it under its usual rules) and the header reads "Copied" for 0.9 s, from
// the last click. A new domain or the header leaving the screen ends "Copied" at once. Screen readers hear the
// change through the accessible name ("Copied"), since Qt has no announcement call.
class DomainCopyHeader final : public QWidget {
    Q_OBJECT
public:
    static constexpr int kCopiedMs = 900;

    DomainCopyHeader(const QString& domain, std::function<void(const QString&)> writeString, QWidget* parent = nullptr);

    void setDomain(const QString& domain);
    const QString& domain() const { return m_domain; }
    bool copied() const { return m_copied; }
    // The label as drawn: "Copied" or the domain, cut in the middle to the width.
    QString shownText() const;
    void copyDomain();
    TovanelButton* button() const { return m_button; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void hideEvent(QHideEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void cancelReset();
    void setCopied(bool copied);

    QString m_domain;
    std::function<void(const QString&)> m_writeString;
    bool m_copied = false;
    QTimer m_reset;
    TovanelButton* m_button;
};

} // namespace tovanel
