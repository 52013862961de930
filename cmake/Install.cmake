# Installing Vexlor like a desktop program: the two programs, a freedesktop .desktop entry,
# a MIME type for *.p models and the icon, in the places the desktop looks for them; and a
# Debian package of all of it with CPack.
include(GNUInstallDirs)

install(TARGETS vexlor-cli RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
if(VEXLOR_BUILD_GUI)
  install(TARGETS vexlor RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(FILES ${CMAKE_SOURCE_DIR}/data/vexlor.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/data/vexlor-mime.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages
  RENAME vexlor.xml)
install(FILES ${CMAKE_SOURCE_DIR}/data/vexlor.svg DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vexlor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "Vexlor developers <vexlor@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Editor for FF7 .p polygon models, with glTF export and import")
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The libraries the programs link (Qt, OpenGL, tinygltf) become the package's dependencies.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
include(CPack)

if(VEXLOR_BUILD_TESTS)
  # What an installation puts where, checked in a scratch folder.
  add_test(NAME install_layout
    COMMAND ${CMAKE_SOURCE_DIR}/tests/install/check-install.sh ${CMAKE_BINARY_DIR} ${VEXLOR_BUILD_GUI})
  set_tests_properties(install_layout PROPERTIES LABELS install)
endif()
