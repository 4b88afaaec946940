# The member movement window.
tessavar_add_test(test_movimentacao test_movimentacao.cpp movimentacao_teste.h)
