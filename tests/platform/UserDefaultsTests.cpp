/*
 * Exercises the settings store in two forms, one held in memory and one backed by a JSON file, and
 * the atomic file writer used to save. The JSON tests share a fixture with a temporary folder and
 * check what was saved by building another store over the same folder, because a store reads its
 * file only when it is constructed. Failed saves are forced through
 * setAtomicWriteFailureForTesting, which is put back to None right after the write it is meant
 * for, so that later writes run normally. Where loading itself should log, the LogCapture has to
 * be created before the store.
 */
#include "platform/AtomicFile.h"
#include "platform/linux/JsonFileUserDefaults.h"
#include "platform/testing/InMemoryUserDefaults.h"
#include "platform/testing/LogCapture.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>

#include <cmath>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace tovanel;
using tovanel::testing::InMemoryUserDefaults;
using tovanel::testing::LogCapture;

namespace {

// A file that cannot be opened gives the same empty result as an empty file. A test that has to
// tell the two apart needs a second check, such as exists() or a folder listing.
QByteArray readAll(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

// Returns void because the ASSERT macros need it. A failed ASSERT leaves only this helper, so the
// calling test is marked as failed but carries on. The folder has to exist already, since opening
// a file does not create it.
void writeRaw(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives bare file names, so callers put folder() in front before opening one. A folder that does
// not exist gives an empty list.
QStringList corruptCopies(const QString& folder)
{
    return QDir(folder).entryList({QStringLiteral("io.tovanel.Tovanel.json.corrupt-*")}, QDir::Files | QDir::Hidden);
}

// GoogleTest builds a new fixture for each test, so no settings file carries over from one test to
// the next.
class JsonFileUserDefaultsTest : public ::testing::Test {
protected:
    QTemporaryDir m_dir;
    // Two levels below the temporary folder and not created here. The store makes the folders when
    // it saves, while a test that plants a file before any store has saved calls mkpath first.
    QString folder() const { return m_dir.path() + QStringLiteral("/config/tovanel"); }
    // Spelled out by hand rather than asked of the store. The round-trip test compares it with
    // filePath(), so a changed name shows up there.
    QString file() const { return folder() + QStringLiteral("/io.tovanel.Tovanel.json"); }
};

} // namespace

// Stores values that would convert easily into one another: true, 1, 1.0, the text "1" and a byte.
// A read that converted between kinds would return a value where nullopt is expected.
TEST(UserDefaults, TypedReadsAnswerOnlyTheExactKind)
{
    InMemoryUserDefaults defaults;
    defaults.setBool(QStringLiteral("b"), true);
    defaults.setInt(QStringLiteral("i"), 1);
    defaults.setDouble(QStringLiteral("d"), 1.0);
    defaults.setString(QStringLiteral("s"), QStringLiteral("1"));
    defaults.setData(QStringLiteral("x"), QByteArray("\x01", 1));

    EXPECT_EQ(defaults.boolValue(QStringLiteral("b")), true);
    EXPECT_EQ(defaults.intValue(QStringLiteral("b")), std::nullopt);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("b")), std::nullopt);

    EXPECT_EQ(defaults.intValue(QStringLiteral("i")), 1);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("i")), std::nullopt);
    EXPECT_EQ(defaults.doubleValue(QStringLiteral("i")), std::nullopt);

    EXPECT_EQ(defaults.doubleValue(QStringLiteral("d")), 1.0);
    EXPECT_EQ(defaults.intValue(QStringLiteral("d")), std::nullopt);
    EXPECT_EQ(defaults.boolValue(QStringLiteral("d")), std::nullopt);

    EXPECT_EQ(defaults.stringValue(QStringLiteral("s")), QStringLiteral("1"));
    EXPECT_EQ(defaults.intValue(QStringLiteral("s")), std::nullopt);
    EXPECT_EQ(defaults.dataValue(QStringLiteral("s")), std::nullopt);

    EXPECT_EQ(defaults.dataValue(QStringLiteral("x")), QByteArray("\x01", 1));
    EXPECT_EQ(defaults.stringValue(QStringLiteral("x")), std::nullopt);

    // A missing key and a key of another kind both read as nullopt, so contains() is what tells
    // them apart.
    EXPECT_EQ(defaults.boolValue(QStringLiteral("absent")), std::nullopt);
    EXPECT_FALSE(defaults.contains(QStringLiteral("absent")));
    EXPECT_TRUE(defaults.contains(QStringLiteral("b")));
}

