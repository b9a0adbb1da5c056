; What the starledger installer adds to CPack's: the Start menu's entries,
; and the installation folder on the PATH of the installation's own scope
; (the system's PATH for all users, the user's for one), taken off exactly
; at uninstallation. CPack's template supplies AddToPath, un.RemoveFromPath
; and the variables used here.

!macro StarledgerCreateShortcuts
  SetOutPath "$INSTDIR"
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\starledger.lnk" "$SYSDIR\cmd.exe" \
    '/k "$INSTDIR\starledger-console.cmd"' "$INSTDIR\starledger.exe" 0
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\starledger sample game.lnk" \
    "$INSTDIR\starledger-sample-game.cmd" "" "$INSTDIR\starledger.exe" 0
  CreateShortCut "$SMPROGRAMS\$STARTMENU_FOLDER\starledger README.lnk" "$INSTDIR\README.txt"
!macroend

!macro StarledgerDeleteShortcuts
  Delete "$SMPROGRAMS\$MUI_TEMP\starledger.lnk"
  Delete "$SMPROGRAMS\$MUI_TEMP\starledger sample game.lnk"
  Delete "$SMPROGRAMS\$MUI_TEMP\starledger README.lnk"
!macroend

!macro StarledgerAddToPath
  StrCpy $ADD_TO_PATH_ALL_USERS "0"
  StrCmp $SV_ALLUSERS "AllUsers" 0 starledger_path_scope_known
    StrCpy $ADD_TO_PATH_ALL_USERS "1"
  starledger_path_scope_known:
  ; The uninstaller reads the scope back from here.
  WriteRegStr SHCTX "Software\Microsoft\Windows\CurrentVersion\Uninstall\starledger" \
    "AddToPathAllUsers" "$ADD_TO_PATH_ALL_USERS"
  ; AddToPath skips a folder that the installer's own PATH holds. Over an
  ; installation that PATH still has the folder the old uninstaller has just
  ; taken off, so it is made the scope's PATH as it is now (";" for none:
  ; AddToPath takes an empty PATH for one too long to change).
  StrCmp $ADD_TO_PATH_ALL_USERS "1" 0 starledger_user_path
    ReadRegStr $0 HKLM "SYSTEM\CurrentControlSet\Control\Session Manager\Environment" "PATH"
    Goto starledger_scope_path_read
  starledger_user_path:
    ReadRegStr $0 HKCU "Environment" "PATH"
  starledger_scope_path_read:
  StrCmp $0 "" 0 starledger_scope_path_set
    StrCpy $0 ";"
  starledger_scope_path_set:
  System::Call 'kernel32::SetEnvironmentVariable(t "PATH", t r0)'
  Push "$INSTDIR"
  Call AddToPath
!macroend

!macro StarledgerRemoveFromPath
  Push "$INSTDIR"
  Call un.RemoveFromPath
  ; A user's PATH that held only this folder goes with it, not left empty.
  StrCmp $ADD_TO_PATH_ALL_USERS "1" starledger_path_removed
    ReadRegStr $0 HKCU "Environment" "PATH"
    StrCmp $0 "" 0 starledger_path_removed
      DeleteRegValue HKCU "Environment" "PATH"
  starledger_path_removed:
!macroend
