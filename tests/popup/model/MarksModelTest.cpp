/*
 * Drives a MarksModel through scripted operations and checks its whole visible state after each
 * one. A Step pairs an operation with the expected marks, anchor, last range and number of change
 * signals, and runSteps() plays the steps in order on a single model. Letters stand for ids, so
 * sets and display orders can be written as short strings. The tests cover toggling, extending a
 * range from an anchor, restoring and replacing marks, and which state is exposed as Qt
 * properties.
 */
#include "popup/model/selection/MarksModel.h"

#include <QMetaProperty>

#include <gtest/gtest.h>

using namespace tovanel;

namespace {

// Items named by letters; "abc" is a set or a display order of three.
QUuid id(char letter)
{
    // The character code fills the last two hex digits, so 'a' (0x61) gives an id ending in 61.
    // The same letter therefore names the same item in every step.
    return QUuid(QStringLiteral("00000000-0000-0000-0000-0000000000%1").arg(int(letter), 2, 16, QLatin1Char('0')));
}

QList<QUuid> ids(const char* letters)
{
    QList<QUuid> list;
    for (const char* c = letters; *c; ++c)
        list << id(*c);
    return list;
}

// An empty string gives the empty set, which is how the tables write no marks or no remembered
// range.
QSet<QUuid> set(const char* letters)
{
    const QList<QUuid> list = ids(letters);
    return QSet<QUuid>(list.cbegin(), list.cend());
}

// What one operation did: the state after it and the writes it announced.
struct Expected {
    const char* marks;
    char anchor; // 0 for none
    // Items covered by the latest extension. The next extension from the same anchor takes these
    // back before it adds its own.
    const char* lastRange;
    // Counts the signals sent during the step, so 0 says that the operation left the marked set as
    // it was and stayed silent.
    int markWrites;
    int hasMarksWrites;
};

struct Step {
    const char* what;
    std::function<void(MarksModel&)> operation;
    Expected expected;
};

void runSteps(std::initializer_list<Step> steps)
{
    // The model lives through all steps, so an expectation builds on the steps before it, and
    // moving or removing one changes what the later ones must say.
    MarksModel model;
    int markWrites = 0;
    int hasMarksWrites = 0;
    QObject::connect(&model, &MarksModel::markedIDsChanged, [&] { ++markWrites; });
    QObject::connect(&model, &MarksModel::hasMarksChanged, [&] { ++hasMarksWrites; });
    for (const Step& step : steps) {
        // The counters restart before each operation and so hold the signals of that step alone.
        markWrites = 0;
        hasMarksWrites = 0;
        step.operation(model);
        const Expected& e = step.expected;
        EXPECT_EQ(model.markedIDs(), set(e.marks)) << step.what;
        EXPECT_EQ(model.hasMarks(), !model.markedIDs().isEmpty()) << step.what;
        EXPECT_EQ(model.anchorID(), e.anchor ? std::optional(id(e.anchor)) : std::nullopt) << step.what;
        EXPECT_EQ(model.lastShiftRange(), set(e.lastRange)) << step.what;
        EXPECT_EQ(markWrites, e.markWrites) << step.what << ": markedIDs announcements";
        EXPECT_EQ(hasMarksWrites, e.hasMarksWrites) << step.what << ": hasMarks announcements";
    }
}

// The returned function copies the order pointer and not the text, so the order must outlive the
// run, as a string literal does. A fallback of 0 is passed on as no id.
std::function<void(MarksModel&)> extend(char target, const char* order, char fallback = 0)
{
    return [=](MarksModel& model) {
        const std::optional<QUuid> fallbackID = fallback ? std::optional(id(fallback)) : std::nullopt;
        EXPECT_TRUE(model.extendRange(id(target), ids(order), fallbackID));
    };
}

std::function<void(MarksModel&)> toggle(char letter)
{
    return [=](MarksModel& model) { model.toggle(id(letter)); };
}

} // namespace

TEST(MarksModel, ToggleAlwaysWritesAndAnchors)
{
    // Unmarking a leaves it as the anchor although nothing is marked any more. hasMarks is
    // announced only when the set turns empty or stops being empty, so the second mark counts 0
    // there.
    runSteps({
        {"mark a", toggle('a'), {"a", 'a', "", 1, 1}},
        {"unmark a", toggle('a'), {"", 'a', "", 1, 1}},
        {"unmark again marks", toggle('a'), {"a", 'a', "", 1, 1}},
        {"a second mark", toggle('b'), {"ab", 'b', "", 1, 0}},
    });
}

TEST(MarksModel, ExtensionsFromOneAnchorReplaceTheirOwnRange)
{
    // The fallback is used while there is no anchor: a becomes the anchor in the first step, and
    // the e offered in the second is ignored. Going back to b drops c, because c came from the
    // previous range a to c.
    runSteps({
        {"to c from the fallback a", extend('c', "abcde", 'a'), {"abc", 'a', "abc", 1, 1}},
        {"back to b shrinks", extend('b', "abcde", 'e'), {"ab", 'a', "ab", 1, 0}},
        {"on to e", extend('e', "abcde"), {"abcde", 'a', "abcde", 1, 0}},
        {"the same range again writes nothing", extend('e', "abcde"), {"abcde", 'a', "abcde", 0, 0}},
    });
}

