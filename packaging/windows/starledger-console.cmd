@echo off
rem The Start menu's "starledger": a console in the user's Documents folder
rem with the programs on the PATH, whatever the installer did to it.
set "PATH=%~dp0;%PATH%"
set "documents="
for /f "tokens=2,*" %%a in ('reg query "HKCU\Software\Microsoft\Windows\CurrentVersion\Explorer\User Shell Folders" /v Personal 2^>nul ^| find "REG_"') do call set "documents=%%b"
if not defined documents set "documents=%USERPROFILE%\Documents"
if not exist "%documents%\" set "documents=%USERPROFILE%"
cd /d "%documents%"
set "documents="
echo To open a game: starledger "folder of the game"  (or drag the folder here)
