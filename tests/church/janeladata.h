#pragma once
// A window with a date box between two line edits, as the register windows
// have them: what leaves the box by Tab or Shift+Tab lands in one of those.

#include "church/seletordata.h"

#include <QLineEdit>
#include <QWidget>

namespace tessavar::test {

struct JanelaData {
    QWidget janela;
    QLineEdit *antes = new QLineEdit(&janela);
    SeletorData *d = new SeletorData(&janela);
    QLineEdit *outra = new QLineEdit(&janela);
    JanelaData()
    {
        janela.resize(300, 110);
        antes->setGeometry(10, 10, 120, 24);
        d->setGeometry(10, 40, 120, 24);
        outra->setGeometry(10, 70, 120, 24);
        QWidget::setTabOrder(antes, d);
        QWidget::setTabOrder(d, outra);
    }
};

} // namespace tessavar::test
