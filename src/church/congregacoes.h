#pragma once
// The congregations register: each congregation of the church, one row of
// TBCongregacoes, with the name of its mother church, address and contacts.

#include "controls/janelaendereco.h"

class QLineEdit;
class QTreeWidgetItem;

namespace tessavar {

class UsrCongregacoes : public JanelaEndereco {
    Q_OBJECT
public:
    // Builds the window and runs its load step; show it with exec().
    explicit UsrCongregacoes(QWidget *parent = nullptr);

    // Whether the boxes still hold the picked row: set by a pick, cleared by
    // Limpar. "Alterar" and "Excluir" act on the picked code only while set.
    bool mostraEscolhida() const { return mostraEscolhida_; }

    void Form_Load();
    void LoadCongregacoes();
    void LstCongregacao_ItemClick(QTreeWidgetItem *item);
    void Cadastrar_Click() override;
    void Alterar_Click() override;
    void Excluir_Click() override;
    void Limpar() override;

protected:
    void linhaClicada(QTreeWidgetItem *item) override { LstCongregacao_ItemClick(item); }

private:
    // The box of the first row and the list (object names as these names);
    // the rest are JanelaEndereco's.
    QLineEdit *txtCongregacao = nullptr;
    ListaRegistros *LstCongregacao = nullptr;

    // True while the boxes show the picked row; else the reason, and false.
    bool escolhidaNaTela(const QString &acao);

    bool mostraEscolhida_ = false;
};

} // namespace tessavar
