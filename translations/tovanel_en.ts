<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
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
        <name>tovanel::PopupModel</name>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a collection. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>Added %n clip to %1</numerusform>
                <numerusform>Added %n clips to %1</numerusform>
            </translation>
        </message>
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
    </context>
    <context>
        <name>tovanel::PopupActions</name>
        <message numerus="yes">
            <source>Copying %n clips…</source>
            <extracomment>Toast while the images of several clips load for a copy or paste; %n is the number of clips</extracomment>
            <translation>
                <numerusform>Copying %n clip…</numerusform>
                <numerusform>Copying %n clips…</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips</source>
            <extracomment>Toast after several clips were copied; %n is the number of clips</extracomment>
            <translation>
                <numerusform>Copied %n clip</numerusform>
                <numerusform>Copied %n clips</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips — %1 images as text</source>
            <extracomment>Toast after several clips were copied, some images as their recognised text; %n is the number of clips, %1 the number of images copied as text</extracomment>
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
            <extracomment>Folder save: the dialog's default button</extracomment>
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
</TS>
