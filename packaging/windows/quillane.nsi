; The Windows installer of Quillane, built by scripts/package-windows with Debian's NSIS:
;   makensis -DVERSION=0.93 -DFILES=<folder with the programs, examples, help and licences>
;            -DICON=<the player's .ico>
;            -DOUTFILE=<setup .exe> quillane.nsi
; It installs for the current user, or for all users when run by an administrator (the page
; asks; /CurrentUser or /AllUsers choose on the command line, /S installs silently), adds a
; Start-menu entry, opens .snr files in the player and registers an uninstaller that removes
; all of it.
Unicode true
Target amd64-unicode  ; a 64-bit installer for 64-bit programs (and for 64-bit-only Wine)
SetCompressor /SOLID lzma
ManifestDPIAware true

!ifndef VERSION | FILES | ICON | OUTFILE
  !error "makensis needs -DVERSION=, -DFILES=, -DICON= and -DOUTFILE="
!endif

!define PRODUCT "Quillane"
!define PUBLISHER "Quillane Project"
!define FILE_TYPE "Quillane.Questionnaire"
!define SETTINGS_KEY "Software\Quillane"
!define UNINSTALL_KEY "Software\Microsoft\Windows\CurrentVersion\Uninstall\Quillane"

Name "${PRODUCT} ${VERSION}"
OutFile "${OUTFILE}"
BrandingText "${PRODUCT} ${VERSION}"
VIProductVersion "${VERSION}.0.0"
VIAddVersionKey /LANG=1033 "ProductName" "${PRODUCT}"
VIAddVersionKey /LANG=1033 "CompanyName" "${PUBLISHER}"
VIAddVersionKey /LANG=1033 "FileDescription" "${PRODUCT} ${VERSION} setup"
VIAddVersionKey /LANG=1033 "FileVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "ProductVersion" "${VERSION}"
VIAddVersionKey /LANG=1033 "LegalCopyright" "GPL-3.0-or-later"

; Per user or for all users: MultiUser picks the folder, the registry hive (SHCTX) and the
; Start menu that belong to the mode, and the uninstaller finds the mode again.
!define MULTIUSER_EXECUTIONLEVEL Highest
!define MULTIUSER_MUI
!define MULTIUSER_INSTALLMODE_COMMANDLINE
!define MULTIUSER_USE_PROGRAMFILES64
!define MULTIUSER_INSTALLMODE_INSTDIR "${PRODUCT}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_INSTDIR_REGISTRY_VALUENAME "InstallDir"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_KEY "${SETTINGS_KEY}"
!define MULTIUSER_INSTALLMODE_DEFAULT_REGISTRY_VALUENAME "InstallMode"
!include MultiUser.nsh
!include MUI2.nsh
!include x64.nsh

!define MUI_ICON "${ICON}"
!define MUI_UNICON "${ICON}"
!define MUI_FINISHPAGE_RUN "$INSTDIR\quillane.exe"
!insertmacro MUI_PAGE_LICENSE "${FILES}/LICENSE.txt"
!insertmacro MULTIUSER_PAGE_INSTALLMODE
!insertmacro MUI_PAGE_DIRECTORY
!insertmacro MUI_PAGE_INSTFILES
!insertmacro MUI_PAGE_FINISH
!insertmacro MUI_UNPAGE_CONFIRM
!insertmacro MUI_UNPAGE_INSTFILES
!insertmacro MUI_LANGUAGE "English"

Function .onInit
  ${IfNot} ${RunningX64}
    MessageBox MB_OK|MB_ICONSTOP "${PRODUCT} needs 64-bit Windows."
    Abort
  ${EndIf}
  SetRegView 64
  !insertmacro MULTIUSER_INIT
FunctionEnd

Function un.onInit
  SetRegView 64
  !insertmacro MULTIUSER_UNINIT
FunctionEnd

Section "Quillane"
  SetOutPath "$INSTDIR"
  File "${FILES}/quillane.exe"
  File "${FILES}/quillane-writer.exe"
  File "${FILES}/snr.exe"
  File "${FILES}/LICENSE.txt"
  File "${FILES}/THIRD-PARTY-NOTICES.txt"
  SetOutPath "$INSTDIR\examples"
  File "${FILES}/examples/*.snr"
  File "${FILES}/examples/*.toml"
  SetOutPath "$INSTDIR\docs"
  File "${FILES}/docs/writer.md"
  File "${FILES}/docs/*.png"
  SetOutPath "$INSTDIR"

  CreateShortcut "$SMPROGRAMS\${PRODUCT}.lnk" "$INSTDIR\quillane.exe"
  CreateShortcut "$SMPROGRAMS\${PRODUCT} Writer.lnk" "$INSTDIR\quillane-writer.exe"

  ; A questionnaire file opens in the player, which takes its path as the argument.
  WriteRegStr SHCTX "Software\Classes\.snr" "" "${FILE_TYPE}"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}" "" "Quillane questionnaire"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}\DefaultIcon" "" "$INSTDIR\quillane.exe,0"
  WriteRegStr SHCTX "Software\Classes\${FILE_TYPE}\shell\open\command" "" \
    '"$INSTDIR\quillane.exe" "%1"'

  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallDir" "$INSTDIR"
  WriteRegStr SHCTX "${SETTINGS_KEY}" "InstallMode" "$MultiUser.InstallMode"
  WriteUninstaller "$INSTDIR\uninstall.exe"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayName" "${PRODUCT}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayVersion" "${VERSION}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "Publisher" "${PUBLISHER}"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "DisplayIcon" "$INSTDIR\quillane.exe,0"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "InstallLocation" "$INSTDIR"
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "UninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode'
  WriteRegStr SHCTX "${UNINSTALL_KEY}" "QuietUninstallString" \
    '"$INSTDIR\uninstall.exe" /$MultiUser.InstallMode /S'
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoModify" 1
  WriteRegDWORD SHCTX "${UNINSTALL_KEY}" "NoRepair" 1
SectionEnd

Section "Uninstall"
  Delete "$SMPROGRAMS\${PRODUCT}.lnk"
  Delete "$SMPROGRAMS\${PRODUCT} Writer.lnk"
  DeleteRegKey SHCTX "Software\Classes\${FILE_TYPE}"
  ; The extension is ours to remove only while it still names our file type.
  ReadRegStr $0 SHCTX "Software\Classes\.snr" ""
  StrCmp $0 "${FILE_TYPE}" 0 +2
    DeleteRegKey SHCTX "Software\Classes\.snr"
  DeleteRegKey SHCTX "${UNINSTALL_KEY}"
  DeleteRegKey SHCTX "${SETTINGS_KEY}"

  Delete "$INSTDIR\examples\*.snr"
  Delete "$INSTDIR\examples\*.toml"
  RMDir "$INSTDIR\examples"
  Delete "$INSTDIR\docs\writer.md"
  Delete "$INSTDIR\docs\*.png"
  RMDir "$INSTDIR\docs"
  Delete "$INSTDIR\quillane.exe"
  Delete "$INSTDIR\quillane-writer.exe"
  Delete "$INSTDIR\snr.exe"
  Delete "$INSTDIR\LICENSE.txt"
  Delete "$INSTDIR\THIRD-PARTY-NOTICES.txt"
  Delete "$INSTDIR\uninstall.exe"
  RMDir "$INSTDIR"
SectionEnd
