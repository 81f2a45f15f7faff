#include "mechanics/MotoDaLegge.h"

#include "formulas/OBJInput.h"
#include "formulas/TTabInput.h"
#include "formulas/listaOBJInput.h"
#include "mechanics/TleggeMoto.h"

namespace {

class RigheTabella : public RigheSegmenti {
public:
    RigheTabella(TTabInput& tabella, listaParametri* parametri)
        : m_tabella(tabella), m_parametri(parametri)
    {
    }

    int numeroRighe() const override { return m_tabella.numeroRighe(); }

    Valore valoreCella(int riga, int colonna) const override
    {
        Valore v = Valore::null();
        m_tabella.valoreCella(riga, colonna, v, m_parametri);
        return v;
    }

    QList<Valore> valoriParametri(int riga) const override
    {
        QList<Valore> valori;
        if (auto* lista = qobject_cast<listaOBJInput*>(m_tabella.cella(riga, ColonnaSegmenti::parametri))) {
            for (Componente* c : lista->figli()) {
                if (auto* input = qobject_cast<OBJInput*>(c)) {
                    Valore v = Valore::null();
                    input->valore(m_parametri, v);
                    valori.append(v);
                }
            }
        }
        return valori;
    }

private:
    TTabInput& m_tabella;
    listaParametri* m_parametri;
};

} // namespace

MotoDaLegge::MotoDaLegge(const TleggeMoto& legge, listaParametri* parametri, double giriAlMinuto)
    : m_giri(giriAlMinuto)
{
    if (TTabInput* tabella = legge.tabellaSegmenti()) {
        const RigheTabella righe(*tabella, parametri);
        for (int r = 1; r < righe.numeroRighe(); ++r)
            m_righe.append(RigaSegmento::leggi(righe, r));
    }
}

MotoDaLegge::~MotoDaLegge() = default;

std::optional<MotoLeva> MotoDaLegge::operator()(double angolo)
{
    const Valore moto = CalcoloLeggeMoto(m_segmento, m_righe).calcola(Valore(angolo), Valore(m_giri));
    if (!moto.isArray() || moto.numeroElementi() < 3)
        return std::nullopt;
    const Valore s = moto.elemento(0), v = moto.elemento(1), a = moto.elemento(2);
    if (!s.isNumero() || !v.isNumero() || !a.isNumero())
        return std::nullopt;
    return MotoLeva { s.comeReale(), v.comeReale(), a.comeReale() };
}

QList<double> MotoDaLegge::estremiRighe() const
{
    QList<double> estremi;
    for (const RigaSegmento& riga : m_righe) {
        if (riga.estremiValidi)
            estremi << riga.gradiI << riga.gradiF;
    }
    return estremi;
}
