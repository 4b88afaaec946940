#pragma once
// What the program sets up before its first window, above every layer: the
// Qt seam as the default one and the windows behind the main window's
// buttons. The program and the tests call it once.

namespace tessavar {

// The windows the main window's buttons open (janelas.cpp).
void registraJanelas();
// The Qt seam and the windows; more than once does no harm.
void preparaPrograma();

} // namespace tessavar
