# Installation and the Debian package (cpack -G DEB in the build folder).
#
# The program folder is /usr/lib/kestra-wms: the program, kestra-admin, the
# help page with the operator's guide and Qt's pt_BR catalogues, as beside the
# program in build/bin. /usr/bin holds links to both programs. The folder is
# read-only for the users: KestraWMS.ini and cntPrincipal.udl then come from
# /etc/kestra-wms, the logs go to the user's folder (src/core/uLocais.h).
include(GNUInstallDirs)

set(kestra_pasta_programa lib/kestra-wms)

install(TARGETS KestraWMS kestra-admin RUNTIME DESTINATION ${kestra_pasta_programa})
install(FILES ${CMAKE_SOURCE_DIR}/ajuda/WMSKestra.html DESTINATION ${kestra_pasta_programa})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/docs/manual DESTINATION ${kestra_pasta_programa})

# Qt's own pt_BR catalogues, beside the program, where it looks first.
get_target_property(kestra_qmake Qt6::qmake IMPORTED_LOCATION)
execute_process(COMMAND ${kestra_qmake} -query QT_INSTALL_TRANSLATIONS
    OUTPUT_VARIABLE kestra_traducoes_qt OUTPUT_STRIP_TRAILING_WHITESPACE)
set(kestra_catalogos)
foreach(catalogo qt_pt_BR.qm qtbase_pt_BR.qm)
    if(EXISTS ${kestra_traducoes_qt}/${catalogo})
        list(APPEND kestra_catalogos ${kestra_traducoes_qt}/${catalogo})
    endif()
endforeach()
if(NOT kestra_catalogos)
    message(WARNING "Qt's pt_BR catalogues not found in '${kestra_traducoes_qt}' "
                    "(Debian: qt6-translations-l10n): the package would lack them")
endif()
install(FILES ${kestra_catalogos} DESTINATION ${kestra_pasta_programa}/translations)

set(kestra_links ${CMAKE_BINARY_DIR}/pacote-links)
file(MAKE_DIRECTORY ${kestra_links})
file(CREATE_LINK ../lib/kestra-wms/KestraWMS ${kestra_links}/kestra-wms SYMBOLIC)
file(CREATE_LINK ../lib/kestra-wms/kestra-admin ${kestra_links}/kestra-admin SYMBOLIC)
install(FILES ${kestra_links}/kestra-wms ${kestra_links}/kestra-admin DESTINATION ${CMAKE_INSTALL_BINDIR})

install(FILES ${CMAKE_SOURCE_DIR}/pacote/kestra-wms.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/pacote/kestra-wms.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/docs/implantacao.md ${CMAKE_SOURCE_DIR}/docs/windows.md
    ${CMAKE_SOURCE_DIR}/pacote/KestraWMS.ini.exemplo ${CMAKE_SOURCE_DIR}/pacote/cntPrincipal.udl.exemplo
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/kestra-wms)

set(CPACK_PACKAGE_NAME kestra-wms)
set(CPACK_PACKAGE_VENDOR "Kestra")
set(CPACK_PACKAGE_CONTACT "Suporte Kestra <suporte@kestra.com.br>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Kestra WMS - Cross Docking: conferência de saídas, etiquetas e relatórios")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Estação de cross docking do Kestra WMS: o operador bipa o produto, distribui as unidades nos volumes das "
    "saídas das lojas, fecha volumes, encerra a separação e imprime as etiquetas. Trabalha direto no banco de "
    "dados compartilhado do armazém (SQL Server por ODBC, PostgreSQL ou SQLite).")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.kestra.com.br")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The libraries the programs link come from dpkg-shlibdeps; the plug-ins Qt
# loads at run time (the database drivers) and the SQL Server
# ODBC driver are named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libqt6sql6-sqlite, libqt6sql6-psql, libqt6sql6-odbc, tdsodbc, unixodbc")
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "qt6-translations-l10n")
set(CPACK_GENERATOR DEB)

include(CPack)
