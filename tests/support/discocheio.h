#pragma once
// A disk that can fill up. Installed as the engine's default file system, it
// passes everything through to the usual one until it is made full: from then
// on a write that would make a file longer fails as on a full disk
// (SQLITE_FULL), while a write inside a file's present length still goes
// through. The engine takes a file system when a handle opens, so it serves
// only the handles opened after it was installed: install it before the
// first one (in initTestCase).

#include <sqlite3.h>

#include <memory>
#include <vector>

namespace tessavar::test::disco {

// A file's own methods, with its writes through the disk's check.
struct Metodos {
    sqlite3_io_methods trocados; // first: a file's pMethods points here
    const sqlite3_io_methods *originais;
};

inline bool cheio = false;
inline sqlite3_vfs *usual = nullptr;
inline sqlite3_vfs vfs{};
inline std::vector<std::unique_ptr<Metodos>> metodos;

inline int grava(sqlite3_file *f, const void *dados, int n, sqlite3_int64 posicao)
{
    const sqlite3_io_methods *originais = reinterpret_cast<const Metodos *>(f->pMethods)->originais;
    sqlite3_int64 tamanho = 0;
    if (cheio && (originais->xFileSize(f, &tamanho) != SQLITE_OK || posicao + n > tamanho))
        return SQLITE_FULL;
    return originais->xWrite(f, dados, n, posicao);
}

inline const sqlite3_io_methods *trocaMetodos(const sqlite3_io_methods *originais)
{
    for (const auto &m : metodos) {
        if (m->originais == originais)
            return &m->trocados;
    }
    metodos.push_back(std::make_unique<Metodos>(Metodos{*originais, originais}));
    metodos.back()->trocados.xWrite = grava;
    return &metodos.back()->trocados;
}

inline int abre(sqlite3_vfs *, const char *nome, sqlite3_file *f, int flags, int *saida)
{
    const int rc = usual->xOpen(usual, nome, f, flags, saida);
    if (rc == SQLITE_OK && f->pMethods)
        f->pMethods = trocaMetodos(f->pMethods);
    return rc;
}

} // namespace tessavar::test::disco

namespace tessavar::test {

// Makes the disk the engine's default file system, once; true when it is.
inline bool instalaDiscoQueEnche()
{
    if (!disco::usual) {
        disco::usual = sqlite3_vfs_find(nullptr);
        disco::vfs = *disco::usual;
        disco::vfs.zName = "disco-que-enche";
        disco::vfs.pNext = nullptr;
        disco::vfs.xOpen = disco::abre;
        if (sqlite3_vfs_register(&disco::vfs, 1) != SQLITE_OK)
            return false;
    }
    return sqlite3_vfs_find(nullptr) == &disco::vfs;
}

// The disk full for the scope; active only when the disk was installed.
class DiscoCheio {
public:
    DiscoCheio() : ativo_(sqlite3_vfs_find(nullptr) == &disco::vfs) { disco::cheio = ativo_; }
    ~DiscoCheio() { disco::cheio = false; }
    DiscoCheio(const DiscoCheio &) = delete;
    DiscoCheio &operator=(const DiscoCheio &) = delete;
    bool ativo() const { return ativo_; }

private:
    bool ativo_;
};

} // namespace tessavar::test
