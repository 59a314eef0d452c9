<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en_US">
    <context>
        <name>AboutSettingsView</name>
        <message>
            <source>You’re on Tovanel %1.</source>
            <comment>About: update status before any check; %1 is the version</comment>
            <translation>Sie verwenden Tovanel %1.</translation>
        </message>
        <message>
            <source>Tovanel %1 · last checked %2.</source>
            <comment>About: update status; %1 is the version, %2 when the last check ran (e.g. yesterday)</comment>
            <translation>Tovanel %1 · zuletzt geprüft %2.</translation>
        </message>
        <message>
            <source>Tovanel %1 · updates aren’t set up for this build.</source>
            <comment>About: update status in a build that has no update feed; %1 is the version</comment>
            <translation>Tovanel %1 · Updates sind für diesen Build nicht eingerichtet.</translation>
        </message>
    </context>
    <context>
        <name>AccessibleTree</name>
        <message>
            <source>%1, %2</source>
            <extracomment>Screen reader: an element's name followed by its value, as one name ("Work filter, 5 items")</extracomment>
            <translation>%1, %2</translation>
        </message>
    </context>
    <context>
        <name>AddToCollectionPicker</name>
        <message>
            <source>Create “%1”</source>
            <extracomment>Add-to-collection picker: create-and-add row. %1 = typed name.</extracomment>
            <translation>„%1“ erstellen</translation>
        </message>
        <message>
            <source>Add to collection…</source>
            <extracomment>Add-to-collection keyboard picker: filter field placeholder.</extracomment>
            <translation>Zu Sammlung hinzufügen …</translation>
        </message>
        <message>
            <source>No manual collections — type a name to create one.</source>
            <extracomment>Add-to-collection picker: empty state.</extracomment>
            <translation>Keine manuellen Sammlungen – geben Sie einen Namen ein, um eine anzulegen.</translation>
        </message>
    </context>
    <context>
        <name>AppLanguage</name>
        <message>
            <source>System Default</source>
            <comment>Language picker option: follow the macOS system language</comment>
            <translation>Systemstandard</translation>
        </message>
    </context>
    <context>
        <name>ApplicationEntryBrowser</name>
        <message>
            <source>Programs and desktop entries (*)</source>
            <extracomment>Application browser: the file dialog's filter of programs and desktop entries</extracomment>
            <translation>Programme und Desktop-Einträge (*)</translation>
        </message>
        <message>
            <source>Desktop entries (*.desktop)</source>
            <extracomment>Application browser: the file dialog's filter of desktop entries alone</extracomment>
            <translation>Desktop-Einträge (*.desktop)</translation>
        </message>
    </context>
    <context>
        <name>AutoBackupSection</name>
        <message>
            <source>No backups yet.</source>
            <extracomment>Storage settings: automatic backup status before the first backup</extracomment>
            <translation>Noch keine Backups.</translation>
        </message>
        <message>
            <source>Last backup: %1</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran</extracomment>
            <translation>Letztes Backup: %1</translation>
        </message>
        <message>
            <source>Last backup: %1 · %2</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran and its size</extracomment>
            <translation>Letztes Backup: %1 · %2</translation>
        </message>
        <message>
            <source>Backups are kept until you delete them.</source>
            <extracomment>Storage settings: keep row subtitle when every automatic backup is kept</extracomment>
            <translation>Backups bleiben erhalten, bis Sie sie löschen.</translation>
        </message>
        <message>
            <source>Older backups are deleted after each new one.</source>
            <extracomment>Storage settings: keep row subtitle when older automatic backups are rotated away</extracomment>
            <translation>Ältere Backups werden nach jedem neuen gelöscht.</translation>
        </message>
        <message>
            <source>Unlimited</source>
            <extracomment>Storage settings: keep option — never delete automatic backups</extracomment>
            <translation>Unbegrenzt</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n backups · %2</source>
            <extracomment>Storage settings: automatic backup status — destination, number of archives and their total size</extracomment>
            <translation>
                <numerusform>%1 · %n Backup · %2</numerusform>
                <numerusform>%1 · %n Backups · %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n backups</source>
            <extracomment>Storage settings: keep option — how many automatic backups are kept</extracomment>
            <translation>
                <numerusform>%n Backup</numerusform>
                <numerusform>%n Backups</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupArchiveRows</name>
        <message>
            <source>No backups here yet.</source>
            <extracomment>Backup sheets: the destination holds no archives</extracomment>
            <translation>Hier gibt es noch keine Backups.</translation>
        </message>
        <message numerus="yes">
            <source>%n backups · %1</source>
            <extracomment>Manage backups sheet: subtitle; %n is the archive count, %1 the total size</extracomment>
            <translation>
                <numerusform>%n Backup · %1</numerusform>
                <numerusform>%n Backups · %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupConfig</name>
        <message>
            <source>Twice a day</source>
            <translation>Zweimal täglich</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Täglich</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Wöchentlich</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Benutzerdefiniert</translation>
        </message>
    </context>
    <context>
        <name>BackupDestinationSheet</name>
        <message>
            <source>Tovanel's managed folder</source>
            <translation>Von Tovanel verwalteter Ordner</translation>
        </message>
        <message>
            <source>Your backup stays in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding exactly one archive; %1 names the old location</extracomment>
            <translation>Ihr Backup bleibt in %1. Tovanel listet und verwaltet nur Backups im neuen Ordner.</translation>
        </message>
        <message>
            <source>Encrypted with a key in this computer’s keyring — these backups can only be restored on this computer.</source>
            <extracomment>Backup destination sheet: subtitle for the app-managed mode — sealed to this computer (this Mac)</extracomment>
            <translation>Mit einem Schlüssel im Schlüsselbund dieses Computers verschlüsselt – diese Backups lassen sich nur auf diesem Computer wiederherstellen.</translation>
        </message>
        <message>
            <source>A folder you choose, like a synced folder.</source>
            <extracomment>Backup destination sheet: subtitle for the custom-folder mode (like iCloud Drive)</extracomment>
            <translation>Ein Ordner Ihrer Wahl, etwa ein synchronisierter Ordner.</translation>
        </message>
        <message numerus="yes">
            <source>Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding archives; %n is the count, %1 names the old location</extracomment>
            <translation>
                <numerusform>Ihr %n Backup bleibt in %1. Tovanel listet und verwaltet nur Backups im neuen Ordner.</numerusform>
                <numerusform>Ihre %n Backups bleiben in %1. Tovanel listet und verwaltet nur Backups im neuen Ordner.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupExclusionsSheet</name>
        <message>
            <source>None excluded</source>
            <extracomment>What's-included sheet: the applications dropdown when nothing is excluded</extracomment>
            <translation>Keine ausgeschlossen</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>What's-included sheet: a collection without a name</extracomment>
            <translation>Ohne Titel</translation>
        </message>
        <message numerus="yes">
            <source>%n apps excluded</source>
            <extracomment>What's-included sheet: the applications dropdown; %n is how many applications are excluded</extracomment>
            <translation>
                <numerusform>%n App ausgeschlossen</numerusform>
                <numerusform>%n Apps ausgeschlossen</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupFlow</name>
        <message>
            <source>Back up</source>
            <extracomment>Export sheet: scope choice that keeps everything, private clips included</extracomment>
            <translation>Sichern</translation>
        </message>
        <message>
            <source>Share</source>
            <extracomment>Export sheet: scope choice that leaves private clips out</extracomment>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Everything, including private clips.</source>
            <extracomment>Export sheet: line under the scope choice when "Back up" is chosen</extracomment>
            <translation>Alles, auch private Clips.</translation>
        </message>
        <message>
            <source>Leaves private clips out, for sending to someone else.</source>
            <extracomment>Export sheet: line under the scope choice when "Share" is chosen</extracomment>
            <translation>Ohne private Clips, zum Weitergeben an andere.</translation>
        </message>
        <message>
            <source>The passphrases don’t match.</source>
            <extracomment>Backup sheets: hint under the passphrase fields when the two entries differ</extracomment>
            <translation>Die Passphrasen stimmen nicht überein.</translation>
        </message>
        <message>
            <source>Sealed automatically; restores only on this computer.</source>
            <extracomment>Storage settings: line under the backup destination when Tovanel manages the archives</extracomment>
            <translation>Automatisch versiegelt; nur auf diesem Computer wiederherstellbar.</translation>
        </message>
        <message>
            <source>Not encrypted.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own without a passphrase</extracomment>
            <translation>Nicht verschlüsselt.</translation>
        </message>
        <message>
            <source>Sealed with your passphrase; restores on any computer.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own sealed with a passphrase</extracomment>
            <translation>Mit Ihrer Passphrase versiegelt; auf jedem Computer wiederherstellbar.</translation>
        </message>
        <message>
            <source>Nothing to restore. The backup was empty.</source>
            <extracomment>Restore report: the backup held no clips</extracomment>
            <translation>Nichts wiederherzustellen. Das Backup war leer.</translation>
        </message>
        <message>
            <source>Restored 1 clip</source>
            <extracomment>Restore report: one clip was added</extracomment>
            <translation>1 Clip wiederhergestellt</translation>
        </message>
        <message>
            <source>Restored %1 clips</source>
            <extracomment>Restore report: %1 is the number of clips added, already formatted</extracomment>
            <translation>%1 Clips wiederhergestellt</translation>
        </message>
        <message>
            <source>%1 updated</source>
            <extracomment>Restore report: %1 is the number of clips that replaced older copies, already formatted</extracomment>
            <translation>%1 aktualisiert</translation>
        </message>
        <message>
            <source>%1 skipped</source>
            <extracomment>Restore report: %1 is the number of clips left as they were, already formatted</extracomment>
            <translation>%1 übersprungen</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed 1 existing clip.</source>
            <extracomment>Restore report: an empty backup replaced a history of one clip</extracomment>
            <translation>Wiederherstellung abgeschlossen. Das leere Backup hat 1 vorhandenen Clip entfernt.</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed %1 existing clips.</source>
            <extracomment>Restore report: an empty backup replaced the history; %1 is the number of clips removed, formatted</extracomment>
            <translation>Wiederherstellung abgeschlossen. Das leere Backup hat %1 vorhandene Clips entfernt.</translation>
        </message>
        <message>
            <source>Tovanel Manual Backup %1</source>
            <extracomment>Backup sheets: the file name the save dialog proposes for a manual backup, without its extension; %1 is the date and time (2026-12-17 14.05.03). A file name: no slash.</extracomment>
            <translation>Tovanel manuelles Backup %1</translation>
        </message>
    </context>
    <context>
        <name>BackupFolder</name>
        <message>
            <source>Tovanel-managed</source>
            <translation>Von Tovanel verwaltet</translation>
        </message>
        <message>
            <source>Not set</source>
            <translation>Nicht festgelegt</translation>
        </message>
    </context>
    <context>
        <name>BackupManageSheet</name>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete?</source>
            <extracomment>Manage backups sheet: inline delete-confirm prompt</extracomment>
            <translation>Löschen?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>BackupTexts</name>
        <message>
            <source>other content types</source>
            <translation>andere Inhaltstypen</translation>
        </message>
        <message>
            <source>Everything</source>
            <translation>Alles</translation>
        </message>
        <message>
            <source>clips outside the chosen collections</source>
            <translation>Clips außerhalb der gewählten Sammlungen</translation>
        </message>
        <message>
            <source>1 collection</source>
            <translation>1 Sammlung</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <translation>%1 Sammlungen</translation>
        </message>
        <message>
            <source>clips from other apps</source>
            <translation>Clips aus anderen Apps</translation>
        </message>
        <message>
            <source>1 app</source>
            <translation>1 App</translation>
        </message>
        <message>
            <source>%1 apps</source>
            <translation>%1 Apps</translation>
        </message>
        <message>
            <source>Excludes %1</source>
            <translation>Ohne %1</translation>
        </message>
        <message>
            <source>Backing up every content type.</source>
            <translation>Alle Inhaltstypen werden gesichert.</translation>
        </message>
        <message>
            <source>Backing up every collection.</source>
            <translation>Alle Sammlungen werden gesichert.</translation>
        </message>
        <message>
            <source>Backing up every app.</source>
            <translation>Alle Apps werden gesichert.</translation>
        </message>
        <message>
            <source>%1 content types</source>
            <translation>%1 Inhaltstypen</translation>
        </message>
        <message>
            <source>Nothing is checked yet, so everything is still backed up.</source>
            <translation>Noch nichts ausgewählt, daher wird weiterhin alles gesichert.</translation>
        </message>
        <message>
            <source>Backing up only clips in %1 — clips outside them are left out.</source>
            <translation>Nur Clips in %1 werden gesichert – Clips außerhalb davon entfallen.</translation>
        </message>
        <message>
            <source>Backing up everything except clips in %1. Collection definitions stay.</source>
            <translation>Alles außer Clips in %1 wird gesichert. Die Sammlungen selbst bleiben erhalten.</translation>
        </message>
        <message>
            <source>Backing up only clips from %1. Clips with no known source app are kept.</source>
            <translation>Nur Clips aus %1 werden gesichert. Clips ohne bekannte Quell-App bleiben erhalten.</translation>
        </message>
        <message>
            <source>Backing up every app except %1.</source>
            <translation>Alle Apps außer %1 werden gesichert.</translation>
        </message>
        <message>
            <source>Backing up only %1 clips.</source>
            <translation>Nur Clips vom Typ %1 werden gesichert.</translation>
        </message>
        <message>
            <source>Every content type is excluded — nothing would be backed up.</source>
            <translation>Alle Inhaltstypen sind ausgeschlossen – es würde nichts gesichert.</translation>
        </message>
        <message>
            <source>Backing up everything except %1.</source>
            <translation>Alles außer %1 wird gesichert.</translation>
        </message>
        <message>
            <source>Backup isn’t available on the fallback store.</source>
            <translation>Backups sind mit dem Ersatzspeicher nicht verfügbar.</translation>
        </message>
        <message>
            <source>The backup didn’t pass its integrity check. The file may be damaged.</source>
            <translation>Das Backup hat die Integritätsprüfung nicht bestanden. Die Datei ist möglicherweise beschädigt.</translation>
        </message>
        <message>
            <source>The backup couldn’t be imported. Your current history is unchanged.</source>
            <translation>Das Backup konnte nicht importiert werden. Ihr aktueller Verlauf ist unverändert.</translation>
        </message>
        <message>
            <source>Wrong passphrase, or the file is damaged.</source>
            <translation>Falsche Passphrase, oder die Datei ist beschädigt.</translation>
        </message>
        <message>
            <source>Tovanel couldn’t read your collections and contexts this launch, so merging onto them isn’t safe. Relaunch and try again, or choose Replace to use the backup’s copies.</source>
            <translation>Tovanel konnte Ihre Sammlungen und Kontexte bei diesem Start nicht lesen, daher ist Zusammenführen nicht sicher. Starten Sie neu und versuchen Sie es erneut, oder wählen Sie „Ersetzen“, um die Kopien aus dem Backup zu verwenden.</translation>
        </message>
        <message>
            <source>The backup couldn’t be completed. Try again.</source>
            <translation>Das Backup konnte nicht abgeschlossen werden. Versuchen Sie es erneut.</translation>
        </message>
        <message>
            <source>The backup stopped because stored data is missing for %1. No older backups were removed.</source>
            <translation>Das Backup wurde angehalten, weil gespeicherte Daten für %1 fehlen. Es wurden keine älteren Backups entfernt.</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Free some space on it and try again.</source>
            <extracomment>Backup or restore error; %1 is the folder (e.g. "~/Backups") whose disk had no room left</extracomment>
            <translation>Der Datenträger mit %1 ist voll. Geben Sie dort Speicherplatz frei und versuchen Sie es erneut.</translation>
        </message>
    </context>
    <context>
        <name>ByteCountFormatter</name>
        <message>
            <source>Zero KB</source>
            <comment>File-style byte count of zero bytes</comment>
            <translation>0 KB</translation>
        </message>
        <message>
            <source>1 byte</source>
            <comment>File-style byte count of one byte</comment>
            <translation>1 Byte</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <comment>File-style byte count below one kilobyte</comment>
            <translation>%1 Byte</translation>
        </message>
        <message>
            <source>KB</source>
            <comment>File-style byte count unit: kilobytes</comment>
            <translation>KB</translation>
        </message>
        <message>
            <source>MB</source>
            <comment>File-style byte count unit: megabytes</comment>
            <translation>MB</translation>
        </message>
        <message>
            <source>GB</source>
            <comment>File-style byte count unit: gigabytes</comment>
            <translation>GB</translation>
        </message>
        <message>
            <source>TB</source>
            <comment>File-style byte count unit: terabytes</comment>
            <translation>TB</translation>
        </message>
        <message>
            <source>PB</source>
            <comment>File-style byte count unit: petabytes</comment>
            <translation>PB</translation>
        </message>
        <message>
            <source>EB</source>
            <comment>File-style byte count unit: exabytes</comment>
            <translation>EB</translation>
        </message>
    </context>
    <context>
        <name>CheatSheet</name>
        <message>
            <source>Keyboard shortcuts</source>
            <comment>cheat sheet</comment>
            <extracomment>Window title of the keyboard cheat sheet, as window lists and screen readers name it</extracomment>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Return pastes (or copies, with the setting) the selected clip</extracomment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>cheat sheet</comment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Shift-Return pastes (or copies) without formatting</extracomment>
            <translation>Als reinen Text kopieren</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>cheat sheet</comment>
            <translation>Als reinen Text einfügen</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the Details row, group title and title word (the clip's detail page)</extracomment>
            <translation>Details</translation>
        </message>
        <message>
            <source>List</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the List group title and title word (the popup's list page)</extracomment>
            <translation>Liste</translation>
        </message>
        <message>
            <source>All / Text / Image / Link</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first four kind filters under one modifier</extracomment>
            <translation>Alle / Text / Bild / Link</translation>
        </message>
        <message>
            <source>File / Color / Code</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the last three kind filters under one modifier</extracomment>
            <translation>Datei / Farbe / Code</translation>
        </message>
        <message>
            <source>Move selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the arrows and chords that move the selected row</extracomment>
            <translation>Auswahl bewegen</translation>
        </message>
        <message>
            <source>Copy recent</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Ctrl with a digit pastes (or copies) the Nth recent clip</extracomment>
            <translation>Letzten Clip kopieren</translation>
        </message>
        <message>
            <source>Paste recent</source>
            <comment>cheat sheet</comment>
            <translation>Letzten Clip einfügen</translation>
        </message>
        <message>
            <source>Copy pinned</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Super with a digit pastes (or copies) the Nth pinned clip</extracomment>
            <translation>Angehefteten kopieren</translation>
        </message>
        <message>
            <source>Paste pinned</source>
            <comment>cheat sheet</comment>
            <translation>Angehefteten einfügen</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: back from the clip's detail page</extracomment>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Actions menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the selected row's actions menu</extracomment>
            <translation>Aktionsmenü</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Anheften oder lösen</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: delete the selected clip</extracomment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Back / close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Escape backs out one level and closes the popup when nothing is left</extracomment>
            <translation>Zurück / schließen</translation>
        </message>
        <message>
            <source>Basics</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the essential shortcuts</extracomment>
            <translation>Grundlagen</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move the selection by five rows</extracomment>
            <translation>Um 5 Einträge springen</translation>
        </message>
        <message>
            <source>Page up / down</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: page the list selection by about one screenful</extracomment>
            <translation>Seite hoch / runter</translation>
        </message>
        <message>
            <source>Grid: open details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: in the grid, open the selected clip's details</extracomment>
            <translation>Raster: Details öffnen</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Sammlungsmenü</translation>
        </message>
        <message>
            <source>New collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Neue Sammlung</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Vorherige Sammlung</translation>
        </message>
        <message>
            <source>Next collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Nächste Sammlung</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: narrow the list to the application the popup was opened over</extracomment>
            <translation>Nach aktueller App filtern</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the editor of the current application's context</extracomment>
            <translation>Kontext bearbeiten</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: switch between the grid and the list</extracomment>
            <translation>Raster- oder Listenansicht</translation>
        </message>
        <message>
            <source>Find &amp; filter</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: search, collections and kind filters</extracomment>
            <translation>Suchen &amp; filtern</translation>
        </message>
        <message>
            <source>Select</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: selecting several clips</extracomment>
            <translation>Auswählen</translation>
        </message>
        <message>
            <source>Extend selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: grow the selection by one row</extracomment>
            <translation>Auswahl erweitern</translation>
        </message>
        <message>
            <source>Select all</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Alle auswählen</translation>
        </message>
        <message>
            <source>Clear selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first step of Escape</extracomment>
            <translation>Auswahl aufheben</translation>
        </message>
        <message>
            <source>Close window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: close the popup</extracomment>
            <translation>Fenster schließen</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the mode that keeps the popup up over other windows</extracomment>
            <translation>Im Vordergrund halten</translation>
        </message>
        <message>
            <source>Window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the popup window</extracomment>
            <translation>Fenster</translation>
        </message>
        <message>
            <source>Back to list</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: from the detail page back to the list</extracomment>
            <translation>Zurück zur Liste</translation>
        </message>
        <message>
            <source>Scroll content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by line</extracomment>
            <translation>Inhalt scrollen</translation>
        </message>
        <message>
            <source>Page content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by page</extracomment>
            <translation>Inhalt seitenweise</translation>
        </message>
        <message>
            <source>Top or bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip to its start or end</extracomment>
            <translation>Anfang oder Ende</translation>
        </message>
        <message>
            <source>Switch column</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move between the content and the note and information column</extracomment>
            <translation>Spalte wechseln</translation>
        </message>
        <message>
            <source>Preview image or file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: full-size zoom of an image, or the file's preview</extracomment>
            <translation>Bild oder Datei ansehen</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: find text in the open clip</extracomment>
            <translation>Im Clip suchen</translation>
        </message>
        <message>
            <source>Next match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Nächster Treffer</translation>
        </message>
        <message>
            <source>Previous match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Vorheriger Treffer</translation>
        </message>
        <message>
            <source>Organize</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: pinning, notes, editing, sharing and deleting clips</extracomment>
            <translation>Ordnen</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Notiz hinzufügen oder bearbeiten</translation>
        </message>
        <message>
            <source>Edit content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Inhalt bearbeiten</translation>
        </message>
        <message>
            <source>Copy selected</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Auswahl kopieren</translation>
        </message>
        <message>
            <source>Image to terminal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: paste an image into a terminal</extracomment>
            <translation>Bild ins Terminal</translation>
        </message>
        <message>
            <source>Open or reveal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open a link or reveal a file (web search is off) / or search the web for other clips</extracomment>
            <translation>Öffnen oder zeigen</translation>
        </message>
        <message>
            <source>Open, reveal, or search</source>
            <comment>cheat sheet</comment>
            <translation>Öffnen, zeigen oder suchen</translation>
        </message>
        <message>
            <source>Save to file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>In Datei speichern</translation>
        </message>
        <message>
            <source>Share</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Delete item</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Eintrag löschen</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Löschen widerrufen</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Zu Sammlung hinzufügen</translation>
        </message>
        <message>
            <source>Reorder pin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by one slot</extracomment>
            <translation>Angeheftete umordnen</translation>
        </message>
        <message>
            <source>Reorder pin by 5</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by five slots</extracomment>
            <translation>Angeheftete um 5 umordnen</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip to either end of the pinned group</extracomment>
            <translation>An Anfang / Ende heften</translation>
        </message>
        <message>
            <source>Grid</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the full sheet's title word when opened from the grid</extracomment>
            <translation>Raster</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the settings window</extracomment>
            <translation>Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>ClipPreview</name>
        <message>
            <source>Clip content</source>
            <extracomment>Detail: accessibility label for the clip content (read + in-place editor)</extracomment>
            <translation>Clip-Inhalt</translation>
        </message>
        <message>
            <source>Edit clip content</source>
            <extracomment>Detail: accessibility label for the clip content editor field</extracomment>
            <translation>Clip-Inhalt bearbeiten</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Detail (color clip): tooltip and accessibility label of a value row's copy button; %1 = HEX, RGB or HSL</extracomment>
            <translation>%1 kopieren</translation>
        </message>
        <message>
            <source>Image preview, recognized text available. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text and can be zoomed</extracomment>
            <translation>Bildvorschau, erkannter Text vorhanden. Zum Vergrößern klicken oder Leertaste drücken.</translation>
        </message>
        <message>
            <source>Image preview. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that can be zoomed</extracomment>
            <translation>Bildvorschau. Zum Vergrößern klicken oder Leertaste drücken.</translation>
        </message>
        <message>
            <source>Image preview, recognized text available</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text</extracomment>
            <translation>Bildvorschau, erkannter Text vorhanden</translation>
        </message>
        <message>
            <source>Image preview</source>
            <extracomment>Detail: accessibility label of an image preview</extracomment>
            <translation>Bildvorschau</translation>
        </message>
    </context>
    <context>
        <name>ClipRow</name>
        <message>
            <source>Paste</source>
            <comment>Accessibility action: paste the clip.</comment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Show details</source>
            <comment>Accessibility action: open the clip's details.</comment>
            <translation>Details anzeigen</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Accessibility action: copy the clip.</comment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Accessibility action: unpin the clip.</comment>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Accessibility action: pin the clip.</comment>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>Edit note</source>
            <comment>Accessibility action: edit the clip's note.</comment>
            <translation>Notiz bearbeiten</translation>
        </message>
        <message>
            <source>Add note</source>
            <comment>Accessibility action: add a note to the clip.</comment>
            <translation>Notiz hinzufügen</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Accessibility action: delete the clip.</comment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>Row hover action tooltip: open the clip's detail page.</comment>
            <translation>Details</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n items</source>
            <extracomment>Row hover action tooltip: copy N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n Eintrag kopieren</numerusform>
                <numerusform>%n Einträge kopieren</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row hover action tooltip: copy the clip.</comment>
            <translation>Kopieren</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n items</source>
            <extracomment>Row hover action tooltip: pin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n Eintrag anheften</numerusform>
                <numerusform>%n Einträge anheften</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n items</source>
            <extracomment>Row hover action tooltip: unpin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n Eintrag lösen</numerusform>
                <numerusform>%n Einträge lösen</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row hover action tooltip: unpin the clip.</comment>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row hover action tooltip: pin the clip.</comment>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>Copied from %1</source>
            <comment>Tooltip on the source-app icon: the app a clip came from. %1 is the app name.</comment>
            <translation>Kopiert aus %1</translation>
        </message>
        <message numerus="yes">
            <source>In %n collections</source>
            <extracomment>Tooltip on clip membership dots. %n = collection count.</extracomment>
            <translation>
                <numerusform>In %n Sammlung</numerusform>
                <numerusform>In %n Sammlungen</numerusform>
            </translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Row flash after a copy.</comment>
            <translation>Kopiert</translation>
        </message>
    </context>
    <context>
        <name>ClipboardContentType</name>
        <message>
            <source>Text</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Text</translation>
        </message>
        <message>
            <source>Link</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Link</translation>
        </message>
        <message>
            <source>Code</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Code</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>File</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Datei</translation>
        </message>
    </context>
    <context>
        <name>ClipboardEntry</name>
        <message>
            <source>Image</source>
            <comment>Sub-line fallback for an image clip whose dimensions, format, and size are all unknown</comment>
            <translation>Bild</translation>
        </message>
        <message>
            <source>%1 files</source>
            <comment>Row of a copy of several files, after the first file's name: how many files it holds (always two or more)</comment>
            <translation>%1 Dateien</translation>
        </message>
    </context>
    <context>
        <name>CollectionAutoBadge</name>
        <message>
            <source>Auto</source>
            <comment>spoken</comment>
            <extracomment>VoiceOver label for the AUTO tag: this collection auto-collects by a rule.</extracomment>
            <translation>Auto</translation>
        </message>
        <message>
            <source>Auto</source>
            <extracomment>Kind tag on a rule-based collection — rendered as an 'AUTO' pill in the collections list and detail chips.</extracomment>
            <translation>Auto</translation>
        </message>
    </context>
    <context>
        <name>CollectionColor</name>
        <message>
            <source>Red</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Rot</translation>
        </message>
        <message>
            <source>Amber</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Bernstein</translation>
        </message>
        <message>
            <source>Yellow</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Gelb</translation>
        </message>
        <message>
            <source>Green</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Grün</translation>
        </message>
        <message>
            <source>Blue</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Blau</translation>
        </message>
        <message>
            <source>Purple</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Lila</translation>
        </message>
        <message>
            <source>Stone</source>
            <extracomment>Collection colour name — a warm neutral grey (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Stein</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour picker: no colour.</extracomment>
            <translation>Keine</translation>
        </message>
    </context>
    <context>
        <name>CollectionEditor</name>
        <message>
            <source>Collection</source>
            <extracomment>Collection editor kind tab: a hand-curated collection.</extracomment>
            <translation>Sammlung</translation>
        </message>
        <message>
            <source>Auto Collection</source>
            <extracomment>Collection editor kind tab: a rule-based auto-collecting collection.</extracomment>
            <translation>Auto-Sammlung</translation>
        </message>
        <message>
            <source>Collection kind</source>
            <extracomment>VoiceOver label for the new-collection kind segmented control</extracomment>
            <translation>Art der Sammlung</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Collection editor: name field label.</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Show clips containing</source>
            <extracomment>Collection editor (simple mode): contains-this-text field label.</extracomment>
            <translation>Clips anzeigen mit</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Collection editor: colour picker label.</extracomment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Auto-collect clips by a rule.</source>
            <extracomment>Collection editor: smart-kind descriptor.</extracomment>
            <translation>Clips automatisch nach einer Regel sammeln.</translation>
        </message>
        <message>
            <source>Add clips by hand.</source>
            <translation>Clips von Hand hinzufügen.</translation>
        </message>
    </context>
    <context>
        <name>CollectionMenu</name>
        <message>
            <source>Filter collections…</source>
            <extracomment>Collections dropdown: filter field placeholder.</extracomment>
            <translation>Sammlungen filtern …</translation>
        </message>
        <message>
            <source>Filter collections</source>
            <extracomment>Collections dropdown: spoken name of the filter field.</extracomment>
            <translation>Sammlungen filtern</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Collections dropdown: section header above the collection rows.</extracomment>
            <translation>Sammlungen</translation>
        </message>
        <message>
            <source>All Collections</source>
            <extracomment>Collections dropdown: reset row showing all clips.</extracomment>
            <translation>Alle Sammlungen</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <extracomment>Collections dropdown footer row: create a new collection.</extracomment>
            <translation>Neue Sammlung …</translation>
        </message>
        <message>
            <source>Switch</source>
            <extracomment>Collections dropdown footer hint: the previous/next-collection chord switches the active collection.</extracomment>
            <translation>Wechseln</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Öffnen</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Schließen</translation>
        </message>
    </context>
    <context>
        <name>CollectionRowContextMenu</name>
        <message>
            <source>Color</source>
            <extracomment>Collections row menu: colour submenu title.</extracomment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour menu: clear the colour.</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Collections row menu: edit the collection.</extracomment>
            <translation>Bearbeiten …</translation>
        </message>
    </context>
    <context>
        <name>ColorSwatch</name>
        <message>
            <source>Aa</source>
            <extracomment>Colour swatch: sample letters drawn on the colour to show how text reads on it</extracomment>
            <translation>Aa</translation>
        </message>
    </context>
    <context>
        <name>CompactTimestamp</name>
        <message>
            <source>now</source>
            <comment>Compact row timestamp: under a minute ago</comment>
            <translation>jetzt</translation>
        </message>
        <message>
            <source>%1m</source>
            <comment>Compact row timestamp: minutes, e.g. 5m</comment>
            <translation>%1 Min.</translation>
        </message>
        <message>
            <source>%1h</source>
            <comment>Compact row timestamp: hours, e.g. 3h</comment>
            <translation>%1 Std.</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <comment>Compact row timestamp: the day before today</comment>
            <translation>Gestern</translation>
        </message>
        <message>
            <source>%1d</source>
            <comment>Compact row timestamp: days, e.g. 5d</comment>
            <translation>%1 T.</translation>
        </message>
    </context>
    <context>
        <name>ConditionRow</name>
        <message>
            <source>contains</source>
            <extracomment>Collection editor condition kind: content contains the text.</extracomment>
            <translation>enthält</translation>
        </message>
        <message>
            <source>matches regex</source>
            <extracomment>Collection editor condition kind: content matches a regular expression.</extracomment>
            <translation>passt auf Regex</translation>
        </message>
        <message>
            <source>note contains</source>
            <extracomment>Collection editor condition kind: the clip's note contains the text.</extracomment>
            <translation>Notiz enthält</translation>
        </message>
        <message>
            <source>has a note</source>
            <extracomment>Collection editor condition kind + rule chip: the clip carries a note. Also the chip text.</extracomment>
            <translation>hat eine Notiz</translation>
        </message>
        <message>
            <source>type is</source>
            <extracomment>Collection editor condition kind: the content type equals the chosen type.</extracomment>
            <translation>Typ ist</translation>
        </message>
        <message>
            <source>from app</source>
            <extracomment>Collection editor condition kind: the clip was copied from the chosen app.</extracomment>
            <translation>aus App</translation>
        </message>
        <message>
            <source>Include</source>
            <extracomment>Collection editor condition polarity: keep clips that match this condition.</extracomment>
            <translation>Einschließen</translation>
        </message>
        <message>
            <source>Exclude</source>
            <extracomment>Collection editor condition polarity: drop clips that match this condition (negate it).</extracomment>
            <translation>Ausschließen</translation>
        </message>
        <message>
            <source>Choose app…</source>
            <extracomment>Collection editor: 'from app' picker placeholder.</extracomment>
            <translation>App wählen …</translation>
        </message>
        <message>
            <source>No apps seen yet</source>
            <extracomment>Collection editor: 'from app' picker, no source apps in history yet.</extracomment>
            <translation>Noch keine Apps erfasst</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>VoiceOver label of the ✕ that deletes one rule condition in the collection editor.</extracomment>
            <translation>Entfernen</translation>
        </message>
    </context>
    <context>
        <name>ConfidenceDot</name>
        <message>
            <source>High confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>Hohe Zuverlässigkeit</translation>
        </message>
        <message>
            <source>Medium confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>Mittlere Zuverlässigkeit</translation>
        </message>
        <message>
            <source>Low confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>Geringe Zuverlässigkeit</translation>
        </message>
    </context>
    <context>
        <name>ContextEditor</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>Context editor: the chip meaning the context shows the whole history (only the rule narrows).</extracomment>
            <translation>Alle Clips</translation>
        </message>
        <message>
            <source>Context for %1</source>
            <extracomment>Context editor title; %1 = the trigger app's name (verbatim).</extracomment>
            <translation>Kontext für %1</translation>
        </message>
        <message>
            <source>Show clips from</source>
            <extracomment>Context editor: section header above the bound-collection chips; the chip row completes the sentence.</extracomment>
            <translation>Clips anzeigen aus</translation>
        </message>
        <message>
            <source>any of these</source>
            <extracomment>Context editor: quiet caption beside the SHOW CLIPS FROM header — the source pills are a union (a clip matches ANY of them).</extracomment>
            <translation>einer davon</translation>
        </message>
        <message>
            <source>Also require</source>
            <extracomment>Context editor: section header for the extra-conditions builder.</extracomment>
            <translation>Außerdem erforderlich</translation>
        </message>
        <message>
            <source>all of these</source>
            <extracomment>Context editor: quiet caption beside the ALSO REQUIRE header — the conditions are an AND (every one must hold).</extracomment>
            <translation>alle davon</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>Bedingung hinzufügen</translation>
        </message>
        <message>
            <source>Remove Context</source>
            <extracomment>Context editor: destructive button deleting this app's context.</extracomment>
            <translation>Kontext entfernen</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>VoiceOver label of a bound-collection chip in the context editor; activating removes the binding. %1 = the collection name.</extracomment>
            <translation>%1 entfernen</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>Context editor: chip that opens the add-source menu (apps, types, collections).</extracomment>
            <translation>Hinzufügen …</translation>
        </message>
        <message>
            <source>App</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the submenu of apps seen in clipboard history.</extracomment>
            <translation>App</translation>
        </message>
        <message>
            <source>Type</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the content-type submenu.</extracomment>
            <translation>Typ</translation>
        </message>
        <message>
            <source>Collection</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the collections submenu.</extracomment>
            <translation>Sammlung</translation>
        </message>
    </context>
    <context>
        <name>DeleteKindScope</name>
        <message>
            <source>All kinds</source>
            <comment>Storage tab 'Delete clips' kind scope segment: no kind restriction — delete clips of every content kind</comment>
            <translation>Alle Arten</translation>
        </message>
        <message>
            <source>Images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete only image clips</comment>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Non-images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete every non-image clip (text, code, links, colors, file clips)</comment>
            <translation>Keine Bilder</translation>
        </message>
    </context>
    <context>
        <name>DeleteRangePreset</name>
        <message>
            <source>Last hour</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last hour</comment>
            <translation>Letzte Stunde</translation>
        </message>
        <message>
            <source>Last 24 hours</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 24 hours</comment>
            <translation>Letzte 24 Stunden</translation>
        </message>
        <message>
            <source>Last 7 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 7 days</comment>
            <translation>Letzte 7 Tage</translation>
        </message>
        <message>
            <source>Last 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 30 days</comment>
            <translation>Letzte 30 Tage</translation>
        </message>
        <message>
            <source>Older than 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 30 days ago</comment>
            <translation>Älter als 30 Tage</translation>
        </message>
        <message>
            <source>Older than 90 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 90 days ago</comment>
            <translation>Älter als 90 Tage</translation>
        </message>
        <message>
            <source>All history</source>
            <comment>Storage tab 'Delete clips' range picker: remove the entire clipboard history</comment>
            <translation>Gesamter Verlauf</translation>
        </message>
        <message>
            <source>Custom range…</source>
            <comment>Storage tab 'Delete clips' range picker: reveal two date pickers for an explicit from/to range</comment>
            <translation>Eigener Zeitraum …</translation>
        </message>
    </context>
    <context>
        <name>DetailBody</name>
        <message>
            <source>Collections</source>
            <translation>Sammlungen</translation>
        </message>
        <message>
            <source>Search web</source>
            <translation>Im Web suchen</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>Text kopieren</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
    </context>
    <context>
        <name>DetailFindCounter</name>
        <message>
            <source>Search matches: %1</source>
            <translation>Treffer: %1</translation>
        </message>
    </context>
    <context>
        <name>DetailFindWidget</name>
        <message>
            <source>Find in clip…</source>
            <translation>Im Clip suchen …</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>Im Clip suchen</translation>
        </message>
        <message>
            <source>Previous match</source>
            <translation>Vorheriger Treffer</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>Nächster Treffer</translation>
        </message>
        <message>
            <source>Close find</source>
            <translation>Suche schließen</translation>
        </message>
        <message>
            <source>Close find (Esc)</source>
            <translation>Suche schließen (Esc)</translation>
        </message>
    </context>
    <context>
        <name>DetailFooter</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>Bild kopieren</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>Text kopieren</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>Nächster Treffer</translation>
        </message>
    </context>
    <context>
        <name>DetailInformation</name>
        <message>
            <source>Information</source>
            <extracomment>Detail: heading of the card of facts about the clip (counts, size, source, copy history)</extracomment>
            <translation>Informationen</translation>
        </message>
        <message>
            <source>Content type</source>
            <extracomment>Detail Information row label: the kind of clipboard content</extracomment>
            <translation>Inhaltstyp</translation>
        </message>
        <message>
            <source>Characters</source>
            <extracomment>Detail Information row label: number of characters in the text</extracomment>
            <translation>Zeichen</translation>
        </message>
        <message>
            <source>Words</source>
            <extracomment>Detail Information row label: number of words in the text</extracomment>
            <translation>Wörter</translation>
        </message>
        <message>
            <source>Lines</source>
            <extracomment>Detail Information row label: number of lines in the text</extracomment>
            <translation>Zeilen</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>Detail Information row label (code clip): detected programming language</extracomment>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Image</source>
            <extracomment>Detail Information value (image clip): content type</extracomment>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Dimensions</source>
            <extracomment>Detail Information row label (image clip): pixel width × height</extracomment>
            <translation>Abmessungen</translation>
        </message>
        <message>
            <source>Format</source>
            <extracomment>Detail Information row label (image clip): image file format, e.g. PNG</extracomment>
            <translation>Format</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>Detail Information row label (image clip): byte size of the image</extracomment>
            <translation>Größe</translation>
        </message>
        <message>
            <source>URL</source>
            <extracomment>Detail Information row label (link clip): the full URL</extracomment>
            <translation>URL</translation>
        </message>
        <message>
            <source>Domain</source>
            <extracomment>Detail Information row label (link clip): the link's domain</extracomment>
            <translation>Domain</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Detail Information value (color clip): content type</extracomment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>Closest name</source>
            <extracomment>Detail Information row label (color clip): the nearest named color</extracomment>
            <translation>Nächster Name</translation>
        </message>
        <message>
            <source>Legible text</source>
            <extracomment>Detail Information row label (color clip): which text color is legible on the swatch</extracomment>
            <translation>Lesbarer Text</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Detail Information row label (file clip): the file's name</extracomment>
            <translation>Name</translation>
        </message>
        <message>
            <source>Path</source>
            <extracomment>Detail Information row label (file clip): the file's full path</extracomment>
            <translation>Pfad</translation>
        </message>
        <message>
            <source>Source app</source>
            <extracomment>Detail Information row label: the app the clip was copied from</extracomment>
            <translation>Quell-App</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Detail Information row label: date/time the clip was copied</extracomment>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Times copied</source>
            <extracomment>Detail Information row label: how many times this exact content has been copied</extracomment>
            <translation>Wie oft kopiert</translation>
        </message>
        <message>
            <source>Last copied</source>
            <extracomment>Detail Information row label: date/time the clip was most recently copied</extracomment>
            <translation>Zuletzt kopiert</translation>
        </message>
        <message>
            <source>First copied</source>
            <extracomment>Detail Information row label: date/time the clip was first copied</extracomment>
            <translation>Zuerst kopiert</translation>
        </message>
        <message>
            <source>White</source>
            <extracomment>Detail (color clip): legible text color is white</extracomment>
            <translation>Weiß</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Schwarz</translation>
        </message>
        <message>
            <source>Rich content</source>
            <extracomment>Detail Information row label: the clip preserved its original formatting &amp; any inline image, so it pastes richer than the plain text shown</extracomment>
            <translation>Reichhaltiger Inhalt</translation>
        </message>
        <message>
            <source>Preserved</source>
            <extracomment>Detail Information value (paired with the 'Rich content' label): the clip's original formatting &amp; any inline image were kept, so it pastes richer than the plain text shown. Kept short to fit the value column on one line; image-agnostic since some rich copies carry no image.</extracomment>
            <translation>Erhalten</translation>
        </message>
        <message>
            <source>Edited</source>
            <extracomment>Detail Information row label: when the user last edited this clip's content</extracomment>
            <translation>Bearbeitet</translation>
        </message>
        <message>
            <source>Text</source>
            <extracomment>Detail type label (text clip): content type</extracomment>
            <translation>Text</translation>
        </message>
        <message>
            <source>Link</source>
            <extracomment>Detail type label (link clip): fallback content type when no domain is known</extracomment>
            <translation>Link</translation>
        </message>
        <message>
            <source>%1 · Code</source>
            <extracomment>Detail type line (code clip): the detected language, then the word Code, e.g. 'Swift · Code'. %1 = language</extracomment>
            <translation>%1 · Code</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Detail type label (code clip): content type</extracomment>
            <translation>Code</translation>
        </message>
        <message>
            <source>Image · %1</source>
            <extracomment>Detail type line (image clip): content type then format, e.g. 'Image · PNG'. %1 = format</extracomment>
            <translation>Bild · %1</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>type label</comment>
            <extracomment>Detail type label (image clip): content type</extracomment>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>type label</comment>
            <extracomment>Detail type label (color clip): content type</extracomment>
            <translation>Farbe</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>Detail type label (file clip): content type</extracomment>
            <translation>Datei</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Detail Information row label (file clip of several files): how many files the clip holds; the name and path above are the first file's</extracomment>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Kept</source>
            <extracomment>Detail Information row label: the clip holds only the first part of what was copied</extracomment>
            <translation>Behalten</translation>
        </message>
        <message>
            <source>Only the first %1 of this copy was kept.</source>
            <extracomment>Detail Information value (paired with the 'Kept' label): the copy was too large or too deeply nested to keep whole; %1 is a size such as "1 MB"</extracomment>
            <translation>Nur die ersten %1 dieser Kopie wurden behalten.</translation>
        </message>
        <message numerus="yes">
            <source>%Ln words</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many words the text holds</extracomment>
            <translation>
                <numerusform>%Ln Wort</numerusform>
                <numerusform>%Ln Wörter</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many files the copy holds</extracomment>
            <translation>
                <numerusform>%Ln Datei</numerusform>
                <numerusform>%Ln Dateien</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DetailPage</name>
        <message>
            <source>Clip details</source>
            <translation>Clip-Details</translation>
        </message>
    </context>
    <context>
        <name>DetailSaveHint</name>
        <message>
            <source>⌘↵ or click away to save</source>
            <extracomment>Detail content editor: hint that ⌘Return or clicking away saves; Return adds a line</extracomment>
            <translation>⌘↵ oder daneben klicken zum Speichern</translation>
        </message>
    </context>
    <context>
        <name>DetailToolbar</name>
        <message>
            <source>Copy text</source>
            <translation>Text kopieren</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>In Datei speichern</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>Bild kopieren</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>Im Clip suchen</translation>
        </message>
    </context>
    <context>
        <name>DetailTopBar</name>
        <message>
            <source>Back</source>
            <translation>Zurück</translation>
        </message>
    </context>
    <context>
        <name>DomainCopyHeader</name>
        <message>
            <source>Copied</source>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Tooltip of a link's domain header. %1 = the domain.</extracomment>
            <translation>%1 kopieren</translation>
        </message>
    </context>
    <context>
        <name>DropdownButton</name>
        <message>
            <source>%1 filter</source>
            <extracomment>Screen reader label for a filter dropdown button: '&lt;name&gt; filter'.</extracomment>
            <translation>Filter %1</translation>
        </message>
    </context>
    <context>
        <name>DropdownRow</name>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Screen reader value: number of clips for a dropdown row.</extracomment>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EditableClipPreview</name>
        <message>
            <source>Raw</source>
            <extracomment>Detail content view toggle: show the clip's exact captured text</extracomment>
            <translation>Roh</translation>
        </message>
        <message>
            <source>Formatted</source>
            <extracomment>Detail content view toggle: show pretty-printed JSON</extracomment>
            <translation>Formatiert</translation>
        </message>
        <message>
            <source>Content view</source>
            <extracomment>Detail: accessibility label for the Raw/Formatted content-view toggle</extracomment>
            <translation>Inhaltsansicht</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail content editor: button that finishes editing and saves</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Edit content</source>
            <extracomment>Detail: button beneath a clip that starts editing its content</extracomment>
            <translation>Inhalt bearbeiten</translation>
        </message>
        <message>
            <source>Edited %1</source>
            <extracomment>Detail: quiet marker that the clip's content was edited, with a relative time; %1 = e.g. 5m or Yesterday</extracomment>
            <translation>Bearbeitet %1</translation>
        </message>
    </context>
    <context>
        <name>FileClipCard</name>
        <message>
            <source>Video preview</source>
            <translation>Videovorschau</translation>
        </message>
        <message>
            <source>File preview</source>
            <translation>Dateivorschau</translation>
        </message>
        <message>
            <source>Double-click to reveal in File Manager</source>
            <translation>Doppelklicken, um im Dateimanager zu zeigen</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vorschau</translation>
        </message>
    </context>
    <context>
        <name>FileListCard</name>
        <message numerus="yes">
            <source>%Ln Files</source>
            <extracomment>Detail page of a copy of several files: the title over the list of them</extracomment>
            <translation>
                <numerusform>%Ln Datei</numerusform>
                <numerusform>%Ln Dateien</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>FileListModel</name>
        <message>
            <source>%1, in %2</source>
            <extracomment>Detail file list: a row as a screen reader says it; %1 is the file's name, %2 its folder</extracomment>
            <translation>%1, in %2</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>Filter bar: label of an active collection without a name</extracomment>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>Types</source>
            <extracomment>Filter bar: the Types dropdown button while no type filter is active</extracomment>
            <translation>Typen</translation>
        </message>
        <message>
            <source>Filter by type</source>
            <extracomment>Filter bar: tooltip of the Types dropdown button</extracomment>
            <translation>Nach Typ filtern</translation>
        </message>
        <message>
            <source>Collection: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button while a collection is active; %1 is its name</extracomment>
            <translation>Sammlung: %1</translation>
        </message>
        <message>
            <source>Context: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name</extracomment>
            <translation>Kontext: %1</translation>
        </message>
        <message>
            <source>Context: %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>Kontext: %1 (%2)</translation>
        </message>
        <message>
            <source>From %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application</extracomment>
            <translation>Aus %1</translation>
        </message>
        <message>
            <source>From %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>Aus %1 (%2)</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Filter bar: the Collections dropdown button while nothing narrows the list</extracomment>
            <translation>Sammlungen</translation>
        </message>
        <message>
            <source>Collections (%1)</source>
            <translation>Sammlungen (%1)</translation>
        </message>
        <message>
            <source>List view</source>
            <extracomment>Filter bar: spoken name and tooltip of the toggle while the grid is shown (it switches to the list)</extracomment>
            <translation>Listenansicht</translation>
        </message>
        <message>
            <source>Grid view</source>
            <translation>Rasteransicht</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>Filter bar: tooltip of the grid toggle; %1 is the view it switches to, %2 its shortcut</extracomment>
            <translation>%1 (%2)</translation>
        </message>
    </context>
    <context>
        <name>FollowAppScope</name>
        <message>
            <source>Add an app below to set up a context for it.</source>
            <comment>Settings → General: line under the mode control in every-app mode — the filter already runs everywhere, so this explains what the list below is FOR</comment>
            <translation>Fügen Sie unten eine App hinzu, um einen Kontext dafür einzurichten.</translation>
        </message>
        <message>
            <source>Everywhere else opens on your full history.</source>
            <comment>Settings → General: line under the mode control in list mode — the segment already says “only in these apps”, so this states the consequence for every other app</comment>
            <translation>Überall sonst öffnet sich der vollständige Verlauf.</translation>
        </message>
        <message>
            <source>No apps yet — nothing is filtered.</source>
            <comment>Settings → General: amber line when the filter is restricted to a list that is still empty, so it never runs</comment>
            <translation>Noch keine Apps – es wird nichts gefiltert.</translation>
        </message>
        <message>
            <source>Its own clips</source>
            <comment>Settings → General app list: what an app with no context opens with — the clips copied from that app</comment>
            <translation>Eigene Clips</translation>
        </message>
        <message>
            <source>All clips</source>
            <comment>Settings → General app list: what an app whose context takes the whole history opens with</comment>
            <translation>Alle Clips</translation>
        </message>
        <message>
            <source>own clips</source>
            <comment>Settings → General app list: source part — the app's own clips, joined with other sources</comment>
            <translation>eigene Clips</translation>
        </message>
        <message>
            <source>1 collection</source>
            <comment>Settings → General app list: source part for exactly one bound collection</comment>
            <translation>1 Sammlung</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <comment>Settings → General app list: source part; %1 is how many collections the context binds</comment>
            <translation>%1 Sammlungen</translation>
        </message>
        <message>
            <source>1 more app</source>
            <comment>Settings → General app list: source part for exactly one extra source app</comment>
            <translation>1 weitere App</translation>
        </message>
        <message>
            <source>%1 more apps</source>
            <comment>Settings → General app list: source part; %1 is how many extra source apps the context adds</comment>
            <translation>%1 weitere Apps</translation>
        </message>
        <message>
            <source>1 type</source>
            <comment>Settings → General app list: source part for exactly one content type</comment>
            <translation>1 Typ</translation>
        </message>
        <message>
            <source>%1 types</source>
            <comment>Settings → General app list: source part; %1 is how many content types the context adds</comment>
            <translation>%1 Typen</translation>
        </message>
        <message>
            <source>Custom setup</source>
            <comment>Settings → General app list: fallback for a context whose sources don't reduce to a short phrase</comment>
            <translation>Eigene Einrichtung</translation>
        </message>
    </context>
    <context>
        <name>FollowAppScopeSection</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Follow-app section: spoken label of an application's remove button; %1 is its name</extracomment>
            <translation>%1 entfernen</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>Kontext bearbeiten</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <translation>Kontext einrichten …</translation>
        </message>
    </context>
    <context>
        <name>Footer</name>
        <message>
            <source>Copy</source>
            <extracomment>Footer hint: the key that copies the selected clip
----------
Footer: what Return does when it copies the selected clip</extracomment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Details</source>
            <extracomment>Footer hint: the key that opens the selected clip's details</extracomment>
            <translation>Details</translation>
        </message>
        <message>
            <source>Actions</source>
            <extracomment>Footer hint: the key that shows the selected clip's actions</extracomment>
            <translation>Aktionen</translation>
        </message>
        <message numerus="yes">
            <source>%n selected</source>
            <extracomment>Footer counter: how many clips are marked</extracomment>
            <translation>
                <numerusform>%n ausgewählt</numerusform>
                <numerusform>%n ausgewählt</numerusform>
            </translation>
        </message>
        <message>
            <source>No matches</source>
            <extracomment>Footer counter: the search and filters match nothing</extracomment>
            <translation>Keine Treffer</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>Footer counter: %1 clips shown of %2 in the history</extracomment>
            <translation>%1 von %2</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Footer counter: the number of clips in the history</extracomment>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
        <message>
            <source>Paste to</source>
            <extracomment>Footer: what Return does; the paste target's icon follows right after this text</extracomment>
            <translation>Einfügen in</translation>
        </message>
        <message>
            <source>Paste</source>
            <extracomment>Footer: what Return does when it pastes the selected clip</extracomment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Next match</source>
            <extracomment>Footer: what Return does while the detail page's find field has focus</extracomment>
            <translation>Nächster Treffer</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Footer: the Keep on Top indicator's spoken name and hint</extracomment>
            <translation>Im Vordergrund halten</translation>
        </message>
        <message>
            <source>Keep on Top (%1)</source>
            <extracomment>Footer: hint of the Keep on Top indicator; %1 is the shortcut that toggles it</extracomment>
            <translation>Im Vordergrund halten (%1)</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Footer: spoken name of the keyboard cheat sheet button</extracomment>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Keyboard shortcuts (⌘?)</source>
            <extracomment>Footer: tooltip of the keyboard cheat sheet button, with the shortcut that opens it</extracomment>
            <translation>Tastenkürzel (⌘?)</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>Footer: spoken name of the settings button</extracomment>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>not saved</source>
            <extracomment>Footer: after the item count while the keyring gave no keys: this run's history is lost at quit</extracomment>
            <translation>nicht gespeichert</translation>
        </message>
        <message>
            <source>not saved: read-only folder</source>
            <extracomment>Footer: after the item count while the data folder is read-only: new copies are not saved for now</extracomment>
            <translation>nicht gespeichert: Ordner schreibgeschützt</translation>
        </message>
        <message>
            <source>not saved: disk full</source>
            <extracomment>Footer: after the item count while the disk is full: new copies are not saved for now</extracomment>
            <translation>nicht gespeichert: Datenträger voll</translation>
        </message>
        <message>
            <source>new copies not saved</source>
            <extracomment>Footer: after the item count while the history cannot be written: new copies are not saved for now</extracomment>
            <translation>neue Kopien nicht gespeichert</translation>
        </message>
        <message>
            <source>Tovanel’s data folder is read-only. New copies are kept until it can be written, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's data folder is read-only</extracomment>
            <translation>Der Datenordner von Tovanel ist schreibgeschützt. Neue Kopien werden behalten, bis er beschrieben werden kann, und gehen verloren, wenn Tovanel vorher beendet wird.</translation>
        </message>
        <message>
            <source>The disk holding Tovanel’s data folder is full. New copies are kept until there is room, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while the disk holding Tovanel's data folder is full</extracomment>
            <translation>Der Datenträger mit dem Datenordner von Tovanel ist voll. Neue Kopien werden behalten, bis wieder Platz ist, und gehen verloren, wenn Tovanel vorher beendet wird.</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history. New copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's history cannot be written for another reason</extracomment>
            <translation>Tovanel kann seinen Verlauf nicht schreiben. Neue Kopien werden behalten, bis es wieder geht, und gehen verloren, wenn Tovanel vorher beendet wird.</translation>
        </message>
    </context>
    <context>
        <name>GeneralSettingsView</name>
        <message>
            <source>Capturing. New clips are saved to your history.</source>
            <comment>General settings: subtitle of the capture switch while capture is on</comment>
            <translation>Erfassung aktiv. Neue Clips werden im Verlauf gespeichert.</translation>
        </message>
        <message>
            <source>Paused. New clips aren’t saved; your history stays put.</source>
            <comment>General settings: subtitle of the capture switch while capture is paused</comment>
            <translation>Pausiert. Neue Clips werden nicht gespeichert; Ihr Verlauf bleibt, wie er ist.</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip.</source>
            <comment>General settings: subtitle of the web search engine picker while its shortcut is unbound</comment>
            <translation>Suchmaschine für die Websuche nach einem Text-Clip.</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip (%1).</source>
            <comment>General settings: subtitle of the web search engine picker; %1 is the web search shortcut</comment>
            <translation>Suchmaschine für die Websuche nach einem Text-Clip (%1).</translation>
        </message>
        <message>
            <source>Stays on while no global shortcut is set. It’s the only way to open Tovanel.</source>
            <comment>General settings: subtitle of the tray icon switch while it is locked on</comment>
            <translation>Bleibt aktiv, solange kein globales Tastenkürzel festgelegt ist. Es ist dann der einzige Weg, Tovanel zu öffnen.</translation>
        </message>
        <message>
            <source>Keep the Tovanel icon in the tray.</source>
            <comment>General settings: subtitle of the tray icon switch</comment>
            <translation>Das Tovanel-Symbol im Tray anzeigen.</translation>
        </message>
        <message>
            <source>%1 · %2</source>
            <comment>General settings: theme picker entry; %1 is the theme's name, %2 its one-word mood</comment>
            <translation>%1 · %2</translation>
        </message>
    </context>
    <context>
        <name>GroupOperator</name>
        <message>
            <source>All</source>
            <comment>Match mode: all conditions</comment>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Any</source>
            <comment>Match mode: any condition</comment>
            <translation>Eine</translation>
        </message>
    </context>
    <context>
        <name>HotKeyRoute</name>
        <message>
            <source>Your desktop’s global shortcuts carry this shortcut, so it opens Tovanel over any window.</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop whose shortcuts portal bound it</comment>
            <translation>Die globalen Tastenkürzel Ihrer Arbeitsumgebung übernehmen dieses Tastenkürzel, daher öffnet es Tovanel über jedem Fenster.</translation>
        </message>
        <message>
            <source>On this Wayland desktop the shortcut works while an X11 window is in front. To open Tovanel over any window, bind this command to a key in your desktop’s keyboard settings:
%1</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>In dieser Wayland-Arbeitsumgebung wirkt das Tastenkürzel, solange ein X11-Fenster vorne ist. Um Tovanel über jedem Fenster zu öffnen, legen Sie diesen Befehl in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste:
%1</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own. Your desktop may ask you to confirm it.</source>
            <comment>Welcome window: the hot-key card's subtitle when the desktop's shortcuts portal carries the hot key</comment>
            <translation>Drücken Sie dieses Tastenkürzel, um Tovanel zu öffnen – klicken Sie darauf, um ein eigenes zu wählen. Ihre Arbeitsumgebung fragt eventuell nach einer Bestätigung.</translation>
        </message>
        <message>
            <source>This hotkey works over X11 windows. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <comment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>Dieses Tastenkürzel wirkt über X11-Fenstern. Um Tovanel überall zu öffnen, legen Sie „%1“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste.</translation>
        </message>
    </context>
    <context>
        <name>KeptCollections</name>
        <message>
            <source>None kept</source>
            <comment>Keep collections: no collection is kept</comment>
            <translation>Keine behalten</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>Keep collections: a collection without a name</comment>
            <translation>Ohne Titel</translation>
        </message>
        <message numerus="yes">
            <source>All %n kept</source>
            <comment>Keep collections: every collection is kept</comment>
            <translation>
                <numerusform>Alle %n behalten</numerusform>
                <numerusform>Alle %n behalten</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n kept</source>
            <comment>Keep collections: how many of the collections are kept</comment>
            <translation>
                <numerusform>%1 von %n behalten</numerusform>
                <numerusform>%1 von %n behalten</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LaunchAtLoginNote</name>
        <message>
            <source>Your compositor does not start autostart entries: add “exec tovanel” to its configuration instead.</source>
            <comment>Subtitle of the start-at-login switch (settings and welcome window) on sway and the other wlroots compositors, which do not start XDG autostart entries; keep “exec tovanel” verbatim</comment>
            <translation>Ihr Compositor startet keine Autostart-Einträge: Fügen Sie stattdessen „exec tovanel“ zu seiner Konfiguration hinzu.</translation>
        </message>
    </context>
    <context>
        <name>Lightbox</name>
        <message>
            <source>Image</source>
            <extracomment>Lightbox: fallback window title for the zoomed image panel when the pixel dimensions are unknown</extracomment>
            <translation>Bild</translation>
        </message>
        <message>
            <source>Image at full size. Press Space or Escape, or click the close button, to close; use the zoom button to resize to full window size.</source>
            <extracomment>Lightbox: accessibility label for the zoomed image panel</extracomment>
            <translation>Bild in voller Größe. Zum Schließen Leertaste oder Escape drücken oder auf die Schließen-Taste klicken; mit der Zoom-Taste auf Fenstergröße bringen.</translation>
        </message>
    </context>
    <context>
        <name>ListEmptyState</name>
        <message>
            <source>No matches for “%1”</source>
            <comment>Empty list title after a search without results</comment>
            <translation>Keine Treffer für „%1“</translation>
        </message>
        <message>
            <source>Nothing in “%1” yet</source>
            <comment>Empty list title inside an empty collection</comment>
            <translation>Noch nichts in „%1“</translation>
        </message>
        <message>
            <source>No clips match %1 yet</source>
            <comment>Empty list title inside a context scope</comment>
            <translation>Noch keine Clips passend zu %1</translation>
        </message>
        <message>
            <source>Nothing copied from %1 yet</source>
            <comment>Empty list title inside an application scope</comment>
            <translation>Noch nichts aus %1 kopiert</translation>
        </message>
        <message>
            <source>Your clipboard history is empty</source>
            <comment>Empty list title for an empty history</comment>
            <translation>Ihr Verlauf ist leer</translation>
        </message>
        <message>
            <source>No %1 yet</source>
            <comment>Empty list title under a type filter</comment>
            <translation>Noch keine %1</translation>
        </message>
        <message>
            <source>Clips matching this rule appear here automatically as you copy them.</source>
            <comment>Empty smart collection hint</comment>
            <translation>Clips, die zu dieser Regel passen, erscheinen hier automatisch, sobald Sie sie kopieren.</translation>
        </message>
        <message>
            <source>Try a different search, or clear it with Esc.</source>
            <comment>Empty list hint after a search</comment>
            <translation>Versuchen Sie eine andere Suche oder löschen Sie sie mit Esc.</translation>
        </message>
        <message>
            <source>No clips yet. Right-click any clip and choose Add to Collection.</source>
            <comment>Empty manual collection hint</comment>
            <translation>Noch keine Clips. Klicken Sie mit rechts auf einen Clip und wählen Sie „Zu Sammlung hinzufügen“.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then press %1 to find it here.</source>
            <comment>Empty history hint naming the global hot key</comment>
            <translation>Kopieren Sie etwas – Text, einen Link, ein Bild – und drücken Sie dann %1, um es hier zu finden.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here.</source>
            <comment>Empty history hint without a global hot key</comment>
            <translation>Kopieren Sie etwas – Text, einen Link, ein Bild – und öffnen Sie dann Tovanel über das Tray-Symbol, um es hier zu finden.</translation>
        </message>
        <message>
            <source>Items of this type will show up here as you copy them.</source>
            <comment>Empty list hint under a type filter</comment>
            <translation>Einträge dieses Typs erscheinen hier, sobald Sie sie kopieren.</translation>
        </message>
        <message>
            <source>Back to all clips</source>
            <comment>Empty list button leaving a collection</comment>
            <translation>Zurück zu allen Clips</translation>
        </message>
        <message>
            <source>Clear filter</source>
            <comment>Empty list button clearing the narrowing</comment>
            <translation>Filter aufheben</translation>
        </message>
        <message>
            <source>The keyring gave Tovanel no keys: this time your history is kept in memory only and is lost when Tovanel quits.</source>
            <comment>Empty history hint when the keyring gave no keys and nothing of this run is saved</comment>
            <translation>Der Schlüsselbund hat Tovanel keine Schlüssel gegeben: Diesmal wird Ihr Verlauf nur im Arbeitsspeicher gehalten und geht beim Beenden von Tovanel verloren.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then run “%1” to find it here: bind it to a key in your desktop’s keyboard settings.</source>
            <comment>Empty history hint on a Wayland desktop whose hot key is heard only over X11 windows; %1 is the command that opens Tovanel, keep it verbatim</comment>
            <translation>Kopieren Sie etwas – Text, einen Link, ein Bild – und führen Sie dann „%1“ aus, um es hier zu finden: Legen Sie den Befehl in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste.</translation>
        </message>
    </context>
    <context>
        <name>NoteEditor</name>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>NOTE</source>
            <translation>NOTIZ</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Notiz</translation>
        </message>
        <message>
            <source>Add a note — searchable</source>
            <translation>Notiz hinzufügen – durchsuchbar</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Remove note</source>
            <translation>Notiz entfernen</translation>
        </message>
    </context>
    <context>
        <name>PasteOrchestrator</name>
        <message>
            <source>Nothing to paste</source>
            <comment>Toast when Paste as Plain Text has no text (e.g. an image with no recognized text).</comment>
            <translation>Nichts zum Einfügen</translation>
        </message>
        <message>
            <source>Couldn’t load image</source>
            <comment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</comment>
            <translation>Bild konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a refused paste (Tovanel frontmost with no real target): the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>Kopiert – mit ⌘V einfügen</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a paste attempt without Accessibility: the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>Kopiert – mit ⌘V einfügen</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Toast button after a paste attempt without Accessibility: opens System Settings → Privacy &amp; Security → Accessibility so the user can grant the permission.</comment>
            <translation>Einstellungen</translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Toast confirming a clip was copied.</comment>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>Image copied</source>
            <comment>Toast confirming the image itself (not its text) was copied to the clipboard.</comment>
            <translation>Bild kopiert</translation>
        </message>
    </context>
    <context>
        <name>PasteSettings</name>
        <message>
            <source>Paste behavior</source>
            <comment>Paste settings: section title</comment>
            <translation>Einfügeverhalten</translation>
        </message>
        <message>
            <source>Paste &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>Einfügen &amp; Fenster schließen</translation>
        </message>
        <message>
            <source>Dismiss Tovanel immediately after pasting.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Tovanel sofort nach dem Einfügen ausblenden.</translation>
        </message>
        <message>
            <source>Copy &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>Kopieren &amp; Fenster schließen</translation>
        </message>
        <message>
            <source>Dismiss Tovanel after copying a clip.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Tovanel nach dem Kopieren eines Clips ausblenden.</translation>
        </message>
        <message>
            <source>Restore previous clipboard</source>
            <comment>Paste settings: row title</comment>
            <translation>Vorherige Zwischenablage wiederherstellen</translation>
        </message>
        <message>
            <source>Put back what was on the clipboard once the paste completes.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Nach dem Einfügen wieder in die Zwischenablage legen, was vorher darin war.</translation>
        </message>
        <message>
            <source>Move used clips to the top</source>
            <comment>Paste settings: row title</comment>
            <translation>Verwendete Clips nach oben verschieben</translation>
        </message>
        <message>
            <source>Copying or pasting a clip makes it the most recent item in history.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Ein kopierter oder eingefügter Clip wird zum neuesten Eintrag im Verlauf.</translation>
        </message>
        <message>
            <source>Formatting</source>
            <comment>Paste settings: section title</comment>
            <translation>Formatierung</translation>
        </message>
        <message>
            <source>Preserve formatting &amp; inline images</source>
            <comment>Paste settings: row title</comment>
            <translation>Formatierung &amp; eingebettete Bilder beibehalten</translation>
        </message>
        <message>
            <source>Paste clips with their original formatting and inline images. When off, Tovanel pastes plain text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Clips mit ihrer ursprünglichen Formatierung und eingebetteten Bildern einfügen. Wenn aus, fügt Tovanel reinen Text ein.</translation>
        </message>
        <message>
            <source>Trim whitespace</source>
            <comment>Paste settings: row title</comment>
            <translation>Leerraum entfernen</translation>
        </message>
        <message>
            <source>Strip spaces and line breaks from the start and end of text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Leerzeichen und Zeilenumbrüche am Anfang und Ende von Text entfernen.</translation>
        </message>
        <message>
            <source>Straighten smart quotes</source>
            <comment>Paste settings: row title</comment>
            <translation>Typografische Anführungszeichen vereinfachen</translation>
        </message>
        <message>
            <source>Convert “curly” quotes, dashes, and ellipses to plain ASCII.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>„Typografische“ Anführungszeichen, Gedankenstriche und Auslassungspunkte in einfaches ASCII umwandeln.</translation>
        </message>
    </context>
    <context>
        <name>PermissionsService</name>
        <message>
            <source>Tovanel can’t type the paste keys</source>
            <comment>Title of the note shown when pasting cannot type the paste keys</comment>
            <translation>Tovanel kann die Einfügetasten nicht senden</translation>
        </message>
        <message>
            <source>Pasting needs an X11 session with the XTest extension. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys</comment>
            <translation>Zum Einfügen ist eine X11-Sitzung mit der XTest-Erweiterung nötig. Der Eintrag liegt in der Zwischenablage: Fügen Sie ihn mit Ctrl+V ein.</translation>
        </message>
        <message>
            <source>Pasting into Wayland windows needs a desktop that offers virtual keyboards. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys into a Wayland window</comment>
            <translation>Zum Einfügen in Wayland-Fenster ist eine Arbeitsumgebung nötig, die virtuelle Tastaturen anbietet. Der Eintrag liegt in der Zwischenablage: Fügen Sie ihn mit Ctrl+V ein.</translation>
        </message>
    </context>
    <context>
        <name>PopupHeader</name>
        <message>
            <source>Search clipboard history</source>
            <extracomment>Accessibility label of the popup's search field</extracomment>
            <translation>Zwischenablage-Verlauf durchsuchen</translation>
        </message>
        <message>
            <source>Clear search</source>
            <extracomment>Tooltip and accessibility label of the search field's clear button</extracomment>
            <translation>Suche löschen</translation>
        </message>
        <message>
            <source>Search clipboard…</source>
            <extracomment>Placeholder of the popup's search field; the panel finds the field by this text</extracomment>
            <translation>Verlauf durchsuchen …</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcut</name>
        <message>
            <source>Copy selected item</source>
            <translation>Ausgewählten Eintrag kopieren</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <translation>Löschen widerrufen</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <translation>Anheften oder lösen</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <translation>Notiz hinzufügen oder bearbeiten</translation>
        </message>
        <message>
            <source>Edit content</source>
            <translation>Inhalt bearbeiten</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <translation>Sammlungsmenü</translation>
        </message>
        <message>
            <source>Search the web</source>
            <translation>Im Web suchen</translation>
        </message>
        <message>
            <source>All items</source>
            <translation>Alle Einträge</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Text</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Bilder</translation>
        </message>
        <message>
            <source>Links</source>
            <translation>Links</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Dateien</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Farben</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Code</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <translation>Raster- oder Listenansicht</translation>
        </message>
        <message>
            <source>Open details</source>
            <translation>Details öffnen</translation>
        </message>
        <message>
            <source>Delete item</source>
            <translation>Eintrag löschen</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Zu Sammlung hinzufügen</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>In Datei speichern</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Teilen</translation>
        </message>
        <message>
            <source>New collection</source>
            <translation>Neue Sammlung</translation>
        </message>
        <message>
            <source>Show item actions</source>
            <translation>Eintragsaktionen anzeigen</translation>
        </message>
        <message>
            <source>Close the popup</source>
            <translation>Popup schließen</translation>
        </message>
        <message>
            <source>Find next match</source>
            <translation>Nächsten Treffer finden</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>Im Clip suchen</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <translation>Vorherige Sammlung</translation>
        </message>
        <message>
            <source>Next collection</source>
            <translation>Nächste Sammlung</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <translation>Nach aktueller App filtern</translation>
        </message>
        <message>
            <source>Move selection up</source>
            <translation>Auswahl nach oben</translation>
        </message>
        <message>
            <source>Move selection down</source>
            <translation>Auswahl nach unten</translation>
        </message>
        <message>
            <source>Move selection left</source>
            <translation>Auswahl nach links</translation>
        </message>
        <message>
            <source>Move selection right</source>
            <translation>Auswahl nach rechts</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Im Vordergrund halten</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Alle auswählen</translation>
        </message>
        <message>
            <source>Open or reveal</source>
            <comment>Shortcuts settings row title of the web-search chord while web search is off: it still opens links and reveals files</comment>
            <translation>Öffnen oder zeigen</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcutRecorder</name>
        <message>
            <source>Taken: %1</source>
            <extracomment>Shortcut recorder refusal: the chord is already used; %1 names what uses it</extracomment>
            <translation>Belegt: %1</translation>
        </message>
        <message>
            <source>Add ⌘, ⌃, or ⌥</source>
            <extracomment>Shortcut recorder refusal: the chord needs a modifier key</extracomment>
            <translation>⌘, ⌃ oder ⌥ hinzufügen</translation>
        </message>
        <message>
            <source>⌘1–9 paste clips</source>
            <extracomment>Shortcut recorder refusal: those chords paste the numbered recent and pinned clips</extracomment>
            <translation>⌘1–9 fügen Clips ein</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Keyboard cheat sheet title, named in a shortcut recorder refusal</extracomment>
            <translation>Tastenkürzel</translation>
        </message>
    </context>
    <context>
        <name>PortalHotKeyBinding</name>
        <message>
            <source>Show or hide Tovanel</source>
            <comment>The description of Tovanel's hot key in the desktop's global shortcuts settings</comment>
            <translation>Tovanel ein- oder ausblenden</translation>
        </message>
    </context>
    <context>
        <name>PrivacySettings</name>
        <message>
            <source>Safety</source>
            <comment>Privacy settings: section title</comment>
            <translation>Sicherheit</translation>
        </message>
        <message>
            <source>Ignore password managers</source>
            <comment>Privacy settings: row title</comment>
            <translation>Passwort-Manager ignorieren</translation>
        </message>
        <message>
            <source>Skip anything copied from 1Password, the keyring &amp; similar.</source>
            <comment>Privacy settings: subtitle (the original names Keychain; on this desktop the keyring)</comment>
            <translation>Nichts übernehmen, was aus 1Password, dem Schlüsselbund &amp; Ähnlichem kopiert wurde.</translation>
        </message>
        <message>
            <source>Blur sensitive data</source>
            <comment>Privacy settings: row title</comment>
            <translation>Sensible Daten verschleiern</translation>
        </message>
        <message>
            <source>Mask card numbers and tokens in previews.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>Kartennummern und Tokens in Vorschauen maskieren.</translation>
        </message>
        <message>
            <source>Blur secrets in links</source>
            <comment>Privacy settings: row title</comment>
            <translation>Geheimnisse in Links verschleiern</translation>
        </message>
        <message>
            <source>Also blur secrets detected inside a link’s URL.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>Auch in der URL eines Links erkannte Geheimnisse verschleiern.</translation>
        </message>
        <message>
            <source>Clear history when your screen locks</source>
            <comment>Privacy settings: row title (the original reads "when your Mac locks")</comment>
            <translation>Verlauf löschen, wenn der Bildschirm gesperrt wird</translation>
        </message>
        <message>
            <source>Deletes all clips each time your screen locks, keeping pinned clips, annotated clips, and clips in a manual collection.</source>
            <comment>Privacy settings: subtitle (the original names the Mac)</comment>
            <translation>Löscht bei jeder Bildschirmsperre alle Clips; angeheftete Clips, Clips mit Notiz und Clips in einer manuellen Sammlung bleiben erhalten.</translation>
        </message>
        <message>
            <source>Clear history every time your screen locks?</source>
            <comment>Privacy settings: confirmation title (the original names the Mac)</comment>
            <translation>Verlauf bei jeder Bildschirmsperre löschen?</translation>
        </message>
        <message>
            <source>Your history is deleted each time your screen locks. Pinned clips, annotated clips, and clips in a manual collection are kept. This can’t be undone.</source>
            <comment>Privacy settings: confirmation message (the original names the Mac)</comment>
            <translation>Ihr Verlauf wird bei jeder Bildschirmsperre gelöscht. Angeheftete Clips, Clips mit Notiz und Clips in einer manuellen Sammlung bleiben erhalten. Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Turn On</source>
            <comment>Privacy settings: confirmation button that turns the lock wipe on</comment>
            <translation>Einschalten</translation>
        </message>
        <message>
            <source>On — everything but pinned, annotated, and manual-collection clips is erased at every lock, and can’t be recovered.</source>
            <comment>Privacy settings: red caption while the lock wipe is on</comment>
            <translation>Ein – alles außer angehefteten, kommentierten und manuell gesammelten Clips wird bei jeder Sperre gelöscht und kann nicht wiederhergestellt werden.</translation>
        </message>
    </context>
    <context>
        <name>RecognizedTextPanel</name>
        <message>
            <source>Recognized text</source>
            <extracomment>Detail OCR section header: the text recognized from an image</extracomment>
            <translation>Erkannter Text</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail OCR editor: finish editing the recognized text</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>No text recognized yet.</source>
            <translation>Noch kein Text erkannt.</translation>
        </message>
        <message>
            <source>Recognize text</source>
            <extracomment>Detail (image clip): run OCR to recognize text in the image</extracomment>
            <translation>Text erkennen</translation>
        </message>
        <message>
            <source>Edit text</source>
            <extracomment>Detail: edit/correct the recognized (OCR) text</extracomment>
            <translation>Text bearbeiten</translation>
        </message>
    </context>
    <context>
        <name>RowActionsMenu</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Row menu (file clip): show the file in the file manager</comment>
            <translation>Im Dateimanager zeigen</translation>
        </message>
    </context>
    <context>
        <name>RowMenu</name>
        <message>
            <source>Add to Collection</source>
            <comment>Row menu: submenu of the manual collections.</comment>
            <translation>Zu Sammlung hinzufügen</translation>
        </message>
        <message>
            <source>Choose Collection…</source>
            <comment>Row menu: open the searchable add-to-collection picker.</comment>
            <translation>Sammlung wählen …</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <comment>Row menu: a new manual collection holding the clip.</comment>
            <translation>Neue Sammlung …</translation>
        </message>
        <message>
            <source>Open Details</source>
            <comment>Row menu: open the clip's detail page.</comment>
            <translation>Details öffnen</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>paste this clip into the previous app</comment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Paste OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>Erkannten Text einfügen</translation>
        </message>
        <message>
            <source>Paste as Plain Text</source>
            <comment>this clip's raw text, no formatting</comment>
            <translation>Als reinen Text einfügen</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n Clips</source>
            <extracomment>Row menu, bulk copy. %n = count</extracomment>
            <translation>
                <numerusform>%n Clip kopieren</numerusform>
                <numerusform>%n Clips kopieren</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row menu: copy.</comment>
            <translation>Kopieren</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n as Plain Text</source>
            <extracomment>raw text, no rich payload; %n = count</extracomment>
            <translation>
                <numerusform>%n als reinen Text kopieren</numerusform>
                <numerusform>%n als reinen Text kopieren</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>Erkannten Text kopieren</translation>
        </message>
        <message>
            <source>Copy as Plain Text</source>
            <comment>raw text, no rich payload</comment>
            <translation>Als reinen Text kopieren</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <comment>Row menu: edit the clip's content.</comment>
            <translation>Inhalt bearbeiten</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n Clips</source>
            <extracomment>Row menu, bulk pin. %n = count</extracomment>
            <translation>
                <numerusform>%n Clip anheften</numerusform>
                <numerusform>%n Clips anheften</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n Clips</source>
            <extracomment>Row menu, bulk unpin. %n = count</extracomment>
            <translation>
                <numerusform>%n Clip lösen</numerusform>
                <numerusform>%n Clips lösen</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row menu: unpin the clip.</comment>
            <translation>Lösen</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row menu: pin the clip.</comment>
            <translation>Anheften</translation>
        </message>
        <message>
            <source>Move to Top</source>
            <comment>Row menu: move the pinned clip to the top.</comment>
            <translation>Ganz nach oben</translation>
        </message>
        <message>
            <source>Move Up</source>
            <comment>Row menu: move the pinned clip up one place.</comment>
            <translation>Nach oben</translation>
        </message>
        <message>
            <source>Move Down</source>
            <comment>Row menu: move the pinned clip down one place.</comment>
            <translation>Nach unten</translation>
        </message>
        <message>
            <source>Move to Bottom</source>
            <comment>Row menu: move the pinned clip to the bottom.</comment>
            <translation>Ganz nach unten</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <comment>Row menu: edit the clip's note.</comment>
            <translation>Notiz bearbeiten …</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <comment>Row menu: add a note to the clip.</comment>
            <translation>Notiz hinzufügen …</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips…</source>
            <extracomment>Row menu, bulk save to a file the user picks. %n = count</extracomment>
            <translation>
                <numerusform>%n Clip speichern …</numerusform>
                <numerusform>%n Clips speichern …</numerusform>
            </translation>
        </message>
        <message>
            <source>Save to File…</source>
            <comment>to a file the user picks</comment>
            <translation>In Datei speichern …</translation>
        </message>
        <message numerus="yes">
            <source>Share %n Clips</source>
            <extracomment>Row menu, bulk share. %n = count</extracomment>
            <translation>
                <numerusform>%n Clip teilen</numerusform>
                <numerusform>%n Clips teilen</numerusform>
            </translation>
        </message>
        <message>
            <source>Share</source>
            <comment>Apple-Share this clip</comment>
            <translation>Teilen</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n Clips</source>
            <extracomment>Row menu, bulk delete. %n = count</extracomment>
            <translation>
                <numerusform>%n Clip löschen</numerusform>
                <numerusform>%n Clips löschen</numerusform>
            </translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Row menu: delete the clip.</comment>
            <translation>Löschen</translation>
        </message>
    </context>
    <context>
        <name>RuleBuilderSection</name>
        <message>
            <source>Match</source>
            <extracomment>Rule builder: the words before the all/any picker.</extracomment>
            <translation>Auf</translation>
        </message>
        <message>
            <source>of these conditions:</source>
            <extracomment>Rule builder: the words after the all/any picker.</extracomment>
            <translation>dieser Bedingungen zutreffen:</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>Bedingung hinzufügen</translation>
        </message>
    </context>
    <context>
        <name>RuleChipLabels</name>
        <message>
            <source>contains “%1”</source>
            <extracomment>Collections rule chip: content contains the quoted text. %1 is user text.</extracomment>
            <translation>enthält „%1“</translation>
        </message>
        <message>
            <source>not </source>
            <extracomment>Collections rule chip negation prefix; precedes 'contains', 'regex', etc.</extracomment>
            <translation>nicht </translation>
        </message>
        <message>
            <source>%1contains “%2”</source>
            <extracomment>Collections rule chip: [not] contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1enthält „%2“</translation>
        </message>
        <message>
            <source>%1regex /%2/</source>
            <extracomment>Collections rule chip: [not] matches a regex. %1 = negation prefix, %2 = the verbatim (untrimmed) pattern.</extracomment>
            <translation>%1Regex /%2/</translation>
        </message>
        <message>
            <source>%1note contains “%2”</source>
            <extracomment>Collections rule chip: [not] the note contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1Notiz enthält „%2“</translation>
        </message>
        <message>
            <source>%1type: %2</source>
            <extracomment>Collections rule chip: [not] the content type is X. %1 = negation prefix, %2 = type name.</extracomment>
            <translation>%1Typ: %2</translation>
        </message>
        <message>
            <source>%1from %2</source>
            <extracomment>Collections rule chip: [not] the clip came from app X. %1 = negation prefix, %2 = app name.</extracomment>
            <translation>%1aus %2</translation>
        </message>
        <message>
            <source>has no note</source>
            <extracomment>Collections rule chip: the clip carries no note (the negated 'has a note' condition).</extracomment>
            <translation>hat keine Notiz</translation>
        </message>
    </context>
    <context>
        <name>SQLiteHistoryStore</name>
        <message>
            <source>%1 clip (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of one item is missing, e.g. "1 clip (Image)"</extracomment>
            <translation>%1 Clip (%2)</translation>
        </message>
        <message>
            <source>%1 clips (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of some items is missing, e.g. "4 clips (Image and Text)"</extracomment>
            <translation>%1 Clips (%2)</translation>
        </message>
    </context>
    <context>
        <name>ScopeBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>The scope bar's chip or pill of a collection that has no name.</extracomment>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>The scope bar's pill of a context that takes the whole history.</extracomment>
            <translation>Alle Clips</translation>
        </message>
        <message>
            <source>Switch to All Clips</source>
            <extracomment>The scope bar's ✕ button and scope chip: leaves the application or context scope.</extracomment>
            <translation>Zu allen Clips wechseln</translation>
        </message>
        <message>
            <source>Switch to All Clips (%1)</source>
            <extracomment>Hint of the scope bar's ✕ button; %1 is the scope shortcut, e.g. ⌘B.</extracomment>
            <translation>Zu allen Clips wechseln (%1)</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope bar's edit handle and source pills when the application has a saved context.</extracomment>
            <translation>Kontext bearbeiten</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope bar's edit handle and source pills when the application has no context yet.</extracomment>
            <translation>Kontext einrichten …</translation>
        </message>
        <message>
            <source>Edit Context (%1)</source>
            <extracomment>Hint of the scope bar's edit handle and pills; %1 is the shifted scope shortcut, e.g. ⇧⌘B.</extracomment>
            <translation>Kontext bearbeiten (%1)</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>Hint of a scope bar chip that removes its collection or kind narrowing; %1 is its name.</extracomment>
            <translation>%1 entfernen</translation>
        </message>
        <message numerus="yes">
            <source>%n sources</source>
            <extracomment>The scope bar's summary chip when the popup is too narrow for its chips or pills.</extracomment>
            <translation>
                <numerusform>%n Quelle</numerusform>
                <numerusform>%n Quellen</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SettingsFileNotices</name>
        <message>
            <source>Tovanel’s settings were reset</source>
            <extracomment>Title of the desktop notification shown after start-up when the settings file could not be read.</extracomment>
            <translation>Die Einstellungen von Tovanel wurden zurückgesetzt</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset; the old file was kept as %1.</source>
            <extracomment>Body of the settings-reset notification; %1 is the path the unreadable file was renamed to.</extracomment>
            <translation>Die Einstellungen von Tovanel konnten nicht gelesen werden und wurden zurückgesetzt; die alte Datei wurde als %1 aufbewahrt.</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset. The file %1 could not be moved aside, so changes to settings won’t be saved.</source>
            <extracomment>Body of the settings-reset notification when the unreadable file could not be renamed either; %1 is its path.</extracomment>
            <translation>Die Einstellungen von Tovanel konnten nicht gelesen werden und wurden zurückgesetzt. Die Datei %1 konnte nicht beiseitegelegt werden, daher werden Änderungen an den Einstellungen nicht gespeichert.</translation>
        </message>
        <message>
            <source>Tovanel can’t save its settings</source>
            <extracomment>Title of the desktop notification shown when a change of settings could not be written to disk.</extracomment>
            <translation>Tovanel kann seine Einstellungen nicht speichern</translation>
        </message>
        <message>
            <source>Changes to settings apply until Tovanel quits but could not be written to %1.</source>
            <extracomment>Body of the notification when settings cannot be saved; %1 is the settings file's path.</extracomment>
            <translation>Änderungen an den Einstellungen gelten, bis Tovanel beendet wird, konnten aber nicht in %1 geschrieben werden.</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>General</source>
            <comment>Settings tab: general options</comment>
            <translation>Allgemein</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Settings tab: keyboard shortcuts</comment>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>Settings tab: paste behaviour</comment>
            <translation>Einfügen</translation>
        </message>
        <message>
            <source>Storage</source>
            <comment>Settings tab: history storage and backups</comment>
            <translation>Speicher</translation>
        </message>
        <message>
            <source>Privacy</source>
            <comment>Settings tab: privacy options</comment>
            <translation>Datenschutz</translation>
        </message>
        <message>
            <source>About</source>
            <comment>Settings tab: version and updates</comment>
            <translation>Über</translation>
        </message>
        <message>
            <source>%1 (build %2)</source>
            <comment>Settings footer: version with build number</comment>
            <translation>%1 (Build %2)</translation>
        </message>
    </context>
    <context>
        <name>SettingsView</name>
        <message>
            <source>Tovanel %1</source>
            <comment>Settings footer: the application's version</comment>
            <translation>Tovanel %1</translation>
        </message>
    </context>
    <context>
        <name>SharePicker</name>
        <message>
            <source>Copy</source>
            <comment>Share picker: copy the shared clips to the clipboard</comment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Send by Email…</source>
            <comment>Share picker: hand the shared clips to the mail program</comment>
            <translation>Per E-Mail senden …</translation>
        </message>
        <message>
            <source>Email needs a mail program</source>
            <comment>Share picker: entry that cannot be chosen, in place of Send by Email… on a desktop without a mail program</comment>
            <translation>Für E-Mail wird ein Mailprogramm benötigt</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsSettings</name>
        <message>
            <source>Open clipboard history</source>
            <comment>Shortcuts settings: row title of the global hot key</comment>
            <translation>Zwischenablage-Verlauf öffnen</translation>
        </message>
        <message>
            <source>Click to record a new shortcut.</source>
            <comment>Shortcuts settings: subtitle of the global hot key</comment>
            <translation>Klicken, um ein neues Tastenkürzel aufzunehmen.</translation>
        </message>
        <message>
            <source>Number shortcuts from any app</source>
            <comment>Shortcuts settings: row title of the switch that lets the numbered chords work in other apps</comment>
            <translation>Zifferntasten aus jeder App</translation>
        </message>
        <message>
            <source>Paste recent item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Letzten Eintrag einfügen</translation>
        </message>
        <message>
            <source>Paste pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Angehefteten Eintrag einfügen</translation>
        </message>
        <message>
            <source>Paste selected item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Ausgewählten Eintrag einfügen</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Als reinen Text einfügen</translation>
        </message>
        <message>
            <source>Pastes the clip’s text only (for an image, its recognized text).</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Fügt nur den Text des Clips ein (bei einem Bild den erkannten Text).</translation>
        </message>
        <message>
            <source>Paste image to terminal</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Bild ins Terminal einfügen</translation>
        </message>
        <message>
            <source>Send a copied image to terminal tools.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Ein kopiertes Bild an Terminal-Programme senden.</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>Als reinen Text kopieren</translation>
        </message>
        <message>
            <source>Copies the clip without formatting (for an image, its recognized text). Its chord is the Copy shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Kopiert den Clip ohne Formatierung (bei einem Bild den erkannten Text). Das Kürzel ist das Kopierkürzel plus ⇧.</translation>
        </message>
        <message>
            <source>Save the selected clip as a file: an image as a picture, otherwise as text.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den ausgewählten Clip als Datei speichern: ein Bild als Bilddatei, sonst als Text.</translation>
        </message>
        <message>
            <source>Restore the most recently deleted clip.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den zuletzt gelöschten Clip wiederherstellen.</translation>
        </message>
        <message>
            <source>Annotate the selected clip, or the one open in detail.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den ausgewählten Clip oder den in der Detailansicht geöffneten mit einer Notiz versehen.</translation>
        </message>
        <message>
            <source>Edit a clip’s content, or an image’s recognized text, on its details page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den Inhalt eines Clips oder den erkannten Text eines Bildes auf seiner Detailseite bearbeiten.</translation>
        </message>
        <message>
            <source>Marks every clip shown by the current search and filters; ⇧↑↓ extends the selection row by row.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Markiert alle Clips, die die aktuelle Suche und die Filter zeigen; ⇧↑↓ erweitert die Auswahl zeilenweise.</translation>
        </message>
        <message>
            <source>Reorder pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Angehefteten Eintrag umordnen</translation>
        </message>
        <message>
            <source>Move the selected pin up or down.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den ausgewählten angehefteten Clip nach oben oder unten verschieben.</translation>
        </message>
        <message>
            <source>Reorder by 5</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Um 5 umordnen</translation>
        </message>
        <message>
            <source>Move the selected pin 5 slots at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den ausgewählten angehefteten Clip um 5 Plätze auf einmal verschieben.</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>An Anfang / Ende heften</translation>
        </message>
        <message>
            <source>Jump the selected pin to either end.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den ausgewählten angehefteten Clip an eines der Enden setzen.</translation>
        </message>
        <message>
            <source>Works exactly like ↑.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Wirkt genau wie ↑.</translation>
        </message>
        <message>
            <source>Works exactly like ↓. Add ⌥ to jump 5 rows, or ⌘ to page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Wirkt genau wie ↓. Mit ⌥ um 5 Zeilen springen, mit ⌘ seitenweise.</translation>
        </message>
        <message>
            <source>Works exactly like →. Opens the selected clip’s details; in the grid, one cell right.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Wirkt genau wie →. Öffnet die Details des ausgewählten Clips; im Raster eine Zelle nach rechts.</translation>
        </message>
        <message>
            <source>Works exactly like ←. Back from the details page (Esc goes back too); in the grid, one cell left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Wirkt genau wie ←. Zurück von der Detailseite (auch mit Esc); im Raster eine Zelle nach links.</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Um 5 Einträge springen</translation>
        </message>
        <message>
            <source>Skip up or down 5 rows at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Um 5 Zeilen auf einmal nach oben oder unten springen.</translation>
        </message>
        <message>
            <source>Jump to top / end</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Zum Anfang / Ende springen</translation>
        </message>
        <message>
            <source>Works in list and grid.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Funktioniert in Liste und Raster.</translation>
        </message>
        <message>
            <source>Step to the previous collection; from the first returns to All.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Zur vorherigen Sammlung wechseln; von der ersten zurück zu „Alle“.</translation>
        </message>
        <message>
            <source>Step to the next collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Zur nächsten Sammlung wechseln.</translation>
        </message>
        <message>
            <source>Close the popup from anywhere. Esc backs out one level at a time and closes it only when nothing is left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Das Popup von überall aus schließen. Esc geht jeweils eine Ebene zurück und schließt es erst, wenn nichts mehr übrig ist.</translation>
        </message>
        <message>
            <source>Open the clip’s actions menu.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Das Aktionsmenü des Clips öffnen.</translation>
        </message>
        <message>
            <source>Copy, or send by email.</source>
            <comment>Shortcuts settings: subtitle of the share shortcut, naming the share menu's choices (the original reads "Messages, Mail, AirDrop &amp; more.")</comment>
            <translation>Kopieren oder per E-Mail senden.</translation>
        </message>
        <message>
            <source>Open the Collections dropdown; while it’s open, ⌘1–9 pick a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Das Sammlungsmenü öffnen; solange es offen ist, wählen ⌘1–9 eine Sammlung.</translation>
        </message>
        <message>
            <source>Creates a new collection from the clipboard list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Erstellt eine neue Sammlung aus der Clip-Liste.</translation>
        </message>
        <message>
            <source>Add the selected clip to a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Den ausgewählten Clip zu einer Sammlung hinzufügen.</translation>
        </message>
        <message>
            <source>Shortcut help</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Kürzel-Hilfe</translation>
        </message>
        <message>
            <source>Show the keyboard cheat sheet.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Die Tastenkürzel-Übersicht anzeigen.</translation>
        </message>
        <message>
            <source>Shows the app you’re pasting to: its clips, or its context. Press again to show everything.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Zeigt die App, in die Sie einfügen: ihre Clips oder ihren Kontext. Erneut drücken, um alles zu zeigen.</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>Kontext bearbeiten</translation>
        </message>
        <message>
            <source>Opens the context editor for that app. Its chord is the filter shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Öffnet den Kontext-Editor für diese App. Das Kürzel ist das Filterkürzel plus ⇧.</translation>
        </message>
        <message>
            <source>Switch images, files &amp; colors between grid and list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Bilder, Dateien &amp; Farben zwischen Raster und Liste umschalten.</translation>
        </message>
        <message>
            <source>Step through the search’s matches inside an open clip. Add ⇧ to step back.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Durch die Treffer der Suche in einem geöffneten Clip gehen. Mit ⇧ zurück.</translation>
        </message>
        <message>
            <source>Search inside the open clip — the list keeps its own search.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Im geöffneten Clip suchen – die Liste behält ihre eigene Suche.</translation>
        </message>
        <message>
            <source>Global</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Global</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Im Vordergrund halten</translation>
        </message>
        <message>
            <source>Paste &amp; manage</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Einfügen &amp; verwalten</translation>
        </message>
        <message>
            <source>Browse</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Durchsuchen</translation>
        </message>
        <message>
            <source>Filters</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Filter</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle without a working global shortcut</comment>
            <translation>Das Fenster bleibt bei Klicks und beim Einfügen offen. Zum Schließen Esc drücken.</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press %1 to move the cursor back to where you’re pasting, or Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle; %1 is the global shortcut, e.g. ⌥Space</comment>
            <translation>Das Fenster bleibt bei Klicks und beim Einfügen offen. Drücken Sie %1, um den Cursor dorthin zurückzubringen, wo Sie einfügen, oder Esc zum Schließen.</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 copy the numbered clips while you work in another app — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return copies</comment>
            <translation>Wenn „Im Vordergrund halten“ aktiv ist, kopieren ⌘1–9 und ⌃1–9 die nummerierten Clips, während Sie in einer anderen App arbeiten – vor deren eigenen Kürzeln.</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 paste the numbered clips into the app you’re typing in — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return pastes</comment>
            <translation>Wenn „Im Vordergrund halten“ aktiv ist, fügen ⌘1–9 und ⌃1–9 die nummerierten Clips in die App ein, in der Sie schreiben – vor deren eigenen Kürzeln.</translation>
        </message>
        <message>
            <source>Opens a link or reveals a file in your file manager — web search is turned off in General.</source>
            <comment>Shortcuts settings: webSearch subtitle while web search is off (the original names Finder)</comment>
            <translation>Öffnet einen Link oder zeigt eine Datei im Dateimanager – die Websuche ist unter „Allgemein“ ausgeschaltet.</translation>
        </message>
        <message>
            <source>Opens a link, reveals a file in your file manager, or searches the web for any other clip, in the list and on the details page.</source>
            <comment>Shortcuts settings: webSearch subtitle (the original names Finder)</comment>
            <translation>Öffnet einen Link, zeigt eine Datei im Dateimanager oder sucht im Web nach jedem anderen Clip, in der Liste und auf der Detailseite.</translation>
        </message>
        <message>
            <source>This shortcut is already taken by another app, so it won’t open Tovanel. Record a different one.</source>
            <comment>Shortcuts settings: warning under the global shortcut while another program holds it</comment>
            <translation>Dieses Tastenkürzel belegt bereits eine andere App, daher öffnet es Tovanel nicht. Nehmen Sie ein anderes auf.</translation>
        </message>
        <message>
            <source>Also takes Backspace, Delete, or another ⌘/⌃/⌥ chord.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Nimmt auch Backspace, Entf oder ein anderes Kürzel mit ⌘/⌃/⌥ an.</translation>
        </message>
        <message>
            <source>Click a shortcut to change it. Press Backspace while recording to clear one.</source>
            <comment>Shortcuts settings: footer hint</comment>
            <translation>Klicken Sie auf ein Tastenkürzel, um es zu ändern. Drücken Sie während der Aufnahme Backspace, um es zu entfernen.</translation>
        </message>
        <message>
            <source>On this Wayland desktop they work only while an X11 window has the keyboard.</source>
            <comment>Shortcuts settings: added to the number-shortcuts subtitle in a Wayland session, where these keys are heard over X11 (XWayland) windows only</comment>
            <translation>In dieser Wayland-Arbeitsumgebung wirken sie nur, solange ein X11-Fenster die Tastatur hat.</translation>
        </message>
    </context>
    <context>
        <name>SidePreview</name>
        <message>
            <source>Details</source>
            <extracomment>Side preview footer: what the key cap beside it opens</extracomment>
            <translation>Details</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>Window title of the card beside the popup that previews the pointed item, as window lists name it</extracomment>
            <translation>Vorschau</translation>
        </message>
        <message numerus="yes">
            <source>%n chars</source>
            <extracomment>Side-preview footer: text size in characters; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n Zeichen</numerusform>
                <numerusform>%n Zeichen</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n words</source>
            <extracomment>Side-preview footer: text size in words; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n Wort</numerusform>
                <numerusform>%n Wörter</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n lines</source>
            <extracomment>Side-preview footer: code size in lines; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n Zeile</numerusform>
                <numerusform>%n Zeilen</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SmartFolderRow</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>Ohne Titel</translation>
        </message>
        <message>
            <source>%1 filter</source>
            <extracomment>VoiceOver label for a collection row: '&lt;name&gt; filter'.</extracomment>
            <translation>Filter %1</translation>
        </message>
        <message>
            <source>%1 items</source>
            <extracomment>VoiceOver value: number of clips in a collection.</extracomment>
            <translation>%1 Einträge</translation>
        </message>
    </context>
    <context>
        <name>SpokenKeys</name>
        <message>
            <source>Escape</source>
            <comment>Screen reader: spoken name of the Escape key, glyph or spelled. A KEY NAME, not the verb — screen readers speak key names in the user's language.</comment>
            <translation>Escape</translation>
        </message>
        <message>
            <source>Control</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Steuerung</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Umschalt</translation>
        </message>
        <message>
            <source>Super</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Super</translation>
        </message>
        <message>
            <source>Return</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Eingabe</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Screen reader: spoken name of the Delete key: the key's name, NOT the delete action.</comment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Pfeil nach oben</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Pfeil nach unten</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Pfeil nach links</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Pfeil nach rechts</translation>
        </message>
    </context>
    <context>
        <name>SpokenLabels</name>
        <message>
            <source>%1: %2</source>
            <comment>Screen reader footer hint joining a verb and its spoken key, e.g. 'Paste: Return'.</comment>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Return pastes. Right Arrow shows details. %1 removes. %2 copies. %3 pins or unpins. %4 adds a note.</source>
            <comment>Screen reader hint for a list row: available actions. %1/%2/%3/%4 are spoken delete/copy/pin/note shortcuts.</comment>
            <translation>Eingabe fügt ein. Pfeil nach rechts zeigt Details. %1 entfernt. %2 kopiert. %3 heftet an oder löst. %4 fügt eine Notiz hinzu.</translation>
        </message>
        <message>
            <source>just now</source>
            <comment>Screen reader relative time for a clip copied moments ago.</comment>
            <translation>gerade eben</translation>
        </message>
        <message>
            <source>from %1</source>
            <comment>Screen reader row label fragment: the app a clip came from. %1 is the app name.</comment>
            <translation>aus %1</translation>
        </message>
        <message>
            <source>pinned</source>
            <comment>Screen reader row label fragment: the clip is pinned.</comment>
            <translation>angeheftet</translation>
        </message>
        <message>
            <source>has note</source>
            <comment>Screen reader row label fragment: the clip has a note.</comment>
            <translation>hat Notiz</translation>
        </message>
        <message>
            <source>recognized text available</source>
            <comment>Screen reader row label fragment: an image with OCR text.</comment>
            <translation>erkannter Text vorhanden</translation>
        </message>
        <message>
            <source>video</source>
            <comment>Screen reader row label fragment: the file is a movie.</comment>
            <translation>Video</translation>
        </message>
    </context>
    <context>
        <name>StackedIdentityStrip</name>
        <message>
            <source>Add note</source>
            <translation>Notiz hinzufügen</translation>
        </message>
        <message>
            <source>Edit note</source>
            <translation>Notiz bearbeiten</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>StorageDeletePlan</name>
        <message>
            <source>This can’t be undone.</source>
            <comment>Delete clips confirmation: message when nothing is spared</comment>
            <translation>Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message numerus="yes">
            <source>%n clips are kept by your keep rules. This can’t be undone.</source>
            <comment>Delete clips confirmation: how many clips of the range the keep rules spare</comment>
            <translation>
                <numerusform>%n Clip bleibt durch Ihre Behalten-Regeln erhalten. Dies kann nicht rückgängig gemacht werden.</numerusform>
                <numerusform>%n Clips bleiben durch Ihre Behalten-Regeln erhalten. Dies kann nicht rückgängig gemacht werden.</numerusform>
            </translation>
        </message>
        <message>
            <source>No clips match this selection.</source>
            <comment>Delete clips: count line when the selection is empty</comment>
            <translation>Keine Clips passen zu dieser Auswahl.</translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips.</source>
            <comment>Delete clips: count line</comment>
            <translation>
                <numerusform>Entfernt %n Clip.</numerusform>
                <numerusform>Entfernt %n Clips.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips · keeps %1.</source>
            <comment>Delete clips: count line with the clips the keep rules spare</comment>
            <translation>
                <numerusform>Entfernt %n Clip · behält %1.</numerusform>
                <numerusform>Entfernt %n Clips · behält %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips?</source>
            <comment>Delete clips confirmation title: images only</comment>
            <translation>
                <numerusform>%n Bild-Clip löschen?</numerusform>
                <numerusform>%n Bild-Clips löschen?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips (%1)?</source>
            <comment>Delete clips confirmation title: images only, with the space freed</comment>
            <translation>
                <numerusform>%n Bild-Clip löschen (%1)?</numerusform>
                <numerusform>%n Bild-Clips löschen (%1)?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n non-image clips?</source>
            <comment>Delete clips confirmation title: everything but images</comment>
            <translation>
                <numerusform>%n Nicht-Bild-Clip löschen?</numerusform>
                <numerusform>%n Nicht-Bild-Clips löschen?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n clips?</source>
            <comment>Delete clips confirmation title</comment>
            <translation>
                <numerusform>%n Clip löschen?</numerusform>
                <numerusform>%n Clips löschen?</numerusform>
            </translation>
        </message>
        <message>
            <source>Range: %1.</source>
            <comment>Delete clips confirmation: the chosen time range, named by its preset</comment>
            <translation>Zeitraum: %1.</translation>
        </message>
        <message>
            <source>Pinned and annotated clips are kept. This can’t be undone.</source>
            <comment>Delete clips confirmation: the pinned and annotated clips stay</comment>
            <translation>Angeheftete Clips und Clips mit Notiz bleiben erhalten. Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n clips · %2</source>
            <comment>Delete clips: usage of one kind group (its name, clips, size)</comment>
            <translation>
                <numerusform>%1 · %n Clip · %2</numerusform>
                <numerusform>%1 · %n Clips · %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StorageLimits</name>
        <message>
            <source>Unlimited</source>
            <comment>Storage tab 'Keep up to' picker label: top step meaning no item cap</comment>
            <translation>Unbegrenzt</translation>
        </message>
        <message>
            <source>%1 items</source>
            <comment>Storage tab 'Keep up to' picker label: the chosen item cap; the value is the localized item count</comment>
            <translation>%1 Einträge</translation>
        </message>
        <message>
            <source>Never</source>
            <comment>Storage tab 'Auto-delete after' picker label: top step meaning history is never auto-deleted</comment>
            <translation>Nie</translation>
        </message>
        <message>
            <source>1 day</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one day)</comment>
            <translation>1 Tag</translation>
        </message>
        <message>
            <source>1 week</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one week)</comment>
            <translation>1 Woche</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, two weeks)</comment>
            <translation>2 Wochen</translation>
        </message>
        <message>
            <source>1 month</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one month)</comment>
            <translation>1 Monat</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, three months)</comment>
            <translation>3 Monate</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, six months)</comment>
            <translation>6 Monate</translation>
        </message>
        <message>
            <source>%1 days</source>
            <comment>Storage tab 'Auto-delete after' retention picker step; %1 is the day count</comment>
            <translation>%1 Tage</translation>
        </message>
    </context>
    <context>
        <name>StorageSummary</name>
        <message numerus="yes">
            <source>%n items</source>
            <comment>Stored history: how many clips are stored</comment>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n items</source>
            <comment>Stored history: clips stored (%1) out of the item limit (%n)</comment>
            <translation>
                <numerusform>%1 von %n Eintrag</numerusform>
                <numerusform>%1 von %n Einträgen</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2 on disk</source>
            <comment>Stored history: the clip count and the size on disk</comment>
            <translation>%1 · %2 auf dem Datenträger</translation>
        </message>
    </context>
    <context>
        <name>TargetContextRow</name>
        <message>
            <source>Edit Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>Kontext bearbeiten …</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has no context yet: opens the context editor to create one.</extracomment>
            <translation>Kontext einrichten …</translation>
        </message>
        <message>
            <source>Edit Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has a context, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>Kontext bearbeiten … (%1)</translation>
        </message>
        <message>
            <source>Set Up Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has no context yet, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>Kontext einrichten … (%1)</translation>
        </message>
    </context>
    <context>
        <name>ThemeID</name>
        <message>
            <source>Graphite</source>
            <comment>Settings → Theme picker: name of the Graphite theme (neutral grey palette)</comment>
            <translation>Graphit</translation>
        </message>
        <message>
            <source>Quartz</source>
            <comment>Settings → Theme picker: name of the Quartz theme (stock-macOS looking palette)</comment>
            <translation>Quarz</translation>
        </message>
        <message>
            <source>Arctic</source>
            <comment>Settings → Theme picker: name of the Arctic theme (cool blue palette)</comment>
            <translation>Arktis</translation>
        </message>
        <message>
            <source>Porcelain</source>
            <comment>Settings → Theme picker: name of the Porcelain theme (light, warm-white palette)</comment>
            <translation>Porzellan</translation>
        </message>
        <message>
            <source>Teal</source>
            <comment>Settings → Theme picker: name of the Teal theme (blue-green palette)</comment>
            <translation>Petrol</translation>
        </message>
        <message>
            <source>Iris</source>
            <comment>Settings → Theme picker: name of the Iris theme (violet gradient palette)</comment>
            <translation>Iris</translation>
        </message>
        <message>
            <source>Ember</source>
            <comment>Settings → Theme picker: name of the Ember theme (warm red-orange palette)</comment>
            <translation>Glut</translation>
        </message>
        <message>
            <source>neutral</source>
            <comment>Settings → Theme picker tagline for the Graphite theme: one-word mood descriptor</comment>
            <translation>neutral</translation>
        </message>
        <message>
            <source>native</source>
            <comment>Settings → Theme picker tagline for the Quartz theme: one-word mood descriptor (looks like stock macOS)</comment>
            <translation>nativ</translation>
        </message>
        <message>
            <source>cool</source>
            <comment>Settings → Theme picker tagline for the Arctic theme: one-word mood descriptor (cool-toned)</comment>
            <translation>kühl</translation>
        </message>
        <message>
            <source>airy</source>
            <comment>Settings → Theme picker tagline for the Porcelain theme: one-word mood descriptor (light, spacious)</comment>
            <translation>luftig</translation>
        </message>
        <message>
            <source>fresh</source>
            <comment>Settings → Theme picker tagline for the Teal theme: one-word mood descriptor</comment>
            <translation>frisch</translation>
        </message>
        <message>
            <source>expressive</source>
            <comment>Settings → Theme picker tagline for the Iris theme: one-word mood descriptor (bold, vivid gradient)</comment>
            <translation>ausdrucksstark</translation>
        </message>
        <message>
            <source>warm</source>
            <comment>Settings → Theme picker tagline for the Ember theme: one-word mood descriptor (warm-toned)</comment>
            <translation>warm</translation>
        </message>
    </context>
    <context>
        <name>Toast</name>
        <message>
            <source>Undo</source>
            <extracomment>Toast: the button that undoes the last action</extracomment>
            <translation>Widerrufen</translation>
        </message>
    </context>
    <context>
        <name>TypeMenu</name>
        <message>
            <source>All Types</source>
            <extracomment>Type menu: the row that shows every kind</extracomment>
            <translation>Alle Typen</translation>
        </message>
    </context>
    <context>
        <name>UpdateCheckAnswer</name>
        <message>
            <source>You’re up to date: Tovanel %1 is the newest version.</source>
            <comment>Check now: no newer version</comment>
            <translation>Sie sind auf dem neuesten Stand: Tovanel %1 ist die aktuelle Version.</translation>
        </message>
        <message>
            <source>Tovanel %1 is available.</source>
            <comment>Check now: a newer version exists; %1 is its version</comment>
            <translation>Tovanel %1 ist verfügbar.</translation>
        </message>
        <message>
            <source>Tovanel could not check for updates. Check your connection and try again later.</source>
            <comment>Check now: the feed could not be read</comment>
            <translation>Tovanel konnte nicht nach Updates suchen. Prüfen Sie Ihre Verbindung und versuchen Sie es später erneut.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <comment>Title of the update check's answer</comment>
            <translation>Softwareaktualisierung</translation>
        </message>
    </context>
    <context>
        <name>WebSearchAction</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Detail (file clip): show the file in the file manager</comment>
            <translation>Im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Open link</source>
            <comment>Web action verb: open a URL</comment>
            <translation>Link öffnen</translation>
        </message>
        <message>
            <source>Search web</source>
            <comment>Web action verb: search the web</comment>
            <translation>Im Web suchen</translation>
        </message>
    </context>
    <context>
        <name>WindowPosition</name>
        <message>
            <source>Last position</source>
            <comment>Settings → General: window-position card — where it last appeared</comment>
            <translation>Letzte Position</translation>
        </message>
        <message>
            <source>Centered</source>
            <comment>Settings → General: window-position card — always at the screen's center</comment>
            <translation>Zentriert</translation>
        </message>
        <message>
            <source>Cursor position</source>
            <comment>Settings → General: window-position card — at the mouse pointer</comment>
            <translation>Mauszeiger</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AboutSettingsView</name>
        <message>
            <source>Version %1</source>
            <extracomment>About: the version line; %1 is the version text</extracomment>
            <translation>Version %1</translation>
        </message>
        <message>
            <source>A fast, keyboard-first clipboard manager for Linux.</source>
            <extracomment>About: the tagline under the version</extracomment>
            <translation>Ein schneller, tastaturorientierter Zwischenablage-Manager für Linux.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>About: section title of the update check</extracomment>
            <translation>Updates</translation>
        </message>
        <message>
            <source>Check now</source>
            <extracomment>About: the filled button that checks for updates now</extracomment>
            <translation>Jetzt prüfen</translation>
        </message>
        <message>
            <source>Software Update</source>
            <extracomment>About: row title of the update status</extracomment>
            <translation>Softwareaktualisierung</translation>
        </message>
        <message>
            <source>Check automatically</source>
            <extracomment>About: row title of the automatic update check switch</extracomment>
            <translation>Automatisch prüfen</translation>
        </message>
        <message>
            <source>Links</source>
            <extracomment>About: section title of the links</extracomment>
            <translation>Links</translation>
        </message>
        <message>
            <source>Website</source>
            <extracomment>About: row title of the website link</extracomment>
            <translation>Website</translation>
        </message>
        <message>
            <source>Copy</source>
            <extracomment>About: copies the support address</extracomment>
            <translation>Kopieren</translation>
        </message>
        <message>
            <source>Email →</source>
            <extracomment>About: writes an email to the support address</extracomment>
            <translation>E-Mail →</translation>
        </message>
        <message>
            <source>Send feedback</source>
            <extracomment>About: row title of the feedback row; its subtitle is the support address</extracomment>
            <translation>Feedback senden</translation>
        </message>
        <message>
            <source>View →</source>
            <extracomment>About: label of the privacy policy and terms links</extracomment>
            <translation>Ansehen →</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <extracomment>About: row title of the privacy policy link</extracomment>
            <translation>Datenschutzerklärung</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <extracomment>About: row title of the terms of use link</extracomment>
            <translation>Nutzungsbedingungen</translation>
        </message>
        <message>
            <source>Your clipboard history is stored locally on this computer.</source>
            <extracomment>About: the closing note under the links</extracomment>
            <translation>Ihr Zwischenablage-Verlauf wird lokal auf diesem Computer gespeichert.</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>About: the copy button's label just after the address was copied</extracomment>
            <translation>Kopiert</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>About: shown under the links when the desktop has no application for the link just pressed</extracomment>
            <translation>Keine App konnte den Link öffnen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ActionTargets</name>
        <message>
            <source>Pinned</source>
            <extracomment>Toast confirming a clip was pinned.</extracomment>
            <translation>Angeheftet</translation>
        </message>
        <message>
            <source>Unpinned</source>
            <extracomment>Toast confirming a clip was unpinned.</extracomment>
            <translation>Gelöst</translation>
        </message>
        <message numerus="yes">
            <source>Pinned %n clips</source>
            <extracomment>Toast confirming N clips were pinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n Clip angeheftet</numerusform>
                <numerusform>%n Clips angeheftet</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpinned %n clips</source>
            <extracomment>Toast confirming N clips were unpinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n Clip gelöst</numerusform>
                <numerusform>%n Clips gelöst</numerusform>
            </translation>
        </message>
        <message>
            <source>Deleted</source>
            <extracomment>Toast confirming a clip was deleted.</extracomment>
            <translation>Gelöscht</translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n clips</source>
            <extracomment>Toast confirming N clips were deleted in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n Clip gelöscht</numerusform>
                <numerusform>%n Clips gelöscht</numerusform>
            </translation>
        </message>
        <message>
            <source>Already in %1</source>
            <extracomment>Toast when a bulk 'Add to Collection' changed nothing — every selected clip is already a member. %1 = collection name.</extracomment>
            <translation>Bereits in %1</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>%n Clip zu %1 hinzugefügt</numerusform>
                <numerusform>%n Clips zu %1 hinzugefügt</numerusform>
            </translation>
        </message>
        <message>
            <source>Removed from %1</source>
            <extracomment>Toast: clip removed from a collection. %1 = collection name.</extracomment>
            <translation>Aus %1 entfernt</translation>
        </message>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>Zu %1 hinzugefügt</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AddAppPicker</name>
        <message>
            <source>Every running app is already on the list.</source>
            <extracomment>Add-app picker: shown when there is nothing left to offer</extracomment>
            <translation>Jede laufende App steht bereits auf der Liste.</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Add-app picker: opens the file browser to pick an app that isn't running</extracomment>
            <translation>Durchsuchen …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ApplicationChooser</name>
        <message>
            <source>Choose an Application</source>
            <extracomment>Application chooser: the window's title</extracomment>
            <translation>App auswählen</translation>
        </message>
        <message>
            <source>Search</source>
            <extracomment>Application chooser: placeholder of the field that narrows the list as one types</extracomment>
            <translation>Suchen</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Application chooser: looks for a program or desktop entry outside the installed applications</extracomment>
            <translation>Durchsuchen …</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>Application chooser: takes the selected application</extracomment>
            <translation>Hinzufügen</translation>
        </message>
        <message>
            <source>No matching applications</source>
            <extracomment>Application chooser: the list when nothing matches the typed text</extracomment>
            <translation>Keine passenden Apps</translation>
        </message>
        <message>
            <source>Reading the installed applications…</source>
            <translation>Installierte Apps werden gelesen …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupAppsDropdown</name>
        <message>
            <source>Exclude none</source>
            <extracomment>What's-included sheet: clears every excluded application</extracomment>
            <translation>Keine ausschließen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupDestinationSheet</name>
        <message>
            <source>Back Up To</source>
            <extracomment>Backup destination sheet: title</extracomment>
            <translation>Sichern nach</translation>
        </message>
        <message>
            <source>Tovanel manages it</source>
            <extracomment>Settings → Storage automatic backup: destination option — the app's own managed folder</extracomment>
            <translation>Von Tovanel verwaltet</translation>
        </message>
        <message>
            <source>Custom folder</source>
            <extracomment>Settings → Storage automatic backup: destination option — a user-picked folder</extracomment>
            <translation>Eigener Ordner</translation>
        </message>
        <message>
            <source>Backup destination</source>
            <extracomment>Spoken label for the backup destination segmented control</extracomment>
            <translation>Backup-Ziel</translation>
        </message>
        <message>
            <source>Choose Folder…</source>
            <extracomment>Backup destination sheet: button that opens the folder chooser</extracomment>
            <translation>Ordner wählen …</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup encryption choice: encrypt with a user passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>Passphrase</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup encryption choice: no encryption (plaintext archive)</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Spoken label for the backup encryption segmented control</extracomment>
            <translation>Verschlüsselung</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup sheets: warning shown when the unencrypted (None) option is selected</extracomment>
            <translation>Jeder mit der Datei kann Ihre Clips lesen.</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup sheets: secure-field prompt to re-enter the passphrase</extracomment>
            <translation>Passphrase bestätigen</translation>
        </message>
        <message>
            <source>Save &amp; Back Up</source>
            <extracomment>Backup destination sheet: primary button — save the destination and run a backup right away</extracomment>
            <translation>Speichern &amp; sichern</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <extracomment>Backup destination sheet: placeholder before a custom folder is picked</extracomment>
            <translation>Kein Ordner gewählt</translation>
        </message>
        <message>
            <source>Leave blank to keep the current passphrase.</source>
            <extracomment>Backup destination sheet: hint while a stored passphrase is kept</extracomment>
            <translation>Leer lassen, um die aktuelle Passphrase zu behalten.</translation>
        </message>
        <message>
            <source>Backup saved.</source>
            <extracomment>Backup export sheet: success message after the archive is written</extracomment>
            <translation>Backup gespeichert.</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExclusionsSheet</name>
        <message>
            <source>All except</source>
            <extracomment>What's-included sheet: scope option — back up everything except the checked items</extracomment>
            <translation>Alle außer</translation>
        </message>
        <message>
            <source>Only these</source>
            <extracomment>What's-included sheet: scope option — back up only the checked items</extracomment>
            <translation>Nur diese</translation>
        </message>
        <message>
            <source>What’s Included</source>
            <extracomment>What's-included sheet: title</extracomment>
            <translation>Was enthalten ist</translation>
        </message>
        <message>
            <source>Choose what automatic backups keep.</source>
            <extracomment>What's-included sheet: subtitle</extracomment>
            <translation>Wählen Sie, was automatische Backups enthalten.</translation>
        </message>
        <message>
            <source>Content type backup scope</source>
            <extracomment>What's-included sheet: spoken label of the content type scope</extracomment>
            <translation>Umfang nach Inhaltstyp</translation>
        </message>
        <message>
            <source>Content types</source>
            <extracomment>What's-included sheet: label of the content type section</extracomment>
            <translation>Inhaltstypen</translation>
        </message>
        <message>
            <source>Collection backup scope</source>
            <extracomment>What's-included sheet: spoken label of the collection scope</extracomment>
            <translation>Umfang nach Sammlung</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>What's-included sheet: label of the collection section</extracomment>
            <translation>Sammlungen</translation>
        </message>
        <message>
            <source>Apps</source>
            <extracomment>What's-included sheet: label of the source application section</extracomment>
            <translation>Apps</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Fertig</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExportSheet</name>
        <message>
            <source>Back Up History</source>
            <extracomment>Backup export sheet: window title and heading</extracomment>
            <translation>Verlauf sichern</translation>
        </message>
        <message>
            <source>The file is encrypted with this passphrase. There’s no way to open it without it — keep it safe.</source>
            <extracomment>Backup export sheet: subtitle while a passphrase is chosen</extracomment>
            <translation>Die Datei wird mit dieser Passphrase verschlüsselt. Ohne sie lässt sie sich nicht öffnen – bewahren Sie sie sicher auf.</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup export sheet: encryption option that seals the file with a passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>Passphrase</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup export sheet: encryption option that writes the file unencrypted</extracomment>
            <translation>Keine</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Backup export sheet: spoken label of the encryption control</extracomment>
            <translation>Verschlüsselung</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup export sheet: warning under the encryption control when None is chosen</extracomment>
            <translation>Jeder mit der Datei kann Ihre Clips lesen.</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup export sheet: secure-field prompt for typing the passphrase again</extracomment>
            <translation>Passphrase bestätigen</translation>
        </message>
        <message>
            <source>Export scope</source>
            <extracomment>Backup export sheet: spoken label of the scope control</extracomment>
            <translation>Umfang des Exports</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Backup export sheet: primary button that asks where to save the archive</extracomment>
            <translation>Sichern …</translation>
        </message>
        <message>
            <source>Backup saved to %1.</source>
            <extracomment>Backup export sheet: status after the archive was written; %1 is its path, the home folder as ~</extracomment>
            <translation>Backup gespeichert unter %1.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupManageSheet</name>
        <message>
            <source>Manage Backups</source>
            <extracomment>Manage backups sheet: title</extracomment>
            <translation>Backups verwalten</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <extracomment>Manage backups sheet: footer button — reveal the backup folder in the file manager</extracomment>
            <translation>Im Dateimanager zeigen</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>The backup couldn’t be deleted.</source>
            <extracomment>Manage backups sheet: failure when an archive can't be removed from disk</extracomment>
            <translation>Das Backup konnte nicht gelöscht werden.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupRestoreSheet</name>
        <message>
            <source>Restore from Backup</source>
            <extracomment>Backup restore sheet: window title and heading</extracomment>
            <translation>Aus Backup wiederherstellen</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>Passphrase</translation>
        </message>
        <message>
            <source>Merge</source>
            <extracomment>Backup restore sheet: import-mode segment — add the backup's clips to the existing history</extracomment>
            <translation>Zusammenführen</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>Backup restore sheet: import-mode segment AND the destructive confirm button — overwrite the whole history</extracomment>
            <translation>Ersetzen</translation>
        </message>
        <message>
            <source>Import mode</source>
            <extracomment>VoiceOver label for the backup restore import-mode segmented control</extracomment>
            <translation>Importmodus</translation>
        </message>
        <message>
            <source>Replace your entire history?</source>
            <extracomment>Backup restore sheet: title of the confirmation before replacing the history</extracomment>
            <translation>Gesamten Verlauf ersetzen?</translation>
        </message>
        <message>
            <source>Everything currently in Tovanel is deleted and replaced by this backup. This can’t be undone.</source>
            <extracomment>Backup restore sheet: message of the confirmation before replacing the history</extracomment>
            <translation>Alles, was sich derzeit in Tovanel befindet, wird gelöscht und durch dieses Backup ersetzt. Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Adds the backup’s clips to what’s already here.</source>
            <extracomment>Backup restore sheet: subtitle for the Merge mode</extracomment>
            <translation>Fügt die Clips des Backups zum Vorhandenen hinzu.</translation>
        </message>
        <message>
            <source>Replaces your entire current history with the backup.</source>
            <extracomment>Backup restore sheet: subtitle for the Replace mode</extracomment>
            <translation>Ersetzt Ihren gesamten aktuellen Verlauf durch das Backup.</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup restore sheet: button that dismisses the sheet after a successful restore</extracomment>
            <translation>Fertig</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Wiederherstellen</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Ersetzen …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupScheduler</name>
        <message>
            <source>A backup is already running.</source>
            <translation>Es läuft bereits ein Backup.</translation>
        </message>
        <message>
            <source>Backups exclude every content type — nothing to back up.</source>
            <translation>Backups schließen alle Inhaltstypen aus – nichts zu sichern.</translation>
        </message>
        <message>
            <source>Backup couldn’t reach the clipboard store.</source>
            <translation>Das Backup konnte den Zwischenablage-Speicher nicht erreichen.</translation>
        </message>
        <message>
            <source>Backup paused — your collections and contexts are still loading. It’ll run once they finish.</source>
            <translation>Backup pausiert – Ihre Sammlungen und Kontexte werden noch geladen. Es läuft, sobald sie fertig sind.</translation>
        </message>
        <message>
            <source>Backup paused — your collections or contexts couldn’t be read. Relaunch Tovanel to retry.</source>
            <translation>Backup pausiert – Ihre Sammlungen oder Kontexte konnten nicht gelesen werden. Starten Sie Tovanel neu, um es erneut zu versuchen.</translation>
        </message>
        <message>
            <source>The backup passphrase is missing from the keyring.</source>
            <translation>Die Backup-Passphrase fehlt im Schlüsselbund.</translation>
        </message>
        <message>
            <source>The backup key couldn’t be created in the keyring.</source>
            <translation>Der Backup-Schlüssel konnte im Schlüsselbund nicht angelegt werden.</translation>
        </message>
        <message>
            <source>The backup folder isn’t available.</source>
            <translation>Der Backup-Ordner ist nicht verfügbar.</translation>
        </message>
        <message>
            <source>The backup couldn’t be verified and was discarded. Your existing backups were kept.</source>
            <translation>Das Backup konnte nicht überprüft werden und wurde verworfen. Ihre vorhandenen Backups bleiben erhalten.</translation>
        </message>
        <message>
            <source>The backup was cancelled.</source>
            <translation>Das Backup wurde abgebrochen.</translation>
        </message>
        <message>
            <source>The passphrase couldn’t be saved to the keyring.</source>
            <translation>Die Passphrase konnte nicht im Schlüsselbund gespeichert werden.</translation>
        </message>
        <message>
            <source>Choose a backup folder first.</source>
            <translation>Wählen Sie zuerst einen Backup-Ordner.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSheet</name>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSnapshotPickerSheet</name>
        <message>
            <source>Restore From Backup</source>
            <extracomment>Snapshot picker sheet: title</extracomment>
            <translation>Aus Backup wiederherstellen</translation>
        </message>
        <message>
            <source>Pick a backup to bring back.</source>
            <extracomment>Snapshot picker sheet: subtitle</extracomment>
            <translation>Wählen Sie ein Backup zum Wiederherstellen.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupStatusRow</name>
        <message>
            <source>Working…</source>
            <extracomment>Backup sheets: status line while an export or restore runs</extracomment>
            <translation>Wird ausgeführt …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BrandArtwork</name>
        <message>
            <source>Tovanel</source>
            <extracomment>Spoken name of the logo</extracomment>
            <translation>Tovanel</translation>
        </message>
    </context>
    <context>
        <name>tovanel::CheatSheetCard</name>
        <message>
            <source>Keyboard shortcuts</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet title</extracomment>
            <translation>Tastenkürzel</translation>
        </message>
        <message>
            <source>All shortcuts</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the control that shows every shortcut group</extracomment>
            <translation>Alle Tastenkürzel</translation>
        </message>
        <message>
            <source>Press any key to close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: any key closes the card</extracomment>
            <translation>Zum Schließen beliebige Taste drücken</translation>
        </message>
        <message>
            <source>Keyboard shortcuts — %1</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet title of every group; the word names the page it was opened from (List, Grid or Details)</extracomment>
            <translation>Tastenkürzel – %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ClearHistoryAlert</name>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Alert title: confirm the destructive Clear-history action</extracomment>
            <translation>Gesamten Zwischenablage-Verlauf löschen?</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Alert body: warns that Clear History deletes everything, pinned included, irreversibly</extracomment>
            <translation>Dadurch wird jeder gespeicherte Eintrag dauerhaft entfernt, auch angeheftete. Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Alert button: confirm deleting all clipboard history (destructive)</extracomment>
            <translation>Alles löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Alert button: dismiss the Clear-history confirmation without clearing</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditing</name>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>Zu %1 hinzugefügt</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a new collection. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>%n Clip zu %1 hinzugefügt</numerusform>
                <numerusform>%n Clips zu %1 hinzugefügt</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditor</name>
        <message>
            <source>New Collection</source>
            <translation>Neue Sammlung</translation>
        </message>
        <message>
            <source>Edit Collection</source>
            <translation>Sammlung bearbeiten</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Delete collection?</source>
            <translation>Sammlung löschen?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
        <message>
            <source>Simple match</source>
            <translation>Einfacher Abgleich</translation>
        </message>
        <message>
            <source>Advanced…</source>
            <translation>Erweitert …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ConditionRow</name>
        <message>
            <source>pattern</source>
            <translation>Muster</translation>
        </message>
        <message>
            <source>text</source>
            <translation>Text</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ContextEditor</name>
        <message>
            <source>Cancel</source>
            <translation>Abbrechen</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Erstellen</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Speichern</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ExcludedAppsModel</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Privacy settings: spoken label of an excluded application's remove button; %1 is its name</extracomment>
            <translation>%1 entfernen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewInfoView</name>
        <message>
            <source>More than %1 items</source>
            <extracomment>File preview window: a folder with more entries than were counted</extracomment>
            <translation>Mehr als %1 Einträge</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>File preview window: the number of entries in a folder</extracomment>
            <translation>
                <numerusform>%n Eintrag</numerusform>
                <numerusform>%n Einträge</numerusform>
            </translation>
        </message>
        <message>
            <source>Modified %1</source>
            <extracomment>File preview window: when the file was last changed</extracomment>
            <translation>Geändert %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewWindow</name>
        <message>
            <source>Page %1 of %2</source>
            <extracomment>File preview window: the PDF page shown and the number of pages</extracomment>
            <translation>Seite %1 von %2</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FollowAppScopeSection</name>
        <message>
            <source>In every app</source>
            <extracomment>Follow-app section: mode option, the filter runs in every app</extracomment>
            <translation>In jeder App</translation>
        </message>
        <message>
            <source>Only in these apps</source>
            <extracomment>Follow-app section: mode option, the filter runs only in the listed apps</extracomment>
            <translation>Nur in diesen Apps</translation>
        </message>
        <message>
            <source>Which apps the active-app filter runs in</source>
            <extracomment>Follow-app section: spoken label of the mode control</extracomment>
            <translation>In welchen Apps der App-Filter gilt</translation>
        </message>
        <message>
            <source>Apps you've set a context for</source>
            <extracomment>Follow-app section: label above the apps that have a context, shown while the filter is off</extracomment>
            <translation>Apps mit eingerichtetem Kontext</translation>
        </message>
        <message>
            <source>Show %1 more…</source>
            <extracomment>Follow-app section: unfolds the long list; %1 is the number of hidden apps</extracomment>
            <translation>%1 weitere anzeigen …</translation>
        </message>
        <message>
            <source>Show fewer</source>
            <translation>Weniger anzeigen</translation>
        </message>
        <message>
            <source>Add app…</source>
            <extracomment>Follow-app section: opens the add-app picker</extracomment>
            <translation>App hinzufügen …</translation>
        </message>
        <message>
            <source>Remove %1?</source>
            <extracomment>Follow-app section: title of the removal confirmation; %1 is the app's name</extracomment>
            <translation>%1 entfernen?</translation>
        </message>
        <message>
            <source>Its setup is deleted too. Collections and clips are not touched.</source>
            <extracomment>Follow-app section: message of the removal confirmation</extracomment>
            <translation>Die Einrichtung wird ebenfalls gelöscht. Sammlungen und Clips bleiben unberührt.</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Follow-app section: destructive button of the removal confirmation</extracomment>
            <translation>Entfernen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Follow-app section: cancel button of the removal confirmation</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::GeneralSettingsView</name>
        <message>
            <source>Clipboard</source>
            <extracomment>General settings: section title</extracomment>
            <translation>Zwischenablage</translation>
        </message>
        <message>
            <source>Capture clipboard history</source>
            <extracomment>General settings: row title of the capture switch</extracomment>
            <translation>Zwischenablage-Verlauf erfassen</translation>
        </message>
        <message>
            <source>Play sound when copying</source>
            <extracomment>General settings: row title of the copy sound switch</extracomment>
            <translation>Ton beim Kopieren abspielen</translation>
        </message>
        <message>
            <source>Play a subtle confirmation when Tovanel detects a new copy.</source>
            <extracomment>General settings: subtitle of the copy sound switch</extracomment>
            <translation>Einen dezenten Bestätigungston abspielen, wenn Tovanel eine neue Kopie erkennt.</translation>
        </message>
        <message>
            <source>↵ copies instead of pasting</source>
            <extracomment>General settings: row title of the switch that makes Return copy the clip instead of pasting it</extracomment>
            <translation>↵ kopiert statt einzufügen</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>General settings: web search engine choice that turns web search off</extracomment>
            <translation>Aus</translation>
        </message>
        <message>
            <source>Search the web with</source>
            <extracomment>General settings: row title of the web search engine picker</extracomment>
            <translation>Im Web suchen mit</translation>
        </message>
        <message>
            <source>Appearance</source>
            <extracomment>General settings: section title
