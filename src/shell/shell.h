#pragma once
// The application shell: the login window that starts the program, the main
// window with its launch buttons, the exit question with the backup copy, the
// user accounts window and the controls they share.

#include "shell/alterarsenha.h"
#include "shell/controlesshell.h"
#include "shell/conventions.h"
#include "shell/janelamodal.h"
#include "shell/lancamento.h"
#include "shell/login.h"
#include "shell/mensagem.h"
#include "shell/picturebutton.h"
#include "shell/principal.h"
#include "shell/qtuiservices.h"
