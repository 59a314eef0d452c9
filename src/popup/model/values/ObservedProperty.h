#pragma once

#include <type_traits>
#include <utility>

// The popup's observed properties: a getter, and a setter that writes and then emits `<getter>Changed`, also for an
// equal value. Whatever the setter does after its signal (the optional tail) runs after the views' slots, which is
// the order they rely on. The class provides assertMainThread(). Used in the .cpp of each owner only.
#define TOVANEL_OBSERVED_IN(Class, Type, getter, Setter, member, ...)                                                  \
    Type Class::getter() const                                                                                         \
    {                                                                                                                  \
        assertMainThread();                                                                                            \
        return member;                                                                                                 \
    }                                                                                                                  \
    void Class::Setter(std::remove_cvref_t<Type> value)                                                                \
    {                                                                                                                  \
        assertMainThread();                                                                                            \
        member = std::move(value);                                                                                     \
        Q_EMIT getter##Changed();                                                                                      \
        __VA_ARGS__                                                                                                    \
    }
