# Login, main window, exit dialog and user accounts, driven as a user would.
tessavar_add_test(test_login test_login.cpp)
tessavar_add_test(test_principal test_principal.cpp)
tessavar_add_test(test_mensagem test_mensagem.cpp)
tessavar_add_test(test_alterarsenha test_alterarsenha.cpp)

# The real program, started from a copy of its folder.
tessavar_add_test(test_programa test_programa.cpp)
if(TARGET test_programa)
  target_compile_definitions(test_programa PRIVATE TESSAVAR_PROGRAM_DIR="${TESSAVAR_PROGRAM_DIR}")
  add_dependencies(test_programa programa)
endif()
