# The Windows release (make package-windows): the icon and the version in
# both programs, and a zip and an installer of the programs, the Windows
# README, the licence and the Start menu's scripts.
set(STARLEDGER_WINDOWS_DIR ${PROJECT_SOURCE_DIR}/packaging/windows)

enable_language(RC)
set(STARLEDGER_ICON ${STARLEDGER_WINDOWS_DIR}/starledger.ico)
set(STARLEDGER_RC_DESCRIPTION_starledger "starledger: empire reports for one player")
set(STARLEDGER_RC_DESCRIPTION_starledger-sample-game "starledger: writes the sample game")
foreach(program starledger starledger-sample-game)
  set(STARLEDGER_RC_NAME ${program})
  set(STARLEDGER_RC_DESCRIPTION ${STARLEDGER_RC_DESCRIPTION_${program}})
  configure_file(${STARLEDGER_WINDOWS_DIR}/version.rc.in ${CMAKE_BINARY_DIR}/${program}.rc @ONLY)
  target_sources(${program} PRIVATE ${CMAKE_BINARY_DIR}/${program}.rc)
endforeach()
set_property(SOURCE ${CMAKE_BINARY_DIR}/starledger.rc ${CMAKE_BINARY_DIR}/starledger-sample-game.rc
             APPEND PROPERTY OBJECT_DEPENDS ${STARLEDGER_ICON})

# Text files as Windows keeps them, with CR LF line ends (Notepad and cmd
# want them; the sources are plain ASCII, so no byte-order mark is needed).
function(starledger_windows_text source target)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${source})
  file(READ ${source} text)
  string(REPLACE "\n" "\r\n" text "${text}")
  file(WRITE ${CMAKE_BINARY_DIR}/${target} "${text}")
  install(FILES ${CMAKE_BINARY_DIR}/${target} DESTINATION .)
endfunction()
starledger_windows_text(${STARLEDGER_WINDOWS_DIR}/README.txt README.txt)
starledger_windows_text(${PROJECT_SOURCE_DIR}/LICENSE LICENSE.txt)
starledger_windows_text(${STARLEDGER_WINDOWS_DIR}/starledger-console.cmd starledger-console.cmd)
starledger_windows_text(${STARLEDGER_WINDOWS_DIR}/starledger-sample-game.cmd starledger-sample-game.cmd)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGING_INSTALL_PREFIX "")
set(CPACK_SYSTEM_NAME win64)
set(CPACK_PACKAGE_VENDOR "the starledger authors")
set(CPACK_PACKAGE_INSTALL_DIRECTORY starledger)
# One uninstall entry whatever the version, so an upgrade finds the last one.
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY starledger)
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_BINARY_DIR}/LICENSE.txt)
set(CPACK_NSIS_PACKAGE_NAME starledger)
set(CPACK_NSIS_DISPLAY_NAME "starledger ${PROJECT_VERSION}")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_MUI_ICON ${STARLEDGER_ICON})
set(CPACK_NSIS_MUI_UNIICON ${STARLEDGER_ICON})
set(CPACK_NSIS_INSTALLED_ICON_NAME starledger.exe)
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
# A 64-bit installer like the programs (and one that a 64-bit-only Wine
# runs), with the macros of installer.nsh (quoted for CPackConfig.cmake,
# which reads the value once more).
set(CPACK_NSIS_DEFINES "Target amd64-unicode\n!include \\\"${STARLEDGER_WINDOWS_DIR}/installer.nsh\\\"")
set(CPACK_NSIS_CREATE_ICONS_EXTRA "!insertmacro StarledgerCreateShortcuts")
set(CPACK_NSIS_DELETE_ICONS_EXTRA "!insertmacro StarledgerDeleteShortcuts")
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS "!insertmacro StarledgerAddToPath")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "!insertmacro StarledgerRemoveFromPath")
