# The member movement window.
tessavar_add_test(test_movimentacao test_movimentacao.cpp movimentacao_teste.h)
# Its dates as people enter them.
tessavar_add_test(test_movimentacao_datas test_movimentacao_datas.cpp movimentacao_teste.h)
