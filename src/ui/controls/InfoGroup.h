#pragma once

#include <QList>
#include <QString>
#include <QWidget>

#include <optional>

class QLabel;
class QTextEdit;

namespace tovanel {

class SectionHeader;
class SourceAppIcon;

// One label–value pair of an information group; its value may be monospaced and led by an application's icon.
struct InfoRow {
    QString label;
    QString value;
    bool mono = false;
    std::optional<QString> iconBundleID;

    // The label, U+001F and the value: two rows of one group with the same label and value are the same row.
    QString id() const;
    bool operator==(const InfoRow&) const = default;
};

// The one-line layout (label left, value right, at least 16 pt apart) when label, gap and value fit side by side at
// their natural widths; otherwise the value goes under its label and may wrap.
bool infoRowFitsOneLine(double available, double labelWidth, double valuePartWidth);

// The widths and gaps of a row.
inline constexpr double kInfoRowMinimumGap = 16;
inline constexpr double kInfoRowHorizontalPadding = 12;
inline constexpr double kInfoRowVerticalPadding = 8;
inline constexpr double kInfoRowLineGap = 2;
inline constexpr double kInfoRowIconSize = 14;
inline constexpr double kInfoRowIconGap = 6;

// The height of a plain text wrapped at word boundaries, and anywhere when a word is longer than the width.
double wrappedTextHeight(const QString& text, const QFont& font, double width);

// One row of an information group: the label in 12 pt tertiary ink and the selectable value in 12 pt primary ink
// (medium, or the monospaced face), padded 8 pt above and below and 12 pt at the sides.
class InfoRowView final : public QWidget {
    Q_OBJECT
public:
    explicit InfoRowView(const InfoRow& row, QWidget* parent = nullptr);

    const InfoRow& row() const { return m_row; }
    // Whether the row lays out on one line at a width.
    bool isOneLineAt(int width) const;
    // The value: selectable plain text that wraps at word boundaries, and anywhere inside a word longer than the
    // line (a hash, a path), so nothing is cut.
    QTextEdit* valueView() const { return m_value; }
    QLabel* captionLabel() const { return m_label; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    double valuePartWidth() const;
    bool showsIcon() const;
    void layoutChildren();
    void applyColours();

    InfoRow m_row;
    QLabel* m_label;
    QTextEdit* m_value;
    SourceAppIcon* m_icon = nullptr;
};

// A titled card of information rows: a muted, upper-cased 11 pt section header, 8 pt above a card of corner radius
// 8 filled with the card fill, its rows divided by 1 pt hairlines.
class InfoGroup final : public QWidget {
    Q_OBJECT
public:
    InfoGroup(const QString& title, const QList<InfoRow>& rows, QWidget* parent = nullptr);

    SectionHeader* header() const { return m_header; }
    const QList<InfoRowView*>& rowViews() const { return m_rows; }
    int dividerCount() const { return static_cast<int>(m_dividers.size()); }
    // The card's rectangle in the group's coordinates.
    QRect cardRect() const;

private:
    SectionHeader* m_header;
    QWidget* m_card;
    QList<InfoRowView*> m_rows;
    QList<QWidget*> m_dividers;
};

} // namespace tovanel
