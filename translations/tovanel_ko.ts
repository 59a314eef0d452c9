<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR">
    <context>
        <name>AboutSettingsView</name>
        <message>
            <source>You’re on Tovanel %1.</source>
            <comment>About: update status before any check; %1 is the version</comment>
            <translation>Tovanel %1 버전을 사용 중입니다.</translation>
        </message>
        <message>
            <source>Tovanel %1 · last checked %2.</source>
            <comment>About: update status; %1 is the version, %2 when the last check ran (e.g. yesterday)</comment>
            <translation>Tovanel %1 · 마지막 확인: %2.</translation>
        </message>
        <message>
            <source>Tovanel %1 · updates aren’t set up for this build.</source>
            <comment>About: update status in a build that has no update feed; %1 is the version</comment>
            <translation>Tovanel %1 · 이 빌드에는 업데이트가 설정되어 있지 않습니다.</translation>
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
            <translation>‘%1’ 만들기</translation>
        </message>
        <message>
            <source>Add to collection…</source>
            <extracomment>Add-to-collection keyboard picker: filter field placeholder.</extracomment>
            <translation>컬렉션에 추가…</translation>
        </message>
        <message>
            <source>No manual collections — type a name to create one.</source>
            <extracomment>Add-to-collection picker: empty state.</extracomment>
            <translation>수동 컬렉션이 없습니다 — 이름을 입력하면 새로 만듭니다.</translation>
        </message>
    </context>
    <context>
        <name>AppLanguage</name>
        <message>
            <source>System Default</source>
            <comment>Language picker option: follow the macOS system language</comment>
            <translation>시스템 기본값</translation>
        </message>
    </context>
    <context>
        <name>ApplicationEntryBrowser</name>
        <message>
            <source>Programs and desktop entries (*)</source>
            <extracomment>Application browser: the file dialog's filter of programs and desktop entries</extracomment>
            <translation>프로그램 및 데스크톱 항목 (*)</translation>
        </message>
        <message>
            <source>Desktop entries (*.desktop)</source>
            <extracomment>Application browser: the file dialog's filter of desktop entries alone</extracomment>
            <translation>데스크톱 항목 (*.desktop)</translation>
        </message>
    </context>
    <context>
        <name>AutoBackupSection</name>
        <message>
            <source>No backups yet.</source>
            <extracomment>Storage settings: automatic backup status before the first backup</extracomment>
            <translation>아직 백업이 없습니다.</translation>
        </message>
        <message>
            <source>Last backup: %1</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran</extracomment>
            <translation>마지막 백업: %1</translation>
        </message>
        <message>
            <source>Last backup: %1 · %2</source>
            <extracomment>Storage settings: automatic backup status — when the last backup ran and its size</extracomment>
            <translation>마지막 백업: %1 · %2</translation>
        </message>
        <message>
            <source>Backups are kept until you delete them.</source>
            <extracomment>Storage settings: keep row subtitle when every automatic backup is kept</extracomment>
            <translation>백업은 직접 삭제할 때까지 보관됩니다.</translation>
        </message>
        <message>
            <source>Older backups are deleted after each new one.</source>
            <extracomment>Storage settings: keep row subtitle when older automatic backups are rotated away</extracomment>
            <translation>새 백업을 만들 때마다 오래된 백업이 삭제됩니다.</translation>
        </message>
        <message>
            <source>Unlimited</source>
            <extracomment>Storage settings: keep option — never delete automatic backups</extracomment>
            <translation>무제한</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n backups · %2</source>
            <extracomment>Storage settings: automatic backup status — destination, number of archives and their total size</extracomment>
            <translation>
                <numerusform>%1 · 백업 %n개 · %2</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n backups</source>
            <extracomment>Storage settings: keep option — how many automatic backups are kept</extracomment>
            <translation>
                <numerusform>백업 %n개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupArchiveRows</name>
        <message>
            <source>No backups here yet.</source>
            <extracomment>Backup sheets: the destination holds no archives</extracomment>
            <translation>아직 이곳에 백업이 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n backups · %1</source>
            <extracomment>Manage backups sheet: subtitle; %n is the archive count, %1 the total size</extracomment>
            <translation>
                <numerusform>백업 %n개 · %1</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupConfig</name>
        <message>
            <source>Twice a day</source>
            <translation>하루 두 번</translation>
        </message>
        <message>
            <source>Daily</source>
            <translation>매일</translation>
        </message>
        <message>
            <source>Weekly</source>
            <translation>매주</translation>
        </message>
        <message>
            <source>Custom</source>
            <translation>사용자 지정</translation>
        </message>
    </context>
    <context>
        <name>BackupDestinationSheet</name>
        <message>
            <source>Tovanel's managed folder</source>
            <translation>Tovanel이 관리하는 폴더</translation>
        </message>
        <message>
            <source>Your backup stays in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding exactly one archive; %1 names the old location</extracomment>
            <translation>백업은 %1에 그대로 남아 있습니다. Tovanel은 새 폴더에 있는 백업만 표시하고 관리합니다.</translation>
        </message>
        <message>
            <source>Encrypted with a key in this computer’s keyring — these backups can only be restored on this computer.</source>
            <extracomment>Backup destination sheet: subtitle for the app-managed mode — sealed to this computer (this Mac)</extracomment>
            <translation>이 컴퓨터의 키링에 있는 키로 암호화됩니다 — 이 백업은 이 컴퓨터에서만 복원할 수 있습니다.</translation>
        </message>
        <message>
            <source>A folder you choose, like a synced folder.</source>
            <extracomment>Backup destination sheet: subtitle for the custom-folder mode (like iCloud Drive)</extracomment>
            <translation>동기화 폴더처럼 직접 선택한 폴더입니다.</translation>
        </message>
        <message numerus="yes">
            <source>Your %n backups stay in %1. Tovanel will only list and manage backups in the new folder.</source>
            <extracomment>Backup destination sheet: warning when switching away from a location holding archives; %n is the count, %1 names the old location</extracomment>
            <translation>
                <numerusform>백업 %n개는 %1에 남습니다. Tovanel은 새 폴더의 백업만 표시하고 관리합니다.</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupExclusionsSheet</name>
        <message>
            <source>None excluded</source>
            <extracomment>What's-included sheet: the applications dropdown when nothing is excluded</extracomment>
            <translation>제외 없음</translation>
        </message>
        <message>
            <source>Untitled</source>
            <extracomment>What's-included sheet: a collection without a name</extracomment>
            <translation>제목 없음</translation>
        </message>
        <message numerus="yes">
            <source>%n apps excluded</source>
            <extracomment>What's-included sheet: the applications dropdown; %n is how many applications are excluded</extracomment>
            <translation>
                <numerusform>앱 %n개 제외됨</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>BackupFlow</name>
        <message>
            <source>Back up</source>
            <extracomment>Export sheet: scope choice that keeps everything, private clips included</extracomment>
            <translation>백업</translation>
        </message>
        <message>
            <source>Share</source>
            <extracomment>Export sheet: scope choice that leaves private clips out</extracomment>
            <translation>공유</translation>
        </message>
        <message>
            <source>Everything, including private clips.</source>
            <extracomment>Export sheet: line under the scope choice when "Back up" is chosen</extracomment>
            <translation>비공개 클립을 포함해 모두 저장합니다.</translation>
        </message>
        <message>
            <source>Leaves private clips out, for sending to someone else.</source>
            <extracomment>Export sheet: line under the scope choice when "Share" is chosen</extracomment>
            <translation>비공개 클립을 제외합니다. 다른 사람에게 보낼 때 사용합니다.</translation>
        </message>
        <message>
            <source>The passphrases don’t match.</source>
            <extracomment>Backup sheets: hint under the passphrase fields when the two entries differ</extracomment>
            <translation>암호 문구가 일치하지 않습니다.</translation>
        </message>
        <message>
            <source>Sealed automatically; restores only on this computer.</source>
            <extracomment>Storage settings: line under the backup destination when Tovanel manages the archives</extracomment>
            <translation>자동으로 암호화됩니다. 이 컴퓨터에서만 복원할 수 있습니다.</translation>
        </message>
        <message>
            <source>Not encrypted.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own without a passphrase</extracomment>
            <translation>암호화되지 않습니다.</translation>
        </message>
        <message>
            <source>Sealed with your passphrase; restores on any computer.</source>
            <extracomment>Storage settings: line under a backup folder of the user's own sealed with a passphrase</extracomment>
            <translation>암호 문구로 암호화됩니다. 어느 컴퓨터에서나 복원할 수 있습니다.</translation>
        </message>
        <message>
            <source>Nothing to restore. The backup was empty.</source>
            <extracomment>Restore report: the backup held no clips</extracomment>
            <translation>복원할 항목이 없습니다. 백업이 비어 있었습니다.</translation>
        </message>
        <message>
            <source>Restored 1 clip</source>
            <extracomment>Restore report: one clip was added</extracomment>
            <translation>클립 1개를 복원했습니다</translation>
        </message>
        <message>
            <source>Restored %1 clips</source>
            <extracomment>Restore report: %1 is the number of clips added, already formatted</extracomment>
            <translation>클립 %1개를 복원했습니다</translation>
        </message>
        <message>
            <source>%1 updated</source>
            <extracomment>Restore report: %1 is the number of clips that replaced older copies, already formatted</extracomment>
            <translation>%1개 업데이트됨</translation>
        </message>
        <message>
            <source>%1 skipped</source>
            <extracomment>Restore report: %1 is the number of clips left as they were, already formatted</extracomment>
            <translation>%1개 건너뜀</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed 1 existing clip.</source>
            <extracomment>Restore report: an empty backup replaced a history of one clip</extracomment>
            <translation>복원이 완료되었습니다. 빈 백업으로 인해 기존 클립 1개가 삭제되었습니다.</translation>
        </message>
        <message>
            <source>Restore complete. The empty backup removed %1 existing clips.</source>
            <extracomment>Restore report: an empty backup replaced the history; %1 is the number of clips removed, formatted</extracomment>
            <translation>복원이 완료되었습니다. 빈 백업으로 인해 기존 클립 %1개가 삭제되었습니다.</translation>
        </message>
        <message>
            <source>Tovanel Manual Backup %1</source>
            <extracomment>Backup sheets: the file name the save dialog proposes for a manual backup, without its extension; %1 is the date and time (2026-12-17 14.05.03). A file name: no slash.</extracomment>
            <translation>Tovanel 수동 백업 %1</translation>
        </message>
    </context>
    <context>
        <name>BackupFolder</name>
        <message>
            <source>Tovanel-managed</source>
            <translation>Tovanel 관리</translation>
        </message>
        <message>
            <source>Not set</source>
            <translation>설정 안 됨</translation>
        </message>
    </context>
    <context>
        <name>BackupManageSheet</name>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Delete?</source>
            <extracomment>Manage backups sheet: inline delete-confirm prompt</extracomment>
            <translation>삭제할까요?</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>BackupTexts</name>
        <message>
            <source>other content types</source>
            <translation>기타 콘텐츠 유형</translation>
        </message>
        <message>
            <source>Everything</source>
            <translation>모두</translation>
        </message>
        <message>
            <source>clips outside the chosen collections</source>
            <translation>선택한 컬렉션 밖의 클립</translation>
        </message>
        <message>
            <source>1 collection</source>
            <translation>컬렉션 1개</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <translation>컬렉션 %1개</translation>
        </message>
        <message>
            <source>clips from other apps</source>
            <translation>다른 앱의 클립</translation>
        </message>
        <message>
            <source>1 app</source>
            <translation>앱 1개</translation>
        </message>
        <message>
            <source>%1 apps</source>
            <translation>앱 %1개</translation>
        </message>
        <message>
            <source>Excludes %1</source>
            <translation>%1 제외</translation>
        </message>
        <message>
            <source>Backing up every content type.</source>
            <translation>모든 콘텐츠 유형을 백업합니다.</translation>
        </message>
        <message>
            <source>Backing up every collection.</source>
            <translation>모든 컬렉션을 백업합니다.</translation>
        </message>
        <message>
            <source>Backing up every app.</source>
            <translation>모든 앱을 백업합니다.</translation>
        </message>
        <message>
            <source>%1 content types</source>
            <translation>콘텐츠 유형 %1개</translation>
        </message>
        <message>
            <source>Nothing is checked yet, so everything is still backed up.</source>
            <translation>아직 선택한 항목이 없으므로 모두 백업됩니다.</translation>
        </message>
        <message>
            <source>Backing up only clips in %1 — clips outside them are left out.</source>
            <translation>%1에 있는 클립만 백업합니다 — 그 밖의 클립은 제외됩니다.</translation>
        </message>
        <message>
            <source>Backing up everything except clips in %1. Collection definitions stay.</source>
            <translation>%1에 있는 클립을 제외하고 모두 백업합니다. 컬렉션 정의는 유지됩니다.</translation>
        </message>
        <message>
            <source>Backing up only clips from %1. Clips with no known source app are kept.</source>
            <translation>%1의 클립만 백업합니다. 출처 앱을 알 수 없는 클립은 유지됩니다.</translation>
        </message>
        <message>
            <source>Backing up every app except %1.</source>
            <translation>%1을(를) 제외한 모든 앱을 백업합니다.</translation>
        </message>
        <message>
            <source>Backing up only %1 clips.</source>
            <translation>%1 클립만 백업합니다.</translation>
        </message>
        <message>
            <source>Every content type is excluded — nothing would be backed up.</source>
            <translation>모든 콘텐츠 유형이 제외되어 아무것도 백업되지 않습니다.</translation>
        </message>
        <message>
            <source>Backing up everything except %1.</source>
            <translation>%1을(를) 제외하고 모두 백업합니다.</translation>
        </message>
        <message>
            <source>Backup isn’t available on the fallback store.</source>
            <translation>보조 저장소에서는 백업을 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The backup didn’t pass its integrity check. The file may be damaged.</source>
            <translation>백업이 무결성 검사를 통과하지 못했습니다. 파일이 손상되었을 수 있습니다.</translation>
        </message>
        <message>
            <source>The backup couldn’t be imported. Your current history is unchanged.</source>
            <translation>백업을 가져오지 못했습니다. 현재 기록은 변경되지 않았습니다.</translation>
        </message>
        <message>
            <source>Wrong passphrase, or the file is damaged.</source>
            <translation>암호 문구가 틀렸거나 파일이 손상되었습니다.</translation>
        </message>
        <message>
            <source>Tovanel couldn’t read your collections and contexts this launch, so merging onto them isn’t safe. Relaunch and try again, or choose Replace to use the backup’s copies.</source>
            <translation>이번 실행에서 Tovanel이 컬렉션과 컨텍스트를 읽지 못했기 때문에 그 위에 병합하는 것은 안전하지 않습니다. 다시 시작한 후 다시 시도하거나, ‘대체’를 선택하여 백업의 사본을 사용하십시오.</translation>
        </message>
        <message>
            <source>The backup couldn’t be completed. Try again.</source>
            <translation>백업을 완료하지 못했습니다. 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>The backup stopped because stored data is missing for %1. No older backups were removed.</source>
            <translation>%1의 저장된 데이터가 없어 백업을 중단했습니다. 이전 백업은 삭제되지 않았습니다.</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Free some space on it and try again.</source>
            <extracomment>Backup or restore error; %1 is the folder (e.g. "~/Backups") whose disk had no room left</extracomment>
            <translation>%1이(가) 있는 디스크가 가득 찼습니다. 디스크 공간을 확보한 후 다시 시도하십시오.</translation>
        </message>
    </context>
    <context>
        <name>ByteCountFormatter</name>
        <message>
            <source>Zero KB</source>
            <comment>File-style byte count of zero bytes</comment>
            <translation>0KB</translation>
        </message>
        <message>
            <source>1 byte</source>
            <comment>File-style byte count of one byte</comment>
            <translation>1바이트</translation>
        </message>
        <message>
            <source>%1 bytes</source>
            <comment>File-style byte count below one kilobyte</comment>
            <translation>%1바이트</translation>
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
            <translation>키보드 단축키</translation>
        </message>
        <message>
            <source>%1: %2</source>
            <translation>%1: %2</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Return pastes (or copies, with the setting) the selected clip</extracomment>
            <translation>복사</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>cheat sheet</comment>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Shift-Return pastes (or copies) without formatting</extracomment>
            <translation>일반 텍스트로 복사</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>cheat sheet</comment>
            <translation>일반 텍스트로 붙여넣기</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the Details row, group title and title word (the clip's detail page)</extracomment>
            <translation>세부 정보</translation>
        </message>
        <message>
            <source>List</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the List group title and title word (the popup's list page)</extracomment>
            <translation>목록</translation>
        </message>
        <message>
            <source>All / Text / Image / Link</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first four kind filters under one modifier</extracomment>
            <translation>모두 / 텍스트 / 이미지 / 링크</translation>
        </message>
        <message>
            <source>File / Color / Code</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the last three kind filters under one modifier</extracomment>
            <translation>파일 / 색상 / 코드</translation>
        </message>
        <message>
            <source>Move selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the arrows and chords that move the selected row</extracomment>
            <translation>선택 이동</translation>
        </message>
        <message>
            <source>Copy recent</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Ctrl with a digit pastes (or copies) the Nth recent clip</extracomment>
            <translation>최근 항목 복사</translation>
        </message>
        <message>
            <source>Paste recent</source>
            <comment>cheat sheet</comment>
            <translation>최근 항목 붙여넣기</translation>
        </message>
        <message>
            <source>Copy pinned</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Super with a digit pastes (or copies) the Nth pinned clip</extracomment>
            <translation>고정 항목 복사</translation>
        </message>
        <message>
            <source>Paste pinned</source>
            <comment>cheat sheet</comment>
            <translation>고정 항목 붙여넣기</translation>
        </message>
        <message>
            <source>Back</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: back from the clip's detail page</extracomment>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Actions menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the selected row's actions menu</extracomment>
            <translation>동작 메뉴</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>고정 또는 해제</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: delete the selected clip</extracomment>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Back / close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: Escape backs out one level and closes the popup when nothing is left</extracomment>
            <translation>뒤로 / 닫기</translation>
        </message>
        <message>
            <source>Basics</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the essential shortcuts</extracomment>
            <translation>기본</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move the selection by five rows</extracomment>
            <translation>5개 항목씩 이동</translation>
        </message>
        <message>
            <source>Page up / down</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: page the list selection by about one screenful</extracomment>
            <translation>페이지 위 / 아래</translation>
        </message>
        <message>
            <source>Grid: open details</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: in the grid, open the selected clip's details</extracomment>
            <translation>격자: 세부 정보 열기</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>컬렉션 메뉴</translation>
        </message>
        <message>
            <source>New collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>새 컬렉션</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>이전 컬렉션</translation>
        </message>
        <message>
            <source>Next collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>다음 컬렉션</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: narrow the list to the application the popup was opened over</extracomment>
            <translation>사용 중인 앱으로 필터</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the editor of the current application's context</extracomment>
            <translation>컨텍스트 편집</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: switch between the grid and the list</extracomment>
            <translation>격자 또는 목록 보기</translation>
        </message>
        <message>
            <source>Find &amp; filter</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: search, collections and kind filters</extracomment>
            <translation>찾기 및 필터</translation>
        </message>
        <message>
            <source>Select</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: selecting several clips</extracomment>
            <translation>선택</translation>
        </message>
        <message>
            <source>Extend selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: grow the selection by one row</extracomment>
            <translation>선택 확장</translation>
        </message>
        <message>
            <source>Select all</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>모두 선택</translation>
        </message>
        <message>
            <source>Clear selection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the first step of Escape</extracomment>
            <translation>선택 해제</translation>
        </message>
        <message>
            <source>Close window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: close the popup</extracomment>
            <translation>창 닫기</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: the mode that keeps the popup up over other windows</extracomment>
            <translation>항상 위에</translation>
        </message>
        <message>
            <source>Window</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: the popup window</extracomment>
            <translation>창</translation>
        </message>
        <message>
            <source>Back to list</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: from the detail page back to the list</extracomment>
            <translation>목록으로 돌아가기</translation>
        </message>
        <message>
            <source>Scroll content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by line</extracomment>
            <translation>내용 스크롤</translation>
        </message>
        <message>
            <source>Page content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip by page</extracomment>
            <translation>내용 페이지 이동</translation>
        </message>
        <message>
            <source>Top or bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: scroll the open clip to its start or end</extracomment>
            <translation>맨 위 또는 맨 아래</translation>
        </message>
        <message>
            <source>Switch column</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move between the content and the note and information column</extracomment>
            <translation>열 전환</translation>
        </message>
        <message>
            <source>Preview image or file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: full-size zoom of an image, or the file's preview</extracomment>
            <translation>이미지 또는 파일 미리 보기</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: find text in the open clip</extracomment>
            <translation>클립에서 찾기</translation>
        </message>
        <message>
            <source>Next match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>다음 일치 항목</translation>
        </message>
        <message>
            <source>Previous match</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>이전 일치 항목</translation>
        </message>
        <message>
            <source>Organize</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet group title: pinning, notes, editing, sharing and deleting clips</extracomment>
            <translation>정리</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>메모 추가 또는 편집</translation>
        </message>
        <message>
            <source>Edit content</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>내용 편집</translation>
        </message>
        <message>
            <source>Copy selected</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>선택한 항목 복사</translation>
        </message>
        <message>
            <source>Image to terminal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: paste an image into a terminal</extracomment>
            <translation>이미지를 터미널로</translation>
        </message>
        <message>
            <source>Open or reveal</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open a link or reveal a file (web search is off) / or search the web for other clips</extracomment>
            <translation>열기 또는 보기</translation>
        </message>
        <message>
            <source>Open, reveal, or search</source>
            <comment>cheat sheet</comment>
            <translation>열기, 보기 또는 검색</translation>
        </message>
        <message>
            <source>Save to file</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>파일로 저장</translation>
        </message>
        <message>
            <source>Share</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>공유</translation>
        </message>
        <message>
            <source>Delete item</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>항목 삭제</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>삭제 실행 취소</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row</extracomment>
            <translation>컬렉션에 추가</translation>
        </message>
        <message>
            <source>Reorder pin</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by one slot</extracomment>
            <translation>고정 순서 변경</translation>
        </message>
        <message>
            <source>Reorder pin by 5</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip by five slots</extracomment>
            <translation>고정 순서 5칸씩 변경</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: move a pinned clip to either end of the pinned group</extracomment>
            <translation>맨 위 / 맨 아래로 고정</translation>
        </message>
        <message>
            <source>Grid</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the full sheet's title word when opened from the grid</extracomment>
            <translation>격자</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet row: open the settings window</extracomment>
            <translation>설정</translation>
        </message>
    </context>
    <context>
        <name>ClipPreview</name>
        <message>
            <source>Clip content</source>
            <extracomment>Detail: accessibility label for the clip content (read + in-place editor)</extracomment>
            <translation>클립 내용</translation>
        </message>
        <message>
            <source>Edit clip content</source>
            <extracomment>Detail: accessibility label for the clip content editor field</extracomment>
            <translation>클립 내용 편집</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Detail (color clip): tooltip and accessibility label of a value row's copy button; %1 = HEX, RGB or HSL</extracomment>
            <translation>%1 복사</translation>
        </message>
        <message>
            <source>Image preview, recognized text available. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text and can be zoomed</extracomment>
            <translation>이미지 미리 보기, 인식된 텍스트 있음. 확대하려면 클릭하거나 Space 키를 누르십시오.</translation>
        </message>
        <message>
            <source>Image preview. Click or press Space to zoom.</source>
            <extracomment>Detail: accessibility label of an image preview that can be zoomed</extracomment>
            <translation>이미지 미리 보기. 확대하려면 클릭하거나 Space 키를 누르십시오.</translation>
        </message>
        <message>
            <source>Image preview, recognized text available</source>
            <extracomment>Detail: accessibility label of an image preview that has recognized text</extracomment>
            <translation>이미지 미리 보기, 인식된 텍스트 있음</translation>
        </message>
        <message>
            <source>Image preview</source>
            <extracomment>Detail: accessibility label of an image preview</extracomment>
            <translation>이미지 미리 보기</translation>
        </message>
    </context>
    <context>
        <name>ClipRow</name>
        <message>
            <source>Paste</source>
            <comment>Accessibility action: paste the clip.</comment>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Show details</source>
            <comment>Accessibility action: open the clip's details.</comment>
            <translation>세부 정보 보기</translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Accessibility action: copy the clip.</comment>
            <translation>복사</translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Accessibility action: unpin the clip.</comment>
            <translation>고정 해제</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Accessibility action: pin the clip.</comment>
            <translation>고정</translation>
        </message>
        <message>
            <source>Edit note</source>
            <comment>Accessibility action: edit the clip's note.</comment>
            <translation>메모 편집</translation>
        </message>
        <message>
            <source>Add note</source>
            <comment>Accessibility action: add a note to the clip.</comment>
            <translation>메모 추가</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Accessibility action: delete the clip.</comment>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Details</source>
            <comment>Row hover action tooltip: open the clip's detail page.</comment>
            <translation>세부 정보</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n items</source>
            <extracomment>Row hover action tooltip: copy N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>항목 %n개 복사</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row hover action tooltip: copy the clip.</comment>
            <translation>복사</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n items</source>
            <extracomment>Row hover action tooltip: pin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>항목 %n개 고정</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n items</source>
            <extracomment>Row hover action tooltip: unpin N clips in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>항목 %n개 고정 해제</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row hover action tooltip: unpin the clip.</comment>
            <translation>고정 해제</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row hover action tooltip: pin the clip.</comment>
            <translation>고정</translation>
        </message>
        <message>
            <source>Copied from %1</source>
            <comment>Tooltip on the source-app icon: the app a clip came from. %1 is the app name.</comment>
            <translation>%1에서 복사함</translation>
        </message>
        <message numerus="yes">
            <source>In %n collections</source>
            <extracomment>Tooltip on clip membership dots. %n = collection count.</extracomment>
            <translation>
                <numerusform>컬렉션 %n개에 포함됨</numerusform>
            </translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Row flash after a copy.</comment>
            <translation>복사됨</translation>
        </message>
    </context>
    <context>
        <name>ClipboardContentType</name>
        <message>
            <source>Text</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Link</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>링크</translation>
        </message>
        <message>
            <source>Code</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>코드</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>색상</translation>
        </message>
        <message>
            <source>File</source>
            <comment>Content type name (filter chip / type row / detail)</comment>
            <translation>파일</translation>
        </message>
    </context>
    <context>
        <name>ClipboardEntry</name>
        <message>
            <source>Image</source>
            <comment>Sub-line fallback for an image clip whose dimensions, format, and size are all unknown</comment>
            <translation>이미지</translation>
        </message>
        <message>
            <source>%1 files</source>
            <comment>Row of a copy of several files, after the first file's name: how many files it holds (always two or more)</comment>
            <translation>파일 %1개</translation>
        </message>
    </context>
    <context>
        <name>CollectionAutoBadge</name>
        <message>
            <source>Auto</source>
            <comment>spoken</comment>
            <extracomment>VoiceOver label for the AUTO tag: this collection auto-collects by a rule.</extracomment>
            <translation>자동</translation>
        </message>
        <message>
            <source>Auto</source>
            <extracomment>Kind tag on a rule-based collection — rendered as an 'AUTO' pill in the collections list and detail chips.</extracomment>
            <translation>자동</translation>
        </message>
    </context>
    <context>
        <name>CollectionColor</name>
        <message>
            <source>Red</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>빨간색</translation>
        </message>
        <message>
            <source>Amber</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>호박색</translation>
        </message>
        <message>
            <source>Yellow</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>노란색</translation>
        </message>
        <message>
            <source>Green</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>초록색</translation>
        </message>
        <message>
            <source>Blue</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>파란색</translation>
        </message>
        <message>
            <source>Purple</source>
            <extracomment>Collection colour name (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>보라색</translation>
        </message>
        <message>
            <source>Stone</source>
            <extracomment>Collection colour name — a warm neutral grey (right-click Color ▸ menu, colour-picker VoiceOver label)</extracomment>
            <translation>스톤</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour picker: no colour.</extracomment>
            <translation>없음</translation>
        </message>
    </context>
    <context>
        <name>CollectionEditor</name>
        <message>
            <source>Collection</source>
            <extracomment>Collection editor kind tab: a hand-curated collection.</extracomment>
            <translation>컬렉션</translation>
        </message>
        <message>
            <source>Auto Collection</source>
            <extracomment>Collection editor kind tab: a rule-based auto-collecting collection.</extracomment>
            <translation>자동 컬렉션</translation>
        </message>
        <message>
            <source>Collection kind</source>
            <extracomment>VoiceOver label for the new-collection kind segmented control</extracomment>
            <translation>컬렉션 종류</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Collection editor: name field label.</extracomment>
            <translation>이름</translation>
        </message>
        <message>
            <source>Show clips containing</source>
            <extracomment>Collection editor (simple mode): contains-this-text field label.</extracomment>
            <translation>다음 텍스트가 포함된 클립 표시</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Collection editor: colour picker label.</extracomment>
            <translation>색상</translation>
        </message>
        <message>
            <source>Auto-collect clips by a rule.</source>
            <extracomment>Collection editor: smart-kind descriptor.</extracomment>
            <translation>규칙에 따라 클립을 자동으로 모읍니다.</translation>
        </message>
        <message>
            <source>Add clips by hand.</source>
            <translation>클립을 직접 추가합니다.</translation>
        </message>
    </context>
    <context>
        <name>CollectionMenu</name>
        <message>
            <source>Filter collections…</source>
            <extracomment>Collections dropdown: filter field placeholder.</extracomment>
            <translation>컬렉션 필터…</translation>
        </message>
        <message>
            <source>Filter collections</source>
            <extracomment>Collections dropdown: spoken name of the filter field.</extracomment>
            <translation>컬렉션 필터</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Collections dropdown: section header above the collection rows.</extracomment>
            <translation>컬렉션</translation>
        </message>
        <message>
            <source>All Collections</source>
            <extracomment>Collections dropdown: reset row showing all clips.</extracomment>
            <translation>모든 컬렉션</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <extracomment>Collections dropdown footer row: create a new collection.</extracomment>
            <translation>새 컬렉션…</translation>
        </message>
        <message>
            <source>Switch</source>
            <extracomment>Collections dropdown footer hint: the previous/next-collection chord switches the active collection.</extracomment>
            <translation>전환</translation>
        </message>
        <message>
            <source>Open</source>
            <translation>열기</translation>
        </message>
        <message>
            <source>Close</source>
            <translation>닫기</translation>
        </message>
    </context>
    <context>
        <name>CollectionRowContextMenu</name>
        <message>
            <source>Color</source>
            <extracomment>Collections row menu: colour submenu title.</extracomment>
            <translation>색상</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Colour menu: clear the colour.</extracomment>
            <translation>없음</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Collections row menu: edit the collection.</extracomment>
            <translation>편집…</translation>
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
            <translation>방금</translation>
        </message>
        <message>
            <source>%1m</source>
            <comment>Compact row timestamp: minutes, e.g. 5m</comment>
            <translation>%1분</translation>
        </message>
        <message>
            <source>%1h</source>
            <comment>Compact row timestamp: hours, e.g. 3h</comment>
            <translation>%1시간</translation>
        </message>
        <message>
            <source>Yesterday</source>
            <comment>Compact row timestamp: the day before today</comment>
            <translation>어제</translation>
        </message>
        <message>
            <source>%1d</source>
            <comment>Compact row timestamp: days, e.g. 5d</comment>
            <translation>%1일</translation>
        </message>
    </context>
    <context>
        <name>ConditionRow</name>
        <message>
            <source>contains</source>
            <extracomment>Collection editor condition kind: content contains the text.</extracomment>
            <translation>포함</translation>
        </message>
        <message>
            <source>matches regex</source>
            <extracomment>Collection editor condition kind: content matches a regular expression.</extracomment>
            <translation>정규식 일치</translation>
        </message>
        <message>
            <source>note contains</source>
            <extracomment>Collection editor condition kind: the clip's note contains the text.</extracomment>
            <translation>메모에 포함</translation>
        </message>
        <message>
            <source>has a note</source>
            <extracomment>Collection editor condition kind + rule chip: the clip carries a note. Also the chip text.</extracomment>
            <translation>메모 있음</translation>
        </message>
        <message>
            <source>type is</source>
            <extracomment>Collection editor condition kind: the content type equals the chosen type.</extracomment>
            <translation>유형</translation>
        </message>
        <message>
            <source>from app</source>
            <extracomment>Collection editor condition kind: the clip was copied from the chosen app.</extracomment>
            <translation>출처 앱</translation>
        </message>
        <message>
            <source>Include</source>
            <extracomment>Collection editor condition polarity: keep clips that match this condition.</extracomment>
            <translation>포함</translation>
        </message>
        <message>
            <source>Exclude</source>
            <extracomment>Collection editor condition polarity: drop clips that match this condition (negate it).</extracomment>
            <translation>제외</translation>
        </message>
        <message>
            <source>Choose app…</source>
            <extracomment>Collection editor: 'from app' picker placeholder.</extracomment>
            <translation>앱 선택…</translation>
        </message>
        <message>
            <source>No apps seen yet</source>
            <extracomment>Collection editor: 'from app' picker, no source apps in history yet.</extracomment>
            <translation>아직 기록된 앱이 없습니다</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>VoiceOver label of the ✕ that deletes one rule condition in the collection editor.</extracomment>
            <translation>제거</translation>
        </message>
    </context>
    <context>
        <name>ConfidenceDot</name>
        <message>
            <source>High confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>신뢰도 높음</translation>
        </message>
        <message>
            <source>Medium confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>신뢰도 보통</translation>
        </message>
        <message>
            <source>Low confidence</source>
            <extracomment>OCR confidence indicator</extracomment>
            <translation>신뢰도 낮음</translation>
        </message>
    </context>
    <context>
        <name>ContextEditor</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>Context editor: the chip meaning the context shows the whole history (only the rule narrows).</extracomment>
            <translation>모든 클립</translation>
        </message>
        <message>
            <source>Context for %1</source>
            <extracomment>Context editor title; %1 = the trigger app's name (verbatim).</extracomment>
            <translation>%1 컨텍스트</translation>
        </message>
        <message>
            <source>Show clips from</source>
            <extracomment>Context editor: section header above the bound-collection chips; the chip row completes the sentence.</extracomment>
            <translation>표시할 클립 출처</translation>
        </message>
        <message>
            <source>any of these</source>
            <extracomment>Context editor: quiet caption beside the SHOW CLIPS FROM header — the source pills are a union (a clip matches ANY of them).</extracomment>
            <translation>하나라도 일치</translation>
        </message>
        <message>
            <source>Also require</source>
            <extracomment>Context editor: section header for the extra-conditions builder.</extracomment>
            <translation>추가 조건</translation>
        </message>
        <message>
            <source>all of these</source>
            <extracomment>Context editor: quiet caption beside the ALSO REQUIRE header — the conditions are an AND (every one must hold).</extracomment>
            <translation>모두 일치</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>조건 추가</translation>
        </message>
        <message>
            <source>Remove Context</source>
            <extracomment>Context editor: destructive button deleting this app's context.</extracomment>
            <translation>컨텍스트 제거</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>VoiceOver label of a bound-collection chip in the context editor; activating removes the binding. %1 = the collection name.</extracomment>
            <translation>%1 제거</translation>
        </message>
        <message>
            <source>Add…</source>
            <extracomment>Context editor: chip that opens the add-source menu (apps, types, collections).</extracomment>
            <translation>추가…</translation>
        </message>
        <message>
            <source>App</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the submenu of apps seen in clipboard history.</extracomment>
            <translation>앱</translation>
        </message>
        <message>
            <source>Type</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the content-type submenu.</extracomment>
            <translation>유형</translation>
        </message>
        <message>
            <source>Collection</source>
            <extracomment>Context editor add-source menu: top row (singular noun) that opens the collections submenu.</extracomment>
            <translation>컬렉션</translation>
        </message>
    </context>
    <context>
        <name>DeleteKindScope</name>
        <message>
            <source>All kinds</source>
            <comment>Storage tab 'Delete clips' kind scope segment: no kind restriction — delete clips of every content kind</comment>
            <translation>모든 유형</translation>
        </message>
        <message>
            <source>Images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete only image clips</comment>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Non-images</source>
            <comment>Storage tab 'Delete clips' kind scope segment: delete every non-image clip (text, code, links, colors, file clips)</comment>
            <translation>이미지 제외</translation>
        </message>
    </context>
    <context>
        <name>DeleteRangePreset</name>
        <message>
            <source>Last hour</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last hour</comment>
            <translation>지난 1시간</translation>
        </message>
        <message>
            <source>Last 24 hours</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 24 hours</comment>
            <translation>지난 24시간</translation>
        </message>
        <message>
            <source>Last 7 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 7 days</comment>
            <translation>지난 7일</translation>
        </message>
        <message>
            <source>Last 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied in the last 30 days</comment>
            <translation>지난 30일</translation>
        </message>
        <message>
            <source>Older than 30 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 30 days ago</comment>
            <translation>30일 이전</translation>
        </message>
        <message>
            <source>Older than 90 days</source>
            <comment>Storage tab 'Delete clips' range picker: remove everything copied before 90 days ago</comment>
            <translation>90일 이전</translation>
        </message>
        <message>
            <source>All history</source>
            <comment>Storage tab 'Delete clips' range picker: remove the entire clipboard history</comment>
            <translation>전체 기록</translation>
        </message>
        <message>
            <source>Custom range…</source>
            <comment>Storage tab 'Delete clips' range picker: reveal two date pickers for an explicit from/to range</comment>
            <translation>사용자 지정 기간…</translation>
        </message>
    </context>
    <context>
        <name>DetailBody</name>
        <message>
            <source>Collections</source>
            <translation>컬렉션</translation>
        </message>
        <message>
            <source>Search web</source>
            <translation>웹 검색</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>텍스트 복사</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
    </context>
    <context>
        <name>DetailFindCounter</name>
        <message>
            <source>Search matches: %1</source>
            <translation>검색 결과: %1</translation>
        </message>
    </context>
    <context>
        <name>DetailFindWidget</name>
        <message>
            <source>Find in clip…</source>
            <translation>클립에서 찾기…</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>클립에서 찾기</translation>
        </message>
        <message>
            <source>Previous match</source>
            <translation>이전 일치 항목</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>다음 일치 항목</translation>
        </message>
        <message>
            <source>Close find</source>
            <translation>찾기 닫기</translation>
        </message>
        <message>
            <source>Close find (Esc)</source>
            <translation>찾기 닫기(Esc)</translation>
        </message>
    </context>
    <context>
        <name>DetailFooter</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>이미지 복사</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Copy text</source>
            <translation>텍스트 복사</translation>
        </message>
        <message>
            <source>Next match</source>
            <translation>다음 일치 항목</translation>
        </message>
    </context>
    <context>
        <name>DetailInformation</name>
        <message>
            <source>Information</source>
            <extracomment>Detail: heading of the card of facts about the clip (counts, size, source, copy history)</extracomment>
            <translation>정보</translation>
        </message>
        <message>
            <source>Content type</source>
            <extracomment>Detail Information row label: the kind of clipboard content</extracomment>
            <translation>콘텐츠 유형</translation>
        </message>
        <message>
            <source>Characters</source>
            <extracomment>Detail Information row label: number of characters in the text</extracomment>
            <translation>문자 수</translation>
        </message>
        <message>
            <source>Words</source>
            <extracomment>Detail Information row label: number of words in the text</extracomment>
            <translation>단어 수</translation>
        </message>
        <message>
            <source>Lines</source>
            <extracomment>Detail Information row label: number of lines in the text</extracomment>
            <translation>줄 수</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>Detail Information row label (code clip): detected programming language</extracomment>
            <translation>언어</translation>
        </message>
        <message>
            <source>Image</source>
            <extracomment>Detail Information value (image clip): content type</extracomment>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Dimensions</source>
            <extracomment>Detail Information row label (image clip): pixel width × height</extracomment>
            <translation>해상도</translation>
        </message>
        <message>
            <source>Format</source>
            <extracomment>Detail Information row label (image clip): image file format, e.g. PNG</extracomment>
            <translation>형식</translation>
        </message>
        <message>
            <source>Size</source>
            <extracomment>Detail Information row label (image clip): byte size of the image</extracomment>
            <translation>크기</translation>
        </message>
        <message>
            <source>URL</source>
            <extracomment>Detail Information row label (link clip): the full URL</extracomment>
            <translation>URL</translation>
        </message>
        <message>
            <source>Domain</source>
            <extracomment>Detail Information row label (link clip): the link's domain</extracomment>
            <translation>도메인</translation>
        </message>
        <message>
            <source>Color</source>
            <extracomment>Detail Information value (color clip): content type</extracomment>
            <translation>색상</translation>
        </message>
        <message>
            <source>Closest name</source>
            <extracomment>Detail Information row label (color clip): the nearest named color</extracomment>
            <translation>가장 가까운 색 이름</translation>
        </message>
        <message>
            <source>Legible text</source>
            <extracomment>Detail Information row label (color clip): which text color is legible on the swatch</extracomment>
            <translation>읽기 쉬운 글자색</translation>
        </message>
        <message>
            <source>Name</source>
            <extracomment>Detail Information row label (file clip): the file's name</extracomment>
            <translation>이름</translation>
        </message>
        <message>
            <source>Path</source>
            <extracomment>Detail Information row label (file clip): the file's full path</extracomment>
            <translation>경로</translation>
        </message>
        <message>
            <source>Source app</source>
            <extracomment>Detail Information row label: the app the clip was copied from</extracomment>
            <translation>출처 앱</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Detail Information row label: date/time the clip was copied</extracomment>
            <translation>복사한 시각</translation>
        </message>
        <message>
            <source>Times copied</source>
            <extracomment>Detail Information row label: how many times this exact content has been copied</extracomment>
            <translation>복사 횟수</translation>
        </message>
        <message>
            <source>Last copied</source>
            <extracomment>Detail Information row label: date/time the clip was most recently copied</extracomment>
            <translation>마지막 복사</translation>
        </message>
        <message>
            <source>First copied</source>
            <extracomment>Detail Information row label: date/time the clip was first copied</extracomment>
            <translation>처음 복사</translation>
        </message>
        <message>
            <source>White</source>
            <extracomment>Detail (color clip): legible text color is white</extracomment>
            <translation>흰색</translation>
        </message>
        <message>
            <source>Black</source>
            <translation>검은색</translation>
        </message>
        <message>
            <source>Rich content</source>
            <extracomment>Detail Information row label: the clip preserved its original formatting &amp; any inline image, so it pastes richer than the plain text shown</extracomment>
            <translation>서식 있는 콘텐츠</translation>
        </message>
        <message>
            <source>Preserved</source>
            <extracomment>Detail Information value (paired with the 'Rich content' label): the clip's original formatting &amp; any inline image were kept, so it pastes richer than the plain text shown. Kept short to fit the value column on one line; image-agnostic since some rich copies carry no image.</extracomment>
            <translation>보존됨</translation>
        </message>
        <message>
            <source>Edited</source>
            <extracomment>Detail Information row label: when the user last edited this clip's content</extracomment>
            <translation>마지막 편집</translation>
        </message>
        <message>
            <source>Text</source>
            <extracomment>Detail type label (text clip): content type</extracomment>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Link</source>
            <extracomment>Detail type label (link clip): fallback content type when no domain is known</extracomment>
            <translation>링크</translation>
        </message>
        <message>
            <source>%1 · Code</source>
            <extracomment>Detail type line (code clip): the detected language, then the word Code, e.g. 'Swift · Code'. %1 = language</extracomment>
            <translation>%1 · 코드</translation>
        </message>
        <message>
            <source>Code</source>
            <extracomment>Detail type label (code clip): content type</extracomment>
            <translation>코드</translation>
        </message>
        <message>
            <source>Image · %1</source>
            <extracomment>Detail type line (image clip): content type then format, e.g. 'Image · PNG'. %1 = format</extracomment>
            <translation>이미지 · %1</translation>
        </message>
        <message>
            <source>Image</source>
            <comment>type label</comment>
            <extracomment>Detail type label (image clip): content type</extracomment>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Color</source>
            <comment>type label</comment>
            <extracomment>Detail type label (color clip): content type</extracomment>
            <translation>색상</translation>
        </message>
        <message>
            <source>File</source>
            <extracomment>Detail type label (file clip): content type</extracomment>
            <translation>파일</translation>
        </message>
        <message>
            <source>Files</source>
            <extracomment>Detail Information row label (file clip of several files): how many files the clip holds; the name and path above are the first file's</extracomment>
            <translation>파일 수</translation>
        </message>
        <message>
            <source>Kept</source>
            <extracomment>Detail Information row label: the clip holds only the first part of what was copied</extracomment>
            <translation>보존된 범위</translation>
        </message>
        <message>
            <source>Only the first %1 of this copy was kept.</source>
            <extracomment>Detail Information value (paired with the 'Kept' label): the copy was too large or too deeply nested to keep whole; %1 is a size such as "1 MB"</extracomment>
            <translation>이 복사본은 처음 %1만 보존되었습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%Ln words</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many words the text holds</extracomment>
            <translation>
                <numerusform>단어 %Ln개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%Ln files</source>
            <extracomment>Screen reader, after the detail page's title and caption: how many files the copy holds</extracomment>
            <translation>
                <numerusform>파일 %Ln개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>DetailPage</name>
        <message>
            <source>Clip details</source>
            <translation>세부 정보</translation>
        </message>
    </context>
    <context>
        <name>DetailSaveHint</name>
        <message>
            <source>⌘↵ or click away to save</source>
            <extracomment>Detail content editor: hint that ⌘Return or clicking away saves; Return adds a line</extracomment>
            <translation>⌘↵ 또는 다른 곳을 클릭하여 저장</translation>
        </message>
    </context>
    <context>
        <name>DetailToolbar</name>
        <message>
            <source>Copy text</source>
            <translation>텍스트 복사</translation>
        </message>
        <message>
            <source>Copy</source>
            <translation>복사</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>파일로 저장</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>공유</translation>
        </message>
        <message>
            <source>Copy image</source>
            <translation>이미지 복사</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>클립에서 찾기</translation>
        </message>
    </context>
    <context>
        <name>DetailTopBar</name>
        <message>
            <source>Back</source>
            <translation>뒤로</translation>
        </message>
    </context>
    <context>
        <name>DomainCopyHeader</name>
        <message>
            <source>Copied</source>
            <translation>복사됨</translation>
        </message>
        <message>
            <source>Copy %1</source>
            <extracomment>Tooltip of a link's domain header. %1 = the domain.</extracomment>
            <translation>%1 복사</translation>
        </message>
    </context>
    <context>
        <name>DropdownButton</name>
        <message>
            <source>%1 filter</source>
            <extracomment>Screen reader label for a filter dropdown button: '&lt;name&gt; filter'.</extracomment>
            <translation>%1 필터</translation>
        </message>
    </context>
    <context>
        <name>DropdownRow</name>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>Screen reader value: number of clips for a dropdown row.</extracomment>
            <translation>
                <numerusform>항목 %n개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>EditableClipPreview</name>
        <message>
            <source>Raw</source>
            <extracomment>Detail content view toggle: show the clip's exact captured text</extracomment>
            <translation>원본</translation>
        </message>
        <message>
            <source>Formatted</source>
            <extracomment>Detail content view toggle: show pretty-printed JSON</extracomment>
            <translation>서식 적용</translation>
        </message>
        <message>
            <source>Content view</source>
            <extracomment>Detail: accessibility label for the Raw/Formatted content-view toggle</extracomment>
            <translation>내용 보기 방식</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail content editor: button that finishes editing and saves</extracomment>
            <translation>완료</translation>
        </message>
        <message>
            <source>Edit content</source>
            <extracomment>Detail: button beneath a clip that starts editing its content</extracomment>
            <translation>내용 편집</translation>
        </message>
        <message>
            <source>Edited %1</source>
            <extracomment>Detail: quiet marker that the clip's content was edited, with a relative time; %1 = e.g. 5m or Yesterday</extracomment>
            <translation>편집됨 · %1</translation>
        </message>
    </context>
    <context>
        <name>FileClipCard</name>
        <message>
            <source>Video preview</source>
            <translation>동영상 미리 보기</translation>
        </message>
        <message>
            <source>File preview</source>
            <translation>파일 미리 보기</translation>
        </message>
        <message>
            <source>Double-click to reveal in File Manager</source>
            <translation>두 번 클릭하여 파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Preview</source>
            <translation>미리 보기</translation>
        </message>
    </context>
    <context>
        <name>FileListCard</name>
        <message numerus="yes">
            <source>%Ln Files</source>
            <extracomment>Detail page of a copy of several files: the title over the list of them</extracomment>
            <translation>
                <numerusform>파일 %Ln개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>FileListModel</name>
        <message>
            <source>%1, in %2</source>
            <extracomment>Detail file list: a row as a screen reader says it; %1 is the file's name, %2 its folder</extracomment>
            <translation>%1, %2에 있음</translation>
        </message>
    </context>
    <context>
        <name>FilterBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>Filter bar: label of an active collection without a name</extracomment>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>Types</source>
            <extracomment>Filter bar: the Types dropdown button while no type filter is active</extracomment>
            <translation>유형</translation>
        </message>
        <message>
            <source>Filter by type</source>
            <extracomment>Filter bar: tooltip of the Types dropdown button</extracomment>
            <translation>유형별 필터</translation>
        </message>
        <message>
            <source>Collection: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button while a collection is active; %1 is its name</extracomment>
            <translation>컬렉션: %1</translation>
        </message>
        <message>
            <source>Context: %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name</extracomment>
            <translation>컨텍스트: %1</translation>
        </message>
        <message>
            <source>Context: %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under a context scope; %1 is the context's name, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>컨텍스트: %1 (%2)</translation>
        </message>
        <message>
            <source>From %1</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application</extracomment>
            <translation>출처: %1</translation>
        </message>
        <message>
            <source>From %1 (%2)</source>
            <extracomment>Filter bar: tooltip of the Collections button under an application scope; %1 is the application, %2 the shortcut that steps back to the previous application</extracomment>
            <translation>출처: %1 (%2)</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>Filter bar: the Collections dropdown button while nothing narrows the list</extracomment>
            <translation>컬렉션</translation>
        </message>
        <message>
            <source>Collections (%1)</source>
            <translation>컬렉션 (%1)</translation>
        </message>
        <message>
            <source>List view</source>
            <extracomment>Filter bar: spoken name and tooltip of the toggle while the grid is shown (it switches to the list)</extracomment>
            <translation>목록 보기</translation>
        </message>
        <message>
            <source>Grid view</source>
            <translation>격자 보기</translation>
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
            <translation>아래에 앱을 추가하면 해당 앱의 컨텍스트를 설정할 수 있습니다.</translation>
        </message>
        <message>
            <source>Everywhere else opens on your full history.</source>
            <comment>Settings → General: line under the mode control in list mode — the segment already says “only in these apps”, so this states the consequence for every other app</comment>
            <translation>그 외의 앱에서는 전체 기록이 열립니다.</translation>
        </message>
        <message>
            <source>No apps yet — nothing is filtered.</source>
            <comment>Settings → General: amber line when the filter is restricted to a list that is still empty, so it never runs</comment>
            <translation>아직 앱이 없습니다 — 아무것도 필터링되지 않습니다.</translation>
        </message>
        <message>
            <source>Its own clips</source>
            <comment>Settings → General app list: what an app with no context opens with — the clips copied from that app</comment>
            <translation>해당 앱의 클립</translation>
        </message>
        <message>
            <source>All clips</source>
            <comment>Settings → General app list: what an app whose context takes the whole history opens with</comment>
            <translation>모든 클립</translation>
        </message>
        <message>
            <source>own clips</source>
            <comment>Settings → General app list: source part — the app's own clips, joined with other sources</comment>
            <translation>해당 앱의 클립</translation>
        </message>
        <message>
            <source>1 collection</source>
            <comment>Settings → General app list: source part for exactly one bound collection</comment>
            <translation>컬렉션 1개</translation>
        </message>
        <message>
            <source>%1 collections</source>
            <comment>Settings → General app list: source part; %1 is how many collections the context binds</comment>
            <translation>컬렉션 %1개</translation>
        </message>
        <message>
            <source>1 more app</source>
            <comment>Settings → General app list: source part for exactly one extra source app</comment>
            <translation>앱 1개 더</translation>
        </message>
        <message>
            <source>%1 more apps</source>
            <comment>Settings → General app list: source part; %1 is how many extra source apps the context adds</comment>
            <translation>앱 %1개 더</translation>
        </message>
        <message>
            <source>1 type</source>
            <comment>Settings → General app list: source part for exactly one content type</comment>
            <translation>유형 1개</translation>
        </message>
        <message>
            <source>%1 types</source>
            <comment>Settings → General app list: source part; %1 is how many content types the context adds</comment>
            <translation>유형 %1개</translation>
        </message>
        <message>
            <source>Custom setup</source>
            <comment>Settings → General app list: fallback for a context whose sources don't reduce to a short phrase</comment>
            <translation>사용자 지정 설정</translation>
        </message>
    </context>
    <context>
        <name>FollowAppScopeSection</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Follow-app section: spoken label of an application's remove button; %1 is its name</extracomment>
            <translation>%1 제거</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>컨텍스트 편집</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <translation>컨텍스트 설정…</translation>
        </message>
    </context>
    <context>
        <name>Footer</name>
        <message>
            <source>Copy</source>
            <extracomment>Footer hint: the key that copies the selected clip
----------
Footer: what Return does when it copies the selected clip</extracomment>
            <translation>복사</translation>
        </message>
        <message>
            <source>Details</source>
            <extracomment>Footer hint: the key that opens the selected clip's details</extracomment>
            <translation>세부 정보</translation>
        </message>
        <message>
            <source>Actions</source>
            <extracomment>Footer hint: the key that shows the selected clip's actions</extracomment>
            <translation>동작</translation>
        </message>
        <message numerus="yes">
            <source>%n selected</source>
            <extracomment>Footer counter: how many clips are marked</extracomment>
            <translation>
                <numerusform>%n개 선택됨</numerusform>
            </translation>
        </message>
        <message>
            <source>No matches</source>
            <extracomment>Footer counter: the search and filters match nothing</extracomment>
            <translation>일치 항목 없음</translation>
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
                <numerusform>항목 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>Paste to</source>
            <extracomment>Footer: what Return does; the paste target's icon follows right after this text</extracomment>
            <translation>붙여넣을 곳</translation>
        </message>
        <message>
            <source>Paste</source>
            <extracomment>Footer: what Return does when it pastes the selected clip</extracomment>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Next match</source>
            <extracomment>Footer: what Return does while the detail page's find field has focus</extracomment>
            <translation>다음 일치 항목</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Footer: the Keep on Top indicator's spoken name and hint</extracomment>
            <translation>항상 위에</translation>
        </message>
        <message>
            <source>Keep on Top (%1)</source>
            <extracomment>Footer: hint of the Keep on Top indicator; %1 is the shortcut that toggles it</extracomment>
            <translation>항상 위에 (%1)</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Footer: spoken name of the keyboard cheat sheet button</extracomment>
            <translation>키보드 단축키</translation>
        </message>
        <message>
            <source>Keyboard shortcuts (⌘?)</source>
            <extracomment>Footer: tooltip of the keyboard cheat sheet button, with the shortcut that opens it</extracomment>
            <translation>키보드 단축키 (⌘?)</translation>
        </message>
        <message>
            <source>Settings</source>
            <extracomment>Footer: spoken name of the settings button</extracomment>
            <translation>설정</translation>
        </message>
        <message>
            <source>not saved</source>
            <extracomment>Footer: after the item count while the keyring gave no keys: this run's history is lost at quit</extracomment>
            <translation>저장되지 않음</translation>
        </message>
        <message>
            <source>not saved: read-only folder</source>
            <extracomment>Footer: after the item count while the data folder is read-only: new copies are not saved for now</extracomment>
            <translation>저장되지 않음: 읽기 전용 폴더</translation>
        </message>
        <message>
            <source>not saved: disk full</source>
            <extracomment>Footer: after the item count while the disk is full: new copies are not saved for now</extracomment>
            <translation>저장되지 않음: 디스크 가득 참</translation>
        </message>
        <message>
            <source>new copies not saved</source>
            <extracomment>Footer: after the item count while the history cannot be written: new copies are not saved for now</extracomment>
            <translation>새 복사 내용 저장되지 않음</translation>
        </message>
        <message>
            <source>Tovanel’s data folder is read-only. New copies are kept until it can be written, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's data folder is read-only</extracomment>
            <translation>Tovanel의 데이터 폴더가 읽기 전용입니다. 새 복사 내용은 폴더에 쓸 수 있을 때까지 보관되며, 그 전에 Tovanel을 종료하면 사라집니다.</translation>
        </message>
        <message>
            <source>The disk holding Tovanel’s data folder is full. New copies are kept until there is room, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while the disk holding Tovanel's data folder is full</extracomment>
            <translation>Tovanel의 데이터 폴더가 있는 디스크가 가득 찼습니다. 새 복사 내용은 공간이 생길 때까지 보관되며, 그 전에 Tovanel을 종료하면 사라집니다.</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history. New copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Footer note's hint while Tovanel's history cannot be written for another reason</extracomment>
            <translation>Tovanel이 기록을 쓸 수 없습니다. 새 복사 내용은 쓸 수 있을 때까지 보관되며, 그 전에 Tovanel을 종료하면 사라집니다.</translation>
        </message>
    </context>
    <context>
        <name>GeneralSettingsView</name>
        <message>
            <source>Capturing. New clips are saved to your history.</source>
            <comment>General settings: subtitle of the capture switch while capture is on</comment>
            <translation>수집 중입니다. 새 클립이 기록에 저장됩니다.</translation>
        </message>
        <message>
            <source>Paused. New clips aren’t saved; your history stays put.</source>
            <comment>General settings: subtitle of the capture switch while capture is paused</comment>
            <translation>일시 정지됨. 새 클립은 저장되지 않으며 기록은 그대로 유지됩니다.</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip.</source>
            <comment>General settings: subtitle of the web search engine picker while its shortcut is unbound</comment>
            <translation>텍스트 클립을 웹에서 검색할 때 사용할 검색 엔진입니다.</translation>
        </message>
        <message>
            <source>Engine used when you search the web for a text clip (%1).</source>
            <comment>General settings: subtitle of the web search engine picker; %1 is the web search shortcut</comment>
            <translation>텍스트 클립을 웹에서 검색할 때 사용할 검색 엔진입니다(%1).</translation>
        </message>
        <message>
            <source>Stays on while no global shortcut is set. It’s the only way to open Tovanel.</source>
            <comment>General settings: subtitle of the tray icon switch while it is locked on</comment>
            <translation>전역 단축키가 설정되지 않은 동안에는 켜진 상태로 유지됩니다. Tovanel을 여는 유일한 방법이기 때문입니다.</translation>
        </message>
        <message>
            <source>Keep the Tovanel icon in the tray.</source>
            <comment>General settings: subtitle of the tray icon switch</comment>
            <translation>Tovanel 아이콘을 트레이에 표시합니다.</translation>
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
            <translation>모두</translation>
        </message>
        <message>
            <source>Any</source>
            <comment>Match mode: any condition</comment>
            <translation>하나 이상</translation>
        </message>
    </context>
    <context>
        <name>HotKeyRoute</name>
        <message>
            <source>Your desktop’s global shortcuts carry this shortcut, so it opens Tovanel over any window.</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop whose shortcuts portal bound it</comment>
            <translation>데스크톱의 전역 단축키가 이 단축키를 맡으므로 어느 창에서든 Tovanel을 엽니다.</translation>
        </message>
        <message>
            <source>On this Wayland desktop the shortcut works while an X11 window is in front. To open Tovanel over any window, bind this command to a key in your desktop’s keyboard settings:
%1</source>
            <comment>Shortcuts settings: note under the global shortcut on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>이 Wayland 데스크톱에서는 X11 창이 앞에 있을 때만 단축키가 동작합니다. 어느 창에서든 Tovanel을 열려면 데스크톱의 키보드 설정에서 이 명령을 키에 지정하십시오:
%1</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own. Your desktop may ask you to confirm it.</source>
            <comment>Welcome window: the hot-key card's subtitle when the desktop's shortcuts portal carries the hot key</comment>
            <translation>이 단축키를 누르면 Tovanel이 열립니다. 클릭하면 원하는 키로 바꿀 수 있습니다. 데스크톱에서 확인을 요청할 수 있습니다.</translation>
        </message>
        <message>
            <source>This hotkey works over X11 windows. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <comment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a shortcuts portal; %1 is the command to bind, keep it verbatim</comment>
            <translation>이 단축키는 X11 창 위에서 동작합니다. 어디서든 Tovanel을 열려면 데스크톱의 키보드 설정에서 “%1” 명령을 키에 지정하십시오.</translation>
        </message>
    </context>
    <context>
        <name>KeptCollections</name>
        <message>
            <source>None kept</source>
            <comment>Keep collections: no collection is kept</comment>
            <translation>없음</translation>
        </message>
        <message>
            <source>Untitled</source>
            <comment>Keep collections: a collection without a name</comment>
            <translation>제목 없음</translation>
        </message>
        <message numerus="yes">
            <source>All %n kept</source>
            <comment>Keep collections: every collection is kept</comment>
            <translation>
                <numerusform>%n개 모두 유지</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n kept</source>
            <comment>Keep collections: how many of the collections are kept</comment>
            <translation>
                <numerusform>%n개 중 %1개 유지</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>LaunchAtLoginNote</name>
        <message>
            <source>Your compositor does not start autostart entries: add “exec tovanel” to its configuration instead.</source>
            <comment>Subtitle of the start-at-login switch (settings and welcome window) on sway and the other wlroots compositors, which do not start XDG autostart entries; keep “exec tovanel” verbatim</comment>
            <translation>사용 중인 컴포지터는 자동 시작 항목을 실행하지 않습니다. 대신 설정에 “exec tovanel”을 추가하십시오.</translation>
        </message>
    </context>
    <context>
        <name>Lightbox</name>
        <message>
            <source>Image</source>
            <extracomment>Lightbox: fallback window title for the zoomed image panel when the pixel dimensions are unknown</extracomment>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Image at full size. Press Space or Escape, or click the close button, to close; use the zoom button to resize to full window size.</source>
            <extracomment>Lightbox: accessibility label for the zoomed image panel</extracomment>
            <translation>원본 크기 이미지입니다. 닫으려면 Space나 Escape를 누르거나 닫기 버튼을 클릭하고, 창 전체 크기로 키우려면 확대 버튼을 사용하십시오.</translation>
        </message>
    </context>
    <context>
        <name>ListEmptyState</name>
        <message>
            <source>No matches for “%1”</source>
            <comment>Empty list title after a search without results</comment>
            <translation>‘%1’과(와) 일치하는 항목 없음</translation>
        </message>
        <message>
            <source>Nothing in “%1” yet</source>
            <comment>Empty list title inside an empty collection</comment>
            <translation>‘%1’에 아직 항목이 없습니다</translation>
        </message>
        <message>
            <source>No clips match %1 yet</source>
            <comment>Empty list title inside a context scope</comment>
            <translation>아직 %1에 맞는 클립이 없습니다</translation>
        </message>
        <message>
            <source>Nothing copied from %1 yet</source>
            <comment>Empty list title inside an application scope</comment>
            <translation>아직 %1에서 복사한 항목이 없습니다</translation>
        </message>
        <message>
            <source>Your clipboard history is empty</source>
            <comment>Empty list title for an empty history</comment>
            <translation>클립보드 기록이 비어 있습니다</translation>
        </message>
        <message>
            <source>No %1 yet</source>
            <comment>Empty list title under a type filter</comment>
            <translation>아직 %1 항목이 없습니다</translation>
        </message>
        <message>
            <source>Clips matching this rule appear here automatically as you copy them.</source>
            <comment>Empty smart collection hint</comment>
            <translation>이 규칙에 맞는 클립은 복사할 때 자동으로 여기에 나타납니다.</translation>
        </message>
        <message>
            <source>Try a different search, or clear it with Esc.</source>
            <comment>Empty list hint after a search</comment>
            <translation>다른 검색어를 사용하거나 Esc로 검색을 지우십시오.</translation>
        </message>
        <message>
            <source>No clips yet. Right-click any clip and choose Add to Collection.</source>
            <comment>Empty manual collection hint</comment>
            <translation>아직 클립이 없습니다. 클립을 오른쪽 클릭하고 ‘컬렉션에 추가’를 선택하십시오.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then press %1 to find it here.</source>
            <comment>Empty history hint naming the global hot key</comment>
            <translation>텍스트, 링크, 이미지 등 무엇이든 복사한 다음 %1을(를) 누르면 여기에서 찾을 수 있습니다.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then open Tovanel from the menu bar to find it here.</source>
            <comment>Empty history hint without a global hot key</comment>
            <translation>텍스트, 링크, 이미지 등 무엇이든 복사한 다음 트레이 아이콘에서 Tovanel을 열면 여기에서 찾을 수 있습니다.</translation>
        </message>
        <message>
            <source>Items of this type will show up here as you copy them.</source>
            <comment>Empty list hint under a type filter</comment>
            <translation>이 유형의 항목을 복사하면 여기에 나타납니다.</translation>
        </message>
        <message>
            <source>Back to all clips</source>
            <comment>Empty list button leaving a collection</comment>
            <translation>모든 클립으로 돌아가기</translation>
        </message>
        <message>
            <source>Clear filter</source>
            <comment>Empty list button clearing the narrowing</comment>
            <translation>필터 지우기</translation>
        </message>
        <message>
            <source>The keyring gave Tovanel no keys: this time your history is kept in memory only and is lost when Tovanel quits.</source>
            <comment>Empty history hint when the keyring gave no keys and nothing of this run is saved</comment>
            <translation>키링이 Tovanel에 키를 주지 않았습니다. 이번에는 기록이 메모리에만 보관되며 Tovanel을 종료하면 사라집니다.</translation>
        </message>
        <message>
            <source>Copy anything — text, a link, an image — then run “%1” to find it here: bind it to a key in your desktop’s keyboard settings.</source>
            <comment>Empty history hint on a Wayland desktop whose hot key is heard only over X11 windows; %1 is the command that opens Tovanel, keep it verbatim</comment>
            <translation>텍스트, 링크, 이미지 등 무엇이든 복사한 다음 “%1” 명령을 실행하면 여기에서 찾을 수 있습니다. 데스크톱의 키보드 설정에서 이 명령을 키에 지정하십시오.</translation>
        </message>
    </context>
    <context>
        <name>NoteEditor</name>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>NOTE</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Note</source>
            <translation>메모</translation>
        </message>
        <message>
            <source>Add a note — searchable</source>
            <translation>메모 추가 — 검색 가능</translation>
        </message>
        <message>
            <source>Remove</source>
            <translation>제거</translation>
        </message>
        <message>
            <source>Remove note</source>
            <translation>메모 삭제</translation>
        </message>
    </context>
    <context>
        <name>PasteOrchestrator</name>
        <message>
            <source>Nothing to paste</source>
            <comment>Toast when Paste as Plain Text has no text (e.g. an image with no recognized text).</comment>
            <translation>붙여넣을 항목이 없습니다</translation>
        </message>
        <message>
            <source>Couldn’t load image</source>
            <comment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</comment>
            <translation>이미지를 불러오지 못했습니다</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a refused paste (Tovanel frontmost with no real target): the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>복사됨 — 붙여넣으려면 ⌘V를 누르십시오</translation>
        </message>
        <message>
            <source>Copied — press ⌘V to paste</source>
            <comment>Toast after a paste attempt without Accessibility: the clip is on the clipboard, paste it manually. ⌘V is a key glyph, keep verbatim.</comment>
            <translation>복사됨 — 붙여넣으려면 ⌘V를 누르십시오</translation>
        </message>
        <message>
            <source>Settings</source>
            <comment>Toast button after a paste attempt without Accessibility: opens System Settings → Privacy &amp; Security → Accessibility so the user can grant the permission.</comment>
            <translation>설정</translation>
        </message>
        <message>
            <source>Copied</source>
            <comment>Toast confirming a clip was copied.</comment>
            <translation>복사됨</translation>
        </message>
        <message>
            <source>Image copied</source>
            <comment>Toast confirming the image itself (not its text) was copied to the clipboard.</comment>
            <translation>이미지 복사됨</translation>
        </message>
    </context>
    <context>
        <name>PasteSettings</name>
        <message>
            <source>Paste behavior</source>
            <comment>Paste settings: section title</comment>
            <translation>붙여넣기 동작</translation>
        </message>
        <message>
            <source>Paste &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>붙여넣고 창 닫기</translation>
        </message>
        <message>
            <source>Dismiss Tovanel immediately after pasting.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>붙여넣은 직후 Tovanel을 닫습니다.</translation>
        </message>
        <message>
            <source>Copy &amp; close window</source>
            <comment>Paste settings: row title</comment>
            <translation>복사하고 창 닫기</translation>
        </message>
        <message>
            <source>Dismiss Tovanel after copying a clip.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>클립을 복사한 후 Tovanel을 닫습니다.</translation>
        </message>
        <message>
            <source>Restore previous clipboard</source>
            <comment>Paste settings: row title</comment>
            <translation>이전 클립보드 복원</translation>
        </message>
        <message>
            <source>Put back what was on the clipboard once the paste completes.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>붙여넣기가 끝나면 클립보드에 있던 내용을 되돌려 놓습니다.</translation>
        </message>
        <message>
            <source>Move used clips to the top</source>
            <comment>Paste settings: row title</comment>
            <translation>사용한 클립을 맨 위로 이동</translation>
        </message>
        <message>
            <source>Copying or pasting a clip makes it the most recent item in history.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>클립을 복사하거나 붙여넣으면 기록에서 가장 최근 항목이 됩니다.</translation>
        </message>
        <message>
            <source>Formatting</source>
            <comment>Paste settings: section title</comment>
            <translation>서식</translation>
        </message>
        <message>
            <source>Preserve formatting &amp; inline images</source>
            <comment>Paste settings: row title</comment>
            <translation>서식 및 인라인 이미지 유지</translation>
        </message>
        <message>
            <source>Paste clips with their original formatting and inline images. When off, Tovanel pastes plain text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>클립을 원래 서식과 인라인 이미지 그대로 붙여넣습니다. 끄면 Tovanel은 일반 텍스트로 붙여넣습니다.</translation>
        </message>
        <message>
            <source>Trim whitespace</source>
            <comment>Paste settings: row title</comment>
            <translation>공백 제거</translation>
        </message>
        <message>
            <source>Strip spaces and line breaks from the start and end of text.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>텍스트 앞뒤의 공백과 줄바꿈을 제거합니다.</translation>
        </message>
        <message>
            <source>Straighten smart quotes</source>
            <comment>Paste settings: row title</comment>
            <translation>둥근 따옴표를 곧은 따옴표로</translation>
        </message>
        <message>
            <source>Convert “curly” quotes, dashes, and ellipses to plain ASCII.</source>
            <comment>Paste settings: subtitle</comment>
            <translation>“둥근” 따옴표, 대시, 말줄임표를 일반 ASCII 문자로 변환합니다.</translation>
        </message>
    </context>
    <context>
        <name>PermissionsService</name>
        <message>
            <source>Tovanel can’t type the paste keys</source>
            <comment>Title of the note shown when pasting cannot type the paste keys</comment>
            <translation>Tovanel이 붙여넣기 키를 입력할 수 없습니다</translation>
        </message>
        <message>
            <source>Pasting needs an X11 session with the XTest extension. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys</comment>
            <translation>붙여넣기에는 XTest 확장이 있는 X11 세션이 필요합니다. 항목은 클립보드에 있으니 Ctrl+V로 붙여넣으십시오.</translation>
        </message>
        <message>
            <source>Pasting into Wayland windows needs a desktop that offers virtual keyboards. The item is on the clipboard: paste it with Ctrl+V.</source>
            <comment>Body of the note shown when pasting cannot type the paste keys into a Wayland window</comment>
            <translation>Wayland 창에 붙여넣으려면 가상 키보드를 제공하는 데스크톱이 필요합니다. 항목은 클립보드에 있으니 Ctrl+V로 붙여넣으십시오.</translation>
        </message>
    </context>
    <context>
        <name>PopupHeader</name>
        <message>
            <source>Search clipboard history</source>
            <extracomment>Accessibility label of the popup's search field</extracomment>
            <translation>클립보드 기록 검색</translation>
        </message>
        <message>
            <source>Clear search</source>
            <extracomment>Tooltip and accessibility label of the search field's clear button</extracomment>
            <translation>검색 지우기</translation>
        </message>
        <message>
            <source>Search clipboard…</source>
            <extracomment>Placeholder of the popup's search field; the panel finds the field by this text</extracomment>
            <translation>클립보드 검색…</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcut</name>
        <message>
            <source>Open or reveal</source>
            <comment>Shortcuts settings row title of the web-search chord while web search is off: it still opens links and reveals files</comment>
            <translation>열기 또는 보기</translation>
        </message>
        <message>
            <source>Copy selected item</source>
            <translation>선택한 항목 복사</translation>
        </message>
        <message>
            <source>Undo delete</source>
            <translation>삭제 실행 취소</translation>
        </message>
        <message>
            <source>Pin or unpin</source>
            <translation>고정 또는 해제</translation>
        </message>
        <message>
            <source>Add or edit note</source>
            <translation>메모 추가 또는 편집</translation>
        </message>
        <message>
            <source>Edit content</source>
            <translation>내용 편집</translation>
        </message>
        <message>
            <source>Collections menu</source>
            <translation>컬렉션 메뉴</translation>
        </message>
        <message>
            <source>Search the web</source>
            <translation>웹에서 검색</translation>
        </message>
        <message>
            <source>All items</source>
            <translation>모든 항목</translation>
        </message>
        <message>
            <source>Text</source>
            <translation>텍스트</translation>
        </message>
        <message>
            <source>Images</source>
            <translation>이미지</translation>
        </message>
        <message>
            <source>Links</source>
            <translation>링크</translation>
        </message>
        <message>
            <source>Files</source>
            <translation>파일</translation>
        </message>
        <message>
            <source>Colors</source>
            <translation>색상</translation>
        </message>
        <message>
            <source>Code</source>
            <translation>코드</translation>
        </message>
        <message>
            <source>Grid or list view</source>
            <translation>격자 또는 목록 보기</translation>
        </message>
        <message>
            <source>Open details</source>
            <translation>세부 정보 열기</translation>
        </message>
        <message>
            <source>Delete item</source>
            <translation>항목 삭제</translation>
        </message>
        <message>
            <source>Add to collection</source>
            <translation>컬렉션에 추가</translation>
        </message>
        <message>
            <source>Save to file</source>
            <translation>파일로 저장</translation>
        </message>
        <message>
            <source>Share</source>
            <translation>공유</translation>
        </message>
        <message>
            <source>New collection</source>
            <translation>새 컬렉션</translation>
        </message>
        <message>
            <source>Show item actions</source>
            <translation>항목 동작 보기</translation>
        </message>
        <message>
            <source>Close the popup</source>
            <translation>팝업 닫기</translation>
        </message>
        <message>
            <source>Find next match</source>
            <translation>다음 일치 항목 찾기</translation>
        </message>
        <message>
            <source>Find in clip</source>
            <translation>클립에서 찾기</translation>
        </message>
        <message>
            <source>Previous collection</source>
            <translation>이전 컬렉션</translation>
        </message>
        <message>
            <source>Next collection</source>
            <translation>다음 컬렉션</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <translation>사용 중인 앱으로 필터</translation>
        </message>
        <message>
            <source>Move selection up</source>
            <translation>선택 위로 이동</translation>
        </message>
        <message>
            <source>Move selection down</source>
            <translation>선택 아래로 이동</translation>
        </message>
        <message>
            <source>Move selection left</source>
            <translation>선택 왼쪽으로 이동</translation>
        </message>
        <message>
            <source>Move selection right</source>
            <translation>선택 오른쪽으로 이동</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <translation>항상 위에</translation>
        </message>
        <message>
            <source>Select all</source>
            <translation>모두 선택</translation>
        </message>
    </context>
    <context>
        <name>PopupShortcutRecorder</name>
        <message>
            <source>Taken: %1</source>
            <extracomment>Shortcut recorder refusal: the chord is already used; %1 names what uses it</extracomment>
            <translation>사용 중: %1</translation>
        </message>
        <message>
            <source>Add ⌘, ⌃, or ⌥</source>
            <extracomment>Shortcut recorder refusal: the chord needs a modifier key</extracomment>
            <translation>⌘, ⌃ 또는 ⌥를 추가하십시오</translation>
        </message>
        <message>
            <source>⌘1–9 paste clips</source>
            <extracomment>Shortcut recorder refusal: those chords paste the numbered recent and pinned clips</extracomment>
            <translation>⌘1–9는 클립 붙여넣기에 쓰입니다</translation>
        </message>
        <message>
            <source>Keyboard shortcuts</source>
            <extracomment>Keyboard cheat sheet title, named in a shortcut recorder refusal</extracomment>
            <translation>키보드 단축키</translation>
        </message>
    </context>
    <context>
        <name>PortalHotKeyBinding</name>
        <message>
            <source>Show or hide Tovanel</source>
            <comment>The description of Tovanel's hot key in the desktop's global shortcuts settings</comment>
            <translation>Tovanel 표시 또는 숨기기</translation>
        </message>
    </context>
    <context>
        <name>PrivacySettings</name>
        <message>
            <source>Safety</source>
            <comment>Privacy settings: section title</comment>
            <translation>안전</translation>
        </message>
        <message>
            <source>Ignore password managers</source>
            <comment>Privacy settings: row title</comment>
            <translation>암호 관리자 무시</translation>
        </message>
        <message>
            <source>Skip anything copied from 1Password, the keyring &amp; similar.</source>
            <comment>Privacy settings: subtitle (the original names Keychain; on this desktop the keyring)</comment>
            <translation>1Password, 키링 등에서 복사한 내용은 모두 건너뜁니다.</translation>
        </message>
        <message>
            <source>Blur sensitive data</source>
            <comment>Privacy settings: row title</comment>
            <translation>민감한 데이터 흐리게 표시</translation>
        </message>
        <message>
            <source>Mask card numbers and tokens in previews.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>미리 보기에서 카드 번호와 토큰을 가립니다.</translation>
        </message>
        <message>
            <source>Blur secrets in links</source>
            <comment>Privacy settings: row title</comment>
            <translation>링크 속 비밀 정보 흐리게 표시</translation>
        </message>
        <message>
            <source>Also blur secrets detected inside a link’s URL.</source>
            <comment>Privacy settings: subtitle</comment>
            <translation>링크 URL 안에서 감지된 비밀 정보도 흐리게 표시합니다.</translation>
        </message>
        <message>
            <source>Clear history when your screen locks</source>
            <comment>Privacy settings: row title (the original reads "when your Mac locks")</comment>
            <translation>화면이 잠길 때 기록 지우기</translation>
        </message>
        <message>
            <source>Deletes all clips each time your screen locks, keeping pinned clips, annotated clips, and clips in a manual collection.</source>
            <comment>Privacy settings: subtitle (the original names the Mac)</comment>
            <translation>화면이 잠길 때마다 모든 클립을 삭제합니다. 고정된 클립, 메모가 있는 클립, 수동 컬렉션의 클립은 유지됩니다.</translation>
        </message>
        <message>
            <source>Clear history every time your screen locks?</source>
            <comment>Privacy settings: confirmation title (the original names the Mac)</comment>
            <translation>화면이 잠길 때마다 기록을 지우시겠습니까?</translation>
        </message>
        <message>
            <source>Your history is deleted each time your screen locks. Pinned clips, annotated clips, and clips in a manual collection are kept. This can’t be undone.</source>
            <comment>Privacy settings: confirmation message (the original names the Mac)</comment>
            <translation>화면이 잠길 때마다 기록이 삭제됩니다. 고정된 클립, 메모가 있는 클립, 수동 컬렉션의 클립은 유지됩니다. 이 작업은 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Turn On</source>
            <comment>Privacy settings: confirmation button that turns the lock wipe on</comment>
            <translation>켜기</translation>
        </message>
        <message>
            <source>On — everything but pinned, annotated, and manual-collection clips is erased at every lock, and can’t be recovered.</source>
            <comment>Privacy settings: red caption while the lock wipe is on</comment>
            <translation>켜짐 — 화면이 잠길 때마다 고정된 클립, 메모가 있는 클립, 수동 컬렉션의 클립을 제외한 모든 항목이 지워지며 복구할 수 없습니다.</translation>
        </message>
    </context>
    <context>
        <name>RecognizedTextPanel</name>
        <message>
            <source>Recognized text</source>
            <extracomment>Detail OCR section header: the text recognized from an image</extracomment>
            <translation>인식된 텍스트</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Detail OCR editor: finish editing the recognized text</extracomment>
            <translation>완료</translation>
        </message>
        <message>
            <source>No text recognized yet.</source>
            <translation>아직 인식된 텍스트가 없습니다.</translation>
        </message>
        <message>
            <source>Recognize text</source>
            <extracomment>Detail (image clip): run OCR to recognize text in the image</extracomment>
            <translation>텍스트 인식</translation>
        </message>
        <message>
            <source>Edit text</source>
            <extracomment>Detail: edit/correct the recognized (OCR) text</extracomment>
            <translation>텍스트 편집</translation>
        </message>
    </context>
    <context>
        <name>RowActionsMenu</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Row menu (file clip): show the file in the file manager</comment>
            <translation>파일 관리자에서 보기</translation>
        </message>
    </context>
    <context>
        <name>RowMenu</name>
        <message>
            <source>Add to Collection</source>
            <comment>Row menu: submenu of the manual collections.</comment>
            <translation>컬렉션에 추가</translation>
        </message>
        <message>
            <source>Choose Collection…</source>
            <comment>Row menu: open the searchable add-to-collection picker.</comment>
            <translation>컬렉션 선택…</translation>
        </message>
        <message>
            <source>New Collection…</source>
            <comment>Row menu: a new manual collection holding the clip.</comment>
            <translation>새 컬렉션…</translation>
        </message>
        <message>
            <source>Open Details</source>
            <comment>Row menu: open the clip's detail page.</comment>
            <translation>세부 정보 열기</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>paste this clip into the previous app</comment>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Paste OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>인식된 텍스트 붙여넣기</translation>
        </message>
        <message>
            <source>Paste as Plain Text</source>
            <comment>this clip's raw text, no formatting</comment>
            <translation>일반 텍스트로 붙여넣기</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n Clips</source>
            <extracomment>Row menu, bulk copy. %n = count</extracomment>
            <translation>
                <numerusform>클립 %n개 복사</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy</source>
            <comment>Row menu: copy.</comment>
            <translation>복사</translation>
        </message>
        <message numerus="yes">
            <source>Copy %n as Plain Text</source>
            <extracomment>raw text, no rich payload; %n = count</extracomment>
            <translation>
                <numerusform>%n개를 일반 텍스트로 복사</numerusform>
            </translation>
        </message>
        <message>
            <source>Copy OCR Text</source>
            <comment>an image clip's recognized (OCR) text</comment>
            <translation>인식된 텍스트 복사</translation>
        </message>
        <message>
            <source>Copy as Plain Text</source>
            <comment>raw text, no rich payload</comment>
            <translation>일반 텍스트로 복사</translation>
        </message>
        <message>
            <source>Edit Content</source>
            <comment>Row menu: edit the clip's content.</comment>
            <translation>내용 편집</translation>
        </message>
        <message numerus="yes">
            <source>Pin %n Clips</source>
            <extracomment>Row menu, bulk pin. %n = count</extracomment>
            <translation>
                <numerusform>클립 %n개 고정</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpin %n Clips</source>
            <extracomment>Row menu, bulk unpin. %n = count</extracomment>
            <translation>
                <numerusform>클립 %n개 고정 해제</numerusform>
            </translation>
        </message>
        <message>
            <source>Unpin</source>
            <comment>Row menu: unpin the clip.</comment>
            <translation>고정 해제</translation>
        </message>
        <message>
            <source>Pin</source>
            <comment>Row menu: pin the clip.</comment>
            <translation>고정</translation>
        </message>
        <message>
            <source>Move to Top</source>
            <comment>Row menu: move the pinned clip to the top.</comment>
            <translation>맨 위로 이동</translation>
        </message>
        <message>
            <source>Move Up</source>
            <comment>Row menu: move the pinned clip up one place.</comment>
            <translation>위로 이동</translation>
        </message>
        <message>
            <source>Move Down</source>
            <comment>Row menu: move the pinned clip down one place.</comment>
            <translation>아래로 이동</translation>
        </message>
        <message>
            <source>Move to Bottom</source>
            <comment>Row menu: move the pinned clip to the bottom.</comment>
            <translation>맨 아래로 이동</translation>
        </message>
        <message>
            <source>Edit Note…</source>
            <comment>Row menu: edit the clip's note.</comment>
            <translation>메모 편집…</translation>
        </message>
        <message>
            <source>Add Note…</source>
            <comment>Row menu: add a note to the clip.</comment>
            <translation>메모 추가…</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips…</source>
            <extracomment>Row menu, bulk save to a file the user picks. %n = count</extracomment>
            <translation>
                <numerusform>클립 %n개 저장…</numerusform>
            </translation>
        </message>
        <message>
            <source>Save to File…</source>
            <comment>to a file the user picks</comment>
            <translation>파일로 저장…</translation>
        </message>
        <message numerus="yes">
            <source>Share %n Clips</source>
            <extracomment>Row menu, bulk share. %n = count</extracomment>
            <translation>
                <numerusform>클립 %n개 공유</numerusform>
            </translation>
        </message>
        <message>
            <source>Share</source>
            <comment>Apple-Share this clip</comment>
            <translation>공유</translation>
        </message>
        <message numerus="yes">
            <source>Delete %n Clips</source>
            <extracomment>Row menu, bulk delete. %n = count</extracomment>
            <translation>
                <numerusform>클립 %n개 삭제</numerusform>
            </translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Row menu: delete the clip.</comment>
            <translation>삭제</translation>
        </message>
    </context>
    <context>
        <name>RuleBuilderSection</name>
        <message>
            <source>Match</source>
            <extracomment>Rule builder: the words before the all/any picker.</extracomment>
            <translation>다음 조건을</translation>
        </message>
        <message>
            <source>of these conditions:</source>
            <extracomment>Rule builder: the words after the all/any picker.</extracomment>
            <translation>충족:</translation>
        </message>
        <message>
            <source>Add condition</source>
            <extracomment>Rule builder: button that appends a new blank condition row.</extracomment>
            <translation>조건 추가</translation>
        </message>
    </context>
    <context>
        <name>RuleChipLabels</name>
        <message>
            <source>contains “%1”</source>
            <extracomment>Collections rule chip: content contains the quoted text. %1 is user text.</extracomment>
            <translation>‘%1’ 포함</translation>
        </message>
        <message>
            <source>not </source>
            <extracomment>Collections rule chip negation prefix; precedes 'contains', 'regex', etc.</extracomment>
            <translation>제외: </translation>
        </message>
        <message>
            <source>%1contains “%2”</source>
            <extracomment>Collections rule chip: [not] contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1‘%2’ 포함</translation>
        </message>
        <message>
            <source>%1regex /%2/</source>
            <extracomment>Collections rule chip: [not] matches a regex. %1 = negation prefix, %2 = the verbatim (untrimmed) pattern.</extracomment>
            <translation>%1정규식 /%2/</translation>
        </message>
        <message>
            <source>%1note contains “%2”</source>
            <extracomment>Collections rule chip: [not] the note contains the quoted text. %1 = negation prefix, %2 = user text.</extracomment>
            <translation>%1메모에 ‘%2’ 포함</translation>
        </message>
        <message>
            <source>%1type: %2</source>
            <extracomment>Collections rule chip: [not] the content type is X. %1 = negation prefix, %2 = type name.</extracomment>
            <translation>%1유형: %2</translation>
        </message>
        <message>
            <source>%1from %2</source>
            <extracomment>Collections rule chip: [not] the clip came from app X. %1 = negation prefix, %2 = app name.</extracomment>
            <translation>%1출처: %2</translation>
        </message>
        <message>
            <source>has no note</source>
            <extracomment>Collections rule chip: the clip carries no note (the negated 'has a note' condition).</extracomment>
            <translation>메모 없음</translation>
        </message>
    </context>
    <context>
        <name>SQLiteHistoryStore</name>
        <message>
            <source>%1 clip (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of one item is missing, e.g. "1 clip (Image)"</extracomment>
            <translation>클립 %1개 (%2)</translation>
        </message>
        <message>
            <source>%1 clips (%2)</source>
            <extracomment>Why a backup could not be written: the stored data of some items is missing, e.g. "4 clips (Image and Text)"</extracomment>
            <translation>클립 %1개 (%2)</translation>
        </message>
    </context>
    <context>
        <name>ScopeBar</name>
        <message>
            <source>Untitled</source>
            <extracomment>The scope bar's chip or pill of a collection that has no name.</extracomment>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>All Clips</source>
            <extracomment>The scope bar's pill of a context that takes the whole history.</extracomment>
            <translation>모든 클립</translation>
        </message>
        <message>
            <source>Switch to All Clips</source>
            <extracomment>The scope bar's ✕ button and scope chip: leaves the application or context scope.</extracomment>
            <translation>모든 클립으로 전환</translation>
        </message>
        <message>
            <source>Switch to All Clips (%1)</source>
            <extracomment>Hint of the scope bar's ✕ button; %1 is the scope shortcut, e.g. ⌘B.</extracomment>
            <translation>모든 클립으로 전환 (%1)</translation>
        </message>
        <message>
            <source>Edit Context</source>
            <extracomment>The scope bar's edit handle and source pills when the application has a saved context.</extracomment>
            <translation>컨텍스트 편집</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope bar's edit handle and source pills when the application has no context yet.</extracomment>
            <translation>컨텍스트 설정…</translation>
        </message>
        <message>
            <source>Edit Context (%1)</source>
            <extracomment>Hint of the scope bar's edit handle and pills; %1 is the shifted scope shortcut, e.g. ⇧⌘B.</extracomment>
            <translation>컨텍스트 편집 (%1)</translation>
        </message>
        <message>
            <source>Remove %1</source>
            <extracomment>Hint of a scope bar chip that removes its collection or kind narrowing; %1 is its name.</extracomment>
            <translation>%1 제거</translation>
        </message>
        <message numerus="yes">
            <source>%n sources</source>
            <extracomment>The scope bar's summary chip when the popup is too narrow for its chips or pills.</extracomment>
            <translation>
                <numerusform>출처 %n개</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SettingsFileNotices</name>
        <message>
            <source>Tovanel’s settings were reset</source>
            <extracomment>Title of the desktop notification shown after start-up when the settings file could not be read.</extracomment>
            <translation>Tovanel 설정이 재설정되었습니다</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset; the old file was kept as %1.</source>
            <extracomment>Body of the settings-reset notification; %1 is the path the unreadable file was renamed to.</extracomment>
            <translation>Tovanel 설정을 읽을 수 없어 재설정했습니다. 이전 파일은 %1(으)로 보관되었습니다.</translation>
        </message>
        <message>
            <source>Tovanel’s settings could not be read and were reset. The file %1 could not be moved aside, so changes to settings won’t be saved.</source>
            <extracomment>Body of the settings-reset notification when the unreadable file could not be renamed either; %1 is its path.</extracomment>
            <translation>Tovanel 설정을 읽을 수 없어 재설정했습니다. %1 파일을 옮겨 둘 수 없어 설정 변경 사항이 저장되지 않습니다.</translation>
        </message>
        <message>
            <source>Tovanel can’t save its settings</source>
            <extracomment>Title of the desktop notification shown when a change of settings could not be written to disk.</extracomment>
            <translation>Tovanel이 설정을 저장할 수 없습니다</translation>
        </message>
        <message>
            <source>Changes to settings apply until Tovanel quits but could not be written to %1.</source>
            <extracomment>Body of the notification when settings cannot be saved; %1 is the settings file's path.</extracomment>
            <translation>설정 변경 사항은 Tovanel을 종료할 때까지 적용되지만 %1에 기록할 수 없었습니다.</translation>
        </message>
    </context>
    <context>
        <name>SettingsTab</name>
        <message>
            <source>General</source>
            <comment>Settings tab: general options</comment>
            <translation>일반</translation>
        </message>
        <message>
            <source>Shortcuts</source>
            <comment>Settings tab: keyboard shortcuts</comment>
            <translation>단축키</translation>
        </message>
        <message>
            <source>Paste</source>
            <comment>Settings tab: paste behaviour</comment>
            <translation>붙여넣기</translation>
        </message>
        <message>
            <source>Storage</source>
            <comment>Settings tab: history storage and backups</comment>
            <translation>저장 공간</translation>
        </message>
        <message>
            <source>Privacy</source>
            <comment>Settings tab: privacy options</comment>
            <translation>개인 정보 보호</translation>
        </message>
        <message>
            <source>About</source>
            <comment>Settings tab: version and updates</comment>
            <translation>정보</translation>
        </message>
        <message>
            <source>%1 (build %2)</source>
            <comment>Settings footer: version with build number</comment>
            <translation>%1 (빌드 %2)</translation>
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
            <translation>복사</translation>
        </message>
        <message>
            <source>Send by Email…</source>
            <comment>Share picker: hand the shared clips to the mail program</comment>
            <translation>이메일로 보내기…</translation>
        </message>
        <message>
            <source>Email needs a mail program</source>
            <comment>Share picker: entry that cannot be chosen, in place of Send by Email… on a desktop without a mail program</comment>
            <translation>이메일을 보내려면 메일 프로그램이 필요합니다</translation>
        </message>
    </context>
    <context>
        <name>ShortcutsSettings</name>
        <message>
            <source>Open clipboard history</source>
            <comment>Shortcuts settings: row title of the global hot key</comment>
            <translation>클립보드 기록 열기</translation>
        </message>
        <message>
            <source>Click to record a new shortcut.</source>
            <comment>Shortcuts settings: subtitle of the global hot key</comment>
            <translation>클릭하여 새 단축키를 기록합니다.</translation>
        </message>
        <message>
            <source>Number shortcuts from any app</source>
            <comment>Shortcuts settings: row title of the switch that lets the numbered chords work in other apps</comment>
            <translation>모든 앱에서 숫자 단축키 사용</translation>
        </message>
        <message>
            <source>Paste recent item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>최근 항목 붙여넣기</translation>
        </message>
        <message>
            <source>Paste pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>고정된 항목 붙여넣기</translation>
        </message>
        <message>
            <source>Paste selected item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>선택한 항목 붙여넣기</translation>
        </message>
        <message>
            <source>Paste as plain text</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>일반 텍스트로 붙여넣기</translation>
        </message>
        <message>
            <source>Pastes the clip’s text only (for an image, its recognized text).</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>클립의 텍스트만 붙여넣습니다(이미지는 인식된 텍스트).</translation>
        </message>
        <message>
            <source>Paste image to terminal</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>이미지를 터미널에 붙여넣기</translation>
        </message>
        <message>
            <source>Send a copied image to terminal tools.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>복사한 이미지를 터미널 도구로 보냅니다.</translation>
        </message>
        <message>
            <source>Copy as plain text</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>일반 텍스트로 복사</translation>
        </message>
        <message>
            <source>Copies the clip without formatting (for an image, its recognized text). Its chord is the Copy shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>서식 없이 클립을 복사합니다(이미지는 인식된 텍스트). 단축키는 복사 단축키에 ⇧를 더한 것입니다.</translation>
        </message>
        <message>
            <source>Save the selected clip as a file: an image as a picture, otherwise as text.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>선택한 클립을 파일로 저장합니다. 이미지는 그림으로, 그 밖의 것은 텍스트로 저장합니다.</translation>
        </message>
        <message>
            <source>Restore the most recently deleted clip.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>가장 최근에 삭제한 클립을 복원합니다.</translation>
        </message>
        <message>
            <source>Annotate the selected clip, or the one open in detail.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>선택한 클립 또는 세부 정보에 열린 클립에 메모를 답니다.</translation>
        </message>
        <message>
            <source>Edit a clip’s content, or an image’s recognized text, on its details page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>세부 정보 페이지에서 클립의 내용이나 이미지의 인식된 텍스트를 편집합니다.</translation>
        </message>
        <message>
            <source>Marks every clip shown by the current search and filters; ⇧↑↓ extends the selection row by row.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>현재 검색과 필터로 표시된 모든 클립을 선택합니다. ⇧↑↓로 한 줄씩 선택을 넓힙니다.</translation>
        </message>
        <message>
            <source>Reorder pinned item</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>고정 항목 순서 변경</translation>
        </message>
        <message>
            <source>Move the selected pin up or down.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>선택한 고정 항목을 위나 아래로 옮깁니다.</translation>
        </message>
        <message>
            <source>Reorder by 5</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>5칸씩 순서 변경</translation>
        </message>
        <message>
            <source>Move the selected pin 5 slots at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>선택한 고정 항목을 한 번에 5칸씩 옮깁니다.</translation>
        </message>
        <message>
            <source>Pin to top / bottom</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>맨 위 / 맨 아래로 고정</translation>
        </message>
        <message>
            <source>Jump the selected pin to either end.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>선택한 고정 항목을 맨 앞이나 맨 끝으로 옮깁니다.</translation>
        </message>
        <message>
            <source>Works exactly like ↑.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>↑와 똑같이 동작합니다.</translation>
        </message>
        <message>
            <source>Works exactly like ↓. Add ⌥ to jump 5 rows, or ⌘ to page.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>↓와 똑같이 동작합니다. ⌥를 더하면 5줄, ⌘를 더하면 한 페이지씩 이동합니다.</translation>
        </message>
        <message>
            <source>Works exactly like →. Opens the selected clip’s details; in the grid, one cell right.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>→와 똑같이 동작합니다. 선택한 클립의 세부 정보를 엽니다. 격자에서는 오른쪽 칸으로 이동합니다.</translation>
        </message>
        <message>
            <source>Works exactly like ←. Back from the details page (Esc goes back too); in the grid, one cell left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>←와 똑같이 동작합니다. 세부 정보 페이지에서 돌아갑니다(Esc로도 돌아갈 수 있음). 격자에서는 왼쪽 칸으로 이동합니다.</translation>
        </message>
        <message>
            <source>Jump 5 items</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>5개 항목씩 이동</translation>
        </message>
        <message>
            <source>Skip up or down 5 rows at a time.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>한 번에 5줄씩 위아래로 건너뜁니다.</translation>
        </message>
        <message>
            <source>Jump to top / end</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>맨 위 / 맨 끝으로 이동</translation>
        </message>
        <message>
            <source>Works in list and grid.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>목록과 격자에서 모두 동작합니다.</translation>
        </message>
        <message>
            <source>Step to the previous collection; from the first returns to All.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>이전 컬렉션으로 이동합니다. 첫 번째 컬렉션에서는 ‘모두’로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Step to the next collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>다음 컬렉션으로 이동합니다.</translation>
        </message>
        <message>
            <source>Close the popup from anywhere. Esc backs out one level at a time and closes it only when nothing is left.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>어디에서든 팝업을 닫습니다. Esc는 한 단계씩 뒤로 가며, 더 이상 돌아갈 곳이 없을 때만 닫습니다.</translation>
        </message>
        <message>
            <source>Open the clip’s actions menu.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>클립의 동작 메뉴를 엽니다.</translation>
        </message>
        <message>
            <source>Copy, or send by email.</source>
            <comment>Shortcuts settings: subtitle of the share shortcut, naming the share menu's choices (the original reads "Messages, Mail, AirDrop &amp; more.")</comment>
            <translation>복사하거나 이메일로 보냅니다.</translation>
        </message>
        <message>
            <source>Open the Collections dropdown; while it’s open, ⌘1–9 pick a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>컬렉션 드롭다운을 엽니다. 열려 있는 동안 ⌘1–9로 컬렉션을 선택합니다.</translation>
        </message>
        <message>
            <source>Creates a new collection from the clipboard list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>클립보드 목록에서 새 컬렉션을 만듭니다.</translation>
        </message>
        <message>
            <source>Add the selected clip to a collection.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>선택한 클립을 컬렉션에 추가합니다.</translation>
        </message>
        <message>
            <source>Shortcut help</source>
            <comment>Shortcuts settings: built-in chord row</comment>
            <translation>단축키 도움말</translation>
        </message>
        <message>
            <source>Show the keyboard cheat sheet.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>키보드 단축키 목록을 표시합니다.</translation>
        </message>
        <message>
            <source>Shows the app you’re pasting to: its clips, or its context. Press again to show everything.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>붙여넣을 앱의 클립이나 그 컨텍스트를 표시합니다. 다시 누르면 모두 표시합니다.</translation>
        </message>
        <message>
            <source>Edit context</source>
            <comment>Shortcuts settings: derived chord row</comment>
            <translation>컨텍스트 편집</translation>
        </message>
        <message>
            <source>Opens the context editor for that app. Its chord is the filter shortcut plus ⇧.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>해당 앱의 컨텍스트 편집기를 엽니다. 단축키는 필터 단축키에 ⇧를 더한 것입니다.</translation>
        </message>
        <message>
            <source>Switch images, files &amp; colors between grid and list.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>이미지, 파일, 색상을 격자와 목록 사이에서 전환합니다.</translation>
        </message>
        <message>
            <source>Step through the search’s matches inside an open clip. Add ⇧ to step back.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>열린 클립 안에서 검색 일치 항목을 차례로 이동합니다. ⇧를 더하면 뒤로 이동합니다.</translation>
        </message>
        <message>
            <source>Search inside the open clip — the list keeps its own search.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>열린 클립 안에서 검색합니다 — 목록의 검색은 그대로 유지됩니다.</translation>
        </message>
        <message>
            <source>Global</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>전역</translation>
        </message>
        <message>
            <source>Keep on top</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>항상 위에</translation>
        </message>
        <message>
            <source>Paste &amp; manage</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>붙여넣기 및 관리</translation>
        </message>
        <message>
            <source>Browse</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>탐색</translation>
        </message>
        <message>
            <source>Filters</source>
            <comment>Shortcuts settings: section title</comment>
            <translation>필터</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle without a working global shortcut</comment>
            <translation>클릭하거나 붙여넣어도 창이 열려 있습니다. 닫으려면 Esc를 누르십시오.</translation>
        </message>
        <message>
            <source>The window stays open through clicks and pastes. Press %1 to move the cursor back to where you’re pasting, or Esc to close.</source>
            <comment>Shortcuts settings: keep-on-top subtitle; %1 is the global shortcut, e.g. ⌥Space</comment>
            <translation>클릭하거나 붙여넣어도 창이 열려 있습니다. %1을(를) 누르면 붙여넣을 위치로 커서가 돌아가고, Esc를 누르면 닫힙니다.</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 copy the numbered clips while you work in another app — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return copies</comment>
            <translation>항상 위에가 켜져 있으면 다른 앱에서 작업하는 중에도 ⌘1–9와 ⌃1–9로 번호가 매겨진 클립을 복사합니다 — 해당 앱의 단축키보다 우선합니다.</translation>
        </message>
        <message>
            <source>With Keep on top active, ⌘1–9 and ⌃1–9 paste the numbered clips into the app you’re typing in — overriding its own shortcuts.</source>
            <comment>Shortcuts settings: number-shortcuts subtitle while Return pastes</comment>
            <translation>항상 위에가 켜져 있으면 ⌘1–9와 ⌃1–9로 입력 중인 앱에 번호가 매겨진 클립을 붙여넣습니다 — 해당 앱의 단축키보다 우선합니다.</translation>
        </message>
        <message>
            <source>Opens a link or reveals a file in your file manager — web search is turned off in General.</source>
            <comment>Shortcuts settings: webSearch subtitle while web search is off (the original names Finder)</comment>
            <translation>링크를 열거나 파일 관리자에서 파일을 보여 줍니다 — 웹 검색은 ‘일반’에서 꺼져 있습니다.</translation>
        </message>
        <message>
            <source>Opens a link, reveals a file in your file manager, or searches the web for any other clip, in the list and on the details page.</source>
            <comment>Shortcuts settings: webSearch subtitle (the original names Finder)</comment>
            <translation>목록과 세부 정보 페이지에서 링크를 열거나, 파일 관리자에서 파일을 보여 주거나, 그 밖의 클립을 웹에서 검색합니다.</translation>
        </message>
        <message>
            <source>This shortcut is already taken by another app, so it won’t open Tovanel. Record a different one.</source>
            <comment>Shortcuts settings: warning under the global shortcut while another program holds it</comment>
            <translation>이 단축키는 이미 다른 앱이 사용 중이라 Tovanel을 열 수 없습니다. 다른 단축키를 기록하십시오.</translation>
        </message>
        <message>
            <source>Also takes Backspace, Delete, or another ⌘/⌃/⌥ chord.</source>
            <comment>Shortcuts settings: subtitle</comment>
            <translation>Backspace, Delete 또는 다른 ⌘/⌃/⌥ 조합도 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Click a shortcut to change it. Press Backspace while recording to clear one.</source>
            <comment>Shortcuts settings: footer hint</comment>
            <translation>단축키를 클릭하여 변경합니다. 기록 중에 Backspace를 누르면 지워집니다.</translation>
        </message>
        <message>
            <source>On this Wayland desktop they work only while an X11 window has the keyboard.</source>
            <comment>Shortcuts settings: added to the number-shortcuts subtitle in a Wayland session, where these keys are heard over X11 (XWayland) windows only</comment>
            <translation>이 Wayland 데스크톱에서는 X11 창이 키보드를 가지고 있을 때만 동작합니다.</translation>
        </message>
    </context>
    <context>
        <name>SidePreview</name>
        <message>
            <source>Details</source>
            <extracomment>Side preview footer: what the key cap beside it opens</extracomment>
            <translation>세부 정보</translation>
        </message>
        <message>
            <source>Preview</source>
            <extracomment>Window title of the card beside the popup that previews the pointed item, as window lists name it</extracomment>
            <translation>미리 보기</translation>
        </message>
        <message numerus="yes">
            <source>%n chars</source>
            <extracomment>Side-preview footer: text size in characters; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n자</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n words</source>
            <extracomment>Side-preview footer: text size in words; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n단어</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%n lines</source>
            <extracomment>Side-preview footer: code size in lines; %n is the count, pluralized</extracomment>
            <translation>
                <numerusform>%n줄</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>SmartFolderRow</name>
        <message>
            <source>Untitled</source>
            <extracomment>Fallback name for an unnamed collection.</extracomment>
            <translation>제목 없음</translation>
        </message>
        <message>
            <source>%1 filter</source>
            <extracomment>VoiceOver label for a collection row: '&lt;name&gt; filter'.</extracomment>
            <translation>%1 필터</translation>
        </message>
        <message>
            <source>%1 items</source>
            <extracomment>VoiceOver value: number of clips in a collection.</extracomment>
            <translation>항목 %1개</translation>
        </message>
    </context>
    <context>
        <name>SpokenKeys</name>
        <message>
            <source>Escape</source>
            <comment>Screen reader: spoken name of the Escape key, glyph or spelled. A KEY NAME, not the verb — screen readers speak key names in the user's language.</comment>
            <translation>이스케이프</translation>
        </message>
        <message>
            <source>Control</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>컨트롤</translation>
        </message>
        <message>
            <source>Alt</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>알트</translation>
        </message>
        <message>
            <source>Shift</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>시프트</translation>
        </message>
        <message>
            <source>Super</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>슈퍼</translation>
        </message>
        <message>
            <source>Return</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>리턴</translation>
        </message>
        <message>
            <source>Delete</source>
            <comment>Screen reader: spoken name of the Delete key: the key's name, NOT the delete action.</comment>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Up Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>위쪽 화살표</translation>
        </message>
        <message>
            <source>Down Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>아래쪽 화살표</translation>
        </message>
        <message>
            <source>Left Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>왼쪽 화살표</translation>
        </message>
        <message>
            <source>Right Arrow</source>
            <comment>Screen reader: spoken name of a key (a key name, not a verb).</comment>
            <translation>오른쪽 화살표</translation>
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
            <translation>Return으로 붙여넣고 오른쪽 화살표로 세부 정보를 봅니다. %1 삭제, %2 복사, %3 고정 또는 해제, %4 메모 추가.</translation>
        </message>
        <message>
            <source>just now</source>
            <comment>Screen reader relative time for a clip copied moments ago.</comment>
            <translation>방금</translation>
        </message>
        <message>
            <source>from %1</source>
            <comment>Screen reader row label fragment: the app a clip came from. %1 is the app name.</comment>
            <translation>출처: %1</translation>
        </message>
        <message>
            <source>pinned</source>
            <comment>Screen reader row label fragment: the clip is pinned.</comment>
            <translation>고정됨</translation>
        </message>
        <message>
            <source>has note</source>
            <comment>Screen reader row label fragment: the clip has a note.</comment>
            <translation>메모 있음</translation>
        </message>
        <message>
            <source>recognized text available</source>
            <comment>Screen reader row label fragment: an image with OCR text.</comment>
            <translation>인식된 텍스트 있음</translation>
        </message>
        <message>
            <source>video</source>
            <comment>Screen reader row label fragment: the file is a movie.</comment>
            <translation>동영상</translation>
        </message>
    </context>
    <context>
        <name>StackedIdentityStrip</name>
        <message>
            <source>Add note</source>
            <translation>메모 추가</translation>
        </message>
        <message>
            <source>Edit note</source>
            <translation>메모 편집</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
    </context>
    <context>
        <name>StorageDeletePlan</name>
        <message>
            <source>This can’t be undone.</source>
            <comment>Delete clips confirmation: message when nothing is spared</comment>
            <translation>이 작업은 취소할 수 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%n clips are kept by your keep rules. This can’t be undone.</source>
            <comment>Delete clips confirmation: how many clips of the range the keep rules spare</comment>
            <translation>
                <numerusform>보존 규칙에 따라 클립 %n개가 유지됩니다. 이 작업은 취소할 수 없습니다.</numerusform>
            </translation>
        </message>
        <message>
            <source>No clips match this selection.</source>
            <comment>Delete clips: count line when the selection is empty</comment>
            <translation>이 선택에 해당하는 클립이 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips.</source>
            <comment>Delete clips: count line</comment>
            <translation>
                <numerusform>클립 %n개를 제거합니다.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Removes %n clips · keeps %1.</source>
            <comment>Delete clips: count line with the clips the keep rules spare</comment>
            <translation>
                <numerusform>클립 %n개를 제거합니다 · %1개 유지.</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips?</source>
            <comment>Delete clips confirmation title: images only</comment>
            <translation>
                <numerusform>이미지 클립 %n개를 삭제할까요?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n image clips (%1)?</source>
            <comment>Delete clips confirmation title: images only, with the space freed</comment>
            <translation>
                <numerusform>이미지 클립 %n개(%1)를 삭제할까요?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n non-image clips?</source>
            <comment>Delete clips confirmation title: everything but images</comment>
            <translation>
                <numerusform>이미지가 아닌 클립 %n개를 삭제할까요?</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Delete %n clips?</source>
            <comment>Delete clips confirmation title</comment>
            <translation>
                <numerusform>클립 %n개를 삭제할까요?</numerusform>
            </translation>
        </message>
        <message>
            <source>Range: %1.</source>
            <comment>Delete clips confirmation: the chosen time range, named by its preset</comment>
            <translation>기간: %1.</translation>
        </message>
        <message>
            <source>Pinned and annotated clips are kept. This can’t be undone.</source>
            <comment>Delete clips confirmation: the pinned and annotated clips stay</comment>
            <translation>고정된 클립과 메모가 있는 클립은 유지됩니다. 이 작업은 취소할 수 없습니다.</translation>
        </message>
        <message numerus="yes">
            <source>%1 · %n clips · %2</source>
            <comment>Delete clips: usage of one kind group (its name, clips, size)</comment>
            <translation>
                <numerusform>%1 · 클립 %n개 · %2</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>StorageLimits</name>
        <message>
            <source>Unlimited</source>
            <comment>Storage tab 'Keep up to' picker label: top step meaning no item cap</comment>
            <translation>무제한</translation>
        </message>
        <message>
            <source>%1 items</source>
            <comment>Storage tab 'Keep up to' picker label: the chosen item cap; the value is the localized item count</comment>
            <translation>항목 %1개</translation>
        </message>
        <message>
            <source>Never</source>
            <comment>Storage tab 'Auto-delete after' picker label: top step meaning history is never auto-deleted</comment>
            <translation>안 함</translation>
        </message>
        <message>
            <source>1 day</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one day)</comment>
            <translation>1일</translation>
        </message>
        <message>
            <source>1 week</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one week)</comment>
            <translation>1주</translation>
        </message>
        <message>
            <source>2 weeks</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, two weeks)</comment>
            <translation>2주</translation>
        </message>
        <message>
            <source>1 month</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, one month)</comment>
            <translation>1개월</translation>
        </message>
        <message>
            <source>3 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, three months)</comment>
            <translation>3개월</translation>
        </message>
        <message>
            <source>6 months</source>
            <comment>Storage tab 'Auto-delete after' retention picker step (fixed preset, six months)</comment>
            <translation>6개월</translation>
        </message>
        <message>
            <source>%1 days</source>
            <comment>Storage tab 'Auto-delete after' retention picker step; %1 is the day count</comment>
            <translation>%1일</translation>
        </message>
    </context>
    <context>
        <name>StorageSummary</name>
        <message numerus="yes">
            <source>%n items</source>
            <comment>Stored history: how many clips are stored</comment>
            <translation>
                <numerusform>항목 %n개</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>%1 of %n items</source>
            <comment>Stored history: clips stored (%1) out of the item limit (%n)</comment>
            <translation>
                <numerusform>%1 / 항목 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>%1 · %2 on disk</source>
            <comment>Stored history: the clip count and the size on disk</comment>
            <translation>%1 · 디스크 사용량 %2</translation>
        </message>
    </context>
    <context>
        <name>TargetContextRow</name>
        <message>
            <source>Edit Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has a context: opens the context editor.</extracomment>
            <translation>컨텍스트 편집…</translation>
        </message>
        <message>
            <source>Set Up Context…</source>
            <extracomment>The scope chip's tune handle / right-click item when the app has no context yet: opens the context editor to create one.</extracomment>
            <translation>컨텍스트 설정…</translation>
        </message>
        <message>
            <source>Edit Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has a context, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>컨텍스트 편집… (%1)</translation>
        </message>
        <message>
            <source>Set Up Context… (%1)</source>
            <extracomment>Scope chip handle tooltip when the app has no context yet, with the live shortcut; %1 = the rendered shortcut chord.</extracomment>
            <translation>컨텍스트 설정… (%1)</translation>
        </message>
    </context>
    <context>
        <name>ThemeID</name>
        <message>
            <source>Graphite</source>
            <comment>Settings → Theme picker: name of the Graphite theme (neutral grey palette)</comment>
            <translation>그래파이트</translation>
        </message>
        <message>
            <source>Quartz</source>
            <comment>Settings → Theme picker: name of the Quartz theme (stock-macOS looking palette)</comment>
            <translation>쿼츠</translation>
        </message>
        <message>
            <source>Arctic</source>
            <comment>Settings → Theme picker: name of the Arctic theme (cool blue palette)</comment>
            <translation>아크틱</translation>
        </message>
        <message>
            <source>Porcelain</source>
            <comment>Settings → Theme picker: name of the Porcelain theme (light, warm-white palette)</comment>
            <translation>포슬린</translation>
        </message>
        <message>
            <source>Teal</source>
            <comment>Settings → Theme picker: name of the Teal theme (blue-green palette)</comment>
            <translation>틸</translation>
        </message>
        <message>
            <source>Iris</source>
            <comment>Settings → Theme picker: name of the Iris theme (violet gradient palette)</comment>
            <translation>아이리스</translation>
        </message>
        <message>
            <source>Ember</source>
            <comment>Settings → Theme picker: name of the Ember theme (warm red-orange palette)</comment>
            <translation>엠버</translation>
        </message>
        <message>
            <source>neutral</source>
            <comment>Settings → Theme picker tagline for the Graphite theme: one-word mood descriptor</comment>
            <translation>중립적</translation>
        </message>
        <message>
            <source>native</source>
            <comment>Settings → Theme picker tagline for the Quartz theme: one-word mood descriptor (looks like stock macOS)</comment>
            <translation>기본</translation>
        </message>
        <message>
            <source>cool</source>
            <comment>Settings → Theme picker tagline for the Arctic theme: one-word mood descriptor (cool-toned)</comment>
            <translation>차가운</translation>
        </message>
        <message>
            <source>airy</source>
            <comment>Settings → Theme picker tagline for the Porcelain theme: one-word mood descriptor (light, spacious)</comment>
            <translation>산뜻한</translation>
        </message>
        <message>
            <source>fresh</source>
            <comment>Settings → Theme picker tagline for the Teal theme: one-word mood descriptor</comment>
            <translation>상쾌한</translation>
        </message>
        <message>
            <source>expressive</source>
            <comment>Settings → Theme picker tagline for the Iris theme: one-word mood descriptor (bold, vivid gradient)</comment>
            <translation>선명한</translation>
        </message>
        <message>
            <source>warm</source>
            <comment>Settings → Theme picker tagline for the Ember theme: one-word mood descriptor (warm-toned)</comment>
            <translation>따뜻한</translation>
        </message>
    </context>
    <context>
        <name>Toast</name>
        <message>
            <source>Undo</source>
            <extracomment>Toast: the button that undoes the last action</extracomment>
            <translation>실행 취소</translation>
        </message>
    </context>
    <context>
        <name>TypeMenu</name>
        <message>
            <source>All Types</source>
            <extracomment>Type menu: the row that shows every kind</extracomment>
            <translation>모든 유형</translation>
        </message>
    </context>
    <context>
        <name>UpdateCheckAnswer</name>
        <message>
            <source>You’re up to date: Tovanel %1 is the newest version.</source>
            <comment>Check now: no newer version</comment>
            <translation>최신 상태입니다: Tovanel %1 버전이 최신입니다.</translation>
        </message>
        <message>
            <source>Tovanel %1 is available.</source>
            <comment>Check now: a newer version exists; %1 is its version</comment>
            <translation>Tovanel %1 버전을 사용할 수 있습니다.</translation>
        </message>
        <message>
            <source>Tovanel could not check for updates. Check your connection and try again later.</source>
            <comment>Check now: the feed could not be read</comment>
            <translation>Tovanel이 업데이트를 확인하지 못했습니다. 연결 상태를 확인하고 나중에 다시 시도하십시오.</translation>
        </message>
        <message>
            <source>Software Update</source>
            <comment>Title of the update check's answer</comment>
            <translation>소프트웨어 업데이트</translation>
        </message>
    </context>
    <context>
        <name>WebSearchAction</name>
        <message>
            <source>Reveal in File Manager</source>
            <comment>Detail (file clip): show the file in the file manager</comment>
            <translation>파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Open link</source>
            <comment>Web action verb: open a URL</comment>
            <translation>링크 열기</translation>
        </message>
        <message>
            <source>Search web</source>
            <comment>Web action verb: search the web</comment>
            <translation>웹 검색</translation>
        </message>
    </context>
    <context>
        <name>WindowPosition</name>
        <message>
            <source>Last position</source>
            <comment>Settings → General: window-position card — where it last appeared</comment>
            <translation>마지막 위치</translation>
        </message>
        <message>
            <source>Centered</source>
            <comment>Settings → General: window-position card — always at the screen's center</comment>
            <translation>가운데</translation>
        </message>
        <message>
            <source>Cursor position</source>
            <comment>Settings → General: window-position card — at the mouse pointer</comment>
            <translation>커서 위치</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AboutSettingsView</name>
        <message>
            <source>Version %1</source>
            <extracomment>About: the version line; %1 is the version text</extracomment>
            <translation>버전 %1</translation>
        </message>
        <message>
            <source>A fast, keyboard-first clipboard manager for Linux.</source>
            <extracomment>About: the tagline under the version</extracomment>
            <translation>키보드 중심의 빠른 Linux용 클립보드 관리자.</translation>
        </message>
        <message>
            <source>Updates</source>
            <extracomment>About: section title of the update check</extracomment>
            <translation>업데이트</translation>
        </message>
        <message>
            <source>Check now</source>
            <extracomment>About: the filled button that checks for updates now</extracomment>
            <translation>지금 확인</translation>
        </message>
        <message>
            <source>Software Update</source>
            <extracomment>About: row title of the update status</extracomment>
            <translation>소프트웨어 업데이트</translation>
        </message>
        <message>
            <source>Check automatically</source>
            <extracomment>About: row title of the automatic update check switch</extracomment>
            <translation>자동으로 확인</translation>
        </message>
        <message>
            <source>Links</source>
            <extracomment>About: section title of the links</extracomment>
            <translation>링크</translation>
        </message>
        <message>
            <source>Website</source>
            <extracomment>About: row title of the website link</extracomment>
            <translation>웹사이트</translation>
        </message>
        <message>
            <source>Copy</source>
            <extracomment>About: copies the support address</extracomment>
            <translation>복사</translation>
        </message>
        <message>
            <source>Email →</source>
            <extracomment>About: writes an email to the support address</extracomment>
            <translation>이메일 →</translation>
        </message>
        <message>
            <source>Send feedback</source>
            <extracomment>About: row title of the feedback row; its subtitle is the support address</extracomment>
            <translation>의견 보내기</translation>
        </message>
        <message>
            <source>View →</source>
            <extracomment>About: label of the privacy policy and terms links</extracomment>
            <translation>보기 →</translation>
        </message>
        <message>
            <source>Privacy Policy</source>
            <extracomment>About: row title of the privacy policy link</extracomment>
            <translation>개인정보 처리방침</translation>
        </message>
        <message>
            <source>Terms of Use</source>
            <extracomment>About: row title of the terms of use link</extracomment>
            <translation>이용 약관</translation>
        </message>
        <message>
            <source>Your clipboard history is stored locally on this computer.</source>
            <extracomment>About: the closing note under the links</extracomment>
            <translation>클립보드 기록은 이 컴퓨터에 로컬로 저장됩니다.</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>About: the copy button's label just after the address was copied</extracomment>
            <translation>복사됨</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>About: shown under the links when the desktop has no application for the link just pressed</extracomment>
            <translation>링크를 열 수 있는 앱이 없습니다</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ActionTargets</name>
        <message>
            <source>Pinned</source>
            <extracomment>Toast confirming a clip was pinned.</extracomment>
            <translation>고정됨</translation>
        </message>
        <message>
            <source>Unpinned</source>
            <extracomment>Toast confirming a clip was unpinned.</extracomment>
            <translation>고정 해제됨</translation>
        </message>
        <message numerus="yes">
            <source>Pinned %n clips</source>
            <extracomment>Toast confirming N clips were pinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>클립 %n개 고정됨</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Unpinned %n clips</source>
            <extracomment>Toast confirming N clips were unpinned in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>클립 %n개 고정 해제됨</numerusform>
            </translation>
        </message>
        <message>
            <source>Deleted</source>
            <extracomment>Toast confirming a clip was deleted.</extracomment>
            <translation>삭제됨</translation>
        </message>
        <message numerus="yes">
            <source>Deleted %n clips</source>
            <extracomment>Toast confirming N clips were deleted in bulk. %n = count.</extracomment>
            <translation>
                <numerusform>클립 %n개 삭제됨</numerusform>
            </translation>
        </message>
        <message>
            <source>Already in %1</source>
            <extracomment>Toast when a bulk 'Add to Collection' changed nothing — every selected clip is already a member. %1 = collection name.</extracomment>
            <translation>이미 %1에 있습니다</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a collection in bulk. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>클립 %n개를 %1에 추가함</numerusform>
            </translation>
        </message>
        <message>
            <source>Removed from %1</source>
            <extracomment>Toast: clip removed from a collection. %1 = collection name.</extracomment>
            <translation>%1에서 제거함</translation>
        </message>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>%1에 추가함</translation>
        </message>
    </context>
    <context>
        <name>tovanel::AddAppPicker</name>
        <message>
            <source>Every running app is already on the list.</source>
            <extracomment>Add-app picker: shown when there is nothing left to offer</extracomment>
            <translation>실행 중인 모든 앱이 이미 목록에 있습니다.</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Add-app picker: opens the file browser to pick an app that isn't running</extracomment>
            <translation>찾아보기…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ApplicationChooser</name>
        <message>
            <source>Choose an Application</source>
            <extracomment>Application chooser: the window's title</extracomment>
            <translation>앱 선택</translation>
        </message>
        <message>
            <source>Search</source>
            <extracomment>Application chooser: placeholder of the field that narrows the list as one types</extracomment>
            <translation>검색</translation>
        </message>
        <message>
            <source>Browse…</source>
            <extracomment>Application chooser: looks for a program or desktop entry outside the installed applications</extracomment>
            <translation>찾아보기…</translation>
        </message>
        <message>
            <source>Add</source>
            <extracomment>Application chooser: takes the selected application</extracomment>
            <translation>추가</translation>
        </message>
        <message>
            <source>No matching applications</source>
            <extracomment>Application chooser: the list when nothing matches the typed text</extracomment>
            <translation>일치하는 앱이 없습니다</translation>
        </message>
        <message>
            <source>Reading the installed applications…</source>
            <translation>설치된 앱을 읽는 중…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupAppsDropdown</name>
        <message>
            <source>Exclude none</source>
            <extracomment>What's-included sheet: clears every excluded application</extracomment>
            <translation>모두 포함</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupDestinationSheet</name>
        <message>
            <source>Back Up To</source>
            <extracomment>Backup destination sheet: title</extracomment>
            <translation>백업 위치</translation>
        </message>
        <message>
            <source>Tovanel manages it</source>
            <extracomment>Settings → Storage automatic backup: destination option — the app's own managed folder</extracomment>
            <translation>Tovanel이 관리</translation>
        </message>
        <message>
            <source>Custom folder</source>
            <extracomment>Settings → Storage automatic backup: destination option — a user-picked folder</extracomment>
            <translation>사용자 지정 폴더</translation>
        </message>
        <message>
            <source>Backup destination</source>
            <extracomment>Spoken label for the backup destination segmented control</extracomment>
            <translation>백업 위치</translation>
        </message>
        <message>
            <source>Choose Folder…</source>
            <extracomment>Backup destination sheet: button that opens the folder chooser</extracomment>
            <translation>폴더 선택…</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup encryption choice: encrypt with a user passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>암호 문구</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup encryption choice: no encryption (plaintext archive)</extracomment>
            <translation>없음</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Spoken label for the backup encryption segmented control</extracomment>
            <translation>암호화</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup sheets: warning shown when the unencrypted (None) option is selected</extracomment>
            <translation>파일을 가진 사람은 누구나 클립을 읽을 수 있습니다.</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup sheets: secure-field prompt to re-enter the passphrase</extracomment>
            <translation>암호 문구 확인</translation>
        </message>
        <message>
            <source>Save &amp; Back Up</source>
            <extracomment>Backup destination sheet: primary button — save the destination and run a backup right away</extracomment>
            <translation>저장 후 백업</translation>
        </message>
        <message>
            <source>No folder chosen</source>
            <extracomment>Backup destination sheet: placeholder before a custom folder is picked</extracomment>
            <translation>선택한 폴더 없음</translation>
        </message>
        <message>
            <source>Leave blank to keep the current passphrase.</source>
            <extracomment>Backup destination sheet: hint while a stored passphrase is kept</extracomment>
            <translation>현재 암호 문구를 유지하려면 비워 두십시오.</translation>
        </message>
        <message>
            <source>Backup saved.</source>
            <extracomment>Backup export sheet: success message after the archive is written</extracomment>
            <translation>백업을 저장했습니다.</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>완료</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExclusionsSheet</name>
        <message>
            <source>All except</source>
            <extracomment>What's-included sheet: scope option — back up everything except the checked items</extracomment>
            <translation>다음을 제외한 모두</translation>
        </message>
        <message>
            <source>Only these</source>
            <extracomment>What's-included sheet: scope option — back up only the checked items</extracomment>
            <translation>다음만</translation>
        </message>
        <message>
            <source>What’s Included</source>
            <extracomment>What's-included sheet: title</extracomment>
            <translation>백업 대상</translation>
        </message>
        <message>
            <source>Choose what automatic backups keep.</source>
            <extracomment>What's-included sheet: subtitle</extracomment>
            <translation>자동 백업에 포함할 항목을 선택합니다.</translation>
        </message>
        <message>
            <source>Content type backup scope</source>
            <extracomment>What's-included sheet: spoken label of the content type scope</extracomment>
            <translation>콘텐츠 유형 백업 범위</translation>
        </message>
        <message>
            <source>Content types</source>
            <extracomment>What's-included sheet: label of the content type section</extracomment>
            <translation>콘텐츠 유형</translation>
        </message>
        <message>
            <source>Collection backup scope</source>
            <extracomment>What's-included sheet: spoken label of the collection scope</extracomment>
            <translation>컬렉션 백업 범위</translation>
        </message>
        <message>
            <source>Collections</source>
            <extracomment>What's-included sheet: label of the collection section</extracomment>
            <translation>컬렉션</translation>
        </message>
        <message>
            <source>Apps</source>
            <extracomment>What's-included sheet: label of the source application section</extracomment>
            <translation>앱</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>완료</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupExportSheet</name>
        <message>
            <source>Back Up History</source>
            <extracomment>Backup export sheet: window title and heading</extracomment>
            <translation>기록 백업</translation>
        </message>
        <message>
            <source>The file is encrypted with this passphrase. There’s no way to open it without it — keep it safe.</source>
            <extracomment>Backup export sheet: subtitle while a passphrase is chosen</extracomment>
            <translation>파일은 이 암호 문구로 암호화됩니다. 암호 문구 없이는 파일을 열 방법이 없으니 안전하게 보관하십시오.</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup export sheet: encryption option that seals the file with a passphrase
