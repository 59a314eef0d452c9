#include "core/CompactText.h"

#include <QHash>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

static_assert(sizeof(CompactText) == sizeof(void*));

struct FormCase {
    const char* name;
    QString text;
    bool latin1;
};

// The form follows from the characters alone: one byte a character exactly when every one is below U+0100.
const FormCase kForms[] = {
    {"empty", QString(), true},
    {"ascii", QStringLiteral("function handle(request) { return 1; }\n"), true},
    {"latin1 top", QStringLiteral("caf\u00E9 \u00FF\u0080"), true},
    {"long, high byte past the first sixteen", QString(37, QLatin1Char('x')) + QStringLiteral("\u00E9y"), true},
    {"embedded nul", QString(QStringLiteral("a")) + QChar(0) + QStringLiteral("b"), true},
    {"first above latin1", QStringLiteral("\u00FF\u0100"), false},
    {"surrogate pair", QStringLiteral("ok \U0001F600"), false},
    {"lone surrogate", QString(QChar(0xD800)), false},
};

TEST(CompactTextTest, EveryReadGivesBackTheCharactersInEitherForm)
{
    for (const FormCase& form : kForms) {
        SCOPED_TRACE(form.name);
        const CompactText text(form.text);
        EXPECT_EQ(text.isLatin1(), form.latin1);
        EXPECT_EQ(text.size(), form.text.size());
        EXPECT_EQ(text.isEmpty(), form.text.isEmpty());
        EXPECT_EQ(text.toString(), form.text);
        EXPECT_TRUE(text == form.text);
        EXPECT_TRUE(text == CompactText(QStringView(form.text)));
        EXPECT_EQ(qHash(text, 7), qHash(form.text, 7));
        EXPECT_EQ(text.toUtf8(), form.text.toUtf8());
        CompactText::Scratch scratch;
        EXPECT_EQ(text.view(scratch), QStringView(form.text));
        for (qsizetype i = 0; i < form.text.size(); ++i)
            EXPECT_EQ(text.at(i), form.text.at(i)) << i;
        text.visit([&](auto characters) { EXPECT_EQ(characters.size(), form.text.size()); });
        EXPECT_EQ(text.mid(1, 2), form.text.mid(1, 2));
    }
}

TEST(CompactTextTest, TextsThatDifferOnlyInTheirLastCharacterOrLengthDiffer)
{
    const CompactText plain(QStringLiteral("caf\u00E9"));
    EXPECT_FALSE(plain == CompactText(QStringLiteral("cafe")));
    EXPECT_FALSE(plain == CompactText(QStringLiteral("caf\u0115"))); // same low byte, other form
    EXPECT_FALSE(plain == QStringLiteral("caf\u00E9s"));
    EXPECT_FALSE(plain == CompactText());
    EXPECT_TRUE(CompactText() == QString());
    EXPECT_TRUE(plain == QLatin1StringView("caf\xE9"));
}

TEST(CompactTextTest, Utf8DecodesAsQStringDoesIncludingMalformedBytes)
{
    const QByteArray cases[] = {
        QByteArray(),
        QByteArray("plain ascii #42"),
        QByteArray("caf\xC3\xA9"),
        QByteArray("\xE2\x82\xAC and \xF0\x9F\x98\x80"),
        QByteArray("bad \xC3 tail \xFF"),
        QByteArray(40, 'a') + QByteArray("\xC3\xA9") + QByteArray(20, 'b'),
    };
    for (const QByteArray& utf8 : cases) {
        SCOPED_TRACE(utf8.toStdString());
        const CompactText text = CompactText::fromUtf8(utf8);
        const QString expected = QString::fromUtf8(utf8);
        EXPECT_EQ(text.toString(), expected);
        EXPECT_TRUE(text == CompactText(expected)); // the same form as made from the decoded string
    }
}

TEST(CompactTextTest, CopiesShareTheBufferAndOutliveTheOriginal)
{
    CompactText copy;
    {
        const CompactText original(QStringLiteral("shared \u20AC"));
        copy = original;
        EXPECT_EQ(copy.utf16().utf16(), original.utf16().utf16());
        CompactText moved(std::move(copy));
        copy = moved;
    }
    EXPECT_EQ(copy.toString(), QStringLiteral("shared \u20AC"));
    copy = QStringLiteral("replaced");
    EXPECT_TRUE(copy.isLatin1());
    EXPECT_EQ(copy.toString(), QStringLiteral("replaced"));
}

// A text of megabytes is widened by several threads, a stretch each: every byte value lands where it belongs, also
// in a last stretch shorter than the others.
TEST(CompactTextTest, ALongOneByteTextWidensToTheSameCharacters)
{
    // Past the 4 Mi characters from which the threads share the work, by a third of a stretch of 1 Mi.
    QByteArray bytes((qsizetype(4) << 20) + (qsizetype(1) << 20) / 3, Qt::Uninitialized);
    for (qsizetype i = 0; i < bytes.size(); ++i)
        bytes[i] = char((i * 7 + i / 4096) % 255 + 1);
    const QString expected = QString::fromLatin1(bytes);
    const CompactText text(QLatin1StringView(bytes.constData(), bytes.size()));
    ASSERT_TRUE(text.isLatin1());
    EXPECT_TRUE(text.toString() == expected);
}

// A UTF-16 text of megabytes is taken into the compact form by several threads: one character beyond U+00FF in any
// stretch, the last one too, keeps the whole text in UTF-16, and every unit lands where it belongs in either form.
TEST(CompactTextTest, ALongTextTakesTheSameFormAndCharactersAsAShortOne)
{
    const qsizetype size = (qsizetype(4) << 20) + (qsizetype(1) << 20) / 3;
    QString latin(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        latin[i] = QChar(char16_t((i * 7 + i / 4096) % 255 + 1));
    struct Case {
        const char* name;
        qsizetype wideAt; // where a character beyond U+00FF goes, or -1
    };
    const Case cases[] = {{"one byte each", -1}, {"wide in the first stretch", 5},
        {"wide in the last stretch", size - 1}, {"wide at a stretch's start", qsizetype(3) << 20}};
    for (const Case& c : cases) {
        QString expected = latin;
        if (c.wideAt >= 0)
            expected[c.wideAt] = QChar(0x4E16);
        const CompactText text(expected);
        EXPECT_EQ(text.isLatin1(), c.wideAt < 0) << c.name;
        EXPECT_EQ(text.size(), size) << c.name;
        EXPECT_TRUE(text.toString() == expected) << c.name;
    }
}

} // namespace
} // namespace tovanel
