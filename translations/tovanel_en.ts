<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>AutoBackupSection</name>
    <message numerus="yes">
        <source>%1 · %n backups · %2</source>
        <extracomment>Storage settings: automatic backup status — destination, number of archives and their total size</extracomment>
        <translation>
            <numerusform>%1 · %n backup · %2</numerusform>
            <numerusform>%1 · %n backups · %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n backups</source>
        <extracomment>Storage settings: keep option — how many automatic backups are kept</extracomment>
        <translation>
            <numerusform>%n backup</numerusform>
            <numerusform>%n backups</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupArchiveRows</name>
    <message numerus="yes">
        <source>%n backups · %1</source>
        <extracomment>Manage backups sheet: subtitle; %n is the archive count, %1 the total size</extracomment>
        <translation>
            <numerusform>%n backup · %1</numerusform>
            <numerusform>%n backups · %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupDestinationSheet</name>
    <message numerus="yes">
        <source>Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.</source>
        <extracomment>Backup destination sheet: warning when switching away from a location holding archives; %n is the count, %1 names the old location</extracomment>
        <translation>
            <numerusform>Your %n backup stays in %1. Tovanel will only list and manage backups in the new folder.</numerusform>
            <numerusform>Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>BackupExclusionsSheet</name>
    <message numerus="yes">
        <source>%n apps excluded</source>
        <extracomment>What&apos;s-included sheet: the applications dropdown; %n is how many applications are excluded</extracomment>
        <translation>
            <numerusform>%n app excluded</numerusform>
            <numerusform>%n apps excluded</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ClipRow</name>
    <message numerus="yes">
        <source>Copy %n items</source>
        <extracomment>Row hover action tooltip: copy N clips in bulk. %n = count.</extracomment>
        <translation>
            <numerusform>Copy %n item</numerusform>
            <numerusform>Copy %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pin %n items</source>
        <extracomment>Row hover action tooltip: pin N clips in bulk. %n = count.</extracomment>
        <translation>
            <numerusform>Pin %n item</numerusform>
            <numerusform>Pin %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unpin %n items</source>
        <extracomment>Row hover action tooltip: unpin N clips in bulk. %n = count.</extracomment>
        <translation>
            <numerusform>Unpin %n item</numerusform>
            <numerusform>Unpin %n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>In %n collections</source>
        <extracomment>Tooltip on clip membership dots. %n = collection count.</extracomment>
        <translation>
            <numerusform>In %n collection</numerusform>
            <numerusform>In %n collections</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DetailInformation</name>
    <message numerus="yes">
        <source>%Ln words</source>
        <extracomment>Screen reader, after the detail page&apos;s title and caption: how many words the text holds</extracomment>
        <translation>
            <numerusform>%Ln word</numerusform>
            <numerusform>%Ln words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln files</source>
        <extracomment>Screen reader, after the detail page&apos;s title and caption: how many files the copy holds</extracomment>
        <translation>
            <numerusform>%Ln file</numerusform>
            <numerusform>%Ln files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>DropdownRow</name>
    <message numerus="yes">
        <source>%n items</source>
        <extracomment>Screen reader value: number of clips for a dropdown row.</extracomment>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FileListCard</name>
    <message numerus="yes">
        <source>%Ln Files</source>
        <extracomment>Detail page of a copy of several files: the title over the list of them</extracomment>
        <translation>
            <numerusform>%Ln File</numerusform>
            <numerusform>%Ln Files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>Footer</name>
    <message numerus="yes">
        <source>%n selected</source>
        <extracomment>Footer counter: how many clips are marked</extracomment>
        <translation>
            <numerusform>%n selected</numerusform>
            <numerusform>%n selected</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n items</source>
        <extracomment>Footer counter: the number of clips in the history</extracomment>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>KeptCollections</name>
    <message numerus="yes">
        <source>All %n kept</source>
        <comment>Keep collections: every collection is kept</comment>
        <translation>
            <numerusform>All %n kept</numerusform>
            <numerusform>All %n kept</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n kept</source>
        <comment>Keep collections: how many of the collections are kept</comment>
        <translation>
            <numerusform>%1 of %n kept</numerusform>
            <numerusform>%1 of %n kept</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RowMenu</name>
    <message numerus="yes">
        <source>Copy %n Clips</source>
        <extracomment>Row menu, bulk copy. %n = count</extracomment>
        <translation>
            <numerusform>Copy %n Clip</numerusform>
            <numerusform>Copy %n Clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copy %n as Plain Text</source>
        <extracomment>raw text, no rich payload; %n = count</extracomment>
        <translation>
            <numerusform>Copy %n as Plain Text</numerusform>
            <numerusform>Copy %n as Plain Text</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Pin %n Clips</source>
        <extracomment>Row menu, bulk pin. %n = count</extracomment>
        <translation>
            <numerusform>Pin %n Clip</numerusform>
            <numerusform>Pin %n Clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unpin %n Clips</source>
        <extracomment>Row menu, bulk unpin. %n = count</extracomment>
        <translation>
            <numerusform>Unpin %n Clip</numerusform>
            <numerusform>Unpin %n Clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %n Clips…</source>
        <extracomment>Row menu, bulk save to a file the user picks. %n = count</extracomment>
        <translation>
            <numerusform>Save %n Clip…</numerusform>
            <numerusform>Save %n Clips…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Share %n Clips</source>
        <extracomment>Row menu, bulk share. %n = count</extracomment>
        <translation>
            <numerusform>Share %n Clip</numerusform>
            <numerusform>Share %n Clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n Clips</source>
        <extracomment>Row menu, bulk delete. %n = count</extracomment>
        <translation>
            <numerusform>Delete %n Clip</numerusform>
            <numerusform>Delete %n Clips</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScopeBar</name>
    <message numerus="yes">
        <source>%n sources</source>
        <extracomment>The scope bar&apos;s summary chip when the popup is too narrow for its chips or pills.</extracomment>
        <translation>
            <numerusform>%n source</numerusform>
            <numerusform>%n sources</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SidePreview</name>
    <message numerus="yes">
        <source>%n chars</source>
        <extracomment>Side-preview footer: text size in characters; %n is the count, pluralized</extracomment>
        <translation>
            <numerusform>%n char</numerusform>
            <numerusform>%n chars</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n words</source>
        <extracomment>Side-preview footer: text size in words; %n is the count, pluralized</extracomment>
        <translation>
            <numerusform>%n word</numerusform>
            <numerusform>%n words</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n lines</source>
        <extracomment>Side-preview footer: code size in lines; %n is the count, pluralized</extracomment>
        <translation>
            <numerusform>%n line</numerusform>
            <numerusform>%n lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StorageDeletePlan</name>
    <message numerus="yes">
        <source>%n clips are kept by your keep rules. This can’t be undone.</source>
        <comment>Delete clips confirmation: how many clips of the range the keep rules spare</comment>
        <translation>
            <numerusform>%n clip is kept by your keep rules. This can’t be undone.</numerusform>
            <numerusform>%n clips are kept by your keep rules. This can’t be undone.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes %n clips.</source>
        <comment>Delete clips: count line</comment>
        <translation>
            <numerusform>Removes %n clip.</numerusform>
            <numerusform>Removes %n clips.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removes %n clips · keeps %1.</source>
        <comment>Delete clips: count line with the clips the keep rules spare</comment>
        <translation>
            <numerusform>Removes %n clip · keeps %1.</numerusform>
            <numerusform>Removes %n clips · keeps %1.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n image clips?</source>
        <comment>Delete clips confirmation title: images only</comment>
        <translation>
            <numerusform>Delete %n image clip?</numerusform>
            <numerusform>Delete %n image clips?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n image clips (%1)?</source>
        <comment>Delete clips confirmation title: images only, with the space freed</comment>
        <translation>
            <numerusform>Delete %n image clip (%1)?</numerusform>
            <numerusform>Delete %n image clips (%1)?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n non-image clips?</source>
        <comment>Delete clips confirmation title: everything but images</comment>
        <translation>
            <numerusform>Delete %n non-image clip?</numerusform>
            <numerusform>Delete %n non-image clips?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Delete %n clips?</source>
        <comment>Delete clips confirmation title</comment>
        <translation>
            <numerusform>Delete %n clip?</numerusform>
            <numerusform>Delete %n clips?</numerusform>
        </translation>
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
    <name>StorageSummary</name>
    <message numerus="yes">
        <source>%n items</source>
        <comment>Stored history: how many clips are stored</comment>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n items</source>
        <comment>Stored history: clips stored (%1) out of the item limit (%n)</comment>
        <translation>
            <numerusform>%1 of %n item</numerusform>
            <numerusform>%1 of %n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovanel::ActionTargets</name>
    <message numerus="yes">
        <source>Pinned %n clips</source>
        <extracomment>Toast confirming N clips were pinned in bulk. %n = count.</extracomment>
        <translation>
            <numerusform>Pinned %n clip</numerusform>
            <numerusform>Pinned %n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Unpinned %n clips</source>
        <extracomment>Toast confirming N clips were unpinned in bulk. %n = count.</extracomment>
        <translation>
            <numerusform>Unpinned %n clip</numerusform>
            <numerusform>Unpinned %n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Deleted %n clips</source>
        <extracomment>Toast confirming N clips were deleted in bulk. %n = count.</extracomment>
        <translation>
            <numerusform>Deleted %n clip</numerusform>
            <numerusform>Deleted %n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Added %n clips to %1</source>
        <extracomment>Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.</extracomment>
        <translation>
            <numerusform>Added %n clip to %1</numerusform>
            <numerusform>Added %n clips to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovanel::CollectionEditing</name>
    <message numerus="yes">
        <source>Added %n clips to %1</source>
        <extracomment>Toast: N clips added to a new collection. %n = count, %1 = collection name.</extracomment>
        <translation>
            <numerusform>Added %n clip to %1</numerusform>
            <numerusform>Added %n clips to %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovanel::FilePreviewInfoView</name>
    <message numerus="yes">
        <source>%n items</source>
        <extracomment>File preview window: the number of entries in a folder</extracomment>
        <translation>
            <numerusform>%n item</numerusform>
            <numerusform>%n items</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovanel::PopupActions</name>
    <message numerus="yes">
        <source>Copying %n clips…</source>
        <extracomment>Toast while the images of several clips load for a copy or paste. %n = count.</extracomment>
        <translation>
            <numerusform>Copying %n clip…</numerusform>
            <numerusform>Copying %n clips…</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n clips</source>
        <extracomment>Toast after several clips were copied. %n = count.</extracomment>
        <translation>
            <numerusform>Copied %n clip</numerusform>
            <numerusform>Copied %n clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Copied %n clips — %1 images as text</source>
        <extracomment>Toast after several clips were copied, some images as their recognised text. %n = clips, %1 = images.</extracomment>
        <translation>
            <numerusform>Copied %n clip — %1 images as text</numerusform>
            <numerusform>Copied %n clips — %1 images as text</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tovanel::SaveCommand</name>
    <message numerus="yes">
        <source>Save %n Clips</source>
        <extracomment>Folder save: the dialog&apos;s default button</extracomment>
        <translation>
            <numerusform>Save %n Clip</numerusform>
            <numerusform>Save %n Clips</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %n files</source>
        <extracomment>Folder save: every clip was saved</extracomment>
        <translation>
            <numerusform>Saved %n file</numerusform>
            <numerusform>Saved %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Saved %1 of %n files</source>
        <extracomment>Folder save: %1 files of %n were saved</extracomment>
        <translation>
            <numerusform>Saved %1 of %n file</numerusform>
            <numerusform>Saved %1 of %n files</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Save %n Files</source>
        <extracomment>Folder save of the files of one clip that holds several: the dialog&apos;s default button</extracomment>
        <translation>
            <numerusform>Save %n File</numerusform>
            <numerusform>Save %n Files</numerusform>
        </translation>
    </message>
</context>
</TS>
