/*
 * Checks the keyboard cheat sheet, both the words and key caps of its rows and the sums behind its
 * size. CheatSheetInputs carries the bindings and a few settings; CheatSheetContent turns them
 * into the short list of essentials or the full groups, and visibleRows trims a group for the page
 * it is shown on. CheatSheetSizing then works out heights, widths and column splits from such
 * groups. Groups are found by their index in the list, so their order matters to the tests as much
 * as their content.
 */
#include "popup/model/keys/CheatSheetContent.h"

#include "popup/model/keys/CheatSheetSizing.h"

#include <gtest/gtest.h>

using namespace tovanel;
namespace C = CheatSheetContent;
using S = PopupShortcut;

namespace {

// The flags run command, option, control, shift, the order PopupChord takes them in: chord("n",
// true, false, false, true) is ⇧⌘N.
PopupChord chord(const char* key, bool command, bool option = false, bool control = false, bool shift = false)
{
    return {QString::fromUtf8(key), command, option, control, shift};
}

// Joins the label and the caps with single spaces, so a whole group can be compared as plain text.
// Where one cap ends and the next begins is lost, so tests that care about the split compare the
// caps as a list.
QString line(const CheatSheetRow& row)
{
    return row.label + QLatin1Char(' ') + row.caps.join(QLatin1Char(' '));
}

QStringList lines(const QList<CheatSheetRow>& rows)
{
    QStringList result;
    for (const CheatSheetRow& row : rows)
        result.append(line(row));
    return result;
}

QStringList labels(const QList<CheatSheetRow>& rows)
{
    QStringList result;
    for (const CheatSheetRow& row : rows)
        result.append(row.label);
    return result;
}

// The result points into the list passed in and is valid only as long as that list. With a
// temporary list it must be used within the same expression, as the tests below do. It is null
// when no row has the label, and the first row wins if several do.
const CheatSheetRow* rowLabelled(const QList<CheatSheetRow>& rows, const QString& label)
{
    for (const CheatSheetRow& row : rows)
        if (row.label == label)
            return &row;
    return nullptr;
}

CheatSheetInputs withBinding(S shortcut, const PopupChord& value)
{
    CheatSheetInputs inputs;
    inputs.bindings.setOverride(value, shortcut);
    return inputs;
}

} // namespace

