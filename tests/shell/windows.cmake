# Login, main window, exit dialog and user accounts, driven as a user would.
tessavar_add_test(test_login test_login.cpp)
tessavar_add_test(test_principal test_principal.cpp)
tessavar_add_test(test_mensagem test_mensagem.cpp)
tessavar_add_test(test_copiabackup test_copiabackup.cpp)
tessavar_add_test(test_alterarsenha test_alterarsenha.cpp)
# Bold captions drawn heavier than regular ones.
tessavar_add_test(test_negrito test_negrito.cpp)

# The build's layout of the program folder, and the real program started from a
# folder laid out that way.
tessavar_add_test(test_pastaprograma test_pastaprograma.cpp)
tessavar_add_test(test_programa test_programa.cpp)
foreach(_teste test_pastaprograma test_programa)
  target_compile_definitions(${_teste} PRIVATE
    TESSAVAR_PROGRAM_DIR="${TESSAVAR_PROGRAM_DIR}"
    TESSAVAR_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
    TESSAVAR_CMAKE="${CMAKE_COMMAND}"
    TESSAVAR_CRIABANCO="$<TARGET_FILE:tessavar-criabanco>")
  add_dependencies(${_teste} programa)
endforeach()
# Every caption whole and every drop-down list wide enough, in every window.
tessavar_add_test(test_legendas test_legendas.cpp)
# The start on a damaged database file, led to the backup copy.
tessavar_add_test(test_partida test_partida.cpp)
# Each box of the login and accounts windows named by its caption for a screen reader.
tessavar_add_test(test_leitor_shell test_leitor_shell.cpp)
