; SPDX-License-Identifier: GPL-3.0-or-later
; The Windows setup program. It installs the program's folder for the user who runs it, with no
; administrator rights needed, adds a Start menu shortcut and an entry under Add or Remove
; Programs, and writes an uninstaller that removes exactly what was installed. Installing over
; an earlier installation removes that one first, with its own uninstaller, so there is always
; one installation, one entry and one shortcut. Every text the user sees is Bulgarian.
;
; A copy of the program that is running is closed first, by installing and by uninstalling
; alike: the user is asked, and a silent run closes it. Only this program's own uninstaller is
; ever run: one whose version block names the program. If it fails, the setup stops and says so.
;
; makensis defines (cmake/make-setup.cmake passes them):
;   PACKAGE_DIR     the folder to install, as the Windows package lays it out
;   FILES           an include file that defines PRODUCT, the program's name (the title of its
;                   window), and the macros InstallFiles and UninstallFiles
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
!define PUBLISHER "Merabor developers"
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
VIAddVersionKey /LANG=1026 "LegalCopyright" "${PUBLISHER}"
VIAddVersionKey /LANG=1026 "FileVersion" "${VERSION_TEXT}"
VIAddVersionKey /LANG=1026 "ProductVersion" "${VERSION_TEXT}"

!include "LogicLib.nsh"
!include "MUI2.nsh"
!include "WinMessages.nsh"

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_ABORTWARNING
!define MUI_FINISHPAGE_RUN "$INSTDIR\merabor.exe"

!insertmacro MUI_PAGE_WELCOME
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "Bulgarian"

; Closes every running copy of the program, found by its window's title, as "Изход" would: after
; asking, unless the run is silent. Stops the run if the user says no or a copy does not end.
!macro DefineCloseRunningProgram PREFIX
Function ${PREFIX}CloseRunningProgram
  next:
    FindWindow $0 "" "${PRODUCT}"
    IntCmp $0 0 done
    IfSilent close
    MessageBox MB_OKCANCEL|MB_ICONINFORMATION "„${PRODUCT}“ е отворена. Натиснете „Добре“, за да бъде затворена и работата да продължи, или „Отказ“, за да спрете." IDOK close
    SetErrorLevel 1
    Abort "Спряно: „${PRODUCT}“ е отворена."
  close:
    ; The process of the window, to wait until it has ended and let its files go.
    System::Call 'user32::GetWindowThreadProcessId(p r0, *i .r1) i'
    System::Call 'kernel32::OpenProcess(i 0x00100000, i 0, i r1) p .r2'
    SendMessage $0 ${WM_CLOSE} 0 0 /TIMEOUT=5000
    System::Call 'kernel32::WaitForSingleObject(p r2, i 15000) i .r3'
    System::Call 'kernel32::CloseHandle(p r2)'
    IntCmp $3 0 next
    MessageBox MB_OK|MB_ICONSTOP "„${PRODUCT}“ не се затвори. Затворете я и опитайте отново." /SD IDOK
    SetErrorLevel 2
    Abort "Спряно: „${PRODUCT}“ не се затвори."
  done:
FunctionEnd
!macroend
!insertmacro DefineCloseRunningProgram ""
!insertmacro DefineCloseRunningProgram "un."

; Whether the file $R0 is this program's: its version block names the program, in the language
; of its texts. Leaves 1 or 0 in $R1.
Function IsOwnFile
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

Section "Install"
    SetShellVarContext current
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
    ; The uninstaller is written below: it must not take the place of another program's.
    StrCpy $R0 "$INSTDIR\uninstall.exe"
    ${If} ${FileExists} $R0
        Call IsOwnFile
        ${If} $R1 == 0
            MessageBox MB_OK|MB_ICONSTOP "В „$INSTDIR“ има програма за премахване на друга програма. Изберете друга папка." /SD IDOK
            SetErrorLevel 2
            Abort "Спряно: папката е на друга програма."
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