TEST(InMemoryUserDefaults, CountsWrites)
{
    InMemoryUserDefaults defaults;
    defaults.setInt(QStringLiteral("a"), 1);
    defaults.setInt(QStringLiteral("a"), 2);
    defaults.removeValue(QStringLiteral("b"));
    // Setting "a" twice counts twice, and removing "b" counts although it was never stored: 2 + 1
    // = 3.
    EXPECT_EQ(defaults.writeCount(), 3);
    EXPECT_EQ(defaults.writeCount(QStringLiteral("a")), 2);
    EXPECT_EQ(defaults.writeCount(QStringLiteral("b")), 1);
    defaults.resetWriteCount();
    EXPECT_EQ(defaults.writeCount(), 0);
    // Resetting clears the counters and not the contents. "b" is not listed, because a removal
    // leaves no key behind.
    EXPECT_EQ(defaults.keys(), QStringList {QStringLiteral("a")});
}

TEST_F(JsonFileUserDefaultsTest, EveryKindRoundTripsThroughTheFile)
{
    DefaultsValue::Dictionary nested;
    nested.insert(QStringLiteral("flag"), DefaultsValue(false));
    nested.insert(QStringLiteral("count"), DefaultsValue(qint64(7)));
    // Puts 1.0, 1 and true side by side, so the kind of each item has to survive inside a
    // container as well as at the top level.
    nested.insert(QStringLiteral("list"),
        DefaultsValue(DefaultsValue::Array {DefaultsValue(1.0), DefaultsValue(1), DefaultsValue(true)}));
    // The length is given because the first byte is zero, and without it the array would end there
    // and be empty. The 11 bytes are three escapes, a space, six letters and a newline.
    const QByteArray bytes("\x00\xff\x10 binary\n", 11);
    {
        JsonFileUserDefaults defaults(folder());
        EXPECT_EQ(defaults.filePath(), file());
        defaults.setBool(QStringLiteral("bool"), true);
        defaults.setInt(QStringLiteral("int"), 1);
        // The first whole number a double cannot hold. Passed through one it would come back as
        // 9007199254740992, so this catches a store that keeps integers as JSON doubles.
        defaults.setInt(QStringLiteral("bigInt"), qint64(9007199254740993LL)); // 2^53 + 1
        defaults.setInt(QStringLiteral("negative"), qint64(-42));
        defaults.setDouble(QStringLiteral("double"), 1.0);
        // The sum is 0.30000000000000004 rather than 0.3, so it needs 17 significant digits in the
        // file. The check after rereading compares exactly, with no tolerance.
        defaults.setDouble(QStringLiteral("fraction"), 0.1 + 0.2);
        // JSON has no number for infinity, so the store must write it in some other form and
        // recognise that form when it loads.
        defaults.setDouble(QStringLiteral("infinity"), HUGE_VAL);
        defaults.setString(QStringLiteral("string"), QStringLiteral("Grüße \"quoted\" ✓"));
        defaults.setData(QStringLiteral("data"), bytes);
        defaults.setValue(QStringLiteral("array"),
            DefaultsValue(DefaultsValue::Array {DefaultsValue("a"), DefaultsValue(2), DefaultsValue(2.5)}));
        defaults.setValue(QStringLiteral("dict"), DefaultsValue(nested));
        defaults.setValue(QStringLiteral("emptyArray"), DefaultsValue(DefaultsValue::Array {}));
        defaults.setValue(QStringLiteral("emptyDict"), DefaultsValue(DefaultsValue::Dictionary {}));
        EXPECT_TRUE(defaults.lastWriteSucceeded());
    }
    ASSERT_TRUE(QFile::exists(file()));
    // Qt reports both the Owner and the User bits for a file that belongs to the current user, so
    // together these mean mode 0600. The comparison is exact, and one extra bit for the group or
    // others fails it.
    EXPECT_EQ(QFile::permissions(file()),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser | QFileDevice::WriteUser);

    JsonFileUserDefaults reread(folder());
    // One key for each set call above, so a value dropped while saving or loading is noticed even
    // before its own check.
    EXPECT_EQ(reread.keys().size(), 13);
    EXPECT_EQ(reread.boolValue(QStringLiteral("bool")), true);
    EXPECT_EQ(reread.intValue(QStringLiteral("int")), 1);
    EXPECT_EQ(reread.intValue(QStringLiteral("bigInt")), qint64(9007199254740993LL));
    EXPECT_EQ(reread.intValue(QStringLiteral("negative")), -42);
    EXPECT_EQ(reread.doubleValue(QStringLiteral("double")), 1.0);
    EXPECT_EQ(reread.doubleValue(QStringLiteral("fraction")), 0.1 + 0.2);
    EXPECT_EQ(reread.doubleValue(QStringLiteral("infinity")), HUGE_VAL);
    EXPECT_EQ(reread.stringValue(QStringLiteral("string")), QStringLiteral("Grüße \"quoted\" ✓"));
    EXPECT_EQ(reread.dataValue(QStringLiteral("data")), bytes);
    EXPECT_EQ(reread.value(QStringLiteral("array")),
        DefaultsValue(DefaultsValue::Array {DefaultsValue("a"), DefaultsValue(2), DefaultsValue(2.5)}));
    EXPECT_EQ(reread.value(QStringLiteral("dict")), DefaultsValue(nested));
    EXPECT_EQ(reread.value(QStringLiteral("emptyArray")), DefaultsValue(DefaultsValue::Array {}));
    EXPECT_EQ(reread.value(QStringLiteral("emptyDict")), DefaultsValue(DefaultsValue::Dictionary {}));
}

