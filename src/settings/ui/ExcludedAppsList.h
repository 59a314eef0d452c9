#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QStringList>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

namespace tovanel {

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

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;

private:
    void rename();

    QStringList m_identifiers;
    QStringList m_names;
    NameLookup m_lookup;
};

// One chip per line, as wide as its content up to the list's width: the "app.dashed" symbol, the name (12 pt medium,
// cut at the end), the identifier (10 pt monospaced, faint, cut in the middle) and the remove button ("xmark"), over
// a capsule of the subtle fill.
class ExcludedAppChipDelegate final : public QStyledItemDelegate {
    Q_OBJECT
public:
    static constexpr int kChipHeight = 24;
    static constexpr int kChipSpacing = 6;

    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Where the chip and its remove button sit inside a row's rectangle.
    static QRectF chipRect(const QRectF& row, const QString& name, const QString& identifier);
    static QRectF removeRect(const QRectF& chip);
};

// The well's list of chips: sized to show every chip without scrolling; a click on a chip's remove button reports
// its identifier.
class ExcludedAppsList final : public QListView {
    Q_OBJECT
public:
    explicit ExcludedAppsList(QWidget* parent = nullptr);

    ExcludedAppsModel* appsModel() const { return m_model; }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }
    // The remove button of a row, in the view's coordinates.
    QRect removeButtonRect(int row) const;

Q_SIGNALS:
    void removeRequested(const QString& identifier);

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    bool event(QEvent* event) override;

private:
    ExcludedAppsModel* m_model;
};

} // namespace tovanel
