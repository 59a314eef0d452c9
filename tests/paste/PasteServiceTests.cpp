/*
 * Runs PasteService against a fake pasteboard, key sink and frontmost application, then reads the
 * outcome back from those fakes. The fixture seeds the pasteboard with one copy; a test then calls
 * write or writeObjects and inspects the last recorded write, or calls sendPaste and compares the
 * whole ordered list of key events. Clipboard tests and stroke tests share the fixture but not
 * each other's state, since each test gets a new one. The log test also needs the diagnostics
 * variable to be set before the switch is first read.
 */
#include "clipboard/ClipboardEntry.h"
#include "clipboard/RichPasteboardPayload.h"
#include "paste/PasteService.h"
#include "paste/TerminalApplications.h"
#include "platform/Diagnostics.h"
#include "platform/PasteboardTypes.h"
#include "platform/testing/FakeFrontmostApplication.h"
#include "platform/testing/FakeKeyStrokeSink.h"
#include "platform/testing/FakePasteboard.h"
#include "platform/testing/LogCapture.h"

#include <QImage>

#include <gtest/gtest.h>

namespace tovanel {
namespace {

namespace type = pasteboard_type;
using testing::FakeKeyStrokeSink;

const QString kPaste = QStringLiteral("paste");

// The diagnostics switch is fixed at its first read, which comes after every static initialiser of the program.
const bool kDiagnosticsOn = qputenv("TOVANEL_DIAG", "1");

// Sets only the id, kind and text; everything else keeps its default, so a test that depends on
// lineCount or ocrText sets it on the returned entry.
ClipboardEntry item(ClipboardContentType kind, const QString& text)
{
    ClipboardEntry entry;
    entry.id = QUuid::createUuid();
    entry.kind = kind;
    entry.text = text;
    return entry;
}

class PasteServiceTest : public ::testing::Test {
protected:
    // The seeded "before" gives the refusal test something to lose: a writeObjects call that finds
    // nothing writable must leave exactly this string behind.
    PasteServiceTest()
        : service(pasteboard, keys, frontmost)
    {
        pasteboard.simulateCopy(PasteboardItemData {{QString(type::kString), QByteArrayLiteral("before")}});
    }

    // The one item of the last write.
    PasteboardItemData written() const
    {
        // EXPECT and not ASSERT, because a fatal gtest assertion returns void and cannot stand in
        // a function with a result. The check below therefore has to guard last() and first()
        // itself.
        EXPECT_FALSE(pasteboard.writes().isEmpty());
        if (pasteboard.writes().isEmpty() || pasteboard.writes().last().size() != 1) {
            return {};
        }
        return pasteboard.writes().last().first();
    }
    QString writtenString() const
    {
        // Demands a single representation of string type. Any other type gives a marker text
        // instead of an empty string, so the cases that expect empty text cannot pass on a picture
        // or on HTML.
        const PasteboardItemData item = written();
        EXPECT_EQ(item.size(), 1);
        return item.isEmpty() || item.first().type != type::kString ? QStringLiteral("<not a string>")
                                                                    : QString::fromUtf8(item.first().data);
    }

    void writeEntry(const ClipboardEntry& entry, bool trim = false, bool straighten = false, bool plain = false,
        std::optional<QImage> image = std::nullopt, std::optional<RichSnapshot> rich = std::nullopt)
    {
        // The fourth argument is what a file gives back. It is always absent here, so a file entry
        // written through this helper takes the path-as-text route.
        service.write(entry, image, rich, std::nullopt, trim, straighten, plain);
    }

