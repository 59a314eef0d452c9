#include "BackupMotionGallery.h"

#include "backup/ui/BackupCheckList.h"
#include "backup/ui/BackupNoteRow.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cstdio>

using namespace tovanel;

namespace {

// Every animation running under the widget, stopped at the same time from its start.
void pauseAllAt(QWidget& widget, int milliseconds)
{
    for (QVariantAnimation* animation : widget.findChildren<QVariantAnimation*>()) {
        if (animation->state() == QAbstractAnimation::Running)
            animation->pause();
        if (animation->state() == QAbstractAnimation::Paused)
            animation->setCurrentTime(std::min(milliseconds, animation->duration()));
    }
    QApplication::processEvents();
}

bool save(QWidget& widget, const QString& path)
{
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

} // namespace

bool writeBackupMotionGallery(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = true;
    const auto name
        = [&](const QString& state) { return out + QStringLiteral("/backup-motion-%1-%2.png").arg(state, suffix); };
    QWidget host;
    ViewEnvironment::setOverride(&host, [scheme, scale](ViewEnvironment& e) {
        e.colorScheme = scheme;
        e.uiScale = scale;
        e.theme = ThemeTokens::resolve(ThemeID::graphite, scheme);
        e.reduceMotion = false;
    });
    host.resize(560, 560);
    host.show();
    {
        QWidget panel(&host);
        panel.setFixedWidth(400);
        panel.setAutoFillBackground(true);
        QPalette window = panel.palette();
        window.setColor(QPalette::Window, ViewEnvironment::of(&host).resolve(Palette::windowOpaque()));
        panel.setPalette(window);
        auto* column = new QVBoxLayout(&panel);
        column->setContentsMargins(20, 20, 20, 20);
        auto* list = new BackupCheckListView(3, &panel);
        list->setFixedSize(360, 48);
        auto* note = new BackupNoteRow(&panel);
        column->addWidget(list);
        column->addWidget(note);
        const QStringList kinds {QStringLiteral("Text"), QStringLiteral("Link"), QStringLiteral("Code"),
            QStringLiteral("Image"), QStringLiteral("Color"), QStringLiteral("File")};
        const auto items = [&](bool checked) {
            QList<BackupCheckItem> rows;
            for (const QString& kind : kinds)
                rows.append({kind, checked, kind, std::nullopt});
            return rows;
        };
        list->setItems(items(false));
        note->setNote(QStringLiteral("Every clip is backed up."), false);
        panel.show();
        QApplication::processEvents();
        list->setItems(items(true));
        note->setNote(QStringLiteral("Nothing will be backed up: every content type is left out."), true);
        for (const int at : {0, 40, 80, 120}) {
            pauseAllAt(panel, at);
            ok &= save(panel, name(QStringLiteral("checks-%1ms").arg(at, 3, 10, QLatin1Char('0'))));
        }
    }
    return ok;
}
