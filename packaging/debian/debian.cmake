# What the Debian package holds besides the programs, as Debian policy
# wants it (lintian checks it in tests/e2e/test_package.py): the copyright
# file and the changelog in /usr/share/doc/starledger, the man page and the
# changelog compressed with gzip -9n (no name, no time stamp: the same bytes
# on every build).
set(STARLEDGER_DEBIAN_DIR ${PROJECT_SOURCE_DIR}/packaging/debian)
configure_file(${STARLEDGER_DEBIAN_DIR}/changelog.in ${CMAKE_BINARY_DIR}/changelog @ONLY)
find_program(GZIP_PROGRAM gzip REQUIRED)
set(STARLEDGER_MAN_PAGES starledger.1 starledger-sample-game.1)
set(STARLEDGER_GZIPPED ${CMAKE_BINARY_DIR}/changelog.gz)
foreach(page ${STARLEDGER_MAN_PAGES})
  add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/${page}.gz
    COMMAND ${GZIP_PROGRAM} -9n -c ${PROJECT_SOURCE_DIR}/${page} > ${CMAKE_BINARY_DIR}/${page}.gz
    DEPENDS ${PROJECT_SOURCE_DIR}/${page} VERBATIM)
  list(APPEND STARLEDGER_GZIPPED ${CMAKE_BINARY_DIR}/${page}.gz)
  install(FILES ${CMAKE_BINARY_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/changelog.gz
  COMMAND ${GZIP_PROGRAM} -9n -c ${CMAKE_BINARY_DIR}/changelog > ${CMAKE_BINARY_DIR}/changelog.gz
  DEPENDS ${CMAKE_BINARY_DIR}/changelog VERBATIM)
add_custom_target(starledger_documents ALL DEPENDS ${STARLEDGER_GZIPPED})

# The players' guide, with its troubleshooting table, beside them.
install(FILES ${STARLEDGER_DEBIAN_DIR}/copyright ${CMAKE_BINARY_DIR}/changelog.gz
        ${PROJECT_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
# lintian's note belongs to the package alone: `make install` installs the
# component Unspecified only, and leaves it out.
install(FILES ${STARLEDGER_DEBIAN_DIR}/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME starledger
        COMPONENT debian-package)
