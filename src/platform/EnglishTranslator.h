#pragma once

#include <QTranslator>

namespace tovanel {

// The English translation compiled into the application. The source texts are the English keys, but a counted text
// ("%n clips") has one key for every count; this translation supplies its singular and plural forms. It is installed
// whatever the system language, so that any later translation that lacks a text falls back to it.
class EnglishTranslator : public QTranslator {
    Q_OBJECT

public:
    explicit EnglishTranslator(QObject* parent = nullptr);

    // Whether the embedded translation was found and read.
    bool isLoaded() const { return m_loaded; }

    // Installs one English translator for the application, owned by it. Call before anything is shown; false (and a
    // log line) when the embedded translation could not be read, in which case counted texts show their keys.
    static bool installForApplication();

private:
    bool m_loaded = false;
};

} // namespace tovanel
