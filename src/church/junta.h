#pragma once
// The deacons' board by ecclesiastical year: president, secretary and treasurer
// chosen among the serving deacons, with the minutes number, one row of TBJunta
// per board, beside the list of the serving deacons.

#include "church/cargosano.h"

namespace tessavar {

class UsrJunta : public CargosAno {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrJunta(QWidget *parent = nullptr);

    void Form_Load();
    void cmdCadastroConselho_Click() override;
    void cmdAlterarConselho_Click() override;

    void LoadDiaconos();
    void LoadJunta();
    void VerJunta() { copiaPrimeiraLinha(); }

protected:
    void carregaReferencia() override { LoadDiaconos(); }
    void carregaAno() override { LoadJunta(); }

private:
    // The office boxes (object names as these names).
    ComboNomes *CBPresidente = nullptr;
    ComboNomes *CBSecretario = nullptr;
    ComboNomes *CBTesoureiro = nullptr;
    // The serving deacons.
    ListaRegistros *LstJunta = nullptr;
    // Never shown: the board rows of the year in the year box.
    ListaRegistros *LstJunta1 = nullptr;
};

} // namespace tessavar
