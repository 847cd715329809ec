; SPDX-FileCopyrightText: 2026 Merabor developers
; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program. It installs the program's folder for the user who runs it, with no
; administrator rights needed, adds a Start menu shortcut and an entry under Add or Remove
; Programs, and writes an uninstaller that removes exactly what was installed. Installing over
; an earlier installation removes that one first, with its own uninstaller, so there is always
; one installation, one entry and one shortcut. Every text the user sees is Bulgarian.
;
; The folder is checked before anything is changed: the program goes only into an empty folder
; or one that holds it already, since its uninstaller removes files by their names and would take
; another program's LICENSE.txt or licences\ with it.
;
; A copy of the program that is running is ended first, by installing and by uninstalling alike,
; whatever it is doing: the user is asked, and a silent run ends it. A copy is known by its
; program file, never by a window's title. Only this program's own uninstaller is ever run: one
; whose version block names the program. If it fails, the setup stops and says so.
;
; makensis defines (packaging/windows/make-setup.cmake passes them):
;   PACKAGE_DIR     the folder to install, as the Windows package lays it out
;   FILES           an include file that defines PRODUCT, the program's name (the title of its
;                   window), PUBLISHER, its maker as the program file names it, and the macros
;                   InstallFiles and UninstallFiles
;   ICON            the program's .ico
;   VERSION_TEXT    the version as users read it, e.g. 1.00.0065
;   VERSION_NUMBER  the same in four numbers, e.g. 1.0.0.65
;   OUTFILE         the setup program to write

Unicode true
Target x86-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!include /CHARSET=UTF8 "${FILES}"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Merabor"

Name "${PRODUCT}"
OutFile "${OUTFILE}"
InstallDir "$LOCALAPPDATA\Programs\Merabor"
InstallDirRegKey HKCU "${UNINSTALL_KEY}" "InstallLocation"

VIProductVersion "${VERSION_NUMBER}"
VIFileVersion "${VERSION_NUMBER}"
VIAddVersionKey /LANG=1026 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1026 "FileDescription" "Инсталиране на ${PRODUCT}"
VIAddVersionKey /LANG=1026 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1026 "LegalCopyright" "© ${PUBLISHER}"
VIAddVersionKey /LANG=1026 "FileVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=1026 "ProductVersion" "${VERSION_TEXT}"

!include "FileFunc.nsh"
!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "WinMessages.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\merabor.exe"

!insertmacro MUI_PAGE_WELCOME
!define MUI_PAGE_CUSTOMFUNCTION_LEAVE CheckChosenFolder
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

; Whether the file $R0 is this program's: its version block names the program, in the language
; of its texts. Leaves 1 or 0 in $R1.
!macro DefineIsOwnFile PREFIX
Function ${PREFIX}IsOwnFile
    StrCpy $R1 0
    System::Call 'version::GetFileVersionInfoSizeW(w R0, p 0) i .R2'
    IntCmp $R2 0 done done
    System::Alloc $R2
    Pop $R3
    System::Call 'version::GetFileVersionInfoW(w R0, i 0, i R2, p R3) i .R4'
    IntCmp $R4 0 free
    System::Call 'version::VerQueryValueW(p R3, w "\VarFileInfo\Translation", *p .R5, *i .R6) i .R4'
    IntCmp $R4 0 free
    System::Call '*$R5(&i2 .R7, &i2 .R8)'
    IntFmt $R7 "%04x" $R7
    IntFmt $R8 "%04x" $R8
    System::Call 'version::VerQueryValueW(p R3, w "\StringFileInfo\$R7$R8\ProductName", *p .R5, *i .R6) i .R4'
    IntCmp $R4 0 free
    System::Call 'kernel32::lstrcmpW(p R5, w "${PRODUCT}") i .R4'
    IntCmp $R4 0 0 free free
    StrCpy $R1 1
  free:
    System::Free $R3
  done:
FunctionEnd
!macroend
!insertmacro DefineIsOwnFile ""
!insertmacro DefineIsOwnFile "un."

