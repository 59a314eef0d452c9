#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace tovanel {

// A chip's two texts with their widths on one line, measured once.
struct ExcludedAppChipTexts {
    QString name;
    QString identifier;
    double nameAdvance = 0;
    double identifierAdvance = 0;

    static ExcludedAppChipTexts measure(const QString& name, const QString& identifier);
};

// The excluded applications as rows: the identifier and its display name.
class ExcludedAppsModel final : public QAbstractListModel {
    Q_OBJECT
public:
    enum Role { IdentifierRole = Qt::UserRole + 1 };
    using NameLookup = std::function<std::optional<QString>(const QString& identifier)>;

    explicit ExcludedAppsModel(QObject* parent = nullptr);

    void setIdentifiers(const QStringList& identifiers);
    const QStringList& identifiers() const { return m_identifiers; }
    // Names through the desktop entries once they are read; until then by the identifier's last dotted piece.
    void setNameLookup(NameLookup lookup);
    QString displayName(int row) const;
    const ExcludedAppChipTexts& texts(int row) const { return m_texts.at(row); }

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rename();

    QStringList m_identifiers;
    QList<ExcludedAppChipTexts> m_texts;
    NameLookup m_lookup;
};

// Where the parts of one chip sit inside a row as wide as the well: the capsule, the name's lines (one, or two when it
// does not fit, the second cut at the end), the identifier as shown (cut in the middle) and the remove button.
struct ExcludedAppChipLayout {
    QRectF chip;
    QRectF symbol;
    QRectF name;
    QStringList nameLines;
    QRectF identifier;
    QString shownIdentifier;
    QRectF remove;
};

// One chip per line, as wide as its content up to the list's width: the "app.dashed" symbol, the name (12 pt medium,
// at most two lines, cut at the end), the identifier (10 pt monospaced, faint, one line cut in the middle) and the
// remove button ("xmark"), over a capsule of the subtle fill.
class ExcludedAppChipDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kChipHeight = 24;
    static constexpr int kChipSpacing = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    static ExcludedAppChipLayout layout(const QRectF& row, const ExcludedAppChipTexts& texts);
    static ExcludedAppChipLayout layout(const QRectF& row, const QString& name, const QString& identifier)
    {
        return layout(row, ExcludedAppChipTexts::measure(name, identifier));
    }
    // The chip's height in a row of the given width, without laying its name out.
    static double chipHeight(double width, const ExcludedAppChipTexts& texts);
};

// The well's list of chips: as tall as its chips at its width, never scrolling; a click on a chip's remove button
// reports its identifier. From the keyboard (Tab reaches it) the arrows move between chips and Delete, Backspace or
// Space removes the current one; the remove button is announced as "Remove " and the name.
class ExcludedAppsList final : public QListView {
    Q_OBJECT
public:
    explicit ExcludedAppsList(QWidget* parent = nullptr);

    ExcludedAppsModel* appsModel() const { return m_model; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    // The remove button of a row, in the view's coordinates.
    QRect removeButtonRect(int row) const;
    // A row's height, its gap below included, at the list's width.
    int rowHeight(int row) const;

Q_SIGNALS:
    void removeRequested(const QString& identifier);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;

private:
    // The rows' heights at a width; the last few widths asked for are kept until the rows change.
    const QList<int>& rowHeights(int width) const;

    ExcludedAppsModel* m_model;
    mutable QList<std::pair<int, QList<int>>> m_heights;
};

} // namespace tovanel
