<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
    <context>
        <name>AboutSettingsView</name>
        <message>
            <source>You’re on Tovanel %1.</source>
            <comment>About: update status before any check; %1 is the version</comment>
            <translation>Tienes Tovanel %1.</translation>
        </message>
        <message>
            <source>Tovanel %1 · last checked %2.</source>
            <comment>About: update status; %1 is the version, %2 when the last check ran (e.g. yesterday)</comment>
            <translation>Tovanel %1 · última comprobación: %2.</translation>
        </message>
        <message>
            <source>Tovanel %1 · updates aren’t set up for this build.</source>
            <comment>About: update status in a build that has no update feed; %1 is the version</comment>
            <translation>Tovanel %1 · las actualizaciones no están configuradas en esta compilación.</translation>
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
            <translation>Crear “%1”</translation>
        </message>
        <message>
            <source>Add to collection…</source>
            <extracomment>Add-to-collection keyboard picker: filter field placeholder.</extracomment>
            <translation>Añadir a colección…</translation>
        </message>
        <message>
            <source>No manual collections — type a name to create one.</source>
            <extracomment>Add-to-collection picker: empty state.</extracomment>
            <translation>No hay colecciones manuales: escribe un nombre para crear una.</translation>
        </message>
    </context>
    <context>
        <name>AppLanguage</name>
        <message>
            <source>System Default</source>
            <comment>Language picker option: follow the macOS system language</comment>
            <translation>Idioma del sistema</translation>
        </message>
    </context>
    <context>
        <name>ApplicationEntryBrowser</name>
        <message>
            <source>Programs and desktop entries (*)</source>
            <extracomment>Application browser: the file dialog's filter of programs and desktop entries</extracomment>
            <translation>Programas y entradas de escritorio (*)</translation>
        </message>
        <message>
            <source>Desktop entries (*.desktop)</source>
            <extracomment>Application browser: the file dialog's filter of desktop entries alone</extracomment>
            <translation>Entradas de escritorio (*.desktop)</translation>
        </message>
    </context>
    <context>
        <name>AutoBackupSection</name>
        <message>
            <source>No backups yet.</source>
            <extracomment>Storage settings: automatic backup status before the first backup</extracomment>
            <translation>Aún no hay copias de seguridad.</translation>
        </message>
        <message>
            <source>Last backup: %1</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran</extracomment>
            <translation>Última copia: %1</translation>
        </message>
        <message>
            <source>Last backup: %1 · %2</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran and its size</extracomment>
            <translation>Última copia: %1 · %2</translation>
        </message>
        <message>
            <source>Backups are kept until you delete them.</source>
            <extracomment>Storage settings: keep row subtitle when every automatic backup is kept</extracomment>
            <translation>Las copias se conservan hasta que las eliminas.</translation>
        </message>
        <message>
            <source>Older backups are deleted after each new one.</source>
            <extracomment>Storage settings: keep row subtitle when older automatic backups are rotated away</extracomment>
            <translation>Las copias más antiguas se eliminan tras cada copia nueva.</translation>
        </message>
        <message>
            <source>Unlimited</source>
            <extracomment>Storage settings: keep option — never delete automatic backups</extracomment>
            <translation>Sin límite</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n backups · %2</source>
            <extracomment>Storage settings: automatic backup status — destination, number of archives and their total size</extracomment>
            <translation>
                <numerusform>%1 · %n copia · %2</numerusform>
                <numerusform>%1 · %n copias · %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n backups</source>
            <extracomment>Storage settings: keep option — how many automatic backups are kept</extracomment>
            <translation>
                <numerusform>%n copia</numerusform>
                <numerusform>%n copias</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupArchiveRows</name>
        <message>
            <source>No backups here yet.</source>
            <extracomment>Backup sheets: the destination holds no archives</extracomment>
            <translation>Aún no hay copias de seguridad aquí.</translation>
        </message>
        <message numerus="yes">
            <source>%n backups · %1</source>
            <extracomment>Manage backups sheet: subtitle; %n is the archive count, %1 the total size</extracomment>
            <translation>
                <numerusform>%n copia · %1</numerusform>
                <numerusform>%n copias · %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupConfig</name>
        <message>
            <source>Twice a day</source>
            <translation>Dos veces al día</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>Diaria</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>Semanal</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>Personalizada</translation>
        </message>
    </context>
    <context>
        <name>BackupDestinationSheet</name>
        <message>
            <source>Tovanel's managed folder</source>
            <translation>La carpeta gestionada por Tovanel</translation>
        </message>
        <message>
            <source>Your backup stays in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding exactly one archive; %1 names the old location</extracomment>
            <translation>Tu copia de seguridad se queda en %1. Tovanel solo mostrará y gestionará las copias de la carpeta nueva.</translation>
        </message>
        <message>
            <source>Encrypted with a key in this computer’s keyring — these backups can only be restored on this computer.</source>
            <extracomment>Backup destination sheet: subtitle for the app-managed mode — sealed to this computer (this Mac)</extracomment>
            <translation>Cifradas con una clave del depósito de claves de este equipo: estas copias solo se pueden restaurar en este equipo.</translation>
        </message>
        <message>
            <source>A folder you choose, like a synced folder.</source>
            <extracomment>Backup destination sheet: subtitle for the custom-folder mode (like iCloud Drive)</extracomment>
            <translation>Una carpeta que tú eliges, como una carpeta sincronizada.</translation>
        </message>
        <message numerus="yes">
            <source>Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding archives; %n is the count, %1 names the old location</extracomment>
            <translation>
                <numerusform>Tu %n copia de seguridad se queda en %1. Tovanel solo mostrará y gestionará las copias de la carpeta nueva.</numerusform>
                <numerusform>Tus %n copias de seguridad se quedan en %1. Tovanel solo mostrará y gestionará las copias de la carpeta nueva.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupExclusionsSheet</name>
        <message>
            <source>None excluded</source>
            <extracomment>What's-included sheet: the applications dropdown when nothing is excluded</extracomment>
            <translation>Ninguna excluida</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>What's-included sheet: a collection without a name</extracomment>
            <translation>Sin título</translation>
        </message>
        <message numerus="yes">
            <source>%n apps excluded</source>
            <extracomment>What's-included sheet: the applications dropdown; %n is how many applications are excluded</extracomment>
            <translation>
                <numerusform>%n app excluida</numerusform>
                <numerusform>%n apps excluidas</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupFlow</name>
        <message>
            <source>Back up</source>
            <extracomment>Export sheet: scope choice that keeps everything, private clips included</extracomment>
            <translation>Copia de seguridad</translation>
        </message>
        <message>
            <source>Share</source>
            <extracomment>Export sheet: scope choice that leaves private clips out</extracomment>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Everything, including private clips.</source>
            <extracomment>Export sheet: line under the scope choice when "Back up" is chosen</extracomment>
            <translation>Todo, incluidos los clips privados.</translation>
        </message>
        <message>
            <source>Leaves private clips out, for sending to someone else.</source>
            <extracomment>Export sheet: line under the scope choice when "Share" is chosen</extracomment>
            <translation>Deja fuera los clips privados, para enviársela a otra persona.</translation>
        </message>
        <message>
            <source>The passphrases don’t match.</source>
            <extracomment>Backup sheets: hint under the passphrase fields when the two entries differ</extracomment>
            <translation>Las frases de contraseña no coinciden.</translation>
        </message>
        <message>
            <source>Sealed automatically; restores only on this computer.</source>
            <extracomment>Storage settings: line under the backup destination when Tovanel manages the archives</extracomment>
            <translation>Cifrada automáticamente; solo se restaura en este equipo.</translation>
        </message>
        <message>
            <source>Not encrypted.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own without a passphrase</extracomment>
            <translation>Sin cifrar.</translation>
        </message>
        <message>
            <source>Sealed with your passphrase; restores on any computer.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own sealed with a passphrase</extracomment>
            <translation>Cifrada con tu frase de contraseña; se restaura en cualquier equipo.</translation>
        </message>
        <message>
            <source>Nothing to restore. The backup was empty.</source>
            <extracomment>Restore report: the backup held no clips</extracomment>
            <translation>No hay nada que restaurar. La copia de seguridad estaba vacía.</translation>
        </message>
        <message>
            <source>Restored 1 clip</source>
            <extracomment>Restore report: one clip was added</extracomment>
            <translation>Se ha restaurado 1 clip</translation>
        </message>
        <message>
            <source>Restored %1 clips</source>
            <extracomment>Restore report: %1 is the number of clips added, already formatted</extracomment>
            <translation>Se han restaurado %1 clips</translation>
        </message>
        <message>
            <source>%1 updated</source>
            <extracomment>Restore report: %1 is the number of clips that replaced older copies, already formatted</extracomment>
            <translation>%1 actualizados</translation>
        </message>
        <message>
            <source>%1 skipped</source>
            <extracomment>Restore report: %1 is the number of clips left as they were, already formatted</extracomment>
            <translation>%1 omitidos</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed 1 existing clip.</source>
            <extracomment>Restore report: an empty backup replaced a history of one clip</extracomment>
            <translation>Restauración completada. La copia vacía ha eliminado 1 clip que ya había.</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed %1 existing clips.</source>
            <extracomment>Restore report: an empty backup replaced the history; %1 is the number of clips removed, formatted</extracomment>
            <translation>Restauración completada. La copia vacía ha eliminado %1 clips que ya había.</translation>
        </message>
        <message>
            <source>Tovanel Manual Backup %1</source>
            <extracomment>Backup sheets: the file name the save dialog proposes for a manual backup, without its extension; %1 is the date and time (2026-12-17 14.05.03). A file name: no slash.</extracomment>
            <translation>Copia de seguridad manual de Tovanel %1</translation>
        </message>
    </context>
    <context>
        <name>BackupFolder</name>
        <message>
            <source>Tovanel-managed</source>
            <translation>Carpeta gestionada por Tovanel</translation>
        </message>
        <message>
            <source>Not set</source>
            <translation>Sin definir</translation>
        </message>
    </context>
    <context>
        <name>BackupManageSheet</name>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete?</source>
            <extracomment>Manage backups sheet: inline delete-confirm prompt</extracomment>
            <translation>¿Eliminar?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>BackupTexts</name>
        <message>
            <source>other content types</source>
            <translation>otros tipos de contenido</translation>
        </message>
        <message>
            <source>Everything</source>
            <translation>Todo</translation>
        </message>
        <message>
            <source>clips outside the chosen collections</source>
            <translation>clips fuera de las colecciones elegidas</translation>
        </message>
        <message>
            <source>1 collection</source>
            <translation>1 colección</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <translation>%1 colecciones</translation>
        </message>
        <message>
            <source>clips from other apps</source>
            <translation>clips de otras apps</translation>
        </message>
        <message>
            <source>1 app</source>
            <translation>1 app</translation>
        </message>
        <message>
            <source>%1 apps</source>
            <translation>%1 apps</translation>
        </message>
        <message>
            <source>Excludes %1</source>
            <translation>Excluye %1</translation>
        </message>
        <message>
            <source>Backing up every content type.</source>
            <translation>Se copian todos los tipos de contenido.</translation>
        </message>
        <message>
            <source>Backing up every collection.</source>
            <translation>Se copian todas las colecciones.</translation>
        </message>
        <message>
            <source>Backing up every app.</source>
            <translation>Se copian los clips de todas las apps.</translation>
        </message>
        <message>
            <source>%1 content types</source>
            <translation>%1 tipos de contenido</translation>
        </message>
        <message>
            <source>Nothing is checked yet, so everything is still backed up.</source>
            <translation>Aún no hay nada marcado, así que se sigue copiando todo.</translation>
        </message>
        <message>
            <source>Backing up only clips in %1 — clips outside them are left out.</source>
            <translation>Solo se copian los clips de %1; los demás clips se quedan fuera.</translation>
        </message>
        <message>
            <source>Backing up everything except clips in %1. Collection definitions stay.</source>
            <translation>Se copia todo excepto los clips de %1. Las definiciones de las colecciones se mantienen.</translation>
        </message>
        <message>
            <source>Backing up only clips from %1. Clips with no known source app are kept.</source>
            <translation>Solo se copian los clips de %1. Los clips sin app de origen conocida se conservan.</translation>
        </message>
        <message>
            <source>Backing up every app except %1.</source>
            <translation>Se copian los clips de todas las apps excepto %1.</translation>
        </message>
        <message>
            <source>Backing up only %1 clips.</source>
            <translation>Solo se copian clips de: %1.</translation>
        </message>
        <message>
            <source>Every content type is excluded — nothing would be backed up.</source>
            <translation>Todos los tipos de contenido están excluidos: no se copiaría nada.</translation>
        </message>
        <message>
            <source>Backing up everything except %1.</source>
            <translation>Se copia todo excepto %1.</translation>
        </message>
        <message>
            <source>Backup isn’t available on the fallback store.</source>
            <translation>Las copias de seguridad no están disponibles con el almacén de reserva.</translation>
        </message>
        <message>
            <source>The backup didn’t pass its integrity check. The file may be damaged.</source>
            <translation>La copia de seguridad no ha superado la comprobación de integridad. Puede que el archivo esté dañado.</translation>
        </message>
        <message>
            <source>The backup couldn’t be imported. Your current history is unchanged.</source>
            <translation>No se ha podido importar la copia de seguridad. Tu historial actual no ha cambiado.</translation>
        </message>
        <message>
            <source>Wrong passphrase, or the file is damaged.</source>
            <translation>La frase de contraseña es incorrecta o el archivo está dañado.</translation>
        </message>
        <message>
            <source>Tovanel couldn’t read your collections and contexts this launch, so merging onto them isn’t safe. Relaunch and try again, or choose Replace to use the backup’s copies.</source>
            <translation>Tovanel no ha podido leer tus colecciones y contextos en este inicio, así que no es seguro combinar la copia con ellos. Reinicia y vuelve a intentarlo, o elige Reemplazar para usar las colecciones y contextos de la copia de seguridad.</translation>
        </message>
        <message>
            <source>The backup couldn’t be completed. Try again.</source>
            <translation>No se ha podido completar la copia de seguridad. Vuelve a intentarlo.</translation>
        </message>
        <message>
            <source>The backup stopped because stored data is missing for %1. No older backups were removed.</source>
            <translation>La copia de seguridad se ha detenido porque faltan datos guardados de %1. No se ha eliminado ninguna copia anterior.</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Free some space on it and try again.</source>
            <extracomment>Backup or restore error; %1 is the folder (e.g. "~/Backups") whose disk had no room left</extracomment>
            <translation>El disco que contiene %1 está lleno. Libera espacio en él y vuelve a intentarlo.</translation>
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
            <translation>1 byte</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <comment>File-style byte count below one kilobyte</comment>
            <translation>%1 bytes</translation>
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
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Return pastes (or copies, with the setting) the selected clip</extracomment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>cheat sheet</comment>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Shift-Return pastes (or copies) without formatting</extracomment>
            <translation>Copiar como texto sin formato</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>cheat sheet</comment>
            <translation>Pegar como texto sin formato</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the Details row, group title and title word (the clip's detail page)</extracomment>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>List</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the List group title and title word (the popup's list page)</extracomment>
            <translation>Lista</translation>
        </message>
        <message>
            <source>All / Text / Image / Link</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first four kind filters under one modifier</extracomment>
            <translation>Todo / Texto / Imagen / Enlace</translation>
        </message>
        <message>
            <source>File / Color / Code</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the last three kind filters under one modifier</extracomment>
            <translation>Archivo / Color / Código</translation>
        </message>
        <message>
            <source>Move selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the arrows and chords that move the selected row</extracomment>
            <translation>Mover la selección</translation>
        </message>
        <message>
            <source>Copy recent</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Ctrl with a digit pastes (or copies) the Nth recent clip</extracomment>
            <translation>Copiar reciente</translation>
        </message>
        <message>
            <source>Paste recent</source>
            <comment>cheat sheet</comment>
            <translation>Pegar reciente</translation>
        </message>
        <message>
            <source>Copy pinned</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Super with a digit pastes (or copies) the Nth pinned clip</extracomment>
            <translation>Copiar fijado</translation>
        </message>
        <message>
            <source>Paste pinned</source>
            <comment>cheat sheet</comment>
            <translation>Pegar fijado</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: back from the clip's detail page</extracomment>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Actions menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the selected row's actions menu</extracomment>
            <translation>Menú de acciones</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Fijar o dejar de fijar</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: delete the selected clip</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Back / close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Escape backs out one level and closes the popup when nothing is left</extracomment>
            <translation>Atrás / cerrar</translation>
        </message>
        <message>
            <source>Basics</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the essential shortcuts</extracomment>
            <translation>Lo básico</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move the selection by five rows</extracomment>
            <translation>Saltar 5 elementos</translation>
        </message>
        <message>
            <source>Page up / down</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: page the list selection by about one screenful</extracomment>
            <translation>Subir / bajar página</translation>
        </message>
        <message>
            <source>Grid: open details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: in the grid, open the selected clip's details</extracomment>
            <translation>Cuadrícula: abrir detalles</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Menú de colecciones</translation>
        </message>
        <message>
            <source>New collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Nueva colección</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Colección anterior</translation>
        </message>
        <message>
            <source>Next collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Colección siguiente</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: narrow the list to the application the popup was opened over</extracomment>
            <translation>Filtrar por la app en la que estás</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the editor of the current application's context</extracomment>
            <translation>Editar contexto</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: switch between the grid and the list</extracomment>
            <translation>Vista de cuadrícula o de lista</translation>
        </message>
        <message>
            <source>Find &amp; filter</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: search, collections and kind filters</extracomment>
            <translation>Buscar y filtrar</translation>
        </message>
        <message>
            <source>Select</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: selecting several clips</extracomment>
            <translation>Selección</translation>
        </message>
        <message>
            <source>Extend selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: grow the selection by one row</extracomment>
            <translation>Ampliar la selección</translation>
        </message>
        <message>
            <source>Select all</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Clear selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first step of Escape</extracomment>
            <translation>Borrar la selección</translation>
        </message>
        <message>
            <source>Close window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: close the popup</extracomment>
            <translation>Cerrar la ventana</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the mode that keeps the popup up over other windows</extracomment>
            <translation>Siempre visible</translation>
        </message>
        <message>
            <source>Window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the popup window</extracomment>
            <translation>Ventana</translation>
        </message>
        <message>
            <source>Back to list</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: from the detail page back to the list</extracomment>
            <translation>Volver a la lista</translation>
        </message>
        <message>
            <source>Scroll content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by line</extracomment>
            <translation>Desplazar el contenido</translation>
        </message>
        <message>
            <source>Page content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by page</extracomment>
            <translation>Pasar página</translation>
        </message>
        <message>
            <source>Top or bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip to its start or end</extracomment>
            <translation>Principio o final</translation>
        </message>
        <message>
            <source>Switch column</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move between the content and the note and information column</extracomment>
            <translation>Cambiar de columna</translation>
        </message>
        <message>
            <source>Preview image or file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: full-size zoom of an image, or the file's preview</extracomment>
            <translation>Vista previa de imagen o archivo</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: find text in the open clip</extracomment>
            <translation>Buscar en el clip</translation>
        </message>
        <message>
            <source>Next match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Siguiente coincidencia</translation>
        </message>
        <message>
            <source>Previous match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Coincidencia anterior</translation>
        </message>
        <message>
            <source>Organize</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: pinning, notes, editing, sharing and deleting clips</extracomment>
            <translation>Organizar</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Añadir o editar nota</translation>
        </message>
        <message>
            <source>Edit content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Editar contenido</translation>
        </message>
        <message>
            <source>Copy selected</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Copiar selección</translation>
        </message>
        <message>
            <source>Image to terminal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: paste an image into a terminal</extracomment>
            <translation>Imagen a la terminal</translation>
        </message>
        <message>
            <source>Open or reveal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open a link or reveal a file (web search is off) / or search the web for other clips</extracomment>
            <translation>Abrir o mostrar</translation>
        </message>
        <message>
            <source>Open, reveal, or search</source>
            <comment>cheat sheet</comment>
            <translation>Abrir, mostrar o buscar</translation>
        </message>
        <message>
            <source>Save to file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Guardar en archivo</translation>
        </message>
        <message>
            <source>Share</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Delete item</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Eliminar elemento</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Deshacer eliminación</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>Añadir a colección</translation>
        </message>
        <message>
            <source>Reorder pin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by one slot</extracomment>
            <translation>Reordenar fijado</translation>
        </message>
        <message>
            <source>Reorder pin by 5</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by five slots</extracomment>
            <translation>Reordenar fijado de 5 en 5</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip to either end of the pinned group</extracomment>
            <translation>Mover fijado al principio / al final</translation>
        </message>
        <message>
            <source>Grid</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the full sheet's title word when opened from the grid</extracomment>
            <translation>Cuadrícula</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the settings window</extracomment>
            <translation>Ajustes</translation>
        </message>
    </context>
    <context>
        <name>ClipPreview</name>
        <message>
            <source>Clip content</source>
            <extracomment>Detail: accessibility label for the clip content (read + in-place editor)</extracomment>
            <translation>Contenido del clip</translation>
        </message>
        <message>
            <source>Edit clip content</source>
            <extracomment>Detail: accessibility label for the clip content editor field</extracomment>
            <translation>Editar el contenido del clip</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Detail (color clip): tooltip and accessibility label of a value row's copy button; %1 = HEX, RGB or HSL</extracomment>
            <translation>Copiar %1</translation>
        </message>
        <message>
            <source>Image preview, recognized text available. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text and can be zoomed</extracomment>
            <translation>Vista previa de la imagen, con texto reconocido. Haz clic o pulsa la barra espaciadora para ampliarla.</translation>
        </message>
        <message>
            <source>Image preview. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that can be zoomed</extracomment>
            <translation>Vista previa de la imagen. Haz clic o pulsa la barra espaciadora para ampliarla.</translation>
        </message>
        <message>
            <source>Image preview, recognized text available</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text</extracomment>
            <translation>Vista previa de la imagen, con texto reconocido</translation>
        </message>
        <message>
            <source>Image preview</source>
            <extracomment>Detail: accessibility label of an image preview</extracomment>
            <translation>Vista previa de la imagen</translation>
        </message>
    </context>
    <context>
        <name>ClipRow</name>
        <message>
            <source>Paste</source>
            <comment>Accessibility action: paste the clip.</comment>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Show details</source>
            <comment>Accessibility action: open the clip's details.</comment>
            <translation>Mostrar detalles</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Accessibility action: copy the clip.</comment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Accessibility action: unpin the clip.</comment>
            <translation>Dejar de fijar</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Accessibility action: pin the clip.</comment>
            <translation>Fijar</translation>
        </message>
        <message>
            <source>Edit note</source>
            <comment>Accessibility action: edit the clip's note.</comment>
            <translation>Editar nota</translation>
        </message>
        <message>
            <source>Add note</source>
            <comment>Accessibility action: add a note to the clip.</comment>
            <translation>Añadir nota</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Accessibility action: delete the clip.</comment>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>Row hover action tooltip: open the clip's detail page.</comment>
            <translation>Detalles</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n items</source>
            <extracomment>Row hover action tooltip: copy N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>Copiar %n elemento</numerusform>
                <numerusform>Copiar %n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row hover action tooltip: copy the clip.</comment>
            <translation>Copiar</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n items</source>
            <extracomment>Row hover action tooltip: pin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>Fijar %n elemento</numerusform>
                <numerusform>Fijar %n elementos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n items</source>
            <extracomment>Row hover action tooltip: unpin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>Dejar de fijar %n elemento</numerusform>
                <numerusform>Dejar de fijar %n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row hover action tooltip: unpin the clip.</comment>
            <translation>Dejar de fijar</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row hover action tooltip: pin the clip.</comment>
            <translation>Fijar</translation>
        </message>
        <message>
            <source>Copied from %1</source>
            <comment>Tooltip on the source-app icon: the app a clip came from. %1 is the app name.</comment>
            <translation>Copiado desde %1</translation>
        </message>
        <message numerus="yes">
            <source>In %n collections</source>
            <extracomment>Tooltip on clip membership dots. %n = collection count.</extracomment>
            <translation>
                <numerusform>En %n colección</numerusform>
                <numerusform>En %n colecciones</numerusform>
            </translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Row flash after a copy.</comment>
            <translation>Copiado</translation>
        </message>
    </context>
    <context>
        <name>ClipboardContentType</name>
        <message>
            <source>Text</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Link</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Enlace</translation>
        </message>
        <message>
            <source>Code</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Código</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Color</translation>
        </message>
        <message>
            <source>File</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>Archivo</translation>
        </message>
    </context>
    <context>
        <name>ClipboardEntry</name>
        <message>
            <source>Image</source>
            <comment>Sub-line fallback for an image clip whose dimensions, format, and size are all unknown</comment>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>%1 files</source>
            <comment>Row of a copy of several files, after the first file's name: how many files it holds (always two or more)</comment>
            <translation>%1 archivos</translation>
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
            <translation>Rojo</translation>
        </message>
        <message>
            <source>Amber</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Ámbar</translation>
        </message>
        <message>
            <source>Yellow</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Amarillo</translation>
        </message>
        <message>
            <source>Green</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Verde</translation>
        </message>
        <message>
            <source>Blue</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Azul</translation>
        </message>
        <message>
            <source>Purple</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Morado</translation>
        </message>
        <message>
            <source>Stone</source>
            <extracomment>Collection colour name — a warm neutral grey (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>Piedra</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour picker: no colour.</extracomment>
            <translation>Ninguno</translation>
        </message>
    </context>
    <context>
        <name>CollectionEditor</name>
        <message>
            <source>Collection</source>
            <extracomment>Collection editor kind tab: a hand-curated collection.</extracomment>
            <translation>Colección</translation>
        </message>
        <message>
            <source>Auto Collection</source>
            <extracomment>Collection editor kind tab: a rule-based auto-collecting collection.</extracomment>
            <translation>Colección automática</translation>
        </message>
        <message>
            <source>Collection kind</source>
            <extracomment>VoiceOver label for the new-collection kind segmented control</extracomment>
            <translation>Tipo de colección</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Collection editor: name field label.</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Show clips containing</source>
            <extracomment>Collection editor (simple mode): contains-this-text field label.</extracomment>
            <translation>Mostrar clips que contengan</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Collection editor: colour picker label.</extracomment>
            <translation>Color</translation>
        </message>
        <message>
            <source>Auto-collect clips by a rule.</source>
            <extracomment>Collection editor: smart-kind descriptor.</extracomment>
            <translation>Reúne clips automáticamente según una regla.</translation>
        </message>
        <message>
            <source>Add clips by hand.</source>
            <translation>Añade clips a mano.</translation>
        </message>
    </context>
    <context>
        <name>CollectionMenu</name>
        <message>
            <source>Filter collections…</source>
            <extracomment>Collections dropdown: filter field placeholder.</extracomment>
            <translation>Filtrar colecciones…</translation>
        </message>
        <message>
            <source>Filter collections</source>
            <extracomment>Collections dropdown: spoken name of the filter field.</extracomment>
            <translation>Filtrar colecciones</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Collections dropdown: section header above the collection rows.</extracomment>
            <translation>Colecciones</translation>
        </message>
        <message>
            <source>All Collections</source>
            <extracomment>Collections dropdown: reset row showing all clips.</extracomment>
            <translation>Todas las colecciones</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <extracomment>Collections dropdown footer row: create a new collection.</extracomment>
            <translation>Nueva colección…</translation>
        </message>
        <message>
            <source>Switch</source>
            <extracomment>Collections dropdown footer hint: the previous/next-collection chord switches the active collection.</extracomment>
            <translation>Cambiar</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>Abrir</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>Cerrar</translation>
        </message>
    </context>
    <context>
        <name>CollectionRowContextMenu</name>
        <message>
            <source>Color</source>
            <extracomment>Collections row menu: colour submenu title.</extracomment>
            <translation>Color</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour menu: clear the colour.</extracomment>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Collections row menu: edit the collection.</extracomment>
            <translation>Editar…</translation>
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
            <translation>ahora</translation>
        </message>
        <message>
            <source>%1m</source>
            <comment>Compact row timestamp: minutes, e.g. 5m</comment>
            <translation>%1 min</translation>
        </message>
        <message>
            <source>%1h</source>
            <comment>Compact row timestamp: hours, e.g. 3h</comment>
            <translation>%1 h</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <comment>Compact row timestamp: the day before today</comment>
            <translation>Ayer</translation>
        </message>
        <message>
            <source>%1d</source>
            <comment>Compact row timestamp: days, e.g. 5d</comment>
            <translation>%1 d</translation>
        </message>
    </context>
    <context>
        <name>ConditionRow</name>
        <message>
            <source>contains</source>
            <extracomment>Collection editor condition kind: content contains the text.</extracomment>
            <translation>contiene</translation>
        </message>
        <message>
            <source>matches regex</source>
            <extracomment>Collection editor condition kind: content matches a regular expression.</extracomment>
            <translation>coincide con la regex</translation>
        </message>
        <message>
            <source>note contains</source>
            <extracomment>Collection editor condition kind: the clip's note contains the text.</extracomment>
            <translation>la nota contiene</translation>
        </message>
        <message>
            <source>has a note</source>
            <extracomment>Collection editor condition kind + rule chip: the clip carries a note. Also the chip text.</extracomment>
            <translation>tiene nota</translation>
        </message>
        <message>
            <source>type is</source>
            <extracomment>Collection editor condition kind: the content type equals the chosen type.</extracomment>
            <translation>el tipo es</translation>
        </message>
        <message>
            <source>from app</source>
            <extracomment>Collection editor condition kind: the clip was copied from the chosen app.</extracomment>
            <translation>de la app</translation>
        </message>
        <message>
            <source>Include</source>
            <extracomment>Collection editor condition polarity: keep clips that match this condition.</extracomment>
            <translation>Incluir</translation>
        </message>
        <message>
            <source>Exclude</source>
            <extracomment>Collection editor condition polarity: drop clips that match this condition (negate it).</extracomment>
            <translation>Excluir</translation>
        </message>
        <message>
            <source>Choose app…</source>
            <extracomment>Collection editor: 'from app' picker placeholder.</extracomment>
            <translation>Elegir app…</translation>
        </message>
        <message>
            <source>No apps seen yet</source>
            <extracomment>Collection editor: 'from app' picker, no source apps in history yet.</extracomment>
            <translation>Aún no hay apps en el historial</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>VoiceOver label of the ✕ that deletes one rule condition in the collection editor.</extracomment>
            <translation>Quitar</translation>
        </message>
    </context>
    <context>
        <name>ConfidenceDot</name>
        <message>
            <source>High confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>Confianza alta</translation>
        </message>
        <message>
            <source>Medium confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>Confianza media</translation>
        </message>
        <message>
            <source>Low confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>Confianza baja</translation>
        </message>
    </context>
    <context>
        <name>ContextEditor</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>Context editor: the chip meaning the context shows the whole history (only the rule narrows).</extracomment>
            <translation>Todos los clips</translation>
        </message>
        <message>
            <source>Context for %1</source>
            <extracomment>Context editor title; %1 = the trigger app's name (verbatim).</extracomment>
            <translation>Contexto para %1</translation>
        </message>
        <message>
            <source>Show clips from</source>
            <extracomment>Context editor: section header above the bound-collection chips; the chip row completes the sentence.</extracomment>
            <translation>Mostrar clips de</translation>
        </message>
        <message>
            <source>any of these</source>
            <extracomment>Context editor: quiet caption beside the SHOW CLIPS FROM header — the source pills are a union (a clip matches ANY of them).</extracomment>
            <translation>cualquiera de estos</translation>
        </message>
        <message>
            <source>Also require</source>
            <extracomment>Context editor: section header for the extra-conditions builder.</extracomment>
            <translation>Exigir también</translation>
        </message>
        <message>
            <source>all of these</source>
            <extracomment>Context editor: quiet caption beside the ALSO REQUIRE header — the conditions are an AND (every one must hold).</extracomment>
            <translation>todas estas</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>Añadir condición</translation>
        </message>
        <message>
            <source>Remove Context</source>
            <extracomment>Context editor: destructive button deleting this app's context.</extracomment>
            <translation>Quitar contexto</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>VoiceOver label of a bound-collection chip in the context editor; activating removes the binding. %1 = the collection name.</extracomment>
            <translation>Quitar %1</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>Context editor: chip that opens the add-source menu (apps, types, collections).</extracomment>
            <translation>Añadir…</translation>
        </message>
        <message>
            <source>App</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the submenu of apps seen in clipboard history.</extracomment>
            <translation>App</translation>
        </message>
        <message>
            <source>Type</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the content-type submenu.</extracomment>
            <translation>Tipo</translation>
        </message>
        <message>
            <source>Collection</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the collections submenu.</extracomment>
            <translation>Colección</translation>
        </message>
    </context>
    <context>
        <name>DeleteKindScope</name>
        <message>
            <source>All kinds</source>
            <comment>Storage tab 'Delete clips' kind scope segment: no kind restriction — delete clips of every content kind</comment>
            <translation>Todos los tipos</translation>
        </message>
        <message>
            <source>Images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete only image clips</comment>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Non-images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete every non-image clip (text, code, links, colors, file clips)</comment>
            <translation>Todo menos imágenes</translation>
        </message>
    </context>
    <context>
        <name>DeleteRangePreset</name>
        <message>
            <source>Last hour</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last hour</comment>
            <translation>Última hora</translation>
        </message>
        <message>
            <source>Last 24 hours</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 24 hours</comment>
            <translation>Últimas 24 horas</translation>
        </message>
        <message>
            <source>Last 7 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 7 days</comment>
            <translation>Últimos 7 días</translation>
        </message>
        <message>
            <source>Last 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 30 days</comment>
            <translation>Últimos 30 días</translation>
        </message>
        <message>
            <source>Older than 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 30 days ago</comment>
            <translation>Anteriores a 30 días</translation>
        </message>
        <message>
            <source>Older than 90 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 90 days ago</comment>
            <translation>Anteriores a 90 días</translation>
        </message>
        <message>
            <source>All history</source>
            <comment>Storage tab 'Delete clips' range picker: remove the entire clipboard history</comment>
            <translation>Todo el historial</translation>
        </message>
        <message>
            <source>Custom range…</source>
            <comment>Storage tab 'Delete clips' range picker: reveal two date pickers for an explicit from/to range</comment>
            <translation>Intervalo personalizado…</translation>
        </message>
    </context>
    <context>
        <name>DetailBody</name>
        <message>
            <source>Collections</source>
            <translation>Colecciones</translation>
        </message>
        <message>
            <source>Search web</source>
            <translation>Buscar en la web</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>Copiar texto</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
    </context>
    <context>
        <name>DetailFindCounter</name>
        <message>
            <source>Search matches: %1</source>
            <translation>Coincidencias de la búsqueda: %1</translation>
        </message>
    </context>
    <context>
        <name>DetailFindWidget</name>
        <message>
            <source>Find in clip…</source>
            <translation>Buscar en el clip…</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>Buscar en el clip</translation>
        </message>
        <message>
            <source>Previous match</source>
            <translation>Coincidencia anterior</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>Siguiente coincidencia</translation>
        </message>
        <message>
            <source>Close find</source>
            <translation>Cerrar la búsqueda</translation>
        </message>
        <message>
            <source>Close find (Esc)</source>
            <translation>Cerrar la búsqueda (Esc)</translation>
        </message>
    </context>
    <context>
        <name>DetailFooter</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>Copiar imagen</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>Copiar texto</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>Siguiente coincidencia</translation>
        </message>
    </context>
    <context>
        <name>DetailInformation</name>
        <message>
            <source>Information</source>
            <extracomment>Detail: heading of the card of facts about the clip (counts, size, source, copy history)</extracomment>
            <translation>Información</translation>
        </message>
        <message>
            <source>Content type</source>
            <extracomment>Detail Information row label: the kind of clipboard content</extracomment>
            <translation>Tipo de contenido</translation>
        </message>
        <message>
            <source>Characters</source>
            <extracomment>Detail Information row label: number of characters in the text</extracomment>
            <translation>Caracteres</translation>
        </message>
        <message>
            <source>Words</source>
            <extracomment>Detail Information row label: number of words in the text</extracomment>
            <translation>Palabras</translation>
        </message>
        <message>
            <source>Lines</source>
            <extracomment>Detail Information row label: number of lines in the text</extracomment>
            <translation>Líneas</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>Detail Information row label (code clip): detected programming language</extracomment>
            <translation>Lenguaje</translation>
        </message>
        <message>
            <source>Image</source>
            <extracomment>Detail Information value (image clip): content type</extracomment>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Dimensions</source>
            <extracomment>Detail Information row label (image clip): pixel width × height</extracomment>
            <translation>Dimensiones</translation>
        </message>
        <message>
            <source>Format</source>
            <extracomment>Detail Information row label (image clip): image file format, e.g. PNG</extracomment>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>Detail Information row label (image clip): byte size of the image</extracomment>
            <translation>Tamaño</translation>
        </message>
        <message>
            <source>URL</source>
            <extracomment>Detail Information row label (link clip): the full URL</extracomment>
            <translation>URL</translation>
        </message>
        <message>
            <source>Domain</source>
            <extracomment>Detail Information row label (link clip): the link's domain</extracomment>
            <translation>Dominio</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Detail Information value (color clip): content type</extracomment>
            <translation>Color</translation>
        </message>
        <message>
            <source>Closest name</source>
            <extracomment>Detail Information row label (color clip): the nearest named color</extracomment>
            <translation>Nombre más cercano</translation>
        </message>
        <message>
            <source>Legible text</source>
            <extracomment>Detail Information row label (color clip): which text color is legible on the swatch</extracomment>
            <translation>Texto legible</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Detail Information row label (file clip): the file's name</extracomment>
            <translation>Nombre</translation>
        </message>
        <message>
            <source>Path</source>
            <extracomment>Detail Information row label (file clip): the file's full path</extracomment>
            <translation>Ruta</translation>
        </message>
        <message>
            <source>Source app</source>
            <extracomment>Detail Information row label: the app the clip was copied from</extracomment>
            <translation>App de origen</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Detail Information row label: date/time the clip was copied</extracomment>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Times copied</source>
            <extracomment>Detail Information row label: how many times this exact content has been copied</extracomment>
            <translation>Veces copiado</translation>
        </message>
        <message>
            <source>Last copied</source>
            <extracomment>Detail Information row label: date/time the clip was most recently copied</extracomment>
            <translation>Copiado por última vez</translation>
        </message>
        <message>
            <source>First copied</source>
            <extracomment>Detail Information row label: date/time the clip was first copied</extracomment>
            <translation>Copiado por primera vez</translation>
        </message>
        <message>
            <source>White</source>
            <extracomment>Detail (color clip): legible text color is white</extracomment>
            <translation>Blanco</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>Negro</translation>
        </message>
        <message>
            <source>Rich content</source>
            <extracomment>Detail Information row label: the clip preserved its original formatting &amp; any inline image, so it pastes richer than the plain text shown</extracomment>
            <translation>Contenido enriquecido</translation>
        </message>
        <message>
            <source>Preserved</source>
            <extracomment>Detail Information value (paired with the 'Rich content' label): the clip's original formatting &amp; any inline image were kept, so it pastes richer than the plain text shown. Kept short to fit the value column on one line; image-agnostic since some rich copies carry no image.</extracomment>
            <translation>Conservado</translation>
        </message>
        <message>
            <source>Edited</source>
            <extracomment>Detail Information row label: when the user last edited this clip's content</extracomment>
            <translation>Editado</translation>
        </message>
        <message>
            <source>Text</source>
            <extracomment>Detail type label (text clip): content type</extracomment>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Link</source>
            <extracomment>Detail type label (link clip): fallback content type when no domain is known</extracomment>
            <translation>Enlace</translation>
        </message>
        <message>
            <source>%1 · Code</source>
            <extracomment>Detail type line (code clip): the detected language, then the word Code, e.g. 'Swift · Code'. %1 = language</extracomment>
            <translation>%1 · Código</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Detail type label (code clip): content type</extracomment>
            <translation>Código</translation>
        </message>
        <message>
            <source>Image · %1</source>
            <extracomment>Detail type line (image clip): content type then format, e.g. 'Image · PNG'. %1 = format</extracomment>
            <translation>Imagen · %1</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>type label</comment>
            <extracomment>Detail type label (image clip): content type</extracomment>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>type label</comment>
            <extracomment>Detail type label (color clip): content type</extracomment>
            <translation>Color</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>Detail type label (file clip): content type</extracomment>
            <translation>Archivo</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Detail Information row label (file clip of several files): how many files the clip holds; the name and path above are the first file's</extracomment>
            <translation>Archivos</translation>
        </message>
        <message>
            <source>Kept</source>
            <extracomment>Detail Information row label: the clip holds only the first part of what was copied</extracomment>
            <translation>Conservado</translation>
        </message>
        <message>
            <source>Only the first %1 of this copy was kept.</source>
            <extracomment>Detail Information value (paired with the 'Kept' label): the copy was too large or too deeply nested to keep whole; %1 is a size such as "1 MB"</extracomment>
            <translation>Solo se conservaron los primeros %1 de esta copia.</translation>
        </message>
        <message numerus="yes">
            <source>%Ln words</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many words the text holds</extracomment>
            <translation>
                <numerusform>%Ln palabra</numerusform>
                <numerusform>%Ln palabras</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many files the copy holds</extracomment>
            <translation>
                <numerusform>%Ln archivo</numerusform>
                <numerusform>%Ln archivos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DetailPage</name>
        <message>
            <source>Clip details</source>
            <translation>Detalles</translation>
        </message>
    </context>
    <context>
        <name>DetailSaveHint</name>
        <message>
            <source>⌘↵ or click away to save</source>
            <extracomment>Detail content editor: hint that ⌘Return or clicking away saves; Return adds a line</extracomment>
            <translation>⌘↵ o haz clic fuera para guardar</translation>
        </message>
    </context>
    <context>
        <name>DetailToolbar</name>
        <message>
            <source>Copy text</source>
            <translation>Copiar texto</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>Guardar en archivo</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>Copiar imagen</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>Buscar en el clip</translation>
        </message>
    </context>
    <context>
        <name>DetailTopBar</name>
        <message>
            <source>Back</source>
            <translation>Atrás</translation>
        </message>
    </context>
    <context>
        <name>DomainCopyHeader</name>
        <message>
            <source>Copied</source>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Tooltip of a link's domain header. %1 = the domain.</extracomment>
            <translation>Copiar %1</translation>
        </message>
    </context>
    <context>
        <name>DropdownButton</name>
        <message>
            <source>%1 filter</source>
            <extracomment>Screen reader label for a filter dropdown button: '&lt;name&gt; filter'.</extracomment>
            <translation>Filtro %1</translation>
        </message>
    </context>
    <context>
        <name>DropdownRow</name>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Screen reader value: number of clips for a dropdown row.</extracomment>
            <translation>
                <numerusform>%n elemento</numerusform>
                <numerusform>%n elementos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EditableClipPreview</name>
        <message>
            <source>Edited %1</source>
            <extracomment>Detail: quiet marker that the clip's content was edited, with a relative time; %1 = e.g. 5m or Yesterday</extracomment>
            <translation>Editado: %1</translation>
        </message>
        <message>
            <source>Raw</source>
            <extracomment>Detail content view toggle: show the clip's exact captured text</extracomment>
            <translation>Original</translation>
        </message>
        <message>
            <source>Formatted</source>
            <extracomment>Detail content view toggle: show pretty-printed JSON</extracomment>
            <translation>Con formato</translation>
        </message>
        <message>
            <source>Content view</source>
            <extracomment>Detail: accessibility label for the Raw/Formatted content-view toggle</extracomment>
            <translation>Vista del contenido</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail content editor: button that finishes editing and saves</extracomment>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Edit content</source>
            <extracomment>Detail: button beneath a clip that starts editing its content</extracomment>
            <translation>Editar contenido</translation>
        </message>
    </context>
    <context>
        <name>FileClipCard</name>
        <message>
            <source>Video preview</source>
            <translation>Vista previa del vídeo</translation>
        </message>
        <message>
            <source>File preview</source>
            <translation>Vista previa del archivo</translation>
        </message>
        <message>
            <source>Double-click to reveal in File Manager</source>
            <translation>Haz doble clic para mostrarlo en el gestor de archivos</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>Vista previa</translation>
        </message>
    </context>
    <context>
        <name>FileListCard</name>
        <message numerus="yes">
            <source>%Ln Files</source>
            <extracomment>Detail page of a copy of several files: the title over the list of them</extracomment>
            <translation>
                <numerusform>%Ln archivo</numerusform>
                <numerusform>%Ln archivos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>FileListModel</name>
        <message>
            <source>%1, in %2</source>
            <extracomment>Detail file list: a row as a screen reader says it; %1 is the file's name, %2 its folder</extracomment>
            <translation>%1, en %2</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>Filter bar: label of an active collection without a name</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>Types</source>
            <extracomment>Filter bar: the Types dropdown button while no type filter is active</extracomment>
            <translation>Tipos</translation>
        </message>
        <message>
            <source>Filter by type</source>
            <extracomment>Filter bar: tooltip of the Types dropdown button</extracomment>
            <translation>Filtrar por tipo</translation>
        </message>
        <message>
            <source>Collection: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button while a collection is active; %1 is its name</extracomment>
            <translation>Colección: %1</translation>
        </message>
        <message>
            <source>Context: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name</extracomment>
            <translation>Contexto: %1</translation>
        </message>
        <message>
            <source>Context: %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>Contexto: %1 (%2)</translation>
        </message>
        <message>
            <source>From %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application</extracomment>
            <translation>De %1</translation>
        </message>
        <message>
            <source>From %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>De %1 (%2)</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Filter bar: the Collections dropdown button while nothing narrows the list</extracomment>
            <translation>Colecciones</translation>
        </message>
        <message>
            <source>Collections (%1)</source>
            <translation>Colecciones (%1)</translation>
        </message>
        <message>
            <source>List view</source>
            <extracomment>Filter bar: spoken name and tooltip of the toggle while the grid is shown (it switches to the list)</extracomment>
            <translation>Vista de lista</translation>
        </message>
        <message>
            <source>Grid view</source>
            <translation>Vista de cuadrícula</translation>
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
            <translation>Añade una app abajo para configurarle un contexto.</translation>
        </message>
        <message>
            <source>Everywhere else opens on your full history.</source>
            <comment>Settings → General: line under the mode control in list mode — the segment already says “only in these apps”, so this states the consequence for every other app</comment>
            <translation>En las demás apps se abre con todo tu historial.</translation>
        </message>
        <message>
            <source>No apps yet — nothing is filtered.</source>
            <comment>Settings → General: amber line when the filter is restricted to a list that is still empty, so it never runs</comment>
            <translation>Aún no hay apps: no se filtra nada.</translation>
        </message>
        <message>
            <source>Its own clips</source>
            <comment>Settings → General app list: what an app with no context opens with — the clips copied from that app</comment>
            <translation>Sus propios clips</translation>
        </message>
        <message>
            <source>All clips</source>
            <comment>Settings → General app list: what an app whose context takes the whole history opens with</comment>
            <translation>Todos los clips</translation>
        </message>
        <message>
            <source>own clips</source>
            <comment>Settings → General app list: source part — the app's own clips, joined with other sources</comment>
            <translation>clips propios</translation>
        </message>
        <message>
            <source>1 collection</source>
            <comment>Settings → General app list: source part for exactly one bound collection</comment>
            <translation>1 colección</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <comment>Settings → General app list: source part; %1 is how many collections the context binds</comment>
            <translation>%1 colecciones</translation>
        </message>
        <message>
            <source>1 more app</source>
            <comment>Settings → General app list: source part for exactly one extra source app</comment>
            <translation>1 app más</translation>
        </message>
        <message>
            <source>%1 more apps</source>
            <comment>Settings → General app list: source part; %1 is how many extra source apps the context adds</comment>
            <translation>%1 apps más</translation>
        </message>
        <message>
            <source>1 type</source>
            <comment>Settings → General app list: source part for exactly one content type</comment>
            <translation>1 tipo</translation>
        </message>
        <message>
            <source>%1 types</source>
            <comment>Settings → General app list: source part; %1 is how many content types the context adds</comment>
            <translation>%1 tipos</translation>
        </message>
        <message>
            <source>Custom setup</source>
            <comment>Settings → General app list: fallback for a context whose sources don't reduce to a short phrase</comment>
            <translation>Configuración personalizada</translation>
        </message>
    </context>
    <context>
        <name>FollowAppScopeSection</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Follow-app section: spoken label of an application's remove button; %1 is its name</extracomment>
            <translation>Quitar %1</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>Editar contexto</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <translation>Configurar contexto…</translation>
        </message>
    </context>
    <context>
        <name>Footer</name>
        <message>
            <source>Copy</source>
            <extracomment>Footer hint: the key that copies the selected clip
----------
Footer: what Return does when it copies the selected clip</extracomment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Details</source>
            <extracomment>Footer hint: the key that opens the selected clip's details</extracomment>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Actions</source>
            <extracomment>Footer hint: the key that shows the selected clip's actions</extracomment>
            <translation>Acciones</translation>
        </message>
        <message numerus="yes">
            <source>%n selected</source>
            <extracomment>Footer counter: how many clips are marked</extracomment>
            <translation>
                <numerusform>%n seleccionado</numerusform>
                <numerusform>%n seleccionados</numerusform>
            </translation>
        </message>
        <message>
            <source>No matches</source>
            <extracomment>Footer counter: the search and filters match nothing</extracomment>
            <translation>Sin coincidencias</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>Footer counter: %1 clips shown of %2 in the history</extracomment>
            <translation>%1 de %2</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Footer counter: the number of clips in the history</extracomment>
            <translation>
                <numerusform>%n elemento</numerusform>
                <numerusform>%n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>Paste to</source>
            <extracomment>Footer: what Return does; the paste target's icon follows right after this text</extracomment>
            <translation>Pegar en</translation>
        </message>
        <message>
            <source>Paste</source>
            <extracomment>Footer: what Return does when it pastes the selected clip</extracomment>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Next match</source>
            <extracomment>Footer: what Return does while the detail page's find field has focus</extracomment>
            <translation>Siguiente coincidencia</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Footer: the Keep on Top indicator's spoken name and hint</extracomment>
            <translation>Siempre visible</translation>
        </message>
        <message>
            <source>Keep on Top (%1)</source>
            <extracomment>Footer: hint of the Keep on Top indicator; %1 is the shortcut that toggles it</extracomment>
            <translation>Siempre visible (%1)</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Footer: spoken name of the keyboard cheat sheet button</extracomment>
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>Keyboard shortcuts (⌘?)</source>
            <extracomment>Footer: tooltip of the keyboard cheat sheet button, with the shortcut that opens it</extracomment>
            <translation>Atajos de teclado (⌘?)</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>Footer: spoken name of the settings button</extracomment>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>not saved</source>
            <extracomment>Footer: after the item count while the keyring gave no keys: this run's history is lost at quit</extracomment>
            <translation>sin guardar</translation>
        </message>
        <message>
            <source>not saved: read-only folder</source>
            <extracomment>Footer: after the item count while the data folder is read-only: new copies are not saved for now</extracomment>
            <translation>sin guardar: carpeta de solo lectura</translation>
        </message>
        <message>
            <source>not saved: disk full</source>
            <extracomment>Footer: after the item count while the disk is full: new copies are not saved for now</extracomment>
            <translation>sin guardar: disco lleno</translation>
        </message>
        <message>
            <source>new copies not saved</source>
            <extracomment>Footer: after the item count while the history cannot be written: new copies are not saved for now</extracomment>
            <translation>copias nuevas sin guardar</translation>
        </message>
        <message>
            <source>Tovanel’s data folder is read-only. New copies are kept until it can be written, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's data folder is read-only</extracomment>
            <translation>La carpeta de datos de Tovanel es de solo lectura. Las copias nuevas se conservan hasta que se pueda escribir en ella y se pierden si sales de Tovanel antes.</translation>
        </message>
        <message>
            <source>The disk holding Tovanel’s data folder is full. New copies are kept until there is room, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while the disk holding Tovanel's data folder is full</extracomment>
            <translation>El disco que contiene la carpeta de datos de Tovanel está lleno. Las copias nuevas se conservan hasta que haya espacio y se pierden si sales de Tovanel antes.</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history. New copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's history cannot be written for another reason</extracomment>
            <translation>Tovanel no puede escribir su historial. Las copias nuevas se conservan hasta que pueda hacerlo y se pierden si sales de Tovanel antes.</translation>
        </message>
    </context>
    <context>
        <name>GeneralSettingsView</name>
        <message>
            <source>Capturing. New clips are saved to your history.</source>
            <comment>General settings: subtitle of the capture switch while capture is on</comment>
            <translation>Capturando. Los clips nuevos se guardan en tu historial.</translation>
        </message>
        <message>
            <source>Paused. New clips aren’t saved; your history stays put.</source>
            <comment>General settings: subtitle of the capture switch while capture is paused</comment>
            <translation>En pausa. Los clips nuevos no se guardan; tu historial se queda como está.</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip.</source>
            <comment>General settings: subtitle of the web search engine picker while its shortcut is unbound</comment>
            <translation>Buscador que se usa cuando buscas en la web un clip de texto.</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip (%1).</source>
            <comment>General settings: subtitle of the web search engine picker; %1 is the web search shortcut</comment>
            <translation>Buscador que se usa cuando buscas en la web un clip de texto (%1).</translation>
        </message>
        <message>
            <source>Stays on while no global shortcut is set. It’s the only way to open Tovanel.</source>
            <comment>General settings: subtitle of the tray icon switch while it is locked on</comment>
            <translation>Sigue activado mientras no haya un atajo global. Es la única forma de abrir Tovanel.</translation>
        </message>
        <message>
            <source>Keep the Tovanel icon in the tray.</source>
            <comment>General settings: subtitle of the tray icon switch</comment>
            <translation>Mantiene el icono de Tovanel en la bandeja.</translation>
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
            <translation>todas</translation>
        </message>
        <message>
            <source>Any</source>
            <comment>Match mode: any condition</comment>
            <translation>cualquiera de</translation>
        </message>
    </context>
    <context>
        <name>HotKeyRoute</name>
        <message>
            <source>Your desktop’s global shortcuts carry this shortcut, so it opens Tovanel over any window.</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop whose shortcuts portal bound it</comment>
            <translation>Los atajos globales de tu escritorio se encargan de este atajo, así que abre Tovanel sobre cualquier ventana.</translation>
        </message>
        <message>
            <source>On this Wayland desktop the shortcut works while an X11 window is in front. To open Tovanel over any window, bind this command to a key in your desktop’s keyboard settings:
%1</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>En este escritorio Wayland el atajo funciona mientras haya una ventana X11 en primer plano. Para abrir Tovanel sobre cualquier ventana, asigna este comando a una tecla en los ajustes de teclado de tu escritorio:
%1</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own. Your desktop may ask you to confirm it.</source>
            <comment>Welcome window: the hot-key card's subtitle when the desktop's shortcuts portal carries the hot key</comment>
            <translation>Pulsa este atajo para abrir Tovanel; haz clic en él para elegir el tuyo. Puede que tu escritorio te pida confirmarlo.</translation>
        </message>
        <message>
            <source>This hotkey works over X11 windows. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <comment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>Este atajo funciona sobre ventanas X11. Para abrir Tovanel en cualquier lugar, asigna «%1» a una tecla en los ajustes de teclado de tu escritorio.</translation>
        </message>
    </context>
    <context>
        <name>KeptCollections</name>
        <message>
            <source>None kept</source>
            <comment>Keep collections: no collection is kept</comment>
            <translation>No se conserva ninguna</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>Keep collections: a collection without a name</comment>
            <translation>Sin título</translation>
        </message>
        <message numerus="yes">
            <source>All %n kept</source>
            <comment>Keep collections: every collection is kept</comment>
            <translation>
                <numerusform>%n de %n conservada</numerusform>
                <numerusform>Las %n conservadas</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n kept</source>
            <comment>Keep collections: how many of the collections are kept</comment>
            <translation>
                <numerusform>%1 de %n conservada</numerusform>
                <numerusform>%1 de %n conservadas</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LaunchAtLoginNote</name>
        <message>
            <source>Your compositor does not start autostart entries: add “exec tovanel” to its configuration instead.</source>
            <comment>Subtitle of the start-at-login switch (settings and welcome window) on sway and the other wlroots compositors, which do not start XDG autostart entries; keep “exec tovanel” verbatim</comment>
            <translation>Tu compositor no inicia las entradas de inicio automático: añade «exec tovanel» a su configuración.</translation>
        </message>
    </context>
    <context>
        <name>Lightbox</name>
        <message>
            <source>Image</source>
            <extracomment>Lightbox: fallback window title for the zoomed image panel when the pixel dimensions are unknown</extracomment>
            <translation>Imagen</translation>
        </message>
        <message>
            <source>Image at full size. Press Space or Escape, or click the close button, to close; use the zoom button to resize to full window size.</source>
            <extracomment>Lightbox: accessibility label for the zoomed image panel</extracomment>
            <translation>Imagen a tamaño completo. Para cerrarla, pulsa la barra espaciadora o Esc, o haz clic en el botón de cerrar; usa el botón de zoom para ajustarla al tamaño completo de la ventana.</translation>
        </message>
    </context>
    <context>
        <name>ListEmptyState</name>
        <message>
            <source>No matches for “%1”</source>
            <comment>Empty list title after a search without results</comment>
            <translation>No hay coincidencias para “%1”</translation>
        </message>
        <message>
            <source>Nothing in “%1” yet</source>
            <comment>Empty list title inside an empty collection</comment>
            <translation>Aún no hay nada en “%1”</translation>
        </message>
        <message>
            <source>No clips match %1 yet</source>
            <comment>Empty list title inside a context scope</comment>
            <translation>Aún no hay clips que coincidan con %1</translation>
        </message>
        <message>
            <source>Nothing copied from %1 yet</source>
            <comment>Empty list title inside an application scope</comment>
            <translation>Aún no se ha copiado nada de %1</translation>
        </message>
        <message>
            <source>Your clipboard history is empty</source>
            <comment>Empty list title for an empty history</comment>
            <translation>Tu historial del portapapeles está vacío</translation>
        </message>
        <message>
            <source>No %1 yet</source>
            <comment>Empty list title under a type filter</comment>
            <translation>Aún no hay %1</translation>
        </message>
        <message>
            <source>Clips matching this rule appear here automatically as you copy them.</source>
            <comment>Empty smart collection hint</comment>
            <translation>Los clips que cumplen esta regla aparecen aquí automáticamente a medida que los copias.</translation>
        </message>
        <message>
            <source>Try a different search, or clear it with Esc.</source>
            <comment>Empty list hint after a search</comment>
            <translation>Prueba otra búsqueda o bórrala con Esc.</translation>
        </message>
        <message>
            <source>No clips yet. Right-click any clip and choose Add to Collection.</source>
            <comment>Empty manual collection hint</comment>
            <translation>Aún no hay clips. Haz clic derecho en cualquier clip y elige Añadir a colección.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then press %1 to find it here.</source>
            <comment>Empty history hint naming the global hot key</comment>
            <translation>Copia lo que sea (un texto, un enlace, una imagen) y pulsa %1 para encontrarlo aquí.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here.</source>
            <comment>Empty history hint without a global hot key</comment>
            <translation>Copia lo que sea (un texto, un enlace, una imagen) y abre Tovanel desde el icono de la bandeja para encontrarlo aquí.</translation>
        </message>
        <message>
            <source>Items of this type will show up here as you copy them.</source>
            <comment>Empty list hint under a type filter</comment>
            <translation>Los elementos de este tipo aparecerán aquí a medida que los copies.</translation>
        </message>
        <message>
            <source>Back to all clips</source>
            <comment>Empty list button leaving a collection</comment>
            <translation>Volver a todos los clips</translation>
        </message>
        <message>
            <source>Clear filter</source>
            <comment>Empty list button clearing the narrowing</comment>
            <translation>Quitar filtro</translation>
        </message>
        <message>
            <source>The keyring gave Tovanel no keys: this time your history is kept in memory only and is lost when Tovanel quits.</source>
            <comment>Empty history hint when the keyring gave no keys and nothing of this run is saved</comment>
            <translation>El depósito de claves no dio claves a Tovanel: esta vez tu historial se guarda solo en memoria y se pierde al salir de Tovanel.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then run “%1” to find it here: bind it to a key in your desktop’s keyboard settings.</source>
            <comment>Empty history hint on a Wayland desktop whose hot key is heard only over X11 windows; %1 is the command that opens Tovanel, keep it verbatim</comment>
            <translation>Copia lo que sea (un texto, un enlace, una imagen) y ejecuta «%1» para encontrarlo aquí: asígnalo a una tecla en los ajustes de teclado de tu escritorio.</translation>
        </message>
    </context>
    <context>
        <name>NoteEditor</name>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>NOTE</source>
            <translation>NOTA</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>Nota</translation>
        </message>
        <message>
            <source>Add a note — searchable</source>
            <translation>Añade una nota (se puede buscar)</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Remove note</source>
            <translation>Quitar nota</translation>
        </message>
    </context>
    <context>
        <name>PasteOrchestrator</name>
        <message>
            <source>Nothing to paste</source>
            <comment>Toast when Paste as Plain Text has no text (e.g. an image with no recognized text).</comment>
            <translation>No hay nada que pegar</translation>
        </message>
        <message>
            <source>Couldn’t load image</source>
            <comment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</comment>
            <translation>No se ha podido cargar la imagen</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a refused paste (Tovanel frontmost with no real target): the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>Copiado: pulsa ⌘V para pegar</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a paste attempt without Accessibility: the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>Copiado: pulsa ⌘V para pegar</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Toast button after a paste attempt without Accessibility: opens System Settings → Privacy &amp; Security → Accessibility so the user can grant the permission.</comment>
            <translation>Ajustes</translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Toast confirming a clip was copied.</comment>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>Image copied</source>
            <comment>Toast confirming the image itself (not its text) was copied to the clipboard.</comment>
            <translation>Imagen copiada</translation>
        </message>
    </context>
    <context>
        <name>PasteSettings</name>
        <message>
            <source>Paste behavior</source>
            <comment>Paste settings: section title</comment>
            <translation>Comportamiento al pegar</translation>
        </message>
        <message>
            <source>Paste &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>Pegar y cerrar la ventana</translation>
        </message>
        <message>
            <source>Dismiss Tovanel immediately after pasting.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Oculta Tovanel justo después de pegar.</translation>
        </message>
        <message>
            <source>Copy &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>Copiar y cerrar la ventana</translation>
        </message>
        <message>
            <source>Dismiss Tovanel after copying a clip.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Oculta Tovanel después de copiar un clip.</translation>
        </message>
        <message>
            <source>Restore previous clipboard</source>
            <comment>Paste settings: row title</comment>
            <translation>Restaurar el portapapeles anterior</translation>
        </message>
        <message>
            <source>Put back what was on the clipboard once the paste completes.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Vuelve a poner lo que había en el portapapeles cuando termina de pegar.</translation>
        </message>
        <message>
            <source>Move used clips to the top</source>
            <comment>Paste settings: row title</comment>
            <translation>Subir los clips usados al principio</translation>
        </message>
        <message>
            <source>Copying or pasting a clip makes it the most recent item in history.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Al copiar o pegar un clip, pasa a ser el elemento más reciente del historial.</translation>
        </message>
        <message>
            <source>Formatting</source>
            <comment>Paste settings: section title</comment>
            <translation>Formato</translation>
        </message>
        <message>
            <source>Preserve formatting &amp; inline images</source>
            <comment>Paste settings: row title</comment>
            <translation>Conservar el formato y las imágenes insertadas</translation>
        </message>
        <message>
            <source>Paste clips with their original formatting and inline images. When off, Tovanel pastes plain text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Pega los clips con su formato original y sus imágenes insertadas. Si está desactivado, Tovanel pega texto sin formato.</translation>
        </message>
        <message>
            <source>Trim whitespace</source>
            <comment>Paste settings: row title</comment>
            <translation>Recortar espacios</translation>
        </message>
        <message>
            <source>Strip spaces and line breaks from the start and end of text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Quita los espacios y saltos de línea del principio y el final del texto.</translation>
        </message>
        <message>
            <source>Straighten smart quotes</source>
            <comment>Paste settings: row title</comment>
            <translation>Enderezar comillas tipográficas</translation>
        </message>
        <message>
            <source>Convert “curly” quotes, dashes, and ellipses to plain ASCII.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>Convierte las comillas “tipográficas”, las rayas y los puntos suspensivos en ASCII simple.</translation>
        </message>
    </context>
    <context>
        <name>PermissionsService</name>
        <message>
            <source>Tovanel can’t type the paste keys</source>
            <comment>Title of the note shown when pasting cannot type the paste keys</comment>
            <translation>Tovanel no puede pulsar las teclas para pegar</translation>
        </message>
        <message>
            <source>Pasting needs an X11 session with the XTest extension. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys</comment>
            <translation>Para pegar se necesita una sesión X11 con la extensión XTest. El elemento está en el portapapeles: pégalo con Ctrl+V.</translation>
        </message>
        <message>
            <source>Pasting into Wayland windows needs a desktop that offers virtual keyboards. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys into a Wayland window</comment>
            <translation>Para pegar en ventanas Wayland se necesita un escritorio que ofrezca teclados virtuales. El elemento está en el portapapeles: pégalo con Ctrl+V.</translation>
        </message>
    </context>
    <context>
        <name>PopupHeader</name>
        <message>
            <source>Search clipboard history</source>
            <extracomment>Accessibility label of the popup's search field</extracomment>
            <translation>Buscar en el historial del portapapeles</translation>
        </message>
        <message>
            <source>Clear search</source>
            <extracomment>Tooltip and accessibility label of the search field's clear button</extracomment>
            <translation>Borrar búsqueda</translation>
        </message>
        <message>
            <source>Search clipboard…</source>
            <extracomment>Placeholder of the popup's search field; the panel finds the field by this text</extracomment>
            <translation>Buscar en el portapapeles…</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcut</name>
        <message>
            <source>Copy selected item</source>
            <translation>Copiar el elemento seleccionado</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <translation>Deshacer eliminación</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <translation>Fijar o dejar de fijar</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <translation>Añadir o editar nota</translation>
        </message>
        <message>
            <source>Edit content</source>
            <translation>Editar contenido</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <translation>Menú de colecciones</translation>
        </message>
        <message>
            <source>Search the web</source>
            <translation>Buscar en la web</translation>
        </message>
        <message>
            <source>All items</source>
            <translation>Todos los elementos</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>Texto</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>Imágenes</translation>
        </message>
        <message>
            <source>Links</source>
            <translation>Enlaces</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>Archivos</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>Colores</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>Código</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <translation>Vista de cuadrícula o de lista</translation>
        </message>
        <message>
            <source>Open details</source>
            <translation>Abrir detalles</translation>
        </message>
        <message>
            <source>Delete item</source>
            <translation>Eliminar elemento</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>Añadir a colección</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>Guardar en archivo</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>Compartir</translation>
        </message>
        <message>
            <source>New collection</source>
            <translation>Nueva colección</translation>
        </message>
        <message>
            <source>Show item actions</source>
            <translation>Mostrar las acciones del elemento</translation>
        </message>
        <message>
            <source>Close the popup</source>
            <translation>Cerrar la ventana emergente</translation>
        </message>
        <message>
            <source>Find next match</source>
            <translation>Buscar la siguiente coincidencia</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>Buscar en el clip</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <translation>Colección anterior</translation>
        </message>
        <message>
            <source>Next collection</source>
            <translation>Colección siguiente</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <translation>Filtrar por la app en la que estás</translation>
        </message>
        <message>
            <source>Move selection up</source>
            <translation>Mover la selección hacia arriba</translation>
        </message>
        <message>
            <source>Move selection down</source>
            <translation>Mover la selección hacia abajo</translation>
        </message>
        <message>
            <source>Move selection left</source>
            <translation>Mover la selección a la izquierda</translation>
        </message>
        <message>
            <source>Move selection right</source>
            <translation>Mover la selección a la derecha</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>Siempre visible</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>Seleccionar todo</translation>
        </message>
        <message>
            <source>Open or reveal</source>
            <comment>Shortcuts settings row title of the web-search chord while web search is off: it still opens links and reveals files</comment>
            <translation>Abrir o mostrar</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcutRecorder</name>
        <message>
            <source>Taken: %1</source>
            <extracomment>Shortcut recorder refusal: the chord is already used; %1 names what uses it</extracomment>
            <translation>En uso: %1</translation>
        </message>
        <message>
            <source>Add ⌘, ⌃, or ⌥</source>
            <extracomment>Shortcut recorder refusal: the chord needs a modifier key</extracomment>
            <translation>Añade ⌘, ⌃ o ⌥</translation>
        </message>
        <message>
            <source>⌘1–9 paste clips</source>
            <extracomment>Shortcut recorder refusal: those chords paste the numbered recent and pinned clips</extracomment>
            <translation>⌘1–9 pegan clips</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Keyboard cheat sheet title, named in a shortcut recorder refusal</extracomment>
            <translation>Atajos de teclado</translation>
        </message>
    </context>
    <context>
        <name>PortalHotKeyBinding</name>
        <message>
            <source>Show or hide Tovanel</source>
            <comment>The description of Tovanel's hot key in the desktop's global shortcuts settings</comment>
            <translation>Mostrar u ocultar Tovanel</translation>
        </message>
    </context>
    <context>
        <name>PrivacySettings</name>
        <message>
            <source>Safety</source>
            <comment>Privacy settings: section title</comment>
            <translation>Seguridad</translation>
        </message>
        <message>
            <source>Ignore password managers</source>
            <comment>Privacy settings: row title</comment>
            <translation>Ignorar los gestores de contraseñas</translation>
        </message>
        <message>
            <source>Skip anything copied from 1Password, the keyring &amp; similar.</source>
            <comment>Privacy settings: subtitle (the original names Keychain; on this desktop the keyring)</comment>
            <translation>Omite todo lo que se copie desde 1Password, el depósito de claves y similares.</translation>
        </message>
        <message>
            <source>Blur sensitive data</source>
            <comment>Privacy settings: row title</comment>
            <translation>Difuminar datos confidenciales</translation>
        </message>
        <message>
            <source>Mask card numbers and tokens in previews.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>Oculta los números de tarjeta y los tokens en las vistas previas.</translation>
        </message>
        <message>
            <source>Blur secrets in links</source>
            <comment>Privacy settings: row title</comment>
            <translation>Difuminar secretos en los enlaces</translation>
        </message>
        <message>
            <source>Also blur secrets detected inside a link’s URL.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>Difumina también los secretos detectados dentro de la URL de un enlace.</translation>
        </message>
        <message>
            <source>Clear history when your screen locks</source>
            <comment>Privacy settings: row title (the original reads "when your Mac locks")</comment>
            <translation>Borrar el historial al bloquearse la pantalla</translation>
        </message>
        <message>
            <source>Deletes all clips each time your screen locks, keeping pinned clips, annotated clips, and clips in a manual collection.</source>
            <comment>Privacy settings: subtitle (the original names the Mac)</comment>
            <translation>Elimina todos los clips cada vez que se bloquea la pantalla, salvo los fijados, los que tienen nota y los de una colección manual.</translation>
        </message>
        <message>
            <source>Clear history every time your screen locks?</source>
            <comment>Privacy settings: confirmation title (the original names the Mac)</comment>
            <translation>¿Borrar el historial cada vez que se bloquee la pantalla?</translation>
        </message>
        <message>
            <source>Your history is deleted each time your screen locks. Pinned clips, annotated clips, and clips in a manual collection are kept. This can’t be undone.</source>
            <comment>Privacy settings: confirmation message (the original names the Mac)</comment>
            <translation>Tu historial se elimina cada vez que se bloquea la pantalla. Se conservan los clips fijados, los que tienen nota y los de una colección manual. No se puede deshacer.</translation>
        </message>
        <message>
            <source>Turn On</source>
            <comment>Privacy settings: confirmation button that turns the lock wipe on</comment>
            <translation>Activar</translation>
        </message>
        <message>
            <source>On — everything but pinned, annotated, and manual-collection clips is erased at every lock, and can’t be recovered.</source>
            <comment>Privacy settings: red caption while the lock wipe is on</comment>
            <translation>Activado: en cada bloqueo se borra todo salvo los clips fijados, con nota o de una colección manual, y no se puede recuperar.</translation>
        </message>
    </context>
    <context>
        <name>RecognizedTextPanel</name>
        <message>
            <source>Recognized text</source>
            <extracomment>Detail OCR section header: the text recognized from an image</extracomment>
            <translation>Texto reconocido</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail OCR editor: finish editing the recognized text</extracomment>
            <translation>Listo</translation>
        </message>
        <message>
            <source>No text recognized yet.</source>
            <translation>Aún no se ha reconocido texto.</translation>
        </message>
        <message>
            <source>Recognize text</source>
            <extracomment>Detail (image clip): run OCR to recognize text in the image</extracomment>
            <translation>Reconocer texto</translation>
        </message>
        <message>
            <source>Edit text</source>
            <extracomment>Detail: edit/correct the recognized (OCR) text</extracomment>
            <translation>Editar texto</translation>
        </message>
    </context>
    <context>
        <name>RowActionsMenu</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Row menu (file clip): show the file in the file manager</comment>
            <translation>Mostrar en el gestor de archivos</translation>
        </message>
    </context>
    <context>
        <name>RowMenu</name>
        <message>
            <source>Add to Collection</source>
            <comment>Row menu: submenu of the manual collections.</comment>
            <translation>Añadir a colección</translation>
        </message>
        <message>
            <source>Choose Collection…</source>
            <comment>Row menu: open the searchable add-to-collection picker.</comment>
            <translation>Elegir colección…</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <comment>Row menu: a new manual collection holding the clip.</comment>
            <translation>Nueva colección…</translation>
        </message>
        <message>
            <source>Open Details</source>
            <comment>Row menu: open the clip's detail page.</comment>
            <translation>Abrir detalles</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>paste this clip into the previous app</comment>
            <translation>Pegar</translation>
        </message>
        <message>
            <source>Paste OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>Pegar texto OCR</translation>
        </message>
        <message>
            <source>Paste as Plain Text</source>
            <comment>this clip's raw text, no formatting</comment>
            <translation>Pegar como texto sin formato</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n Clips</source>
            <extracomment>Row menu, bulk copy. %n = count</extracomment>
            <translation>
                <numerusform>Copiar %n clip</numerusform>
                <numerusform>Copiar %n clips</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row menu: copy.</comment>
            <translation>Copiar</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n as Plain Text</source>
            <extracomment>raw text, no rich payload; %n = count</extracomment>
            <translation>
                <numerusform>Copiar %n como texto sin formato</numerusform>
                <numerusform>Copiar %n como texto sin formato</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>Copiar texto OCR</translation>
        </message>
        <message>
            <source>Copy as Plain Text</source>
            <comment>raw text, no rich payload</comment>
            <translation>Copiar como texto sin formato</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <comment>Row menu: edit the clip's content.</comment>
            <translation>Editar contenido</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n Clips</source>
            <extracomment>Row menu, bulk pin. %n = count</extracomment>
            <translation>
                <numerusform>Fijar %n clip</numerusform>
                <numerusform>Fijar %n clips</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n Clips</source>
            <extracomment>Row menu, bulk unpin. %n = count</extracomment>
            <translation>
                <numerusform>Dejar de fijar %n clip</numerusform>
                <numerusform>Dejar de fijar %n clips</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row menu: unpin the clip.</comment>
            <translation>Dejar de fijar</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row menu: pin the clip.</comment>
            <translation>Fijar</translation>
        </message>
        <message>
            <source>Move to Top</source>
            <comment>Row menu: move the pinned clip to the top.</comment>
            <translation>Mover al principio</translation>
        </message>
        <message>
            <source>Move Up</source>
            <comment>Row menu: move the pinned clip up one place.</comment>
            <translation>Subir</translation>
        </message>
        <message>
            <source>Move Down</source>
            <comment>Row menu: move the pinned clip down one place.</comment>
            <translation>Bajar</translation>
        </message>
        <message>
            <source>Move to Bottom</source>
            <comment>Row menu: move the pinned clip to the bottom.</comment>
            <translation>Mover al final</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <comment>Row menu: edit the clip's note.</comment>
            <translation>Editar nota…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <comment>Row menu: add a note to the clip.</comment>
            <translation>Añadir nota…</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips…</source>
            <extracomment>Row menu, bulk save to a file the user picks. %n = count</extracomment>
            <translation>
                <numerusform>Guardar %n clip…</numerusform>
                <numerusform>Guardar %n clips…</numerusform>
            </translation>
        </message>
        <message>
            <source>Save to File…</source>
            <comment>to a file the user picks</comment>
            <translation>Guardar en archivo…</translation>
        </message>
        <message numerus="yes">
            <source>Share %n Clips</source>
            <extracomment>Row menu, bulk share. %n = count</extracomment>
            <translation>
                <numerusform>Compartir %n clip</numerusform>
                <numerusform>Compartir %n clips</numerusform>
            </translation>
        </message>
        <message>
            <source>Share</source>
            <comment>Apple-Share this clip</comment>
            <translation>Compartir</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n Clips</source>
            <extracomment>Row menu, bulk delete. %n = count</extracomment>
            <translation>
                <numerusform>Eliminar %n clip</numerusform>
                <numerusform>Eliminar %n clips</numerusform>
            </translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Row menu: delete the clip.</comment>
            <translation>Eliminar</translation>
        </message>
    </context>
    <context>
        <name>RuleBuilderSection</name>
        <message>
            <source>Match</source>
            <extracomment>Rule builder: the words before the all/any picker.</extracomment>
            <translation>Cumplir</translation>
        </message>
        <message>
            <source>of these conditions:</source>
            <extracomment>Rule builder: the words after the all/any picker.</extracomment>
            <translation>estas condiciones:</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>Añadir condición</translation>
        </message>
    </context>
    <context>
        <name>RuleChipLabels</name>
        <message>
            <source>contains “%1”</source>
            <extracomment>Collections rule chip: content contains the quoted text. %1 is user text.</extracomment>
            <translation>contiene “%1”</translation>
        </message>
        <message>
            <source>not </source>
            <extracomment>Collections rule chip negation prefix; precedes 'contains', 'regex', etc.</extracomment>
            <translation>no </translation>
        </message>
        <message>
            <source>%1contains “%2”</source>
            <extracomment>Collections rule chip: [not] contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1contiene “%2”</translation>
        </message>
        <message>
            <source>%1regex /%2/</source>
            <extracomment>Collections rule chip: [not] matches a regex. %1 = negation prefix, %2 = the verbatim (untrimmed) pattern.</extracomment>
            <translation>%1coincide con /%2/</translation>
        </message>
        <message>
            <source>%1note contains “%2”</source>
            <extracomment>Collections rule chip: [not] the note contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>nota: %1contiene “%2”</translation>
        </message>
        <message>
            <source>%1type: %2</source>
            <extracomment>Collections rule chip: [not] the content type is X. %1 = negation prefix, %2 = type name.</extracomment>
            <translation>%1es de tipo %2</translation>
        </message>
        <message>
            <source>%1from %2</source>
            <extracomment>Collections rule chip: [not] the clip came from app X. %1 = negation prefix, %2 = app name.</extracomment>
            <translation>%1viene de %2</translation>
        </message>
        <message>
            <source>has no note</source>
            <extracomment>Collections rule chip: the clip carries no note (the negated 'has a note' condition).</extracomment>
            <translation>sin nota</translation>
        </message>
    </context>
    <context>
        <name>SQLiteHistoryStore</name>
        <message>
            <source>%1 clip (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of one item is missing, e.g. "1 clip (Image)"</extracomment>
            <translation>%1 clip (%2)</translation>
        </message>
        <message>
            <source>%1 clips (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of some items is missing, e.g. "4 clips (Image and Text)"</extracomment>
            <translation>%1 clips (%2)</translation>
        </message>
    </context>
    <context>
        <name>ScopeBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>The scope bar's chip or pill of a collection that has no name.</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>The scope bar's pill of a context that takes the whole history.</extracomment>
            <translation>Todos los clips</translation>
        </message>
        <message>
            <source>Switch to All Clips</source>
            <extracomment>The scope bar's ✕ button and scope chip: leaves the application or context scope.</extracomment>
            <translation>Cambiar a todos los clips</translation>
        </message>
        <message>
            <source>Switch to All Clips (%1)</source>
            <extracomment>Hint of the scope bar's ✕ button; %1 is the scope shortcut, e.g. ⌘B.</extracomment>
            <translation>Cambiar a todos los clips (%1)</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope bar's edit handle and source pills when the application has a saved context.</extracomment>
            <translation>Editar contexto</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope bar's edit handle and source pills when the application has no context yet.</extracomment>
            <translation>Configurar contexto…</translation>
        </message>
        <message>
            <source>Edit Context (%1)</source>
            <extracomment>Hint of the scope bar's edit handle and pills; %1 is the shifted scope shortcut, e.g. ⇧⌘B.</extracomment>
            <translation>Editar contexto (%1)</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>Hint of a scope bar chip that removes its collection or kind narrowing; %1 is its name.</extracomment>
            <translation>Quitar %1</translation>
        </message>
        <message numerus="yes">
            <source>%n sources</source>
            <extracomment>The scope bar's summary chip when the popup is too narrow for its chips or pills.</extracomment>
            <translation>
                <numerusform>%n origen</numerusform>
                <numerusform>%n orígenes</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SettingsFileNotices</name>
        <message>
            <source>Tovanel’s settings were reset</source>
            <extracomment>Title of the desktop notification shown after start-up when the settings file could not be read.</extracomment>
            <translation>Se han restablecido los ajustes de Tovanel</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset; the old file was kept as %1.</source>
            <extracomment>Body of the settings-reset notification; %1 is the path the unreadable file was renamed to.</extracomment>
            <translation>No se han podido leer los ajustes de Tovanel y se han restablecido; el archivo anterior se ha conservado como %1.</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset. The file %1 could not be moved aside, so changes to settings won’t be saved.</source>
            <extracomment>Body of the settings-reset notification when the unreadable file could not be renamed either; %1 is its path.</extracomment>
            <translation>No se han podido leer los ajustes de Tovanel y se han restablecido. No se ha podido apartar el archivo %1, así que los cambios en los ajustes no se guardarán.</translation>
        </message>
        <message>
            <source>Tovanel can’t save its settings</source>
            <extracomment>Title of the desktop notification shown when a change of settings could not be written to disk.</extracomment>
            <translation>Tovanel no puede guardar sus ajustes</translation>
        </message>
        <message>
            <source>Changes to settings apply until Tovanel quits but could not be written to %1.</source>
            <extracomment>Body of the notification when settings cannot be saved; %1 is the settings file's path.</extracomment>
            <translation>Los cambios en los ajustes se aplican hasta salir de Tovanel, pero no se han podido escribir en %1.</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>%1 (build %2)</source>
            <comment>Settings footer: version with build number</comment>
            <translation>%1 (compilación %2)</translation>
        </message>
        <message>
            <source>General</source>
            <comment>Settings tab: general options</comment>
            <translation>General</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Settings tab: keyboard shortcuts</comment>
            <translation>Atajos</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>Settings tab: paste behaviour</comment>
            <translation>Pegado</translation>
        </message>
        <message>
            <source>Storage</source>
            <comment>Settings tab: history storage and backups</comment>
            <translation>Almacenamiento</translation>
        </message>
        <message>
            <source>Privacy</source>
            <comment>Settings tab: privacy options</comment>
            <translation>Privacidad</translation>
        </message>
        <message>
            <source>About</source>
            <comment>Settings tab: version and updates</comment>
            <translation>Acerca de</translation>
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
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Send by Email…</source>
            <comment>Share picker: hand the shared clips to the mail program</comment>
            <translation>Enviar por correo…</translation>
        </message>
        <message>
            <source>Email needs a mail program</source>
            <comment>Share picker: entry that cannot be chosen, in place of Send by Email… on a desktop without a mail program</comment>
            <translation>Para el correo hace falta una app de correo</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsSettings</name>
        <message>
            <source>Open clipboard history</source>
            <comment>Shortcuts settings: row title of the global hot key</comment>
            <translation>Abrir el historial del portapapeles</translation>
        </message>
        <message>
            <source>Click to record a new shortcut.</source>
            <comment>Shortcuts settings: subtitle of the global hot key</comment>
            <translation>Haz clic para grabar un atajo nuevo.</translation>
        </message>
        <message>
            <source>Number shortcuts from any app</source>
            <comment>Shortcuts settings: row title of the switch that lets the numbered chords work in other apps</comment>
            <translation>Atajos numéricos desde cualquier app</translation>
        </message>
        <message>
            <source>Paste recent item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Pegar elemento reciente</translation>
        </message>
        <message>
            <source>Paste pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Pegar elemento fijado</translation>
        </message>
        <message>
            <source>Paste selected item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Pegar el elemento seleccionado</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Pegar como texto sin formato</translation>
        </message>
        <message>
            <source>Pastes the clip’s text only (for an image, its recognized text).</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Pega solo el texto del clip (en una imagen, su texto reconocido).</translation>
        </message>
        <message>
            <source>Paste image to terminal</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Pegar imagen en la terminal</translation>
        </message>
        <message>
            <source>Send a copied image to terminal tools.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Envía una imagen copiada a herramientas de terminal.</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>Copiar como texto sin formato</translation>
        </message>
        <message>
            <source>Copies the clip without formatting (for an image, its recognized text). Its chord is the Copy shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Copia el clip sin formato (en una imagen, su texto reconocido). Su combinación es el atajo de Copiar más ⇧.</translation>
        </message>
        <message>
            <source>Save the selected clip as a file: an image as a picture, otherwise as text.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Guarda el clip seleccionado como archivo: una imagen, como archivo de imagen; lo demás, como texto.</translation>
        </message>
        <message>
            <source>Restore the most recently deleted clip.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Recupera el último clip eliminado.</translation>
        </message>
        <message>
            <source>Annotate the selected clip, or the one open in detail.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Añade una nota al clip seleccionado o al que está abierto en detalle.</translation>
        </message>
        <message>
            <source>Edit a clip’s content, or an image’s recognized text, on its details page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Edita el contenido de un clip, o el texto reconocido de una imagen, en su página de detalles.</translation>
        </message>
        <message>
            <source>Marks every clip shown by the current search and filters; ⇧↑↓ extends the selection row by row.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Marca todos los clips que muestran la búsqueda y los filtros actuales; ⇧↑↓ amplía la selección fila a fila.</translation>
        </message>
        <message>
            <source>Reorder pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Reordenar elemento fijado</translation>
        </message>
        <message>
            <source>Move the selected pin up or down.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Sube o baja el clip fijado seleccionado.</translation>
        </message>
        <message>
            <source>Reorder by 5</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Reordenar de 5 en 5</translation>
        </message>
        <message>
            <source>Move the selected pin 5 slots at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Mueve el clip fijado seleccionado 5 posiciones cada vez.</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Mover fijado al principio / al final</translation>
        </message>
        <message>
            <source>Jump the selected pin to either end.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Lleva el clip fijado seleccionado a uno de los extremos.</translation>
        </message>
        <message>
            <source>Works exactly like ↑.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Funciona exactamente como ↑.</translation>
        </message>
        <message>
            <source>Works exactly like ↓. Add ⌥ to jump 5 rows, or ⌘ to page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Funciona exactamente como ↓. Añade ⌥ para saltar 5 filas, o ⌘ para avanzar una página.</translation>
        </message>
        <message>
            <source>Works exactly like →. Opens the selected clip’s details; in the grid, one cell right.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Funciona exactamente como →. Abre los detalles del clip seleccionado; en la cuadrícula, una celda a la derecha.</translation>
        </message>
        <message>
            <source>Works exactly like ←. Back from the details page (Esc goes back too); in the grid, one cell left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Funciona exactamente como ←. Vuelve desde la página de detalles (Esc también vuelve); en la cuadrícula, una celda a la izquierda.</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Saltar 5 elementos</translation>
        </message>
        <message>
            <source>Skip up or down 5 rows at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Sube o baja 5 filas cada vez.</translation>
        </message>
        <message>
            <source>Jump to top / end</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Ir al principio / al final</translation>
        </message>
        <message>
            <source>Works in list and grid.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Funciona en la lista y en la cuadrícula.</translation>
        </message>
        <message>
            <source>Step to the previous collection; from the first returns to All.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Pasa a la colección anterior; desde la primera vuelve a Todas.</translation>
        </message>
        <message>
            <source>Step to the next collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Pasa a la colección siguiente.</translation>
        </message>
        <message>
            <source>Close the popup from anywhere. Esc backs out one level at a time and closes it only when nothing is left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Cierra la ventana emergente desde cualquier sitio. Esc retrocede un nivel cada vez y solo la cierra cuando no queda nada.</translation>
        </message>
        <message>
            <source>Open the clip’s actions menu.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Abre el menú de acciones del clip.</translation>
        </message>
        <message>
            <source>Copy, or send by email.</source>
            <comment>Shortcuts settings: subtitle of the share shortcut, naming the share menu's choices (the original reads "Messages, Mail, AirDrop &amp; more.")</comment>
            <translation>Copiar o enviar por correo.</translation>
        </message>
        <message>
            <source>Open the Collections dropdown; while it’s open, ⌘1–9 pick a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Abre el desplegable de colecciones; mientras está abierto, ⌘1–9 eligen una colección.</translation>
        </message>
        <message>
            <source>Creates a new collection from the clipboard list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Crea una colección nueva desde la lista del portapapeles.</translation>
        </message>
        <message>
            <source>Add the selected clip to a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Añade el clip seleccionado a una colección.</translation>
        </message>
        <message>
            <source>Shortcut help</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>Ayuda de atajos</translation>
        </message>
        <message>
            <source>Show the keyboard cheat sheet.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Muestra la lista de atajos de teclado.</translation>
        </message>
        <message>
            <source>Shows the app you’re pasting to: its clips, or its context. Press again to show everything.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Muestra la app en la que vas a pegar: sus clips o su contexto. Vuelve a pulsar para mostrarlo todo.</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>Editar contexto</translation>
        </message>
        <message>
            <source>Opens the context editor for that app. Its chord is the filter shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Abre el editor de contexto de esa app. Su combinación es el atajo del filtro más ⇧.</translation>
        </message>
        <message>
            <source>Switch images, files &amp; colors between grid and list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Alterna imágenes, archivos y colores entre cuadrícula y lista.</translation>
        </message>
        <message>
            <source>Step through the search’s matches inside an open clip. Add ⇧ to step back.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Recorre las coincidencias de la búsqueda dentro de un clip abierto. Añade ⇧ para retroceder.</translation>
        </message>
        <message>
            <source>Search inside the open clip — the list keeps its own search.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Busca dentro del clip abierto; la lista conserva su propia búsqueda.</translation>
        </message>
        <message>
            <source>Global</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Global</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Siempre visible</translation>
        </message>
        <message>
            <source>Paste &amp; manage</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Pegar y organizar</translation>
        </message>
        <message>
            <source>Browse</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Navegar</translation>
        </message>
        <message>
            <source>Filters</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>Filtros</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle without a working global shortcut</comment>
            <translation>La ventana sigue abierta aunque hagas clic o pegues. Pulsa Esc para cerrarla.</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press %1 to move the cursor back to where you’re pasting, or Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle; %1 is the global shortcut, e.g. ⌥Space</comment>
            <translation>La ventana sigue abierta aunque hagas clic o pegues. Pulsa %1 para volver con el cursor a donde estás pegando, o Esc para cerrarla.</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 copy the numbered clips while you work in another app — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return copies</comment>
            <translation>Con Siempre visible activado, ⌘1–9 y ⌃1–9 copian los clips numerados mientras trabajas en otra app, por encima de sus propios atajos.</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 paste the numbered clips into the app you’re typing in — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return pastes</comment>
            <translation>Con Siempre visible activado, ⌘1–9 y ⌃1–9 pegan los clips numerados en la app en la que escribes, por encima de sus propios atajos.</translation>
        </message>
        <message>
            <source>Opens a link or reveals a file in your file manager — web search is turned off in General.</source>
            <comment>Shortcuts settings: webSearch subtitle while web search is off (the original names Finder)</comment>
            <translation>Abre un enlace o muestra un archivo en tu gestor de archivos; la búsqueda web está desactivada en General.</translation>
        </message>
        <message>
            <source>Opens a link, reveals a file in your file manager, or searches the web for any other clip, in the list and on the details page.</source>
            <comment>Shortcuts settings: webSearch subtitle (the original names Finder)</comment>
            <translation>Abre un enlace, muestra un archivo en tu gestor de archivos o busca en la web cualquier otro clip, en la lista y en la página de detalles.</translation>
        </message>
        <message>
            <source>This shortcut is already taken by another app, so it won’t open Tovanel. Record a different one.</source>
            <comment>Shortcuts settings: warning under the global shortcut while another program holds it</comment>
            <translation>Otra app ya usa este atajo, así que no abrirá Tovanel. Graba uno distinto.</translation>
        </message>
        <message>
            <source>Also takes Backspace, Delete, or another ⌘/⌃/⌥ chord.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>También admite Retroceso, Supr u otra combinación con ⌘/⌃/⌥.</translation>
        </message>
        <message>
            <source>Click a shortcut to change it. Press Backspace while recording to clear one.</source>
            <comment>Shortcuts settings: footer hint</comment>
            <translation>Haz clic en un atajo para cambiarlo. Pulsa Retroceso mientras grabas para borrarlo.</translation>
        </message>
        <message>
            <source>On this Wayland desktop they work only while an X11 window has the keyboard.</source>
            <comment>Shortcuts settings: added to the number-shortcuts subtitle in a Wayland session, where these keys are heard over X11 (XWayland) windows only</comment>
            <translation>En este escritorio Wayland solo funcionan mientras una ventana X11 tiene el teclado.</translation>
        </message>
    </context>
    <context>
        <name>SidePreview</name>
        <message>
            <source>Details</source>
            <extracomment>Side preview footer: what the key cap beside it opens</extracomment>
            <translation>Detalles</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>Window title of the card beside the popup that previews the pointed item, as window lists name it</extracomment>
            <translation>Vista previa</translation>
        </message>
        <message numerus="yes">
            <source>%n chars</source>
            <extracomment>Side-preview footer: text size in characters; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n carácter</numerusform>
                <numerusform>%n caracteres</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n words</source>
            <extracomment>Side-preview footer: text size in words; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n palabra</numerusform>
                <numerusform>%n palabras</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n lines</source>
            <extracomment>Side-preview footer: code size in lines; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n línea</numerusform>
                <numerusform>%n líneas</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SmartFolderRow</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>Sin título</translation>
        </message>
        <message>
            <source>%1 filter</source>
            <extracomment>VoiceOver label for a collection row: '&lt;name&gt; filter'.</extracomment>
            <translation>Filtro %1</translation>
        </message>
        <message>
            <source>%1 items</source>
            <extracomment>VoiceOver value: number of clips in a collection.</extracomment>
            <translation>%1 elementos</translation>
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
            <translation>Control</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Alt</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Mayúsculas</translation>
        </message>
        <message>
            <source>Super</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Super</translation>
        </message>
        <message>
            <source>Return</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Intro</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Screen reader: spoken name of the Delete key: the key's name, NOT the delete action.</comment>
            <translation>Retroceso</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Flecha arriba</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Flecha abajo</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Flecha izquierda</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Flecha derecha</translation>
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
            <translation>Intro pega. Flecha derecha muestra los detalles. %1 elimina. %2 copia. %3 fija o deja de fijar. %4 añade una nota.</translation>
        </message>
        <message>
            <source>just now</source>
            <comment>Screen reader relative time for a clip copied moments ago.</comment>
            <translation>ahora mismo</translation>
        </message>
        <message>
            <source>from %1</source>
            <comment>Screen reader row label fragment: the app a clip came from. %1 is the app name.</comment>
            <translation>de %1</translation>
        </message>
        <message>
            <source>pinned</source>
            <comment>Screen reader row label fragment: the clip is pinned.</comment>
            <translation>fijado</translation>
        </message>
        <message>
            <source>has note</source>
            <comment>Screen reader row label fragment: the clip has a note.</comment>
            <translation>tiene nota</translation>
        </message>
        <message>
            <source>recognized text available</source>
            <comment>Screen reader row label fragment: an image with OCR text.</comment>
            <translation>texto reconocido disponible</translation>
        </message>
        <message>
            <source>video</source>
            <comment>Screen reader row label fragment: the file is a movie.</comment>
            <translation>vídeo</translation>
        </message>
    </context>
    <context>
        <name>StackedIdentityStrip</name>
        <message>
            <source>Add note</source>
            <translation>Añadir nota</translation>
        </message>
        <message>
            <source>Edit note</source>
            <translation>Editar nota</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>StorageDeletePlan</name>
        <message>
            <source>This can’t be undone.</source>
            <comment>Delete clips confirmation: message when nothing is spared</comment>
            <translation>No se puede deshacer.</translation>
        </message>
        <message numerus="yes">
            <source>%n clips are kept by your keep rules. This can’t be undone.</source>
            <comment>Delete clips confirmation: how many clips of the range the keep rules spare</comment>
            <translation>
                <numerusform>Tus reglas de conservación mantienen %n clip. No se puede deshacer.</numerusform>
                <numerusform>Tus reglas de conservación mantienen %n clips. No se puede deshacer.</numerusform>
            </translation>
        </message>
        <message>
            <source>No clips match this selection.</source>
            <comment>Delete clips: count line when the selection is empty</comment>
            <translation>Ningún clip coincide con esta selección.</translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips.</source>
            <comment>Delete clips: count line</comment>
            <translation>
                <numerusform>Elimina %n clip.</numerusform>
                <numerusform>Elimina %n clips.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips · keeps %1.</source>
            <comment>Delete clips: count line with the clips the keep rules spare</comment>
            <translation>
                <numerusform>Elimina %n clip · conserva %1.</numerusform>
                <numerusform>Elimina %n clips · conserva %1.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips?</source>
            <comment>Delete clips confirmation title: images only</comment>
            <translation>
                <numerusform>¿Eliminar %n clip de imagen?</numerusform>
                <numerusform>¿Eliminar %n clips de imagen?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips (%1)?</source>
            <comment>Delete clips confirmation title: images only, with the space freed</comment>
            <translation>
                <numerusform>¿Eliminar %n clip de imagen (%1)?</numerusform>
                <numerusform>¿Eliminar %n clips de imagen (%1)?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n non-image clips?</source>
            <comment>Delete clips confirmation title: everything but images</comment>
            <translation>
                <numerusform>¿Eliminar %n clip que no es imagen?</numerusform>
                <numerusform>¿Eliminar %n clips que no son imágenes?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n clips?</source>
            <comment>Delete clips confirmation title</comment>
            <translation>
                <numerusform>¿Eliminar %n clip?</numerusform>
                <numerusform>¿Eliminar %n clips?</numerusform>
            </translation>
        </message>
        <message>
            <source>Range: %1.</source>
            <comment>Delete clips confirmation: the chosen time range, named by its preset</comment>
            <translation>Intervalo: %1.</translation>
        </message>
        <message>
            <source>Pinned and annotated clips are kept. This can’t be undone.</source>
            <comment>Delete clips confirmation: the pinned and annotated clips stay</comment>
            <translation>Los clips fijados y con nota se conservan. No se puede deshacer.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n clips · %2</source>
            <comment>Delete clips: usage of one kind group (its name, clips, size)</comment>
            <translation>
                <numerusform>%1 · %n clip · %2</numerusform>
                <numerusform>%1 · %n clips · %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StorageLimits</name>
        <message>
            <source>Unlimited</source>
            <comment>Storage tab 'Keep up to' picker label: top step meaning no item cap</comment>
            <translation>Sin límite</translation>
        </message>
        <message>
            <source>%1 items</source>
            <comment>Storage tab 'Keep up to' picker label: the chosen item cap; the value is the localized item count</comment>
            <translation>%1 elementos</translation>
        </message>
        <message>
            <source>Never</source>
            <comment>Storage tab 'Auto-delete after' picker label: top step meaning history is never auto-deleted</comment>
            <translation>Nunca</translation>
        </message>
        <message>
            <source>1 day</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one day)</comment>
            <translation>1 día</translation>
        </message>
        <message>
            <source>1 week</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one week)</comment>
            <translation>1 semana</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, two weeks)</comment>
            <translation>2 semanas</translation>
        </message>
        <message>
            <source>1 month</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one month)</comment>
            <translation>1 mes</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, three months)</comment>
            <translation>3 meses</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, six months)</comment>
            <translation>6 meses</translation>
        </message>
        <message>
            <source>%1 days</source>
            <comment>Storage tab 'Auto-delete after' retention picker step; %1 is the day count</comment>
            <translation>%1 días</translation>
        </message>
    </context>
    <context>
        <name>StorageSummary</name>
        <message numerus="yes">
            <source>%n items</source>
            <comment>Stored history: how many clips are stored</comment>
            <translation>
                <numerusform>%n elemento</numerusform>
                <numerusform>%n elementos</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n items</source>
            <comment>Stored history: clips stored (%1) out of the item limit (%n)</comment>
            <translation>
                <numerusform>%1 de %n elemento</numerusform>
                <numerusform>%1 de %n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2 on disk</source>
            <comment>Stored history: the clip count and the size on disk</comment>
            <translation>%1 · %2 en disco</translation>
        </message>
    </context>
    <context>
        <name>TargetContextRow</name>
        <message>
            <source>Edit Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>Editar contexto…</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has no context yet: opens the context editor to create one.</extracomment>
            <translation>Configurar contexto…</translation>
        </message>
        <message>
            <source>Edit Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has a context, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>Editar contexto… (%1)</translation>
        </message>
        <message>
            <source>Set Up Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has no context yet, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>Configurar contexto… (%1)</translation>
        </message>
    </context>
    <context>
        <name>ThemeID</name>
        <message>
            <source>Graphite</source>
            <comment>Settings → Theme picker: name of the Graphite theme (neutral grey palette)</comment>
            <translation>Grafito</translation>
        </message>
        <message>
            <source>Quartz</source>
            <comment>Settings → Theme picker: name of the Quartz theme (stock-macOS looking palette)</comment>
            <translation>Cuarzo</translation>
        </message>
        <message>
            <source>Arctic</source>
            <comment>Settings → Theme picker: name of the Arctic theme (cool blue palette)</comment>
            <translation>Ártico</translation>
        </message>
        <message>
            <source>Porcelain</source>
            <comment>Settings → Theme picker: name of the Porcelain theme (light, warm-white palette)</comment>
            <translation>Porcelana</translation>
        </message>
        <message>
            <source>Teal</source>
            <comment>Settings → Theme picker: name of the Teal theme (blue-green palette)</comment>
            <translation>Verde azulado</translation>
        </message>
        <message>
            <source>Iris</source>
            <comment>Settings → Theme picker: name of the Iris theme (violet gradient palette)</comment>
            <translation>Iris</translation>
        </message>
        <message>
            <source>Ember</source>
            <comment>Settings → Theme picker: name of the Ember theme (warm red-orange palette)</comment>
            <translation>Brasa</translation>
        </message>
        <message>
            <source>neutral</source>
            <comment>Settings → Theme picker tagline for the Graphite theme: one-word mood descriptor</comment>
            <translation>neutro</translation>
        </message>
        <message>
            <source>native</source>
            <comment>Settings → Theme picker tagline for the Quartz theme: one-word mood descriptor (looks like stock macOS)</comment>
            <translation>nativo</translation>
        </message>
        <message>
            <source>cool</source>
            <comment>Settings → Theme picker tagline for the Arctic theme: one-word mood descriptor (cool-toned)</comment>
            <translation>frío</translation>
        </message>
        <message>
            <source>airy</source>
            <comment>Settings → Theme picker tagline for the Porcelain theme: one-word mood descriptor (light, spacious)</comment>
            <translation>ligero</translation>
        </message>
        <message>
            <source>fresh</source>
            <comment>Settings → Theme picker tagline for the Teal theme: one-word mood descriptor</comment>
            <translation>fresco</translation>
        </message>
        <message>
            <source>expressive</source>
            <comment>Settings → Theme picker tagline for the Iris theme: one-word mood descriptor (bold, vivid gradient)</comment>
            <translation>expresivo</translation>
        </message>
        <message>
            <source>warm</source>
            <comment>Settings → Theme picker tagline for the Ember theme: one-word mood descriptor (warm-toned)</comment>
            <translation>cálido</translation>
        </message>
    </context>
    <context>
        <name>Toast</name>
        <message>
            <source>Undo</source>
            <extracomment>Toast: the button that undoes the last action</extracomment>
            <translation>Deshacer</translation>
        </message>
    </context>
    <context>
        <name>TypeMenu</name>
        <message>
            <source>All Types</source>
            <extracomment>Type menu: the row that shows every kind</extracomment>
            <translation>Todos los tipos</translation>
        </message>
    </context>
    <context>
        <name>UpdateCheckAnswer</name>
        <message>
            <source>You’re up to date: Tovanel %1 is the newest version.</source>
            <comment>Check now: no newer version</comment>
            <translation>Está todo al día: Tovanel %1 es la versión más reciente.</translation>
        </message>
        <message>
            <source>Tovanel %1 is available.</source>
            <comment>Check now: a newer version exists; %1 is its version</comment>
            <translation>Tovanel %1 está disponible.</translation>
        </message>
        <message>
            <source>Tovanel could not check for updates. Check your connection and try again later.</source>
            <comment>Check now: the feed could not be read</comment>
            <translation>Tovanel no ha podido buscar actualizaciones. Comprueba tu conexión y vuelve a intentarlo más tarde.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <comment>Title of the update check's answer</comment>
            <translation>Actualización de software</translation>
        </message>
    </context>
    <context>
        <name>WebSearchAction</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Detail (file clip): show the file in the file manager</comment>
            <translation>Mostrar en el gestor de archivos</translation>
        </message>
        <message>
            <source>Open link</source>
            <comment>Web action verb: open a URL</comment>
            <translation>Abrir enlace</translation>
        </message>
        <message>
            <source>Search web</source>
            <comment>Web action verb: search the web</comment>
            <translation>Buscar en la web</translation>
        </message>
    </context>
    <context>
        <name>WindowPosition</name>
        <message>
            <source>Last position</source>
            <comment>Settings → General: window-position card — where it last appeared</comment>
            <translation>Última posición</translation>
        </message>
        <message>
            <source>Centered</source>
            <comment>Settings → General: window-position card — always at the screen's center</comment>
            <translation>Centrada</translation>
        </message>
        <message>
            <source>Cursor position</source>
            <comment>Settings → General: window-position card — at the mouse pointer</comment>
            <translation>Posición del cursor</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AboutSettingsView</name>
        <message>
            <source>Version %1</source>
            <extracomment>About: the version line; %1 is the version text</extracomment>
            <translation>Versión %1</translation>
        </message>
        <message>
            <source>A fast, keyboard-first clipboard manager for Linux.</source>
            <extracomment>About: the tagline under the version</extracomment>
            <translation>Un gestor del portapapeles rápido y pensado para el teclado, para Linux.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>About: section title of the update check</extracomment>
            <translation>Actualizaciones</translation>
        </message>
        <message>
            <source>Check now</source>
            <extracomment>About: the filled button that checks for updates now</extracomment>
            <translation>Comprobar ahora</translation>
        </message>
        <message>
            <source>Software Update</source>
            <extracomment>About: row title of the update status</extracomment>
            <translation>Actualización de software</translation>
        </message>
        <message>
            <source>Check automatically</source>
            <extracomment>About: row title of the automatic update check switch</extracomment>
            <translation>Comprobar automáticamente</translation>
        </message>
        <message>
            <source>Links</source>
            <extracomment>About: section title of the links</extracomment>
            <translation>Enlaces</translation>
        </message>
        <message>
            <source>Website</source>
            <extracomment>About: row title of the website link</extracomment>
            <translation>Sitio web</translation>
        </message>
        <message>
            <source>Copy</source>
            <extracomment>About: copies the support address</extracomment>
            <translation>Copiar</translation>
        </message>
        <message>
            <source>Email →</source>
            <extracomment>About: writes an email to the support address</extracomment>
            <translation>Enviar correo →</translation>
        </message>
        <message>
            <source>Send feedback</source>
            <extracomment>About: row title of the feedback row; its subtitle is the support address</extracomment>
            <translation>Enviar comentarios</translation>
        </message>
        <message>
            <source>View →</source>
            <extracomment>About: label of the privacy policy and terms links</extracomment>
            <translation>Ver →</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <extracomment>About: row title of the privacy policy link</extracomment>
            <translation>Política de privacidad</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <extracomment>About: row title of the terms of use link</extracomment>
            <translation>Condiciones de uso</translation>
        </message>
        <message>
            <source>Your clipboard history is stored locally on this computer.</source>
            <extracomment>About: the closing note under the links</extracomment>
            <translation>Tu historial del portapapeles se guarda localmente en este equipo.</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>About: the copy button's label just after the address was copied</extracomment>
            <translation>Copiado</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>About: shown under the links when the desktop has no application for the link just pressed</extracomment>
            <translation>Ninguna app ha podido abrir el enlace</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ActionTargets</name>
        <message>
            <source>Pinned</source>
            <extracomment>Toast confirming a clip was pinned.</extracomment>
            <translation>Fijado</translation>
        </message>
        <message>
            <source>Unpinned</source>
            <extracomment>Toast confirming a clip was unpinned.</extracomment>
            <translation>Ya no está fijado</translation>
        </message>
        <message numerus="yes">
            <source>Pinned %n clips</source>
            <extracomment>Toast confirming N clips were pinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n clip fijado</numerusform>
                <numerusform>%n clips fijados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpinned %n clips</source>
            <extracomment>Toast confirming N clips were unpinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>Se ha dejado de fijar %n clip</numerusform>
                <numerusform>Se han dejado de fijar %n clips</numerusform>
            </translation>
        </message>
        <message>
            <source>Deleted</source>
            <extracomment>Toast confirming a clip was deleted.</extracomment>
            <translation>Eliminado</translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n clips</source>
            <extracomment>Toast confirming N clips were deleted in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>%n clip eliminado</numerusform>
                <numerusform>%n clips eliminados</numerusform>
            </translation>
        </message>
        <message>
            <source>Already in %1</source>
            <extracomment>Toast when a bulk 'Add to Collection' changed nothing — every selected clip is already a member. %1 = collection name.</extracomment>
            <translation>Ya está en %1</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>%n clip añadido a %1</numerusform>
                <numerusform>%n clips añadidos a %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Removed from %1</source>
            <extracomment>Toast: clip removed from a collection. %1 = collection name.</extracomment>
            <translation>Quitado de %1</translation>
        </message>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>Añadido a %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AddAppPicker</name>
        <message>
            <source>Every running app is already on the list.</source>
            <extracomment>Add-app picker: shown when there is nothing left to offer</extracomment>
            <translation>Todas las apps abiertas ya están en la lista.</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Add-app picker: opens the file browser to pick an app that isn't running</extracomment>
            <translation>Explorar…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ApplicationChooser</name>
        <message>
            <source>Choose an Application</source>
            <extracomment>Application chooser: the window's title</extracomment>
            <translation>Elegir una app</translation>
        </message>
        <message>
            <source>Search</source>
            <extracomment>Application chooser: placeholder of the field that narrows the list as one types</extracomment>
            <translation>Buscar</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Application chooser: looks for a program or desktop entry outside the installed applications</extracomment>
            <translation>Explorar…</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>Application chooser: takes the selected application</extracomment>
            <translation>Añadir</translation>
        </message>
        <message>
            <source>No matching applications</source>
            <extracomment>Application chooser: the list when nothing matches the typed text</extracomment>
            <translation>No hay apps que coincidan</translation>
        </message>
        <message>
            <source>Reading the installed applications…</source>
            <translation>Leyendo las apps instaladas…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupAppsDropdown</name>
        <message>
            <source>Exclude none</source>
            <extracomment>What's-included sheet: clears every excluded application</extracomment>
            <translation>No excluir ninguna</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupDestinationSheet</name>
        <message>
            <source>Back Up To</source>
            <extracomment>Backup destination sheet: title</extracomment>
            <translation>Guardar copias en</translation>
        </message>
        <message>
            <source>Tovanel manages it</source>
            <extracomment>Settings → Storage automatic backup: destination option — the app's own managed folder</extracomment>
            <translation>La gestiona Tovanel</translation>
        </message>
        <message>
            <source>Custom folder</source>
            <extracomment>Settings → Storage automatic backup: destination option — a user-picked folder</extracomment>
            <translation>Carpeta personalizada</translation>
        </message>
        <message>
            <source>Backup destination</source>
            <extracomment>Spoken label for the backup destination segmented control</extracomment>
            <translation>Destino de las copias de seguridad</translation>
        </message>
        <message>
            <source>Choose Folder…</source>
            <extracomment>Backup destination sheet: button that opens the folder chooser</extracomment>
            <translation>Elegir carpeta…</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup encryption choice: encrypt with a user passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>Frase de contraseña</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup encryption choice: no encryption (plaintext archive)</extracomment>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Spoken label for the backup encryption segmented control</extracomment>
            <translation>Cifrado</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup sheets: warning shown when the unencrypted (None) option is selected</extracomment>
            <translation>Cualquiera que tenga el archivo podrá leer tus clips.</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup sheets: secure-field prompt to re-enter the passphrase</extracomment>
            <translation>Confirmar frase de contraseña</translation>
        </message>
        <message>
            <source>Save &amp; Back Up</source>
            <extracomment>Backup destination sheet: primary button — save the destination and run a backup right away</extracomment>
            <translation>Guardar y hacer copia</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <extracomment>Backup destination sheet: placeholder before a custom folder is picked</extracomment>
            <translation>No se ha elegido ninguna carpeta</translation>
        </message>
        <message>
            <source>Leave blank to keep the current passphrase.</source>
            <extracomment>Backup destination sheet: hint while a stored passphrase is kept</extracomment>
            <translation>Déjalo en blanco para mantener la frase de contraseña actual.</translation>
        </message>
        <message>
            <source>Backup saved.</source>
            <extracomment>Backup export sheet: success message after the archive is written</extracomment>
            <translation>Copia de seguridad guardada.</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExclusionsSheet</name>
        <message>
            <source>All except</source>
            <extracomment>What's-included sheet: scope option — back up everything except the checked items</extracomment>
            <translation>Todo excepto</translation>
        </message>
        <message>
            <source>Only these</source>
            <extracomment>What's-included sheet: scope option — back up only the checked items</extracomment>
            <translation>Solo estos</translation>
        </message>
        <message>
            <source>What’s Included</source>
            <extracomment>What's-included sheet: title</extracomment>
            <translation>Qué se incluye</translation>
        </message>
        <message>
            <source>Choose what automatic backups keep.</source>
            <extracomment>What's-included sheet: subtitle</extracomment>
            <translation>Elige qué guardan las copias de seguridad automáticas.</translation>
        </message>
        <message>
            <source>Content type backup scope</source>
            <extracomment>What's-included sheet: spoken label of the content type scope</extracomment>
            <translation>Ámbito de la copia por tipo de contenido</translation>
        </message>
        <message>
            <source>Content types</source>
            <extracomment>What's-included sheet: label of the content type section</extracomment>
            <translation>Tipos de contenido</translation>
        </message>
        <message>
            <source>Collection backup scope</source>
            <extracomment>What's-included sheet: spoken label of the collection scope</extracomment>
            <translation>Ámbito de la copia por colección</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>What's-included sheet: label of the collection section</extracomment>
            <translation>Colecciones</translation>
        </message>
        <message>
            <source>Apps</source>
            <extracomment>What's-included sheet: label of the source application section</extracomment>
            <translation>Apps</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Listo</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExportSheet</name>
        <message>
            <source>Back Up History</source>
            <extracomment>Backup export sheet: window title and heading</extracomment>
            <translation>Hacer copia de seguridad del historial</translation>
        </message>
        <message>
            <source>The file is encrypted with this passphrase. There’s no way to open it without it — keep it safe.</source>
            <extracomment>Backup export sheet: subtitle while a passphrase is chosen</extracomment>
            <translation>El archivo se cifra con esta frase de contraseña. No hay forma de abrirlo sin ella: guárdala en un lugar seguro.</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup export sheet: encryption option that seals the file with a passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>Frase de contraseña</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup export sheet: encryption option that writes the file unencrypted</extracomment>
            <translation>Ninguno</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Backup export sheet: spoken label of the encryption control</extracomment>
            <translation>Cifrado</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup export sheet: warning under the encryption control when None is chosen</extracomment>
            <translation>Cualquiera que tenga el archivo podrá leer tus clips.</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup export sheet: secure-field prompt for typing the passphrase again</extracomment>
            <translation>Confirmar frase de contraseña</translation>
        </message>
        <message>
            <source>Export scope</source>
            <extracomment>Backup export sheet: spoken label of the scope control</extracomment>
            <translation>Ámbito de la exportación</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Backup export sheet: primary button that asks where to save the archive</extracomment>
            <translation>Hacer copia…</translation>
        </message>
        <message>
            <source>Backup saved to %1.</source>
            <extracomment>Backup export sheet: status after the archive was written; %1 is its path, the home folder as ~</extracomment>
            <translation>Copia de seguridad guardada en %1.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupManageSheet</name>
        <message>
            <source>Manage Backups</source>
            <extracomment>Manage backups sheet: title</extracomment>
            <translation>Gestionar copias de seguridad</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <extracomment>Manage backups sheet: footer button — reveal the backup folder in the file manager</extracomment>
            <translation>Mostrar en el gestor de archivos</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Listo</translation>
        </message>
        <message>
            <source>The backup couldn’t be deleted.</source>
            <extracomment>Manage backups sheet: failure when an archive can't be removed from disk</extracomment>
            <translation>No se ha podido eliminar la copia de seguridad.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupRestoreSheet</name>
        <message>
            <source>Restore from Backup</source>
            <extracomment>Backup restore sheet: window title and heading</extracomment>
            <translation>Restaurar desde copia de seguridad</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>Frase de contraseña</translation>
        </message>
        <message>
            <source>Merge</source>
            <extracomment>Backup restore sheet: import-mode segment — add the backup's clips to the existing history</extracomment>
            <translation>Combinar</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>Backup restore sheet: import-mode segment AND the destructive confirm button — overwrite the whole history</extracomment>
            <translation>Reemplazar</translation>
        </message>
        <message>
            <source>Import mode</source>
            <extracomment>VoiceOver label for the backup restore import-mode segmented control</extracomment>
            <translation>Modo de importación</translation>
        </message>
        <message>
            <source>Replace your entire history?</source>
            <extracomment>Backup restore sheet: title of the confirmation before replacing the history</extracomment>
            <translation>¿Reemplazar todo tu historial?</translation>
        </message>
        <message>
            <source>Everything currently in Tovanel is deleted and replaced by this backup. This can’t be undone.</source>
            <extracomment>Backup restore sheet: message of the confirmation before replacing the history</extracomment>
            <translation>Todo lo que hay ahora en Tovanel se elimina y se sustituye por esta copia de seguridad. No se puede deshacer.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Adds the backup’s clips to what’s already here.</source>
            <extracomment>Backup restore sheet: subtitle for the Merge mode</extracomment>
            <translation>Añade los clips de la copia a lo que ya hay aquí.</translation>
        </message>
        <message>
            <source>Replaces your entire current history with the backup.</source>
            <extracomment>Backup restore sheet: subtitle for the Replace mode</extracomment>
            <translation>Sustituye todo tu historial actual por la copia de seguridad.</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup restore sheet: button that dismisses the sheet after a successful restore</extracomment>
            <translation>Listo</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>Restaurar</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>Reemplazar…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupScheduler</name>
        <message>
            <source>A backup is already running.</source>
            <translation>Ya hay una copia de seguridad en curso.</translation>
        </message>
        <message>
            <source>Backups exclude every content type — nothing to back up.</source>
            <translation>Las copias de seguridad excluyen todos los tipos de contenido: no hay nada que copiar.</translation>
        </message>
        <message>
            <source>Backup couldn’t reach the clipboard store.</source>
            <translation>La copia de seguridad no ha podido acceder al almacén del portapapeles.</translation>
        </message>
        <message>
            <source>Backup paused — your collections and contexts are still loading. It’ll run once they finish.</source>
            <translation>Copia de seguridad en pausa: tus colecciones y contextos aún se están cargando. Se hará en cuanto terminen.</translation>
        </message>
        <message>
            <source>Backup paused — your collections or contexts couldn’t be read. Relaunch Tovanel to retry.</source>
            <translation>Copia de seguridad en pausa: no se han podido leer tus colecciones o contextos. Reinicia Tovanel para volver a intentarlo.</translation>
        </message>
        <message>
            <source>The backup passphrase is missing from the keyring.</source>
            <translation>Falta la frase de contraseña de las copias en el depósito de claves.</translation>
        </message>
        <message>
            <source>The backup key couldn’t be created in the keyring.</source>
            <translation>No se ha podido crear la clave de las copias en el depósito de claves.</translation>
        </message>
        <message>
            <source>The backup folder isn’t available.</source>
            <translation>La carpeta de copias de seguridad no está disponible.</translation>
        </message>
        <message>
            <source>The backup couldn’t be verified and was discarded. Your existing backups were kept.</source>
            <translation>No se ha podido verificar la copia de seguridad y se ha descartado. Tus copias anteriores se han conservado.</translation>
        </message>
        <message>
            <source>The backup was cancelled.</source>
            <translation>Se ha cancelado la copia de seguridad.</translation>
        </message>
        <message>
            <source>The passphrase couldn’t be saved to the keyring.</source>
            <translation>No se ha podido guardar la frase de contraseña en el depósito de claves.</translation>
        </message>
        <message>
            <source>Choose a backup folder first.</source>
            <translation>Primero elige una carpeta para las copias de seguridad.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSheet</name>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSnapshotPickerSheet</name>
        <message>
            <source>Restore From Backup</source>
            <extracomment>Snapshot picker sheet: title</extracomment>
            <translation>Restaurar desde copia de seguridad</translation>
        </message>
        <message>
            <source>Pick a backup to bring back.</source>
            <extracomment>Snapshot picker sheet: subtitle</extracomment>
            <translation>Elige la copia de seguridad que quieres recuperar.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupStatusRow</name>
        <message>
            <source>Working…</source>
            <extracomment>Backup sheets: status line while an export or restore runs</extracomment>
            <translation>Procesando…</translation>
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
            <translation>Atajos de teclado</translation>
        </message>
        <message>
            <source>All shortcuts</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the control that shows every shortcut group</extracomment>
            <translation>Todos los atajos</translation>
        </message>
        <message>
            <source>Press any key to close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: any key closes the card</extracomment>
            <translation>Pulsa cualquier tecla para cerrar</translation>
        </message>
        <message>
            <source>Keyboard shortcuts — %1</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet title of every group; the word names the page it was opened from (List, Grid or Details)</extracomment>
            <translation>Atajos de teclado: %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ClearHistoryAlert</name>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Alert title: confirm the destructive Clear-history action</extracomment>
            <translation>¿Borrar todo el historial del portapapeles?</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Alert body: warns that Clear History deletes everything, pinned included, irreversibly</extracomment>
            <translation>Se eliminan para siempre todos los elementos guardados, también los fijados. No se puede deshacer.</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Alert button: confirm deleting all clipboard history (destructive)</extracomment>
            <translation>Borrar todo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Alert button: dismiss the Clear-history confirmation without clearing</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditing</name>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>Añadido a %1</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a new collection. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>%n clip añadido a %1</numerusform>
                <numerusform>%n clips añadidos a %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditor</name>
        <message>
            <source>New Collection</source>
            <translation>Nueva colección</translation>
        </message>
        <message>
            <source>Edit Collection</source>
            <translation>Editar colección</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Delete collection?</source>
            <translation>¿Eliminar la colección?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
        <message>
            <source>Simple match</source>
            <translation>Coincidencia simple</translation>
        </message>
        <message>
            <source>Advanced…</source>
            <translation>Avanzado…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ConditionRow</name>
        <message>
            <source>pattern</source>
            <translation>patrón</translation>
        </message>
        <message>
            <source>text</source>
            <translation>texto</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ContextEditor</name>
        <message>
            <source>Cancel</source>
            <translation>Cancelar</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>Crear</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>Guardar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ExcludedAppsModel</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Privacy settings: spoken label of an excluded application's remove button; %1 is its name</extracomment>
            <translation>Quitar %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewInfoView</name>
        <message>
            <source>More than %1 items</source>
            <extracomment>File preview window: a folder with more entries than were counted</extracomment>
            <translation>Más de %1 elementos</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>File preview window: the number of entries in a folder</extracomment>
            <translation>
                <numerusform>%n elemento</numerusform>
                <numerusform>%n elementos</numerusform>
            </translation>
        </message>
        <message>
            <source>Modified %1</source>
            <extracomment>File preview window: when the file was last changed</extracomment>
            <translation>Modificado: %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewWindow</name>
        <message>
            <source>Page %1 of %2</source>
            <extracomment>File preview window: the PDF page shown and the number of pages</extracomment>
            <translation>Página %1 de %2</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FollowAppScopeSection</name>
        <message>
            <source>In every app</source>
            <extracomment>Follow-app section: mode option, the filter runs in every app</extracomment>
            <translation>En todas las apps</translation>
        </message>
        <message>
            <source>Only in these apps</source>
            <extracomment>Follow-app section: mode option, the filter runs only in the listed apps</extracomment>
            <translation>Solo en estas apps</translation>
        </message>
        <message>
            <source>Which apps the active-app filter runs in</source>
            <extracomment>Follow-app section: spoken label of the mode control</extracomment>
            <translation>En qué apps actúa el filtro por app activa</translation>
        </message>
        <message>
            <source>Apps you've set a context for</source>
            <extracomment>Follow-app section: label above the apps that have a context, shown while the filter is off</extracomment>
            <translation>Apps a las que has configurado un contexto</translation>
        </message>
        <message>
            <source>Show %1 more…</source>
            <extracomment>Follow-app section: unfolds the long list; %1 is the number of hidden apps</extracomment>
            <translation>Mostrar %1 más…</translation>
        </message>
        <message>
            <source>Show fewer</source>
            <translation>Mostrar menos</translation>
        </message>
        <message>
            <source>Add app…</source>
            <extracomment>Follow-app section: opens the add-app picker</extracomment>
            <translation>Añadir app…</translation>
        </message>
        <message>
            <source>Remove %1?</source>
            <extracomment>Follow-app section: title of the removal confirmation; %1 is the app's name</extracomment>
            <translation>¿Quitar %1?</translation>
        </message>
        <message>
            <source>Its setup is deleted too. Collections and clips are not touched.</source>
            <extracomment>Follow-app section: message of the removal confirmation</extracomment>
            <translation>Su configuración también se elimina. Las colecciones y los clips no se modifican.</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Follow-app section: destructive button of the removal confirmation</extracomment>
            <translation>Quitar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Follow-app section: cancel button of the removal confirmation</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::GeneralSettingsView</name>
        <message>
            <source>Clipboard</source>
            <extracomment>General settings: section title</extracomment>
            <translation>Portapapeles</translation>
        </message>
        <message>
            <source>Capture clipboard history</source>
            <extracomment>General settings: row title of the capture switch</extracomment>
            <translation>Capturar el historial del portapapeles</translation>
        </message>
        <message>
            <source>Play sound when copying</source>
            <extracomment>General settings: row title of the copy sound switch</extracomment>
            <translation>Reproducir un sonido al copiar</translation>
        </message>
        <message>
            <source>Play a subtle confirmation when Tovanel detects a new copy.</source>
            <extracomment>General settings: subtitle of the copy sound switch</extracomment>
            <translation>Reproduce un sonido discreto cuando Tovanel detecta algo copiado.</translation>
        </message>
        <message>
            <source>↵ copies instead of pasting</source>
            <extracomment>General settings: row title of the switch that makes Return copy the clip instead of pasting it</extracomment>
            <translation>↵ copia en lugar de pegar</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>General settings: web search engine choice that turns web search off</extracomment>
            <translation>Desactivada</translation>
        </message>
        <message>
            <source>Search the web with</source>
            <extracomment>General settings: row title of the web search engine picker</extracomment>
            <translation>Buscar en la web con</translation>
        </message>
        <message>
            <source>Appearance</source>
            <extracomment>General settings: section title