// Compares kinds after a trip through the file, using numbers that are equal in value: 1, true and
// 1.0, then 0 and false. A plain JSON number would not keep 1 and 1.0 apart.
TEST_F(JsonFileUserDefaultsTest, BoolsIntsAndDoublesStayApart)
{
    {
        JsonFileUserDefaults defaults(folder());
        defaults.setInt(QStringLiteral("one"), 1);
        defaults.setBool(QStringLiteral("true"), true);
        defaults.setDouble(QStringLiteral("oneDouble"), 1.0);
        defaults.setInt(QStringLiteral("zero"), 0);
        defaults.setBool(QStringLiteral("false"), false);
    }
    JsonFileUserDefaults reread(folder());
    EXPECT_EQ(reread.value(QStringLiteral("one"))->kind(), DefaultsValue::Kind::Int);
    EXPECT_EQ(reread.boolValue(QStringLiteral("one")), std::nullopt); // Int 1 is not Bool true
    EXPECT_EQ(reread.doubleValue(QStringLiteral("one")), std::nullopt); // nor Double 1.0

    EXPECT_EQ(reread.value(QStringLiteral("true"))->kind(), DefaultsValue::Kind::Bool);
    EXPECT_EQ(reread.intValue(QStringLiteral("true")), std::nullopt);

    EXPECT_EQ(reread.value(QStringLiteral("oneDouble"))->kind(), DefaultsValue::Kind::Double);
    EXPECT_EQ(reread.intValue(QStringLiteral("oneDouble")), std::nullopt); // Double 1.0 is not Int 1
    EXPECT_EQ(reread.boolValue(QStringLiteral("oneDouble")), std::nullopt);

    EXPECT_EQ(reread.value(QStringLiteral("zero"))->kind(), DefaultsValue::Kind::Int);
    EXPECT_EQ(reread.value(QStringLiteral("false"))->kind(), DefaultsValue::Kind::Bool);
    // Equality takes the kind into account, so Int 1 and Double 1.0 differ as values too.
    EXPECT_NE(reread.value(QStringLiteral("one")), reread.value(QStringLiteral("oneDouble")));
}

