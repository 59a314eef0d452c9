#pragma once

#include <QString>

#include <functional>

namespace tovanel::log {

// The unified log: every line carries the subsystem (the bundle identifier), a category per component and a level.
// Messages are plain text, already formatted by the caller; failures read "<operation> failed: <reason>".
enum class Level { Debug, Info, Notice, Error, Fault };

struct Record {
    Level level;
    QString category;
    QString message;
};

// Writes one line to every installed sink (stderr, and the journal when one is running).
void write(Level level, const QString& category, const QString& message);

// The category of the lines meant for the person at the terminal (see `console`).
inline constexpr const char* kConsoleCategory = "console";

// A line for the person who started Tovanel from a terminal: that it runs, or something they must act on. It reaches
// stderr as the bare sentence whatever the diagnostics say, and the journal at notice level in the category
// "console".
void console(const QString& message);

// A logger bound to one category; cheap to copy and to keep as a static.
class Logger {
public:
    explicit Logger(QString category)
        : m_category(std::move(category))
    { }

    void debug(const QString& message) const { write(Level::Debug, m_category, message); }
    void info(const QString& message) const { write(Level::Info, m_category, message); }
    void notice(const QString& message) const { write(Level::Notice, m_category, message); }
    void error(const QString& message) const { write(Level::Error, m_category, message); }
    void fault(const QString& message) const { write(Level::Fault, m_category, message); }

    // "<operation> failed: <reason>", at error level.
    void failed(const QString& operation, const QString& reason) const
    {
        error(operation + QStringLiteral(" failed: ") + reason);
    }

    const QString& category() const { return m_category; }

private:
    QString m_category;
};

// The subsystem every line is written under.
QString subsystem();

// Text name of a level ("debug", "info", "notice", "error", "fault").
QString levelName(Level level);

} // namespace tovanel::log
