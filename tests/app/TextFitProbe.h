#pragma once

#include <QList>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

class QWidget;

namespace tovanel::testing {

// The interface texts of one language as users can read them: the translations of translations/tovanel_<code>.ts
// ("en": the source texts), each also as the key-token rule, upper case and without its accelerator show it. A text's
// placeholders ("%1", "%n", "%L1") stand for any text.
class TextCatalogue {
public:
    static TextCatalogue forLanguage(const QString& code);

    // Whether the text is one of the language's texts, whole.
    bool isWholeText(const QString& text) const;
    // Whether the text is where one of the language's texts begins and the text stops short of its end: an elided
    // label's visible part.
    bool beginsLongerText(const QString& text) const;
    int size() const { return static_cast<int>(m_patterns.size()); }

private:
    struct Pattern {
        QRegularExpression expression;
        bool leadingPlaceholder = false; // it would begin any text at all
    };
    QList<Pattern> m_patterns;
};

// A text that does not fit where it is shown, with the widget that draws it.
struct TextFitProblem {
    QString widget; // its class and object names, up to the window
    QString text;
    QString what; // "cut", "elided", "squeezed"
    QString detail = {};
};

// Draws the window with every child through a device that records each text run and where it lands, and returns
// the texts that do not fit: a run whose glyphs reach beyond what shows of the widget drawing it (cut, horizontally
// against every ancestor, vertically against the widget itself: a list scrolled to half a row is no fault), a run
// that shows a language's text stopped by "…" (elided), and labels whose text is wider than the label: a one-line
// QLabel narrower than its text, a wrapping one shorter than its lines, a painted view smaller than its natural size
// (squeezed).
QList<TextFitProblem> textFitProblems(QWidget* window, const TextCatalogue& catalogue);

QString describe(const QList<TextFitProblem>& problems);

} // namespace tovanel::testing