// Pins the form on disk, where a setting is an object whose one member names the kind, so Int 1 is
// stored as {"int": 1}. The loader drops kinds it does not know, so renaming a tag would lose
// settings already saved under the old one.
TEST_F(JsonFileUserDefaultsTest, FileUsesTaggedValues)
{
    {
        JsonFileUserDefaults defaults(folder());
        defaults.setInt(QStringLiteral("i"), 1);
        defaults.setBool(QStringLiteral("b"), true);
        defaults.setDouble(QStringLiteral("d"), 1.5);
        defaults.setData(QStringLiteral("x"), QByteArray("hi"));
    }
    const QJsonObject root = QJsonDocument::fromJson(readAll(file())).object();
    EXPECT_EQ(root.value(QStringLiteral("i")).toObject(), QJsonObject({{QStringLiteral("int"), 1}}));
    EXPECT_EQ(root.value(QStringLiteral("b")).toObject(), QJsonObject({{QStringLiteral("bool"), true}}));
    EXPECT_EQ(root.value(QStringLiteral("d")).toObject(), QJsonObject({{QStringLiteral("double"), 1.5}}));
    // Bytes are stored as Base64 text: "hi" is 0x68 0x69, which encodes to "aGk=".
    EXPECT_EQ(
        root.value(QStringLiteral("x")).toObject(), QJsonObject({{QStringLiteral("data"), QStringLiteral("aGk=")}}));
}

TEST_F(JsonFileUserDefaultsTest, WritesGoStraightThroughAndRemovalsToo)
{
    JsonFileUserDefaults defaults(folder());
    defaults.setString(QStringLiteral("name"), QStringLiteral("first"));
    // Reads through a second store while the first is still alive, which shows that the value is
    // on disk as soon as the setter returns and does not wait for the destructor.
    EXPECT_EQ(JsonFileUserDefaults(folder()).stringValue(QStringLiteral("name")), QStringLiteral("first"));
    defaults.setString(QStringLiteral("name"), QStringLiteral("second"));
    EXPECT_EQ(JsonFileUserDefaults(folder()).stringValue(QStringLiteral("name")), QStringLiteral("second"));
    defaults.removeValue(QStringLiteral("name"));
    EXPECT_FALSE(JsonFileUserDefaults(folder()).contains(QStringLiteral("name")));
    // QDir::Hidden is needed because the pattern starts with a dot. Without it the list would be
    // empty even if a temporary file had been left.
    EXPECT_TRUE(QDir(folder()).entryList({QStringLiteral(".*tmp*")}, QDir::Files | QDir::Hidden).isEmpty());
}

TEST_F(JsonFileUserDefaultsTest, ReadsOnceAtConstruction)
{
    JsonFileUserDefaults defaults(folder());
    defaults.setInt(QStringLiteral("n"), 1);
    // Changes the file behind the store's back. Memory holds 1 and the file now holds 2, so the
    // answer shows which of them is used.
    writeRaw(file(), R"({"n": {"int": 2}})");
    EXPECT_EQ(defaults.intValue(QStringLiteral("n")), 1); // served from memory
}

