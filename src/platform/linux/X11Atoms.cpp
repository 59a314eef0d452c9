/*
 * Translates between X atoms and their names, and remembers each pair in both directions so that a
 * known one needs no request to the server. intern and names collect what is not cached and ask
 * for it in one batch, which saves a round trip per item. Lookups by atom run under an error trap,
 * because an atom from another client may be invalid.
 */
#include "platform/linux/X11Atoms.h"

#include "platform/linux/X11ErrorTrap.h"

#include <vector>

namespace tovanel {

Atom X11Atoms::atom(const QString& name)
{
    if (const auto found = m_byName.constFind(name); found != m_byName.constEnd()) {
        return found.value();
    }
    const Atom atom = XInternAtom(m_display, name.toUtf8().constData(), False);
    m_byName.insert(name, atom);
    m_byAtom.insert(atom, name);
    return atom;
}

void X11Atoms::intern(const QStringList& names)
{
    QList<QByteArray> missing;
    for (const QString& name : names) {
        if (!m_byName.contains(name)) {
            missing.append(name.toUtf8());
        }
    }
    if (missing.isEmpty()) {
        return;
    }
    std::vector<char*> texts;
    // The pointers go into the byte arrays of `missing`, so the list must stay unchanged until
    // XInternAtoms has returned.
    for (QByteArray& name : missing) {
        texts.push_back(name.data());
    }
    std::vector<Atom> atoms(texts.size(), None);
    XInternAtoms(m_display, texts.data(), static_cast<int>(texts.size()), False, atoms.data());
    for (qsizetype index = 0; index < missing.size(); ++index) {
        const QString name = QString::fromUtf8(missing.at(index));
        m_byName.insert(name, atoms[static_cast<size_t>(index)]);
        m_byAtom.insert(atoms[static_cast<size_t>(index)], name);
    }
}

QString X11Atoms::name(Atom atom)
{
    return names({atom}).value(0);
}

QStringList X11Atoms::names(const QList<Atom>& atoms)
{
    std::vector<Atom> missing;
    for (const Atom atom : atoms) {
        // None is no atom and is not asked about; it ends up as an empty name below.
        if (atom != None && !m_byAtom.contains(atom)) {
            missing.push_back(atom);
        }
    }
    if (!missing.empty()) {
        std::vector<char*> texts(missing.size(), nullptr);
        X11ErrorTrap trap(m_display);
        const Status status = XGetAtomNames(m_display, missing.data(), static_cast<int>(missing.size()), texts.data());
        // With an unknown atom among them the request fails as a whole; fall back to one request per atom.
        if (status == 0 || trap.failed()) {
            // Some names may have been filled in before the failure; the others are still null
            // from the initialisation.
            for (char* text : texts) {
                if (text != nullptr) {
                    XFree(text);
                }
            }
            for (size_t index = 0; index < missing.size(); ++index) {
                // A trap for each request, so an invalid atom costs only its own name.
                X11ErrorTrap single(m_display);
                char* text = XGetAtomName(m_display, missing[index]);
                if (!single.failed() && text != nullptr) {
                    m_byAtom.insert(missing[index], QString::fromUtf8(text));
                }
                if (text != nullptr) {
                    XFree(text);
                }
            }
        } else {
            for (size_t index = 0; index < missing.size(); ++index) {
                if (texts[index] != nullptr) {
                    m_byAtom.insert(missing[index], QString::fromUtf8(texts[index]));
                    XFree(texts[index]);
                }
            }
        }
    }
    QStringList result;
    for (const Atom atom : atoms) {
        // One name per atom, in the order asked and with duplicates kept. An unresolved atom gives
        // an empty string, so positions still match; it is not cached and is asked about again
        // next time.
        result.append(m_byAtom.value(atom));
    }
    return result;
}

} // namespace tovanel
