#pragma once

#include <QObject>
#include <QString>

namespace tovanel {

struct PopupRootContext;

// The input method's part of the search field: the preedit text of a composition under way, mirrored into the
// model's composition query (the field's text with the preedit at its cursor) so that the list can follow the text
// being converted. While it composes, the keys belong to the input method. The preedit is its own.
class SearchComposition final : public QObject {
public:
    explicit SearchComposition(const PopupRootContext& context);

    // The input method's event on the search field, with its preedit text (empty when the composition ended).
    void update(const QString& preedit);
    bool composing() const { return !m_preedit.isEmpty(); }

private:
    const PopupRootContext& m_context;
    QString m_preedit;
};

} // namespace tovanel