TEST_F(JsonFileUserDefaultsTest, CorruptFileIsSetAsideAndLogged)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Cut off after the first member, so the outer object is never closed. The readable "theme"
    // entry is not rescued either: the store starts with no keys.
    const QByteArray damaged = "{\"theme\": {\"string\": \"dark\"}, ";
    writeRaw(file(), damaged);

    // Has to come before the store, since the line checked below is logged while the constructor
    // loads the file.
    LogCapture capture(LogCapture::Stderr::Silence);
    JsonFileUserDefaults defaults(folder());
    EXPECT_TRUE(defaults.keys().isEmpty());

    const QStringList aside = corruptCopies(folder());
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(
        aside.first().contains(QRegularExpression(QStringLiteral("^io\\.tovanel\\.Tovanel\\.json\\.corrupt-\\d+$"))))
        << aside.first().toStdString();
    EXPECT_EQ(readAll(folder() + QLatin1Char('/') + aside.first()), damaged); // kept byte for byte
    // The damaged file was moved rather than copied, so its name is free for the next save.
    EXPECT_FALSE(QFile::exists(file()));
    EXPECT_EQ(defaults.setAsidePath(), folder() + QLatin1Char('/') + aside.first()); // for the user to be told
    // With the damaged bytes safe under another name, a save cannot overwrite them, so writing
    // stays allowed.
    EXPECT_FALSE(defaults.writesBlocked());

    const QStringList lines = capture.messages(QStringLiteral("settings"));
    ASSERT_EQ(lines.size(), 1);
    EXPECT_TRUE(lines.first().startsWith(
        QStringLiteral("Reading the settings file \"%1\" failed: it is not valid JSON").arg(file())))
        << lines.first().toStdString();
    EXPECT_TRUE(lines.first().endsWith(
        QStringLiteral("; moved it aside to \"%1/%2\" and started with default settings").arg(folder(), aside.first())))
        << lines.first().toStdString();
    EXPECT_EQ(capture.records().first().level, log::Level::Error);

    // A new write creates a fresh file and leaves the damaged copy alone.
    defaults.setBool(QStringLiteral("fresh"), true);
    EXPECT_EQ(JsonFileUserDefaults(folder()).boolValue(QStringLiteral("fresh")), true);
    EXPECT_EQ(readAll(folder() + QLatin1Char('/') + aside.first()), damaged);
}

// An array is valid JSON, so parsing succeeds and the load fails one step later, at the check for
// a top-level object. The file is set aside just as a damaged one is, but the log gives a
// different reason.
TEST_F(JsonFileUserDefaultsTest, NonObjectJsonIsSetAside)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    writeRaw(file(), "[1, 2, 3]");
    LogCapture capture(LogCapture::Stderr::Silence);
    JsonFileUserDefaults defaults(folder());
    EXPECT_TRUE(defaults.keys().isEmpty());
    EXPECT_EQ(corruptCopies(folder()).size(), 1);
    ASSERT_EQ(capture.messages(QStringLiteral("settings")).size(), 1);
    EXPECT_TRUE(
        capture.messages(QStringLiteral("settings")).first().contains(QStringLiteral("it is not a JSON object")));
}

TEST_F(JsonFileUserDefaultsTest, ValuesOfUnknownKindAreDroppedWithALogLine)
{
    ASSERT_TRUE(QDir().mkpath(folder()));
    // Each bad entry breaks a different rule: an unknown tag, no tag at all, a number under
    // "bool", a fraction under "int", and a bad item inside an array. One bad item drops the whole
    // "nested" array, although its first item is fine.
    writeRaw(file(), R"({
        "good": {"int": 3},
        "mystery": {"date": 12345},
        "untagged": 5,
        "wrongInner": {"bool": 1},
        "fractionalInt": {"int": 1.5},
        "nested": {"array": [{"int": 1}, {"colour": "red"}]}
    })");
    LogCapture capture(LogCapture::Stderr::Silence);
    JsonFileUserDefaults defaults(folder());
    EXPECT_EQ(defaults.keys(), QStringList {QStringLiteral("good")});
    EXPECT_EQ(defaults.intValue(QStringLiteral("good")), 3);
    EXPECT_TRUE(corruptCopies(folder()).isEmpty()); // the file as a whole was fine

    // The lines follow the sorted keys, which is how QJsonObject iterates, and not the order in
    // the file. Items are counted from 0, so "item 1" is the second one.
    const QStringList expected {
        QStringLiteral("Dropped the stored setting \"fractionalInt\": the \"int\" value is not a whole number"),
        QStringLiteral("Dropped the stored setting \"mystery\": unknown kind \"date\""),
        QStringLiteral("Dropped the stored setting \"nested\": item 1: unknown kind \"colour\""),
        QStringLiteral("Dropped the stored setting \"untagged\": it is not a tagged object"),
        QStringLiteral("Dropped the stored setting \"wrongInner\": the \"bool\" value is not true or false"),
    };
    EXPECT_EQ(capture.messages(QStringLiteral("settings")), expected);
}

