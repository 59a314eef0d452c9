/*
 * Photographs backup widgets in the middle of their animations, so that the easing can be judged
 * from still pictures. A change starts the animations, pauseAllAt() stops them and moves them to a
 * chosen time, and save() grabs the result. The times are positions within an animation and not
 * waits, so the pictures do not depend on how fast the machine runs as long as the animations are
 * still going when first paused. saveSheetChange() wraps this sequence for the sheets, while the
 * check list and note row are handled directly.
 */
#include "BackupMotionGallery.h"

#include "backup/ui/BackupCheckList.h"
#include "backup/ui/BackupExportSheet.h"
#include "backup/ui/BackupNoteRow.h"
#include "backup/ui/BackupRestoreSheet.h"
#include "backup/ui/BackupSecureField.h"
#include "settings/ThemePalette.h"
#include "settings/ThemeTokens.h"
#include "ui/ViewEnvironment.h"

#include <QApplication>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cstdio>
#include <functional>

using namespace tovanel;

namespace {

// Every animation running under the widget, stopped at the same time from its start.
void pauseAllAt(QWidget& widget, int milliseconds)
{
    // The search goes through all descendants, but finds only animations that have the widget or
    // one of them as an ancestor object.
    for (QVariantAnimation* animation : widget.findChildren<QVariantAnimation*>()) {
        // Pausing and moving are separate checks, so a later call also picks up the animations an
        // earlier one left paused. Those that have stopped are left at their end value.
        if (animation->state() == QAbstractAnimation::Running)
            animation->pause();
        if (animation->state() == QAbstractAnimation::Paused)
            animation->setCurrentTime(std::min(milliseconds, animation->duration()));
    }
    // Lets the layout and paint work caused by the new values run before the picture is taken.
    QApplication::processEvents();
}

// Grabs at once, with no settling: the caller has already placed the animations, and waiting would
// let one started since then run on.
bool save(QWidget& widget, const QString& path)
{
    const bool ok = widget.grab().save(path);
    std::printf("%s %s\n", ok ? "wrote" : "FAILED", qPrintable(path));
    return ok;
}

// A sheet before a change, at two points of its easing and settled.
bool saveSheetChange(BackupSheet& sheet, const std::function<void()>& change, const std::function<QString(int)>& name)
{
    // Writes four pictures, named 0, 40, 90 and 200. The first is taken before the change. A 150
    // ms animation is moved to 40, then 90, then held to its own end at 150, where it stops.
    sheet.open();
    // One pass may post events that only the next one handles, so several passes let the opening
    // layout come to rest before the starting picture.
    for (int round = 0; round < 6; ++round)
        QApplication::processEvents();
    bool ok = save(sheet, name(0));
    change();
    // The rows hidden by the change leave through a posted layout request, which the easing then takes up.
    for (int round = 0; round < 3; ++round)
        QApplication::processEvents();
    for (const int at : {40, 90, 200}) {
        pauseAllAt(sheet, at);
        ok &= save(sheet, name(at));
    }
    sheet.reject();
    return ok;
}

} // namespace

bool writeBackupMotionGallery(const QString& out, ColorScheme scheme, double scale, const QString& suffix)
{
    bool ok = true;
    const auto name
        = [&](const QString& state) { return out + QStringLiteral("/backup-motion-%1-%2.png").arg(state, suffix); };
    QWidget host;
    // Motion stays on here, since the pictures need running animations to pause.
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
        // 400 less the two margins of 20 leaves 360, the fixed width of the list below.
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
        // Both calls give the same kinds in the same order, and only the checked flag differs, so
        // the pictures show a change of state and not a new list.
        const auto items = [&](bool checked) {
            QList<BackupCheckItem> rows;
            for (const QString& kind : kinds)
                rows.append({kind, checked, kind, std::nullopt});
            return rows;
        };
        list->setItems(items(false));
        note->setNote(QStringLiteral("Every clip is backed up."), false);
        panel.show();
        // The unchecked list and the plain note are shown and processed first, which gives the
        // animations a visible starting state to leave from.
        QApplication::processEvents();
        list->setItems(items(true));
        note->setNote(QStringLiteral("Nothing will be backed up: every content type is left out."), true);
        // Here 0 is a real animation position: the change has been made and is held at its start.
        for (const int at : {0, 40, 80, 120}) {
            pauseAllAt(panel, at);
            // Padded to three digits, so 40 becomes checks-040ms and the files sort in order of
            // time.
            ok &= save(panel, name(QStringLiteral("checks-%1ms").arg(at, 3, 10, QLatin1Char('0'))));
        }
    }

    // The sheets' heights easing: the passphrase fields going and coming, the mismatch hint, the restore sheet's
    // passphrase field once the archive turns out to need one.
    const auto frame = [&](const QString& change) {
        // The change name is copied because the returned function outlives this call's argument.
        // For "export-none" at 40 it yields the state export-none-040ms.
        return [&, change](
                   int at) { return name(QStringLiteral("%1-%2ms").arg(change).arg(at, 3, 10, QLatin1Char('0'))); };
    };
    {
        // Nothing is exported or restored in these scenes, so the service callbacks can stay
        // empty.
        BackupExportSheet sheet(BackupExportServices {}, &host);
        ok &= saveSheetChange(
            sheet, [&] { sheet.setEncryption(BackupEncryptionMode::None); }, frame(QStringLiteral("export-none")));
    }
    {
        BackupExportSheet sheet(BackupExportServices {}, &host);
        // Set before the sheet opens, so the starting picture has no passphrase fields and the
        // change brings them in.
        sheet.setEncryption(BackupEncryptionMode::None);
        ok &= saveSheetChange(
            sheet, [&] { sheet.setEncryption(BackupEncryptionMode::Passphrase); },
            frame(QStringLiteral("export-passphrase")));
    }
    {
        BackupExportSheet sheet(BackupExportServices {}, &host);
        // The passphrase is there from the start; only the shorter confirmation is part of the
        // change, so the easing shown is that of the mismatch hint.
        sheet.passphraseField()->setText(QStringLiteral("correct horse"));
        ok &= saveSheetChange(
            sheet, [&] { sheet.confirmField()->setText(QStringLiteral("correct")); },
            frame(QStringLiteral("export-mismatch")));
    }
    {
        BackupRestoreSheet sheet(
            QStringLiteral("/backups/Tovanel Manual Backup 2026-12-17 14.05.03.tovanelbak"), BackupRestoreServices {},
            [] {}, &host);
        // The sheet opens while the kind of key is still being looked up. The change then delivers
        // the answer, and the passphrase field appears in an open sheet.
        sheet.applyKeyPlan(RestoreKeyPlan::probing());
        ok &= saveSheetChange(
            sheet,
            [&] {
                sheet.applyKeyPlan(RestoreKeyPlan {RestoreKeyPlan::Kind::needsPassphrase, {}});
            },
            frame(QStringLiteral("restore-passphrase")));
    }
    return ok;
}