TEST(MarksModel, MarksMadeOutsideTheRangeStay)
{
    // Toggling e moves the anchor there and empties the last range, so abc now count as marks of
    // their own. Extending to b takes b and c into the range bcde without changing the set, hence
    // no signal. Going back to e then removes b, c and d with that range and leaves a, which was
    // never in it.
    runSteps({
        {"toggle a", toggle('a'), {"a", 'a', "", 1, 1}},
        {"extend to c", extend('c', "abcde"), {"abc", 'a', "abc", 1, 0}},
        {"toggle e", toggle('e'), {"abce", 'e', "", 1, 0}},
        {"extend to d", extend('d', "abcde"), {"abcde", 'e', "de", 1, 0}},
        {"extend to b", extend('b', "abcde"), {"abcde", 'e', "bcde", 0, 0}},
        {"extend to e drops b, c and d", extend('e', "abcde"), {"ae", 'e', "e", 1, 0}},
    });
}

TEST(MarksModel, ExtensionOutsideTheOrder)
{
    // An anchor missing from the order gives no range to span, so d alone is added and b stays
    // both marked and anchor. In the last step clear() and the extension each announce once, which
    // makes two of both signals.
    runSteps({
        {"toggle b", toggle('b'), {"b", 'b', "", 1, 1}},
        {"a target the order lacks changes nothing",
            [](MarksModel& model) { EXPECT_FALSE(model.extendRange(id('z'), ids("abcde"), id('a'))); },
            {"b", 'b', "", 0, 0}},
        {"an anchor filtered away gives the target alone and stays", extend('d', "cde"), {"bd", 'b', "d", 1, 0}},
        {"no anchor and no fallback: the target anchors",
            [](MarksModel& model) {
                model.clear();
                EXPECT_TRUE(model.extendRange(id('c'), ids("abc"), std::nullopt));
            },
            {"c", 'c', "c", 2, 2}},
    });
}

TEST(MarksModel, RestoreReplaceUnmarkClearAndAnchor)
{
    const auto restore = [](const char* letters, char anchor) {
        return [=](MarksModel& model) {
            model.restoreMarks(ids(letters), anchor ? std::optional(id(anchor)) : std::nullopt);
        };
    };
    // Restoring an empty list is ignored even when an anchor comes with it, so the anchor stays c.
    // Replacing keeps the ids of the given set that the predicate accepts: bcd cut down to c. It
    // also drops the anchor, so the next extension starts from its fallback c. Unmarking the last
    // marks leaves no anchor, unlike toggling the last one off.
    runSteps({
        {"clear on an empty model announces nothing", [](MarksModel& model) { model.clear(); }, {"", 0, "", 0, 0}},
        {"restore nothing", restore("", 0), {"", 0, "", 0, 0}},
        {"restore anchors at the first id", restore("cab", 0), {"abc", 'c', "", 1, 1}},
        {"restoring an empty list keeps everything", restore("", 'a'), {"abc", 'c', "", 0, 0}},
        {"restore the same set with an anchor", restore("bca", 'a'), {"abc", 'a', "", 0, 0}},
        {"extend from the anchor", extend('b', "abc"), {"abc", 'a', "ab", 0, 0}},
        {"setAnchorID forgets the range, announces nothing", [](MarksModel& model) { model.setAnchorID(id('c')); },
            {"abc", 'c', "", 0, 0}},
        {"unmark an unmarked id", [](MarksModel& model) { model.unmark(id('z')); }, {"abc", 'c', "", 0, 0}},
        {"unmark one", [](MarksModel& model) { model.unmark(id('a')); }, {"bc", 'c', "", 1, 0}},
        {"replace keeping only c",
            [](MarksModel& model) {
                model.replaceMarks(set("bcd"), [](const QUuid& item) { return item == id('c'); });
            },
            {"c", 0, "", 1, 0}},
        {"replace with the same set writes nothing",
            [](MarksModel& model) { model.replaceMarks(set("c"), [](const QUuid&) { return true; }); },
            {"c", 0, "", 0, 0}},
        {"extend to b", extend('b', "abc", 'c'), {"bc", 'c', "bc", 1, 0}},
        {"unmarking the last two",
            [](MarksModel& model) {
                model.unmark(id('b'));
                model.unmark(id('c'));
            },
            {"", 0, "", 2, 1}},
        {"toggle d", toggle('d'), {"d", 'd', "", 1, 1}},
        {"replace keeping nothing",
            [](MarksModel& model) { model.replaceMarks(set("d"), [](const QUuid&) { return false; }); },
            {"", 0, "", 1, 1}},
        {"toggle a, then clear",
            [](MarksModel& model) {
                model.toggle(id('a'));
                model.clear();
            },
            {"", 0, "", 2, 2}},
    });
}

TEST(MarksModel, ObservedPropertiesAndPlainState)
{
    MarksModel model;
    const QMetaObject* meta = model.metaObject();
    for (const char* name : {"markedIDs", "hasMarks"}) {
        const QMetaProperty property = meta->property(meta->indexOfProperty(name));
        ASSERT_TRUE(property.isValid()) << name;
        EXPECT_TRUE(property.hasNotifySignal()) << name;
    }
    // An index of -1 means that the meta-object has no such property, so QML bindings cannot
    // observe the anchor or the last range.
    EXPECT_EQ(meta->indexOfProperty("anchorID"), -1);
    EXPECT_EQ(meta->indexOfProperty("lastShiftRange"), -1);

    model.toggle(id('a'));
    EXPECT_TRUE(model.isMarked(id('a')));
    EXPECT_FALSE(model.isMarked(id('b')));
    EXPECT_EQ(model.property("hasMarks").toBool(), true);
    // Reads through QVariant, as a caller that knows the property only by name would.
    EXPECT_EQ(model.property("markedIDs").value<QSet<QUuid>>(), set("a"));
}
