#include "detail/model/LargeTextIndex.h"

#include <gtest/gtest.h>
#include <limits>
#include <random>

using namespace tovanel;

namespace {

// Small pieces, so that short texts have paragraphs cut at character boundaries too.
constexpr qsizetype kPiece = 16;

QList<TextPiece> splicedPieces(const QList<TextPiece>& pieces, const LargeTextSplice& splice)
{
    QList<TextPiece> result = pieces.mid(0, splice.first) + splice.pieces;
    for (qsizetype i = splice.last; i < pieces.size(); ++i)
        result.append({pieces[i].start + splice.shift, pieces[i].length, pieces[i].breakLength});
    return result;
}

std::string shown(const QString& text)
{
    return text.toHtmlEscaped().replace(u'\r', u'R').replace(u'\n', u'N').toStdString();
}

} // namespace

// A long text is cut a stretch at a time as it is cut at once: every stretch ends after a line break and the next
// goes on from there, whatever the stretch's length.
TEST(LargeTextIndexTests, CuttingAStretchAtATimeGivesThePiecesOfTheWholeText)
{
    const QString texts[] = {
        QStringLiteral("one\ntwo\r\nthree\rfour\u2028five\u2029six"),
        QStringLiteral("a long paragraph without any line break at all, cut every piece size\n\nshort\n"),
        QStringLiteral("e\u0301").repeated(40) + QStringLiteral("\r\n\r\nend"),
        QString(),
    };
    for (const QString& text : texts) {
        const QList<TextPiece> whole = largeTextPieces(text, kPiece);
        for (const qsizetype stretch : {1, 5, 17, 1000}) {
            QList<TextPiece> pieces;
            std::optional<qsizetype> next = 0;
            while (next)
                next = appendLargeTextPieces(pieces, text, *next, *next + stretch, kPiece);
            EXPECT_EQ(pieces, whole) << shown(text) << " by " << stretch;
        }
    }
}

// An edit cuts again only around itself; what it leaves is what cutting the edited text afresh gives, also when it
// makes or joins line breaks ("\r" and "\n" becoming one "\r\n"), removes a paragraph's break, or lands inside a
// long paragraph's cut pieces.
TEST(LargeTextIndexTests, AnEditsSpliceEqualsCuttingTheEditedTextAfresh)
{
    struct Edit {
        const char* name;
        QString text;
        qsizetype start;
        qsizetype removed;
        QString inserted;
    };
    const QString lines = QStringLiteral("alpha\nbeta\r\ngamma\rdelta\n\nepsilon");
    const QString paragraph = QStringLiteral("0123456789").repeated(8) + QStringLiteral("\ntail");
    const Edit edits[] = {
        {"a letter inside a line", lines, 2, 0, QStringLiteral("x")},
        {"a line break inside a line", lines, 2, 0, QStringLiteral("\n")},
        {"a line feed after a carriage return", lines, 17, 0, QStringLiteral("\n")},
        {"a carriage return before a line feed", lines, 5, 0, QStringLiteral("\r")},
        {"a line break removed", lines, 5, 1, QString()},
        {"the half of a CR LF removed", lines, 11, 1, QString()},
        {"lines joined and replaced", lines, 3, 12, QStringLiteral("-")},
        {"everything removed", lines, 0, lines.size(), QString()},
        {"at the very end", lines, lines.size(), 0, QStringLiteral("\nmore")},
        {"at the very start", lines, 0, 0, QStringLiteral("\r")},
        {"inside a cut paragraph", paragraph, 40, 3, QStringLiteral("abcdefgh")},
        {"a break inside a cut paragraph", paragraph, 37, 0, QStringLiteral("\r\n")},
        {"a combining mark at a cut", paragraph, 16, 0, QStringLiteral("\u0301")},
    };
    for (const Edit& edit : edits) {
        const QList<TextPiece> before = largeTextPieces(edit.text, kPiece);
        QString after = edit.text;
        after.replace(edit.start, edit.removed, edit.inserted);
        const LargeTextSplice splice
            = largeTextPiecesAfterEdit(before, after, edit.start, edit.removed, edit.inserted.size(), kPiece);
        EXPECT_EQ(splicedPieces(before, splice), largeTextPieces(after, kPiece)) << edit.name;
    }

    // Random edits over the units that make and break lines and characters.
    const char16_t alphabet[] = {u'a', u'b', u' ', u'\r', u'\n', 0x2028, 0x0301};
    std::mt19937 random(11);
    std::uniform_int_distribution<int> pick(0, std::size(alphabet) - 1);
    QString text = QStringLiteral("seed\ntext\r\n");
    for (int round = 0; round < 3000; ++round) {
        const qsizetype start = std::uniform_int_distribution<qsizetype>(0, text.size())(random);
        const qsizetype removed
            = std::uniform_int_distribution<qsizetype>(0, std::min<qsizetype>(4, text.size() - start))(random);
        QString inserted;
        for (int i = 0, n = int(random() % 5); i < n; ++i)
            inserted.append(QChar(alphabet[pick(random)]));
        const QList<TextPiece> before = largeTextPieces(text, kPiece);
        QString after = text;
        after.replace(start, removed, inserted);
        const LargeTextSplice splice = largeTextPiecesAfterEdit(before, after, start, removed, inserted.size(), kPiece);
        ASSERT_EQ(splicedPieces(before, splice), largeTextPieces(after, kPiece))
            << shown(text) << " at " << start << " -" << removed << " +" << shown(inserted);
        text = after.size() > 400 ? after.left(200) : after;
    }
}
