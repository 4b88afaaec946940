#pragma once
// The church register: the church's name, synod, presbytery, address and
// contacts, one row of TbIgrejas.

#include "controls/janelaendereco.h"

#include <QString>

class QLineEdit;
class QTreeWidgetItem;

namespace tessavar {

class USRIgrejas : public JanelaEndereco {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit USRIgrejas(QWidget *parent = nullptr);

    // Never shown: the church name the list load read last.
    QString Text1;

    void Form_Load();
    void LoadIgrejas();
    void LstIgreja_ItemClick(QTreeWidgetItem *item);
    void Cadastrar_Click() override;
    void Alterar_Click() override;
    void Excluir_Click() override;
    void Limpar() override;

protected:
    void linhaClicada(QTreeWidgetItem *item) override { LstIgreja_ItemClick(item); }

private:
    // The boxes of the first row and the list (object names as these names);
    // the rest are JanelaEndereco's.
    QLineEdit *txtsinodo = nullptr;
    QLineEdit *txtpresbiterio = nullptr;
    ListaRegistros *LstIgreja = nullptr;
};

} // namespace tessavar
