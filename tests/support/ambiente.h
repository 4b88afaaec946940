#pragma once
// A test class's fresh program folder and scripted seam, and the times a
// window gave the main window's launch buttons back; init() and cleanup()
// call novoAmbiente() and fimAmbiente().

#include "support/scriptedui.h"
#include "support/testfolder.h"

#include <memory>

namespace tessavar::test {

class AmbienteJanelas {
public:
    void novoAmbiente();
    void fimAmbiente();

    std::unique_ptr<TestFolder> pasta;
    std::unique_ptr<ScriptedUi> tela;
    int framesMostrados = 0;
};

} // namespace tessavar::test
