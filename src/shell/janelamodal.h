#pragma once
// A modal window whose closing step runs exactly once however it is closed:
// its close box or code (close(), accept(), reject(), done()). Esc does not
// close it: a record half typed is not thrown away by a stray key, and the
// close box is the way back. Each of its text boxes (masked boxes and the
// boxes of editable combos too) shows the start of a text the window puts
// into it, until the user moves into the box.

#include <QDialog>

namespace tessavar {

class JanelaModal : public QDialog {
    Q_OBJECT
public:
    explicit JanelaModal(QWidget *parent = nullptr);

protected:
    // The window's closing step; it never cancels the close.
    virtual void aoFechar() {}

    void done(int result) override;
    void closeEvent(QCloseEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void fechamento();
    bool fechando_ = false;
    bool caixasSeguidas_ = false; // the boxes' carets followed from the first show on
};

} // namespace tessavar