----------
Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>암호 문구</translation>
        </message>
        <message>
            <source>None</source>
            <extracomment>Backup export sheet: encryption option that writes the file unencrypted</extracomment>
            <translation>없음</translation>
        </message>
        <message>
            <source>Encryption</source>
            <extracomment>Backup export sheet: spoken label of the encryption control</extracomment>
            <translation>암호화</translation>
        </message>
        <message>
            <source>Anyone with the file can read your clips.</source>
            <extracomment>Backup export sheet: warning under the encryption control when None is chosen</extracomment>
            <translation>파일을 가진 사람은 누구나 클립을 읽을 수 있습니다.</translation>
        </message>
        <message>
            <source>Confirm passphrase</source>
            <extracomment>Backup export sheet: secure-field prompt for typing the passphrase again</extracomment>
            <translation>암호 문구 확인</translation>
        </message>
        <message>
            <source>Export scope</source>
            <extracomment>Backup export sheet: spoken label of the scope control</extracomment>
            <translation>내보내기 범위</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Backup export sheet: primary button that asks where to save the archive</extracomment>
            <translation>백업…</translation>
        </message>
        <message>
            <source>Backup saved to %1.</source>
            <extracomment>Backup export sheet: status after the archive was written; %1 is its path, the home folder as ~</extracomment>
            <translation>백업을 %1에 저장했습니다.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupManageSheet</name>
        <message>
            <source>Manage Backups</source>
            <extracomment>Manage backups sheet: title</extracomment>
            <translation>백업 관리</translation>
        </message>
        <message>
            <source>Show in File Manager</source>
            <extracomment>Manage backups sheet: footer button — reveal the backup folder in the file manager</extracomment>
            <translation>파일 관리자에서 보기</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>완료</translation>
        </message>
        <message>
            <source>The backup couldn’t be deleted.</source>
            <extracomment>Manage backups sheet: failure when an archive can't be removed from disk</extracomment>
            <translation>백업을 삭제하지 못했습니다.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupRestoreSheet</name>
        <message>
            <source>Restore from Backup</source>
            <extracomment>Backup restore sheet: window title and heading</extracomment>
            <translation>백업에서 복원</translation>
        </message>
        <message>
            <source>Passphrase</source>
            <extracomment>Backup sheets: secure-field prompt for the encryption passphrase</extracomment>
            <translation>암호 문구</translation>
        </message>
        <message>
            <source>Merge</source>
            <extracomment>Backup restore sheet: import-mode segment — add the backup's clips to the existing history</extracomment>
            <translation>병합</translation>
        </message>
        <message>
            <source>Replace</source>
            <extracomment>Backup restore sheet: import-mode segment AND the destructive confirm button — overwrite the whole history</extracomment>
            <translation>대체</translation>
        </message>
        <message>
            <source>Import mode</source>
            <extracomment>VoiceOver label for the backup restore import-mode segmented control</extracomment>
            <translation>가져오기 방식</translation>
        </message>
        <message>
            <source>Replace your entire history?</source>
            <extracomment>Backup restore sheet: title of the confirmation before replacing the history</extracomment>
            <translation>전체 기록을 대체할까요?</translation>
        </message>
        <message>
            <source>Everything currently in Tovanel is deleted and replaced by this backup. This can’t be undone.</source>
            <extracomment>Backup restore sheet: message of the confirmation before replacing the history</extracomment>
            <translation>현재 Tovanel에 있는 모든 내용이 삭제되고 이 백업으로 대체됩니다. 이 작업은 취소할 수 없습니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Adds the backup’s clips to what’s already here.</source>
            <extracomment>Backup restore sheet: subtitle for the Merge mode</extracomment>
            <translation>백업의 클립을 현재 기록에 추가합니다.</translation>
        </message>
        <message>
            <source>Replaces your entire current history with the backup.</source>
            <extracomment>Backup restore sheet: subtitle for the Replace mode</extracomment>
            <translation>현재 전체 기록을 백업으로 대체합니다.</translation>
        </message>
        <message>
            <source>Done</source>
            <extracomment>Backup restore sheet: button that dismisses the sheet after a successful restore</extracomment>
            <translation>완료</translation>
        </message>
        <message>
            <source>Restore</source>
            <translation>복원</translation>
        </message>
        <message>
            <source>Replace…</source>
            <translation>대체…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupScheduler</name>
        <message>
            <source>A backup is already running.</source>
            <translation>백업이 이미 실행 중입니다.</translation>
        </message>
        <message>
            <source>Backups exclude every content type — nothing to back up.</source>
            <translation>모든 콘텐츠 유형이 제외되어 백업할 항목이 없습니다.</translation>
        </message>
        <message>
            <source>Backup couldn’t reach the clipboard store.</source>
            <translation>백업이 클립보드 저장소에 접근하지 못했습니다.</translation>
        </message>
        <message>
            <source>Backup paused — your collections and contexts are still loading. It’ll run once they finish.</source>
            <translation>백업 일시 정지됨 — 컬렉션과 컨텍스트를 아직 불러오는 중입니다. 완료되면 실행됩니다.</translation>
        </message>
        <message>
            <source>Backup paused — your collections or contexts couldn’t be read. Relaunch Tovanel to retry.</source>
            <translation>백업 일시 정지됨 — 컬렉션이나 컨텍스트를 읽지 못했습니다. Tovanel을 다시 시작하여 재시도하십시오.</translation>
        </message>
        <message>
            <source>The backup passphrase is missing from the keyring.</source>
            <translation>키링에 백업 암호 문구가 없습니다.</translation>
        </message>
        <message>
            <source>The backup key couldn’t be created in the keyring.</source>
            <translation>키링에 백업 키를 만들지 못했습니다.</translation>
        </message>
        <message>
            <source>The backup folder isn’t available.</source>
            <translation>백업 폴더를 사용할 수 없습니다.</translation>
        </message>
        <message>
            <source>The backup couldn’t be verified and was discarded. Your existing backups were kept.</source>
            <translation>백업을 검증하지 못해 폐기했습니다. 기존 백업은 유지되었습니다.</translation>
        </message>
        <message>
            <source>The backup was cancelled.</source>
            <translation>백업이 취소되었습니다.</translation>
        </message>
        <message>
            <source>The passphrase couldn’t be saved to the keyring.</source>
            <translation>암호 문구를 키링에 저장하지 못했습니다.</translation>
        </message>
        <message>
            <source>Choose a backup folder first.</source>
            <translation>먼저 백업 폴더를 선택하십시오.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSheet</name>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupSnapshotPickerSheet</name>
        <message>
            <source>Restore From Backup</source>
            <extracomment>Snapshot picker sheet: title</extracomment>
            <translation>백업에서 복원</translation>
        </message>
        <message>
            <source>Pick a backup to bring back.</source>
            <extracomment>Snapshot picker sheet: subtitle</extracomment>
            <translation>복원할 백업을 선택하십시오.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Backup sheets: button that closes the sheet</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::BackupStatusRow</name>
        <message>
            <source>Working…</source>
            <extracomment>Backup sheets: status line while an export or restore runs</extracomment>
            <translation>처리 중…</translation>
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
            <translation>키보드 단축키</translation>
        </message>
        <message>
            <source>All shortcuts</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: the control that shows every shortcut group</extracomment>
            <translation>모든 단축키</translation>
        </message>
        <message>
            <source>Press any key to close</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet: any key closes the card</extracomment>
            <translation>아무 키나 누르면 닫힙니다</translation>
        </message>
        <message>
            <source>Keyboard shortcuts — %1</source>
            <comment>cheat sheet</comment>
            <extracomment>Cheat sheet title of every group; the word names the page it was opened from (List, Grid or Details)</extracomment>
            <translation>키보드 단축키 — %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ClearHistoryAlert</name>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Alert title: confirm the destructive Clear-history action</extracomment>
            <translation>클립보드 기록을 모두 지울까요?</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Alert body: warns that Clear History deletes everything, pinned included, irreversibly</extracomment>
            <translation>고정된 항목을 포함해 저장된 모든 항목이 영구적으로 제거됩니다. 이 작업은 취소할 수 없습니다.</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Alert button: confirm deleting all clipboard history (destructive)</extracomment>
            <translation>모두 지우기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Alert button: dismiss the Clear-history confirmation without clearing</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditing</name>
        <message>
            <source>Added to %1</source>
            <extracomment>Toast: clip added to a collection. %1 = collection name.</extracomment>
            <translation>%1에 추가함</translation>
        </message>
        <message numerus="yes">
            <source>Added %n clips to %1</source>
            <extracomment>Toast: N clips added to a new collection. %n = count, %1 = collection name.</extracomment>
            <translation>
                <numerusform>클립 %n개를 %1에 추가함</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::CollectionEditor</name>
        <message>
            <source>New Collection</source>
            <translation>새 컬렉션</translation>
        </message>
        <message>
            <source>Edit Collection</source>
            <translation>컬렉션 편집</translation>
        </message>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Delete</source>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Delete collection?</source>
            <translation>컬렉션을 삭제할까요?</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>만들기</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
        <message>
            <source>Simple match</source>
            <translation>간단한 일치</translation>
        </message>
        <message>
            <source>Advanced…</source>
            <translation>고급…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ConditionRow</name>
        <message>
            <source>pattern</source>
            <translation>패턴</translation>
        </message>
        <message>
            <source>text</source>
            <translation>텍스트</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ContextEditor</name>
        <message>
            <source>Cancel</source>
            <translation>취소</translation>
        </message>
        <message>
            <source>Create</source>
            <translation>만들기</translation>
        </message>
        <message>
            <source>Save</source>
            <translation>저장</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ExcludedAppsModel</name>
        <message>
            <source>Remove %1</source>
            <extracomment>Privacy settings: spoken label of an excluded application's remove button; %1 is its name</extracomment>
            <translation>%1 제거</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewInfoView</name>
        <message>
            <source>More than %1 items</source>
            <extracomment>File preview window: a folder with more entries than were counted</extracomment>
            <translation>%1개 이상의 항목</translation>
        </message>
        <message numerus="yes">
            <source>%n items</source>
            <extracomment>File preview window: the number of entries in a folder</extracomment>
            <translation>
                <numerusform>항목 %n개</numerusform>
            </translation>
        </message>
        <message>
            <source>Modified %1</source>
            <extracomment>File preview window: when the file was last changed</extracomment>
            <translation>수정: %1</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FilePreviewWindow</name>
        <message>
            <source>Page %1 of %2</source>
            <extracomment>File preview window: the PDF page shown and the number of pages</extracomment>
            <translation>%2페이지 중 %1페이지</translation>
        </message>
    </context>
    <context>
        <name>tovanel::FollowAppScopeSection</name>
        <message>
            <source>In every app</source>
            <extracomment>Follow-app section: mode option, the filter runs in every app</extracomment>
            <translation>모든 앱에서</translation>
        </message>
        <message>
            <source>Only in these apps</source>
            <extracomment>Follow-app section: mode option, the filter runs only in the listed apps</extracomment>
            <translation>다음 앱에서만</translation>
        </message>
        <message>
            <source>Which apps the active-app filter runs in</source>
            <extracomment>Follow-app section: spoken label of the mode control</extracomment>
            <translation>사용 중인 앱 필터를 적용할 앱</translation>
        </message>
        <message>
            <source>Apps you've set a context for</source>
            <extracomment>Follow-app section: label above the apps that have a context, shown while the filter is off</extracomment>
            <translation>컨텍스트를 설정한 앱</translation>
        </message>
        <message>
            <source>Show %1 more…</source>
            <extracomment>Follow-app section: unfolds the long list; %1 is the number of hidden apps</extracomment>
            <translation>%1개 더 보기…</translation>
        </message>
        <message>
            <source>Show fewer</source>
            <translation>간단히 보기</translation>
        </message>
        <message>
            <source>Add app…</source>
            <extracomment>Follow-app section: opens the add-app picker</extracomment>
            <translation>앱 추가…</translation>
        </message>
        <message>
            <source>Remove %1?</source>
            <extracomment>Follow-app section: title of the removal confirmation; %1 is the app's name</extracomment>
            <translation>%1을(를) 제거할까요?</translation>
        </message>
        <message>
            <source>Its setup is deleted too. Collections and clips are not touched.</source>
            <extracomment>Follow-app section: message of the removal confirmation</extracomment>
            <translation>해당 설정도 삭제됩니다. 컬렉션과 클립은 그대로 유지됩니다.</translation>
        </message>
        <message>
            <source>Remove</source>
            <extracomment>Follow-app section: destructive button of the removal confirmation</extracomment>
            <translation>제거</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Follow-app section: cancel button of the removal confirmation</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::GeneralSettingsView</name>
        <message>
            <source>Clipboard</source>
            <extracomment>General settings: section title</extracomment>
            <translation>클립보드</translation>
        </message>
        <message>
            <source>Capture clipboard history</source>
            <extracomment>General settings: row title of the capture switch</extracomment>
            <translation>클립보드 기록 수집</translation>
        </message>
        <message>
            <source>Play sound when copying</source>
            <extracomment>General settings: row title of the copy sound switch</extracomment>
            <translation>복사할 때 소리 재생</translation>
        </message>
        <message>
            <source>Play a subtle confirmation when Tovanel detects a new copy.</source>
            <extracomment>General settings: subtitle of the copy sound switch</extracomment>
            <translation>Tovanel이 새 복사를 감지하면 은은한 확인음을 재생합니다.</translation>
        </message>
        <message>
            <source>↵ copies instead of pasting</source>
            <extracomment>General settings: row title of the switch that makes Return copy the clip instead of pasting it</extracomment>
            <translation>↵로 붙여넣지 않고 복사</translation>
        </message>
        <message>
            <source>Off</source>
            <extracomment>General settings: web search engine choice that turns web search off</extracomment>
            <translation>끔</translation>
        </message>
        <message>
            <source>Search the web with</source>
            <extracomment>General settings: row title of the web search engine picker</extracomment>
            <translation>웹 검색 엔진</translation>
        </message>
        <message>
            <source>Appearance</source>
            <extracomment>General settings: section title