    // Members are built in this order and destroyed in reverse, so the capture is in place before
    // the service exists and outlasts it.
    testing::LogCapture logs {testing::LogCapture::Stderr::Silence};
    FakePasteboard pasteboard;
    FakeKeyStrokeSink keys;
    FakeFrontmostApplication frontmost;
    // Stays below the three fakes: its initialiser receives them, and they must already be
    // constructed by then.
    PasteService service;
};

TEST_F(PasteServiceTest, NormalisationStraightensThenTrims)
{
    // Holds each character the straightening cases replace (both single and both double curly
    // quotes, en dash, em dash, ellipsis) between mixed white space at both ends.
    const QString curly = QStringLiteral(" \t\u2018it\u2019s\u2019 \u201Cq\u201D a\u2013b a\u2014b wait\u2026 \n");
    struct Case {
        bool trim;
        bool straighten;
        QString expected;
    };
    const Case cases[] = {
        {false, false, curly},
        {false, true, QStringLiteral(" \t'it's' \"q\" a-b a--b wait... \n")},
        {true, false, QStringLiteral("\u2018it\u2019s\u2019 \u201Cq\u201D a\u2013b a\u2014b wait\u2026")},
        {true, true, QStringLiteral("'it's' \"q\" a-b a--b wait...")},
    };
    for (const Case& c : cases) {
        // The flags print side by side on a failure, so "10" means trim without straighten.
        EXPECT_EQ(PasteService::normalized(curly, c.trim, c.straighten), c.expected) << c.trim << c.straighten;
    }
    // Unicode white space and line separators go too; inner ones stay.
    EXPECT_EQ(PasteService::normalized(QStringLiteral("\u00A0\u2028a \n b\u2029\u3000"), true, false),
        QStringLiteral("a \n b"));
}

TEST_F(PasteServiceTest, WritesEachKindInItsForm)
{
    struct Case {
        ClipboardContentType kind;
        QString text;
        bool trim;
        bool straighten;
        bool plain;
        QString expected;
    };
    const Case cases[] = {
        {ClipboardContentType::Text, QStringLiteral(" \u201Chi\u201D\n"), true, true, false, QStringLiteral("\"hi\"")},
        {ClipboardContentType::Text, QStringLiteral(" \u201Chi\u201D\n"), false, false, false,
            QStringLiteral(" \u201Chi\u201D\n")},
        {ClipboardContentType::Link, QStringLiteral(" https://a.example \n"), true, false, false,
            QStringLiteral("https://a.example")},
        {ClipboardContentType::Code, QStringLiteral("x = \u2018a\u2019"), false, true, false,
            QStringLiteral("x = 'a'")},
        {ClipboardContentType::Color, QStringLiteral(" #FF0000 "), true, false, false, QStringLiteral("#FF0000")},
        // Plain-text mode writes the text as stored, whatever the options.
        {ClipboardContentType::Text, QStringLiteral(" \u201Chi\u201D\n"), true, true, true,
            QStringLiteral(" \u201Chi\u201D\n")},
        // A file that cannot be reached is pasted as its trimmed path, never straightened.
        {ClipboardContentType::File, QStringLiteral("/mnt/gone/it\u2019s.txt\n"), false, true, false,
            QStringLiteral("/mnt/gone/it\u2019s.txt")},
    };
    for (const Case& c : cases) {
        // The pasteboard is not reset between cases. That is harmless because writtenString looks
        // only at the last write.
        writeEntry(item(c.kind, c.text), c.trim, c.straighten, c.plain);
        EXPECT_EQ(writtenString(), c.expected) << c.text.toStdString();
    }
}

// A file item writes what it gives back (FileGiveBack, built off the GUI thread) as it is, in either mode, whatever
// its snapshot holds; without it, its trimmed path as text.
TEST_F(PasteServiceTest, AFileItemWritesWhatItGivesBack)
{
    // The trailing newline is there for the fallback at the end, which has to drop it.
    ClipboardEntry files = item(ClipboardContentType::File, QStringLiteral("/home/u/report.pdf\n"));
    files.lineCount = 2;
    // The URL list ends its lines with CRLF, the string separates paths with a bare newline. The
    // second name holds the byte E9, which is not valid UTF-8 on its own: it is percent-encoded in
    // the URL and raw in the string, so the comparison has to be on bytes, not on decoded text.
    const PasteboardItemData giveBack {{QString(type::kFileURL), "file:///home/u/report.pdf\r\nfile:///b%E9\r\n"},
        {QString(type::kString), "/home/u/report.pdf\n/b\xe9"}};
    const RichSnapshot html {{{QString(type::kHTML), QByteArrayLiteral("<b>x</b>")}}};
    for (const bool plain : {false, true}) {
        service.write(files, std::nullopt, html, giveBack, false, false, plain);
        EXPECT_EQ(written(), giveBack);
    }
    // Trim is off, yet the newline is expected to go: a path is trimmed whatever the option says.
    // The HTML snapshot is passed again and must not replace the path.
    service.write(files, std::nullopt, html, std::nullopt, false, true, false);
    EXPECT_EQ(writtenString(), QStringLiteral("/home/u/report.pdf"));
}

TEST_F(PasteServiceTest, ImageIsItsPictureElseItsRecognisedText)
{
    // The entry's own text, "Image", is never an expected result. Even with neither picture nor
    // recognised text to write, the outcome is an empty string and not this label.
    ClipboardEntry image = item(ClipboardContentType::Image, QStringLiteral("Image"));
    image.ocrText = QStringLiteral(" \u201Cread\u201D ");
    QImage picture(3, 2, QImage::Format_ARGB32);
    picture.fill(Qt::red);

    writeEntry(image, true, true, false, picture);
    const PasteboardItemData png = written();
    // Fatal, since first() on an empty item would be undefined.
    ASSERT_EQ(png.size(), 1);
    EXPECT_EQ(png.first().type, type::kPNG);
    // Decodes the PNG instead of comparing bytes, which would tie the test to one encoder's
    // output. The unequal sides, 3 by 2, would expose swapped dimensions.
    const QImage decoded = QImage::fromData(png.first().data, "PNG");
    EXPECT_EQ(decoded.size(), QSize(3, 2));
    EXPECT_EQ(decoded.pixelColor(1, 1), QColor(Qt::red));

    // Without a picture the recognised text passes through both options: the outer blanks go and
    // the curly quotes become straight ones.
    writeEntry(image, true, true, false, std::nullopt);
    EXPECT_EQ(writtenString(), QStringLiteral("\"read\""));
    // Plain-text mode: the recognised text as stored, even with the picture at hand.
    writeEntry(image, true, true, true, picture);
    EXPECT_EQ(writtenString(), QStringLiteral(" \u201Cread\u201D "));

    // With no recognised text either, a string item is still written, only empty. In the
    // plain-text call the picture is at hand and is still not used.
    image.ocrText.reset();
    writeEntry(image, false, false, false, std::nullopt);
    EXPECT_EQ(writtenString(), QString());
    writeEntry(image, false, false, true, picture);
    EXPECT_EQ(writtenString(), QString());
}

TEST_F(PasteServiceTest, RichSnapshotIsWrittenAsStoredUnlessItYieldsNothing)
{
    // The stored text and the snapshot's string differ ("plain" with blanks against "x"), so the
    // result shows which of the two was written.
    const ClipboardEntry text = item(ClipboardContentType::Text, QStringLiteral(" plain "));
    const RichSnapshot rich {
        {{QString(type::kHTML), QByteArrayLiteral("<b>x</b>")}, {QString(type::kString), QByteArrayLiteral("x")}}};
    writeEntry(text, true, false, false, std::nullopt, rich);
    EXPECT_EQ(pasteboard.types(), (QStringList {QString(type::kHTML), QString(type::kString)}));
    EXPECT_EQ(pasteboard.data(QString(type::kHTML)).value(), QByteArrayLiteral("<b>x</b>"));

    // A snapshot whose only item has no representations counts as nothing to write. The entry's
    // text takes over and the trim option applies to it again, giving "plain".
    writeEntry(text, true, false, false, std::nullopt, RichSnapshot {RichSnapshotItem {}});
    EXPECT_EQ(writtenString(), QStringLiteral("plain"));
    // Plain-text mode never writes the formatting.
    writeEntry(text, false, false, true, std::nullopt, rich);
    EXPECT_EQ(writtenString(), QStringLiteral(" plain "));
}

TEST_F(PasteServiceTest, WriteObjectsMakesOneItemAndLeavesTheClipboardAloneWhenNothingIsWritable)
{
    // Taken as a baseline and not assumed to be zero, so the checks hold whether or not the
    // fixture's seeded copy is counted as a write.
    const qsizetype writesBefore = pasteboard.writes().size();
    EXPECT_FALSE(service.writeObjects({}));
    // A null image and an empty URL are objects without content, so a list holding just these is
    // refused like an empty list.
    EXPECT_FALSE(service.writeObjects({QImage(), QUrl()}));
    EXPECT_EQ(pasteboard.writes().size(), writesBefore);
    EXPECT_EQ(pasteboard.string(), QStringLiteral("before"));

    QImage picture(2, 2, QImage::Format_RGB32);
    picture.fill(Qt::blue);
    const QUrl a = QUrl::fromLocalFile(QStringLiteral("/tmp/a b.txt"));
    const QUrl b = QUrl::fromLocalFile(QStringLiteral("/tmp/c.txt"));
    // The null image is skipped without failing the call, and the files on either side of the
    // picture end up together in one representation.
    EXPECT_TRUE(service.writeObjects({QStringLiteral("one\ntwo"), QImage(), a, picture, b}));
    ASSERT_EQ(pasteboard.writes().size(), writesBefore + 1);
    // The order of types is the service's, not the caller's: the string came first in the list but
    // is offered after the file URLs.
    EXPECT_EQ(pasteboard.types(), (QStringList {QString(type::kFileURL), QString(type::kString), QString(type::kPNG)}));
    EXPECT_EQ(pasteboard.string(), QStringLiteral("one\ntwo"));
    EXPECT_EQ(pasteboard.fileUrls(), (QList<QUrl> {a, b}));

    // Without a string the file paths are the text.
    EXPECT_TRUE(service.writeObjects({a, b}));
    // Paths are joined by newlines in the order given, and the blank in "a b.txt" is not
    // percent-encoded as it would be in a URL.
    EXPECT_EQ(pasteboard.string(), QStringLiteral("/tmp/a b.txt\n/tmp/c.txt"));
}

TEST_F(PasteServiceTest, PasteStrokePerTarget)
{
    using K = FakeKeyStrokeSink;
    // Modifiers go down before the key and come up after it in reverse order. The lists are
    // compared exactly, so a missing release or a changed order fails.
    const QList<FakeKeyEvent> ctrlV {{K::kControlL, true}, {K::kV, true}, {K::kV, false}, {K::kControlL, false}};
    const QList<FakeKeyEvent> ctrlShiftV {{K::kControlL, true}, {K::kShiftL, true}, {K::kV, true}, {K::kV, false},
        {K::kShiftL, false}, {K::kControlL, false}};

    struct Case {
        std::optional<QString> front;
        bool control;
        QList<FakeKeyEvent> expected;
    };
    QList<Case> cases {
        {QStringLiteral("org.gnome.TextEditor"), false, ctrlV},
        {std::nullopt, false, ctrlV},
        // Letter case and suffixes count: these are not terminals.
        {QStringLiteral("xterm"), false, ctrlV},
        {QStringLiteral("org.gnome.Terminal.Preferences"), false, ctrlV},
        // The terminal image paste types a literal Ctrl+V, also into a terminal.
        {QStringLiteral("org.gnome.Terminal"), true, ctrlV},
        {QStringLiteral("org.gnome.TextEditor"), true, ctrlV},
    };
    // Each family's paste key: xterm and rxvt-unicode paste PRIMARY with Shift+Insert (Ctrl+Shift+V types "^V"
    // there), the others bind Ctrl+Shift+V to the clipboard.
    const QList<FakeKeyEvent> shiftInsert {
        {K::kShiftL, true}, {K::kInsert, true}, {K::kInsert, false}, {K::kShiftL, false}};
    // Identities match exactly: "XTerm" is on this list, while "xterm" above counts as an ordinary
    // application and gets Ctrl+V.
    for (const char* xterm : {"debian-xterm", "debian-uxterm", "XTerm", "UXTerm", "rxvt-unicode", "URxvt"}) {
        cases.append({QString::fromLatin1(xterm), false, shiftInsert});
    }
    for (const char* terminal :
        {"org.gnome.Terminal", "xfce4-terminal", "terminator", "com.gexperts.Tilix", "org.kde.konsole", "kitty",
            "Alacritty", "org.wezfurlong.wezterm", "foot", "st-256color", "com.mitchellh.ghostty"}) {
        cases.append({QString::fromLatin1(terminal), false, ctrlShiftV});
    }
    // The control flag wins over the terminal's own paste key, here Shift+Insert.
    cases.append({QStringLiteral("debian-xterm"), true, ctrlV});
    for (const Case& c : cases) {
        // Assigning a new value empties the recording but keeps the object in place, so the
        // service built by the fixture goes on typing into it.
        keys = FakeKeyStrokeSink();
        if (c.front) {
            frontmost.setFrontmost(FakeFrontmostApplication::application(*c.front, *c.front, 42));
        } else {
            frontmost.setFrontmost(std::nullopt);
        }
        EXPECT_TRUE(service.sendPaste(c.control));
        EXPECT_EQ(keys.events(), c.expected) << c.front.value_or(QStringLiteral("nil")).toStdString();
    }
}

TEST_F(PasteServiceTest, HeldModifiersAreReleasedFirst)
{
    using K = FakeKeyStrokeSink;
    frontmost.setFrontmost(FakeFrontmostApplication::application(QStringLiteral("XTerm"), QStringLiteral("xterm"), 7));
    // The Ctrl of Ctrl+1 and the Super of Super+1, still down when the chord's paste types.
    keys.setHeldModifiers({K::kControlL, K::kSuperL});
    EXPECT_TRUE(service.sendPaste(false));
    // Both releases come before the stroke; otherwise the terminal would see
    // Ctrl+Super+Shift+Insert. The list ends with Shift coming up, so the released modifiers are
    // not pressed again.
    const QList<FakeKeyEvent> expected {{K::kControlL, false}, {K::kSuperL, false}, {K::kShiftL, true},
        {K::kInsert, true}, {K::kInsert, false}, {K::kShiftL, false}};
    EXPECT_EQ(keys.events(), expected);
}

TEST_F(PasteServiceTest, WithoutXTestNothingIsTypedAndTheErrorIsLogged)
{
    if (!diagnosticsEnabled()) {
        GTEST_SKIP() << "the diagnostics switch was fixed off earlier in this process";
    }
    frontmost.setFrontmost(FakeFrontmostApplication::application(QStringLiteral("kitty"), QStringLiteral("kitty"), 9));
    // Cleared after the setup so that the full-list comparison below sees only what the two calls
    // log.
    logs.clear();
    keys.setCanPost(false);
    EXPECT_FALSE(service.sendPaste(false));
    EXPECT_FALSE(service.sendPaste(true));
    EXPECT_TRUE(keys.events().isEmpty());
    // Each refused call logs two messages: the state it found, then the refusal.
    EXPECT_EQ(logs.messages(kPaste),
        (QStringList {QStringLiteral("sendPaste: trusted=false frontmost=kitty control=false"),
            QStringLiteral("sendPaste: NOT accessibility-trusted — prompting & bailing"),
            QStringLiteral("sendPaste: trusted=false frontmost=kitty control=true"),
            QStringLiteral("sendPaste: NOT accessibility-trusted — prompting & bailing")}));
    EXPECT_EQ(logs.recordsAtLeast(log::Level::Error).size(), 2);

    // Posting is now allowed but fails. The call must report false and leave no events behind, not
    // even half a stroke.
    logs.clear();
    keys.setCanPost(true);
    keys.setPostFails(true);
    EXPECT_FALSE(service.sendPaste(true));
    EXPECT_TRUE(keys.events().isEmpty());
    EXPECT_TRUE(logs.contains(
        kPaste, QStringLiteral("sendPaste: CGEvent construction failed (down=false up=false) — not sent")));

    logs.clear();
    keys.setPostFails(false);
    // An unknown frontmost application does not block the paste: both calls succeed and the log
    // names it "nil".
    frontmost.setFrontmost(std::nullopt);
    EXPECT_TRUE(service.sendPaste(true));
    EXPECT_TRUE(service.sendPaste(false));
    EXPECT_EQ(logs.messages(kPaste),
        (QStringList {QStringLiteral("sendPaste: trusted=true frontmost=nil control=true"),
            QStringLiteral("sendPaste: posted ⌃V (down=true up=true)"),
            QStringLiteral("sendPaste: trusted=true frontmost=nil control=false"),
            QStringLiteral("sendPaste: posted ⌘V (down=true up=true)")}));
}

} // namespace
} // namespace tovanel