; Finds a running copy of the program: a process whose program file is merabor.exe where the
; program is installed, or any merabor.exe whose version block names the program (a copy started
; from the unpacked zip, say, or from an earlier installation elsewhere). The setup and the
; uninstaller carry the same version block, but not that file name, and this process is never
; taken. Leaves the process's id in
; $9 and a handle to wait on and end it in $8, or 0 in $8 if no copy runs.
!macro DefineFindRunningCopy PREFIX
Function ${PREFIX}FindRunningCopy
    StrCpy $8 0
    System::Call 'kernel32::GetCurrentProcessId() i .r2'
    System::Alloc 16384
    Pop $7
    System::Call 'psapi::EnumProcesses(p r7, i 16384, *i .r6) i .r5'
    ${If} $5 = 0
        StrCpy $6 0
    ${EndIf}
    IntOp $6 $6 / 4
    StrCpy $5 0
    ${DoWhile} $5 < $6
        IntOp $4 $5 * 4
        IntOp $4 $7 + $4
        System::Call '*$4(i .r9)'
        ${If} $9 = $2
            StrCpy $9 0  ; this process, whatever its file is named
        ${EndIf}
        ; PROCESS_QUERY_LIMITED_INFORMATION, PROCESS_TERMINATE and SYNCHRONIZE
        System::Call 'kernel32::OpenProcess(i 0x101001, i 0, i r9) p .r8'
        ${If} $8 <> 0
            StrCpy $R0 ""
            System::Call 'kernel32::QueryFullProcessImageNameW(p r8, i 0, w .R0, *i ${NSIS_MAX_STRLEN}) i'
            StrCpy $3 $R0 "" -12
            StrCpy $R1 0
            ${If} $R0 == "$INSTDIR\merabor.exe"
                StrCpy $R1 1
            ${ElseIf} $3 == "\merabor.exe"
                Call ${PREFIX}IsOwnFile
            ${EndIf}
            ${If} $R1 = 1
                ${ExitDo}
            ${EndIf}
            System::Call 'kernel32::CloseHandle(p r8)'
            StrCpy $8 0
        ${EndIf}
        IntOp $5 $5 + 1
    ${Loop}
    System::Free $7
FunctionEnd
!macroend
!insertmacro DefineFindRunningCopy ""
!insertmacro DefineFindRunningCopy "un."

; Ends every running copy of the program, after asking, unless the run is silent: first as
; "Изход" would, by closing its window, and if it has not ended a few seconds later (a message
; box of it open holds the window), by ending its process. The program keeps nothing that could
; be lost. Stops the run if the user says no or a copy does not end.
!macro DefineCloseRunningProgram PREFIX
Function ${PREFIX}CloseRunningProgram
    StrCpy $0 0  ; asked
  next:
    Call ${PREFIX}FindRunningCopy
    IntCmp $8 0 done
    ${If} $0 = 0
    ${AndIfNot} ${Silent}
        MessageBox MB_OKCANCEL|MB_ICONINFORMATION "„${PRODUCT}“ е отворена. Натиснете „Добре“, за да бъде затворена и работата да продължи, или „Отказ“, за да спрете." IDOK asked
        System::Call 'kernel32::CloseHandle(p r8)'
        SetErrorLevel 1
        Abort "Спряно: „${PRODUCT}“ е отворена."
    ${EndIf}
  asked:
    StrCpy $0 1
    ; Its windows titled with the program's name; a window of another process is left alone.
    StrCpy $1 0
  window:
    FindWindow $1 "" "${PRODUCT}" 0 $1
    ${If} $1 <> 0
        System::Call 'user32::GetWindowThreadProcessId(p r1, *i .r2) i'
        ${If} $2 = $9
            System::Call 'user32::PostMessageW(p r1, i ${WM_CLOSE}, p 0, p 0) i'
        ${EndIf}
        Goto window
    ${EndIf}
    System::Call 'kernel32::WaitForSingleObject(p r8, i 3000) i .r3'
    ${If} $3 <> 0
        System::Call 'kernel32::TerminateProcess(p r8, i 1) i'
        System::Call 'kernel32::WaitForSingleObject(p r8, i 10000) i .r3'
    ${EndIf}
    System::Call 'kernel32::CloseHandle(p r8)'
    IntCmp $3 0 next
    MessageBox MB_OK|MB_ICONSTOP "„${PRODUCT}“ не се затвори. Затворете я и опитайте отново." /SD IDOK
    SetErrorLevel 2
    Abort "Спряно: „${PRODUCT}“ не се затвори."
  done:
