/*
 * Checks prettyPrintedJSON as a reindenter that keeps tokens as written and changes only the
 * whitespace between them. It yields text for a single object or array and an empty optional for
 * other input, including input beyond its size or nesting limits. Whole strings are compared, so
 * the two-space indent and the missing final newline are part of the contract.
 */
#include "history/JSONReformatter.h"

#include <gtest/gtest.h>

using tovanel::prettyPrintedJSON;

TEST(JSONReformatter, ReindentsKeepingEveryTokenAsWritten)
{
    const QString input
        = QStringLiteral(R"(  {"b":1,"a" : [ 007, -1.5e+3, true, null, {}, [ ], "x\n\u00e9\"" ],"b":{"c":false}}  )");
    const QString expected = QStringLiteral("{\n"
                                            "  \"b\": 1,\n"
                                            "  \"a\": [\n"
                                            "    007,\n"
                                            "    -1.5e+3,\n"
                                            "    true,\n"
                                            "    null,\n"
                                            "    {},\n"
                                            "    [],\n"
                                            "    \"x\\n\\u00e9\\\"\"\n"
                                            "  ],\n"
                                            "  \"b\": {\n"
                                            "    \"c\": false\n"
                                            "  }\n"
                                            "}");
    EXPECT_EQ(prettyPrintedJSON(input), expected);
    EXPECT_EQ(prettyPrintedJSON(u"{ \r\n\t }"), QStringLiteral("{}"));
    EXPECT_EQ(prettyPrintedJSON(u"[]"), QStringLiteral("[]"));
    EXPECT_EQ(prettyPrintedJSON(QStringLiteral("[\"caf\u00E9 \U0001F600\"]")),
        QStringLiteral("[\n  \"caf\u00E9 \U0001F600\"\n]"));
}

TEST(JSONReformatter, RejectsWhatIsNotOneObjectOrArray)
{
    const QString rejected[] = {
        "\"just a string\"",
        "42",
        "true",
        QString(QChar(0xFEFF)) + QStringLiteral("{}"),
        "[1,]",
        "{\"a\":1,}",
        "[1] [2]",
        "{} x",
        "[\"raw\ttab\"]",
        "[\"raw\nline\"]",
        "[\"\\u12G4\"]",
        "[\"\\u123\"]",
        "[\"\\x\"]",
        "[1.]",
        "[.5]",
        "[1e]",
        "[-]",
        "[tru]",
        "[nul",
        "{\"a\" 1}",
        "{a:1}",
        "[\"open",
        "",
        "   ",
    };
    for (const QString& text : rejected)
        EXPECT_FALSE(prettyPrintedJSON(text)) << text.toStdString();
}

TEST(JSONReformatter, SizeAndDepthLimits)
{
    // Exactly 524288 UTF-8 bytes is scanned; one byte more is not.
    const QString exact = u'[' + QString(524286, u'0') + u']';
    // 524286 zeros plus two brackets make 524288 bytes, and the zeros pass as one long number.
    EXPECT_TRUE(prettyPrintedJSON(exact));
    EXPECT_FALSE(prettyPrintedJSON(u'[' + QString(524287, u'0') + u']'));
    // Two-byte characters count twice.
    EXPECT_FALSE(prettyPrintedJSON(QStringLiteral("[\"") + QString(262143, QChar(0xE9)) + QStringLiteral("\"]")));

    // The innermost of 513 arrays sits below 512 others, so its line starts with 1024 spaces.
    const QString deepest = QString(513, u'[') + QString(513, u']');
    const auto formatted = prettyPrintedJSON(deepest);
    ASSERT_TRUE(formatted);
    EXPECT_TRUE(formatted->contains(QString(2 * 512, u' ') + QStringLiteral("[]")));
    EXPECT_FALSE(prettyPrintedJSON(QString(514, u'[') + QString(514, u']')));
    // A value inside the 513th array counts as one level deeper, so it is refused just like a
    // 514th bracket.
    EXPECT_FALSE(prettyPrintedJSON(QString(513, u'[') + u'1' + QString(513, u']')));
}