----------
General settings: row title of the light/dark choice</extracomment>
            <translation>모양</translation>
        </message>
        <message>
            <source>System</source>
            <extracomment>General settings: appearance option that follows the desktop</extracomment>
            <translation>시스템</translation>
        </message>
        <message>
            <source>Light</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>라이트</translation>
        </message>
        <message>
            <source>Dark</source>
            <extracomment>General settings: appearance option</extracomment>
            <translation>다크</translation>
        </message>
        <message>
            <source>Match the system, or lock to light or dark.</source>
            <extracomment>General settings: subtitle of the light/dark choice</extracomment>
            <translation>시스템 설정을 따르거나 라이트 또는 다크로 고정합니다.</translation>
        </message>
        <message>
            <source>Theme</source>
            <extracomment>General settings: row title of the colour theme picker</extracomment>
            <translation>테마</translation>
        </message>
        <message>
            <source>The color palette used across Tovanel.</source>
            <extracomment>General settings: subtitle of the colour theme picker</extracomment>
            <translation>Tovanel 전체에 사용되는 색상 팔레트입니다.</translation>
        </message>
        <message>
            <source>Compact</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>작게</translation>
        </message>
        <message>
            <source>Standard</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>표준</translation>
        </message>
        <message>
            <source>Large</source>
            <extracomment>General settings: interface size option</extracomment>
            <translation>크게</translation>
        </message>
        <message>
            <source>Interface size</source>
            <extracomment>General settings: row title of the interface size choice</extracomment>
            <translation>인터페이스 크기</translation>
        </message>
        <message>
            <source>Scale the popup’s text and rows up or down.</source>
            <extracomment>General settings: subtitle of the interface size choice</extracomment>
            <translation>팝업의 텍스트와 행 크기를 키우거나 줄입니다.</translation>
        </message>
        <message>
            <source>Bold</source>
            <extracomment>General settings: list text weight option for the boldest titles</extracomment>
            <translation>굵게</translation>
        </message>
        <message>
            <source>Medium</source>
            <extracomment>General settings: list text weight option</extracomment>
            <translation>중간</translation>
        </message>
        <message>
            <source>Regular</source>
            <extracomment>General settings: list text weight option for the lightest titles</extracomment>
            <translation>보통</translation>
        </message>
        <message>
            <source>List text boldness</source>
            <extracomment>General settings: row title of the clip title weight choice</extracomment>
            <translation>목록 텍스트 굵기</translation>
        </message>
        <message>
            <source>How bold clip titles appear in the popup.</source>
            <extracomment>General settings: subtitle of the clip title weight choice</extracomment>
            <translation>팝업에서 클립 제목이 표시되는 굵기입니다.</translation>
        </message>
        <message>
            <source>Reset to default</source>
            <extracomment>General settings: button that restores the popup's default size and position</extracomment>
            <translation>기본값으로 재설정</translation>
        </message>
        <message>
            <source>Window size and position</source>
            <extracomment>General settings: row title of the popup layout reset</extracomment>
            <translation>창 크기 및 위치</translation>
        </message>
        <message>
            <source>Drag the edges to resize, the search bar to move. Tovanel remembers both.</source>
            <extracomment>General settings: subtitle of the popup layout reset</extracomment>
            <translation>가장자리를 드래그하면 크기가 바뀌고, 검색창을 드래그하면 이동합니다. Tovanel이 둘 다 기억합니다.</translation>
        </message>
        <message>
            <source>Reduce transparency</source>
            <extracomment>General settings: row title of the solid backgrounds switch</extracomment>
            <translation>투명도 줄이기</translation>
        </message>
        <message>
            <source>Use solid surfaces instead of frosted glass.</source>
            <extracomment>General settings: subtitle of the solid backgrounds switch</extracomment>
            <translation>반투명 유리 대신 불투명한 배경을 사용합니다.</translation>
        </message>
        <message>
            <source>Show side preview</source>
            <extracomment>General settings: row title of the side preview switch</extracomment>
            <translation>측면 미리 보기 표시</translation>
        </message>
        <message>
            <source>Float a preview of the highlighted clip beside the list. → still opens the details page.</source>
            <extracomment>General settings: subtitle of the side preview switch</extracomment>
            <translation>강조된 클립의 미리 보기를 목록 옆에 띄웁니다. →로 세부 정보 페이지도 열 수 있습니다.</translation>
        </message>
        <message>
            <source>Grid view for images, files &amp; colors</source>
            <extracomment>General settings: row title of the grid view switch</extracomment>
            <translation>이미지, 파일, 색상을 격자로 보기</translation>
        </message>
        <message>
            <source>Show these types as a grid of tiles when filtered. Also togglable from the filter bar.</source>
            <extracomment>General settings: subtitle of the grid view switch</extracomment>
            <translation>필터링할 때 이 유형들을 타일 격자로 표시합니다. 필터 막대에서도 전환할 수 있습니다.</translation>
        </message>
        <message>
            <source>Larger thumbnails</source>
            <extracomment>General settings: row title of the larger thumbnails switch</extracomment>
            <translation>더 큰 썸네일</translation>
        </message>
        <message>
            <source>Give image and previewable file rows a larger preview when shown as a list.</source>
            <extracomment>General settings: subtitle of the larger thumbnails switch</extracomment>
            <translation>목록으로 표시할 때 이미지와 미리 볼 수 있는 파일 행의 미리 보기를 크게 표시합니다.</translation>
        </message>
        <message>
            <source>Hide type icons</source>
            <extracomment>General settings: row title of the type icons switch</extracomment>
            <translation>유형 아이콘 숨기기</translation>
        </message>
        <message>
            <source>Remove the small icon from text, link, and code clips.</source>
            <extracomment>General settings: subtitle of the type icons switch</extracomment>
            <translation>텍스트, 링크, 코드 클립에서 작은 아이콘을 없앱니다.</translation>
        </message>
        <message>
            <source>Show collection markers</source>
            <extracomment>General settings: row title of the collection markers switch</extracomment>
            <translation>컬렉션 표시 보기</translation>
        </message>
        <message>
            <source>Tints each clip's top-left corner with its collection's color.</source>
            <extracomment>General settings: subtitle of the collection markers switch</extracomment>
            <translation>각 클립의 왼쪽 위 모서리를 컬렉션 색상으로 물들입니다.</translation>
        </message>
        <message>
            <source>Launch behavior</source>
            <extracomment>General settings: section title</extracomment>
            <translation>실행 동작</translation>
        </message>
        <message>
            <source>Show window at</source>
            <extracomment>General settings: label above the three cards that choose where the popup opens</extracomment>
            <translation>창 표시 위치</translation>
        </message>
        <message>
            <source>Filter by the app you’re in</source>
            <extracomment>General settings: row title of the switch that opens the popup on the active app's clips</extracomment>
            <translation>사용 중인 앱으로 필터</translation>
        </message>
        <message>
            <source>Opens on that app’s clips, or its context if you’ve set one.</source>
            <extracomment>General settings: subtitle of the follow-app switch</extracomment>
            <translation>해당 앱의 클립, 또는 설정한 컨텍스트가 있으면 그 컨텍스트로 열립니다.</translation>
        </message>
        <message>
            <source>Launch at login</source>
            <extracomment>General settings: row title of the start-at-login switch</extracomment>
            <translation>로그인 시 실행</translation>
        </message>
        <message>
            <source>Start Tovanel automatically when you log in.</source>
            <extracomment>General settings: subtitle of the start-at-login switch</extracomment>
            <translation>로그인할 때 Tovanel을 자동으로 시작합니다.</translation>
        </message>
        <message>
            <source>Show tray icon</source>
            <extracomment>General settings: row title of the tray icon switch</extracomment>
            <translation>트레이 아이콘 표시</translation>
        </message>
        <message>
            <source>Language &amp; Input</source>
            <extracomment>General settings: section title</extracomment>
            <translation>언어 및 입력</translation>
        </message>
        <message>
            <source>Language</source>
            <extracomment>General settings: row title of the interface language picker</extracomment>
            <translation>언어</translation>
        </message>
        <message>
            <source>Changes apply after you relaunch Tovanel.</source>
            <extracomment>General settings: subtitle of the interface language picker</extracomment>
            <translation>변경 사항은 Tovanel을 다시 시작한 후 적용됩니다.</translation>
        </message>
        <message>
            <source>Relaunch</source>
            <extracomment>General settings: button that restarts Tovanel in the chosen language</extracomment>
            <translation>다시 시작</translation>
        </message>
        <message>
            <source>Relaunch to apply</source>
            <extracomment>General settings: row shown after the language was changed, with the Relaunch button</extracomment>
            <translation>다시 시작하여 적용</translation>
        </message>
        <message>
            <source>Search while converting text</source>
            <extracomment>General settings: row title of the switch that searches while an input method composes</extracomment>
            <translation>변환 중에도 검색</translation>
        </message>
        <message>
            <source>Results update as you type with an input method, before the conversion is confirmed.</source>
            <extracomment>General settings: subtitle of the input method search switch</extracomment>
            <translation>입력기로 입력할 때 변환을 확정하기 전에도 결과가 갱신됩니다.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HistoryWriteRefusal</name>
        <message>
            <source>Tovanel can’t save new copies</source>
            <extracomment>Title of the desktop notification shown when Tovanel cannot write its history</extracomment>
            <translation>Tovanel이 새 복사 내용을 저장할 수 없습니다</translation>
        </message>
        <message>
            <source>The folder %1 is read-only. Your history is shown as it was; new copies are kept until Tovanel can write there again, and are lost if it quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, which cannot be written</extracomment>
            <translation>%1 폴더가 읽기 전용입니다. 기록은 그대로 표시되며, 새 복사 내용은 Tovanel이 다시 그곳에 쓸 수 있을 때까지 보관되고, 그 전에 종료하면 사라집니다.</translation>
        </message>
        <message>
            <source>The disk holding %1 is full. Your history is shown as it was; new copies are kept until there is room again, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, whose disk has no room left</extracomment>
            <translation>%1이(가) 있는 디스크가 가득 찼습니다. 기록은 그대로 표시되며, 새 복사 내용은 다시 공간이 생길 때까지 보관되고, 그 전에 Tovanel을 종료하면 사라집니다.</translation>
        </message>
        <message>
            <source>Tovanel can’t write its history in %1. Your history is shown as it was; new copies are kept until it can, and are lost if Tovanel quits first.</source>
            <extracomment>Notification body: %1 is Tovanel's data folder, where the history cannot be written for another reason</extracomment>
            <translation>Tovanel이 %1에 기록을 쓸 수 없습니다. 기록은 그대로 표시되며, 새 복사 내용은 쓸 수 있을 때까지 보관되고, 그 전에 Tovanel을 종료하면 사라집니다.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::HotKeyRecorder</name>
        <message>
            <source>Press shortcut · Backspace clears · Esc cancels</source>
            <extracomment>Global shortcut recorder while armed: what to press</extracomment>
            <translation>단축키 입력 · Backspace 지우기 · Esc 취소</translation>
        </message>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>단축키를 입력하십시오…</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>설정 안 됨</translation>
        </message>
        <message>
            <source>Open clipboard history</source>
            <extracomment>Spoken name of the global shortcut recorder outside a settings row</extracomment>
            <translation>클립보드 기록 열기</translation>
        </message>
        <message>
            <source>Press shortcut · Esc cancels · required without a tray</source>
            <extracomment>Global shortcut recorder while armed on a desktop without a tray: the shortcut is the way to open Tovanel there, so Backspace does not remove it</extracomment>
            <translation>단축키 입력 · Esc 취소 · 트레이가 없어 필수</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ImageTextRecognition</name>
        <message>
            <source>Couldn’t load image</source>
            <extracomment>Error toast when an image clip's blob can't be read (missing file or undecryptable).</extracomment>
            <translation>이미지를 불러오지 못했습니다</translation>
        </message>
        <message>
            <source>No text found</source>
            <extracomment>Toast after on-demand OCR finds no legible text in an image.</extracomment>
            <translation>텍스트를 찾지 못했습니다</translation>
        </message>
    </context>
    <context>
        <name>tovanel::InlineNoteField</name>
        <message>
            <source>Add note…</source>
            <comment>Inline note field placeholder</comment>
            <translation>메모 추가…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::KeepCollectionsPopover</name>
        <message>
            <source>Keep all</source>
            <extracomment>Keep collections pop-up: checks every collection</extracomment>
            <translation>모두 유지</translation>
        </message>
        <message>
            <source>Keep none</source>
            <extracomment>Keep collections pop-up: unchecks every collection</extracomment>
            <translation>모두 해제</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ListRowPresenter</name>
        <message>
            <source>Pinned</source>
            <comment>List section header for pinned clips.</comment>
            <translation>고정됨</translation>
        </message>
        <message>
            <source>Recent</source>
            <comment>List section header for recent (non-pinned) clips.</comment>
            <translation>최근</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingView</name>
        <message>
            <source>Launch at login</source>
            <extracomment>Welcome window: title of the launch-at-login card</extracomment>
            <translation>로그인 시 실행</translation>
        </message>
        <message>
            <source>Keep your clipboard history running in the background.</source>
            <extracomment>Welcome window: subtitle of the launch-at-login card</extracomment>
            <translation>클립보드 기록이 백그라운드에서 계속 수집되도록 합니다.</translation>
        </message>
        <message>
            <source>Open your history anywhere</source>
            <extracomment>Welcome window: the hot-key card's title</extracomment>
            <translation>어디서나 기록 열기</translation>
        </message>
        <message>
            <source>Press this hotkey to open Tovanel — click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle</extracomment>
            <translation>이 단축키를 누르면 Tovanel이 열립니다. 클릭하면 원하는 키로 바꿀 수 있습니다.</translation>
        </message>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Welcome window: headline (also the window's title)</extracomment>
            <translation>Tovanel에 오신 것을 환영합니다</translation>
        </message>
        <message>
            <source>Your clipboard history, a keystroke away.</source>
            <extracomment>Welcome window: tagline under the headline</extracomment>
            <translation>클립보드 기록을 키 하나로.</translation>
        </message>
        <message>
            <source>Your clipboard history is stored on this computer.</source>
            <extracomment>Welcome window: privacy note, first line</extracomment>
            <translation>클립보드 기록은 이 컴퓨터에 저장됩니다.</translation>
        </message>
        <message>
            <source>Passwords and sensitive copies are skipped automatically.</source>
            <extracomment>Welcome window: privacy note, second line</extracomment>
            <translation>비밀번호와 민감한 복사 내용은 자동으로 건너뜁니다.</translation>
        </message>
        <message>
            <source>Pasting works</source>
            <extracomment>Welcome window: paste card title when the X server lets Tovanel type the paste keys</extracomment>
            <translation>붙여넣기 사용 가능</translation>
        </message>
        <message>
            <source>Tovanel can paste straight into the app you’re using.</source>
            <extracomment>Welcome window: paste card subtitle when pasting works</extracomment>
            <translation>Tovanel이 사용 중인 앱에 바로 붙여넣을 수 있습니다.</translation>
        </message>
        <message>
            <source>Start using Tovanel</source>
            <extracomment>Welcome window: final button when pasting works</extracomment>
            <translation>Tovanel 사용 시작</translation>
        </message>
        <message>
            <source>Enable paste</source>
            <extracomment>Welcome window: paste card title when pasting cannot type keys on this desktop</extracomment>
            <translation>붙여넣기 사용</translation>
        </message>
        <message>
            <source>Tovanel types ⌘V to paste for you, which needs an X server with the XTest extension. Without it, items still copy — you’d just paste them yourself with ⌘V.</source>
            <extracomment>Welcome window: paste card subtitle when pasting cannot type keys; ⌘V is shown in the desktop's words</extracomment>
            <translation>Tovanel은 붙여넣기를 위해 ⌘V를 대신 입력하며, 이를 위해 XTest 확장이 있는 X 서버가 필요합니다. 없어도 항목은 복사되므로 ⌘V로 직접 붙여넣으면 됩니다.</translation>
        </message>
        <message>
            <source>Grant…</source>
            <extracomment>Welcome window: the button that asks for the paste permission</extracomment>
            <translation>허용…</translation>
        </message>
        <message>
            <source>Continue without paste</source>
            <extracomment>Welcome window: final button while pasting cannot type keys</extracomment>
            <translation>붙여넣기 없이 계속</translation>
        </message>
        <message>
            <source>This desktop has no tray: running tovanel again opens Tovanel.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray while the hot key is taken; "tovanel" is the command that starts Tovanel</extracomment>
            <translation>이 데스크톱에는 트레이가 없습니다. tovanel을 다시 실행하면 Tovanel이 열립니다.</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel, and so does running tovanel again. Click it to pick your own.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a desktop without a tray; "tovanel" is the command</extracomment>
            <translation>이 데스크톱에는 트레이가 없습니다. 이 단축키나 tovanel을 다시 실행하면 Tovanel이 열립니다. 클릭하면 원하는 키로 바꿀 수 있습니다.</translation>
        </message>
        <message>
            <source>This desktop has no tray: this hotkey opens Tovanel over X11 windows, and so does running tovanel again. To open Tovanel anywhere, bind “%1” to a key in your desktop’s keyboard settings.</source>
            <extracomment>Welcome window: the hot-key card's subtitle on a Wayland desktop without a tray and without a shortcuts portal; "tovanel" is the command that starts Tovanel, %1 the command to bind, keep both verbatim</extracomment>
            <translation>이 데스크톱에는 트레이가 없습니다. 이 단축키는 X11 창 위에서 Tovanel을 열고, tovanel을 다시 실행해도 열립니다. 어디서든 Tovanel을 열려면 데스크톱의 키보드 설정에서 “%1” 명령을 키에 지정하십시오.</translation>
        </message>
        <message>
            <source>This time your clipboard history is kept in memory only: unlock the keyring and restart Tovanel to keep it.</source>
            <extracomment>Welcome window: privacy note, first line, when the keyring gave no keys: nothing is saved this run</extracomment>
            <translation>이번에는 클립보드 기록이 메모리에만 보관됩니다. 기록을 남기려면 키링의 잠금을 해제하고 Tovanel을 다시 시작하십시오.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::OnboardingWindowController</name>
        <message>
            <source>Welcome to Tovanel</source>
            <extracomment>Title of the first-run window (the same text is its headline)</extracomment>
            <translation>Tovanel에 오신 것을 환영합니다</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupActions</name>
        <message>
            <source>Copy cancelled — selection changed</source>
            <extracomment>Toast: the marks changed while a copy of several clips loaded its images, so nothing was copied.</extracomment>
            <translation>복사 취소됨 — 선택이 변경되었습니다</translation>
        </message>
        <message>
            <source>Paste cancelled</source>
            <extracomment>Toast: the popup closed or another paste ran while a paste of several clips was prepared.</extracomment>
            <translation>붙여넣기 취소됨</translation>
        </message>
        <message>
            <source>Nothing to paste</source>
            <extracomment>Toast: the marked clips gave nothing that could be pasted.</extracomment>
            <translation>붙여넣을 항목이 없습니다</translation>
        </message>
        <message>
            <source>Text copied</source>
            <extracomment>Toast after one image clip was copied as its recognised text.</extracomment>
            <translation>텍스트 복사됨</translation>
        </message>
        <message>
            <source>Copied</source>
            <extracomment>Toast after one clip was copied.</extracomment>
            <translation>복사됨</translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips</source>
            <extracomment>Toast after several clips were copied. %n = count.</extracomment>
            <translation>
                <numerusform>클립 %n개 복사됨</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Copied %n clips — %1 images as text</source>
            <extracomment>Toast after several clips were copied, some images as their recognised text. %n = clips, %1 = images.</extracomment>
            <translation>
                <numerusform>클립 %n개 복사됨 — 이미지 %1개는 텍스트로</numerusform>
            </translation>
        </message>
        <message>
            <source>Nothing to copy</source>
            <extracomment>Toast: the clips to copy gave nothing to write.</extracomment>
            <translation>복사할 항목이 없습니다</translation>
        </message>
        <message numerus="yes">
            <source>Copying %n clips…</source>
            <extracomment>Toast while the images of several clips load for a copy or paste. %n = count.</extracomment>
            <translation>
                <numerusform>클립 %n개 복사 중…</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupHost</name>
        <message>
            <source>Tovanel’s shortcut is unavailable</source>
            <extracomment>Alert title (launch hotkey conflict, no fallback): the saved global shortcut is taken</extracomment>
            <translation>Tovanel 단축키를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>Another app or macOS is already using %1. Until you record a different shortcut, Tovanel has no global shortcut — the menu bar icon still opens it.</source>
            <extracomment>Alert (launch hotkey conflict, no fallback): informative text. The interpolated value is the conflicting shortcut combo, e.g. ⌥Space</extracomment>
            <translation>다른 앱이나 데스크톱이 이미 %1을(를) 사용 중입니다. 다른 단축키를 기록할 때까지 Tovanel에는 전역 단축키가 없습니다 — 트레이 아이콘으로는 계속 열 수 있습니다.</translation>
        </message>
        <message>
            <source>Record New Shortcut…</source>
            <extracomment>Alert button (launch hotkey conflict): jump to Settings → Shortcuts to rebind</extracomment>
            <translation>새 단축키 기록…</translation>
        </message>
        <message>
            <source>Later</source>
            <extracomment>Alert button (launch hotkey conflict): dismiss without recording a new shortcut</extracomment>
            <translation>나중에</translation>
        </message>
        <message>
            <source>That shortcut is unavailable</source>
            <extracomment>Alert title (hotkey rebind rejected): the newly recorded combo is taken</extracomment>
            <translation>해당 단축키를 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>Another app or macOS is already using it. Tovanel kept your previous shortcut.</source>
            <extracomment>Alert (hotkey rebind rejected): informative text — the new combo was taken, so the old one was restored</extracomment>
            <translation>다른 앱이나 데스크톱이 이미 사용 중입니다. Tovanel은 이전 단축키를 유지했습니다.</translation>
        </message>
        <message>
            <source>OK</source>
            <extracomment>Alert button: acknowledge the hotkey-unavailable notice</extracomment>
            <translation>확인</translation>
        </message>
        <message>
            <source>Another app or the desktop is already using %1. Until you record a different shortcut, Tovanel has no global shortcut, and this desktop has no tray — run tovanel again to open it.</source>
            <extracomment>Alert (launch hotkey conflict) on a desktop without a tray: informative text. %1 is the conflicting shortcut, e.g. Alt+Space; "tovanel" is the command that starts Tovanel and stays as it is</extracomment>
            <translation>다른 앱이나 데스크톱이 이미 %1을(를) 사용 중입니다. 다른 단축키를 기록할 때까지 Tovanel에는 전역 단축키가 없고 이 데스크톱에는 트레이도 없습니다 — tovanel을 다시 실행하면 열립니다.</translation>
        </message>
        <message>
            <source>Your desktop took the paste keys %1</source>
            <extracomment>Alert title: Tovanel's own paste keys ran a shortcut of the desktop instead of reaching the window. %1 is the chord, e.g. Ctrl+Shift+V</extracomment>
            <translation>데스크톱이 붙여넣기 키 %1을(를) 가로챘습니다</translation>
        </message>
        <message>
            <source>Tovanel pasted with %1, but your desktop runs “%2” for that chord, so the window got nothing. The item is on the clipboard. Bind the command to a chord no application pastes with, such as Super+Shift+V.</source>
            <extracomment>Alert: informative text. %1 is the chord Tovanel typed to paste (e.g. Ctrl+Shift+V), %2 the command the desktop runs for that chord (e.g. tovanel --toggle)</extracomment>
            <translation>Tovanel이 %1(으)로 붙여넣었지만 데스크톱이 그 키 조합에 “%2”을(를) 실행하여 창에는 아무것도 전달되지 않았습니다. 항목은 클립보드에 있습니다. 어떤 앱도 붙여넣기에 쓰지 않는 조합(예: Super+Shift+V)에 명령을 지정하십시오.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearch</name>
        <message>
            <source>Switch to another app first — this filters by the app you'll paste into</source>
            <extracomment>Toast when the app-filter shortcut fires before Tovanel has seen any paste-target app (fresh launch, popup opened over no regular app).</extracomment>
            <translation>먼저 다른 앱으로 전환하십시오 — 붙여넣을 앱을 기준으로 필터링합니다</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupSearchContent</name>
        <message>
            <source>Search clipboard…</source>
            <translation>클립보드 검색…</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupShortcutRecorder</name>
        <message>
            <source>Press shortcut…</source>
            <extracomment>Spoken value of a shortcut recorder while armed</extracomment>
            <translation>단축키를 입력하십시오…</translation>
        </message>
        <message>
            <source>Press keys · Backspace clears</source>
            <translation>키 입력 · Backspace 지우기</translation>
        </message>
        <message>
            <source>Not set</source>
            <extracomment>Shortcut recorder without a shortcut</extracomment>
            <translation>설정 안 됨</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PopupToasts</name>
        <message>
            <source>Restoring a backup — try again in a moment.</source>
            <extracomment>Toast when a collection/context edit is refused because a backup restore is running</extracomment>
            <translation>백업을 복원하는 중입니다 — 잠시 후 다시 시도하십시오.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::PrivacySettingsView</name>
        <message>
            <source>Tovanel automatically skips passwords, one-time codes, and other content apps mark as sensitive — none of it is ever recorded.</source>
            <extracomment>Privacy settings: footnote under the Safety card</extracomment>
            <translation>Tovanel은 비밀번호, 일회용 코드, 그 밖에 앱이 민감하다고 표시한 내용을 자동으로 건너뜁니다 — 이런 내용은 절대 기록되지 않습니다.</translation>
        </message>
        <message>
            <source>Excluded apps</source>
            <extracomment>Privacy settings: header of the excluded applications</extracomment>
            <translation>제외된 앱</translation>
        </message>
        <message>
            <source>No excluded apps.</source>
            <extracomment>Privacy settings: the excluded applications' well when it is empty</extracomment>
            <translation>제외된 앱이 없습니다.</translation>
        </message>
        <message>
            <source>Add Application…</source>
            <extracomment>Privacy settings: button that chooses an application to exclude</extracomment>
            <translation>애플리케이션 추가…</translation>
        </message>
        <message>
            <source>Tovanel never records anything copied while these apps are active.</source>
            <extracomment>Privacy settings: caption under the excluded applications</extracomment>
            <translation>이 앱들이 활성화되어 있는 동안 복사한 내용은 Tovanel이 절대 기록하지 않습니다.</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Privacy settings: confirmation button that leaves the lock wipe off</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::SaveCommand</name>
        <message>
            <source>Nothing to save</source>
            <translation>저장할 항목이 없습니다</translation>
        </message>
        <message>
            <source>Couldn't save the file</source>
            <translation>파일을 저장하지 못했습니다</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Clips</source>
            <extracomment>Folder save: the dialog's default button</extracomment>
            <translation>
                <numerusform>클립 %n개 저장</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %1 of %n files</source>
            <extracomment>Folder save: %1 files of %n were saved</extracomment>
            <translation>
                <numerusform>파일 %n개 중 %1개를 저장했습니다</numerusform>
            </translation>
        </message>
        <message numerus="yes">
            <source>Saved %n files</source>
            <extracomment>Folder save: every clip was saved</extracomment>
            <translation>
                <numerusform>파일 %n개를 저장했습니다</numerusform>
            </translation>
        </message>
        <message>
            <source>Saved to %1</source>
            <extracomment>Toast after saving one clip to a file; %1 is the file's path, the home folder written ~</extracomment>
            <translation>%1에 저장했습니다</translation>
        </message>
        <message numerus="yes">
            <source>Save %n Files</source>
            <extracomment>Folder save of the files of one clip that holds several: the dialog's default button</extracomment>
            <translation>
                <numerusform>파일 %n개 저장</numerusform>
            </translation>
        </message>
    </context>
    <context>
        <name>tovanel::SettingsWindowController</name>
        <message>
            <source>Tovanel Settings</source>
            <extracomment>Settings window title</extracomment>
            <translation>Tovanel 설정</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShareCommand</name>
        <message>
            <source>Nothing to share</source>
            <translation>공유할 항목이 없습니다</translation>
        </message>
    </context>
    <context>
        <name>tovanel::ShortcutsSettingsView</name>
        <message>
            <source>Reset shortcuts</source>
            <extracomment>Shortcuts settings: footer button that brings every popup shortcut back to its default</extracomment>
            <translation>단축키 재설정</translation>
        </message>
        <message>
            <source>Reset all shortcuts?</source>
            <extracomment>Shortcuts settings: reset confirmation title</extracomment>
            <translation>모든 단축키를 재설정할까요?</translation>
        </message>
        <message>
            <source>Every shortcut returns to its default.</source>
            <extracomment>Shortcuts settings: reset confirmation message</extracomment>
            <translation>모든 단축키가 기본값으로 돌아갑니다.</translation>
        </message>
        <message>
            <source>Reset</source>
            <extracomment>Shortcuts settings: reset confirmation button</extracomment>
            <translation>재설정</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Shortcuts settings: reset confirmation button that changes nothing</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StatusMenu</name>
        <message>
            <source>Open Tovanel</source>
            <extracomment>Status-bar menu: reveal the popup</extracomment>
            <translation>Tovanel 열기</translation>
        </message>
        <message>
            <source>Keep on Top</source>
            <extracomment>Status-bar menu: toggle the mode that keeps the popup floating on top of other windows and open through clicks/pastes until explicitly closed</extracomment>
            <translation>항상 위에</translation>
        </message>
        <message>
            <source>Settings…</source>
            <extracomment>Status-bar menu: open Settings</extracomment>
            <translation>설정…</translation>
        </message>
        <message>
            <source>Pause Capture</source>
            <extracomment>Status-bar menu: stop watching the clipboard</extracomment>
            <translation>수집 일시 정지</translation>
        </message>
        <message>
            <source>Resume Capture</source>
            <extracomment>Status-bar menu: start watching the clipboard again</extracomment>
            <translation>수집 재개</translation>
        </message>
        <message>
            <source>Clear History…</source>
            <extracomment>Status-bar menu: delete all clips</extracomment>
            <translation>기록 지우기…</translation>
        </message>
        <message>
            <source>Quit Tovanel</source>
            <extracomment>Status-bar menu: quit the app</extracomment>
            <translation>Tovanel 종료</translation>
        </message>
        <message>
            <source>Tovanel (paused)</source>
            <extracomment>Screen reader description of the tray icon while capture is paused. Keep the brand name Tovanel.</extracomment>
            <translation>Tovanel (일시 정지됨)</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageAutoBackupSection</name>
        <message>
            <source>Choose a folder for Tovanel’s automatic backups.</source>
            <extracomment>Backup destination sheet: caption of the dialog that picks the backup folder</extracomment>
            <translation>Tovanel의 자동 백업을 저장할 폴더를 선택하십시오.</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: title of the automatic backup switch</extracomment>
            <translation>자동 백업</translation>
        </message>
        <message>
            <source>Backs up your history on a schedule.</source>
            <extracomment>Storage settings: subtitle of the automatic backup switch</extracomment>
            <translation>일정에 따라 기록을 백업합니다.</translation>
        </message>
        <message>
            <source>Change…</source>
            <extracomment>Storage settings: button that opens the backup destination sheet</extracomment>
            <translation>변경…</translation>
        </message>
        <message>
            <source>Back up to</source>
            <extracomment>Storage settings: title of the automatic backup destination row</extracomment>
            <translation>백업 위치</translation>
        </message>
        <message>
            <source>Frequency</source>
            <extracomment>Storage settings: title of the automatic backup frequency row</extracomment>
            <translation>빈도</translation>
        </message>
        <message>
            <source>Every</source>
            <extracomment>Storage settings: spoken label of the custom backup interval field
----------
Storage settings: title of the custom backup interval row</extracomment>
            <translation>간격</translation>
        </message>
        <message>
            <source>Hours</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>시간</translation>
        </message>
        <message>
            <source>Days</source>
            <extracomment>Storage settings: unit of the custom backup interval</extracomment>
            <translation>일</translation>
        </message>
        <message>
            <source>Keep</source>
            <extracomment>Storage settings: title of the row that chooses how many automatic backups are kept</extracomment>
            <translation>보관 개수</translation>
        </message>
        <message>
            <source>Edit…</source>
            <extracomment>Storage settings: button that opens the what's-included sheet of automatic backups</extracomment>
            <translation>편집…</translation>
        </message>
        <message>
            <source>What’s included</source>
            <extracomment>Storage settings: title of the row that says what automatic backups include</extracomment>
            <translation>백업 대상</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that opens the picker of kept automatic backups</extracomment>
            <translation>복원…</translation>
        </message>
        <message>
            <source>Restore from backup</source>
            <extracomment>Storage settings: title of the row that restores a kept automatic backup</extracomment>
            <translation>백업에서 복원</translation>
        </message>
        <message>
            <source>Pick one of the kept backups to bring back.</source>
            <extracomment>Storage settings: subtitle of the row that restores a kept automatic backup</extracomment>
            <translation>보관된 백업 중 하나를 골라 복원합니다.</translation>
        </message>
        <message>
            <source>Manage…</source>
            <extracomment>Storage settings: button that opens the list of automatic backups</extracomment>
            <translation>관리…</translation>
        </message>
        <message>
            <source>Back Up Now</source>
            <extracomment>Storage settings: button that runs an automatic backup at once</extracomment>
            <translation>지금 백업</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageBackupSection</name>
        <message>
            <source>Tovanel backup (*.tovanelbak)</source>
            <extracomment>Backup export: the save dialog's filter of archives</extracomment>
            <translation>Tovanel 백업 (*.tovanelbak)</translation>
        </message>
        <message>
            <source>Choose a Tovanel backup (.tovanelbak) to restore.</source>
            <extracomment>Backup restore: caption of the dialog that picks an archive</extracomment>
            <translation>복원할 Tovanel 백업(.tovanelbak)을 선택하십시오.</translation>
        </message>
        <message>
            <source>Tovanel backup (%1)</source>
            <extracomment>Backup restore: the open dialog's filter of archives</extracomment>
            <translation>Tovanel 백업 (%1)</translation>
        </message>
        <message>
            <source>Back up…</source>
            <extracomment>Storage settings: button that opens the backup export sheet</extracomment>
            <translation>백업…</translation>
        </message>
        <message>
            <source>Back up history</source>
            <extracomment>Storage settings: row title of the manual backup</extracomment>
            <translation>기록 백업</translation>
        </message>
        <message>
            <source>Save an encrypted copy of your clips to a file.</source>
            <extracomment>Storage settings: row subtitle of the manual backup</extracomment>
            <translation>클립의 암호화된 사본을 파일로 저장합니다.</translation>
        </message>
        <message>
            <source>Restore…</source>
            <extracomment>Storage settings: button that picks an archive to restore</extracomment>
            <translation>복원…</translation>
        </message>
        <message>
            <source>Restore from a backup</source>
            <extracomment>Storage settings: row title of the restore from an archive</extracomment>
            <translation>백업에서 복원</translation>
        </message>
        <message>
            <source>Add a backup’s clips to this computer, or replace what’s here.</source>
            <extracomment>Storage settings: row subtitle of the restore from an archive</extracomment>
            <translation>백업의 클립을 이 컴퓨터에 추가하거나 현재 내용을 대체합니다.</translation>
        </message>
        <message>
            <source>Backup needs Tovanel’s standard storage engine, which isn’t active right now — Tovanel is running on its fallback store. Relaunch to try again.</source>
            <extracomment>Storage settings: notice under the backup rows while the history runs on the fallback store</extracomment>
            <translation>백업에는 Tovanel의 표준 저장 엔진이 필요하지만 지금은 활성화되어 있지 않습니다. Tovanel이 보조 저장소로 실행 중입니다. 다시 시작한 후 다시 시도하십시오.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageDeleteSection</name>
        <message>
            <source>Delete clips from</source>
            <extracomment>Delete clips: row title of the time range picker</extracomment>
            <translation>삭제할 클립 기간</translation>
        </message>
        <message>
            <source>Only delete</source>
            <extracomment>Delete clips: row title of the kind group choice</extracomment>
            <translation>삭제할 종류</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips</source>
            <extracomment>Delete clips: row title of the switch that spares pinned and annotated clips</extracomment>
            <translation>고정 및 메모가 있는 클립 유지</translation>
        </message>
        <message>
            <source>Spared even when they fall inside the range.</source>
            <extracomment>Delete clips: subtitle of the switch that spares pinned and annotated clips</extracomment>
            <translation>기간에 포함되더라도 유지됩니다.</translation>
        </message>
        <message>
            <source>From</source>
            <extracomment>Delete clips: label of the first moment of a custom range</extracomment>
            <translation>시작</translation>
        </message>
        <message>
            <source>To</source>
            <extracomment>Delete clips: label of the last moment of a custom range</extracomment>
            <translation>끝</translation>
        </message>
        <message>
            <source>Delete…</source>
            <extracomment>Delete clips: the button that asks to delete the chosen clips</extracomment>
            <translation>삭제…</translation>
        </message>
        <message>
            <source>Delete</source>
            <extracomment>Delete clips confirmation: the button that deletes</extracomment>
            <translation>삭제</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Delete clips confirmation: the button that closes it without deleting</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageKeepCollectionsList</name>
        <message>
            <source>Keep collections</source>
            <extracomment>Delete clips: row title of the collections a deletion spares</extracomment>
            <translation>유지할 컬렉션</translation>
        </message>
        <message>
            <source>Clips matching a checked collection are spared.</source>
            <extracomment>Delete clips: subtitle of the collections a deletion spares</extracomment>
            <translation>선택한 컬렉션에 해당하는 클립은 유지됩니다.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageSettingsView</name>
        <message>
            <source>Delete clips</source>
            <extracomment>Storage settings: section title of the deletion by time range and kind</extracomment>
            <translation>클립 삭제</translation>
        </message>
        <message>
            <source>Clearing history can’t be undone.</source>
            <extracomment>Storage settings: caption under the deletion card</extracomment>
            <translation>기록을 지우면 되돌릴 수 없습니다.</translation>
        </message>
        <message>
            <source>Backup</source>
            <extracomment>Storage settings: section title of the manual backup and restore</extracomment>
            <translation>백업</translation>
        </message>
        <message>
            <source>Automatic backup</source>
            <extracomment>Storage settings: section title of the automatic backups</extracomment>
            <translation>자동 백업</translation>
        </message>
        <message>
            <source>Limits</source>
            <extracomment>Storage settings: section title of the history limits</extracomment>
            <translation>제한</translation>
        </message>
        <message>
            <source>Keep up to</source>
            <extracomment>Storage settings: row title of the item limit</extracomment>
            <translation>최대 보관 개수</translation>
        </message>
        <message>
            <source>Past the limit, the oldest clips drop off.</source>
            <extracomment>Storage settings: subtitle of the item limit</extracomment>
            <translation>제한을 넘으면 가장 오래된 클립부터 삭제됩니다.</translation>
        </message>
        <message>
            <source>Auto-delete after</source>
            <extracomment>Storage settings: row title of the age limit</extracomment>
            <translation>자동 삭제 기간</translation>
        </message>
        <message>
            <source>Clips older than this are removed.</source>
            <extracomment>Storage settings: subtitle of the age limit</extracomment>
            <translation>이보다 오래된 클립은 제거됩니다.</translation>
        </message>
        <message>
            <source>Keep pinned &amp; annotated clips forever</source>
            <extracomment>Storage settings: row title of the switch that exempts pinned, annotated and collected clips</extracomment>
            <translation>고정 및 메모가 있는 클립 영구 보관</translation>
        </message>
        <message>
            <source>Pinned clips, annotated clips, and clips in a manual collection are never auto-deleted, even past the limits above.</source>
            <extracomment>Storage settings: subtitle of the keep-forever switch</extracomment>
            <translation>고정된 클립, 메모가 있는 클립, 수동 컬렉션에 있는 클립은 위의 제한을 넘더라도 자동 삭제되지 않습니다.</translation>
        </message>
        <message>
            <source>Stored history</source>
            <extracomment>Storage settings: section title of the stored clips and their size</extracomment>
            <translation>저장된 기록</translation>
        </message>
        <message>
            <source>Clear all…</source>
            <extracomment>Storage settings: the button that empties the whole history (asks first)</extracomment>
            <translation>모두 지우기…</translation>
        </message>
        <message>
            <source>Clear all clipboard history?</source>
            <extracomment>Clear all confirmation: title</extracomment>
            <translation>클립보드 기록을 모두 지울까요?</translation>
        </message>
        <message>
            <source>This permanently removes every saved item, including pinned ones. It can’t be undone.</source>
            <extracomment>Clear all confirmation: message</extracomment>
            <translation>고정된 항목을 포함해 저장된 모든 항목이 영구적으로 제거됩니다. 이 작업은 취소할 수 없습니다.</translation>
        </message>
        <message>
            <source>Clear All</source>
            <extracomment>Clear all confirmation: the button that empties the history</extracomment>
            <translation>모두 지우기</translation>
        </message>
        <message>
            <source>Cancel</source>
            <extracomment>Clear all confirmation: the button that closes it and changes nothing</extracomment>
            <translation>취소</translation>
        </message>
    </context>
    <context>
        <name>tovanel::StorageStartup</name>
        <message>
            <source>Tovanel can’t use the keyring</source>
            <extracomment>Title of the desktop notification shown when the keyring cannot give Tovanel its storage keys.</extracomment>
            <translation>Tovanel이 키링을 사용할 수 없습니다</translation>
        </message>
        <message>
            <source>Your clipboard history is kept in memory only and is lost when Tovanel quits. Unlock or start the keyring, then restart Tovanel.</source>
            <extracomment>Body of the keyring notification when the history cannot be saved at all in this session.</extracomment>
            <translation>클립보드 기록이 메모리에만 보관되며 Tovanel을 종료하면 사라집니다. 키링의 잠금을 해제하거나 키링을 시작한 다음 Tovanel을 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>Your clipboard history is kept without its database for now. Unlock or start the keyring, then restart Tovanel.</source>
            <translation>클립보드 기록이 당분간 데이터베이스 없이 보관됩니다. 키링의 잠금을 해제하거나 키링을 시작한 다음 Tovanel을 다시 시작하십시오.</translation>
        </message>
        <message>
            <source>Tovanel can’t open its history</source>
            <extracomment>Title of the notification shown when the history database cannot be opened at all</extracomment>
            <translation>Tovanel이 기록을 열 수 없습니다</translation>
        </message>
        <message>
            <source>The history in %1 could not be opened. Copies made now are kept apart from it, and it is left as it is.</source>
            <extracomment>Body of the notification shown when the history database cannot be opened at all; %1 is the data folder</extracomment>
            <translation>%1의 기록을 열 수 없습니다. 지금 복사하는 내용은 따로 보관되며, 기존 기록은 그대로 둡니다.</translation>
        </message>
    </context>
    <context>
        <name>tovanel::UpdateNotifier</name>
        <message>
            <source>Tovanel %1 is available</source>
            <extracomment>Desktop notification when the update check finds a newer version</extracomment>
            <translation>Tovanel %1 버전을 사용할 수 있습니다</translation>
        </message>
        <message>
            <source>See what is new on %1.</source>
            <extracomment>Desktop notification body: the page of the newer version</extracomment>
            <translation>%1에서 새로운 기능을 확인하십시오.</translation>
        </message>
        <message>
            <source>View</source>
            <extracomment>Desktop notification action that opens the newer version's page</extracomment>
            <translation>보기</translation>
        </message>
    </context>
    <context>
        <name>tovanel::WebCommand</name>
        <message>
            <source>Nothing to search</source>
            <translation>검색할 항목이 없습니다</translation>
        </message>
        <message>
            <source>Can't find that file</source>
            <translation>파일을 찾을 수 없습니다</translation>
        </message>
        <message>
            <source>No application could open the link</source>
            <extracomment>Toast after Open Link or Search Web when the desktop has no application for the address</extracomment>
            <translation>링크를 열 수 있는 앱이 없습니다</translation>
        </message>
    </context>
</TS>