----------
General settings: row title of the light/dark choice</extracomment>
            <translation>Erscheinungsbild</translation>
        </message>
        <message>
            <source>System</source>
            <extracomment>General settings: appearance option that follows the desktop</extracomment>
            <translation>System</translation>
        </message>
        <message>
            <source>Light</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>Hell</translation>
        </message>
        <message>
            <source>Dark</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>Dunkel</translation>
        </message>
        <message>
            <source>Match the system, or lock to light or dark.</source>
            <extracomment>General settings: subtitle of the light/dark choice</extracomment>
            <translation>Dem System folgen oder fest auf hell oder dunkel stellen.</translation>
        </message>
        <message>
            <source>Theme</source>
            <extracomment>General settings: row title of the colour theme picker</extracomment>
            <translation>Farbschema</translation>
        </message>
        <message>
            <source>The color palette used across Tovanel.</source>
            <extracomment>General settings: subtitle of the colour theme picker</extracomment>
            <translation>Die Farbpalette, die Tovanel überall verwendet.</translation>
        </message>
        <message>
            <source>Compact</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>Kompakt</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>Standard</translation>
        </message>
        <message>
            <source>Large</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>Groß</translation>
        </message>
        <message>
            <source>Interface size</source>
            <extracomment>General settings: row title of the interface size choice</extracomment>
            <translation>Oberflächengröße</translation>
        </message>
        <message>
            <source>Scale the popup’s text and rows up or down.</source>
            <extracomment>General settings: subtitle of the interface size choice</extracomment>
            <translation>Text und Zeilen des Popups vergrößern oder verkleinern.</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>General settings: list text weight option for the boldest titles</extracomment>
            <translation>Fett</translation>
        </message>
        <message>
            <source>Medium</source>
            <extracomment>General settings: list text weight option</extracomment>
            <translation>Mittel</translation>
        </message>
        <message>
            <source>Regular</source>
            <extracomment>General settings: list text weight option for the lightest titles</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>List text boldness</source>
            <extracomment>General settings: row title of the clip title weight choice</extracomment>
            <translation>Schriftstärke der Liste</translation>
        </message>
        <message>
            <source>How bold clip titles appear in the popup.</source>
            <extracomment>General settings: subtitle of the clip title weight choice</extracomment>
            <translation>Wie fett Clip-Titel im Popup erscheinen.</translation>
        </message>
        <message>
            <source>Reset to default</source>
            <extracomment>General settings: button that restores the popup's default size and position</extracomment>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Window size and position</source>
            <extracomment>General settings: row title of the popup layout reset</extracomment>
            <translation>Fenstergröße und -position</translation>
        </message>
        <message>
            <source>Drag the edges to resize, the search bar to move. Tovanel remembers both.</source>
            <extracomment>General settings: subtitle of the popup layout reset</extracomment>
            <translation>Ränder ziehen zum Ändern der Größe, die Suchleiste zum Verschieben. Tovanel merkt sich beides.</translation>
        </message>
        <message>
            <source>Reduce transparency</source>
            <extracomment>General settings: row title of the solid backgrounds switch</extracomment>
            <translation>Transparenz reduzieren</translation>
        </message>
        <message>
            <source>Use solid surfaces instead of frosted glass.</source>
            <extracomment>General settings: subtitle of the solid backgrounds switch</extracomment>
            <translation>Volle Flächen statt Milchglas verwenden.</translation>
        </message>
        <message>
            <source>Show side preview</source>
            <extracomment>General settings: row title of the side preview switch</extracomment>
            <translation>Seitenvorschau anzeigen</translation>
        </message>
        <message>
            <source>Float a preview of the highlighted clip beside the list. → still opens the details page.</source>
            <extracomment>General settings: subtitle of the side preview switch</extracomment>
            <translation>Eine Vorschau des markierten Clips neben der Liste einblenden. → öffnet weiterhin die Detailseite.</translation>
        </message>
        <message>
            <source>Grid view for images, files &amp; colors</source>
            <extracomment>General settings: row title of the grid view switch</extracomment>
            <translation>Rasteransicht für Bilder, Dateien &amp; Farben</translation>
        </message>
        <message>
            <source>Show these types as a grid of tiles when filtered. Also togglable from the filter bar.</source>
            <extracomment>General settings: subtitle of the grid view switch</extracomment>
            <translation>Diese Typen beim Filtern als Kachelraster zeigen. Auch über die Filterleiste umschaltbar.</translation>
        </message>
        <message>
            <source>Larger thumbnails</source>
            <extracomment>General settings: row title of the larger thumbnails switch</extracomment>
            <translation>Größere Vorschaubilder</translation>
        </message>
        <message>
            <source>Give image and previewable file rows a larger preview when shown as a list.</source>
            <extracomment>General settings: subtitle of the larger thumbnails switch</extracomment>
            <translation>Zeilen mit Bildern und Dateien mit Vorschau in der Listenansicht größer darstellen.</translation>
        </message>
        <message>
            <source>Hide type icons</source>
            <extracomment>General settings: row title of the type icons switch</extracomment>
            <translation>Typsymbole ausblenden</translation>
        </message>
        <message>
            <source>Remove the small icon from text, link, and code clips.</source>
            <extracomment>General settings: subtitle of the type icons switch</extracomment>
            <translation>Das kleine Symbol bei Text-, Link- und Code-Clips entfernen.</translation>
        </message>
        <message>
            <source>Show collection markers</source>
            <extracomment>General settings: row title of the collection markers switch</extracomment>
            <translation>Sammlungsmarkierungen anzeigen</translation>
        </message>
        <message>
            <source>Tints each clip's top-left corner with its collection's color.</source>
            <extracomment>General settings: subtitle of the collection markers switch</extracomment>
            <translation>Färbt die obere linke Ecke jedes Clips in der Farbe seiner Sammlung.</translation>
        </message>
        <message>
            <source>Launch behavior</source>
            <extracomment>General settings: section title</extracomment>
            <translation>Startverhalten</translation>
        </message>
        <message>
            <source>Show window at</source>
            <extracomment>General settings: label above the three cards that choose where the popup opens</extracomment>
            <translation>Fenster anzeigen</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <extracomment>General settings: row title of the switch that opens the popup on the active app's clips</extracomment>
            <translation>Nach aktueller App filtern</translation>
        </message>
        <message>
            <source>Opens on that app’s clips, or its context if you’ve set one.</source>
            <extracomment>General settings: subtitle of the follow-app switch</extracomment>
            <translation>Öffnet sich mit den Clips dieser App oder ihrem Kontext, falls Sie einen eingerichtet haben.</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <extracomment>General settings: row title of the start-at-login switch</extracomment>
            <translation>Bei Anmeldung starten</translation>
        </message>
        <message>
            <source>Start Tovanel automatically when you log in.</source>
            <extracomment>General settings: subtitle of the start-at-login switch</extracomment>
            <translation>Tovanel bei der Anmeldung automatisch starten.</translation>
        </message>
        <message>
            <source>Show tray icon</source>
            <extracomment>General settings: row title of the tray icon switch</extracomment>
            <translation>Tray-Symbol anzeigen</translation>
        </message>
        <message>
            <source>Language &amp; Input</source>
            <extracomment>General settings: section title</extracomment>
            <translation>Sprache &amp; Eingabe</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>General settings: row title of the interface language picker</extracomment>
            <translation>Sprache</translation>
        </message>
        <message>
            <source>Changes apply after you relaunch Tovanel.</source>
            <extracomment>General settings: subtitle of the interface language picker</extracomment>
            <translation>Änderungen gelten nach einem Neustart von Tovanel.</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <extracomment>General settings: button that restarts Tovanel in the chosen language</extracomment>
            <translation>Neu starten</translation>
        </message>
        <message>
            <source>Relaunch to apply</source>
            <extracomment>General settings: row shown after the language was changed, with the Relaunch button</extracomment>
            <translation>Neustart zum Übernehmen</translation>
        </message>
        <message>
            <source>Search while converting text</source>
            <extracomment>General settings: row title of the switch that searches while an input method composes</extracomment>
            <translation>Während der Texteingabe suchen</translation>
        </message>
        <message>
            <source>Results update as you type with an input method, before the conversion is confirmed.</source>
            <extracomment>General settings: subtitle of the input method search switch</extracomment>
            <translation>Ergebnisse aktualisieren sich bei der Eingabe mit einer Eingabemethode schon vor der Bestätigung der Umwandlung.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HistoryWriteRefusal</name>
        <message>
            <source>Tovanel can’t save new copies</source>
            <extracomment>Title of the desktop notification shown when Tovanel cannot write its history</extracomment>
            <translation>Tovanel kann neue Kopien nicht speichern</translation>
        </message>
        <message>
            <source>The folder %1 is read-only. Your history is shown as it was; new copies are kept until Tovanel can write there again, and are lost if it quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, which cannot be written</extracomment>
            <translation>Der Ordner %1 ist schreibgeschützt. Ihr Verlauf wird so angezeigt, wie er war; neue Kopien werden behalten, bis Tovanel dort wieder schreiben kann, und gehen verloren, wenn Tovanel vorher beendet wird.</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Your history is shown as it was; new copies are kept until there is room again, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, whose disk has no room left</extracomment>
            <translation>Der Datenträger mit %1 ist voll. Ihr Verlauf wird so angezeigt, wie er war; neue Kopien werden behalten, bis wieder Platz ist, und gehen verloren, wenn Tovanel vorher beendet wird.</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history in %1. Your history is shown as it was; new copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, where the history cannot be written for another reason</extracomment>
            <translation>Tovanel kann seinen Verlauf in %1 nicht schreiben. Ihr Verlauf wird so angezeigt, wie er war; neue Kopien werden behalten, bis es wieder geht, und gehen verloren, wenn Tovanel vorher beendet wird.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HotKeyRecorder</name>
        <message>
            <source>Press shortcut · Backspace clears · Esc cancels</source>
            <extracomment>Global shortcut recorder while armed: what to press</extracomment>
            <translation>Kürzel drücken · Backspace löscht · Esc bricht ab</translation>
        </message>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>Kürzel drücken …</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>Nicht festgelegt</translation>
        </message>
        <message>
            <source>Open clipboard history</source>
            <extracomment>Spoken name of the global shortcut recorder outside a settings row</extracomment>
            <translation>Zwischenablage-Verlauf öffnen</translation>
        </message>
        <message>
            <source>Press shortcut · Esc cancels · required without a tray</source>
            <extracomment>Global shortcut recorder while armed on a desktop without a tray: the shortcut is the way to open Tovanel there, so Backspace does not remove it</extracomment>
            <translation>Kürzel drücken · Esc bricht ab · ohne Tray erforderlich</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ImageTextRecognition</name>
        <message>
            <source>Couldn’t load image</source>
            <extracomment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</extracomment>
            <translation>Bild konnte nicht geladen werden</translation>
        </message>
        <message>
            <source>No text found</source>
            <extracomment>Toast after on-demand OCR finds no legible text in an image.</extracomment>
            <translation>Kein Text gefunden</translation>
        </message>
    </context>
    <context>
        <name>tovanel::InlineNoteField</name>
        <message>
            <source>Add note…</source>
            <comment>Inline note field placeholder</comment>
            <translation>Notiz hinzufügen …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::KeepCollectionsPopover</name>
        <message>
            <source>Keep all</source>
            <extracomment>Keep collections pop-up: checks every collection</extracomment>
            <translation>Alle behalten</translation>
        </message>
        <message>
            <source>Keep none</source>
            <extracomment>Keep collections pop-up: unchecks every collection</extracomment>
            <translation>Keine behalten</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ListRowPresenter</name>
        <message>
            <source>Pinned</source>
            <comment>List section header for pinned clips.</comment>
            <translation>Angeheftet</translation>
        </message>
        <message>
            <source>Recent</source>
            <comment>List section header for recent (non-pinned) clips.</comment>
            <translation>Neueste</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingView</name>
        <message>
            <source>Launch at login</source>
            <extracomment>Welcome window: title of the launch-at-login card</extracomment>
            <translation>Bei Anmeldung starten</translation>
        </message>
        <message>
            <source>Keep your clipboard history running in the background.</source>
            <extracomment>Welcome window: subtitle of the launch-at-login card</extracomment>
            <translation>Ihren Zwischenablage-Verlauf im Hintergrund weiterlaufen lassen.</translation>
        </message>
        <message>
            <source>Open your history anywhere</source>
            <extracomment>Welcome window: the hot-key card's title</extracomment>
            <translation>Ihr Verlauf, überall griffbereit</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle</extracomment>
            <translation>Drücken Sie dieses Tastenkürzel, um Tovanel zu öffnen – klicken Sie darauf, um ein eigenes zu wählen.</translation>
        </message>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Welcome window: headline (also the window's title)</extracomment>
            <translation>Willkommen bei Tovanel</translation>
        </message>
        <message>
            <source>Your clipboard history, a keystroke away.</source>
            <extracomment>Welcome window: tagline under the headline</extracomment>
            <translation>Ihr Zwischenablage-Verlauf, nur einen Tastendruck entfernt.</translation>
        </message>
        <message>
            <source>Your clipboard history is stored on this computer.</source>
            <extracomment>Welcome window: privacy note, first line</extracomment>
            <translation>Ihr Zwischenablage-Verlauf wird auf diesem Computer gespeichert.</translation>
        </message>
        <message>
            <source>Passwords and sensitive copies are skipped automatically.</source>
            <extracomment>Welcome window: privacy note, second line</extracomment>
            <translation>Passwörter und sensible Kopien werden automatisch übersprungen.</translation>
        </message>
        <message>
            <source>Pasting works</source>
            <extracomment>Welcome window: paste card title when the X server lets Tovanel type the paste keys</extracomment>
            <translation>Einfügen funktioniert</translation>
        </message>
        <message>
            <source>Tovanel can paste straight into the app you’re using.</source>
            <extracomment>Welcome window: paste card subtitle when pasting works</extracomment>
            <translation>Tovanel kann direkt in die App einfügen, die Sie gerade verwenden.</translation>
        </message>
        <message>
            <source>Start using Tovanel</source>
            <extracomment>Welcome window: final button when pasting works</extracomment>
            <translation>Tovanel verwenden</translation>
        </message>
        <message>
            <source>Enable paste</source>
            <extracomment>Welcome window: paste card title when pasting cannot type keys on this desktop</extracomment>
            <translation>Einfügen aktivieren</translation>
        </message>
        <message>
            <source>Tovanel types ⌘V to paste for you, which needs an X server with the XTest extension. Without it, items still copy — you’d just paste them yourself with ⌘V.</source>
            <extracomment>Welcome window: paste card subtitle when pasting cannot type keys; ⌘V is shown in the desktop's words</extracomment>
            <translation>Tovanel drückt ⌘V für Sie, um einzufügen; dafür ist ein X-Server mit der XTest-Erweiterung nötig. Ohne sie werden Einträge trotzdem kopiert – Sie fügen sie dann selbst mit ⌘V ein.</translation>
        </message>
        <message>
            <source>Grant…</source>
            <extracomment>Welcome window: the button that asks for the paste permission</extracomment>
            <translation>Erlauben …</translation>
        </message>
        <message>
            <source>Continue without paste</source>
            <extracomment>Welcome window: final button while pasting cannot type keys</extracomment>
            <translation>Ohne Einfügen fortfahren</translation>
        </message>
        <message>
            <source>This desktop has no tray: running tovanel again opens Tovanel.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray while the hot key is taken; "tovanel" is the command that starts Tovanel</extracomment>
            <translation>Diese Arbeitsumgebung hat keinen Tray: Ein erneuter Start von tovanel öffnet Tovanel.</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel, and so does running tovanel again. Click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray; "tovanel" is the command</extracomment>
            <translation>Diese Arbeitsumgebung hat keinen Tray: Dieses Tastenkürzel öffnet Tovanel, ebenso ein erneuter Start von tovanel. Klicken Sie darauf, um ein eigenes zu wählen.</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel over X11 windows, and so does running tovanel again. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a tray and without a shortcuts portal; "tovanel" is the command that starts Tovanel, %1 the command to bind, keep both verbatim</extracomment>
            <translation>Diese Arbeitsumgebung hat keinen Tray: Dieses Tastenkürzel öffnet Tovanel über X11-Fenstern, ebenso ein erneuter Start von tovanel. Um Tovanel überall zu öffnen, legen Sie „%1“ in den Tastatureinstellungen Ihrer Arbeitsumgebung auf eine Taste.</translation>
        </message>
        <message>
            <source>This time your clipboard history is kept in memory only: unlock the keyring and restart Tovanel to keep it.</source>
            <extracomment>Welcome window: privacy note, first line, when the keyring gave no keys: nothing is saved this run</extracomment>
            <translation>Diesmal wird Ihr Zwischenablage-Verlauf nur im Arbeitsspeicher gehalten: Entsperren Sie den Schlüsselbund und starten Sie Tovanel neu, um ihn zu behalten.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingWindowController</name>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Title of the first-run window (the same text is its headline)</extracomment>
            <translation>Willkommen bei Tovanel</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupActions</name>
        <message>
            <source>Copy cancelled — selection changed</source>
            <extracomment>Toast: the marks changed while a copy of several clips loaded its images, so nothing was copied.</extracomment>
            <translation>Kopieren abgebrochen – Auswahl geändert</translation>
        </message>
        <message>
            <source>Paste cancelled</source>
            <extracomment>Toast: the popup closed or another paste ran while a paste of several clips was prepared.</extracomment>
            <translation>Einfügen abgebrochen</translation>
        </message>
        <message>
            <source>Nothing to paste</source>
            <extracomment>Toast: the marked clips gave nothing that could be pasted.</extracomment>
            <translation>Nichts zum Einfügen</translation>
        </message>
        <message>
            <source>Text copied</source>
            <extracomment>Toast after one image clip was copied as its recognised text.</extracomment>
            <translation>Text kopiert</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Toast after one clip was copied.</extracomment>
            <translation>Kopiert</translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips</source>
            <extracomment>Toast after several clips were copied. %n = count.</extracomment>
            <translation>
                <numerusform>%n Clip kopiert</numerusform>
                <numerusform>%n Clips kopiert</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips — %1 images as text</source>
            <extracomment>Toast after several clips were copied, some images as their recognised text. %n = clips, %1 = images.</extracomment>
            <translation>
                <numerusform>%n Clip kopiert – %1 Bilder als Text</numerusform>
                <numerusform>%n Clips kopiert – %1 Bilder als Text</numerusform>
            </translation>
        </message>
        <message>
            <source>Nothing to copy</source>
            <extracomment>Toast: the clips to copy gave nothing to write.</extracomment>
            <translation>Nichts zu kopieren</translation>
        </message>
        <message numerus="yes">
            <source>Copying %n clips…</source>
            <extracomment>Toast while the images of several clips load for a copy or paste. %n = count.</extracomment>
            <translation>
                <numerusform>%n Clip wird kopiert …</numerusform>
                <numerusform>%n Clips werden kopiert …</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupHost</name>
        <message>
            <source>Tovanel’s shortcut is unavailable</source>
            <extracomment>Alert title (launch hotkey conflict, no fallback): the saved global shortcut is taken</extracomment>
            <translation>Das Tastenkürzel von Tovanel ist nicht verfügbar</translation>
        </message>
        <message>
            <source>Another app or macOS is already using %1. Until you record a different shortcut, Tovanel has no global shortcut — the menu bar icon still opens it.</source>
            <extracomment>Alert (launch hotkey conflict, no fallback): informative text. The interpolated value is the conflicting shortcut combo, e.g. ⌥Space</extracomment>
            <translation>Eine andere App oder die Arbeitsumgebung verwendet bereits %1. Bis Sie ein anderes Tastenkürzel aufnehmen, hat Tovanel kein globales Tastenkürzel – das Tray-Symbol öffnet es weiterhin.</translation>
        </message>
        <message>
            <source>Record New Shortcut…</source>
            <extracomment>Alert button (launch hotkey conflict): jump to Settings → Shortcuts to rebind</extracomment>
            <translation>Neues Tastenkürzel aufnehmen …</translation>
        </message>
        <message>
            <source>Later</source>
            <extracomment>Alert button (launch hotkey conflict): dismiss without recording a new shortcut</extracomment>
            <translation>Später</translation>
        </message>
        <message>
            <source>That shortcut is unavailable</source>
            <extracomment>Alert title (hotkey rebind rejected): the newly recorded combo is taken</extracomment>
            <translation>Dieses Tastenkürzel ist nicht verfügbar</translation>
        </message>
        <message>
            <source>Another app or macOS is already using it. Tovanel kept your previous shortcut.</source>
            <extracomment>Alert (hotkey rebind rejected): informative text — the new combo was taken, so the old one was restored</extracomment>
            <translation>Eine andere App oder die Arbeitsumgebung verwendet es bereits. Tovanel hat Ihr bisheriges Tastenkürzel behalten.</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>Alert button: acknowledge the hotkey-unavailable notice</extracomment>
            <translation>OK</translation>
        </message>
        <message>
            <source>Another app or the desktop is already using %1. Until you record a different shortcut, Tovanel has no global shortcut, and this desktop has no tray — run tovanel again to open it.</source>
            <extracomment>Alert (launch hotkey conflict) on a desktop without a tray: informative text. %1 is the conflicting shortcut, e.g. Alt+Space; "tovanel" is the command that starts Tovanel and stays as it is</extracomment>
            <translation>Eine andere App oder die Arbeitsumgebung verwendet bereits %1. Bis Sie ein anderes Tastenkürzel aufnehmen, hat Tovanel kein globales Tastenkürzel, und diese Arbeitsumgebung hat keinen Tray – starten Sie tovanel erneut, um es zu öffnen.</translation>
        </message>
        <message>
            <source>Your desktop took the paste keys %1</source>
            <extracomment>Alert title: Tovanel's own paste keys ran a shortcut of the desktop instead of reaching the window. %1 is the chord, e.g. Ctrl+Shift+V</extracomment>
            <translation>Ihre Arbeitsumgebung hat die Einfügetasten %1 abgefangen</translation>
        </message>
        <message>
            <source>Tovanel pasted with %1, but your desktop runs “%2” for that chord, so the window got nothing. The item is on the clipboard. Bind the command to a chord no application pastes with, such as Super+Shift+V.</source>
            <extracomment>Alert: informative text. %1 is the chord Tovanel typed to paste (e.g. Ctrl+Shift+V), %2 the command the desktop runs for that chord (e.g. tovanel --toggle)</extracomment>
            <translation>Tovanel hat mit %1 eingefügt, aber Ihre Arbeitsumgebung führt für diese Tastenkombination „%2“ aus, daher hat das Fenster nichts erhalten. Der Eintrag liegt in der Zwischenablage. Legen Sie den Befehl auf eine Tastenkombination, mit der keine App einfügt, etwa Super+Shift+V.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearch</name>
        <message>
            <source>Switch to another app first — this filters by the app you'll paste into</source>
            <extracomment>Toast when the app-filter shortcut fires before Tovanel has seen any paste-target app (fresh launch, popup opened over no regular app).</extracomment>
            <translation>Wechseln Sie zuerst zu einer anderen App – dieser Filter richtet sich nach der App, in die Sie einfügen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearchContent</name>
        <message>
            <source>Search clipboard…</source>
            <translation>Verlauf durchsuchen …</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupShortcutRecorder</name>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>Kürzel drücken …</translation>
        </message>
        <message>
            <source>Press keys · Backspace clears</source>
            <translation>Tasten drücken · Backspace löscht</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>Nicht festgelegt</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupToasts</name>
        <message>
            <source>Restoring a backup — try again in a moment.</source>
            <extracomment>Toast when a collection/context edit is refused because a backup restore is running</extracomment>
            <translation>Ein Backup wird wiederhergestellt – versuchen Sie es gleich noch einmal.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PrivacySettingsView</name>
        <message>
            <source>Tovanel automatically skips passwords, one-time codes, and other content apps mark as sensitive — none of it is ever recorded.</source>
            <extracomment>Privacy settings: footnote under the Safety card</extracomment>
            <translation>Tovanel überspringt automatisch Passwörter, Einmalcodes und andere Inhalte, die Apps als sensibel kennzeichnen – nichts davon wird je aufgezeichnet.</translation>
        </message>
        <message>
            <source>Excluded apps</source>
            <extracomment>Privacy settings: header of the excluded applications</extracomment>
            <translation>Ausgeschlossene Apps</translation>
        </message>
        <message>
            <source>No excluded apps.</source>
            <extracomment>Privacy settings: the excluded applications' well when it is empty</extracomment>
            <translation>Keine ausgeschlossenen Apps.</translation>
        </message>
        <message>
            <source>Add Application…</source>
            <extracomment>Privacy settings: button that chooses an application to exclude</extracomment>
            <translation>Anwendung hinzufügen …</translation>
        </message>
        <message>
            <source>Tovanel never records anything copied while these apps are active.</source>
            <extracomment>Privacy settings: caption under the excluded applications</extracomment>
            <translation>Tovanel zeichnet nie etwas auf, das kopiert wird, während diese Apps aktiv sind.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Privacy settings: confirmation button that leaves the lock wipe off</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::SaveCommand</name>
        <message>
            <source>Nothing to save</source>
            <translation>Nichts zu speichern</translation>
        </message>
        <message>
            <source>Couldn't save the file</source>
            <translation>Die Datei konnte nicht gespeichert werden</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips</source>
            <extracomment>Folder save: the dialog's default button</extracomment>
            <translation>
                <numerusform>%n Clip speichern</numerusform>
                <numerusform>%n Clips speichern</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %1 of %n files</source>
            <extracomment>Folder save: %1 files of %n were saved</extracomment>
            <translation>
                <numerusform>%1 von %n Datei gespeichert</numerusform>
                <numerusform>%1 von %n Dateien gespeichert</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %n files</source>
            <extracomment>Folder save: every clip was saved</extracomment>
            <translation>
                <numerusform>%n Datei gespeichert</numerusform>
                <numerusform>%n Dateien gespeichert</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <extracomment>Toast after saving one clip to a file; %1 is the file's path, the home folder written ~</extracomment>
            <translation>Gespeichert unter %1</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Files</source>
            <extracomment>Folder save of the files of one clip that holds several: the dialog's default button</extracomment>
            <translation>
                <numerusform>%n Datei speichern</numerusform>
                <numerusform>%n Dateien speichern</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::SettingsWindowController</name>
        <message>
            <source>Tovanel Settings</source>
            <extracomment>Settings window title</extracomment>
            <translation>Tovanel-Einstellungen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShareCommand</name>
        <message>
            <source>Nothing to share</source>
            <translation>Nichts zu teilen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShortcutsSettingsView</name>
        <message>
            <source>Reset shortcuts</source>
            <extracomment>Shortcuts settings: footer button that brings every popup shortcut back to its default</extracomment>
            <translation>Tastenkürzel zurücksetzen</translation>
        </message>
        <message>
            <source>Reset all shortcuts?</source>
            <extracomment>Shortcuts settings: reset confirmation title</extracomment>
            <translation>Alle Tastenkürzel zurücksetzen?</translation>
        </message>
        <message>
            <source>Every shortcut returns to its default.</source>
            <extracomment>Shortcuts settings: reset confirmation message</extracomment>
            <translation>Jedes Tastenkürzel erhält wieder seine Standardbelegung.</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>Shortcuts settings: reset confirmation button</extracomment>
            <translation>Zurücksetzen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Shortcuts settings: reset confirmation button that changes nothing</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StatusMenu</name>
        <message>
            <source>Open Tovanel</source>
            <extracomment>Status-bar menu: reveal the popup</extracomment>
            <translation>Tovanel öffnen</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Status-bar menu: toggle the mode that keeps the popup floating on top of other windows and open through clicks/pastes until explicitly closed</extracomment>
            <translation>Im Vordergrund halten</translation>
        </message>
        <message>
            <source>Settings…</source>
            <extracomment>Status-bar menu: open Settings</extracomment>
            <translation>Einstellungen …</translation>
        </message>
        <message>
            <source>Pause Capture</source>
            <extracomment>Status-bar menu: stop watching the clipboard</extracomment>
            <translation>Erfassung pausieren</translation>
        </message>
        <message>
            <source>Resume Capture</source>
            <extracomment>Status-bar menu: start watching the clipboard again</extracomment>
            <translation>Erfassung fortsetzen</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <extracomment>Status-bar menu: delete all clips</extracomment>
            <translation>Verlauf löschen …</translation>
        </message>
        <message>
            <source>Quit Tovanel</source>
            <extracomment>Status-bar menu: quit the app</extracomment>
            <translation>Tovanel beenden</translation>
        </message>
        <message>
            <source>Tovanel (paused)</source>
            <extracomment>Screen reader description of the tray icon while capture is paused. Keep the brand name Tovanel.</extracomment>
            <translation>Tovanel (pausiert)</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageAutoBackupSection</name>
        <message>
            <source>Choose a folder for Tovanel’s automatic backups.</source>
            <extracomment>Backup destination sheet: caption of the dialog that picks the backup folder</extracomment>
            <translation>Wählen Sie einen Ordner für die automatischen Backups von Tovanel.</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: title of the automatic backup switch</extracomment>
            <translation>Automatisches Backup</translation>
        </message>
        <message>
            <source>Backs up your history on a schedule.</source>
            <extracomment>Storage settings: subtitle of the automatic backup switch</extracomment>
            <translation>Sichert Ihren Verlauf nach Zeitplan.</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Storage settings: button that opens the backup destination sheet</extracomment>
            <translation>Ändern …</translation>
        </message>
        <message>
            <source>Back up to</source>
            <extracomment>Storage settings: title of the automatic backup destination row</extracomment>
            <translation>Sichern nach</translation>
        </message>
        <message>
            <source>Frequency</source>
            <extracomment>Storage settings: title of the automatic backup frequency row</extracomment>
            <translation>Häufigkeit</translation>
        </message>
        <message>
            <source>Every</source>
            <extracomment>Storage settings: spoken label of the custom backup interval field
----------
Storage settings: title of the custom backup interval row</extracomment>
            <translation>Alle</translation>
        </message>
        <message>
            <source>Hours</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>Stunden</translation>
        </message>
        <message>
            <source>Days</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>Tage</translation>
        </message>
        <message>
            <source>Keep</source>
            <extracomment>Storage settings: title of the row that chooses how many automatic backups are kept</extracomment>
            <translation>Behalten</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Storage settings: button that opens the what's-included sheet of automatic backups</extracomment>
            <translation>Bearbeiten …</translation>
        </message>
        <message>
            <source>What’s included</source>
            <extracomment>Storage settings: title of the row that says what automatic backups include</extracomment>
            <translation>Was enthalten ist</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that opens the picker of kept automatic backups</extracomment>
            <translation>Wiederherstellen …</translation>
        </message>
        <message>
            <source>Restore from backup</source>
            <extracomment>Storage settings: title of the row that restores a kept automatic backup</extracomment>
            <translation>Aus Backup wiederherstellen</translation>
        </message>
        <message>
            <source>Pick one of the kept backups to bring back.</source>
            <extracomment>Storage settings: subtitle of the row that restores a kept automatic backup</extracomment>
            <translation>Eines der aufbewahrten Backups zum Wiederherstellen auswählen.</translation>
        </message>
        <message>
            <source>Manage…</source>
            <extracomment>Storage settings: button that opens the list of automatic backups</extracomment>
            <translation>Verwalten …</translation>
        </message>
        <message>
            <source>Back Up Now</source>
            <extracomment>Storage settings: button that runs an automatic backup at once</extracomment>
            <translation>Jetzt sichern</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageBackupSection</name>
        <message>
            <source>Tovanel backup (*.tovanelbak)</source>
            <extracomment>Backup export: the save dialog's filter of archives</extracomment>
            <translation>Tovanel-Backup (*.tovanelbak)</translation>
        </message>
        <message>
            <source>Choose a Tovanel backup (.tovanelbak) to restore.</source>
            <extracomment>Backup restore: caption of the dialog that picks an archive</extracomment>
            <translation>Wählen Sie ein Tovanel-Backup (.tovanelbak) zum Wiederherstellen.</translation>
        </message>
        <message>
            <source>Tovanel backup (%1)</source>
            <extracomment>Backup restore: the open dialog's filter of archives</extracomment>
            <translation>Tovanel-Backup (%1)</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Storage settings: button that opens the backup export sheet</extracomment>
            <translation>Sichern …</translation>
        </message>
        <message>
            <source>Back up history</source>
            <extracomment>Storage settings: row title of the manual backup</extracomment>
            <translation>Verlauf sichern</translation>
        </message>
        <message>
            <source>Save an encrypted copy of your clips to a file.</source>
            <extracomment>Storage settings: row subtitle of the manual backup</extracomment>
            <translation>Eine verschlüsselte Kopie Ihrer Clips in einer Datei speichern.</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that picks an archive to restore</extracomment>
            <translation>Wiederherstellen …</translation>
        </message>
        <message>
            <source>Restore from a backup</source>
            <extracomment>Storage settings: row title of the restore from an archive</extracomment>
            <translation>Aus einem Backup wiederherstellen</translation>
        </message>
        <message>
            <source>Add a backup’s clips to this computer, or replace what’s here.</source>
            <extracomment>Storage settings: row subtitle of the restore from an archive</extracomment>
            <translation>Die Clips eines Backups zu diesem Computer hinzufügen oder das Vorhandene ersetzen.</translation>
        </message>
        <message>
            <source>Backup needs Tovanel’s standard storage engine, which isn’t active right now — Tovanel is running on its fallback store. Relaunch to try again.</source>
            <extracomment>Storage settings: notice under the backup rows while the history runs on the fallback store</extracomment>
            <translation>Backups benötigen den Standardspeicher von Tovanel, der gerade nicht aktiv ist – Tovanel läuft mit seinem Ersatzspeicher. Starten Sie neu, um es erneut zu versuchen.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageDeleteSection</name>
        <message>
            <source>Delete clips from</source>
            <extracomment>Delete clips: row title of the time range picker</extracomment>
            <translation>Clips löschen aus</translation>
        </message>
        <message>
            <source>Only delete</source>
            <extracomment>Delete clips: row title of the kind group choice</extracomment>
            <translation>Nur löschen</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips</source>
            <extracomment>Delete clips: row title of the switch that spares pinned and annotated clips</extracomment>
            <translation>Angeheftete Clips und Clips mit Notiz behalten</translation>
        </message>
        <message>
            <source>Spared even when they fall inside the range.</source>
            <extracomment>Delete clips: subtitle of the switch that spares pinned and annotated clips</extracomment>
            <translation>Bleiben erhalten, auch wenn sie im Zeitraum liegen.</translation>
        </message>
        <message>
            <source>From</source>
            <extracomment>Delete clips: label of the first moment of a custom range</extracomment>
            <translation>Von</translation>
        </message>
        <message>
            <source>To</source>
            <extracomment>Delete clips: label of the last moment of a custom range</extracomment>
            <translation>Bis</translation>
        </message>
        <message>
            <source>Delete…</source>
            <extracomment>Delete clips: the button that asks to delete the chosen clips</extracomment>
            <translation>Löschen …</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>Delete clips confirmation: the button that deletes</extracomment>
            <translation>Löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Delete clips confirmation: the button that closes it without deleting</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageKeepCollectionsList</name>
        <message>
            <source>Keep collections</source>
            <extracomment>Delete clips: row title of the collections a deletion spares</extracomment>
            <translation>Sammlungen behalten</translation>
        </message>
        <message>
            <source>Clips matching a checked collection are spared.</source>
            <extracomment>Delete clips: subtitle of the collections a deletion spares</extracomment>
            <translation>Clips aus einer angehakten Sammlung bleiben erhalten.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageSettingsView</name>
        <message>
            <source>Delete clips</source>
            <extracomment>Storage settings: section title of the deletion by time range and kind</extracomment>
            <translation>Clips löschen</translation>
        </message>
        <message>
            <source>Clearing history can’t be undone.</source>
            <extracomment>Storage settings: caption under the deletion card</extracomment>
            <translation>Das Löschen des Verlaufs kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Backup</source>
            <extracomment>Storage settings: section title of the manual backup and restore</extracomment>
            <translation>Backup</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: section title of the automatic backups</extracomment>
            <translation>Automatisches Backup</translation>
        </message>
        <message>
            <source>Limits</source>
            <extracomment>Storage settings: section title of the history limits</extracomment>
            <translation>Grenzen</translation>
        </message>
        <message>
            <source>Keep up to</source>
            <extracomment>Storage settings: row title of the item limit</extracomment>
            <translation>Behalten bis zu</translation>
        </message>
        <message>
            <source>Past the limit, the oldest clips drop off.</source>
            <extracomment>Storage settings: subtitle of the item limit</extracomment>
            <translation>Über der Grenze fallen die ältesten Clips weg.</translation>
        </message>
        <message>
            <source>Auto-delete after</source>
            <extracomment>Storage settings: row title of the age limit</extracomment>
            <translation>Automatisch löschen nach</translation>
        </message>
        <message>
            <source>Clips older than this are removed.</source>
            <extracomment>Storage settings: subtitle of the age limit</extracomment>
            <translation>Ältere Clips werden entfernt.</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips forever</source>
            <extracomment>Storage settings: row title of the switch that exempts pinned, annotated and collected clips</extracomment>
            <translation>Angeheftete Clips und Clips mit Notiz für immer behalten</translation>
        </message>
        <message>
            <source>Pinned clips, annotated clips, and clips in a manual collection are never auto-deleted, even past the limits above.</source>
            <extracomment>Storage settings: subtitle of the keep-forever switch</extracomment>
            <translation>Angeheftete Clips, Clips mit Notiz und Clips in einer manuellen Sammlung werden nie automatisch gelöscht, auch nicht über die obigen Grenzen hinaus.</translation>
        </message>
        <message>
            <source>Stored history</source>
            <extracomment>Storage settings: section title of the stored clips and their size</extracomment>
            <translation>Gespeicherter Verlauf</translation>
        </message>
        <message>
            <source>Clear all…</source>
            <extracomment>Storage settings: the button that empties the whole history (asks first)</extracomment>
            <translation>Alles löschen …</translation>
        </message>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Clear all confirmation: title</extracomment>
            <translation>Gesamten Zwischenablage-Verlauf löschen?</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Clear all confirmation: message</extracomment>
            <translation>Dadurch wird jeder gespeicherte Eintrag dauerhaft entfernt, auch angeheftete. Dies kann nicht rückgängig gemacht werden.</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Clear all confirmation: the button that empties the history</extracomment>
            <translation>Alles löschen</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Clear all confirmation: the button that closes it and changes nothing</extracomment>
            <translation>Abbrechen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageStartup</name>
        <message>
            <source>Tovanel can’t use the keyring</source>
            <extracomment>Title of the desktop notification shown when the keyring cannot give Tovanel its storage keys.</extracomment>
            <translation>Tovanel kann den Schlüsselbund nicht verwenden</translation>
        </message>
        <message>
            <source>Your clipboard history is kept in memory only and is lost when Tovanel quits. Unlock or start the keyring, then restart Tovanel.</source>
            <extracomment>Body of the keyring notification when the history cannot be saved at all in this session.</extracomment>
            <translation>Ihr Zwischenablage-Verlauf wird nur im Arbeitsspeicher gehalten und geht verloren, wenn Tovanel beendet wird. Entsperren oder starten Sie den Schlüsselbund und starten Sie Tovanel dann neu.</translation>
        </message>
        <message>
            <source>Your clipboard history is kept without its database for now. Unlock or start the keyring, then restart Tovanel.</source>
            <translation>Ihr Zwischenablage-Verlauf wird vorerst ohne seine Datenbank geführt. Entsperren oder starten Sie den Schlüsselbund und starten Sie Tovanel dann neu.</translation>
        </message>
        <message>
            <source>Tovanel can’t open its history</source>
            <extracomment>Title of the notification shown when the history database cannot be opened at all</extracomment>
            <translation>Tovanel kann seinen Verlauf nicht öffnen</translation>
        </message>
        <message>
            <source>The history in %1 could not be opened. Copies made now are kept apart from it, and it is left as it is.</source>
            <extracomment>Body of the notification shown when the history database cannot be opened at all; %1 is the data folder</extracomment>
            <translation>Der Verlauf in %1 konnte nicht geöffnet werden. Kopien, die Sie jetzt machen, werden getrennt davon aufbewahrt; er selbst bleibt unverändert.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::UpdateNotifier</name>
        <message>
            <source>Tovanel %1 is available</source>
            <extracomment>Desktop notification when the update check finds a newer version</extracomment>
            <translation>Tovanel %1 ist verfügbar</translation>
        </message>
        <message>
            <source>See what is new on %1.</source>
            <extracomment>Desktop notification body: the page of the newer version</extracomment>
            <translation>Neuigkeiten auf %1 ansehen.</translation>
        </message>
        <message>
            <source>View</source>
            <extracomment>Desktop notification action that opens the newer version's page</extracomment>
            <translation>Ansehen</translation>
        </message>
    </context>
    <context>
        <name>tovanel::WebCommand</name>
        <message>
            <source>Nothing to search</source>
            <translation>Nichts zu suchen</translation>
        </message>
        <message>
            <source>Can't find that file</source>
            <translation>Datei nicht gefunden</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>Toast after Open Link or Search Web when the desktop has no application for the address</extracomment>
            <translation>Keine App konnte den Link öffnen</translation>
        </message>
    </context>
</TS>
