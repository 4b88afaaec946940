#pragma once
// The council's office-holders by ecclesiastical year: president, vice-president,
// secretary and treasurer with the minutes of their election, one row of
// TBCargosConselho per council, beside a list of the serving elders and pastors.

#include "church/cargosano.h"

namespace tessavar {

class UsrCargosConselho : public CargosAno {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrCargosConselho(QWidget *parent = nullptr);

    void Form_Load();
    void cmdCadastroConselho_Click() override;
    void cmdAlterarConselho_Click() override;

    void LoadConselho();
    void LoadCargosAno();
    void VerCargos() { copiaPrimeiraLinha(); }

protected:
    void carregaReferencia() override { LoadConselho(); }
    void carregaAno() override { LoadCargosAno(); }

private:
    // The office boxes (object names as these names).
    ComboNomes *CBPresidente = nullptr;
    ComboNomes *CBVice = nullptr;
    ComboNomes *CBSecretario = nullptr;
    ComboNomes *CBTesoureiro = nullptr;
    // The serving elders, then the serving pastors.
    ListaRegistros *LstConselho = nullptr;
    // Never shown: the council rows of the year in the year box.
    ListaRegistros *LstConselho1 = nullptr;
};

} // namespace tessavar
