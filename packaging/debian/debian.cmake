# What the Debian package holds besides the programs, as Debian policy
# wants it (lintian checks it in tests/e2e/test_package.py): the copyright
# file and the changelog in /usr/share/doc/starledger, the man page and the
# changelog compressed with gzip -9n (no name, no time stamp: the same bytes
# on every build).
set(STARLEDGER_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
configure_file(${STARLEDGER_DEBIAN_DIR}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(STARLEDGER_GZIPPED ${CMAKE_BINARY_DIR}/starledger.1.gz ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/starledger.1.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${PROJECT_SOURCE_DIR}/starledger.1 > ${CMAKE_BINARY_DIR}/starledger.1.gz
  DEPENDS ${PROJECT_SOURCE_DIR}/starledger.1 VERBATIM)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/changelog VERBATIM)
add_custom_target(starledger_documents ALL DEPENDS ${STARLEDGER_GZIPPED})

install(FILES ${CMAKE_BINARY_DIR}/starledger.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${STARLEDGER_DEBIAN_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${STARLEDGER_DEBIAN_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME starledger)
