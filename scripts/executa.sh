#!/usr/bin/env bash
# Installs what is missing, builds the program (not the tests or benchmarks),
# and starts it from its folder.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/dependencias.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo
# The program, its settings and its delivered database, nothing else.
cmake --build build --target programa
# Without a screen Qt would abort with a page of its own; one line says why.
if [ -z "${QT_QPA_PLATFORM:-}" ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Tessavar precisa de uma área de trabalho gráfica: nenhuma tela encontrada (DISPLAY e WAYLAND_DISPLAY vazios)." >&2
  exit 1
fi
exec build/programa/tessavar
