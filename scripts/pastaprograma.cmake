# Lays out a program folder: the restore folder, and the delivered settings and
# database only where the folder has none. A database or settings file already
# there holds the user's records and choices: it is never replaced or changed.
# Every file written is readable by its owner only (the settings hold the
# database password).
#
#   cmake -DPASTA=<folder> -DCONFIGURACAO=<Tessavar.ini> -DENTREGA=<entrega.ini>
#         -DCRIABANCO=<tessavar-criabanco> -P pastaprograma.cmake
cmake_minimum_required(VERSION 3.22)

foreach(_var PASTA CONFIGURACAO ENTREGA CRIABANCO)
  if(NOT DEFINED ${_var} OR "${${_var}}" STREQUAL "")
    message(FATAL_ERROR "pastaprograma.cmake: -D${_var}=... is missing")
  endif()
endforeach()

set(_soDono OWNER_READ OWNER_WRITE)
set(_ini "${PASTA}/Tessavar.ini")
set(_banco "${PASTA}/BDACORVANDEL.mdb")
# New files are made in a folder only the owner can enter, then renamed into
# place whole: an interrupted build never leaves half a file where the program
# looks.
set(_preparo "${PASTA}/.preparando")

file(MAKE_DIRECTORY "${PASTA}/BKP_Dados")
file(REMOVE_RECURSE "${_preparo}")

macro(_prepara)
  file(MAKE_DIRECTORY "${_preparo}")
  file(CHMOD "${_preparo}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
endmacro()

if(NOT EXISTS "${_ini}")
  _prepara()
  file(COPY_FILE "${CONFIGURACAO}" "${_preparo}/Tessavar.ini")
  file(CHMOD "${_preparo}/Tessavar.ini" PERMISSIONS ${_soDono})
  file(RENAME "${_preparo}/Tessavar.ini" "${_ini}")
  message(STATUS "Delivered settings written: ${_ini}")
endif()

if(NOT EXISTS "${_banco}")
  _prepara()
  # Keyed with the password of the settings the program will read.
  execute_process(
    COMMAND "${CRIABANCO}" "${_ini}" "${ENTREGA}" "${_preparo}/BDACORVANDEL.mdb"
    RESULT_VARIABLE _resultado)
  if(NOT _resultado EQUAL 0)
    file(REMOVE_RECURSE "${_preparo}")
    message(FATAL_ERROR "pastaprograma.cmake: the delivered database could not be written")
  endif()
  file(CHMOD "${_preparo}/BDACORVANDEL.mdb" PERMISSIONS ${_soDono})
  file(RENAME "${_preparo}/BDACORVANDEL.mdb" "${_banco}")
  message(STATUS "Delivered database written: ${_banco}")
endif()

file(REMOVE_RECURSE "${_preparo}")
