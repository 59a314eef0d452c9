// e2e-text-field: a stand-in for an ordinary application with a text field, the window the user types into.
//
//   e2e-text-field
//
// It shows one window with a single-line text field that has the keyboard focus, in the top-left corner of the
// screen, and writes on stdout, one line each:
//   window <id>            once the window is shown
//   text <text>            whenever the field's text changes (line breaks written as \n)
//   key <modifiers>+<key>  for each key the field receives while Ctrl, Alt or Super is held (e.g. "key ctrl+1")
//   drop <formats>         for each drop on the field, its MIME types joined by ";" (text drops are then inserted)
//   url <url>              for each URL of a drop, which the field accepts too
//   pasted-url <url>       for each URL the clipboard offers as a file list (text/uri-list) when Ctrl+V reaches the
//                          field, before the field pastes its text: what a file manager would paste

#include <QApplication>
#include <QClipboard>
#include <QDropEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

// Reports chords the field receives, then lets the field handle them as usual.
class KeyReporter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            const Qt::KeyboardModifiers held
                = key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
            const bool modifierKey = key->key() == Qt::Key_Control || key->key() == Qt::Key_Alt
                || key->key() == Qt::Key_Meta || key->key() == Qt::Key_Super_L || key->key() == Qt::Key_Shift;
            if (held != Qt::NoModifier && !modifierKey) {
                QStringList parts;
                if (held & Qt::ControlModifier) {
                    parts << QStringLiteral("ctrl");
                }
                if (held & Qt::AltModifier) {
                    parts << QStringLiteral("alt");
                }
                if (held & Qt::MetaModifier) {
                    parts << QStringLiteral("super");
                }
                parts << QKeySequence(key->key()).toString().toLower();
                say(QStringLiteral("key ") + parts.join(QLatin1Char('+')));
            }
            if (held == Qt::ControlModifier && key->key() == Qt::Key_V) {
                for (const QUrl& url : QGuiApplication::clipboard()->mimeData()->urls()) {
                    say(QStringLiteral("pasted-url ") + QString::fromUtf8(url.toEncoded()));
                }
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

// Reports what is dropped on the field; a drop of URLs alone is accepted and reported, text drops go on to the field.
class DropReporter final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto* drag = static_cast<QDragMoveEvent*>(event);
            if (drag->mimeData()->hasUrls() && !drag->mimeData()->hasText()) {
                drag->acceptProposedAction();
                return true;
            }
        }
        if (event->type() == QEvent::Drop) {
            auto* drop = static_cast<QDropEvent*>(event);
            say(QStringLiteral("drop ") + drop->mimeData()->formats().join(QLatin1Char(';')));
            for (const QUrl& url : drop->mimeData()->urls()) {
                say(QStringLiteral("url ") + url.toString());
            }
            if (!drop->mimeData()->hasText()) {
                drop->acceptProposedAction();
                return true;
            }
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("E2eTextField"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("E2E Text Field"));
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(field);
    KeyReporter reporter;
    field->installEventFilter(&reporter);
    DropReporter drops;
    field->installEventFilter(&drops);
    QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) {
        QString escaped = text;
        escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        say(QStringLiteral("text ") + escaped);
    });
    window.setGeometry(40, 60, 420, 80);
    window.show();
    field->setFocus();
    QTimer::singleShot(0, [&window] { say(QStringLiteral("window %1").arg(window.winId())); });
    return QApplication::exec();
}
