#pragma once

#include "detail/model/DetailFind.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <functional>
#include <optional>

namespace tovanel {

// What the owner gives a content editor field on every update.
struct ContentEditorInputs {
    QString text; // the draft, shown while editing
    QString readText; // shown while not editing
    bool editing = false;
    QFont font;
    QColor textColor;
    double lineSpacing = 0;
    bool centerVertically = false;
    std::optional<DetailFindHighlight> find;
    int refocusToken = 0;

    // The text shown now.
    const QString& displayedText() const { return editing ? text : readText; }
};

// What the field hands back: the whole text after each change the user makes while editing, the commit chord, and
// each loss of the keyboard focus.
struct ContentEditorCallbacks {
    std::function<void(const QString&)> textChanged = {};
    std::function<void()> commit = {};
    std::function<void()> blur = {};
};

} // namespace tovanel
