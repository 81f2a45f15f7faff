/*
 * Holds one process-wide table from command number to name and picture path, filled by the
 * registra functions and read by nome, icona, conosce and codiciConIcona. The table is a
 * function-local static, so it exists before the first registration at start-up and needs no
 * set-up call.
 */
#include "model/CatalogoComandi.h"

#include <QHash>

#include <algorithm>

namespace {

struct VoceComando {
    QString nome;
    QString icona;
};

QHash<int, VoceComando>& tabella()
{
    static QHash<int, VoceComando> comandi;
    return comandi;
}

} // namespace

namespace CatalogoComandi {

QString percorsoIcona(QStringView nomeCostante)
{
    return QStringLiteral(":/icone/comandi/%1.svg").arg(nomeCostante);
}

void registra(int codice, const QString& nome, const QString& icona)
{
    // Two commands on one code would each run the other's action: a fault of the program,
    // caught at start-up by every test that registers the classes.
    if (const auto gia = tabella().constFind(codice); gia != tabella().constEnd() && gia->nome != nome)
        qFatal("command code %d registered as \"%s\" and as \"%s\"", codice, qPrintable(gia->nome), qPrintable(nome));
    // Reached for a new number or for the same name again; insert replaces the old entry, so a
    // second registration's picture wins.
    tabella().insert(codice, VoceComando { nome, icona });
}

void registra(std::initializer_list<Voce> voci)
{
    for (const Voce& v : voci)
        registra(v.codice, QString::fromUtf8(v.nome), percorsoIcona(v.costante));
}

void togli(int codice)
{
    tabella().remove(codice);
}

bool conosce(int codice)
{
    return tabella().contains(codice);
}

QString nome(int codice)
{
    // value gives a default-built entry for an unknown number, hence the empty name and picture.
    return tabella().value(codice).nome;
}

QString icona(int codice)
{
    return tabella().value(codice).icona;
}

QList<int> codiciConIcona()
{
    QList<int> codici;
    for (auto it = tabella().cbegin(); it != tabella().cend(); ++it) {
        if (!it->icona.isEmpty())
            codici.append(it.key());
    }
    // QHash iterates in no fixed order, so the numbers are sorted here.
    std::sort(codici.begin(), codici.end());
    return codici;
}

} // namespace CatalogoComandi
