#pragma once

#include "platform/Timestamp.h"

#include <QString>

#include <memory>

namespace tovanel {

// The date and time written in the side-preview card's footer: the date in the medium style, relative where the
// locale has a word for the day ("today", "yesterday"), then the time in the short style on a 24-hour clock, both in
// the timestamp locale and the local time zone. One shared instance; use it on the main thread.
class SidePreviewDateFormatter {
public:
    // The shared formatter, made by the first caller.
    static const SidePreviewDateFormatter& shared();

    QString string(Timestamp date) const;

    ~SidePreviewDateFormatter();
    SidePreviewDateFormatter(const SidePreviewDateFormatter&) = delete;
    SidePreviewDateFormatter& operator=(const SidePreviewDateFormatter&) = delete;

private:
    SidePreviewDateFormatter();
    struct Parts;
    std::unique_ptr<Parts> m_parts;
};

// The shared formatter under the name the side-preview views use.
inline const SidePreviewDateFormatter& sidePreviewDateFormatter()
{
    return SidePreviewDateFormatter::shared();
}

} // namespace tovanel
