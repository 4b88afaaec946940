/*
 * Sets up and tears down each test's program folder, scripted seam and count of main-window shows.
 */
#include "support/ambiente.h"

#include "shell/conventions.h"

namespace tessavar::test {

void AmbienteJanelas::novoAmbiente(const QDateTime &agora)
{
    pasta = agora.isValid() ? std::make_unique<TestFolder>(true, agora) : std::make_unique<TestFolder>();
    tela = std::make_unique<ScriptedUi>();
    framesMostrados = 0;
    // Counts every main-window show; fimAmbiente clears this hook before the object can go.
    defineMostraFramePrincipal([this] { ++framesMostrados; });
}

void AmbienteJanelas::fimAmbiente()
{
    defineMostraFramePrincipal({});
    tela.reset();
    pasta.reset();
}

} // namespace tessavar::test
