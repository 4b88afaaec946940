# The shared controls and the church and congregations windows.
tessavar_add_test(test_mascaras test_mascaras.cpp)
tessavar_add_test(test_controles test_controles.cpp)
tessavar_add_test(test_igrejas test_igrejas.cpp)
tessavar_add_test(test_congregacoes test_congregacoes.cpp)
tessavar_add_test(test_formulario test_formulario.cpp)
tessavar_add_test(test_padraonumero test_padraonumero.cpp)
tessavar_add_test(test_ordemtextos test_ordemtextos.cpp)
