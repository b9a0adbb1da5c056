@echo off
rem The Start menu's "starledger sample game": the invented game in the
rem user's own application data, written when missing, and starledger on it.
setlocal
set "game=%LOCALAPPDATA%\starledger\sample game"
if exist "%game%\pdata1.dat" goto play
mkdir "%game%" 2>nul
"%~dp0starledger-sample-game.exe" -- "%game%"
if errorlevel 1 goto failed
:play
"%~dp0starledger.exe" -- "%game%"
rem The console is this script's and closes with it: a failure stays readable.
if errorlevel 1 pause
exit /b
:failed
pause
exit /b 1