// Fails a save at each step of the atomic write in turn. The file must keep its old bytes every
// time, while the store goes on answering with the new value.
TEST_F(JsonFileUserDefaultsTest, FailedWriteLeavesThePreviousFileIntact)
{
    JsonFileUserDefaults defaults(folder());
    defaults.setString(QStringLiteral("kept"), QStringLiteral("old"));
    const QByteArray before = readAll(file());
    // readAll gives empty bytes for a missing file, so without this check the comparisons in the
    // loop could pass with no file at all.
    ASSERT_FALSE(before.isEmpty());

    LogCapture capture(LogCapture::Stderr::Silence);
    for (const auto step :
        {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        setAtomicWriteFailureForTesting(step);
        // From the second pass on, memory already holds "new". The save is attempted all the same,
        // which the count of four log lines below depends on.
        defaults.setString(QStringLiteral("kept"), QStringLiteral("new"));
        setAtomicWriteFailureForTesting(AtomicWriteStep::None);
        EXPECT_FALSE(defaults.lastWriteSucceeded());
        EXPECT_EQ(readAll(file()), before) << static_cast<int>(step);
        // Lists the whole folder, hidden files included, so a leftover under whatever name fails
        // the check and not just one matching a known pattern.
        EXPECT_EQ(QDir(folder()).entryList(QDir::Files | QDir::Hidden),
            QStringList {QStringLiteral("io.tovanel.Tovanel.json")})
            << "the temporary file was left behind at step " << static_cast<int>(step);
    }
    EXPECT_EQ(defaults.stringValue(QStringLiteral("kept")), QStringLiteral("new")); // still served from memory
    EXPECT_EQ(JsonFileUserDefaults(folder()).stringValue(QStringLiteral("kept")), QStringLiteral("old"));

    const QStringList lines = capture.messages(QStringLiteral("settings"));
    // One line for each of the four failed steps. The first save worked and came before the
    // capture began.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines.first().startsWith(QStringLiteral("Saving the settings file \"%1\" failed: ").arg(file())));

    // A failed save does not stop later ones: the next write goes through and brings the file
    // level with memory again.
    defaults.setString(QStringLiteral("kept"), QStringLiteral("newer"));
    EXPECT_TRUE(defaults.lastWriteSucceeded());
    EXPECT_EQ(JsonFileUserDefaults(folder()).stringValue(QStringLiteral("kept")), QStringLiteral("newer"));
}

// A save that fails is told once, when a run of failures begins: the first failure of the run, or the first after a
// save that worked. A file that was read, or absent, was set aside from nothing.
TEST_F(JsonFileUserDefaultsTest, AFailedSaveIsToldOnceForEachRunOfFailures)
{
    JsonFileUserDefaults defaults(folder());
    EXPECT_FALSE(defaults.setAsidePath());
    int told = 0;
    defaults.setSaveFailureHandler([&told] { ++told; });
    LogCapture capture(LogCapture::Stderr::Silence);
    // One row for each save, with the total told so far. The count goes to 1 at the first failure,
    // stays there through the second and the two good saves, then goes to 2 at the fifth save,
    // where a new run begins.
    const struct {
        bool fails;
        int toldAfter;
    } saves[] = {{true, 1}, {true, 1}, {false, 1}, {false, 1}, {true, 2}, {true, 2}, {false, 2}};
    int index = 0;
    for (const auto& save : saves) {
        setAtomicWriteFailureForTesting(save.fails ? AtomicWriteStep::Write : AtomicWriteStep::None);
        defaults.setInt(QStringLiteral("n"), ++index);
        setAtomicWriteFailureForTesting(AtomicWriteStep::None);
        EXPECT_EQ(defaults.lastWriteSucceeded(), !save.fails) << index;
        EXPECT_EQ(told, save.toldAfter) << index;
    }
    // The last row is a save that works, so the file holds the final index, 7. After a failing row
    // it would hold an older number.
    EXPECT_EQ(JsonFileUserDefaults(folder()).intValue(QStringLiteral("n")), index);
}

TEST(AtomicFile, WritesCreatesFoldersAndSetsPermissions)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/a/b/file.bin");
    // Under umask 022, files and folders made with default modes can be read by everyone, so
    // private permissions must come from the writer itself and not from the runner's settings. The
    // umask belongs to the whole process and is put back right after the call.
    const mode_t umaskBefore = ::umask(022);
    const auto result = writeFileAtomically(path, QByteArray("one"));
    ::umask(umaskBefore);
    ASSERT_TRUE(result.ok) << result.error.toStdString();
    // The folders it made hold what the file holds: the user's alone.
    for (const QString& folder : {dir.path() + QStringLiteral("/a"), dir.path() + QStringLiteral("/a/b")}) {
        // Qt gives each class of user one hex digit, so 0x0777 keeps user, group and others and
        // leaves out the separate owner digit. What remains must be exactly rwx for the user.
        EXPECT_EQ(
            QFile::permissions(folder) & 0x0777, QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser)
            << folder.toStdString();
    }
    EXPECT_EQ(readAll(path), QByteArray("one"));
    EXPECT_EQ(QFile::permissions(path) & 0x0077, QFileDevice::Permissions()); // nothing for the group and others
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOwner);

    // Replaces an existing private file with wider permissions. The result follows the argument
    // given here and not the mode of the file being replaced.
    const auto replaced = writeFileAtomically(path, QByteArray("two, longer"),
        QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    ASSERT_TRUE(replaced.ok);
    EXPECT_EQ(readAll(path), QByteArray("two, longer"));
    EXPECT_TRUE(QFile::permissions(path) & QFileDevice::ReadOther);
    EXPECT_FALSE(QFile::permissions(path) & QFileDevice::WriteGroup);

    // Empty contents are a valid write. As readAll also gives empty bytes for a missing file, the
    // folder listing below is what shows that the file is there.
    ASSERT_TRUE(writeFileAtomically(path, QByteArray()).ok);
    EXPECT_EQ(readAll(path), QByteArray());
    EXPECT_EQ(QDir(dir.path() + QStringLiteral("/a/b")).entryList(QDir::Files | QDir::Hidden),
        QStringList {QStringLiteral("file.bin")});
}