----------
General settings: row title of the light/dark choice</extracomment>
            <translation>Apariencia</translation>
        </message>
        <message>
            <source>System</source>
            <extracomment>General settings: appearance option that follows the desktop</extracomment>
            <translation>Sistema</translation>
        </message>
        <message>
            <source>Light</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>Claro</translation>
        </message>
        <message>
            <source>Dark</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>Oscuro</translation>
        </message>
        <message>
            <source>Match the system, or lock to light or dark.</source>
            <extracomment>General settings: subtitle of the light/dark choice</extracomment>
            <translation>Sigue al sistema o fija el modo claro u oscuro.</translation>
        </message>
        <message>
            <source>Theme</source>
            <extracomment>General settings: row title of the colour theme picker</extracomment>
            <translation>Tema</translation>
        </message>
        <message>
            <source>The color palette used across Tovanel.</source>
            <extracomment>General settings: subtitle of the colour theme picker</extracomment>
            <translation>La paleta de colores que usa todo Tovanel.</translation>
        </message>
        <message>
            <source>Compact</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>Compacto</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>Estándar</translation>
        </message>
        <message>
            <source>Large</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>Grande</translation>
        </message>
        <message>
            <source>Interface size</source>
            <extracomment>General settings: row title of the interface size choice</extracomment>
            <translation>Tamaño de la interfaz</translation>
        </message>
        <message>
            <source>Scale the popup’s text and rows up or down.</source>
            <extracomment>General settings: subtitle of the interface size choice</extracomment>
            <translation>Amplía o reduce el texto y las filas de la ventana emergente.</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>General settings: list text weight option for the boldest titles</extracomment>
            <translation>Negrita</translation>
        </message>
        <message>
            <source>Medium</source>
            <extracomment>General settings: list text weight option</extracomment>
            <translation>Media</translation>
        </message>
        <message>
            <source>Regular</source>
            <extracomment>General settings: list text weight option for the lightest titles</extracomment>
            <translation>Normal</translation>
        </message>
        <message>
            <source>List text boldness</source>
            <extracomment>General settings: row title of the clip title weight choice</extracomment>
            <translation>Grosor del texto de la lista</translation>
        </message>
        <message>
            <source>How bold clip titles appear in the popup.</source>
            <extracomment>General settings: subtitle of the clip title weight choice</extracomment>
            <translation>El grosor con que aparecen los títulos de los clips en la ventana emergente.</translation>
        </message>
        <message>
            <source>Reset to default</source>
            <extracomment>General settings: button that restores the popup's default size and position</extracomment>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Window size and position</source>
            <extracomment>General settings: row title of the popup layout reset</extracomment>
            <translation>Tamaño y posición de la ventana</translation>
        </message>
        <message>
            <source>Drag the edges to resize, the search bar to move. Tovanel remembers both.</source>
            <extracomment>General settings: subtitle of the popup layout reset</extracomment>
            <translation>Arrastra los bordes para cambiar el tamaño y la barra de búsqueda para moverla. Tovanel recuerda ambas cosas.</translation>
        </message>
        <message>
            <source>Reduce transparency</source>
            <extracomment>General settings: row title of the solid backgrounds switch</extracomment>
            <translation>Reducir la transparencia</translation>
        </message>
        <message>
            <source>Use solid surfaces instead of frosted glass.</source>
            <extracomment>General settings: subtitle of the solid backgrounds switch</extracomment>
            <translation>Usa superficies opacas en lugar de cristal esmerilado.</translation>
        </message>
        <message>
            <source>Show side preview</source>
            <extracomment>General settings: row title of the side preview switch</extracomment>
            <translation>Mostrar vista previa lateral</translation>
        </message>
        <message>
            <source>Float a preview of the highlighted clip beside the list. → still opens the details page.</source>
            <extracomment>General settings: subtitle of the side preview switch</extracomment>
            <translation>Muestra una vista previa del clip resaltado junto a la lista. → sigue abriendo la página de detalles.</translation>
        </message>
        <message>
            <source>Grid view for images, files &amp; colors</source>
            <extracomment>General settings: row title of the grid view switch</extracomment>
            <translation>Vista de cuadrícula para imágenes, archivos y colores</translation>
        </message>
        <message>
            <source>Show these types as a grid of tiles when filtered. Also togglable from the filter bar.</source>
            <extracomment>General settings: subtitle of the grid view switch</extracomment>
            <translation>Muestra estos tipos como una cuadrícula de mosaicos al filtrar. También se puede cambiar desde la barra de filtros.</translation>
        </message>
        <message>
            <source>Larger thumbnails</source>
            <extracomment>General settings: row title of the larger thumbnails switch</extracomment>
            <translation>Miniaturas más grandes</translation>
        </message>
        <message>
            <source>Give image and previewable file rows a larger preview when shown as a list.</source>
            <extracomment>General settings: subtitle of the larger thumbnails switch</extracomment>
            <translation>Da una vista previa más grande a las filas de imágenes y de archivos con vista previa en la vista de lista.</translation>
        </message>
        <message>
            <source>Hide type icons</source>
            <extracomment>General settings: row title of the type icons switch</extracomment>
            <translation>Ocultar los iconos de tipo</translation>
        </message>
        <message>
            <source>Remove the small icon from text, link, and code clips.</source>
            <extracomment>General settings: subtitle of the type icons switch</extracomment>
            <translation>Quita el icono pequeño de los clips de texto, enlace y código.</translation>
        </message>
        <message>
            <source>Show collection markers</source>
            <extracomment>General settings: row title of the collection markers switch</extracomment>
            <translation>Mostrar marcas de colección</translation>
        </message>
        <message>
            <source>Tints each clip's top-left corner with its collection's color.</source>
            <extracomment>General settings: subtitle of the collection markers switch</extracomment>
            <translation>Tiñe la esquina superior izquierda de cada clip con el color de su colección.</translation>
        </message>
        <message>
            <source>Launch behavior</source>
            <extracomment>General settings: section title</extracomment>
            <translation>Comportamiento de inicio</translation>
        </message>
        <message>
            <source>Show window at</source>
            <extracomment>General settings: label above the three cards that choose where the popup opens</extracomment>
            <translation>Mostrar la ventana en</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <extracomment>General settings: row title of the switch that opens the popup on the active app's clips</extracomment>
            <translation>Filtrar por la app en la que estás</translation>
        </message>
        <message>
            <source>Opens on that app’s clips, or its context if you’ve set one.</source>
            <extracomment>General settings: subtitle of the follow-app switch</extracomment>
            <translation>Se abre con los clips de esa app, o con su contexto si le has configurado uno.</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <extracomment>General settings: row title of the start-at-login switch</extracomment>
            <translation>Abrir al iniciar sesión</translation>
        </message>
        <message>
            <source>Start Tovanel automatically when you log in.</source>
            <extracomment>General settings: subtitle of the start-at-login switch</extracomment>
            <translation>Inicia Tovanel automáticamente al iniciar sesión.</translation>
        </message>
        <message>
            <source>Show tray icon</source>
            <extracomment>General settings: row title of the tray icon switch</extracomment>
            <translation>Mostrar el icono de la bandeja</translation>
        </message>
        <message>
            <source>Language &amp; Input</source>
            <extracomment>General settings: section title</extracomment>
            <translation>Idioma y entrada</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>General settings: row title of the interface language picker</extracomment>
            <translation>Idioma</translation>
        </message>
        <message>
            <source>Changes apply after you relaunch Tovanel.</source>
            <extracomment>General settings: subtitle of the interface language picker</extracomment>
            <translation>Los cambios se aplican cuando reinicias Tovanel.</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <extracomment>General settings: button that restarts Tovanel in the chosen language</extracomment>
            <translation>Reiniciar</translation>
        </message>
        <message>
            <source>Relaunch to apply</source>
            <extracomment>General settings: row shown after the language was changed, with the Relaunch button</extracomment>
            <translation>Reinicia para aplicar</translation>
        </message>
        <message>
            <source>Search while converting text</source>
            <extracomment>General settings: row title of the switch that searches while an input method composes</extracomment>
            <translation>Buscar mientras se convierte el texto</translation>
        </message>
        <message>
            <source>Results update as you type with an input method, before the conversion is confirmed.</source>
            <extracomment>General settings: subtitle of the input method search switch</extracomment>
            <translation>Los resultados se actualizan mientras escribes con un método de entrada, antes de confirmar la conversión.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HistoryWriteRefusal</name>
        <message>
            <source>Tovanel can’t save new copies</source>
            <extracomment>Title of the desktop notification shown when Tovanel cannot write its history</extracomment>
            <translation>Tovanel no puede guardar las copias nuevas</translation>
        </message>
        <message>
            <source>The folder %1 is read-only. Your history is shown as it was; new copies are kept until Tovanel can write there again, and are lost if it quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, which cannot be written</extracomment>
            <translation>La carpeta %1 es de solo lectura. Tu historial se muestra tal como estaba; las copias nuevas se conservan hasta que Tovanel pueda volver a escribir en ella y se pierden si sales antes.</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Your history is shown as it was; new copies are kept until there is room again, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, whose disk has no room left</extracomment>
            <translation>El disco que contiene %1 está lleno. Tu historial se muestra tal como estaba; las copias nuevas se conservan hasta que vuelva a haber espacio y se pierden si sales de Tovanel antes.</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history in %1. Your history is shown as it was; new copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, where the history cannot be written for another reason</extracomment>
            <translation>Tovanel no puede escribir su historial en %1. Tu historial se muestra tal como estaba; las copias nuevas se conservan hasta que pueda hacerlo y se pierden si sales de Tovanel antes.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HotKeyRecorder</name>
        <message>
            <source>Press shortcut · Backspace clears · Esc cancels</source>
            <extracomment>Global shortcut recorder while armed: what to press</extracomment>
            <translation>Pulsa el atajo · Retroceso borra · Esc cancela</translation>
        </message>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>Pulsa el atajo…</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>Sin atajo</translation>
        </message>
        <message>
            <source>Open clipboard history</source>
            <extracomment>Spoken name of the global shortcut recorder outside a settings row</extracomment>
            <translation>Abrir el historial del portapapeles</translation>
        </message>
        <message>
            <source>Press shortcut · Esc cancels · required without a tray</source>
            <extracomment>Global shortcut recorder while armed on a desktop without a tray: the shortcut is the way to open Tovanel there, so Backspace does not remove it</extracomment>
            <translation>Pulsa el atajo · Esc cancela · obligatorio sin bandeja</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ImageTextRecognition</name>
        <message>
            <source>Couldn’t load image</source>
            <extracomment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</extracomment>
            <translation>No se ha podido cargar la imagen</translation>
        </message>
        <message>
            <source>No text found</source>
            <extracomment>Toast after on-demand OCR finds no legible text in an image.</extracomment>
            <translation>No se ha encontrado texto</translation>
        </message>
    </context>
    <context>
        <name>tovanel::InlineNoteField</name>
        <message>
            <source>Add note…</source>
            <comment>Inline note field placeholder</comment>
            <translation>Añadir nota…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::KeepCollectionsPopover</name>
        <message>
            <source>Keep all</source>
            <extracomment>Keep collections pop-up: checks every collection</extracomment>
            <translation>Conservar todas</translation>
        </message>
        <message>
            <source>Keep none</source>
            <extracomment>Keep collections pop-up: unchecks every collection</extracomment>
            <translation>No conservar ninguna</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ListRowPresenter</name>
        <message>
            <source>Pinned</source>
            <comment>List section header for pinned clips.</comment>
            <translation>Fijados</translation>
        </message>
        <message>
            <source>Recent</source>
            <comment>List section header for recent (non-pinned) clips.</comment>
            <translation>Recientes</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingView</name>
        <message>
            <source>Launch at login</source>
            <extracomment>Welcome window: title of the launch-at-login card</extracomment>
            <translation>Abrir al iniciar sesión</translation>
        </message>
        <message>
            <source>Keep your clipboard history running in the background.</source>
            <extracomment>Welcome window: subtitle of the launch-at-login card</extracomment>
            <translation>Mantén el historial del portapapeles funcionando en segundo plano.</translation>
        </message>
        <message>
            <source>Open your history anywhere</source>
            <extracomment>Welcome window: the hot-key card's title</extracomment>
            <translation>Abre tu historial desde cualquier sitio</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle</extracomment>
            <translation>Pulsa este atajo para abrir Tovanel; haz clic en él para elegir el tuyo.</translation>
        </message>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Welcome window: headline (also the window's title)</extracomment>
            <translation>Te damos la bienvenida a Tovanel</translation>
        </message>
        <message>
            <source>Your clipboard history, a keystroke away.</source>
            <extracomment>Welcome window: tagline under the headline</extracomment>
            <translation>Tu historial del portapapeles, a una pulsación de distancia.</translation>
        </message>
        <message>
            <source>Your clipboard history is stored on this computer.</source>
            <extracomment>Welcome window: privacy note, first line</extracomment>
            <translation>Tu historial del portapapeles se guarda en este equipo.</translation>
        </message>
        <message>
            <source>Passwords and sensitive copies are skipped automatically.</source>
            <extracomment>Welcome window: privacy note, second line</extracomment>
            <translation>Las contraseñas y los datos confidenciales se omiten automáticamente.</translation>
        </message>
        <message>
            <source>Pasting works</source>
            <extracomment>Welcome window: paste card title when the X server lets Tovanel type the paste keys</extracomment>
            <translation>El pegado funciona</translation>
        </message>
        <message>
            <source>Tovanel can paste straight into the app you’re using.</source>
            <extracomment>Welcome window: paste card subtitle when pasting works</extracomment>
            <translation>Tovanel puede pegar directamente en la app que estás usando.</translation>
        </message>
        <message>
            <source>Start using Tovanel</source>
            <extracomment>Welcome window: final button when pasting works</extracomment>
            <translation>Empezar a usar Tovanel</translation>
        </message>
        <message>
            <source>Enable paste</source>
            <extracomment>Welcome window: paste card title when pasting cannot type keys on this desktop</extracomment>
            <translation>Activar el pegado</translation>
        </message>
        <message>
            <source>Tovanel types ⌘V to paste for you, which needs an X server with the XTest extension. Without it, items still copy — you’d just paste them yourself with ⌘V.</source>
            <extracomment>Welcome window: paste card subtitle when pasting cannot type keys; ⌘V is shown in the desktop's words</extracomment>
            <translation>Tovanel pulsa ⌘V por ti para pegar, y para eso necesita un servidor X con la extensión XTest. Sin ella, los elementos se siguen copiando; solo tendrías que pegarlos tú con ⌘V.</translation>
        </message>
        <message>
            <source>Grant…</source>
            <extracomment>Welcome window: the button that asks for the paste permission</extracomment>
            <translation>Permitir…</translation>
        </message>
        <message>
            <source>Continue without paste</source>
            <extracomment>Welcome window: final button while pasting cannot type keys</extracomment>
            <translation>Continuar sin pegado</translation>
        </message>
        <message>
            <source>This desktop has no tray: running tovanel again opens Tovanel.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray while the hot key is taken; "tovanel" is the command that starts Tovanel</extracomment>
            <translation>Este escritorio no tiene bandeja: al ejecutar tovanel de nuevo se abre Tovanel.</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel, and so does running tovanel again. Click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray; "tovanel" is the command</extracomment>
            <translation>Este escritorio no tiene bandeja: este atajo abre Tovanel, igual que ejecutar tovanel de nuevo. Haz clic en él para elegir el tuyo.</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel over X11 windows, and so does running tovanel again. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a tray and without a shortcuts portal; "tovanel" is the command that starts Tovanel, %1 the command to bind, keep both verbatim</extracomment>
            <translation>Este escritorio no tiene bandeja: este atajo abre Tovanel sobre ventanas X11, igual que ejecutar tovanel de nuevo. Para abrir Tovanel en cualquier lugar, asigna «%1» a una tecla en los ajustes de teclado de tu escritorio.</translation>
        </message>
        <message>
            <source>This time your clipboard history is kept in memory only: unlock the keyring and restart Tovanel to keep it.</source>
            <extracomment>Welcome window: privacy note, first line, when the keyring gave no keys: nothing is saved this run</extracomment>
            <translation>Esta vez tu historial del portapapeles se guarda solo en memoria: desbloquea el depósito de claves y reinicia Tovanel para conservarlo.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingWindowController</name>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Title of the first-run window (the same text is its headline)</extracomment>
            <translation>Te damos la bienvenida a Tovanel</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupActions</name>
        <message>
            <source>Copy cancelled — selection changed</source>
            <extracomment>Toast: the marks changed while a copy of several clips loaded its images, so nothing was copied.</extracomment>
            <translation>Copia cancelada: la selección ha cambiado</translation>
        </message>
        <message>
            <source>Paste cancelled</source>
            <extracomment>Toast: the popup closed or another paste ran while a paste of several clips was prepared.</extracomment>
            <translation>Pegado cancelado</translation>
        </message>
        <message>
            <source>Nothing to paste</source>
            <extracomment>Toast: the marked clips gave nothing that could be pasted.</extracomment>
            <translation>No hay nada que pegar</translation>
        </message>
        <message>
            <source>Text copied</source>
            <extracomment>Toast after one image clip was copied as its recognised text.</extracomment>
            <translation>Texto copiado</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Toast after one clip was copied.</extracomment>
            <translation>Copiado</translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips</source>
            <extracomment>Toast after several clips were copied. %n = count.</extracomment>
            <translation>
                <numerusform>%n clip copiado</numerusform>
                <numerusform>%n clips copiados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips — %1 images as text</source>
            <extracomment>Toast after several clips were copied, some images as their recognised text. %n = clips, %1 = images.</extracomment>
            <translation>
                <numerusform>%n clip copiado; %1 imágenes como texto</numerusform>
                <numerusform>%n clips copiados; %1 imágenes como texto</numerusform>
            </translation>
        </message>
        <message>
            <source>Nothing to copy</source>
            <extracomment>Toast: the clips to copy gave nothing to write.</extracomment>
            <translation>No hay nada que copiar</translation>
        </message>
        <message numerus="yes">
            <source>Copying %n clips…</source>
            <extracomment>Toast while the images of several clips load for a copy or paste. %n = count.</extracomment>
            <translation>
                <numerusform>Copiando %n clip…</numerusform>
                <numerusform>Copiando %n clips…</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupHost</name>
        <message>
            <source>Tovanel’s shortcut is unavailable</source>
            <extracomment>Alert title (launch hotkey conflict, no fallback): the saved global shortcut is taken</extracomment>
            <translation>El atajo de Tovanel no está disponible</translation>
        </message>
        <message>
            <source>Another app or macOS is already using %1. Until you record a different shortcut, Tovanel has no global shortcut — the menu bar icon still opens it.</source>
            <extracomment>Alert (launch hotkey conflict, no fallback): informative text. The interpolated value is the conflicting shortcut combo, e.g. ⌥Space</extracomment>
            <translation>Otra app o el escritorio ya usa %1. Hasta que grabes otro atajo, Tovanel no tendrá atajo global; puedes seguir abriéndolo desde el icono de la bandeja.</translation>
        </message>
        <message>
            <source>Record New Shortcut…</source>
            <extracomment>Alert button (launch hotkey conflict): jump to Settings → Shortcuts to rebind</extracomment>
            <translation>Grabar un atajo nuevo…</translation>
        </message>
        <message>
            <source>Later</source>
            <extracomment>Alert button (launch hotkey conflict): dismiss without recording a new shortcut</extracomment>
            <translation>Más tarde</translation>
        </message>
        <message>
            <source>That shortcut is unavailable</source>
            <extracomment>Alert title (hotkey rebind rejected): the newly recorded combo is taken</extracomment>
            <translation>Ese atajo no está disponible</translation>
        </message>
        <message>
            <source>Another app or macOS is already using it. Tovanel kept your previous shortcut.</source>
            <extracomment>Alert (hotkey rebind rejected): informative text — the new combo was taken, so the old one was restored</extracomment>
            <translation>Otra app o el escritorio ya lo usa. Tovanel ha mantenido tu atajo anterior.</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>Alert button: acknowledge the hotkey-unavailable notice</extracomment>
            <translation>Aceptar</translation>
        </message>
        <message>
            <source>Another app or the desktop is already using %1. Until you record a different shortcut, Tovanel has no global shortcut, and this desktop has no tray — run tovanel again to open it.</source>
            <extracomment>Alert (launch hotkey conflict) on a desktop without a tray: informative text. %1 is the conflicting shortcut, e.g. Alt+Space; "tovanel" is the command that starts Tovanel and stays as it is</extracomment>
            <translation>Otra app o el escritorio ya usa %1. Hasta que grabes otro atajo, Tovanel no tendrá atajo global, y este escritorio no tiene bandeja: ejecuta tovanel de nuevo para abrirlo.</translation>
        </message>
        <message>
            <source>Your desktop took the paste keys %1</source>
            <extracomment>Alert title: Tovanel's own paste keys ran a shortcut of the desktop instead of reaching the window. %1 is the chord, e.g. Ctrl+Shift+V</extracomment>
            <translation>Tu escritorio se quedó con las teclas de pegar %1</translation>
        </message>
        <message>
            <source>Tovanel pasted with %1, but your desktop runs “%2” for that chord, so the window got nothing. The item is on the clipboard. Bind the command to a chord no application pastes with, such as Super+Shift+V.</source>
            <extracomment>Alert: informative text. %1 is the chord Tovanel typed to paste (e.g. Ctrl+Shift+V), %2 the command the desktop runs for that chord (e.g. tovanel --toggle)</extracomment>
            <translation>Tovanel pegó con %1, pero tu escritorio ejecuta «%2» con esa combinación, así que la ventana no recibió nada. El elemento está en el portapapeles. Asigna el comando a una combinación con la que ninguna app pegue, como Super+Shift+V.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearch</name>
        <message>
            <source>Switch to another app first — this filters by the app you'll paste into</source>
            <extracomment>Toast when the app-filter shortcut fires before Tovanel has seen any paste-target app (fresh launch, popup opened over no regular app).</extracomment>
            <translation>Cambia primero a otra app: esto filtra por la app en la que vas a pegar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearchContent</name>
        <message>
            <source>Search clipboard…</source>
            <translation>Buscar en el portapapeles…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupShortcutRecorder</name>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>Pulsa el atajo…</translation>
        </message>
        <message>
            <source>Press keys · Backspace clears</source>
            <translation>Pulsa las teclas · Retroceso borra</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>Sin atajo</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupToasts</name>
        <message>
            <source>Restoring a backup — try again in a moment.</source>
            <extracomment>Toast when a collection/context edit is refused because a backup restore is running</extracomment>
            <translation>Se está restaurando una copia de seguridad: vuelve a intentarlo en un momento.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PrivacySettingsView</name>
        <message>
            <source>Tovanel automatically skips passwords, one-time codes, and other content apps mark as sensitive — none of it is ever recorded.</source>
            <extracomment>Privacy settings: footnote under the Safety card</extracomment>
            <translation>Tovanel omite automáticamente las contraseñas, los códigos de un solo uso y cualquier otro contenido que las apps marquen como confidencial: nada de eso se registra nunca.</translation>
        </message>
        <message>
            <source>Excluded apps</source>
            <extracomment>Privacy settings: header of the excluded applications</extracomment>
            <translation>Apps excluidas</translation>
        </message>
        <message>
            <source>No excluded apps.</source>
            <extracomment>Privacy settings: the excluded applications' well when it is empty</extracomment>
            <translation>No hay apps excluidas.</translation>
        </message>
        <message>
            <source>Add Application…</source>
            <extracomment>Privacy settings: button that chooses an application to exclude</extracomment>
            <translation>Añadir aplicación…</translation>
        </message>
        <message>
            <source>Tovanel never records anything copied while these apps are active.</source>
            <extracomment>Privacy settings: caption under the excluded applications</extracomment>
            <translation>Tovanel nunca registra nada de lo que copies mientras estas apps estén activas.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Privacy settings: confirmation button that leaves the lock wipe off</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::SaveCommand</name>
        <message>
            <source>Nothing to save</source>
            <translation>No hay nada que guardar</translation>
        </message>
        <message>
            <source>Couldn't save the file</source>
            <translation>No se ha podido guardar el archivo</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips</source>
            <extracomment>Folder save: the dialog's default button</extracomment>
            <translation>
                <numerusform>Guardar %n clip</numerusform>
                <numerusform>Guardar %n clips</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %1 of %n files</source>
            <extracomment>Folder save: %1 files of %n were saved</extracomment>
            <translation>
                <numerusform>%1 de %n archivo guardado</numerusform>
                <numerusform>%1 de %n archivos guardados</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %n files</source>
            <extracomment>Folder save: every clip was saved</extracomment>
            <translation>
                <numerusform>%n archivo guardado</numerusform>
                <numerusform>%n archivos guardados</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <extracomment>Toast after saving one clip to a file; %1 is the file's path, the home folder written ~</extracomment>
            <translation>Guardado en %1</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Files</source>
            <extracomment>Folder save of the files of one clip that holds several: the dialog's default button</extracomment>
            <translation>
                <numerusform>Guardar %n archivo</numerusform>
                <numerusform>Guardar %n archivos</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::SettingsWindowController</name>
        <message>
            <source>Tovanel Settings</source>
            <extracomment>Settings window title</extracomment>
            <translation>Ajustes de Tovanel</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShareCommand</name>
        <message>
            <source>Nothing to share</source>
            <translation>No hay nada que compartir</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShortcutsSettingsView</name>
        <message>
            <source>Reset shortcuts</source>
            <extracomment>Shortcuts settings: footer button that brings every popup shortcut back to its default</extracomment>
            <translation>Restablecer atajos</translation>
        </message>
        <message>
            <source>Reset all shortcuts?</source>
            <extracomment>Shortcuts settings: reset confirmation title</extracomment>
            <translation>¿Restablecer todos los atajos?</translation>
        </message>
        <message>
            <source>Every shortcut returns to its default.</source>
            <extracomment>Shortcuts settings: reset confirmation message</extracomment>
            <translation>Todos los atajos vuelven a su valor predeterminado.</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>Shortcuts settings: reset confirmation button</extracomment>
            <translation>Restablecer</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Shortcuts settings: reset confirmation button that changes nothing</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StatusMenu</name>
        <message>
            <source>Open Tovanel</source>
            <extracomment>Status-bar menu: reveal the popup</extracomment>
            <translation>Abrir Tovanel</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Status-bar menu: toggle the mode that keeps the popup floating on top of other windows and open through clicks/pastes until explicitly closed</extracomment>
            <translation>Siempre visible</translation>
        </message>
        <message>
            <source>Settings…</source>
            <extracomment>Status-bar menu: open Settings</extracomment>
            <translation>Ajustes…</translation>
        </message>
        <message>
            <source>Pause Capture</source>
            <extracomment>Status-bar menu: stop watching the clipboard</extracomment>
            <translation>Pausar captura</translation>
        </message>
        <message>
            <source>Resume Capture</source>
            <extracomment>Status-bar menu: start watching the clipboard again</extracomment>
            <translation>Reanudar captura</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <extracomment>Status-bar menu: delete all clips</extracomment>
            <translation>Vaciar historial…</translation>
        </message>
        <message>
            <source>Quit Tovanel</source>
            <extracomment>Status-bar menu: quit the app</extracomment>
            <translation>Salir de Tovanel</translation>
        </message>
        <message>
            <source>Tovanel (paused)</source>
            <extracomment>Screen reader description of the tray icon while capture is paused. Keep the brand name Tovanel.</extracomment>
            <translation>Tovanel (en pausa)</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageAutoBackupSection</name>
        <message>
            <source>Choose a folder for Tovanel’s automatic backups.</source>
            <extracomment>Backup destination sheet: caption of the dialog that picks the backup folder</extracomment>
            <translation>Elige una carpeta para las copias de seguridad automáticas de Tovanel.</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: title of the automatic backup switch</extracomment>
            <translation>Copia de seguridad automática</translation>
        </message>
        <message>
            <source>Backs up your history on a schedule.</source>
            <extracomment>Storage settings: subtitle of the automatic backup switch</extracomment>
            <translation>Hace copias de seguridad de tu historial periódicamente.</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Storage settings: button that opens the backup destination sheet</extracomment>
            <translation>Cambiar…</translation>
        </message>
        <message>
            <source>Back up to</source>
            <extracomment>Storage settings: title of the automatic backup destination row</extracomment>
            <translation>Guardar copias en</translation>
        </message>
        <message>
            <source>Frequency</source>
            <extracomment>Storage settings: title of the automatic backup frequency row</extracomment>
            <translation>Frecuencia</translation>
        </message>
        <message>
            <source>Every</source>
            <extracomment>Storage settings: spoken label of the custom backup interval field
----------
Storage settings: title of the custom backup interval row</extracomment>
            <translation>Cada</translation>
        </message>
        <message>
            <source>Hours</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>Horas</translation>
        </message>
        <message>
            <source>Days</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>Días</translation>
        </message>
        <message>
            <source>Keep</source>
            <extracomment>Storage settings: title of the row that chooses how many automatic backups are kept</extracomment>
            <translation>Conservar</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Storage settings: button that opens the what's-included sheet of automatic backups</extracomment>
            <translation>Editar…</translation>
        </message>
        <message>
            <source>What’s included</source>
            <extracomment>Storage settings: title of the row that says what automatic backups include</extracomment>
            <translation>Qué se incluye</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that opens the picker of kept automatic backups</extracomment>
            <translation>Restaurar…</translation>
        </message>
        <message>
            <source>Restore from backup</source>
            <extracomment>Storage settings: title of the row that restores a kept automatic backup</extracomment>
            <translation>Restaurar desde copia de seguridad</translation>
        </message>
        <message>
            <source>Pick one of the kept backups to bring back.</source>
            <extracomment>Storage settings: subtitle of the row that restores a kept automatic backup</extracomment>
            <translation>Elige una de las copias conservadas para recuperarla.</translation>
        </message>
        <message>
            <source>Manage…</source>
            <extracomment>Storage settings: button that opens the list of automatic backups</extracomment>
            <translation>Gestionar…</translation>
        </message>
        <message>
            <source>Back Up Now</source>
            <extracomment>Storage settings: button that runs an automatic backup at once</extracomment>
            <translation>Hacer copia ahora</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageBackupSection</name>
        <message>
            <source>Tovanel backup (*.tovanelbak)</source>
            <extracomment>Backup export: the save dialog's filter of archives</extracomment>
            <translation>Copia de seguridad de Tovanel (*.tovanelbak)</translation>
        </message>
        <message>
            <source>Choose a Tovanel backup (.tovanelbak) to restore.</source>
            <extracomment>Backup restore: caption of the dialog that picks an archive</extracomment>
            <translation>Elige una copia de seguridad de Tovanel (.tovanelbak) para restaurarla.</translation>
        </message>
        <message>
            <source>Tovanel backup (%1)</source>
            <extracomment>Backup restore: the open dialog's filter of archives</extracomment>
            <translation>Copia de seguridad de Tovanel (%1)</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Storage settings: button that opens the backup export sheet</extracomment>
            <translation>Hacer copia…</translation>
        </message>
        <message>
            <source>Back up history</source>
            <extracomment>Storage settings: row title of the manual backup</extracomment>
            <translation>Hacer copia del historial</translation>
        </message>
        <message>
            <source>Save an encrypted copy of your clips to a file.</source>
            <extracomment>Storage settings: row subtitle of the manual backup</extracomment>
            <translation>Guarda una copia cifrada de tus clips en un archivo.</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that picks an archive to restore</extracomment>
            <translation>Restaurar…</translation>
        </message>
        <message>
            <source>Restore from a backup</source>
            <extracomment>Storage settings: row title of the restore from an archive</extracomment>
            <translation>Restaurar desde una copia de seguridad</translation>
        </message>
        <message>
            <source>Add a backup’s clips to this computer, or replace what’s here.</source>
            <extracomment>Storage settings: row subtitle of the restore from an archive</extracomment>
            <translation>Añade a este equipo los clips de una copia de seguridad, o reemplaza lo que hay.</translation>
        </message>
        <message>
            <source>Backup needs Tovanel’s standard storage engine, which isn’t active right now — Tovanel is running on its fallback store. Relaunch to try again.</source>
            <extracomment>Storage settings: notice under the backup rows while the history runs on the fallback store</extracomment>
            <translation>Las copias de seguridad necesitan el motor de almacenamiento habitual de Tovanel, que ahora no está activo: Tovanel funciona con su almacén de reserva. Reinicia para volver a intentarlo.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageDeleteSection</name>
        <message>
            <source>Delete clips from</source>
            <extracomment>Delete clips: row title of the time range picker</extracomment>
            <translation>Eliminar clips de</translation>
        </message>
        <message>
            <source>Only delete</source>
            <extracomment>Delete clips: row title of the kind group choice</extracomment>
            <translation>Eliminar solo</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips</source>
            <extracomment>Delete clips: row title of the switch that spares pinned and annotated clips</extracomment>
            <translation>Conservar los clips fijados y con nota</translation>
        </message>
        <message>
            <source>Spared even when they fall inside the range.</source>
            <extracomment>Delete clips: subtitle of the switch that spares pinned and annotated clips</extracomment>
            <translation>Se conservan aunque estén dentro del intervalo.</translation>
        </message>
        <message>
            <source>From</source>
            <extracomment>Delete clips: label of the first moment of a custom range</extracomment>
            <translation>Desde</translation>
        </message>
        <message>
            <source>To</source>
            <extracomment>Delete clips: label of the last moment of a custom range</extracomment>
            <translation>Hasta</translation>
        </message>
        <message>
            <source>Delete…</source>
            <extracomment>Delete clips: the button that asks to delete the chosen clips</extracomment>
            <translation>Eliminar…</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>Delete clips confirmation: the button that deletes</extracomment>
            <translation>Eliminar</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Delete clips confirmation: the button that closes it without deleting</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageKeepCollectionsList</name>
        <message>
            <source>Keep collections</source>
            <extracomment>Delete clips: row title of the collections a deletion spares</extracomment>
            <translation>Conservar colecciones</translation>
        </message>
        <message>
            <source>Clips matching a checked collection are spared.</source>
            <extracomment>Delete clips: subtitle of the collections a deletion spares</extracomment>
            <translation>Se conservan los clips que coinciden con una colección marcada.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageSettingsView</name>
        <message>
            <source>Delete clips</source>
            <extracomment>Storage settings: section title of the deletion by time range and kind</extracomment>
            <translation>Eliminar clips</translation>
        </message>
        <message>
            <source>Clearing history can’t be undone.</source>
            <extracomment>Storage settings: caption under the deletion card</extracomment>
            <translation>Vaciar el historial no se puede deshacer.</translation>
        </message>
        <message>
            <source>Backup</source>
            <extracomment>Storage settings: section title of the manual backup and restore</extracomment>
            <translation>Copia de seguridad</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: section title of the automatic backups</extracomment>
            <translation>Copia de seguridad automática</translation>
        </message>
        <message>
            <source>Limits</source>
            <extracomment>Storage settings: section title of the history limits</extracomment>
            <translation>Límites</translation>
        </message>
        <message>
            <source>Keep up to</source>
            <extracomment>Storage settings: row title of the item limit</extracomment>
            <translation>Conservar hasta</translation>
        </message>
        <message>
            <source>Past the limit, the oldest clips drop off.</source>
            <extracomment>Storage settings: subtitle of the item limit</extracomment>
            <translation>Al superar el límite, se descartan los clips más antiguos.</translation>
        </message>
        <message>
            <source>Auto-delete after</source>
            <extracomment>Storage settings: row title of the age limit</extracomment>
            <translation>Eliminar automáticamente tras</translation>
        </message>
        <message>
            <source>Clips older than this are removed.</source>
            <extracomment>Storage settings: subtitle of the age limit</extracomment>
            <translation>Se eliminan los clips que superan esta antigüedad.</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips forever</source>
            <extracomment>Storage settings: row title of the switch that exempts pinned, annotated and collected clips</extracomment>
            <translation>Conservar siempre los clips fijados y con nota</translation>
        </message>
        <message>
            <source>Pinned clips, annotated clips, and clips in a manual collection are never auto-deleted, even past the limits above.</source>
            <extracomment>Storage settings: subtitle of the keep-forever switch</extracomment>
            <translation>Los clips fijados, los que tienen nota y los de una colección manual nunca se eliminan automáticamente, aunque superen los límites anteriores.</translation>
        </message>
        <message>
            <source>Stored history</source>
            <extracomment>Storage settings: section title of the stored clips and their size</extracomment>
            <translation>Historial guardado</translation>
        </message>
        <message>
            <source>Clear all…</source>
            <extracomment>Storage settings: the button that empties the whole history (asks first)</extracomment>
            <translation>Borrar todo…</translation>
        </message>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Clear all confirmation: title</extracomment>
            <translation>¿Borrar todo el historial del portapapeles?</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Clear all confirmation: message</extracomment>
            <translation>Se eliminan para siempre todos los elementos guardados, también los fijados. No se puede deshacer.</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Clear all confirmation: the button that empties the history</extracomment>
            <translation>Borrar todo</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Clear all confirmation: the button that closes it and changes nothing</extracomment>
            <translation>Cancelar</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageStartup</name>
        <message>
            <source>Tovanel can’t use the keyring</source>
            <extracomment>Title of the desktop notification shown when the keyring cannot give Tovanel its storage keys.</extracomment>
            <translation>Tovanel no puede usar el depósito de claves</translation>
        </message>
        <message>
            <source>Your clipboard history is kept in memory only and is lost when Tovanel quits. Unlock or start the keyring, then restart Tovanel.</source>
            <extracomment>Body of the keyring notification when the history cannot be saved at all in this session.</extracomment>
            <translation>Tu historial del portapapeles solo se guarda en memoria y se pierde al salir de Tovanel. Desbloquea o inicia el depósito de claves y reinicia Tovanel.</translation>
        </message>
        <message>
            <source>Your clipboard history is kept without its database for now. Unlock or start the keyring, then restart Tovanel.</source>
            <translation>Por ahora, tu historial del portapapeles se guarda sin su base de datos. Desbloquea o inicia el depósito de claves y reinicia Tovanel.</translation>
        </message>
        <message>
            <source>Tovanel can’t open its history</source>
            <extracomment>Title of the notification shown when the history database cannot be opened at all</extracomment>
            <translation>Tovanel no puede abrir su historial</translation>
        </message>
        <message>
            <source>The history in %1 could not be opened. Copies made now are kept apart from it, and it is left as it is.</source>
            <extracomment>Body of the notification shown when the history database cannot be opened at all; %1 is the data folder</extracomment>
            <translation>No se ha podido abrir el historial de %1. Las copias que hagas ahora se guardan aparte y el historial se deja tal como está.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::UpdateNotifier</name>
        <message>
            <source>Tovanel %1 is available</source>
            <extracomment>Desktop notification when the update check finds a newer version</extracomment>
            <translation>Tovanel %1 está disponible</translation>
        </message>
        <message>
            <source>See what is new on %1.</source>
            <extracomment>Desktop notification body: the page of the newer version</extracomment>
            <translation>Descubre las novedades en %1.</translation>
        </message>
        <message>
            <source>View</source>
            <extracomment>Desktop notification action that opens the newer version's page</extracomment>
            <translation>Ver</translation>
        </message>
    </context>
    <context>
        <name>tovanel::WebCommand</name>
        <message>
            <source>Nothing to search</source>
            <translation>No hay nada que buscar</translation>
        </message>
        <message>
            <source>Can't find that file</source>
            <translation>No se encuentra ese archivo</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>Toast after Open Link or Search Web when the desktop has no application for the address</extracomment>
            <translation>Ninguna app ha podido abrir el enlace</translation>
        </message>
    </context>
</TS>
