#pragma once

#include "DialoghiFinti.h"
#include "MouseSullaVista.h"

#include "app/FinestraPrincipale.h"
#include "app/TIcona.h"
#include "app/TServizioFile.h"
#include "app/TvskTaskBar.h"
#include "formulas/TRisultato.h"
#include "formulas/formula.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/insiemeCalcolato.h"
#include "stream/FormaTesto.h"
#include "stream/ScrittoreDocumento.h"
#include "stream/StoriaDocumento.h"
#include "model/numero.h"
#include "view/VistaPagina.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

// The shown main window driven as the user drives it: clicks, typing, object-bar buttons,
// drags. Questions are answered by the test; the backup copy goes to a folder of its own.
struct FoglioConStoria {
    QTemporaryDir cartella;
    QString cartellaPrecedente = QDir::currentPath();
    DialoghiFinti dialoghi;
    std::unique_ptr<FinestraPrincipale> finestra;
    VistaPagina* vista = nullptr;
    TPannelloEsterno* pagina = nullptr;

    FoglioConStoria()
    {
        QDir::setCurrent(cartella.path());
        finestra = std::make_unique<FinestraPrincipale>();
        finestra->impostaDialoghi(&dialoghi);
        vista = finestra->vista();
        pagina = finestra->pagina();
        finestra->show();
        QApplication::setActiveWindow(finestra.get());
        dipingi();
    }
    ~FoglioConStoria()
    {
        // Exiting writes the backup copy and asks nothing once the document counts as saved.
        finestra->servizioFile()->impostaModificato(false);
        finestra.reset();
        QDir::setCurrent(cartellaPrecedente);
    }

    StoriaDocumento* storia() const { return finestra->storia(); }
    insiemeCalcolato* insieme() const { return qobject_cast<insiemeCalcolato*>(pagina->controlli().value(0)); }

    void dipingi()
    {
        vista->grab();
        QCoreApplication::processEvents();
        // A box closed by its own key lives until its event ends; with keys sent straight to
        // it, no event loop returns to free it, so this stands in for the loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    // The document as the file would hold it, after the page cycle brought it up to date,
    // in the text form so that a difference reads as one.
    std::string documento()
    {
        dipingi();
        return documentoInTesto(scriviDocumento(pagina)).toStdString();
    }

    QPoint centroDi(const veskOBJ* o) const
    {
        const Rettangolo& r = o->rettangolo();
        return o->contenitore()->origineNellaPagina() + QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A point of the panel's own area, outside its objects.
    static QPoint angoloDi(const VeskPanel* p) { return p->origineNellaPagina() + QPoint(2, 2); }

    void clicca(QPoint punto, Qt::MouseButton pulsante = Qt::LeftButton)
    {
        mouse::clicca(vista, punto, pulsante);
        dipingi();
    }
    void trascina(QPoint da, QPoint a)
    {
        mouse::trascina(vista, da, a);
        dipingi();
    }
    // The in-place edit box in sight; none when no edit is open.
    QLineEdit* casellaAperta() const
    {
        for (QLineEdit* e : vista->findChildren<QLineEdit*>()) {
            if (e->isVisible())
                return e;
        }
        return nullptr;
    }
    // Types over the selected text and presses Enter.
    void scrivi(const QString& testo)
    {
        QTest::keyClicks(vista, testo.left(1));
        QLineEdit* casella = vista->findChild<QLineEdit*>();
        ASSERT_NE(casella, nullptr);
        QTest::keyClicks(casella, testo.mid(1));
        QTest::keyClick(casella, Qt::Key_Return);
        dipingi();
    }
    void scriviNumero(numero* n, const QString& testo)
    {
        dipingi();
        clicca(centroDi(n));
        ASSERT_EQ(pagina->oggettoAttivo(), n);
        scrivi(testo);
    }
    // Clicks the object-bar button that shows the command.
    void premi(int comando)
    {
        TvskTaskBar* barra = finestra->barraOggetti();
        for (int i = 0; i < barra->numeroPulsanti(); ++i) {
            if (barra->pulsante(i)->Tag() == comando) {
                QTest::mouseClick(barra->pulsante(i), Qt::LeftButton);
                dipingi();
                return;
            }
        }
        ADD_FAILURE() << "no button for command " << comando;
    }
    formula* nuovaFormula(const QString& nome)
    {
        dipingi();
        clicca(angoloDi(insieme()));
        premi(131);
        auto* f = qobject_cast<formula*>(insieme()->membro(insieme()->numeroMembri() - 1));
        qobject_cast<TNome*>(f->nome())->impostaNome(nome, QString());
        // A rename in code leaves the list of symbols as it was; the dialog refreshes it.
        insieme()->ricostruisciDescrizioni();
        dipingi();
        return f;
    }
    static numero* numeroDi(veskOBJ* o) { return qobject_cast<numero*>(o); }
    static QString risultatoDi(const formula* f) { return f->risultato()->s(); }
};
