<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
    <context>
        <name>AboutSettingsView</name>
        <message>
            <source>You’re on Tovanel %1.</source>
            <comment>About: update status before any check; %1 is the version</comment>
            <translation>你正在使用 Tovanel %1。</translation>
        </message>
        <message>
            <source>Tovanel %1 · last checked %2.</source>
            <comment>About: update status; %1 is the version, %2 when the last check ran (e.g. yesterday)</comment>
            <translation>Tovanel %1 · 上次检查：%2。</translation>
        </message>
        <message>
            <source>Tovanel %1 · updates aren’t set up for this build.</source>
            <comment>About: update status in a build that has no update feed; %1 is the version</comment>
            <translation>Tovanel %1 · 此版本未设置更新。</translation>
        </message>
    </context>
    <context>
        <name>AccessibleTree</name>
        <message>
            <source>%1, %2</source>
            <extracomment>Screen reader: an element's name followed by its value, as one name ("Work filter, 5 items")</extracomment>
            <translation>%1，%2</translation>
        </message>
    </context>
    <context>
        <name>AddToCollectionPicker</name>
        <message>
            <source>Create “%1”</source>
            <extracomment>Add-to-collection picker: create-and-add row. %1 = typed name.</extracomment>
            <translation>创建“%1”</translation>
        </message>
        <message>
            <source>Add to collection…</source>
            <extracomment>Add-to-collection keyboard picker: filter field placeholder.</extracomment>
            <translation>添加到合集…</translation>
        </message>
        <message>
            <source>No manual collections — type a name to create one.</source>
            <extracomment>Add-to-collection picker: empty state.</extracomment>
            <translation>没有手动合集——输入名称即可创建。</translation>
        </message>
    </context>
    <context>
        <name>AppLanguage</name>
        <message>
            <source>System Default</source>
            <comment>Language picker option: follow the macOS system language</comment>
            <translation>跟随系统</translation>
        </message>
    </context>
    <context>
        <name>ApplicationEntryBrowser</name>
        <message>
            <source>Programs and desktop entries (*)</source>
            <extracomment>Application browser: the file dialog's filter of programs and desktop entries</extracomment>
            <translation>程序和桌面项 (*)</translation>
        </message>
        <message>
            <source>Desktop entries (*.desktop)</source>
            <extracomment>Application browser: the file dialog's filter of desktop entries alone</extracomment>
            <translation>桌面项 (*.desktop)</translation>
        </message>
    </context>
    <context>
        <name>AutoBackupSection</name>
        <message>
            <source>No backups yet.</source>
            <extracomment>Storage settings: automatic backup status before the first backup</extracomment>
            <translation>尚无备份。</translation>
        </message>
        <message>
            <source>Last backup: %1</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran</extracomment>
            <translation>上次备份：%1</translation>
        </message>
        <message>
            <source>Last backup: %1 · %2</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran and its size</extracomment>
            <translation>上次备份：%1 · %2</translation>
        </message>
        <message>
            <source>Backups are kept until you delete them.</source>
            <extracomment>Storage settings: keep row subtitle when every automatic backup is kept</extracomment>
            <translation>备份会一直保留，直到你删除它们。</translation>
        </message>
        <message>
            <source>Older backups are deleted after each new one.</source>
            <extracomment>Storage settings: keep row subtitle when older automatic backups are rotated away</extracomment>
            <translation>每次新建备份后，较旧的备份会被删除。</translation>
        </message>
        <message>
            <source>Unlimited</source>
            <extracomment>Storage settings: keep option — never delete automatic backups</extracomment>
            <translation>无限制</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n backups · %2</source>
            <extracomment>Storage settings: automatic backup status — destination, number of archives and their total size</extracomment>
            <translation>
                <numerusform>%1 · %n 个备份 · %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n backups</source>
            <extracomment>Storage settings: keep option — how many automatic backups are kept</extracomment>
            <translation>
                <numerusform>%n 个备份</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupArchiveRows</name>
        <message>
            <source>No backups here yet.</source>
            <extracomment>Backup sheets: the destination holds no archives</extracomment>
            <translation>这里还没有备份。</translation>
        </message>
        <message numerus="yes">
            <source>%n backups · %1</source>
            <extracomment>Manage backups sheet: subtitle; %n is the archive count, %1 the total size</extracomment>
            <translation>
                <numerusform>%n 个备份 · %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupConfig</name>
        <message>
            <source>Twice a day</source>
            <translation>每天两次</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>每天</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>每周</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>自定义</translation>
        </message>
    </context>
    <context>
        <name>BackupDestinationSheet</name>
        <message>
            <source>Tovanel's managed folder</source>
            <translation>Tovanel 管理的文件夹</translation>
        </message>
        <message>
            <source>Your backup stays in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding exactly one archive; %1 names the old location</extracomment>
            <translation>你的备份仍保留在 %1 中。Tovanel 只会列出并管理新文件夹中的备份。</translation>
        </message>
        <message>
            <source>Encrypted with a key in this computer’s keyring — these backups can only be restored on this computer.</source>
            <extracomment>Backup destination sheet: subtitle for the app-managed mode — sealed to this computer (this Mac)</extracomment>
            <translation>使用此电脑密钥环中的密钥加密——这些备份只能在此电脑上恢复。</translation>
        </message>
        <message>
            <source>A folder you choose, like a synced folder.</source>
            <extracomment>Backup destination sheet: subtitle for the custom-folder mode (like iCloud Drive)</extracomment>
            <translation>你选择的文件夹，例如同步文件夹。</translation>
        </message>
        <message numerus="yes">
            <source>Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding archives; %n is the count, %1 names the old location</extracomment>
            <translation>
                <numerusform>你的 %n 个备份仍保留在%1中。Tovanel 只会列出和管理新文件夹中的备份。</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupExclusionsSheet</name>
        <message>
            <source>None excluded</source>
            <extracomment>What's-included sheet: the applications dropdown when nothing is excluded</extracomment>
            <translation>未排除任何应用</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>What's-included sheet: a collection without a name</extracomment>
            <translation>未命名</translation>
        </message>
        <message numerus="yes">
            <source>%n apps excluded</source>
            <extracomment>What's-included sheet: the applications dropdown; %n is how many applications are excluded</extracomment>
            <translation>
                <numerusform>已排除 %n 个应用</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupFlow</name>
        <message>
            <source>Back up</source>
            <extracomment>Export sheet: scope choice that keeps everything, private clips included</extracomment>
            <translation>备份</translation>
        </message>
        <message>
            <source>Share</source>
            <extracomment>Export sheet: scope choice that leaves private clips out</extracomment>
            <translation>分享</translation>
        </message>
        <message>
            <source>Everything, including private clips.</source>
            <extracomment>Export sheet: line under the scope choice when "Back up" is chosen</extracomment>
            <translation>全部内容，包括私密条目。</translation>
        </message>
        <message>
            <source>Leaves private clips out, for sending to someone else.</source>
            <extracomment>Export sheet: line under the scope choice when "Share" is chosen</extracomment>
            <translation>不含私密条目，适合发送给他人。</translation>
        </message>
        <message>
            <source>The passphrases don’t match.</source>
            <extracomment>Backup sheets: hint under the passphrase fields when the two entries differ</extracomment>
            <translation>两次输入的密码短语不一致。</translation>
        </message>
        <message>
            <source>Sealed automatically; restores only on this computer.</source>
            <extracomment>Storage settings: line under the backup destination when Tovanel manages the archives</extracomment>
            <translation>自动加密，只能在这台电脑上恢复。</translation>
        </message>
        <message>
            <source>Not encrypted.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own without a passphrase</extracomment>
            <translation>不加密。</translation>
        </message>
        <message>
            <source>Sealed with your passphrase; restores on any computer.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own sealed with a passphrase</extracomment>
            <translation>使用你的密码短语加密，可在任何电脑上恢复。</translation>
        </message>
        <message>
            <source>Nothing to restore. The backup was empty.</source>
            <extracomment>Restore report: the backup held no clips</extracomment>
            <translation>没有可恢复的内容。备份为空。</translation>
        </message>
        <message>
            <source>Restored 1 clip</source>
            <extracomment>Restore report: one clip was added</extracomment>
            <translation>已恢复 1 个条目</translation>
        </message>
        <message>
            <source>Restored %1 clips</source>
            <extracomment>Restore report: %1 is the number of clips added, already formatted</extracomment>
            <translation>已恢复 %1 个条目</translation>
        </message>
        <message>
            <source>%1 updated</source>
            <extracomment>Restore report: %1 is the number of clips that replaced older copies, already formatted</extracomment>
            <translation>已更新 %1 个</translation>
        </message>
        <message>
            <source>%1 skipped</source>
            <extracomment>Restore report: %1 is the number of clips left as they were, already formatted</extracomment>
            <translation>已跳过 %1 个</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed 1 existing clip.</source>
            <extracomment>Restore report: an empty backup replaced a history of one clip</extracomment>
            <translation>恢复完成。空备份删除了 1 个现有条目。</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed %1 existing clips.</source>
            <extracomment>Restore report: an empty backup replaced the history; %1 is the number of clips removed, formatted</extracomment>
            <translation>恢复完成。空备份删除了 %1 个现有条目。</translation>
        </message>
        <message>
            <source>Tovanel Manual Backup %1</source>
            <extracomment>Backup sheets: the file name the save dialog proposes for a manual backup, without its extension; %1 is the date and time (2026-12-17 14.05.03). A file name: no slash.</extracomment>
            <translation>Tovanel 手动备份 %1</translation>
        </message>
    </context>
    <context>
        <name>BackupFolder</name>
        <message>
            <source>Tovanel-managed</source>
            <translation>由 Tovanel 管理</translation>
        </message>
        <message>
            <source>Not set</source>
            <translation>未设置</translation>
        </message>
    </context>
    <context>
        <name>BackupManageSheet</name>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete?</source>
            <extracomment>Manage backups sheet: inline delete-confirm prompt</extracomment>
            <translation>删除？</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>BackupTexts</name>
        <message>
            <source>other content types</source>
            <translation>其他内容类型</translation>
        </message>
        <message>
            <source>Everything</source>
            <translation>全部内容</translation>
        </message>
        <message>
            <source>clips outside the chosen collections</source>
            <translation>所选合集以外的条目</translation>
        </message>
        <message>
            <source>1 collection</source>
            <translation>1 个合集</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <translation>%1 个合集</translation>
        </message>
        <message>
            <source>clips from other apps</source>
            <translation>来自其他应用的条目</translation>
        </message>
        <message>
            <source>1 app</source>
            <translation>1 个应用</translation>
        </message>
        <message>
            <source>%1 apps</source>
            <translation>%1 个应用</translation>
        </message>
        <message>
            <source>Excludes %1</source>
            <translation>排除 %1</translation>
        </message>
        <message>
            <source>Backing up every content type.</source>
            <translation>备份所有内容类型。</translation>
        </message>
        <message>
            <source>Backing up every collection.</source>
            <translation>备份所有合集。</translation>
        </message>
        <message>
            <source>Backing up every app.</source>
            <translation>备份所有应用。</translation>
        </message>
        <message>
            <source>%1 content types</source>
            <translation>%1 种内容类型</translation>
        </message>
        <message>
            <source>Nothing is checked yet, so everything is still backed up.</source>
            <translation>尚未勾选任何项目，因此仍会备份全部内容。</translation>
        </message>
        <message>
            <source>Backing up only clips in %1 — clips outside them are left out.</source>
            <translation>仅备份 %1 中的条目——其外的条目不会备份。</translation>
        </message>
        <message>
            <source>Backing up everything except clips in %1. Collection definitions stay.</source>
            <translation>备份除 %1 中条目以外的全部内容。合集定义会保留。</translation>
        </message>
        <message>
            <source>Backing up only clips from %1. Clips with no known source app are kept.</source>
            <translation>仅备份来自 %1 的条目。来源应用未知的条目也会保留。</translation>
        </message>
        <message>
            <source>Backing up every app except %1.</source>
            <translation>备份除 %1 以外的所有应用。</translation>
        </message>
        <message>
            <source>Backing up only %1 clips.</source>
            <translation>仅备份%1条目。</translation>
        </message>
        <message>
            <source>Every content type is excluded — nothing would be backed up.</source>
            <translation>所有内容类型都被排除——不会备份任何内容。</translation>
        </message>
        <message>
            <source>Backing up everything except %1.</source>
            <translation>备份除%1以外的全部内容。</translation>
        </message>
        <message>
            <source>Backup isn’t available on the fallback store.</source>
            <translation>备用存储不支持备份。</translation>
        </message>
        <message>
            <source>The backup didn’t pass its integrity check. The file may be damaged.</source>
            <translation>备份未通过完整性检查，文件可能已损坏。</translation>
        </message>
        <message>
            <source>The backup couldn’t be imported. Your current history is unchanged.</source>
            <translation>无法导入备份。你当前的历史记录未作更改。</translation>
        </message>
        <message>
            <source>Wrong passphrase, or the file is damaged.</source>
            <translation>密码短语错误，或文件已损坏。</translation>
        </message>
        <message>
            <source>Tovanel couldn’t read your collections and contexts this launch, so merging onto them isn’t safe. Relaunch and try again, or choose Replace to use the backup’s copies.</source>
            <translation>本次启动时 Tovanel 无法读取你的合集和情境，因此合并到它们上并不安全。请重新启动后再试，或选择“替换”以使用备份中的副本。</translation>
        </message>
        <message>
            <source>The backup couldn’t be completed. Try again.</source>
            <translation>备份未能完成，请重试。</translation>
        </message>
        <message>
            <source>The backup stopped because stored data is missing for %1. No older backups were removed.</source>
            <translation>由于 %1 的存储数据缺失，备份已停止。没有删除任何旧备份。</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Free some space on it and try again.</source>
            <extracomment>Backup or restore error; %1 is the folder (e.g. "~/Backups") whose disk had no room left</extracomment>
            <translation>%1 所在的磁盘已满。请释放一些空间后重试。</translation>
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
            <translation>1 字节</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <comment>File-style byte count below one kilobyte</comment>
            <translation>%1 字节</translation>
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
            <translation>键盘快捷键</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1：%2</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Return pastes (or copies, with the setting) the selected clip</extracomment>
            <translation>复制</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>cheat sheet</comment>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Shift-Return pastes (or copies) without formatting</extracomment>
            <translation>复制为纯文本</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>cheat sheet</comment>
            <translation>粘贴为纯文本</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the Details row, group title and title word (the clip's detail page)</extracomment>
            <translation>详情</translation>
        </message>
        <message>
            <source>List</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the List group title and title word (the popup's list page)</extracomment>
            <translation>列表</translation>
        </message>
        <message>
            <source>All / Text / Image / Link</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first four kind filters under one modifier</extracomment>
            <translation>全部 / 文本 / 图片 / 链接</translation>
        </message>
        <message>
            <source>File / Color / Code</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the last three kind filters under one modifier</extracomment>
            <translation>文件 / 颜色 / 代码</translation>
        </message>
        <message>
            <source>Move selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the arrows and chords that move the selected row</extracomment>
            <translation>移动选择</translation>
        </message>
        <message>
            <source>Copy recent</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Ctrl with a digit pastes (or copies) the Nth recent clip</extracomment>
            <translation>复制最近条目</translation>
        </message>
        <message>
            <source>Paste recent</source>
            <comment>cheat sheet</comment>
            <translation>粘贴最近条目</translation>
        </message>
        <message>
            <source>Copy pinned</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Super with a digit pastes (or copies) the Nth pinned clip</extracomment>
            <translation>复制已固定条目</translation>
        </message>
        <message>
            <source>Paste pinned</source>
            <comment>cheat sheet</comment>
            <translation>粘贴已固定条目</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: back from the clip's detail page</extracomment>
            <translation>返回</translation>
        </message>
        <message>
            <source>Actions menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the selected row's actions menu</extracomment>
            <translation>操作菜单</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>固定或取消固定</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: delete the selected clip</extracomment>
            <translation>删除</translation>
        </message>
        <message>
            <source>Back / close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Escape backs out one level and closes the popup when nothing is left</extracomment>
            <translation>返回 / 关闭</translation>
        </message>
        <message>
            <source>Basics</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the essential shortcuts</extracomment>
            <translation>基础</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move the selection by five rows</extracomment>
            <translation>跳过 5 个条目</translation>
        </message>
        <message>
            <source>Page up / down</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: page the list selection by about one screenful</extracomment>
            <translation>向上 / 向下翻页</translation>
        </message>
        <message>
            <source>Grid: open details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: in the grid, open the selected clip's details</extracomment>
            <translation>网格：打开详情</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>合集菜单</translation>
        </message>
        <message>
            <source>New collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>新建合集</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>上一个合集</translation>
        </message>
        <message>
            <source>Next collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>下一个合集</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: narrow the list to the application the popup was opened over</extracomment>
            <translation>按当前应用筛选</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the editor of the current application's context</extracomment>
            <translation>编辑情境</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: switch between the grid and the list</extracomment>
            <translation>网格或列表视图</translation>
        </message>
        <message>
            <source>Find &amp; filter</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: search, collections and kind filters</extracomment>
            <translation>查找与筛选</translation>
        </message>
        <message>
            <source>Select</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: selecting several clips</extracomment>
            <translation>选择</translation>
        </message>
        <message>
            <source>Extend selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: grow the selection by one row</extracomment>
            <translation>扩展选择</translation>
        </message>
        <message>
            <source>Select all</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>全选</translation>
        </message>
        <message>
            <source>Clear selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first step of Escape</extracomment>
            <translation>清除选择</translation>
        </message>
        <message>
            <source>Close window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: close the popup</extracomment>
            <translation>关闭窗口</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the mode that keeps the popup up over other windows</extracomment>
            <translation>窗口置顶</translation>
        </message>
        <message>
            <source>Window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the popup window</extracomment>
            <translation>窗口</translation>
        </message>
        <message>
            <source>Back to list</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: from the detail page back to the list</extracomment>
            <translation>返回列表</translation>
        </message>
        <message>
            <source>Scroll content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by line</extracomment>
            <translation>滚动内容</translation>
        </message>
        <message>
            <source>Page content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by page</extracomment>
            <translation>内容翻页</translation>
        </message>
        <message>
            <source>Top or bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip to its start or end</extracomment>
            <translation>顶部或底部</translation>
        </message>
        <message>
            <source>Switch column</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move between the content and the note and information column</extracomment>
            <translation>切换栏</translation>
        </message>
        <message>
            <source>Preview image or file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: full-size zoom of an image, or the file's preview</extracomment>
            <translation>预览图片或文件</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: find text in the open clip</extracomment>
            <translation>在条目中查找</translation>
        </message>
        <message>
            <source>Next match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>下一个匹配</translation>
        </message>
        <message>
            <source>Previous match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>上一个匹配</translation>
        </message>
        <message>
            <source>Organize</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: pinning, notes, editing, sharing and deleting clips</extracomment>
            <translation>整理</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>添加或编辑备注</translation>
        </message>
        <message>
            <source>Edit content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>编辑内容</translation>
        </message>
        <message>
            <source>Copy selected</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>复制所选条目</translation>
        </message>
        <message>
            <source>Image to terminal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: paste an image into a terminal</extracomment>
            <translation>图片到终端</translation>
        </message>
        <message>
            <source>Open or reveal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open a link or reveal a file (web search is off) / or search the web for other clips</extracomment>
            <translation>打开或显示</translation>
        </message>
        <message>
            <source>Open, reveal, or search</source>
            <comment>cheat sheet</comment>
            <translation>打开、显示或搜索</translation>
        </message>
        <message>
            <source>Save to file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>保存到文件</translation>
        </message>
        <message>
            <source>Share</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>分享</translation>
        </message>
        <message>
            <source>Delete item</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>删除条目</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>撤销删除</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>添加到合集</translation>
        </message>
        <message>
            <source>Reorder pin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by one slot</extracomment>
            <translation>调整固定顺序</translation>
        </message>
        <message>
            <source>Reorder pin by 5</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by five slots</extracomment>
            <translation>固定条目一次移动 5 位</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip to either end of the pinned group</extracomment>
            <translation>固定到顶部 / 底部</translation>
        </message>
        <message>
            <source>Grid</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the full sheet's title word when opened from the grid</extracomment>
            <translation>网格</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the settings window</extracomment>
            <translation>设置</translation>
        </message>
    </context>
    <context>
        <name>ClipPreview</name>
        <message>
            <source>Clip content</source>
            <extracomment>Detail: accessibility label for the clip content (read + in-place editor)</extracomment>
            <translation>条目内容</translation>
        </message>
        <message>
            <source>Edit clip content</source>
            <extracomment>Detail: accessibility label for the clip content editor field</extracomment>
            <translation>编辑条目内容</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Detail (color clip): tooltip and accessibility label of a value row's copy button; %1 = HEX, RGB or HSL</extracomment>
            <translation>复制 %1</translation>
        </message>
        <message>
            <source>Image preview, recognized text available. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text and can be zoomed</extracomment>
            <translation>图片预览，含识别出的文字。单击或按 Space 键放大。</translation>
        </message>
        <message>
            <source>Image preview. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that can be zoomed</extracomment>
            <translation>图片预览。单击或按 Space 键放大。</translation>
        </message>
        <message>
            <source>Image preview, recognized text available</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text</extracomment>
            <translation>图片预览，含识别出的文字</translation>
        </message>
        <message>
            <source>Image preview</source>
            <extracomment>Detail: accessibility label of an image preview</extracomment>
            <translation>图片预览</translation>
        </message>
    </context>
    <context>
        <name>ClipRow</name>
        <message>
            <source>Paste</source>
            <comment>Accessibility action: paste the clip.</comment>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Show details</source>
            <comment>Accessibility action: open the clip's details.</comment>
            <translation>显示详情</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Accessibility action: copy the clip.</comment>
            <translation>复制</translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Accessibility action: unpin the clip.</comment>
            <translation>取消固定</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Accessibility action: pin the clip.</comment>
            <translation>固定</translation>
        </message>
        <message>
            <source>Edit note</source>
            <comment>Accessibility action: edit the clip's note.</comment>
            <translation>编辑备注</translation>
        </message>
        <message>
            <source>Add note</source>
            <comment>Accessibility action: add a note to the clip.</comment>
            <translation>添加备注</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Accessibility action: delete the clip.</comment>
            <translation>删除</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>Row hover action tooltip: open the clip's detail page.</comment>
            <translation>详情</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n items</source>
            <extracomment>Row hover action tooltip: copy N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>复制 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row hover action tooltip: copy the clip.</comment>
            <translation>复制</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n items</source>
            <extracomment>Row hover action tooltip: pin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>固定 %n 个条目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n items</source>
            <extracomment>Row hover action tooltip: unpin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>取消固定 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row hover action tooltip: unpin the clip.</comment>
            <translation>取消固定</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row hover action tooltip: pin the clip.</comment>
            <translation>固定</translation>
        </message>
        <message>
            <source>Copied from %1</source>
            <comment>Tooltip on the source-app icon: the app a clip came from. %1 is the app name.</comment>
            <translation>复制自 %1</translation>
        </message>
        <message numerus="yes">
            <source>In %n collections</source>
            <extracomment>Tooltip on clip membership dots. %n = collection count.</extracomment>
            <translation>
                <numerusform>属于 %n 个合集</numerusform>
            </translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Row flash after a copy.</comment>
            <translation>已复制</translation>
        </message>
    </context>
    <context>
        <name>ClipboardContentType</name>
        <message>
            <source>Text</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>文本</translation>
        </message>
        <message>
            <source>Link</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>链接</translation>
        </message>
        <message>
            <source>Code</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>代码</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>图片</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>颜色</translation>
        </message>
        <message>
            <source>File</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>文件</translation>
        </message>
    </context>
    <context>
        <name>ClipboardEntry</name>
        <message>
            <source>Image</source>
            <comment>Sub-line fallback for an image clip whose dimensions, format, and size are all unknown</comment>
            <translation>图片</translation>
        </message>
        <message>
            <source>%1 files</source>
            <comment>Row of a copy of several files, after the first file's name: how many files it holds (always two or more)</comment>
            <translation>%1 个文件</translation>
        </message>
    </context>
    <context>
        <name>CollectionAutoBadge</name>
        <message>
            <source>Auto</source>
            <comment>spoken</comment>
            <extracomment>VoiceOver label for the AUTO tag: this collection auto-collects by a rule.</extracomment>
            <translation>自动</translation>
        </message>
        <message>
            <source>Auto</source>
            <extracomment>Kind tag on a rule-based collection — rendered as an 'AUTO' pill in the collections list and detail chips.</extracomment>
            <translation>自动</translation>
        </message>
    </context>
    <context>
        <name>CollectionColor</name>
        <message>
            <source>Red</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>红色</translation>
        </message>
        <message>
            <source>Amber</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>琥珀色</translation>
        </message>
        <message>
            <source>Yellow</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>黄色</translation>
        </message>
        <message>
            <source>Green</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>绿色</translation>
        </message>
        <message>
            <source>Blue</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>蓝色</translation>
        </message>
        <message>
            <source>Purple</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>紫色</translation>
        </message>
        <message>
            <source>Stone</source>
            <extracomment>Collection colour name — a warm neutral grey (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>岩灰色</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour picker: no colour.</extracomment>
            <translation>无</translation>
        </message>
    </context>
    <context>
        <name>CollectionEditor</name>
        <message>
            <source>Collection</source>
            <extracomment>Collection editor kind tab: a hand-curated collection.</extracomment>
            <translation>合集</translation>
        </message>
        <message>
            <source>Auto Collection</source>
            <extracomment>Collection editor kind tab: a rule-based auto-collecting collection.</extracomment>
            <translation>自动合集</translation>
        </message>
        <message>
            <source>Collection kind</source>
            <extracomment>VoiceOver label for the new-collection kind segmented control</extracomment>
            <translation>合集类型</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Collection editor: name field label.</extracomment>
            <translation>名称</translation>
        </message>
        <message>
            <source>Show clips containing</source>
            <extracomment>Collection editor (simple mode): contains-this-text field label.</extracomment>
            <translation>显示包含以下文本的条目</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Collection editor: colour picker label.</extracomment>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Auto-collect clips by a rule.</source>
            <extracomment>Collection editor: smart-kind descriptor.</extracomment>
            <translation>按规则自动收集条目。</translation>
        </message>
        <message>
            <source>Add clips by hand.</source>
            <translation>手动添加条目。</translation>
        </message>
    </context>
    <context>
        <name>CollectionMenu</name>
        <message>
            <source>Filter collections…</source>
            <extracomment>Collections dropdown: filter field placeholder.</extracomment>
            <translation>筛选合集…</translation>
        </message>
        <message>
            <source>Filter collections</source>
            <extracomment>Collections dropdown: spoken name of the filter field.</extracomment>
            <translation>筛选合集</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Collections dropdown: section header above the collection rows.</extracomment>
            <translation>合集</translation>
        </message>
        <message>
            <source>All Collections</source>
            <extracomment>Collections dropdown: reset row showing all clips.</extracomment>
            <translation>所有合集</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <extracomment>Collections dropdown footer row: create a new collection.</extracomment>
            <translation>新建合集…</translation>
        </message>
        <message>
            <source>Switch</source>
            <extracomment>Collections dropdown footer hint: the previous/next-collection chord switches the active collection.</extracomment>
            <translation>切换</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>打开</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>关闭</translation>
        </message>
    </context>
    <context>
        <name>CollectionRowContextMenu</name>
        <message>
            <source>Color</source>
            <extracomment>Collections row menu: colour submenu title.</extracomment>
            <translation>颜色</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour menu: clear the colour.</extracomment>
            <translation>无</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Collections row menu: edit the collection.</extracomment>
            <translation>编辑…</translation>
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
            <translation>刚刚</translation>
        </message>
        <message>
            <source>%1m</source>
            <comment>Compact row timestamp: minutes, e.g. 5m</comment>
            <translation>%1分钟</translation>
        </message>
        <message>
            <source>%1h</source>
            <comment>Compact row timestamp: hours, e.g. 3h</comment>
            <translation>%1小时</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <comment>Compact row timestamp: the day before today</comment>
            <translation>昨天</translation>
        </message>
        <message>
            <source>%1d</source>
            <comment>Compact row timestamp: days, e.g. 5d</comment>
            <translation>%1天</translation>
        </message>
    </context>
    <context>
        <name>ConditionRow</name>
        <message>
            <source>contains</source>
            <extracomment>Collection editor condition kind: content contains the text.</extracomment>
            <translation>包含</translation>
        </message>
        <message>
            <source>matches regex</source>
            <extracomment>Collection editor condition kind: content matches a regular expression.</extracomment>
            <translation>匹配正则表达式</translation>
        </message>
        <message>
            <source>note contains</source>
            <extracomment>Collection editor condition kind: the clip's note contains the text.</extracomment>
            <translation>备注包含</translation>
        </message>
        <message>
            <source>has a note</source>
            <extracomment>Collection editor condition kind + rule chip: the clip carries a note. Also the chip text.</extracomment>
            <translation>有备注</translation>
        </message>
        <message>
            <source>type is</source>
            <extracomment>Collection editor condition kind: the content type equals the chosen type.</extracomment>
            <translation>类型为</translation>
        </message>
        <message>
            <source>from app</source>
            <extracomment>Collection editor condition kind: the clip was copied from the chosen app.</extracomment>
            <translation>来自应用</translation>
        </message>
        <message>
            <source>Include</source>
            <extracomment>Collection editor condition polarity: keep clips that match this condition.</extracomment>
            <translation>包含</translation>
        </message>
        <message>
            <source>Exclude</source>
            <extracomment>Collection editor condition polarity: drop clips that match this condition (negate it).</extracomment>
            <translation>排除</translation>
        </message>
        <message>
            <source>Choose app…</source>
            <extracomment>Collection editor: 'from app' picker placeholder.</extracomment>
            <translation>选择应用…</translation>
        </message>
        <message>
            <source>No apps seen yet</source>
            <extracomment>Collection editor: 'from app' picker, no source apps in history yet.</extracomment>
            <translation>尚未记录任何应用</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>VoiceOver label of the ✕ that deletes one rule condition in the collection editor.</extracomment>
            <translation>移除</translation>
        </message>
    </context>
    <context>
        <name>ConfidenceDot</name>
        <message>
            <source>High confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>高置信度</translation>
        </message>
        <message>
            <source>Medium confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>中置信度</translation>
        </message>
        <message>
            <source>Low confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>低置信度</translation>
        </message>
    </context>
    <context>
        <name>ContextEditor</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>未命名</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>Context editor: the chip meaning the context shows the whole history (only the rule narrows).</extracomment>
            <translation>所有条目</translation>
        </message>
        <message>
            <source>Context for %1</source>
            <extracomment>Context editor title; %1 = the trigger app's name (verbatim).</extracomment>
            <translation>%1 的情境</translation>
        </message>
        <message>
            <source>Show clips from</source>
            <extracomment>Context editor: section header above the bound-collection chips; the chip row completes the sentence.</extracomment>
            <translation>显示以下来源的条目</translation>
        </message>
        <message>
            <source>any of these</source>
            <extracomment>Context editor: quiet caption beside the SHOW CLIPS FROM header — the source pills are a union (a clip matches ANY of them).</extracomment>
            <translation>满足任一项</translation>
        </message>
        <message>
            <source>Also require</source>
            <extracomment>Context editor: section header for the extra-conditions builder.</extracomment>
            <translation>同时要求</translation>
        </message>
        <message>
            <source>all of these</source>
            <extracomment>Context editor: quiet caption beside the ALSO REQUIRE header — the conditions are an AND (every one must hold).</extracomment>
            <translation>满足全部</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>添加条件</translation>
        </message>
        <message>
            <source>Remove Context</source>
            <extracomment>Context editor: destructive button deleting this app's context.</extracomment>
            <translation>移除情境</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>VoiceOver label of a bound-collection chip in the context editor; activating removes the binding. %1 = the collection name.</extracomment>
            <translation>移除 %1</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>Context editor: chip that opens the add-source menu (apps, types, collections).</extracomment>
            <translation>添加…</translation>
        </message>
        <message>
            <source>App</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the submenu of apps seen in clipboard history.</extracomment>
            <translation>应用</translation>
        </message>
        <message>
            <source>Type</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the content-type submenu.</extracomment>
            <translation>类型</translation>
        </message>
        <message>
            <source>Collection</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the collections submenu.</extracomment>
            <translation>合集</translation>
        </message>
    </context>
    <context>
        <name>DeleteKindScope</name>
        <message>
            <source>All kinds</source>
            <comment>Storage tab 'Delete clips' kind scope segment: no kind restriction — delete clips of every content kind</comment>
            <translation>所有类型</translation>
        </message>
        <message>
            <source>Images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete only image clips</comment>
            <translation>图片</translation>
        </message>
        <message>
            <source>Non-images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete every non-image clip (text, code, links, colors, file clips)</comment>
            <translation>非图片</translation>
        </message>
    </context>
    <context>
        <name>DeleteRangePreset</name>
        <message>
            <source>Last hour</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last hour</comment>
            <translation>过去 1 小时</translation>
        </message>
        <message>
            <source>Last 24 hours</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 24 hours</comment>
            <translation>过去 24 小时</translation>
        </message>
        <message>
            <source>Last 7 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 7 days</comment>
            <translation>过去 7 天</translation>
        </message>
        <message>
            <source>Last 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 30 days</comment>
            <translation>过去 30 天</translation>
        </message>
        <message>
            <source>Older than 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 30 days ago</comment>
            <translation>30 天以前</translation>
        </message>
        <message>
            <source>Older than 90 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 90 days ago</comment>
            <translation>90 天以前</translation>
        </message>
        <message>
            <source>All history</source>
            <comment>Storage tab 'Delete clips' range picker: remove the entire clipboard history</comment>
            <translation>全部历史记录</translation>
        </message>
        <message>
            <source>Custom range…</source>
            <comment>Storage tab 'Delete clips' range picker: reveal two date pickers for an explicit from/to range</comment>
            <translation>自定义范围…</translation>
        </message>
    </context>
    <context>
        <name>DetailBody</name>
        <message>
            <source>Collections</source>
            <translation>合集</translation>
        </message>
        <message>
            <source>Search web</source>
            <translation>网页搜索</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>复制文本</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
    </context>
    <context>
        <name>DetailFindCounter</name>
        <message>
            <source>Search matches: %1</source>
            <translation>搜索匹配：%1</translation>
        </message>
    </context>
    <context>
        <name>DetailFindWidget</name>
        <message>
            <source>Find in clip…</source>
            <translation>在条目中查找…</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>在条目中查找</translation>
        </message>
        <message>
            <source>Previous match</source>
            <translation>上一个匹配</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>下一个匹配</translation>
        </message>
        <message>
            <source>Close find</source>
            <translation>关闭查找</translation>
        </message>
        <message>
            <source>Close find (Esc)</source>
            <translation>关闭查找 (Esc)</translation>
        </message>
    </context>
    <context>
        <name>DetailFooter</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>复制图片</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>复制文本</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>下一个匹配</translation>
        </message>
    </context>
    <context>
        <name>DetailInformation</name>
        <message>
            <source>Information</source>
            <extracomment>Detail: heading of the card of facts about the clip (counts, size, source, copy history)</extracomment>
            <translation>信息</translation>
        </message>
        <message>
            <source>Content type</source>
            <extracomment>Detail Information row label: the kind of clipboard content</extracomment>
            <translation>内容类型</translation>
        </message>
        <message>
            <source>Characters</source>
            <extracomment>Detail Information row label: number of characters in the text</extracomment>
            <translation>字符数</translation>
        </message>
        <message>
            <source>Words</source>
            <extracomment>Detail Information row label: number of words in the text</extracomment>
            <translation>词数</translation>
        </message>
        <message>
            <source>Lines</source>
            <extracomment>Detail Information row label: number of lines in the text</extracomment>
            <translation>行数</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>Detail Information row label (code clip): detected programming language</extracomment>
            <translation>语言</translation>
        </message>
        <message>
            <source>Image</source>
            <extracomment>Detail Information value (image clip): content type</extracomment>
            <translation>图片</translation>
        </message>
        <message>
            <source>Dimensions</source>
            <extracomment>Detail Information row label (image clip): pixel width × height</extracomment>
            <translation>尺寸</translation>
        </message>
        <message>
            <source>Format</source>
            <extracomment>Detail Information row label (image clip): image file format, e.g. PNG</extracomment>
            <translation>格式</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>Detail Information row label (image clip): byte size of the image</extracomment>
            <translation>大小</translation>
        </message>
        <message>
            <source>URL</source>
            <extracomment>Detail Information row label (link clip): the full URL</extracomment>
            <translation>URL</translation>
        </message>
        <message>
            <source>Domain</source>
            <extracomment>Detail Information row label (link clip): the link's domain</extracomment>
            <translation>域名</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Detail Information value (color clip): content type</extracomment>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Closest name</source>
            <extracomment>Detail Information row label (color clip): the nearest named color</extracomment>
            <translation>最接近的颜色名称</translation>
        </message>
        <message>
            <source>Legible text</source>
            <extracomment>Detail Information row label (color clip): which text color is legible on the swatch</extracomment>
            <translation>易读的文字颜色</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Detail Information row label (file clip): the file's name</extracomment>
            <translation>名称</translation>
        </message>
        <message>
            <source>Path</source>
            <extracomment>Detail Information row label (file clip): the file's full path</extracomment>
            <translation>路径</translation>
        </message>
        <message>
            <source>Source app</source>
            <extracomment>Detail Information row label: the app the clip was copied from</extracomment>
            <translation>来源应用</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Detail Information row label: date/time the clip was copied</extracomment>
            <translation>复制时间</translation>
        </message>
        <message>
            <source>Times copied</source>
            <extracomment>Detail Information row label: how many times this exact content has been copied</extracomment>
            <translation>复制次数</translation>
        </message>
        <message>
            <source>Last copied</source>
            <extracomment>Detail Information row label: date/time the clip was most recently copied</extracomment>
            <translation>上次复制</translation>
        </message>
        <message>
            <source>First copied</source>
            <extracomment>Detail Information row label: date/time the clip was first copied</extracomment>
            <translation>首次复制</translation>
        </message>
        <message>
            <source>White</source>
            <extracomment>Detail (color clip): legible text color is white</extracomment>
            <translation>白色</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>黑色</translation>
        </message>
        <message>
            <source>Rich content</source>
            <extracomment>Detail Information row label: the clip preserved its original formatting &amp; any inline image, so it pastes richer than the plain text shown</extracomment>
            <translation>富文本内容</translation>
        </message>
        <message>
            <source>Preserved</source>
            <extracomment>Detail Information value (paired with the 'Rich content' label): the clip's original formatting &amp; any inline image were kept, so it pastes richer than the plain text shown. Kept short to fit the value column on one line; image-agnostic since some rich copies carry no image.</extracomment>
            <translation>已保留</translation>
        </message>
        <message>
            <source>Edited</source>
            <extracomment>Detail Information row label: when the user last edited this clip's content</extracomment>
            <translation>上次编辑</translation>
        </message>
        <message>
            <source>Text</source>
            <extracomment>Detail type label (text clip): content type</extracomment>
            <translation>文本</translation>
        </message>
        <message>
            <source>Link</source>
            <extracomment>Detail type label (link clip): fallback content type when no domain is known</extracomment>
            <translation>链接</translation>
        </message>
        <message>
            <source>%1 · Code</source>
            <extracomment>Detail type line (code clip): the detected language, then the word Code, e.g. 'Swift · Code'. %1 = language</extracomment>
            <translation>%1 · 代码</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Detail type label (code clip): content type</extracomment>
            <translation>代码</translation>
        </message>
        <message>
            <source>Image · %1</source>
            <extracomment>Detail type line (image clip): content type then format, e.g. 'Image · PNG'. %1 = format</extracomment>
            <translation>图片 · %1</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>type label</comment>
            <extracomment>Detail type label (image clip): content type</extracomment>
            <translation>图片</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>type label</comment>
            <extracomment>Detail type label (color clip): content type</extracomment>
            <translation>颜色</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>Detail type label (file clip): content type</extracomment>
            <translation>文件</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Detail Information row label (file clip of several files): how many files the clip holds; the name and path above are the first file's</extracomment>
            <translation>文件数</translation>
        </message>
        <message>
            <source>Kept</source>
            <extracomment>Detail Information row label: the clip holds only the first part of what was copied</extracomment>
            <translation>保留部分</translation>
        </message>
        <message>
            <source>Only the first %1 of this copy was kept.</source>
            <extracomment>Detail Information value (paired with the 'Kept' label): the copy was too large or too deeply nested to keep whole; %1 is a size such as "1 MB"</extracomment>
            <translation>此副本仅保留了前 %1。</translation>
        </message>
        <message numerus="yes">
            <source>%Ln words</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many words the text holds</extracomment>
            <translation>
                <numerusform>%Ln 个词</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many files the copy holds</extracomment>
            <translation>
                <numerusform>%Ln 个文件</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DetailPage</name>
        <message>
            <source>Clip details</source>
            <translation>条目详情</translation>
        </message>
    </context>
    <context>
        <name>DetailSaveHint</name>
        <message>
            <source>⌘↵ or click away to save</source>
            <extracomment>Detail content editor: hint that ⌘Return or clicking away saves; Return adds a line</extracomment>
            <translation>按 ⌘↵ 或点击别处以保存</translation>
        </message>
    </context>
    <context>
        <name>DetailToolbar</name>
        <message>
            <source>Copy text</source>
            <translation>复制文本</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>复制</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>保存到文件</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>复制图片</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>在条目中查找</translation>
        </message>
    </context>
    <context>
        <name>DetailTopBar</name>
        <message>
            <source>Back</source>
            <translation>返回</translation>
        </message>
    </context>
    <context>
        <name>DomainCopyHeader</name>
        <message>
            <source>Copied</source>
            <translation>已复制</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Tooltip of a link's domain header. %1 = the domain.</extracomment>
            <translation>复制 %1</translation>
        </message>
    </context>
    <context>
        <name>DropdownButton</name>
        <message>
            <source>%1 filter</source>
            <extracomment>Screen reader label for a filter dropdown button: '&lt;name&gt; filter'.</extracomment>
            <translation>%1 筛选</translation>
        </message>
    </context>
    <context>
        <name>DropdownRow</name>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Screen reader value: number of clips for a dropdown row.</extracomment>
            <translation>
                <numerusform>%n 个条目</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EditableClipPreview</name>
        <message>
            <source>Raw</source>
            <extracomment>Detail content view toggle: show the clip's exact captured text</extracomment>
            <translation>原始</translation>
        </message>
        <message>
            <source>Formatted</source>
            <extracomment>Detail content view toggle: show pretty-printed JSON</extracomment>
            <translation>格式化</translation>
        </message>
        <message>
            <source>Content view</source>
            <extracomment>Detail: accessibility label for the Raw/Formatted content-view toggle</extracomment>
            <translation>内容视图</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail content editor: button that finishes editing and saves</extracomment>
            <translation>完成</translation>
        </message>
        <message>
            <source>Edit content</source>
            <extracomment>Detail: button beneath a clip that starts editing its content</extracomment>
            <translation>编辑内容</translation>
        </message>
        <message>
            <source>Edited %1</source>
            <extracomment>Detail: quiet marker that the clip's content was edited, with a relative time; %1 = e.g. 5m or Yesterday</extracomment>
            <translation>已编辑 · %1</translation>
        </message>
    </context>
    <context>
        <name>FileClipCard</name>
        <message>
            <source>Video preview</source>
            <translation>视频预览</translation>
        </message>
        <message>
            <source>File preview</source>
            <translation>文件预览</translation>
        </message>
        <message>
            <source>Double-click to reveal in File Manager</source>
            <translation>双击在文件管理器中显示</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>预览</translation>
        </message>
    </context>
    <context>
        <name>FileListCard</name>
        <message numerus="yes">
            <source>%Ln Files</source>
            <extracomment>Detail page of a copy of several files: the title over the list of them</extracomment>
            <translation>
                <numerusform>%Ln 个文件</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>FileListModel</name>
        <message>
            <source>%1, in %2</source>
            <extracomment>Detail file list: a row as a screen reader says it; %1 is the file's name, %2 its folder</extracomment>
            <translation>%1，位于 %2</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>Filter bar: label of an active collection without a name</extracomment>
            <translation>未命名</translation>
        </message>
        <message>
            <source>Types</source>
            <extracomment>Filter bar: the Types dropdown button while no type filter is active</extracomment>
            <translation>类型</translation>
        </message>
        <message>
            <source>Filter by type</source>
            <extracomment>Filter bar: tooltip of the Types dropdown button</extracomment>
            <translation>按类型筛选</translation>
        </message>
        <message>
            <source>Collection: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button while a collection is active; %1 is its name</extracomment>
            <translation>合集：%1</translation>
        </message>
        <message>
            <source>Context: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name</extracomment>
            <translation>情境：%1</translation>
        </message>
        <message>
            <source>Context: %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>情境：%1（%2）</translation>
        </message>
        <message>
            <source>From %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application</extracomment>
            <translation>来自 %1</translation>
        </message>
        <message>
            <source>From %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>来自 %1（%2）</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Filter bar: the Collections dropdown button while nothing narrows the list</extracomment>
            <translation>合集</translation>
        </message>
        <message>
            <source>Collections (%1)</source>
            <translation>合集（%1）</translation>
        </message>
        <message>
            <source>List view</source>
            <extracomment>Filter bar: spoken name and tooltip of the toggle while the grid is shown (it switches to the list)</extracomment>
            <translation>列表视图</translation>
        </message>
        <message>
            <source>Grid view</source>
            <translation>网格视图</translation>
        </message>
        <message>
            <source>%1 (%2)</source>
            <extracomment>Filter bar: tooltip of the grid toggle; %1 is the view it switches to, %2 its shortcut</extracomment>
            <translation>%1（%2）</translation>
        </message>
    </context>
    <context>
        <name>FollowAppScope</name>
        <message>
            <source>Add an app below to set up a context for it.</source>
            <comment>Settings → General: line under the mode control in every-app mode — the filter already runs everywhere, so this explains what the list below is FOR</comment>
            <translation>在下方添加应用，即可为其设置情境。</translation>
        </message>
        <message>
            <source>Everywhere else opens on your full history.</source>
            <comment>Settings → General: line under the mode control in list mode — the segment already says “only in these apps”, so this states the consequence for every other app</comment>
            <translation>其他应用中都会显示完整的历史记录。</translation>
        </message>
        <message>
            <source>No apps yet — nothing is filtered.</source>
            <comment>Settings → General: amber line when the filter is restricted to a list that is still empty, so it never runs</comment>
            <translation>还没有应用——不会进行任何筛选。</translation>
        </message>
        <message>
            <source>Its own clips</source>
            <comment>Settings → General app list: what an app with no context opens with — the clips copied from that app</comment>
            <translation>该应用的条目</translation>
        </message>
        <message>
            <source>All clips</source>
            <comment>Settings → General app list: what an app whose context takes the whole history opens with</comment>
            <translation>所有条目</translation>
        </message>
        <message>
            <source>own clips</source>
            <comment>Settings → General app list: source part — the app's own clips, joined with other sources</comment>
            <translation>该应用的条目</translation>
        </message>
        <message>
            <source>1 collection</source>
            <comment>Settings → General app list: source part for exactly one bound collection</comment>
            <translation>1 个合集</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <comment>Settings → General app list: source part; %1 is how many collections the context binds</comment>
            <translation>%1 个合集</translation>
        </message>
        <message>
            <source>1 more app</source>
            <comment>Settings → General app list: source part for exactly one extra source app</comment>
            <translation>另外 1 个应用</translation>
        </message>
        <message>
            <source>%1 more apps</source>
            <comment>Settings → General app list: source part; %1 is how many extra source apps the context adds</comment>
            <translation>另外 %1 个应用</translation>
        </message>
        <message>
            <source>1 type</source>
            <comment>Settings → General app list: source part for exactly one content type</comment>
            <translation>1 种类型</translation>
        </message>
        <message>
            <source>%1 types</source>
            <comment>Settings → General app list: source part; %1 is how many content types the context adds</comment>
            <translation>%1 种类型</translation>
        </message>
        <message>
            <source>Custom setup</source>
            <comment>Settings → General app list: fallback for a context whose sources don't reduce to a short phrase</comment>
            <translation>自定义设置</translation>
        </message>
    </context>
    <context>
        <name>FollowAppScopeSection</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Follow-app section: spoken label of an application's remove button; %1 is its name</extracomment>
            <translation>移除 %1</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>编辑情境</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <translation>设置情境…</translation>
        </message>
    </context>
    <context>
        <name>Footer</name>
        <message>
            <source>Copy</source>
            <extracomment>Footer hint: the key that copies the selected clip
----------
Footer: what Return does when it copies the selected clip</extracomment>
            <translation>复制</translation>
        </message>
        <message>
            <source>Details</source>
            <extracomment>Footer hint: the key that opens the selected clip's details</extracomment>
            <translation>详情</translation>
        </message>
        <message>
            <source>Actions</source>
            <extracomment>Footer hint: the key that shows the selected clip's actions</extracomment>
            <translation>操作</translation>
        </message>
        <message numerus="yes">
            <source>%n selected</source>
            <extracomment>Footer counter: how many clips are marked</extracomment>
            <translation>
                <numerusform>已选择 %n 个</numerusform>
            </translation>
        </message>
        <message>
            <source>No matches</source>
            <extracomment>Footer counter: the search and filters match nothing</extracomment>
            <translation>无匹配</translation>
        </message>
        <message>
            <source>%1 of %2</source>
            <extracomment>Footer counter: %1 clips shown of %2 in the history</extracomment>
            <translation>%1 / %2</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Footer counter: the number of clips in the history</extracomment>
            <translation>
                <numerusform>%n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Paste to</source>
            <extracomment>Footer: what Return does; the paste target's icon follows right after this text</extracomment>
            <translation>粘贴到</translation>
        </message>
        <message>
            <source>Paste</source>
            <extracomment>Footer: what Return does when it pastes the selected clip</extracomment>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Next match</source>
            <extracomment>Footer: what Return does while the detail page's find field has focus</extracomment>
            <translation>下一个匹配</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Footer: the Keep on Top indicator's spoken name and hint</extracomment>
            <translation>窗口置顶</translation>
        </message>
        <message>
            <source>Keep on Top (%1)</source>
            <extracomment>Footer: hint of the Keep on Top indicator; %1 is the shortcut that toggles it</extracomment>
            <translation>窗口置顶（%1）</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Footer: spoken name of the keyboard cheat sheet button</extracomment>
            <translation>键盘快捷键</translation>
        </message>
        <message>
            <source>Keyboard shortcuts (⌘?)</source>
            <extracomment>Footer: tooltip of the keyboard cheat sheet button, with the shortcut that opens it</extracomment>
            <translation>键盘快捷键（⌘?）</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>Footer: spoken name of the settings button</extracomment>
            <translation>设置</translation>
        </message>
        <message>
            <source>not saved</source>
            <extracomment>Footer: after the item count while the keyring gave no keys: this run's history is lost at quit</extracomment>
            <translation>未保存</translation>
        </message>
        <message>
            <source>not saved: read-only folder</source>
            <extracomment>Footer: after the item count while the data folder is read-only: new copies are not saved for now</extracomment>
            <translation>未保存：文件夹只读</translation>
        </message>
        <message>
            <source>not saved: disk full</source>
            <extracomment>Footer: after the item count while the disk is full: new copies are not saved for now</extracomment>
            <translation>未保存：磁盘已满</translation>
        </message>
        <message>
            <source>new copies not saved</source>
            <extracomment>Footer: after the item count while the history cannot be written: new copies are not saved for now</extracomment>
            <translation>新复制的内容未保存</translation>
        </message>
        <message>
            <source>Tovanel’s data folder is read-only. New copies are kept until it can be written, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's data folder is read-only</extracomment>
            <translation>Tovanel 的数据文件夹是只读的。新复制的内容会保留到可以写入时，如果在此之前退出 Tovanel，这些内容将丢失。</translation>
        </message>
        <message>
            <source>The disk holding Tovanel’s data folder is full. New copies are kept until there is room, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while the disk holding Tovanel's data folder is full</extracomment>
            <translation>Tovanel 数据文件夹所在的磁盘已满。新复制的内容会保留到有空间时，如果在此之前退出 Tovanel，这些内容将丢失。</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history. New copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's history cannot be written for another reason</extracomment>
            <translation>Tovanel 无法写入其历史记录。新复制的内容会保留到可以写入时，如果在此之前退出 Tovanel，这些内容将丢失。</translation>
        </message>
    </context>
    <context>
        <name>GeneralSettingsView</name>
        <message>
            <source>Capturing. New clips are saved to your history.</source>
            <comment>General settings: subtitle of the capture switch while capture is on</comment>
            <translation>正在记录。新的条目会保存到你的历史记录中。</translation>
        </message>
        <message>
            <source>Paused. New clips aren’t saved; your history stays put.</source>
            <comment>General settings: subtitle of the capture switch while capture is paused</comment>
            <translation>已暂停。新的条目不会被保存；你的历史记录保持不变。</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip.</source>
            <comment>General settings: subtitle of the web search engine picker while its shortcut is unbound</comment>
            <translation>对文本条目进行网页搜索时使用的搜索引擎。</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip (%1).</source>
            <comment>General settings: subtitle of the web search engine picker; %1 is the web search shortcut</comment>
            <translation>对文本条目进行网页搜索时使用的搜索引擎（%1）。</translation>
        </message>
        <message>
            <source>Stays on while no global shortcut is set. It’s the only way to open Tovanel.</source>
            <comment>General settings: subtitle of the tray icon switch while it is locked on</comment>
            <translation>未设置全局快捷键时保持开启，因为这是打开 Tovanel 的唯一方式。</translation>
        </message>
        <message>
            <source>Keep the Tovanel icon in the tray.</source>
            <comment>General settings: subtitle of the tray icon switch</comment>
            <translation>在托盘中保留 Tovanel 图标。</translation>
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
            <translation>全部</translation>
        </message>
        <message>
            <source>Any</source>
            <comment>Match mode: any condition</comment>
            <translation>任一</translation>
        </message>
    </context>
    <context>
        <name>HotKeyRoute</name>
        <message>
            <source>Your desktop’s global shortcuts carry this shortcut, so it opens Tovanel over any window.</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop whose shortcuts portal bound it</comment>
            <translation>此快捷键由桌面的全局快捷键负责，因此可在任何窗口上打开 Tovanel。</translation>
        </message>
        <message>
            <source>On this Wayland desktop the shortcut works while an X11 window is in front. To open Tovanel over any window, bind this command to a key in your desktop’s keyboard settings:
%1</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>在此 Wayland 桌面上，只有 X11 窗口位于前台时快捷键才有效。若要在任何窗口上打开 Tovanel，请在桌面的键盘设置中将此命令绑定到某个按键：
%1</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own. Your desktop may ask you to confirm it.</source>
            <comment>Welcome window: the hot-key card's subtitle when the desktop's shortcuts portal carries the hot key</comment>
            <translation>按下此快捷键打开 Tovanel，点击即可更改。桌面可能会请你确认。</translation>
        </message>
        <message>
            <source>This hotkey works over X11 windows. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <comment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>此快捷键在 X11 窗口上有效。若要在任何地方打开 Tovanel，请在桌面的键盘设置中将“%1”绑定到某个按键。</translation>
        </message>
    </context>
    <context>
        <name>KeptCollections</name>
        <message>
            <source>None kept</source>
            <comment>Keep collections: no collection is kept</comment>
            <translation>无</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>Keep collections: a collection without a name</comment>
            <translation>未命名</translation>
        </message>
        <message numerus="yes">
            <source>All %n kept</source>
            <comment>Keep collections: every collection is kept</comment>
            <translation>
                <numerusform>全部 %n 个均保留</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n kept</source>
            <comment>Keep collections: how many of the collections are kept</comment>
            <translation>
                <numerusform>保留 %1 个（共 %n 个）</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LaunchAtLoginNote</name>
        <message>
            <source>Your compositor does not start autostart entries: add “exec tovanel” to its configuration instead.</source>
            <comment>Subtitle of the start-at-login switch (settings and welcome window) on sway and the other wlroots compositors, which do not start XDG autostart entries; keep “exec tovanel” verbatim</comment>
            <translation>你的合成器不会启动自动启动项：请改为在其配置中添加“exec tovanel”。</translation>
        </message>
    </context>
    <context>
        <name>Lightbox</name>
        <message>
            <source>Image</source>
            <extracomment>Lightbox: fallback window title for the zoomed image panel when the pixel dimensions are unknown</extracomment>
            <translation>图片</translation>
        </message>
        <message>
            <source>Image at full size. Press Space or Escape, or click the close button, to close; use the zoom button to resize to full window size.</source>
            <extracomment>Lightbox: accessibility label for the zoomed image panel</extracomment>
            <translation>全尺寸图片。按空格键或 Esc 键，或点击关闭按钮即可关闭；使用缩放按钮可放大到整个窗口。</translation>
        </message>
    </context>
    <context>
        <name>ListEmptyState</name>
        <message>
            <source>No matches for “%1”</source>
            <comment>Empty list title after a search without results</comment>
            <translation>没有与“%1”匹配的结果</translation>
        </message>
        <message>
            <source>Nothing in “%1” yet</source>
            <comment>Empty list title inside an empty collection</comment>
            <translation>“%1”中还没有内容</translation>
        </message>
        <message>
            <source>No clips match %1 yet</source>
            <comment>Empty list title inside a context scope</comment>
            <translation>还没有符合 %1 的条目</translation>
        </message>
        <message>
            <source>Nothing copied from %1 yet</source>
            <comment>Empty list title inside an application scope</comment>
            <translation>还没有从 %1 复制的内容</translation>
        </message>
        <message>
            <source>Your clipboard history is empty</source>
            <comment>Empty list title for an empty history</comment>
            <translation>剪贴板历史记录为空</translation>
        </message>
        <message>
            <source>No %1 yet</source>
            <comment>Empty list title under a type filter</comment>
            <translation>还没有%1</translation>
        </message>
        <message>
            <source>Clips matching this rule appear here automatically as you copy them.</source>
            <comment>Empty smart collection hint</comment>
            <translation>符合此规则的条目会在你复制时自动出现在这里。</translation>
        </message>
        <message>
            <source>Try a different search, or clear it with Esc.</source>
            <comment>Empty list hint after a search</comment>
            <translation>试试其他搜索词，或按 Esc 清除搜索。</translation>
        </message>
        <message>
            <source>No clips yet. Right-click any clip and choose Add to Collection.</source>
            <comment>Empty manual collection hint</comment>
            <translation>还没有条目。右键点击任意条目，然后选择“添加到合集”。</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then press %1 to find it here.</source>
            <comment>Empty history hint naming the global hot key</comment>
            <translation>复制任何内容——文本、链接、图片——然后按 %1 即可在这里找到。</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here.</source>
            <comment>Empty history hint without a global hot key</comment>
            <translation>复制任何内容——文本、链接、图片——然后从托盘图标打开 Tovanel 即可在这里找到。</translation>
        </message>
        <message>
            <source>Items of this type will show up here as you copy them.</source>
            <comment>Empty list hint under a type filter</comment>
            <translation>复制此类型的条目后，它们会显示在这里。</translation>
        </message>
        <message>
            <source>Back to all clips</source>
            <comment>Empty list button leaving a collection</comment>
            <translation>返回所有条目</translation>
        </message>
        <message>
            <source>Clear filter</source>
            <comment>Empty list button clearing the narrowing</comment>
            <translation>清除筛选</translation>
        </message>
        <message>
            <source>The keyring gave Tovanel no keys: this time your history is kept in memory only and is lost when Tovanel quits.</source>
            <comment>Empty history hint when the keyring gave no keys and nothing of this run is saved</comment>
            <translation>密钥环没有向 Tovanel 提供密钥：这次你的历史仅保存在内存中，退出 Tovanel 后将丢失。</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then run “%1” to find it here: bind it to a key in your desktop’s keyboard settings.</source>
            <comment>Empty history hint on a Wayland desktop whose hot key is heard only over X11 windows; %1 is the command that opens Tovanel, keep it verbatim</comment>
            <translation>复制任何内容——文本、链接、图片——然后运行“%1”即可在这里找到：请在桌面的键盘设置中将它绑定到某个按键。</translation>
        </message>
    </context>
    <context>
        <name>NoteEditor</name>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>NOTE</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>备注</translation>
        </message>
        <message>
            <source>Add a note — searchable</source>
            <translation>添加备注——可搜索</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>移除</translation>
        </message>
        <message>
            <source>Remove note</source>
            <translation>移除备注</translation>
        </message>
    </context>
    <context>
        <name>PasteOrchestrator</name>
        <message>
            <source>Nothing to paste</source>
            <comment>Toast when Paste as Plain Text has no text (e.g. an image with no recognized text).</comment>
            <translation>没有可粘贴的内容</translation>
        </message>
        <message>
            <source>Couldn’t load image</source>
            <comment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</comment>
            <translation>无法加载图片</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a refused paste (Tovanel frontmost with no real target): the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>已复制——按 ⌘V 粘贴</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a paste attempt without Accessibility: the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>已复制——按 ⌘V 粘贴</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Toast button after a paste attempt without Accessibility: opens System Settings → Privacy &amp; Security → Accessibility so the user can grant the permission.</comment>
            <translation>设置</translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Toast confirming a clip was copied.</comment>
            <translation>已复制</translation>
        </message>
        <message>
            <source>Image copied</source>
            <comment>Toast confirming the image itself (not its text) was copied to the clipboard.</comment>
            <translation>已复制图片</translation>
        </message>
    </context>
    <context>
        <name>PasteSettings</name>
        <message>
            <source>Paste behavior</source>
            <comment>Paste settings: section title</comment>
            <translation>粘贴行为</translation>
        </message>
        <message>
            <source>Paste &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>粘贴并关闭窗口</translation>
        </message>
        <message>
            <source>Dismiss Tovanel immediately after pasting.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>粘贴后立即关闭 Tovanel。</translation>
        </message>
        <message>
            <source>Copy &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>复制并关闭窗口</translation>
        </message>
        <message>
            <source>Dismiss Tovanel after copying a clip.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>复制条目后关闭 Tovanel。</translation>
        </message>
        <message>
            <source>Restore previous clipboard</source>
            <comment>Paste settings: row title</comment>
            <translation>恢复之前的剪贴板</translation>
        </message>
        <message>
            <source>Put back what was on the clipboard once the paste completes.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>粘贴完成后，放回剪贴板上原来的内容。</translation>
        </message>
        <message>
            <source>Move used clips to the top</source>
            <comment>Paste settings: row title</comment>
            <translation>将用过的条目移到顶部</translation>
        </message>
        <message>
            <source>Copying or pasting a clip makes it the most recent item in history.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>复制或粘贴一个条目后，它会成为历史记录中最新的条目。</translation>
        </message>
        <message>
            <source>Formatting</source>
            <comment>Paste settings: section title</comment>
            <translation>格式</translation>
        </message>
        <message>
            <source>Preserve formatting &amp; inline images</source>
            <comment>Paste settings: row title</comment>
            <translation>保留格式和内嵌图片</translation>
        </message>
        <message>
            <source>Paste clips with their original formatting and inline images. When off, Tovanel pastes plain text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>粘贴条目时保留其原始格式和内嵌图片。关闭后，Tovanel 只粘贴纯文本。</translation>
        </message>
        <message>
            <source>Trim whitespace</source>
            <comment>Paste settings: row title</comment>
            <translation>去除首尾空白</translation>
        </message>
        <message>
            <source>Strip spaces and line breaks from the start and end of text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>去掉文本开头和结尾的空格与换行。</translation>
        </message>
        <message>
            <source>Straighten smart quotes</source>
            <comment>Paste settings: row title</comment>
            <translation>将智能引号改为直引号</translation>
        </message>
        <message>
            <source>Convert “curly” quotes, dashes, and ellipses to plain ASCII.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>将“弯”引号、破折号和省略号转换为普通 ASCII 字符。</translation>
        </message>
    </context>
    <context>
        <name>PermissionsService</name>
        <message>
            <source>Tovanel can’t type the paste keys</source>
            <comment>Title of the note shown when pasting cannot type the paste keys</comment>
            <translation>Tovanel 无法模拟粘贴按键</translation>
        </message>
        <message>
            <source>Pasting needs an X11 session with the XTest extension. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys</comment>
            <translation>粘贴需要带有 XTest 扩展的 X11 会话。该条目已在剪贴板上：请按 Ctrl+V 粘贴。</translation>
        </message>
        <message>
            <source>Pasting into Wayland windows needs a desktop that offers virtual keyboards. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys into a Wayland window</comment>
            <translation>粘贴到 Wayland 窗口需要提供虚拟键盘的桌面。该条目已在剪贴板上：请按 Ctrl+V 粘贴。</translation>
        </message>
    </context>
    <context>
        <name>PopupHeader</name>
        <message>
            <source>Search clipboard history</source>
            <extracomment>Accessibility label of the popup's search field</extracomment>
            <translation>搜索剪贴板历史记录</translation>
        </message>
        <message>
            <source>Clear search</source>
            <extracomment>Tooltip and accessibility label of the search field's clear button</extracomment>
            <translation>清除搜索</translation>
        </message>
        <message>
            <source>Search clipboard…</source>
            <extracomment>Placeholder of the popup's search field; the panel finds the field by this text</extracomment>
            <translation>搜索剪贴板…</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcut</name>
        <message>
            <source>Open or reveal</source>
            <comment>Shortcuts settings row title of the web-search chord while web search is off: it still opens links and reveals files</comment>
            <translation>打开或显示</translation>
        </message>
        <message>
            <source>Copy selected item</source>
            <translation>复制所选条目</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <translation>撤销删除</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <translation>固定或取消固定</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <translation>添加或编辑备注</translation>
        </message>
        <message>
            <source>Edit content</source>
            <translation>编辑内容</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <translation>合集菜单</translation>
        </message>
        <message>
            <source>Search the web</source>
            <translation>在网页上搜索</translation>
        </message>
        <message>
            <source>All items</source>
            <translation>所有条目</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>文本</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>图片</translation>
        </message>
        <message>
            <source>Links</source>
            <translation>链接</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>文件</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>颜色</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>代码</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <translation>网格或列表视图</translation>
        </message>
        <message>
            <source>Open details</source>
            <translation>打开详情</translation>
        </message>
        <message>
            <source>Delete item</source>
            <translation>删除条目</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>添加到合集</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>保存到文件</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>分享</translation>
        </message>
        <message>
            <source>New collection</source>
            <translation>新建合集</translation>
        </message>
        <message>
            <source>Show item actions</source>
            <translation>显示条目操作</translation>
        </message>
        <message>
            <source>Close the popup</source>
            <translation>关闭弹出窗口</translation>
        </message>
        <message>
            <source>Find next match</source>
            <translation>查找下一个匹配项</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>在条目中查找</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <translation>上一个合集</translation>
        </message>
        <message>
            <source>Next collection</source>
            <translation>下一个合集</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <translation>按当前应用筛选</translation>
        </message>
        <message>
            <source>Move selection up</source>
            <translation>向上移动选择</translation>
        </message>
        <message>
            <source>Move selection down</source>
            <translation>向下移动选择</translation>
        </message>
        <message>
            <source>Move selection left</source>
            <translation>向左移动选择</translation>
        </message>
        <message>
            <source>Move selection right</source>
            <translation>向右移动选择</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>窗口置顶</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>全选</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcutRecorder</name>
        <message>
            <source>Taken: %1</source>
            <extracomment>Shortcut recorder refusal: the chord is already used; %1 names what uses it</extracomment>
            <translation>已被占用：%1</translation>
        </message>
        <message>
            <source>Add ⌘, ⌃, or ⌥</source>
            <extracomment>Shortcut recorder refusal: the chord needs a modifier key</extracomment>
            <translation>请加上 ⌘、⌃ 或 ⌥</translation>
        </message>
        <message>
            <source>⌘1–9 paste clips</source>
            <extracomment>Shortcut recorder refusal: those chords paste the numbered recent and pinned clips</extracomment>
            <translation>⌘1–9 用于粘贴条目</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Keyboard cheat sheet title, named in a shortcut recorder refusal</extracomment>
            <translation>键盘快捷键</translation>
        </message>
    </context>
    <context>
        <name>PortalHotKeyBinding</name>
        <message>
            <source>Show or hide Tovanel</source>
            <comment>The description of Tovanel's hot key in the desktop's global shortcuts settings</comment>
            <translation>显示或隐藏 Tovanel</translation>
        </message>
    </context>
    <context>
        <name>PrivacySettings</name>
        <message>
            <source>Safety</source>
            <comment>Privacy settings: section title</comment>
            <translation>安全</translation>
        </message>
        <message>
            <source>Ignore password managers</source>
            <comment>Privacy settings: row title</comment>
            <translation>忽略密码管理器</translation>
        </message>
        <message>
            <source>Skip anything copied from 1Password, the keyring &amp; similar.</source>
            <comment>Privacy settings: subtitle (the original names Keychain; on this desktop the keyring)</comment>
            <translation>跳过从 1Password、密钥环等应用复制的所有内容。</translation>
        </message>
        <message>
            <source>Blur sensitive data</source>
            <comment>Privacy settings: row title</comment>
            <translation>模糊敏感数据</translation>
        </message>
        <message>
            <source>Mask card numbers and tokens in previews.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>在预览中遮盖卡号和令牌。</translation>
        </message>
        <message>
            <source>Blur secrets in links</source>
            <comment>Privacy settings: row title</comment>
            <translation>模糊链接中的机密信息</translation>
        </message>
        <message>
            <source>Also blur secrets detected inside a link’s URL.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>同时模糊在链接 URL 中检测到的机密信息。</translation>
        </message>
        <message>
            <source>Clear history when your screen locks</source>
            <comment>Privacy settings: row title (the original reads "when your Mac locks")</comment>
            <translation>屏幕锁定时清除历史记录</translation>
        </message>
        <message>
            <source>Deletes all clips each time your screen locks, keeping pinned clips, annotated clips, and clips in a manual collection.</source>
            <comment>Privacy settings: subtitle (the original names the Mac)</comment>
            <translation>每次屏幕锁定时删除所有条目，但保留已固定的条目、带备注的条目以及手动合集中的条目。</translation>
        </message>
        <message>
            <source>Clear history every time your screen locks?</source>
            <comment>Privacy settings: confirmation title (the original names the Mac)</comment>
            <translation>每次屏幕锁定时都清除历史记录？</translation>
        </message>
        <message>
            <source>Your history is deleted each time your screen locks. Pinned clips, annotated clips, and clips in a manual collection are kept. This can’t be undone.</source>
            <comment>Privacy settings: confirmation message (the original names the Mac)</comment>
            <translation>每次屏幕锁定时，你的历史记录都会被删除。已固定的条目、带备注的条目以及手动合集中的条目会保留。此操作无法撤销。</translation>
        </message>
        <message>
            <source>Turn On</source>
            <comment>Privacy settings: confirmation button that turns the lock wipe on</comment>
            <translation>开启</translation>
        </message>
        <message>
            <source>On — everything but pinned, annotated, and manual-collection clips is erased at every lock, and can’t be recovered.</source>
            <comment>Privacy settings: red caption while the lock wipe is on</comment>
            <translation>已开启——除已固定、带备注和手动合集中的条目外，每次锁定时都会清除所有内容，且无法恢复。</translation>
        </message>
    </context>
    <context>
        <name>RecognizedTextPanel</name>
        <message>
            <source>Recognized text</source>
            <extracomment>Detail OCR section header: the text recognized from an image</extracomment>
            <translation>识别出的文字</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail OCR editor: finish editing the recognized text</extracomment>
            <translation>完成</translation>
        </message>
        <message>
            <source>No text recognized yet.</source>
            <translation>尚未识别出文字。</translation>
        </message>
        <message>
            <source>Recognize text</source>
            <extracomment>Detail (image clip): run OCR to recognize text in the image</extracomment>
            <translation>识别文字</translation>
        </message>
        <message>
            <source>Edit text</source>
            <extracomment>Detail: edit/correct the recognized (OCR) text</extracomment>
            <translation>编辑文字</translation>
        </message>
    </context>
    <context>
        <name>RowActionsMenu</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Row menu (file clip): show the file in the file manager</comment>
            <translation>在文件管理器中显示</translation>
        </message>
    </context>
    <context>
        <name>RowMenu</name>
        <message>
            <source>Add to Collection</source>
            <comment>Row menu: submenu of the manual collections.</comment>
            <translation>添加到合集</translation>
        </message>
        <message>
            <source>Choose Collection…</source>
            <comment>Row menu: open the searchable add-to-collection picker.</comment>
            <translation>选择合集…</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <comment>Row menu: a new manual collection holding the clip.</comment>
            <translation>新建合集…</translation>
        </message>
        <message>
            <source>Open Details</source>
            <comment>Row menu: open the clip's detail page.</comment>
            <translation>打开详情</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>paste this clip into the previous app</comment>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Paste OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>粘贴识别出的文字</translation>
        </message>
        <message>
            <source>Paste as Plain Text</source>
            <comment>this clip's raw text, no formatting</comment>
            <translation>粘贴为纯文本</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n Clips</source>
            <extracomment>Row menu, bulk copy. %n = count</extracomment>
            <translation>
                <numerusform>复制 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row menu: copy.</comment>
            <translation>复制</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n as Plain Text</source>
            <extracomment>raw text, no rich payload; %n = count</extracomment>
            <translation>
                <numerusform>将 %n 个条目复制为纯文本</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>复制识别出的文字</translation>
        </message>
        <message>
            <source>Copy as Plain Text</source>
            <comment>raw text, no rich payload</comment>
            <translation>复制为纯文本</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <comment>Row menu: edit the clip's content.</comment>
            <translation>编辑内容</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n Clips</source>
            <extracomment>Row menu, bulk pin. %n = count</extracomment>
            <translation>
                <numerusform>固定 %n 个条目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n Clips</source>
            <extracomment>Row menu, bulk unpin. %n = count</extracomment>
            <translation>
                <numerusform>取消固定 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row menu: unpin the clip.</comment>
            <translation>取消固定</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row menu: pin the clip.</comment>
            <translation>固定</translation>
        </message>
        <message>
            <source>Move to Top</source>
            <comment>Row menu: move the pinned clip to the top.</comment>
            <translation>移到顶部</translation>
        </message>
        <message>
            <source>Move Up</source>
            <comment>Row menu: move the pinned clip up one place.</comment>
            <translation>上移</translation>
        </message>
        <message>
            <source>Move Down</source>
            <comment>Row menu: move the pinned clip down one place.</comment>
            <translation>下移</translation>
        </message>
        <message>
            <source>Move to Bottom</source>
            <comment>Row menu: move the pinned clip to the bottom.</comment>
            <translation>移到底部</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <comment>Row menu: edit the clip's note.</comment>
            <translation>编辑备注…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <comment>Row menu: add a note to the clip.</comment>
            <translation>添加备注…</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips…</source>
            <extracomment>Row menu, bulk save to a file the user picks. %n = count</extracomment>
            <translation>
                <numerusform>保存 %n 个条目…</numerusform>
            </translation>
        </message>
        <message>
            <source>Save to File…</source>
            <comment>to a file the user picks</comment>
            <translation>保存到文件…</translation>
        </message>
        <message numerus="yes">
            <source>Share %n Clips</source>
            <extracomment>Row menu, bulk share. %n = count</extracomment>
            <translation>
                <numerusform>分享 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Share</source>
            <comment>Apple-Share this clip</comment>
            <translation>分享</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n Clips</source>
            <extracomment>Row menu, bulk delete. %n = count</extracomment>
            <translation>
                <numerusform>删除 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Row menu: delete the clip.</comment>
            <translation>删除</translation>
        </message>
    </context>
    <context>
        <name>RuleBuilderSection</name>
        <message>
            <source>Match</source>
            <extracomment>Rule builder: the words before the all/any picker.</extracomment>
            <translation>匹配以下</translation>
        </message>
        <message>
            <source>of these conditions:</source>
            <extracomment>Rule builder: the words after the all/any picker.</extracomment>
            <translation>条件：</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>添加条件</translation>
        </message>
    </context>
    <context>
        <name>RuleChipLabels</name>
        <message>
            <source>contains “%1”</source>
            <extracomment>Collections rule chip: content contains the quoted text. %1 is user text.</extracomment>
            <translation>包含“%1”</translation>
        </message>
        <message>
            <source>not </source>
            <extracomment>Collections rule chip negation prefix; precedes 'contains', 'regex', etc.</extracomment>
            <translation>排除：</translation>
        </message>
        <message>
            <source>%1contains “%2”</source>
            <extracomment>Collections rule chip: [not] contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1包含“%2”</translation>
        </message>
        <message>
            <source>%1regex /%2/</source>
            <extracomment>Collections rule chip: [not] matches a regex. %1 = negation prefix, %2 = the verbatim (untrimmed) pattern.</extracomment>
            <translation>%1正则 /%2/</translation>
        </message>
        <message>
            <source>%1note contains “%2”</source>
            <extracomment>Collections rule chip: [not] the note contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1备注包含“%2”</translation>
        </message>
        <message>
            <source>%1type: %2</source>
            <extracomment>Collections rule chip: [not] the content type is X. %1 = negation prefix, %2 = type name.</extracomment>
            <translation>%1类型：%2</translation>
        </message>
        <message>
            <source>%1from %2</source>
            <extracomment>Collections rule chip: [not] the clip came from app X. %1 = negation prefix, %2 = app name.</extracomment>
            <translation>%1来自 %2</translation>
        </message>
        <message>
            <source>has no note</source>
            <extracomment>Collections rule chip: the clip carries no note (the negated 'has a note' condition).</extracomment>
            <translation>无备注</translation>
        </message>
    </context>
    <context>
        <name>SQLiteHistoryStore</name>
        <message>
            <source>%1 clip (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of one item is missing, e.g. "1 clip (Image)"</extracomment>
            <translation>%1 个条目（%2）</translation>
        </message>
        <message>
            <source>%1 clips (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of some items is missing, e.g. "4 clips (Image and Text)"</extracomment>
            <translation>%1 个条目（%2）</translation>
        </message>
    </context>
    <context>
        <name>ScopeBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>The scope bar's chip or pill of a collection that has no name.</extracomment>
            <translation>未命名</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>The scope bar's pill of a context that takes the whole history.</extracomment>
            <translation>所有条目</translation>
        </message>
        <message>
            <source>Switch to All Clips</source>
            <extracomment>The scope bar's ✕ button and scope chip: leaves the application or context scope.</extracomment>
            <translation>切换到所有条目</translation>
        </message>
        <message>
            <source>Switch to All Clips (%1)</source>
            <extracomment>Hint of the scope bar's ✕ button; %1 is the scope shortcut, e.g. ⌘B.</extracomment>
            <translation>切换到所有条目（%1）</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope bar's edit handle and source pills when the application has a saved context.</extracomment>
            <translation>编辑情境</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope bar's edit handle and source pills when the application has no context yet.</extracomment>
            <translation>设置情境…</translation>
        </message>
        <message>
            <source>Edit Context (%1)</source>
            <extracomment>Hint of the scope bar's edit handle and pills; %1 is the shifted scope shortcut, e.g. ⇧⌘B.</extracomment>
            <translation>编辑情境（%1）</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>Hint of a scope bar chip that removes its collection or kind narrowing; %1 is its name.</extracomment>
            <translation>移除 %1</translation>
        </message>
        <message numerus="yes">
            <source>%n sources</source>
            <extracomment>The scope bar's summary chip when the popup is too narrow for its chips or pills.</extracomment>
            <translation>
                <numerusform>%n 个来源</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SettingsFileNotices</name>
        <message>
            <source>Tovanel’s settings were reset</source>
            <extracomment>Title of the desktop notification shown after start-up when the settings file could not be read.</extracomment>
            <translation>Tovanel 的设置已重置</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset; the old file was kept as %1.</source>
            <extracomment>Body of the settings-reset notification; %1 is the path the unreadable file was renamed to.</extracomment>
            <translation>无法读取 Tovanel 的设置，已将其重置；旧文件已保留为 %1。</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset. The file %1 could not be moved aside, so changes to settings won’t be saved.</source>
            <extracomment>Body of the settings-reset notification when the unreadable file could not be renamed either; %1 is its path.</extracomment>
            <translation>无法读取 Tovanel 的设置，已将其重置。无法移开文件 %1，因此对设置的更改不会被保存。</translation>
        </message>
        <message>
            <source>Tovanel can’t save its settings</source>
            <extracomment>Title of the desktop notification shown when a change of settings could not be written to disk.</extracomment>
            <translation>Tovanel 无法保存其设置</translation>
        </message>
        <message>
            <source>Changes to settings apply until Tovanel quits but could not be written to %1.</source>
            <extracomment>Body of the notification when settings cannot be saved; %1 is the settings file's path.</extracomment>
            <translation>对设置的更改在退出 Tovanel 之前有效，但无法写入 %1。</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>General</source>
            <comment>Settings tab: general options</comment>
            <translation>通用</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Settings tab: keyboard shortcuts</comment>
            <translation>快捷键</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>Settings tab: paste behaviour</comment>
            <translation>粘贴</translation>
        </message>
        <message>
            <source>Storage</source>
            <comment>Settings tab: history storage and backups</comment>
            <translation>存储</translation>
        </message>
        <message>
            <source>Privacy</source>
            <comment>Settings tab: privacy options</comment>
            <translation>隐私</translation>
        </message>
        <message>
            <source>About</source>
            <comment>Settings tab: version and updates</comment>
            <translation>关于</translation>
        </message>
        <message>
            <source>%1 (build %2)</source>
            <comment>Settings footer: version with build number</comment>
            <translation>%1（版本号 %2）</translation>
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
            <translation>复制</translation>
        </message>
        <message>
            <source>Send by Email…</source>
            <comment>Share picker: hand the shared clips to the mail program</comment>
            <translation>通过电子邮件发送…</translation>
        </message>
        <message>
            <source>Email needs a mail program</source>
            <comment>Share picker: entry that cannot be chosen, in place of Send by Email… on a desktop without a mail program</comment>
            <translation>发送电子邮件需要邮件程序</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsSettings</name>
        <message>
            <source>Open clipboard history</source>
            <comment>Shortcuts settings: row title of the global hot key</comment>
            <translation>打开剪贴板历史记录</translation>
        </message>
        <message>
            <source>Click to record a new shortcut.</source>
            <comment>Shortcuts settings: subtitle of the global hot key</comment>
            <translation>点击以录制新的快捷键。</translation>
        </message>
        <message>
            <source>Number shortcuts from any app</source>
            <comment>Shortcuts settings: row title of the switch that lets the numbered chords work in other apps</comment>
            <translation>在任何应用中使用数字快捷键</translation>
        </message>
        <message>
            <source>Paste recent item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>粘贴最近的条目</translation>
        </message>
        <message>
            <source>Paste pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>粘贴已固定的条目</translation>
        </message>
        <message>
            <source>Paste selected item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>粘贴所选条目</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>粘贴为纯文本</translation>
        </message>
        <message>
            <source>Pastes the clip’s text only (for an image, its recognized text).</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>只粘贴条目的文本（图片则粘贴识别出的文字）。</translation>
        </message>
        <message>
            <source>Paste image to terminal</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>将图片粘贴到终端</translation>
        </message>
        <message>
            <source>Send a copied image to terminal tools.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>将复制的图片发送给终端工具。</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>复制为纯文本</translation>
        </message>
        <message>
            <source>Copies the clip without formatting (for an image, its recognized text). Its chord is the Copy shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>复制条目时不带格式（图片则复制识别出的文字）。其快捷键为“复制”快捷键加 ⇧。</translation>
        </message>
        <message>
            <source>Save the selected clip as a file: an image as a picture, otherwise as text.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>将所选条目保存为文件：图片保存为图片，其他保存为文本。</translation>
        </message>
        <message>
            <source>Restore the most recently deleted clip.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>恢复最近删除的条目。</translation>
        </message>
        <message>
            <source>Annotate the selected clip, or the one open in detail.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>为所选条目或详情中打开的条目添加备注。</translation>
        </message>
        <message>
            <source>Edit a clip’s content, or an image’s recognized text, on its details page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>在详情页中编辑条目内容或图片中识别出的文字。</translation>
        </message>
        <message>
            <source>Marks every clip shown by the current search and filters; ⇧↑↓ extends the selection row by row.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>选中当前搜索和筛选显示的所有条目；⇧↑↓ 逐行扩展选择。</translation>
        </message>
        <message>
            <source>Reorder pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>调整已固定条目的顺序</translation>
        </message>
        <message>
            <source>Move the selected pin up or down.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>将所选的固定条目上移或下移。</translation>
        </message>
        <message>
            <source>Reorder by 5</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>一次移动 5 位</translation>
        </message>
        <message>
            <source>Move the selected pin 5 slots at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>将所选的固定条目一次移动 5 个位置。</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>固定到顶部 / 底部</translation>
        </message>
        <message>
            <source>Jump the selected pin to either end.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>将所选的固定条目移到最前或最后。</translation>
        </message>
        <message>
            <source>Works exactly like ↑.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>与 ↑ 的作用完全相同。</translation>
        </message>
        <message>
            <source>Works exactly like ↓. Add ⌥ to jump 5 rows, or ⌘ to page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>与 ↓ 的作用完全相同。加 ⌥ 跳过 5 行，加 ⌘ 翻页。</translation>
        </message>
        <message>
            <source>Works exactly like →. Opens the selected clip’s details; in the grid, one cell right.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>与 → 的作用完全相同。打开所选条目的详情；在网格中向右移一格。</translation>
        </message>
        <message>
            <source>Works exactly like ←. Back from the details page (Esc goes back too); in the grid, one cell left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>与 ← 的作用完全相同。从详情页返回（Esc 也可返回）；在网格中向左移一格。</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>跳过 5 个条目</translation>
        </message>
        <message>
            <source>Skip up or down 5 rows at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>一次向上或向下跳过 5 行。</translation>
        </message>
        <message>
            <source>Jump to top / end</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>跳到顶部 / 末尾</translation>
        </message>
        <message>
            <source>Works in list and grid.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>适用于列表和网格。</translation>
        </message>
        <message>
            <source>Step to the previous collection; from the first returns to All.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>切换到上一个合集；从第一个合集返回“全部”。</translation>
        </message>
        <message>
            <source>Step to the next collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>切换到下一个合集。</translation>
        </message>
        <message>
            <source>Close the popup from anywhere. Esc backs out one level at a time and closes it only when nothing is left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>在任何位置关闭弹出窗口。Esc 每次后退一层，只有无可后退时才关闭窗口。</translation>
        </message>
        <message>
            <source>Open the clip’s actions menu.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>打开条目的操作菜单。</translation>
        </message>
        <message>
            <source>Copy, or send by email.</source>
            <comment>Shortcuts settings: subtitle of the share shortcut, naming the share menu's choices (the original reads "Messages, Mail, AirDrop &amp; more.")</comment>
            <translation>复制，或通过电子邮件发送。</translation>
        </message>
        <message>
            <source>Open the Collections dropdown; while it’s open, ⌘1–9 pick a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>打开合集下拉菜单；菜单打开时，按 ⌘1–9 选择合集。</translation>
        </message>
        <message>
            <source>Creates a new collection from the clipboard list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>从剪贴板列表新建合集。</translation>
        </message>
        <message>
            <source>Add the selected clip to a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>将所选条目添加到合集。</translation>
        </message>
        <message>
            <source>Shortcut help</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>快捷键帮助</translation>
        </message>
        <message>
            <source>Show the keyboard cheat sheet.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>显示键盘快捷键一览。</translation>
        </message>
        <message>
            <source>Shows the app you’re pasting to: its clips, or its context. Press again to show everything.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>显示你要粘贴到的应用的条目或其情境。再按一次显示全部。</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>编辑情境</translation>
        </message>
        <message>
            <source>Opens the context editor for that app. Its chord is the filter shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>打开该应用的情境编辑器。其快捷键为筛选快捷键加 ⇧。</translation>
        </message>
        <message>
            <source>Switch images, files &amp; colors between grid and list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>在网格和列表之间切换图片、文件和颜色的显示方式。</translation>
        </message>
        <message>
            <source>Step through the search’s matches inside an open clip. Add ⇧ to step back.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>在打开的条目中逐个跳转搜索匹配项。加 ⇧ 反向跳转。</translation>
        </message>
        <message>
            <source>Search inside the open clip — the list keeps its own search.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>在打开的条目中搜索——列表保留自己的搜索。</translation>
        </message>
        <message>
            <source>Global</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>全局</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>窗口置顶</translation>
        </message>
        <message>
            <source>Paste &amp; manage</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>粘贴与管理</translation>
        </message>
        <message>
            <source>Browse</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>浏览</translation>
        </message>
        <message>
            <source>Filters</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>筛选</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle without a working global shortcut</comment>
            <translation>点击或粘贴后窗口仍保持打开。按 Esc 关闭。</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press %1 to move the cursor back to where you’re pasting, or Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle; %1 is the global shortcut, e.g. ⌥Space</comment>
            <translation>点击或粘贴后窗口仍保持打开。按 %1 将光标移回粘贴位置，或按 Esc 关闭。</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 copy the numbered clips while you work in another app — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return copies</comment>
            <translation>窗口置顶时，即使你在其他应用中工作，⌘1–9 和 ⌃1–9 也会复制对应编号的条目——覆盖该应用自己的快捷键。</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 paste the numbered clips into the app you’re typing in — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return pastes</comment>
            <translation>窗口置顶时，⌘1–9 和 ⌃1–9 会将对应编号的条目粘贴到你正在输入的应用中——覆盖该应用自己的快捷键。</translation>
        </message>
        <message>
            <source>Opens a link or reveals a file in your file manager — web search is turned off in General.</source>
            <comment>Shortcuts settings: webSearch subtitle while web search is off (the original names Finder)</comment>
            <translation>打开链接或在文件管理器中显示文件——网页搜索已在“通用”中关闭。</translation>
        </message>
        <message>
            <source>Opens a link, reveals a file in your file manager, or searches the web for any other clip, in the list and on the details page.</source>
            <comment>Shortcuts settings: webSearch subtitle (the original names Finder)</comment>
            <translation>在列表和详情页中打开链接、在文件管理器中显示文件，或对其他条目进行网页搜索。</translation>
        </message>
        <message>
            <source>This shortcut is already taken by another app, so it won’t open Tovanel. Record a different one.</source>
            <comment>Shortcuts settings: warning under the global shortcut while another program holds it</comment>
            <translation>此快捷键已被其他应用占用，因此无法打开 Tovanel。请录制其他快捷键。</translation>
        </message>
        <message>
            <source>Also takes Backspace, Delete, or another ⌘/⌃/⌥ chord.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>也可使用 Backspace、Delete 或其他 ⌘/⌃/⌥ 组合键。</translation>
        </message>
        <message>
            <source>Click a shortcut to change it. Press Backspace while recording to clear one.</source>
            <comment>Shortcuts settings: footer hint</comment>
            <translation>点击快捷键即可更改。录制时按 Backspace 可清除。</translation>
        </message>
        <message>
            <source>On this Wayland desktop they work only while an X11 window has the keyboard.</source>
            <comment>Shortcuts settings: added to the number-shortcuts subtitle in a Wayland session, where these keys are heard over X11 (XWayland) windows only</comment>
            <translation>在此 Wayland 桌面上，只有 X11 窗口拥有键盘时它们才有效。</translation>
        </message>
    </context>
    <context>
        <name>SidePreview</name>
        <message>
            <source>Details</source>
            <extracomment>Side preview footer: what the key cap beside it opens</extracomment>
            <translation>详情</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>Window title of the card beside the popup that previews the pointed item, as window lists name it</extracomment>
            <translation>预览</translation>
        </message>
        <message numerus="yes">
            <source>%n chars</source>
            <extracomment>Side-preview footer: text size in characters; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n 个字符</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n words</source>
            <extracomment>Side-preview footer: text size in words; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n 个词</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n lines</source>
            <extracomment>Side-preview footer: code size in lines; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n 行</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SmartFolderRow</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>未命名</translation>
        </message>
        <message>
            <source>%1 filter</source>
            <extracomment>VoiceOver label for a collection row: '&lt;name&gt; filter'.</extracomment>
            <translation>%1 筛选</translation>
        </message>
        <message>
            <source>%1 items</source>
            <extracomment>VoiceOver value: number of clips in a collection.</extracomment>
            <translation>%1 个条目</translation>
        </message>
    </context>
    <context>
        <name>SpokenKeys</name>
        <message>
            <source>Escape</source>
            <comment>Screen reader: spoken name of the Escape key, glyph or spelled. A KEY NAME, not the verb — screen readers speak key names in the user's language.</comment>
            <translation>Esc 键</translation>
        </message>
        <message>
            <source>Control</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Ctrl 键</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Alt 键</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Shift 键</translation>
        </message>
        <message>
            <source>Super</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>Super 键</translation>
        </message>
        <message>
            <source>Return</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>回车键</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Screen reader: spoken name of the Delete key: the key's name, NOT the delete action.</comment>
            <translation>删除</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>上箭头</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>下箭头</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>左箭头</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>右箭头</translation>
        </message>
    </context>
    <context>
        <name>SpokenLabels</name>
        <message>
            <source>%1: %2</source>
            <comment>Screen reader footer hint joining a verb and its spoken key, e.g. 'Paste: Return'.</comment>
            <translation>%1：%2</translation>
        </message>
        <message>
            <source>Return pastes. Right Arrow shows details. %1 removes. %2 copies. %3 pins or unpins. %4 adds a note.</source>
            <comment>Screen reader hint for a list row: available actions. %1/%2/%3/%4 are spoken delete/copy/pin/note shortcuts.</comment>
            <translation>按 Return 粘贴，按右方向键显示详情。%1 删除，%2 复制，%3 固定或取消固定，%4 添加备注。</translation>
        </message>
        <message>
            <source>just now</source>
            <comment>Screen reader relative time for a clip copied moments ago.</comment>
            <translation>刚刚</translation>
        </message>
        <message>
            <source>from %1</source>
            <comment>Screen reader row label fragment: the app a clip came from. %1 is the app name.</comment>
            <translation>来自 %1</translation>
        </message>
        <message>
            <source>pinned</source>
            <comment>Screen reader row label fragment: the clip is pinned.</comment>
            <translation>已固定</translation>
        </message>
        <message>
            <source>has note</source>
            <comment>Screen reader row label fragment: the clip has a note.</comment>
            <translation>有备注</translation>
        </message>
        <message>
            <source>recognized text available</source>
            <comment>Screen reader row label fragment: an image with OCR text.</comment>
            <translation>含识别出的文字</translation>
        </message>
        <message>
            <source>video</source>
            <comment>Screen reader row label fragment: the file is a movie.</comment>
            <translation>视频</translation>
        </message>
    </context>
    <context>
        <name>StackedIdentityStrip</name>
        <message>
            <source>Add note</source>
            <translation>添加备注</translation>
        </message>
        <message>
            <source>Edit note</source>
            <translation>编辑备注</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>StorageDeletePlan</name>
        <message>
            <source>This can’t be undone.</source>
            <comment>Delete clips confirmation: message when nothing is spared</comment>
            <translation>此操作无法撤销。</translation>
        </message>
        <message numerus="yes">
            <source>%n clips are kept by your keep rules. This can’t be undone.</source>
            <comment>Delete clips confirmation: how many clips of the range the keep rules spare</comment>
            <translation>
                <numerusform>有 %n 个条目因保留规则而保留。此操作无法撤销。</numerusform>
            </translation>
        </message>
        <message>
            <source>No clips match this selection.</source>
            <comment>Delete clips: count line when the selection is empty</comment>
            <translation>没有符合此选择的条目。</translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips.</source>
            <comment>Delete clips: count line</comment>
            <translation>
                <numerusform>将删除 %n 个条目。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips · keeps %1.</source>
            <comment>Delete clips: count line with the clips the keep rules spare</comment>
            <translation>
                <numerusform>将删除 %n 个条目 · 保留 %1 个。</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips?</source>
            <comment>Delete clips confirmation title: images only</comment>
            <translation>
                <numerusform>删除 %n 个图片条目？</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips (%1)?</source>
            <comment>Delete clips confirmation title: images only, with the space freed</comment>
            <translation>
                <numerusform>删除 %n 个图片条目（%1）？</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n non-image clips?</source>
            <comment>Delete clips confirmation title: everything but images</comment>
            <translation>
                <numerusform>删除 %n 个非图片条目？</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n clips?</source>
            <comment>Delete clips confirmation title</comment>
            <translation>
                <numerusform>删除 %n 个条目？</numerusform>
            </translation>
        </message>
        <message>
            <source>Range: %1.</source>
            <comment>Delete clips confirmation: the chosen time range, named by its preset</comment>
            <translation>范围：%1。</translation>
        </message>
        <message>
            <source>Pinned and annotated clips are kept. This can’t be undone.</source>
            <comment>Delete clips confirmation: the pinned and annotated clips stay</comment>
            <translation>已固定和带备注的条目会被保留。此操作无法撤销。</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n clips · %2</source>
            <comment>Delete clips: usage of one kind group (its name, clips, size)</comment>
            <translation>
                <numerusform>%1 · %n 个条目 · %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StorageLimits</name>
        <message>
            <source>Unlimited</source>
            <comment>Storage tab 'Keep up to' picker label: top step meaning no item cap</comment>
            <translation>无限制</translation>
        </message>
        <message>
            <source>%1 items</source>
            <comment>Storage tab 'Keep up to' picker label: the chosen item cap; the value is the localized item count</comment>
            <translation>%1 个条目</translation>
        </message>
        <message>
            <source>Never</source>
            <comment>Storage tab 'Auto-delete after' picker label: top step meaning history is never auto-deleted</comment>
            <translation>永不</translation>
        </message>
        <message>
            <source>1 day</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one day)</comment>
            <translation>1 天</translation>
        </message>
        <message>
            <source>1 week</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one week)</comment>
            <translation>1 周</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, two weeks)</comment>
            <translation>2 周</translation>
        </message>
        <message>
            <source>1 month</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one month)</comment>
            <translation>1 个月</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, three months)</comment>
            <translation>3 个月</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, six months)</comment>
            <translation>6 个月</translation>
        </message>
        <message>
            <source>%1 days</source>
            <comment>Storage tab 'Auto-delete after' retention picker step; %1 is the day count</comment>
            <translation>%1 天</translation>
        </message>
    </context>
    <context>
        <name>StorageSummary</name>
        <message numerus="yes">
            <source>%n items</source>
            <comment>Stored history: how many clips are stored</comment>
            <translation>
                <numerusform>%n 个条目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n items</source>
            <comment>Stored history: clips stored (%1) out of the item limit (%n)</comment>
            <translation>
                <numerusform>%1 / %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2 on disk</source>
            <comment>Stored history: the clip count and the size on disk</comment>
            <translation>%1 · 占用磁盘 %2</translation>
        </message>
    </context>
    <context>
        <name>TargetContextRow</name>
        <message>
            <source>Edit Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>编辑情境…</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has no context yet: opens the context editor to create one.</extracomment>
            <translation>设置情境…</translation>
        </message>
        <message>
            <source>Edit Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has a context, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>编辑情境…（%1）</translation>
        </message>
        <message>
            <source>Set Up Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has no context yet, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>设置情境…（%1）</translation>
        </message>
    </context>
    <context>
        <name>ThemeID</name>
        <message>
            <source>Graphite</source>
            <comment>Settings → Theme picker: name of the Graphite theme (neutral grey palette)</comment>
            <translation>石墨</translation>
        </message>
        <message>
            <source>Quartz</source>
            <comment>Settings → Theme picker: name of the Quartz theme (stock-macOS looking palette)</comment>
            <translation>石英</translation>
        </message>
        <message>
            <source>Arctic</source>
            <comment>Settings → Theme picker: name of the Arctic theme (cool blue palette)</comment>
            <translation>极地</translation>
        </message>
        <message>
            <source>Porcelain</source>
            <comment>Settings → Theme picker: name of the Porcelain theme (light, warm-white palette)</comment>
            <translation>瓷白</translation>
        </message>
        <message>
            <source>Teal</source>
            <comment>Settings → Theme picker: name of the Teal theme (blue-green palette)</comment>
            <translation>青绿</translation>
        </message>
        <message>
            <source>Iris</source>
            <comment>Settings → Theme picker: name of the Iris theme (violet gradient palette)</comment>
            <translation>鸢尾</translation>
        </message>
        <message>
            <source>Ember</source>
            <comment>Settings → Theme picker: name of the Ember theme (warm red-orange palette)</comment>
            <translation>余烬</translation>
        </message>
        <message>
            <source>neutral</source>
            <comment>Settings → Theme picker tagline for the Graphite theme: one-word mood descriptor</comment>
            <translation>中性</translation>
        </message>
        <message>
            <source>native</source>
            <comment>Settings → Theme picker tagline for the Quartz theme: one-word mood descriptor (looks like stock macOS)</comment>
            <translation>原生</translation>
        </message>
        <message>
            <source>cool</source>
            <comment>Settings → Theme picker tagline for the Arctic theme: one-word mood descriptor (cool-toned)</comment>
            <translation>清冷</translation>
        </message>
        <message>
            <source>airy</source>
            <comment>Settings → Theme picker tagline for the Porcelain theme: one-word mood descriptor (light, spacious)</comment>
            <translation>轻盈</translation>
        </message>
        <message>
            <source>fresh</source>
            <comment>Settings → Theme picker tagline for the Teal theme: one-word mood descriptor</comment>
            <translation>清新</translation>
        </message>
        <message>
            <source>expressive</source>
            <comment>Settings → Theme picker tagline for the Iris theme: one-word mood descriptor (bold, vivid gradient)</comment>
            <translation>鲜明</translation>
        </message>
        <message>
            <source>warm</source>
            <comment>Settings → Theme picker tagline for the Ember theme: one-word mood descriptor (warm-toned)</comment>
            <translation>温暖</translation>
        </message>
    </context>
    <context>
        <name>Toast</name>
        <message>
            <source>Undo</source>
            <extracomment>Toast: the button that undoes the last action</extracomment>
            <translation>撤销</translation>
        </message>
    </context>
    <context>
        <name>TypeMenu</name>
        <message>
            <source>All Types</source>
            <extracomment>Type menu: the row that shows every kind</extracomment>
            <translation>所有类型</translation>
        </message>
    </context>
    <context>
        <name>UpdateCheckAnswer</name>
        <message>
            <source>You’re up to date: Tovanel %1 is the newest version.</source>
            <comment>Check now: no newer version</comment>
            <translation>已是最新：Tovanel %1 是最新版本。</translation>
        </message>
        <message>
            <source>Tovanel %1 is available.</source>
            <comment>Check now: a newer version exists; %1 is its version</comment>
            <translation>Tovanel %1 现已推出。</translation>
        </message>
        <message>
            <source>Tovanel could not check for updates. Check your connection and try again later.</source>
            <comment>Check now: the feed could not be read</comment>
            <translation>Tovanel 无法检查更新。请检查网络连接，稍后再试。</translation>
        </message>
        <message>
            <source>Software Update</source>
            <comment>Title of the update check's answer</comment>
            <translation>软件更新</translation>
        </message>
    </context>
    <context>
        <name>WebSearchAction</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Detail (file clip): show the file in the file manager</comment>
            <translation>在文件管理器中显示</translation>
        </message>
        <message>
            <source>Open link</source>
            <comment>Web action verb: open a URL</comment>
            <translation>打开链接</translation>
        </message>
        <message>
            <source>Search web</source>
            <comment>Web action verb: search the web</comment>
            <translation>网页搜索</translation>
        </message>
    </context>
    <context>
        <name>WindowPosition</name>
        <message>
            <source>Last position</source>
            <comment>Settings → General: window-position card — where it last appeared</comment>
            <translation>上次的位置</translation>
        </message>
        <message>
            <source>Centered</source>
            <comment>Settings → General: window-position card — always at the screen's center</comment>
            <translation>居中</translation>
        </message>
        <message>
            <source>Cursor position</source>
            <comment>Settings → General: window-position card — at the mouse pointer</comment>
            <translation>光标位置</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AboutSettingsView</name>
        <message>
            <source>Version %1</source>
            <extracomment>About: the version line; %1 is the version text</extracomment>
            <translation>版本 %1</translation>
        </message>
        <message>
            <source>A fast, keyboard-first clipboard manager for Linux.</source>
            <extracomment>About: the tagline under the version</extracomment>
            <translation>一款快速、以键盘为先的 Linux 剪贴板管理器。</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>About: section title of the update check</extracomment>
            <translation>更新</translation>
        </message>
        <message>
            <source>Check now</source>
            <extracomment>About: the filled button that checks for updates now</extracomment>
            <translation>立即检查</translation>
        </message>
        <message>
            <source>Software Update</source>
            <extracomment>About: row title of the update status</extracomment>
            <translation>软件更新</translation>
        </message>
        <message>
            <source>Check automatically</source>
            <extracomment>About: row title of the automatic update check switch</extracomment>
            <translation>自动检查</translation>
        </message>
        <message>
            <source>Links</source>
            <extracomment>About: section title of the links</extracomment>
            <translation>链接</translation>
        </message>
        <message>
            <source>Website</source>
            <extracomment>About: row title of the website link</extracomment>
            <translation>网站</translation>
        </message>
        <message>
            <source>Copy</source>
            <extracomment>About: copies the support address</extracomment>
            <translation>复制</translation>
        </message>
        <message>
            <source>Email →</source>
            <extracomment>About: writes an email to the support address</extracomment>
            <translation>发送邮件 →</translation>
        </message>
        <message>
            <source>Send feedback</source>
            <extracomment>About: row title of the feedback row; its subtitle is the support address</extracomment>
            <translation>发送反馈</translation>
        </message>
        <message>
            <source>View →</source>
            <extracomment>About: label of the privacy policy and terms links</extracomment>
            <translation>查看 →</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <extracomment>About: row title of the privacy policy link</extracomment>
            <translation>隐私政策</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <extracomment>About: row title of the terms of use link</extracomment>
            <translation>使用条款</translation>
        </message>
        <message>
            <source>Your clipboard history is stored locally on this computer.</source>
            <extracomment>About: the closing note under the links</extracomment>
            <translation>你的剪贴板历史记录存储在本地这台电脑上。</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>About: the copy button's label just after the address was copied</extracomment>
            <translation>已复制</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>About: shown under the links when the desktop has no application for the link just pressed</extracomment>
            <translation>没有应用能打开该链接</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ActionTargets</name>
        <message>
            <source>Pinned</source>
            <extracomment>Toast confirming a clip was pinned.</extracomment>
            <translation>已固定</translation>
        </message>
        <message>
            <source>Unpinned</source>
            <extracomment>Toast confirming a clip was unpinned.</extracomment>
            <translation>已取消固定</translation>
        </message>
        <message numerus="yes">
            <source>Pinned %n clips</source>
            <extracomment>Toast confirming N clips were pinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>已固定 %n 个条目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpinned %n clips</source>
            <extracomment>Toast confirming N clips were unpinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>已取消固定 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Deleted</source>
            <extracomment>Toast confirming a clip was deleted.</extracomment>
            <translation>已删除</translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n clips</source>
            <extracomment>Toast confirming N clips were deleted in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>已删除 %n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Already in %1</source>
            <extracomment>Toast when a bulk 'Add to Collection' changed nothing — every selected clip is already a member. %1 = collection name.</extracomment>
            <translation>已在 %1 中</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>已将 %n 个条目添加到 %1</numerusform>
            </translation>
        </message>
        <message>
            <source>Removed from %1</source>
            <extracomment>Toast: clip removed from a collection. %1 = collection name.</extracomment>
            <translation>已从 %1 中移除</translation>
        </message>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>已添加到 %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AddAppPicker</name>
        <message>
            <source>Every running app is already on the list.</source>
            <extracomment>Add-app picker: shown when there is nothing left to offer</extracomment>
            <translation>所有正在运行的应用都已在列表中。</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Add-app picker: opens the file browser to pick an app that isn't running</extracomment>
            <translation>浏览…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ApplicationChooser</name>
        <message>
            <source>Choose an Application</source>
            <extracomment>Application chooser: the window's title</extracomment>
            <translation>选择应用</translation>
        </message>
        <message>
            <source>Search</source>
            <extracomment>Application chooser: placeholder of the field that narrows the list as one types</extracomment>
            <translation>搜索</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Application chooser: looks for a program or desktop entry outside the installed applications</extracomment>
            <translation>浏览…</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>Application chooser: takes the selected application</extracomment>
            <translation>添加</translation>
        </message>
        <message>
            <source>No matching applications</source>
            <extracomment>Application chooser: the list when nothing matches the typed text</extracomment>
            <translation>没有匹配的应用</translation>
        </message>
        <message>
            <source>Reading the installed applications…</source>
            <translation>正在读取已安装的应用…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupAppsDropdown</name>
        <message>
            <source>Exclude none</source>
            <extracomment>What's-included sheet: clears every excluded application</extracomment>
            <translation>不排除任何应用</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupDestinationSheet</name>
        <message>
            <source>Back Up To</source>
            <extracomment>Backup destination sheet: title</extracomment>
            <translation>备份到</translation>
        </message>
        <message>
            <source>Tovanel manages it</source>
            <extracomment>Settings → Storage automatic backup: destination option — the app's own managed folder</extracomment>
            <translation>由 Tovanel 管理</translation>
        </message>
        <message>
            <source>Custom folder</source>
            <extracomment>Settings → Storage automatic backup: destination option — a user-picked folder</extracomment>
            <translation>自定义文件夹</translation>
        </message>
        <message>
            <source>Backup destination</source>
            <extracomment>Spoken label for the backup destination segmented control</extracomment>
            <translation>备份位置</translation>
        </message>
        <message>
            <source>Choose Folder…</source>
            <extracomment>Backup destination sheet: button that opens the folder chooser</extracomment>
            <translation>选择文件夹…</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup encryption choice: encrypt with a user passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>密码短语</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup encryption choice: no encryption (plaintext archive)</extracomment>
            <translation>无</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Spoken label for the backup encryption segmented control</extracomment>
            <translation>加密</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup sheets: warning shown when the unencrypted (None) option is selected</extracomment>
            <translation>任何拿到此文件的人都能读取你的条目。</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup sheets: secure-field prompt to re-enter the passphrase</extracomment>
            <translation>确认密码短语</translation>
        </message>
        <message>
            <source>Save &amp; Back Up</source>
            <extracomment>Backup destination sheet: primary button — save the destination and run a backup right away</extracomment>
            <translation>保存并备份</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <extracomment>Backup destination sheet: placeholder before a custom folder is picked</extracomment>
            <translation>未选择文件夹</translation>
        </message>
        <message>
            <source>Leave blank to keep the current passphrase.</source>
            <extracomment>Backup destination sheet: hint while a stored passphrase is kept</extracomment>
            <translation>留空则保留当前的密码短语。</translation>
        </message>
        <message>
            <source>Backup saved.</source>
            <extracomment>Backup export sheet: success message after the archive is written</extracomment>
            <translation>备份已保存。</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExclusionsSheet</name>
        <message>
            <source>All except</source>
            <extracomment>What's-included sheet: scope option — back up everything except the checked items</extracomment>
            <translation>除这些以外的全部</translation>
        </message>
        <message>
            <source>Only these</source>
            <extracomment>What's-included sheet: scope option — back up only the checked items</extracomment>
            <translation>仅这些</translation>
        </message>
        <message>
            <source>What’s Included</source>
            <extracomment>What's-included sheet: title</extracomment>
            <translation>备份内容</translation>
        </message>
        <message>
            <source>Choose what automatic backups keep.</source>
            <extracomment>What's-included sheet: subtitle</extracomment>
            <translation>选择自动备份要保留的内容。</translation>
        </message>
        <message>
            <source>Content type backup scope</source>
            <extracomment>What's-included sheet: spoken label of the content type scope</extracomment>
            <translation>内容类型备份范围</translation>
        </message>
        <message>
            <source>Content types</source>
            <extracomment>What's-included sheet: label of the content type section</extracomment>
            <translation>内容类型</translation>
        </message>
        <message>
            <source>Collection backup scope</source>
            <extracomment>What's-included sheet: spoken label of the collection scope</extracomment>
            <translation>合集备份范围</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>What's-included sheet: label of the collection section</extracomment>
            <translation>合集</translation>
        </message>
        <message>
            <source>Apps</source>
            <extracomment>What's-included sheet: label of the source application section</extracomment>
            <translation>应用</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>完成</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExportSheet</name>
        <message>
            <source>Back Up History</source>
            <extracomment>Backup export sheet: window title and heading</extracomment>
            <translation>备份历史记录</translation>
        </message>
        <message>
            <source>The file is encrypted with this passphrase. There’s no way to open it without it — keep it safe.</source>
            <extracomment>Backup export sheet: subtitle while a passphrase is chosen</extracomment>
            <translation>文件将用此密码短语加密。没有它就无法打开文件——请妥善保管。</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup export sheet: encryption option that seals the file with a passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>密码短语</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup export sheet: encryption option that writes the file unencrypted</extracomment>
            <translation>无</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Backup export sheet: spoken label of the encryption control</extracomment>
            <translation>加密</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup export sheet: warning under the encryption control when None is chosen</extracomment>
            <translation>任何拿到此文件的人都能读取你的条目。</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup export sheet: secure-field prompt for typing the passphrase again</extracomment>
            <translation>确认密码短语</translation>
        </message>
        <message>
            <source>Export scope</source>
            <extracomment>Backup export sheet: spoken label of the scope control</extracomment>
            <translation>导出范围</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Backup export sheet: primary button that asks where to save the archive</extracomment>
            <translation>备份…</translation>
        </message>
        <message>
            <source>Backup saved to %1.</source>
            <extracomment>Backup export sheet: status after the archive was written; %1 is its path, the home folder as ~</extracomment>
            <translation>备份已保存到 %1。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupManageSheet</name>
        <message>
            <source>Manage Backups</source>
            <extracomment>Manage backups sheet: title</extracomment>
            <translation>管理备份</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <extracomment>Manage backups sheet: footer button — reveal the backup folder in the file manager</extracomment>
            <translation>在文件管理器中显示</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>完成</translation>
        </message>
        <message>
            <source>The backup couldn’t be deleted.</source>
            <extracomment>Manage backups sheet: failure when an archive can't be removed from disk</extracomment>
            <translation>无法删除该备份。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupRestoreSheet</name>
        <message>
            <source>Restore from Backup</source>
            <extracomment>Backup restore sheet: window title and heading</extracomment>
            <translation>从备份恢复</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>密码短语</translation>
        </message>
        <message>
            <source>Merge</source>
            <extracomment>Backup restore sheet: import-mode segment — add the backup's clips to the existing history</extracomment>
            <translation>合并</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>Backup restore sheet: import-mode segment AND the destructive confirm button — overwrite the whole history</extracomment>
            <translation>替换</translation>
        </message>
        <message>
            <source>Import mode</source>
            <extracomment>VoiceOver label for the backup restore import-mode segmented control</extracomment>
            <translation>导入方式</translation>
        </message>
        <message>
            <source>Replace your entire history?</source>
            <extracomment>Backup restore sheet: title of the confirmation before replacing the history</extracomment>
            <translation>替换全部历史记录？</translation>
        </message>
        <message>
            <source>Everything currently in Tovanel is deleted and replaced by this backup. This can’t be undone.</source>
            <extracomment>Backup restore sheet: message of the confirmation before replacing the history</extracomment>
            <translation>Tovanel 中当前的所有内容将被删除，并替换为此备份。此操作无法撤销。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Adds the backup’s clips to what’s already here.</source>
            <extracomment>Backup restore sheet: subtitle for the Merge mode</extracomment>
            <translation>将备份中的条目添加到现有内容中。</translation>
        </message>
        <message>
            <source>Replaces your entire current history with the backup.</source>
            <extracomment>Backup restore sheet: subtitle for the Replace mode</extracomment>
            <translation>用备份替换当前的全部历史记录。</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup restore sheet: button that dismisses the sheet after a successful restore</extracomment>
            <translation>完成</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>恢复</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>替换…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupScheduler</name>
        <message>
            <source>A backup is already running.</source>
            <translation>已有备份正在运行。</translation>
        </message>
        <message>
            <source>Backups exclude every content type — nothing to back up.</source>
            <translation>所有内容类型都被排除——没有可备份的内容。</translation>
        </message>
        <message>
            <source>Backup couldn’t reach the clipboard store.</source>
            <translation>备份无法访问剪贴板存储。</translation>
        </message>
        <message>
            <source>Backup paused — your collections and contexts are still loading. It’ll run once they finish.</source>
            <translation>备份已暂停——你的合集和情境仍在加载，加载完成后将继续运行。</translation>
        </message>
        <message>
            <source>Backup paused — your collections or contexts couldn’t be read. Relaunch Tovanel to retry.</source>
            <translation>备份已暂停——无法读取你的合集或情境。请重新启动 Tovanel 后重试。</translation>
        </message>
        <message>
            <source>The backup passphrase is missing from the keyring.</source>
            <translation>密钥环中缺少备份密码短语。</translation>
        </message>
        <message>
            <source>The backup key couldn’t be created in the keyring.</source>
            <translation>无法在密钥环中创建备份密钥。</translation>
        </message>
        <message>
            <source>The backup folder isn’t available.</source>
            <translation>备份文件夹不可用。</translation>
        </message>
        <message>
            <source>The backup couldn’t be verified and was discarded. Your existing backups were kept.</source>
            <translation>无法验证备份，已将其丢弃。现有备份均已保留。</translation>
        </message>
        <message>
            <source>The backup was cancelled.</source>
            <translation>备份已取消。</translation>
        </message>
        <message>
            <source>The passphrase couldn’t be saved to the keyring.</source>
            <translation>无法将密码短语保存到密钥环。</translation>
        </message>
        <message>
            <source>Choose a backup folder first.</source>
            <translation>请先选择备份文件夹。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSheet</name>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSnapshotPickerSheet</name>
        <message>
            <source>Restore From Backup</source>
            <extracomment>Snapshot picker sheet: title</extracomment>
            <translation>从备份恢复</translation>
        </message>
        <message>
            <source>Pick a backup to bring back.</source>
            <extracomment>Snapshot picker sheet: subtitle</extracomment>
            <translation>选择要恢复的备份。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupStatusRow</name>
        <message>
            <source>Working…</source>
            <extracomment>Backup sheets: status line while an export or restore runs</extracomment>
            <translation>正在处理…</translation>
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
            <translation>键盘快捷键</translation>
        </message>
        <message>
            <source>All shortcuts</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the control that shows every shortcut group</extracomment>
            <translation>所有快捷键</translation>
        </message>
        <message>
            <source>Press any key to close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: any key closes the card</extracomment>
            <translation>按任意键关闭</translation>
        </message>
        <message>
            <source>Keyboard shortcuts — %1</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet title of every group; the word names the page it was opened from (List, Grid or Details)</extracomment>
            <translation>键盘快捷键 — %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ClearHistoryAlert</name>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Alert title: confirm the destructive Clear-history action</extracomment>
            <translation>清除全部剪贴板历史记录？</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Alert body: warns that Clear History deletes everything, pinned included, irreversibly</extracomment>
            <translation>这将永久删除所有已保存的条目，包括已固定的条目。此操作无法撤销。</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Alert button: confirm deleting all clipboard history (destructive)</extracomment>
            <translation>全部清除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Alert button: dismiss the Clear-history confirmation without clearing</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditing</name>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>已添加到 %1</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a new collection. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>已将 %n 个条目添加到 %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditor</name>
        <message>
            <source>New Collection</source>
            <translation>新建合集</translation>
        </message>
        <message>
            <source>Edit Collection</source>
            <translation>编辑合集</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>删除</translation>
        </message>
        <message>
            <source>Delete collection?</source>
            <translation>删除合集？</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
        <message>
            <source>Simple match</source>
            <translation>简单匹配</translation>
        </message>
        <message>
            <source>Advanced…</source>
            <translation>高级…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ConditionRow</name>
        <message>
            <source>pattern</source>
            <translation>模式</translation>
        </message>
        <message>
            <source>text</source>
            <translation>文本</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ContextEditor</name>
        <message>
            <source>Cancel</source>
            <translation>取消</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>创建</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>保存</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ExcludedAppsModel</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Privacy settings: spoken label of an excluded application's remove button; %1 is its name</extracomment>
            <translation>移除 %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewInfoView</name>
        <message>
            <source>More than %1 items</source>
            <extracomment>File preview window: a folder with more entries than were counted</extracomment>
            <translation>超过 %1 项</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>File preview window: the number of entries in a folder</extracomment>
            <translation>
                <numerusform>%n 个条目</numerusform>
            </translation>
        </message>
        <message>
            <source>Modified %1</source>
            <extracomment>File preview window: when the file was last changed</extracomment>
            <translation>修改于 %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewWindow</name>
        <message>
            <source>Page %1 of %2</source>
            <extracomment>File preview window: the PDF page shown and the number of pages</extracomment>
            <translation>第 %1 页，共 %2 页</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FollowAppScopeSection</name>
        <message>
            <source>In every app</source>
            <extracomment>Follow-app section: mode option, the filter runs in every app</extracomment>
            <translation>在所有应用中</translation>
        </message>
        <message>
            <source>Only in these apps</source>
            <extracomment>Follow-app section: mode option, the filter runs only in the listed apps</extracomment>
            <translation>仅在这些应用中</translation>
        </message>
        <message>
            <source>Which apps the active-app filter runs in</source>
            <extracomment>Follow-app section: spoken label of the mode control</extracomment>
            <translation>当前应用筛选在哪些应用中生效</translation>
        </message>
        <message>
            <source>Apps you've set a context for</source>
            <extracomment>Follow-app section: label above the apps that have a context, shown while the filter is off</extracomment>
            <translation>已设置情境的应用</translation>
        </message>
        <message>
            <source>Show %1 more…</source>
            <extracomment>Follow-app section: unfolds the long list; %1 is the number of hidden apps</extracomment>
            <translation>再显示 %1 个…</translation>
        </message>
        <message>
            <source>Show fewer</source>
            <translation>收起</translation>
        </message>
        <message>
            <source>Add app…</source>
            <extracomment>Follow-app section: opens the add-app picker</extracomment>
            <translation>添加应用…</translation>
        </message>
        <message>
            <source>Remove %1?</source>
            <extracomment>Follow-app section: title of the removal confirmation; %1 is the app's name</extracomment>
            <translation>移除 %1？</translation>
        </message>
        <message>
            <source>Its setup is deleted too. Collections and clips are not touched.</source>
            <extracomment>Follow-app section: message of the removal confirmation</extracomment>
            <translation>它的设置也会被删除。合集和条目不受影响。</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Follow-app section: destructive button of the removal confirmation</extracomment>
            <translation>移除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Follow-app section: cancel button of the removal confirmation</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::GeneralSettingsView</name>
        <message>
            <source>Clipboard</source>
            <extracomment>General settings: section title</extracomment>
            <translation>剪贴板</translation>
        </message>
        <message>
            <source>Capture clipboard history</source>
            <extracomment>General settings: row title of the capture switch</extracomment>
            <translation>记录剪贴板历史</translation>
        </message>
        <message>
            <source>Play sound when copying</source>
            <extracomment>General settings: row title of the copy sound switch</extracomment>
            <translation>复制时播放声音</translation>
        </message>
        <message>
            <source>Play a subtle confirmation when Tovanel detects a new copy.</source>
            <extracomment>General settings: subtitle of the copy sound switch</extracomment>
            <translation>Tovanel 检测到新的复制时，播放轻微的提示音。</translation>
        </message>
        <message>
            <source>↵ copies instead of pasting</source>
            <extracomment>General settings: row title of the switch that makes Return copy the clip instead of pasting it</extracomment>
            <translation>↵ 复制而不粘贴</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>General settings: web search engine choice that turns web search off</extracomment>
            <translation>关</translation>
        </message>
        <message>
            <source>Search the web with</source>
            <extracomment>General settings: row title of the web search engine picker</extracomment>
            <translation>网页搜索引擎</translation>
        </message>
        <message>
            <source>Appearance</source>
            <extracomment>General settings: section title