FunctionEnd
!macroend
!insertmacro DefineCloseRunningProgram ""
!insertmacro DefineCloseRunningProgram "un."

; Whether the program may be installed in $INSTDIR: the folder is missing or empty, or it holds
; the program already (its own uninstaller, or, with none there, its own merabor.exe, as the zip
; unpacks it). Anything else is another program's or the user's, which the uninstaller could
; take with it. Leaves in $R9 why the folder is refused, or nothing.
Function CheckFolder
    StrCpy $R9 ""
    ${DirState} "$INSTDIR" $R0
    ${If} $R0 = 1
        StrCpy $R0 "$INSTDIR\uninstall.exe"
        ${If} ${FileExists} $R0
            Call IsOwnFile
            ${If} $R1 = 0
                StrCpy $R9 "В „$INSTDIR“ има програма за премахване на друга програма. Изберете друга папка."
            ${EndIf}
        ${Else}
            StrCpy $R0 "$INSTDIR\merabor.exe"
            StrCpy $R1 0
            ${If} ${FileExists} $R0
                Call IsOwnFile
            ${EndIf}
            ${If} $R1 = 0
                StrCpy $R9 "В „$INSTDIR“ има файлове, които не са на „${PRODUCT}“. Тя се инсталира само в празна папка или в папката, в която вече е инсталирана, за да не би премахването ѝ да изтрие и чужди файлове. Изберете друга папка."
            ${EndIf}
        ${EndIf}
    ${EndIf}
FunctionEnd

; The folder page lets the user go on only with a folder the program may go into.
Function CheckChosenFolder
    Call CheckFolder
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONEXCLAMATION "$R9"
        Abort
    ${EndIf}
FunctionEnd

Section "Install"
    SetShellVarContext current
    ; Nothing is changed before the folder is known to be fit: not even a running copy ended.
    Call CheckFolder
    ${If} $R9 != ""
        MessageBox MB_OK|MB_ICONSTOP "$R9" /SD IDOK
        SetErrorLevel 2
        Abort "Спряно: в папката има чужди файлове."
    ${EndIf}
    Call CloseRunningProgram

    ; An earlier installation, of this version or another, goes first, by its own uninstaller,
    ; which knows the files it installed. It runs in place (_?=) so that it can be waited for,
    ; and is then deleted with its folder, if nothing else is left there. An uninstaller of
    ; another program found there is never run.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    StrCpy $R0 "$0\uninstall.exe"
    ${If} $0 != ""
    ${AndIf} ${FileExists} $R0
        Call IsOwnFile
        ${If} $R1 == 1
            DetailPrint "Премахване на предишната инсталация от $0"
            ClearErrors
            ExecWait '"$R0" /S _?=$0' $1
            ${If} ${Errors}
            ${OrIf} $1 != 0
                MessageBox MB_OK|MB_ICONSTOP "Предишната инсталация в „$0“ не можа да бъде премахната. Инсталирането е спряно." /SD IDOK
                SetErrorLevel 2
                Abort "Спряно: предишната инсталация не можа да бъде премахната."
            ${EndIf}
            Delete $R0
            RMDir "$0"
        ${EndIf}
    ${EndIf}
    !insertmacro InstallFiles
    WriteUninstaller "$INSTDIR\uninstall.exe"
    CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\merabor.exe" "" "$INSTDIR\merabor.exe" 0

    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION_TEXT}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "DisplayIcon" '"$INSTDIR\merabor.exe",0'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
    WriteRegStr HKCU "${UNINSTALL_KEY}" "UninstallString" '"$INSTDIR\uninstall.exe"'
    WriteRegStr HKCU "${UNINSTALL_KEY}" "QuietUninstallString" '"$INSTDIR\uninstall.exe" /S'
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoModify" 1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "NoRepair" 1
    SectionGetSize 0 $1
    WriteRegDWORD HKCU "${UNINSTALL_KEY}" "EstimatedSize" $1
SectionEnd

; Removes what was installed and nothing else: a file the user put in the folder stays, and so
; does the folder with it.
Section "Uninstall"
    SetShellVarContext current
    Call un.CloseRunningProgram
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
