# The church and congregations windows.
tessavar_add_test(test_igrejas test_igrejas.cpp)
tessavar_add_test(test_congregacoes test_congregacoes.cpp)
