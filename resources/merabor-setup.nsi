; The Windows setup program. It installs the program's folder for the user who runs it, with no
; administrator rights needed, adds a Start menu shortcut and an entry under Add or Remove
; Programs, and writes an uninstaller that removes exactly what was installed. Installing over
; an earlier installation removes that one first, with its own uninstaller, so there is always
; one installation, one entry and one shortcut. Every text the user sees is Bulgarian.
;
; makensis defines (cmake/make-setup.cmake passes them):
;   PACKAGE_DIR     the folder to install, as the Windows package lays it out
;   FILES           an include file with the macros InstallFiles and UninstallFiles
;   ICON            the program's .ico
;   VERSION_TEXT    the version as users read it, e.g. 1.00.0065
;   VERSION_NUMBER  the same in four numbers, e.g. 1.0.0.65
;   OUTFILE         the setup program to write

Unicode true
Target x86-unicode
SetCompressor /SOLID lzma
RequestExecutionLevel user
ManifestDPIAware true

!define PRODUCT "Мерабор за мерни единици"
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
!include "${FILES}"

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

Section "Install"
    SetShellVarContext current

    ; An earlier installation, of this version or another, goes first, by its own uninstaller,
    ; which knows the files it installed. It runs in place (_?=) so that it can be waited for,
    ; and is then deleted with its folder, if nothing else is left there.
    ReadRegStr $0 HKCU "${UNINSTALL_KEY}" "InstallLocation"
    ${If} $0 != ""
    ${AndIf} ${FileExists} "$0\uninstall.exe"
        DetailPrint "Премахване на предишната инсталация от $0"
        ExecWait '"$0\uninstall.exe" /S _?=$0'
        Delete "$0\uninstall.exe"
        RMDir "$0"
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
    Delete "$SMPROGRAMS\${PRODUCT}.lnk"
    !insertmacro UninstallFiles
    Delete "$INSTDIR\uninstall.exe"
    RMDir "$INSTDIR"
    DeleteRegKey HKCU "${UNINSTALL_KEY}"
SectionEnd
