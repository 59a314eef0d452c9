/*
 * Defines a condition's test as a variant with one small struct for each case, so a value holds
 * exactly one case together with the data that case needs. The static functions build the variant
 * from plain arguments, and equality compares the held case first and then its members. Evaluating
 * a test against an item is not part of this type.
 */
#pragma once

#include "core/ClipboardContentType.h"
#include "core/rules/ModelJson.h"

#include <QJsonObject>
#include <QString>

#include <cstddef>
#include <variant>

namespace tovanel {

// What one condition of an advanced rule tests. Declaration order of the cases is the order of the variant.
struct ConditionTest {
    struct ContentContains {
        QString text;
        bool operator==(const ContentContains&) const = default;
    };
    // The pattern is kept as plain text and is not compiled or checked here, so an invalid
    // expression can be stored and read back.
    struct ContentRegex {
        QString pattern;
        bool operator==(const ContentRegex&) const = default;
    };
    struct NoteContains {
        QString text;
        bool operator==(const NoteContains&) const = default;
    };
    // Carries no data, so two of these are always equal.
    struct HasNote {
        bool operator==(const HasNote&) const = default;
    };
    struct TypeIs {
        ClipboardContentType type = ClipboardContentType::Text;
        bool operator==(const TypeIs&) const = default;
    };
    // Equality covers both members: the same bundle identifier under another display name is a
    // different test.
    struct SourceAppIs {
        QString bundleID;
        QString name;
        bool operator==(const SourceAppIs&) const = default;
    };

    // A default-constructed test holds the first alternative, ContentContains. qHash mixes in the
    // index, so reordering the cases changes hash values but not the JSON, which goes by name.
    std::variant<ContentContains, ContentRegex, NoteContains, HasNote, TypeIs, SourceAppIs> value;

    static ConditionTest contentContains(QString text) { return {ContentContains {std::move(text)}}; }
    static ConditionTest contentRegex(QString pattern) { return {ContentRegex {std::move(pattern)}}; }
    static ConditionTest noteContains(QString text) { return {NoteContains {std::move(text)}}; }
    static ConditionTest hasNote() { return {HasNote {}}; }
    static ConditionTest typeIs(ClipboardContentType type) { return {TypeIs {type}}; }
    static ConditionTest sourceAppIs(QString bundleID, QString name)
    {
        return {SourceAppIs {std::move(bundleID), std::move(name)}};
    }

    bool operator==(const ConditionTest&) const = default;

    // {"<case>": {"_0": ...}}; hasNote is an empty object; sourceAppIs holds "bundleID" and "name".
    QJsonObject toJson() const;
    static ModelDecodeResult<ConditionTest> fromJson(const QJsonValue& value);
};

size_t qHash(const ConditionTest& test, size_t seed = 0) noexcept;

} // namespace tovanel
