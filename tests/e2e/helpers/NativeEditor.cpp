// e2e-native-editor: a native Wayland application with a text field, for the end-to-end tests on the headless sway
// session (run with QT_QPA_PLATFORM=wayland).
//
//   e2e-native-editor <app-id>
//
// Its window's app id is the given one. It writes on stdout, one line each:
//   ready                  once the window is shown
//   focus                  whenever the window gains the keyboard
//   text <text>            whenever the field's text changes (line breaks written as \n)

#include <QApplication>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <cstdio>

namespace {

void say(const QString& line)
{
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    const QStringList arguments = QApplication::arguments();
    QApplication::setDesktopFileName(arguments.value(1, QStringLiteral("org.tovanel.e2e.NativeEditor")));
    QWidget window;
    window.setWindowTitle(QStringLiteral("E2E Native Editor"));
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    layout->addWidget(field);
    QObject::connect(field, &QLineEdit::textChanged, [](const QString& text) {
        QString escaped = text;
        escaped.replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        say(QStringLiteral("text ") + escaped);
    });
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, [&window](QWindow* focused) {
        if (focused != nullptr && focused == window.windowHandle()) {
            say(QStringLiteral("focus"));
        }
    });
    window.resize(420, 80);
    window.show();
    field->setFocus();
    QTimer::singleShot(0, [] { say(QStringLiteral("ready")); });
    return QApplication::exec();
}
