/*
 * Turns key events and stored key codes into characters and names that stay usable under non-Latin
 * layouts. One process-wide provider, shared behind a mutex, supplies the layout's ASCII
 * character, and eventCharacter asks for it only when a shortcut modifier is held and the typed
 * character is not ASCII. The name and reserved-code lookups are fixed tables and work before a
 * provider is installed.
 */
#include "core/keys/KeyIdentity.h"

#include <mutex>

namespace tovanel::KeyIdentity {

namespace {

// A function-local static is built on first use, so installing a provider during another file's
// static initialisation still finds a constructed mutex.
std::mutex& providerMutex()
{
    static std::mutex mutex;
    return mutex;
}

LayoutCharacterProvider& installedProvider()
{
    static LayoutCharacterProvider provider;
    return provider;
}

QString firstCharacter(const QString& text)
{
    if (text.isEmpty())
        return QString();
    // A high surrogate with nothing after it falls through and comes back as a single unit.
    if (text.at(0).isHighSurrogate() && text.size() > 1)
        return text.left(2);
    return text.left(1);
}

bool isAscii(const QString& character)
{
    return !character.isEmpty() && character.at(0).unicode() < 0x80;
}

QString firstOfEvent(const KeyEventFacts& event)
{
    const QString ignoring = firstCharacter(event.charactersIgnoringModifiers);
    return ignoring.isEmpty() ? firstCharacter(event.characters) : ignoring;
}

} // namespace

void setLayoutCharacterProvider(LayoutCharacterProvider provider)
{
    std::lock_guard lock(providerMutex());
    installedProvider() = std::move(provider);
}

std::optional<QChar> layoutCharacter(quint32 keyCode, bool shift)
{
    // The provider is copied under the lock and called after its release: the mutex is not
    // recursive, so a provider that installs another would otherwise deadlock. A replaced provider
    // can therefore still be running when setLayoutCharacterProvider returns.
    LayoutCharacterProvider provider;
    {
        std::lock_guard lock(providerMutex());
        provider = installedProvider();
    }
    if (!provider)
        return std::nullopt;
    const std::optional<QChar> character = provider(keyCode, shift);
    if (!character || character->unicode() >= 0x80)
        return std::nullopt;
    // Lowercased even with shift, so a provider's "K" comes back as "k".
    return character->toLower();
}

bool isReservedKeyCode(quint32 keyCode)
{
    // Both ends are included; 53, just below, is Esc and is not reserved.
    return keyCode >= 54 && keyCode <= 63;
}

std::optional<QString> keyName(quint32 keyCode)
{
    switch (keyCode) {
    case 49:
        return QStringLiteral("Space");
    case 36:
        return QStringLiteral("↵");
    case 76:
        return QStringLiteral("⌅");
    case 48:
        return QStringLiteral("⇥");
    case 51:
        return QStringLiteral("⌫");
    case 53:
        return QStringLiteral("Esc");
    case 123:
        return QStringLiteral("←");
    case 124:
        return QStringLiteral("→");
    case 125:
        return QStringLiteral("↓");
    case 126:
        return QStringLiteral("↑");
    case 122:
        return QStringLiteral("F1");
    case 120:
        return QStringLiteral("F2");
    case 99:
        return QStringLiteral("F3");
    case 118:
        return QStringLiteral("F4");
    case 96:
        return QStringLiteral("F5");
    case 97:
        return QStringLiteral("F6");
    case 98:
        return QStringLiteral("F7");
    case 100:
        return QStringLiteral("F8");
    case 101:
        return QStringLiteral("F9");
    case 109:
        return QStringLiteral("F10");
    case 103:
        return QStringLiteral("F11");
    case 111:
        return QStringLiteral("F12");
    default:
        return std::nullopt;
    }
}

std::optional<QString> eventCharacter(const KeyEventFacts& event)
{
    const QString character = firstOfEvent(event);
    if (character.isEmpty())
        return std::nullopt;
    // Shift alone does not count: ⇧ with "Я" stays "Я", while ⌘ with "я" takes the layout's
    // letter. Without a layout character the typed one is returned, not nothing.
    if (event.hasShortcutModifier() && !isAscii(character)) {
        if (const auto layout = layoutCharacter(event.keyCode, event.shift))
            return QString(*layout);
    }
    return character;
}

bool shortcutASCII(const KeyEventFacts& event)
{
    if (!event.hasShortcutModifier())
        return false;
    // Tests the typed character, since eventCharacter may already have swapped it for an ASCII
    // one.
    const QString character = firstOfEvent(event);
    return !character.isEmpty() && !isAscii(character);
}

} // namespace tovanel::KeyIdentity
