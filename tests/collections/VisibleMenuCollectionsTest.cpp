#include "collections/VisibleMenuCollections.h"

#include <gtest/gtest.h>

namespace tovanel {
namespace {

SmartCollection named(const QString& name)
{
    SmartCollection collection;
    collection.id = QUuid::createUuid();
    collection.name = name;
    return collection;
}

QStringList namesOf(const QList<SmartCollection>& collections)
{
    QStringList names;
    for (const SmartCollection& collection : collections)
        names.append(collection.name);
    return names;
}

// The menu keeps the recency order and filters by a case-blind, accent-aware containment of the trimmed text. Tabs and
// every Unicode space separator are trimmed at both ends; line breaks are not, so a text with one matches nothing.
TEST(VisibleMenuCollections, FiltersByTheTrimmedTextAsTheLanguageCompares)
{
    const QList<SmartCollection> all {named(QStringLiteral("Café notes")), named(QStringLiteral("Recipes")),
        named(QStringLiteral("cafe orders")), named(QStringLiteral("Straße"))};
    struct Case {
        QString filter;
        QStringList names;
    };
    const QList<Case> cases {
        {QString(), {"Café notes", "Recipes", "cafe orders", "Straße"}},
        {QStringLiteral(" \t\u00A0\u2003 "), {"Café notes", "Recipes", "cafe orders", "Straße"}},
        {QStringLiteral("CAFÉ"), {"Café notes"}},
        {QStringLiteral("cafe"), {"cafe orders"}},
        {QStringLiteral("\tREC\u00A0"), {"Recipes"}},
        {QStringLiteral("\u202Fipe\u3000"), {"Recipes"}},
        {QStringLiteral("rec\n"), {}},
        {QStringLiteral("\nrec"), {}},
        {QStringLiteral("e"), {"Café notes", "Recipes", "cafe orders", "Straße"}},
        {QStringLiteral("STRASSE"), {}},
        {QStringLiteral("straße"), {"Straße"}},
        {QStringLiteral("o"), {"Café notes", "cafe orders"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(namesOf(visibleMenuCollections(all, c.filter)), c.names) << c.filter.toStdString();

    EXPECT_EQ(trimmedMenuFilterText(QStringLiteral("\u00A0\t a b \u2009")), QStringLiteral("a b"));
    EXPECT_EQ(trimmedMenuFilterText(QStringLiteral("\n a \r\n")), QStringLiteral("\n a \r\n"));
}

} // namespace
} // namespace tovanel
