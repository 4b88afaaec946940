# The council and deacons' board windows.
tessavar_add_test(test_conselho test_conselho.cpp)
tessavar_add_test(test_junta test_junta.cpp)
