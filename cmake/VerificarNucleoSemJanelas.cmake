# Fails when a core unit includes a widget header. Run with
#   -DFONTES=<file listing the core's files, one a line>
#   -DPASTA_JANELAS=<src/forms>
#   -DQT_JANELAS=<Qt Widgets' and Qt Print Support's include folders, joined by |>
# A widget header is a header of Qt Widgets or Qt Print Support (<QWidget>,
# <QtWidgets/QDialog>, <QPrinter> ...), a window's header (uFrm*.h) or any
# header of src/forms/.
cmake_minimum_required(VERSION 3.21)

foreach(variavel FONTES PASTA_JANELAS QT_JANELAS)
    if(NOT DEFINED ${variavel})
        message(FATAL_ERROR "VerificarNucleoSemJanelas.cmake needs -D${variavel}=...")
    endif()
endforeach()
string(REPLACE "|" ";" pastas_qt "${QT_JANELAS}")
file(STRINGS ${FONTES} fontes)
file(GLOB cabecalhos_janelas RELATIVE ${PASTA_JANELAS} ${PASTA_JANELAS}/*.h)

set(falhas)
foreach(fonte ${fontes})
    file(STRINGS ${fonte} inclusoes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"][^>\"]+[>\"]")
    foreach(linha ${inclusoes})
        string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" incluido "${linha}")
        get_filename_component(nome "${incluido}" NAME)
        set(motivo "")
        if(incluido MATCHES "^(QtWidgets|QtPrintSupport)/")
            set(motivo "a Qt widget header")
        elseif(nome MATCHES "^uFrm.*\\.h$")
            set(motivo "a window's header")
        elseif(nome IN_LIST cabecalhos_janelas)
            set(motivo "a header of src/forms/")
        elseif(NOT incluido MATCHES "/")
            foreach(pasta ${pastas_qt})
                if(EXISTS "${pasta}/${incluido}" AND NOT IS_DIRECTORY "${pasta}/${incluido}")
                    set(motivo "a Qt widget header")
                endif()
            endforeach()
        endif()
        if(motivo)
            list(APPEND falhas "  ${fonte}: #include ${incluido} (${motivo})")
        endif()
    endforeach()
endforeach()

if(falhas)
    list(JOIN falhas "\n" texto)
    message(FATAL_ERROR "The core library (kestra_core) must not include widget headers; "
                        "move the unit to kestra_ui or drop the include:\n${texto}")
endif()