TEST(CheatSheetContent, CapsOfAChord)
{
    // The modifiers share one cap and the key has the next, with letters in upper case: ⇧⌘N
    // becomes "⇧⌘" and "N". Without a key there are no caps at all, even when modifiers are set,
    // so the sheet never shows a lone ⌘ for an unbound shortcut.
    const struct {
        PopupChord chord;
        QStringList caps;
    } cases[] = {
        {chord("o", true), {"⌘", "O"}},
        {chord("n", true, false, false, true), {"⇧⌘", "N"}},
        {chord("a", true, true), {"⌥⌘", "A"}},
        {{QString(QChar(PopupChord::kReturnKey)), true, false, false, false}, {"⌘", "↵"}},
        {{QString(QChar(PopupChord::kLeftArrowKey)), false, true, false, false}, {"⌥", "←"}},
        {chord("k", true, false, true), {"⌃⌘", "K"}},
        {PopupChord::unbound(), {}},
        {chord("", true, true), {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(C::caps(c.chord), c.caps) << c.chord.key.toStdString();
}

TEST(CheatSheetContent, EssentialsFollowTheVerbSetting)
{
    // The two move chords are both on ⌃ and so are folded into ⌃ P/N.
    const QStringList pasting {"Paste ↵", "Paste as plain text ⇧ ↵", "Move selection ↑ ↓ ⌃ P/N", "Paste recent ⌘ 1–9",
        "Paste pinned ⌃ 1–9", "Details →", "Back ←", "Actions menu ⌘ ↵", "Pin or unpin ⌘ P", "Delete ⌘ X",
        "Back / close esc"};
    EXPECT_EQ(lines(C::essentialRows({})), pasting);

    CheatSheetInputs copying;
    copying.enterCopies = true;
    const QList<CheatSheetRow> rows = C::essentialRows(copying);
    EXPECT_EQ(labels(rows.mid(0, 5)),
        (QStringList {"Copy", "Copy as plain text", "Move selection", "Copy recent", "Copy pinned"}));
    // The setting changes the verb only; row by row the keys must stay the same.
    for (int index = 0; index < rows.size(); ++index)
        EXPECT_EQ(rows.at(index).caps, C::essentialRows({}).at(index).caps) << index;
    const QList<CheatSheetRow> details = C::fullGroups(copying).at(C::details).rows;
    EXPECT_EQ(labels(details.mid(0, 2)), (QStringList {"Copy", "Copy as plain text"}));
}

TEST(CheatSheetContent, RebindingMovesTheArrowsCaps)
{
    // The fixed arrow comes first and the bound chord follows as a single cap, "⌃F", not split as
    // caps() would do it.
    CheatSheetInputs inputs = withBinding(S::moveSelectionRight, chord("f", false, false, true));
    inputs.bindings.setOverride(chord("b", false, false, true), S::moveSelectionLeft);
    EXPECT_EQ(C::detailsCaps(inputs.bindings), (QStringList {"→", "⌃F"}));
    EXPECT_EQ(C::backCaps(inputs.bindings), (QStringList {"←", "⌃B"}));
    EXPECT_EQ(rowLabelled(C::fullGroups(inputs).at(C::details).rows, "Back to list")->caps, (QStringList {"←", "⌃B"}));

    PopupBindings mixed;
    // Up stays on ⌃P while down moves to ⌥N. With no modifier in common they cannot be folded, so
    // each chord gets a cap of its own. Unbinding takes these away one by one, and the plain
    // arrows remain.
    mixed.setOverride(chord("n", false, true), S::moveSelectionDown);
    EXPECT_EQ(C::moveSelectionCaps(mixed), (QStringList {"↑", "↓", "⌃P", "⌥N"}));
    mixed.unbind(S::moveSelectionDown);
    EXPECT_EQ(C::moveSelectionCaps(mixed), (QStringList {"↑", "↓", "⌃P"}));
    mixed.unbind(S::moveSelectionUp);
    EXPECT_EQ(C::moveSelectionCaps(mixed), (QStringList {"↑", "↓"}));
}

TEST(CheatSheetContent, FilterRowsCompactOnlyUnderOneModifier)
{
    const QList<CheatSheetRow> builtIn = C::fullGroups({}).at(C::findAndFilter).rows;
    EXPECT_EQ(rowLabelled(builtIn, "All / Text / Image / Link")->caps, (QStringList {"⌘", "0/T/I/U"}));
    EXPECT_EQ(rowLabelled(builtIn, "File / Color / Code")->caps, (QStringList {"⌘", "F/R/K"}));

    // One filter on another modifier breaks up both folded rows. Code moves to ⌥K, and even All /
    // Text / Image / Link, which does not contain it, gives way to single rows.
    const QList<CheatSheetRow> split = C::fullGroups(withBinding(S::filterCode, chord("k", false, true))).at(2).rows;
    EXPECT_EQ(rowLabelled(split, "All / Text / Image / Link"), nullptr);
    const QStringList single {"All items", "Text", "Images", "Links", "Files", "Colors", "Code"};
    // A missing row must stop the test, because the caps of Code are read through the pointer just
    // below.
    for (const QString& label : single)
        ASSERT_NE(rowLabelled(split, label), nullptr) << label.toStdString();
    EXPECT_EQ(rowLabelled(split, "Code")->caps, (QStringList {"⌥", "K"}));

    CheatSheetInputs none;
    for (S filter :
        {S::filterAll, S::filterText, S::filterImage, S::filterLink, S::filterFile, S::filterColor, S::filterCode})
        none.bindings.unbind(filter);
    const QList<CheatSheetRow> rows = C::fullGroups(none).at(C::findAndFilter).rows;
    for (const QString& label : single + QStringList {"All / Text / Image / Link", "File / Color / Code"}) {
        const CheatSheetRow* row = rowLabelled(rows, label);
        // With no chords left a row may be absent or stand without caps, and either will do. What
        // must not appear is a cap for a key that does nothing.
        EXPECT_TRUE(!row || row->caps.isEmpty()) << label.toStdString();
    }
}

TEST(CheatSheetContent, ShiftedRowsGiveWayToLiveChords)
{
    // Returns a copy of the caps, since the groups are gone when the lambda ends. The label must
    // exist in the group, as the pointer is used without a check.
    const auto capsOf = [](const CheatSheetInputs& inputs, int group, const char* label) {
        return rowLabelled(C::fullGroups(inputs).at(group).rows, QString::fromUtf8(label))->caps;
    };
    // These rows take their chord from another shortcut's by adding ⇧. Edit context follows
    // scopePreviousApp, so ⌘B there gives ⇧⌘B here.
    const CheatSheetInputs builtIn;
    EXPECT_EQ(capsOf(builtIn, C::findAndFilter, "Edit context"), (QStringList {"⇧⌘", "B"}));
    EXPECT_EQ(capsOf(builtIn, C::details, "Previous match"), (QStringList {"⇧⌘", "G"}));
    EXPECT_EQ(capsOf(builtIn, C::organize, "Copy as plain text"), (QStringList {"⇧⌘", "C"}));

    // ⇧⌘B bound to a list action hides Edit context; ⇧⌘G bound to a detail-page action hides Previous match.
    EXPECT_TRUE(
        capsOf(withBinding(S::selectAll, chord("b", true, false, false, true)), C::findAndFilter, "Edit context")
            .isEmpty());
    EXPECT_TRUE(capsOf(withBinding(S::findInDetail, chord("g", true, false, false, true)), C::details, "Previous match")
                    .isEmpty());
    // A shortcut live on the detail page only still hides the Organize row, which is read on both pages.
    EXPECT_TRUE(
        capsOf(withBinding(S::findInDetail, chord("c", true, false, false, true)), C::organize, "Copy as plain text")
            .isEmpty());
    // An unbound base chord has no shifted form.
    CheatSheetInputs unbound;
    unbound.bindings.unbind(S::scopePreviousApp);
    EXPECT_TRUE(capsOf(unbound, C::findAndFilter, "Edit context").isEmpty());
}

TEST(CheatSheetContent, WindowGroupAndWebSearchWords)
{
    CheatSheetInputs inputs;
    EXPECT_EQ(lines(C::fullGroups(inputs).at(C::window).rows),
        (QStringList {"Back / close esc", "Close window ⌘ W", "Settings ⌘ ,"}));
    // The row for keeping the popup on top appears only once its caps are filled in, and it goes
    // last.
    inputs.keepOpenCaps = {"⌃⌘", "K"};
    EXPECT_EQ(C::fullGroups(inputs).at(C::window).rows.last(), (CheatSheetRow {"Keep on top", {"⌃⌘", "K"}}));
    EXPECT_NE(rowLabelled(C::fullGroups(inputs).at(C::organize).rows, "Open, reveal, or search"), nullptr);
    inputs.webSearchOff = true;
    EXPECT_NE(rowLabelled(C::fullGroups(inputs).at(C::organize).rows, "Open or reveal"), nullptr);
    // Unbinding the actions menu leaves its essentials row, without caps.
    inputs.bindings.unbind(S::showRowActions);
    EXPECT_TRUE(rowLabelled(C::essentialRows(inputs), "Actions menu")->caps.isEmpty());
    // The same eleven rows as with the built-in bindings: the list of essentials keeps its length
    // when a chord is missing.
    EXPECT_EQ(C::essentialRows(inputs).size(), 11);
}

TEST(CheatSheetContent, DetailPageTrimsOrganize)
{
    const QList<CheatSheetGroup> groups = C::fullGroups({});
    // The groups are read by index from here on, so a wrong count has to end the test first.
    ASSERT_EQ(groups.size(), 7);
    const QList<CheatSheetRow>& organize = groups.at(C::organize).rows;
    ASSERT_EQ(organize.size(), 15);
    // On a detail page Organize keeps the first ten of its fifteen rows. For text the sixth is
    // dropped too, which leaves the nine listed; an image keeps all ten. The list and the grid
    // show the group whole.
    const QList<CheatSheetRow> text = C::visibleRows(organize, C::organize, CheatSheetContext::detail, false);
    EXPECT_EQ(labels(text),
        (QStringList {"Pin or unpin", "Add or edit note", "Edit content", "Copy selected", "Copy as plain text",
            "Open, reveal, or search", "Save to file", "Share", "Delete item"}));
    const QList<CheatSheetRow> image = C::visibleRows(organize, C::organize, CheatSheetContext::detail, true);
    EXPECT_EQ(image, organize.mid(0, 10));
    for (CheatSheetContext page : {CheatSheetContext::list, CheatSheetContext::grid})
        EXPECT_EQ(C::visibleRows(organize, C::organize, page, false), organize);
    EXPECT_EQ(C::visibleRows(groups.at(C::details).rows, C::details, CheatSheetContext::detail, false),
        groups.at(C::details).rows);
}

TEST(CheatSheetContent, ColumnsSymbolsAndTitleWords)
{
    using Columns = std::array<QList<int>, 2>;
    // The numbers are group indexes, the left column first and then the right. Group 0, the
    // Basics, is in neither column.
    EXPECT_EQ(C::columns(CheatSheetContext::detail), (Columns {QList<int> {5}, QList<int> {6, 4}}));
    for (CheatSheetContext page : {CheatSheetContext::list, CheatSheetContext::grid})
        EXPECT_EQ(C::columns(page), (Columns {QList<int> {1, 2, 3}, QList<int> {6, 4}}));
    // Eight names for seven groups: index 7 is already past the end and gets the same question
    // mark as −1.
    const QStringList symbols {"keyboard", "list.bullet", "magnifyingglass", "checkmark.circle", "macwindow",
        "doc.text", "tray.full", "questionmark.circle"};
    for (int index = 0; index < symbols.size(); ++index)
        EXPECT_EQ(C::groupSymbol(index), symbols.at(index)) << index;
    EXPECT_EQ(C::groupSymbol(-1), "questionmark.circle");
    EXPECT_EQ(C::titleScopeWord(CheatSheetContext::list), C::fullGroups({}).at(C::list).title);
    EXPECT_EQ(C::titleScopeWord(CheatSheetContext::grid), "Grid");
    EXPECT_EQ(C::titleScopeWord(CheatSheetContext::detail), C::fullGroups({}).at(C::details).title);
}

TEST(CheatSheetSizing, RowsLimitAndOverflow)
{
    namespace Z = CheatSheetSizing;
    // At 700 the rows may take 624, which is 76 less. At 200 the same subtraction would leave 124,
    // so a floor of 160 holds instead, and it grows with the scale: 160 × 1.15 = 184.
    EXPECT_DOUBLE_EQ(Z::rowsMaxHeight(700, 1), 624);
    EXPECT_DOUBLE_EQ(Z::rowsMaxHeight(200, 1), 160);
    EXPECT_DOUBLE_EQ(Z::rowsMaxHeight(200, 1.15), 184);
    // An excess of 0.4 is let pass and one of 0.6 is not, so a rounding difference does not count
    // as overflow.
    EXPECT_FALSE(Z::rowsOverflow(624.4, 0, 624));
    EXPECT_TRUE(Z::rowsOverflow(624.6, 0, 624));
    EXPECT_TRUE(Z::rowsOverflow(0, 624.6, 624)); // before the first measurement
    EXPECT_FALSE(Z::rowsOverflow(300, 600, 624));
    // 380 at scale 1, times 1.15.
    EXPECT_DOUBLE_EQ(Z::cardWidth(CheatSheetTier::Essentials, 1.15), 437);
    EXPECT_DOUBLE_EQ(Z::cardWidth(CheatSheetTier::Full, 1), 660);
}

TEST(CheatSheetSizing, EstimateFromContent)
{
    namespace Z = CheatSheetSizing;
    // Makes a group with the given number of rows that have caps, followed by some without, which
    // must add nothing to the height.
    const auto group = [](int rows, int empty = 0) {
        CheatSheetGroup result;
        for (int index = 0; index < rows; ++index)
            result.rows.append({QString::number(index), {"⌘"}});
        for (int index = 0; index < empty; ++index)
            result.rows.append({QStringLiteral("no caps %1").arg(index), {}});
        return result;
    };
    // Left: groups of 3, 4 and 3 rows; right: 15 and 2; Basics 11 rows. Rows without caps do not count.
    QList<CheatSheetGroup> groups {group(11), group(3, 2), group(4), group(3), group(2), group(0), group(15, 1)};
    // A row is 26 high. The eleven Basics rows stand in two halves, so the longer one counts: 6 ×
    // 26 + 25 = 181. Below them the taller column decides, here the right one with 17 rows in two
    // groups: 17 × 26 + 22 + 14 = 478. Together that is 659.
    EXPECT_DOUBLE_EQ(Z::estimatedRowsHeight(groups, CheatSheetTier::Full, CheatSheetContext::list, false, 1), 659);
    // The grid has the same columns as the list, and the scale applies to the whole sum: 2 × 659 =
    // 1318.
    EXPECT_DOUBLE_EQ(Z::estimatedRowsHeight(groups, CheatSheetTier::Full, CheatSheetContext::grid, false, 2), 1318);
    // Only the full sheet is estimated; for Essentials the answer is 0 even when there are rows.
    EXPECT_DOUBLE_EQ(Z::estimatedRowsHeight(groups, CheatSheetTier::Essentials, CheatSheetContext::list, false, 1), 0);
    // Detail: no Basics; the trimmed Organize group (first ten, minus the sixth for text) beside an empty Details.
    EXPECT_DOUBLE_EQ(
        Z::estimatedRowsHeight(groups, CheatSheetTier::Full, CheatSheetContext::detail, false, 1), 22 + 26 * 11 + 14);
    // A Basics band of one row: 26 + 25.
    EXPECT_DOUBLE_EQ(Z::estimatedRowsHeight({group(1)}, CheatSheetTier::Full, CheatSheetContext::list, false, 1), 51);
    // The columns name groups by index, so a list too short to hold them must count as empty and
    // not be read past its end.
    EXPECT_DOUBLE_EQ(Z::estimatedRowsHeight({}, CheatSheetTier::Full, CheatSheetContext::list, false, 1), 0);
}

TEST(CheatSheetSizing, HalfColumnsAndIdentity)
{
    namespace Z = CheatSheetSizing;
    // Each range runs from its first row up to, but not including, its end. The left half takes
    // the odd row: 11 splits into 0–6 and 6–11, six rows and five. With a single row the right
    // half is {1, 1}, which is empty.
    const struct {
        int rows;
        std::pair<int, int> left, right;
    } cases[] = {{11, {0, 6}, {6, 11}}, {7, {0, 4}, {4, 7}}, {1, {0, 1}, {1, 1}}, {0, {0, 0}, {0, 0}}};
    for (const auto& c : cases) {
        EXPECT_EQ(Z::halfColumnRange(c.rows, 0), c.left) << c.rows;
        EXPECT_EQ(Z::halfColumnRange(c.rows, 1), c.right) << c.rows;
    }
    EXPECT_EQ(Z::identity(CheatSheetTier::Essentials, CheatSheetContext::list, false), "cheatsheet-t1-list-txt");
    EXPECT_EQ(Z::identity(CheatSheetTier::Full, CheatSheetContext::detail, true), "cheatsheet-t2-detail-img");
    // Grid and list share one identity, just as they share their columns; the tier, the detail
    // page and an image each change it.
    EXPECT_EQ(Z::identity(CheatSheetTier::Full, CheatSheetContext::grid, true),
        Z::identity(CheatSheetTier::Full, CheatSheetContext::list, true));
}