----------
General settings: row title of the light/dark choice</extracomment>
            <translation>外观</translation>
        </message>
        <message>
            <source>System</source>
            <extracomment>General settings: appearance option that follows the desktop</extracomment>
            <translation>跟随系统</translation>
        </message>
        <message>
            <source>Light</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>浅色</translation>
        </message>
        <message>
            <source>Dark</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>深色</translation>
        </message>
        <message>
            <source>Match the system, or lock to light or dark.</source>
            <extracomment>General settings: subtitle of the light/dark choice</extracomment>
            <translation>跟随系统，或固定为浅色或深色。</translation>
        </message>
        <message>
            <source>Theme</source>
            <extracomment>General settings: row title of the colour theme picker</extracomment>
            <translation>主题</translation>
        </message>
        <message>
            <source>The color palette used across Tovanel.</source>
            <extracomment>General settings: subtitle of the colour theme picker</extracomment>
            <translation>Tovanel 全局使用的配色方案。</translation>
        </message>
        <message>
            <source>Compact</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>紧凑</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>标准</translation>
        </message>
        <message>
            <source>Large</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>大</translation>
        </message>
        <message>
            <source>Interface size</source>
            <extracomment>General settings: row title of the interface size choice</extracomment>
            <translation>界面大小</translation>
        </message>
        <message>
            <source>Scale the popup’s text and rows up or down.</source>
            <extracomment>General settings: subtitle of the interface size choice</extracomment>
            <translation>放大或缩小弹出窗口的文字和行。</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>General settings: list text weight option for the boldest titles</extracomment>
            <translation>粗体</translation>
        </message>
        <message>
            <source>Medium</source>
            <extracomment>General settings: list text weight option</extracomment>
            <translation>中等</translation>
        </message>
        <message>
            <source>Regular</source>
            <extracomment>General settings: list text weight option for the lightest titles</extracomment>
            <translation>常规</translation>
        </message>
        <message>
            <source>List text boldness</source>
            <extracomment>General settings: row title of the clip title weight choice</extracomment>
            <translation>列表文字粗细</translation>
        </message>
        <message>
            <source>How bold clip titles appear in the popup.</source>
            <extracomment>General settings: subtitle of the clip title weight choice</extracomment>
            <translation>弹出窗口中条目标题的粗细。</translation>
        </message>
        <message>
            <source>Reset to default</source>
            <extracomment>General settings: button that restores the popup's default size and position</extracomment>
            <translation>恢复默认</translation>
        </message>
        <message>
            <source>Window size and position</source>
            <extracomment>General settings: row title of the popup layout reset</extracomment>
            <translation>窗口大小和位置</translation>
        </message>
        <message>
            <source>Drag the edges to resize, the search bar to move. Tovanel remembers both.</source>
            <extracomment>General settings: subtitle of the popup layout reset</extracomment>
            <translation>拖动边缘可调整大小，拖动搜索栏可移动窗口。Tovanel 会记住两者。</translation>
        </message>
        <message>
            <source>Reduce transparency</source>
            <extracomment>General settings: row title of the solid backgrounds switch</extracomment>
            <translation>降低透明度</translation>
        </message>
        <message>
            <source>Use solid surfaces instead of frosted glass.</source>
            <extracomment>General settings: subtitle of the solid backgrounds switch</extracomment>
            <translation>使用不透明背景代替磨砂玻璃效果。</translation>
        </message>
        <message>
            <source>Show side preview</source>
            <extracomment>General settings: row title of the side preview switch</extracomment>
            <translation>显示侧边预览</translation>
        </message>
        <message>
            <source>Float a preview of the highlighted clip beside the list. → still opens the details page.</source>
            <extracomment>General settings: subtitle of the side preview switch</extracomment>
            <translation>在列表旁显示高亮条目的预览。→ 仍可打开详情页。</translation>
        </message>
        <message>
            <source>Grid view for images, files &amp; colors</source>
            <extracomment>General settings: row title of the grid view switch</extracomment>
            <translation>以网格显示图片、文件和颜色</translation>
        </message>
        <message>
            <source>Show these types as a grid of tiles when filtered. Also togglable from the filter bar.</source>
            <extracomment>General settings: subtitle of the grid view switch</extracomment>
            <translation>筛选这些类型时以网格形式显示。也可以在筛选栏中切换。</translation>
        </message>
        <message>
            <source>Larger thumbnails</source>
            <extracomment>General settings: row title of the larger thumbnails switch</extracomment>
            <translation>较大的缩略图</translation>
        </message>
        <message>
            <source>Give image and previewable file rows a larger preview when shown as a list.</source>
            <extracomment>General settings: subtitle of the larger thumbnails switch</extracomment>
            <translation>以列表显示时，为图片和可预览的文件行显示更大的预览。</translation>
        </message>
        <message>
            <source>Hide type icons</source>
            <extracomment>General settings: row title of the type icons switch</extracomment>
            <translation>隐藏类型图标</translation>
        </message>
        <message>
            <source>Remove the small icon from text, link, and code clips.</source>
            <extracomment>General settings: subtitle of the type icons switch</extracomment>
            <translation>移除文本、链接和代码条目上的小图标。</translation>
        </message>
        <message>
            <source>Show collection markers</source>
            <extracomment>General settings: row title of the collection markers switch</extracomment>
            <translation>显示合集标记</translation>
        </message>
        <message>
            <source>Tints each clip's top-left corner with its collection's color.</source>
            <extracomment>General settings: subtitle of the collection markers switch</extracomment>
            <translation>用合集的颜色为每个条目的左上角着色。</translation>
        </message>
        <message>
            <source>Launch behavior</source>
            <extracomment>General settings: section title</extracomment>
            <translation>启动行为</translation>
        </message>
        <message>
            <source>Show window at</source>
            <extracomment>General settings: label above the three cards that choose where the popup opens</extracomment>
            <translation>窗口显示位置</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <extracomment>General settings: row title of the switch that opens the popup on the active app's clips</extracomment>
            <translation>按当前应用筛选</translation>
        </message>
        <message>
            <source>Opens on that app’s clips, or its context if you’ve set one.</source>
            <extracomment>General settings: subtitle of the follow-app switch</extracomment>
            <translation>打开时显示该应用的条目，若已设置情境则显示其情境。</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <extracomment>General settings: row title of the start-at-login switch</extracomment>
            <translation>登录时启动</translation>
        </message>
        <message>
            <source>Start Tovanel automatically when you log in.</source>
            <extracomment>General settings: subtitle of the start-at-login switch</extracomment>
            <translation>登录时自动启动 Tovanel。</translation>
        </message>
        <message>
            <source>Show tray icon</source>
            <extracomment>General settings: row title of the tray icon switch</extracomment>
            <translation>显示托盘图标</translation>
        </message>
        <message>
            <source>Language &amp; Input</source>
            <extracomment>General settings: section title</extracomment>
            <translation>语言与输入</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>General settings: row title of the interface language picker</extracomment>
            <translation>语言</translation>
        </message>
        <message>
            <source>Changes apply after you relaunch Tovanel.</source>
            <extracomment>General settings: subtitle of the interface language picker</extracomment>
            <translation>重新启动 Tovanel 后更改生效。</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <extracomment>General settings: button that restarts Tovanel in the chosen language</extracomment>
            <translation>重新启动</translation>
        </message>
        <message>
            <source>Relaunch to apply</source>
            <extracomment>General settings: row shown after the language was changed, with the Relaunch button</extracomment>
            <translation>重新启动以应用</translation>
        </message>
        <message>
            <source>Search while converting text</source>
            <extracomment>General settings: row title of the switch that searches while an input method composes</extracomment>
            <translation>输入法转换时即搜索</translation>
        </message>
        <message>
            <source>Results update as you type with an input method, before the conversion is confirmed.</source>
            <extracomment>General settings: subtitle of the input method search switch</extracomment>
            <translation>使用输入法输入时，在确认转换前结果就会随输入更新。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HistoryWriteRefusal</name>
        <message>
            <source>Tovanel can’t save new copies</source>
            <extracomment>Title of the desktop notification shown when Tovanel cannot write its history</extracomment>
            <translation>Tovanel 无法保存新复制的内容</translation>
        </message>
        <message>
            <source>The folder %1 is read-only. Your history is shown as it was; new copies are kept until Tovanel can write there again, and are lost if it quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, which cannot be written</extracomment>
            <translation>文件夹 %1 是只读的。你的历史记录按原样显示；新复制的内容会保留到 Tovanel 能再次写入时，如果在此之前退出，这些内容将丢失。</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Your history is shown as it was; new copies are kept until there is room again, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, whose disk has no room left</extracomment>
            <translation>%1 所在的磁盘已满。你的历史记录按原样显示；新复制的内容会保留到再次有空间时，如果在此之前退出 Tovanel，这些内容将丢失。</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history in %1. Your history is shown as it was; new copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, where the history cannot be written for another reason</extracomment>
            <translation>Tovanel 无法在 %1 中写入其历史记录。你的历史记录按原样显示；新复制的内容会保留到可以写入时，如果在此之前退出 Tovanel，这些内容将丢失。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HotKeyRecorder</name>
        <message>
            <source>Press shortcut · Backspace clears · Esc cancels</source>
            <extracomment>Global shortcut recorder while armed: what to press</extracomment>
            <translation>按下快捷键 · Backspace 清除 · Esc 取消</translation>
        </message>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>请按下快捷键…</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>未设置</translation>
        </message>
        <message>
            <source>Open clipboard history</source>
            <extracomment>Spoken name of the global shortcut recorder outside a settings row</extracomment>
            <translation>打开剪贴板历史记录</translation>
        </message>
        <message>
            <source>Press shortcut · Esc cancels · required without a tray</source>
            <extracomment>Global shortcut recorder while armed on a desktop without a tray: the shortcut is the way to open Tovanel there, so Backspace does not remove it</extracomment>
            <translation>按下快捷键 · Esc 取消 · 无托盘时必需</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ImageTextRecognition</name>
        <message>
            <source>Couldn’t load image</source>
            <extracomment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</extracomment>
            <translation>无法加载图片</translation>
        </message>
        <message>
            <source>No text found</source>
            <extracomment>Toast after on-demand OCR finds no legible text in an image.</extracomment>
            <translation>未找到文字</translation>
        </message>
    </context>
    <context>
        <name>tovanel::InlineNoteField</name>
        <message>
            <source>Add note…</source>
            <comment>Inline note field placeholder</comment>
            <translation>添加备注…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::KeepCollectionsPopover</name>
        <message>
            <source>Keep all</source>
            <extracomment>Keep collections pop-up: checks every collection</extracomment>
            <translation>全部保留</translation>
        </message>
        <message>
            <source>Keep none</source>
            <extracomment>Keep collections pop-up: unchecks every collection</extracomment>
            <translation>全部取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ListRowPresenter</name>
        <message>
            <source>Pinned</source>
            <comment>List section header for pinned clips.</comment>
            <translation>已固定</translation>
        </message>
        <message>
            <source>Recent</source>
            <comment>List section header for recent (non-pinned) clips.</comment>
            <translation>最近</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingView</name>
        <message>
            <source>Launch at login</source>
            <extracomment>Welcome window: title of the launch-at-login card</extracomment>
            <translation>登录时启动</translation>
        </message>
        <message>
            <source>Keep your clipboard history running in the background.</source>
            <extracomment>Welcome window: subtitle of the launch-at-login card</extracomment>
            <translation>让剪贴板历史记录在后台持续运行。</translation>
        </message>
        <message>
            <source>Open your history anywhere</source>
            <extracomment>Welcome window: the hot-key card's title</extracomment>
            <translation>随时随地打开历史记录</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle</extracomment>
            <translation>按下此快捷键打开 Tovanel，点击即可更改。</translation>
        </message>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Welcome window: headline (also the window's title)</extracomment>
            <translation>欢迎使用 Tovanel</translation>
        </message>
        <message>
            <source>Your clipboard history, a keystroke away.</source>
            <extracomment>Welcome window: tagline under the headline</extracomment>
            <translation>你的剪贴板历史记录，一键即达。</translation>
        </message>
        <message>
            <source>Your clipboard history is stored on this computer.</source>
            <extracomment>Welcome window: privacy note, first line</extracomment>
            <translation>你的剪贴板历史记录存储在这台电脑上。</translation>
        </message>
        <message>
            <source>Passwords and sensitive copies are skipped automatically.</source>
            <extracomment>Welcome window: privacy note, second line</extracomment>
            <translation>密码和敏感内容会被自动跳过。</translation>
        </message>
        <message>
            <source>Pasting works</source>
            <extracomment>Welcome window: paste card title when the X server lets Tovanel type the paste keys</extracomment>
            <translation>粘贴可用</translation>
        </message>
        <message>
            <source>Tovanel can paste straight into the app you’re using.</source>
            <extracomment>Welcome window: paste card subtitle when pasting works</extracomment>
            <translation>Tovanel 可以直接粘贴到你正在使用的应用中。</translation>
        </message>
        <message>
            <source>Start using Tovanel</source>
            <extracomment>Welcome window: final button when pasting works</extracomment>
            <translation>开始使用 Tovanel</translation>
        </message>
        <message>
            <source>Enable paste</source>
            <extracomment>Welcome window: paste card title when pasting cannot type keys on this desktop</extracomment>
            <translation>启用粘贴</translation>
        </message>
        <message>
            <source>Tovanel types ⌘V to paste for you, which needs an X server with the XTest extension. Without it, items still copy — you’d just paste them yourself with ⌘V.</source>
            <extracomment>Welcome window: paste card subtitle when pasting cannot type keys; ⌘V is shown in the desktop's words</extracomment>
            <translation>Tovanel 会替你按下 ⌘V 来粘贴，这需要带有 XTest 扩展的 X 服务器。没有它，条目仍会被复制，只需你自己按 ⌘V 粘贴。</translation>
        </message>
        <message>
            <source>Grant…</source>
            <extracomment>Welcome window: the button that asks for the paste permission</extracomment>
            <translation>授权…</translation>
        </message>
        <message>
            <source>Continue without paste</source>
            <extracomment>Welcome window: final button while pasting cannot type keys</extracomment>
            <translation>不使用粘贴继续</translation>
        </message>
        <message>
            <source>This desktop has no tray: running tovanel again opens Tovanel.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray while the hot key is taken; "tovanel" is the command that starts Tovanel</extracomment>
            <translation>此桌面没有托盘：再次运行 tovanel 即可打开 Tovanel。</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel, and so does running tovanel again. Click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray; "tovanel" is the command</extracomment>
            <translation>此桌面没有托盘：按下此快捷键或再次运行 tovanel 都能打开 Tovanel。点击即可更改。</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel over X11 windows, and so does running tovanel again. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a tray and without a shortcuts portal; "tovanel" is the command that starts Tovanel, %1 the command to bind, keep both verbatim</extracomment>
            <translation>此桌面没有托盘：此快捷键在 X11 窗口上打开 Tovanel，再次运行 tovanel 也能打开。若要在任何地方打开 Tovanel，请在桌面的键盘设置中将“%1”绑定到某个按键。</translation>
        </message>
        <message>
            <source>This time your clipboard history is kept in memory only: unlock the keyring and restart Tovanel to keep it.</source>
            <extracomment>Welcome window: privacy note, first line, when the keyring gave no keys: nothing is saved this run</extracomment>
            <translation>这次你的剪贴板历史仅保存在内存中：要保留它，请解锁密钥环并重新启动 Tovanel。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingWindowController</name>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Title of the first-run window (the same text is its headline)</extracomment>
            <translation>欢迎使用 Tovanel</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupActions</name>
        <message>
            <source>Copy cancelled — selection changed</source>
            <extracomment>Toast: the marks changed while a copy of several clips loaded its images, so nothing was copied.</extracomment>
            <translation>复制已取消——选择已更改</translation>
        </message>
        <message>
            <source>Paste cancelled</source>
            <extracomment>Toast: the popup closed or another paste ran while a paste of several clips was prepared.</extracomment>
            <translation>粘贴已取消</translation>
        </message>
        <message>
            <source>Nothing to paste</source>
            <extracomment>Toast: the marked clips gave nothing that could be pasted.</extracomment>
            <translation>没有可粘贴的内容</translation>
        </message>
        <message>
            <source>Text copied</source>
            <extracomment>Toast after one image clip was copied as its recognised text.</extracomment>
            <translation>已复制文字</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Toast after one clip was copied.</extracomment>
            <translation>已复制</translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips</source>
            <extracomment>Toast after several clips were copied. %n = count.</extracomment>
            <translation>
                <numerusform>已复制 %n 个条目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips — %1 images as text</source>
            <extracomment>Toast after several clips were copied, some images as their recognised text. %n = clips, %1 = images.</extracomment>
            <translation>
                <numerusform>已复制 %n 个条目——其中 %1 张图片以文字形式复制</numerusform>
            </translation>
        </message>
        <message>
            <source>Nothing to copy</source>
            <extracomment>Toast: the clips to copy gave nothing to write.</extracomment>
            <translation>没有可复制的内容</translation>
        </message>
        <message numerus="yes">
            <source>Copying %n clips…</source>
            <extracomment>Toast while the images of several clips load for a copy or paste. %n = count.</extracomment>
            <translation>
                <numerusform>正在复制 %n 个条目…</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupHost</name>
        <message>
            <source>Tovanel’s shortcut is unavailable</source>
            <extracomment>Alert title (launch hotkey conflict, no fallback): the saved global shortcut is taken</extracomment>
            <translation>Tovanel 的快捷键不可用</translation>
        </message>
        <message>
            <source>Another app or macOS is already using %1. Until you record a different shortcut, Tovanel has no global shortcut — the menu bar icon still opens it.</source>
            <extracomment>Alert (launch hotkey conflict, no fallback): informative text. The interpolated value is the conflicting shortcut combo, e.g. ⌥Space</extracomment>
            <translation>其他应用或桌面已在使用 %1。在你录制其他快捷键之前，Tovanel 没有全局快捷键——仍可通过托盘图标打开。</translation>
        </message>
        <message>
            <source>Record New Shortcut…</source>
            <extracomment>Alert button (launch hotkey conflict): jump to Settings → Shortcuts to rebind</extracomment>
            <translation>录制新快捷键…</translation>
        </message>
        <message>
            <source>Later</source>
            <extracomment>Alert button (launch hotkey conflict): dismiss without recording a new shortcut</extracomment>
            <translation>稍后</translation>
        </message>
        <message>
            <source>That shortcut is unavailable</source>
            <extracomment>Alert title (hotkey rebind rejected): the newly recorded combo is taken</extracomment>
            <translation>该快捷键不可用</translation>
        </message>
        <message>
            <source>Another app or macOS is already using it. Tovanel kept your previous shortcut.</source>
            <extracomment>Alert (hotkey rebind rejected): informative text — the new combo was taken, so the old one was restored</extracomment>
            <translation>其他应用或桌面已在使用它。Tovanel 保留了你之前的快捷键。</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>Alert button: acknowledge the hotkey-unavailable notice</extracomment>
            <translation>确定</translation>
        </message>
        <message>
            <source>Another app or the desktop is already using %1. Until you record a different shortcut, Tovanel has no global shortcut, and this desktop has no tray — run tovanel again to open it.</source>
            <extracomment>Alert (launch hotkey conflict) on a desktop without a tray: informative text. %1 is the conflicting shortcut, e.g. Alt+Space; "tovanel" is the command that starts Tovanel and stays as it is</extracomment>
            <translation>其他应用或桌面已在使用 %1。在你录制其他快捷键之前，Tovanel 没有全局快捷键，而此桌面也没有托盘——再次运行 tovanel 即可打开。</translation>
        </message>
        <message>
            <source>Your desktop took the paste keys %1</source>
            <extracomment>Alert title: Tovanel's own paste keys ran a shortcut of the desktop instead of reaching the window. %1 is the chord, e.g. Ctrl+Shift+V</extracomment>
            <translation>桌面截获了粘贴按键 %1</translation>
        </message>
        <message>
            <source>Tovanel pasted with %1, but your desktop runs “%2” for that chord, so the window got nothing. The item is on the clipboard. Bind the command to a chord no application pastes with, such as Super+Shift+V.</source>
            <extracomment>Alert: informative text. %1 is the chord Tovanel typed to paste (e.g. Ctrl+Shift+V), %2 the command the desktop runs for that chord (e.g. tovanel --toggle)</extracomment>
            <translation>Tovanel 用 %1 粘贴，但桌面为该组合键运行了“%2”，所以窗口什么也没收到。该条目已在剪贴板上。请将此命令绑定到没有任何应用用来粘贴的组合键，例如 Super+Shift+V。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearch</name>
        <message>
            <source>Switch to another app first — this filters by the app you'll paste into</source>
            <extracomment>Toast when the app-filter shortcut fires before Tovanel has seen any paste-target app (fresh launch, popup opened over no regular app).</extracomment>
            <translation>请先切换到其他应用——此操作按你要粘贴到的应用进行筛选</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearchContent</name>
        <message>
            <source>Search clipboard…</source>
            <translation>搜索剪贴板…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupShortcutRecorder</name>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>请按下快捷键…</translation>
        </message>
        <message>
            <source>Press keys · Backspace clears</source>
            <translation>按下按键 · Backspace 清除</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>未设置</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupToasts</name>
        <message>
            <source>Restoring a backup — try again in a moment.</source>
            <extracomment>Toast when a collection/context edit is refused because a backup restore is running</extracomment>
            <translation>正在恢复备份——请稍后再试。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PrivacySettingsView</name>
        <message>
            <source>Tovanel automatically skips passwords, one-time codes, and other content apps mark as sensitive — none of it is ever recorded.</source>
            <extracomment>Privacy settings: footnote under the Safety card</extracomment>
            <translation>Tovanel 会自动跳过密码、一次性验证码以及其他应用标记为敏感的内容——这些内容从不会被记录。</translation>
        </message>
        <message>
            <source>Excluded apps</source>
            <extracomment>Privacy settings: header of the excluded applications</extracomment>
            <translation>排除的应用</translation>
        </message>
        <message>
            <source>No excluded apps.</source>
            <extracomment>Privacy settings: the excluded applications' well when it is empty</extracomment>
            <translation>没有排除的应用。</translation>
        </message>
        <message>
            <source>Add Application…</source>
            <extracomment>Privacy settings: button that chooses an application to exclude</extracomment>
            <translation>添加应用…</translation>
        </message>
        <message>
            <source>Tovanel never records anything copied while these apps are active.</source>
            <extracomment>Privacy settings: caption under the excluded applications</extracomment>
            <translation>这些应用处于活动状态时，Tovanel 不会记录任何复制的内容。</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Privacy settings: confirmation button that leaves the lock wipe off</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::SaveCommand</name>
        <message>
            <source>Nothing to save</source>
            <translation>没有可保存的内容</translation>
        </message>
        <message>
            <source>Couldn't save the file</source>
            <translation>无法保存文件</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips</source>
            <extracomment>Folder save: the dialog's default button</extracomment>
            <translation>
                <numerusform>保存 %n 个条目</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %1 of %n files</source>
            <extracomment>Folder save: %1 files of %n were saved</extracomment>
            <translation>
                <numerusform>已保存 %1 个文件（共 %n 个）</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %n files</source>
            <extracomment>Folder save: every clip was saved</extracomment>
            <translation>
                <numerusform>已保存 %n 个文件</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <extracomment>Toast after saving one clip to a file; %1 is the file's path, the home folder written ~</extracomment>
            <translation>已保存到 %1</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Files</source>
            <extracomment>Folder save of the files of one clip that holds several: the dialog's default button</extracomment>
            <translation>
                <numerusform>保存 %n 个文件</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::SettingsWindowController</name>
        <message>
            <source>Tovanel Settings</source>
            <extracomment>Settings window title</extracomment>
            <translation>Tovanel 设置</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShareCommand</name>
        <message>
            <source>Nothing to share</source>
            <translation>没有可分享的内容</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShortcutsSettingsView</name>
        <message>
            <source>Reset shortcuts</source>
            <extracomment>Shortcuts settings: footer button that brings every popup shortcut back to its default</extracomment>
            <translation>重置快捷键</translation>
        </message>
        <message>
            <source>Reset all shortcuts?</source>
            <extracomment>Shortcuts settings: reset confirmation title</extracomment>
            <translation>重置所有快捷键？</translation>
        </message>
        <message>
            <source>Every shortcut returns to its default.</source>
            <extracomment>Shortcuts settings: reset confirmation message</extracomment>
            <translation>所有快捷键都将恢复为默认值。</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>Shortcuts settings: reset confirmation button</extracomment>
            <translation>重置</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Shortcuts settings: reset confirmation button that changes nothing</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StatusMenu</name>
        <message>
            <source>Open Tovanel</source>
            <extracomment>Status-bar menu: reveal the popup</extracomment>
            <translation>打开 Tovanel</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Status-bar menu: toggle the mode that keeps the popup floating on top of other windows and open through clicks/pastes until explicitly closed</extracomment>
            <translation>窗口置顶</translation>
        </message>
        <message>
            <source>Settings…</source>
            <extracomment>Status-bar menu: open Settings</extracomment>
            <translation>设置…</translation>
        </message>
        <message>
            <source>Pause Capture</source>
            <extracomment>Status-bar menu: stop watching the clipboard</extracomment>
            <translation>暂停记录</translation>
        </message>
        <message>
            <source>Resume Capture</source>
            <extracomment>Status-bar menu: start watching the clipboard again</extracomment>
            <translation>恢复记录</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <extracomment>Status-bar menu: delete all clips</extracomment>
            <translation>清除历史记录…</translation>
        </message>
        <message>
            <source>Quit Tovanel</source>
            <extracomment>Status-bar menu: quit the app</extracomment>
            <translation>退出 Tovanel</translation>
        </message>
        <message>
            <source>Tovanel (paused)</source>
            <extracomment>Screen reader description of the tray icon while capture is paused. Keep the brand name Tovanel.</extracomment>
            <translation>Tovanel（已暂停）</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageAutoBackupSection</name>
        <message>
            <source>Choose a folder for Tovanel’s automatic backups.</source>
            <extracomment>Backup destination sheet: caption of the dialog that picks the backup folder</extracomment>
            <translation>为 Tovanel 的自动备份选择一个文件夹。</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: title of the automatic backup switch</extracomment>
            <translation>自动备份</translation>
        </message>
        <message>
            <source>Backs up your history on a schedule.</source>
            <extracomment>Storage settings: subtitle of the automatic backup switch</extracomment>
            <translation>按计划备份你的历史记录。</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Storage settings: button that opens the backup destination sheet</extracomment>
            <translation>更改…</translation>
        </message>
        <message>
            <source>Back up to</source>
            <extracomment>Storage settings: title of the automatic backup destination row</extracomment>
            <translation>备份到</translation>
        </message>
        <message>
            <source>Frequency</source>
            <extracomment>Storage settings: title of the automatic backup frequency row</extracomment>
            <translation>频率</translation>
        </message>
        <message>
            <source>Every</source>
            <extracomment>Storage settings: spoken label of the custom backup interval field
----------
Storage settings: title of the custom backup interval row</extracomment>
            <translation>间隔</translation>
        </message>
        <message>
            <source>Hours</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>小时</translation>
        </message>
        <message>
            <source>Days</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>天</translation>
        </message>
        <message>
            <source>Keep</source>
            <extracomment>Storage settings: title of the row that chooses how many automatic backups are kept</extracomment>
            <translation>保留数量</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Storage settings: button that opens the what's-included sheet of automatic backups</extracomment>
            <translation>编辑…</translation>
        </message>
        <message>
            <source>What’s included</source>
            <extracomment>Storage settings: title of the row that says what automatic backups include</extracomment>
            <translation>备份内容</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that opens the picker of kept automatic backups</extracomment>
            <translation>恢复…</translation>
        </message>
        <message>
            <source>Restore from backup</source>
            <extracomment>Storage settings: title of the row that restores a kept automatic backup</extracomment>
            <translation>从备份恢复</translation>
        </message>
        <message>
            <source>Pick one of the kept backups to bring back.</source>
            <extracomment>Storage settings: subtitle of the row that restores a kept automatic backup</extracomment>
            <translation>从保留的备份中选择一个进行恢复。</translation>
        </message>
        <message>
            <source>Manage…</source>
            <extracomment>Storage settings: button that opens the list of automatic backups</extracomment>
            <translation>管理…</translation>
        </message>
        <message>
            <source>Back Up Now</source>
            <extracomment>Storage settings: button that runs an automatic backup at once</extracomment>
            <translation>立即备份</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageBackupSection</name>
        <message>
            <source>Tovanel backup (*.tovanelbak)</source>
            <extracomment>Backup export: the save dialog's filter of archives</extracomment>
            <translation>Tovanel 备份（*.tovanelbak）</translation>
        </message>
        <message>
            <source>Choose a Tovanel backup (.tovanelbak) to restore.</source>
            <extracomment>Backup restore: caption of the dialog that picks an archive</extracomment>
            <translation>选择要恢复的 Tovanel 备份（.tovanelbak）。</translation>
        </message>
        <message>
            <source>Tovanel backup (%1)</source>
            <extracomment>Backup restore: the open dialog's filter of archives</extracomment>
            <translation>Tovanel 备份（%1）</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Storage settings: button that opens the backup export sheet</extracomment>
            <translation>备份…</translation>
        </message>
        <message>
            <source>Back up history</source>
            <extracomment>Storage settings: row title of the manual backup</extracomment>
            <translation>备份历史记录</translation>
        </message>
        <message>
            <source>Save an encrypted copy of your clips to a file.</source>
            <extracomment>Storage settings: row subtitle of the manual backup</extracomment>
            <translation>将条目的加密副本保存到文件。</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that picks an archive to restore</extracomment>
            <translation>恢复…</translation>
        </message>
        <message>
            <source>Restore from a backup</source>
            <extracomment>Storage settings: row title of the restore from an archive</extracomment>
            <translation>从备份恢复</translation>
        </message>
        <message>
            <source>Add a backup’s clips to this computer, or replace what’s here.</source>
            <extracomment>Storage settings: row subtitle of the restore from an archive</extracomment>
            <translation>将备份中的条目添加到这台电脑，或替换现有内容。</translation>
        </message>
        <message>
            <source>Backup needs Tovanel’s standard storage engine, which isn’t active right now — Tovanel is running on its fallback store. Relaunch to try again.</source>
            <extracomment>Storage settings: notice under the backup rows while the history runs on the fallback store</extracomment>
            <translation>备份需要 Tovanel 的标准存储引擎，但它当前未启用，Tovanel 正在使用备用存储运行。请重新启动后再试。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageDeleteSection</name>
        <message>
            <source>Delete clips from</source>
            <extracomment>Delete clips: row title of the time range picker</extracomment>
            <translation>删除以下时间的条目</translation>
        </message>
        <message>
            <source>Only delete</source>
            <extracomment>Delete clips: row title of the kind group choice</extracomment>
            <translation>仅删除</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips</source>
            <extracomment>Delete clips: row title of the switch that spares pinned and annotated clips</extracomment>
            <translation>保留已固定和带备注的条目</translation>
        </message>
        <message>
            <source>Spared even when they fall inside the range.</source>
            <extracomment>Delete clips: subtitle of the switch that spares pinned and annotated clips</extracomment>
            <translation>即使在范围内也会保留。</translation>
        </message>
        <message>
            <source>From</source>
            <extracomment>Delete clips: label of the first moment of a custom range</extracomment>
            <translation>从</translation>
        </message>
        <message>
            <source>To</source>
            <extracomment>Delete clips: label of the last moment of a custom range</extracomment>
            <translation>到</translation>
        </message>
        <message>
            <source>Delete…</source>
            <extracomment>Delete clips: the button that asks to delete the chosen clips</extracomment>
            <translation>删除…</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>Delete clips confirmation: the button that deletes</extracomment>
            <translation>删除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Delete clips confirmation: the button that closes it without deleting</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageKeepCollectionsList</name>
        <message>
            <source>Keep collections</source>
            <extracomment>Delete clips: row title of the collections a deletion spares</extracomment>
            <translation>保留合集</translation>
        </message>
        <message>
            <source>Clips matching a checked collection are spared.</source>
            <extracomment>Delete clips: subtitle of the collections a deletion spares</extracomment>
            <translation>符合所勾选合集的条目会被保留。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageSettingsView</name>
        <message>
            <source>Delete clips</source>
            <extracomment>Storage settings: section title of the deletion by time range and kind</extracomment>
            <translation>删除条目</translation>
        </message>
        <message>
            <source>Clearing history can’t be undone.</source>
            <extracomment>Storage settings: caption under the deletion card</extracomment>
            <translation>清除历史记录后无法撤销。</translation>
        </message>
        <message>
            <source>Backup</source>
            <extracomment>Storage settings: section title of the manual backup and restore</extracomment>
            <translation>备份</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: section title of the automatic backups</extracomment>
            <translation>自动备份</translation>
        </message>
        <message>
            <source>Limits</source>
            <extracomment>Storage settings: section title of the history limits</extracomment>
            <translation>限制</translation>
        </message>
        <message>
            <source>Keep up to</source>
            <extracomment>Storage settings: row title of the item limit</extracomment>
            <translation>最多保留</translation>
        </message>
        <message>
            <source>Past the limit, the oldest clips drop off.</source>
            <extracomment>Storage settings: subtitle of the item limit</extracomment>
            <translation>超出限制时，最旧的条目会被删除。</translation>
        </message>
        <message>
            <source>Auto-delete after</source>
            <extracomment>Storage settings: row title of the age limit</extracomment>
            <translation>自动删除时间</translation>
        </message>
        <message>
            <source>Clips older than this are removed.</source>
            <extracomment>Storage settings: subtitle of the age limit</extracomment>
            <translation>早于此时间的条目会被删除。</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips forever</source>
            <extracomment>Storage settings: row title of the switch that exempts pinned, annotated and collected clips</extracomment>
            <translation>始终保留已固定和带备注的条目</translation>
        </message>
        <message>
            <source>Pinned clips, annotated clips, and clips in a manual collection are never auto-deleted, even past the limits above.</source>
            <extracomment>Storage settings: subtitle of the keep-forever switch</extracomment>
            <translation>已固定、带备注及手动合集中的条目即使超出上述限制，也不会被自动删除。</translation>
        </message>
        <message>
            <source>Stored history</source>
            <extracomment>Storage settings: section title of the stored clips and their size</extracomment>
            <translation>已存储的历史记录</translation>
        </message>
        <message>
            <source>Clear all…</source>
            <extracomment>Storage settings: the button that empties the whole history (asks first)</extracomment>
            <translation>全部清除…</translation>
        </message>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Clear all confirmation: title</extracomment>
            <translation>清除全部剪贴板历史记录？</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Clear all confirmation: message</extracomment>
            <translation>这将永久删除所有已保存的条目，包括已固定的条目。此操作无法撤销。</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Clear all confirmation: the button that empties the history</extracomment>
            <translation>全部清除</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Clear all confirmation: the button that closes it and changes nothing</extracomment>
            <translation>取消</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageStartup</name>
        <message>
            <source>Tovanel can’t use the keyring</source>
            <extracomment>Title of the desktop notification shown when the keyring cannot give Tovanel its storage keys.</extracomment>
            <translation>Tovanel 无法使用密钥环</translation>
        </message>
        <message>
            <source>Your clipboard history is kept in memory only and is lost when Tovanel quits. Unlock or start the keyring, then restart Tovanel.</source>
            <extracomment>Body of the keyring notification when the history cannot be saved at all in this session.</extracomment>
            <translation>你的剪贴板历史记录仅保存在内存中，退出 Tovanel 后将会丢失。请解锁或启动密钥环，然后重新启动 Tovanel。</translation>
        </message>
        <message>
            <source>Your clipboard history is kept without its database for now. Unlock or start the keyring, then restart Tovanel.</source>
            <translation>你的剪贴板历史记录目前在没有数据库的情况下保存。请解锁或启动密钥环，然后重新启动 Tovanel。</translation>
        </message>
        <message>
            <source>Tovanel can’t open its history</source>
            <extracomment>Title of the notification shown when the history database cannot be opened at all</extracomment>
            <translation>Tovanel 无法打开其历史记录</translation>
        </message>
        <message>
            <source>The history in %1 could not be opened. Copies made now are kept apart from it, and it is left as it is.</source>
            <extracomment>Body of the notification shown when the history database cannot be opened at all; %1 is the data folder</extracomment>
            <translation>无法打开 %1 中的历史记录。现在复制的内容会单独保存，原有历史记录保持不变。</translation>
        </message>
    </context>
    <context>
        <name>tovanel::UpdateNotifier</name>
        <message>
            <source>Tovanel %1 is available</source>
            <extracomment>Desktop notification when the update check finds a newer version</extracomment>
            <translation>Tovanel %1 现已推出</translation>
        </message>
        <message>
            <source>See what is new on %1.</source>
            <extracomment>Desktop notification body: the page of the newer version</extracomment>
            <translation>在 %1 查看新功能。</translation>
        </message>
        <message>
            <source>View</source>
            <extracomment>Desktop notification action that opens the newer version's page</extracomment>
            <translation>查看</translation>
        </message>
    </context>
    <context>
        <name>tovanel::WebCommand</name>
        <message>
            <source>Nothing to search</source>
            <translation>没有可搜索的内容</translation>
        </message>
        <message>
            <source>Can't find that file</source>
            <translation>找不到该文件</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>Toast after Open Link or Search Web when the desktop has no application for the address</extracomment>
            <translation>没有应用能打开该链接</translation>
        </message>
    </context>
</TS>
