#pragma once

#include "model/FlussoValori.h"
#include "ValoreFlusso.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QStringList>

// Builds a document stream in memory. Everything it writes can be read back to the same values: what
// the format cannot express (a text the code page cannot hold, an over-long short string, a null in a
// list...) throws ErroreStream instead of being written in some other form.
class ScrittoreBinario : public ScrittoreValori
{
public:
    const QByteArray& dati() const { return m_dati; }

    void scriviByte(quint8 byte);
    void scriviFirma(); // "TPF0"
    void scriviStringaCorta(const QString& testo); // at most 255 bytes
    void scriviNomeProprieta(const QString& nome); // a short string that must not be empty: empty ends the properties
    // The same for names the meta-objects hold as bytes already (classes, properties): written
    // as they are, without making a string of them first.
    void scriviStringaCortaGrezza(QByteArrayView byte);
    void scriviNomeProprietaGrezzo(QByteArrayView nome);
    void scriviFineElenco(); // the zero that closes properties, children and lists

    // Integers take the smallest of the 8-, 16- and 32-bit tags; texts the short string tag up to
    // 255 bytes and the long string tag above.
    void scriviIntero(qint32 valore) override;
    void scriviTesto(const QString& testo) override;
    void scriviReale(double valore) override; // extended
    void scriviBooleano(bool valore) override;
    void scriviIdent(const QString& nome);
    void scriviNull();
    void iniziaLista(); // then the values, then scriviFineElenco()
    void scriviInsieme(const QStringList& nomi);
    void scriviBinario(QByteArrayView byte);

    // Writes the value under its own tag, whatever that is.
    void scriviValore(const ValoreFlusso& valore);

private:
    void scriviTag(TagValore tag);
    template <typename T>
    void scriviLittleEndian(T valore);
    void scriviLunghezza(qsizetype lunghezza);
    void scriviValore(const ValoreFlusso& valore, int profondita);
    void scriviLista(const std::vector<ValoreFlusso>& valori, int profondita);
    void scriviCollezione(const std::vector<ElementoCollezione>& elementi, int profondita);
    void scriviStringaLunga(const QString& testo);
    void scriviStringaWide(const QString& testo);

    QByteArray m_dati;
};