TEST(AtomicFile, FailureKeepsTheOldFileAndRemovesTheTemporary)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/file.txt");
    ASSERT_TRUE(writeFileAtomically(path, QByteArray("old")).ok);
    for (const auto step :
        {AtomicWriteStep::CreateTemporary, AtomicWriteStep::Write, AtomicWriteStep::Sync, AtomicWriteStep::Rename}) {
        setAtomicWriteFailureForTesting(step);
        const auto result = writeFileAtomically(path, QByteArray("new"));
        setAtomicWriteFailureForTesting(AtomicWriteStep::None);
        EXPECT_FALSE(result.ok);
        // A failure has to come with a text, which the settings store's log line can then pass on.
        EXPECT_FALSE(result.error.isEmpty());
        EXPECT_EQ(readAll(path), QByteArray("old"));
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList {QStringLiteral("file.txt")});
    }
}

// Uses no forced failure: the system itself refuses to rename a file over a folder. That reaches
// the last step of the write, after the temporary file has been made.
TEST(AtomicFile, RealFailureWhenTheTargetIsAFolder)
{
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/target");
    ASSERT_TRUE(QDir().mkpath(path + QStringLiteral("/inside"))); // a non-empty folder cannot be renamed over
    const auto result = writeFileAtomically(path, QByteArray("data"));
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.error.contains(QStringLiteral("renaming over"))) << result.error.toStdString();
    EXPECT_TRUE(QFileInfo(path).isDir());
    // QDir::Files leaves out the target folder itself, so an empty list means the temporary file
    // was removed.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
}
