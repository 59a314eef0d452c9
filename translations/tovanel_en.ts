<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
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
</context>
</TS>
