#pragma once

#include <QHash>
#include <QList>
#include <QString>

#include <X11/Xlib.h>

namespace tovanel {

// Atoms of one display by name and names by atom, cached. Used on the display's own thread only.
class X11Atoms {
public:
    explicit X11Atoms(Display* display)
        : m_display(display)
    { }

    Atom atom(const QString& name);
    // Interns the names not cached yet in one round trip, so that later atom() calls need none.
    void intern(const QStringList& names);
    // The name of an atom; empty when the atom is unknown to the server.
    QString name(Atom atom);
    // The names of several atoms in one round trip (unknown atoms give empty names).
    QStringList names(const QList<Atom>& atoms);

private:
    Display* m_display;
    QHash<QString, Atom> m_byName;
    QHash<Atom, QString> m_byAtom;
};

} // namespace tovanel
