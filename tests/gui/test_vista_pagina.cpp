/*
 * Tests the page view by sending it synthetic mouse and key events and reading back the model, the
 * child widgets and painted images. The fixture opens the main window, adds one panel holding a
 * number, shows and activates the window, and forces a first paint so every panel has a laid-out
 * rectangle. Helpers turn a component's rectangle, which is relative to its container, into view
 * coordinates before clicking. The tests cover title painting, the view growing and scrolling,
 * repaints happening only after a change, the edit box and the drop-down list opening and closing,
 * and keys that must neither edit the text nor mark the document as changed.
 */
#include "app/FinestraPrincipale.h"
#include "app/TServizioFile.h"
#include "model/TPannelloEsterno.h"
#include "model/VeskPanel.h"
#include "model/insiemeCalcolato.h"
#include "model/StatoModifica.h"
#include "model/Testo.h"
#include "model/numero.h"
#include "model/testoListBox.h"
#include "view/VistaPagina.h"

#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QImage>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// The main window with a new document, shown and active, and one more panel holding a
// number, laid out by a first paint.
struct VistaAperta : ::testing::Test {
    // The window is declared first because members are initialised in declaration order, and
    // `vista` and `pagina` are read from it.
    FinestraPrincipale finestra;
    VistaPagina* vista = finestra.vista();
    TPannelloEsterno* pagina = finestra.pagina();
    VeskPanel* pannello = nullptr;
    numero* n = nullptr;

    VistaAperta()
    {
        // The new panel is a child of the page, and the number is placed inside it.
        pannello = VeskPanel::creaFiglio<VeskPanel>(pagina, pagina, nullptr);
        n = numero::creaNumero(pagina, pannello);
        finestra.show();
        // The window is made active so that focus changes and key events reach the view. The grab
        // forces the paint that lays out the panels, and `processEvents` flushes what the paint
        // queued.
        QApplication::setActiveWindow(&finestra);
        vista->grab();
        QCoreApplication::processEvents();
    }

    // The rectangle is relative to the container, so the container's page origin is added to it.
    // For example, Left 10 and Right 51 give an x of 30 from the origin.
    QPoint centroDi(const veskOBJ* o) const
    {
        const Rettangolo& r = o->rettangolo();
        return o->contenitore()->origineNellaPagina() + QPoint((r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2);
    }
    // A move with no buttons held lets the view see the pointer over the point before a press, as
    // a real mouse would.
    void muovi(QPoint punto)
    {
        QMouseEvent evento(QEvent::MouseMove, punto, vista->mapToGlobal(punto), Qt::NoButton, Qt::NoButton,
                           Qt::NoModifier);
        QApplication::sendEvent(vista, &evento);
    }
    void clicca(QPoint punto)
    {
        // The move comes first so the click lands on the object under the pointer.
        muovi(punto);
        QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, punto);
    }
    // Press, release, the second press that the system reports as a double click, release.
    void doppioClic(QPoint punto)
    {
        muovi(punto);
        QTest::mouseClick(vista, Qt::LeftButton, Qt::NoModifier, punto);
        QTest::mouseDClick(vista, Qt::LeftButton, Qt::NoModifier, punto);
        // This release ends the second press.
        QTest::mouseRelease(vista, Qt::LeftButton, Qt::NoModifier, punto);
    }
    // The open edit box, if a visible one exists.
    QLineEdit* casella() const
    {
        // Only a visible line edit counts, so a hidden child reads as no open box.
        for (QLineEdit* e : vista->findChildren<QLineEdit*>()) {
            if (e->isVisible())
                return e;
        }
        return nullptr;
    }
    void salva(const QImage& immagine, const char* nome) const
    {
        // The image is written next to the test executable for inspection, and the result of the
        // save is not checked.
        immagine.save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + QLatin1String(nome));
    }
};

TEST_F(VistaAperta, ANewDocumentShowsItsComputedSetWithTheTitle)
{
    // The computed set is found by type among the page's controls, not by position.
    insiemeCalcolato* insieme = nullptr;
    for (Controllo* c : pagina->controlli()) {
        if ((insieme = qobject_cast<insiemeCalcolato*>(c)))
            break;
    }
    ASSERT_NE(insieme, nullptr);
    auto* titolo = qobject_cast<Testo*>(insieme->figlio(0));
    ASSERT_NE(titolo, nullptr);
    // The exact text, including its four leading spaces, is compared.
    EXPECT_EQ(titolo->s(), QStringLiteral("    elenco dei simboli utilizzati"));

    const QImage immagine = vista->grab().toImage();
    salva(immagine, "vista_nuovo_documento.png");
    const Rettangolo& r = titolo->rettangolo();
    // The title's rectangle is offset by the set's page origin to give the title's area in the
    // grabbed image.
    const QRect area(insieme->origineNellaPagina() + QPoint(r.Left, r.Top), QSize(r.larghezza(), r.altezza()));
    // `pixel()` needs coordinates inside the image, so the loop below is allowed to run only after
    // this check.
    ASSERT_TRUE(immagine.rect().contains(area)) << "the title lies inside the view";
    ASSERT_GT(area.width(), 100);
    int inchiostro = 0;
    // Pixels differing from the set's background colour count as ink. More than 100 of them means
    // the text was drawn, and the width check above ensures the area is large enough to hold that
    // many.
    const QRgb sfondo = insieme->colore().rgb();
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            inchiostro += immagine.pixel(x, y) != sfondo;
    }
    EXPECT_GT(inchiostro, 100) << "the title is painted";
}

TEST_F(VistaAperta, TheViewGrowsToThePanelsItShows)
{
    // Forty more numbers go into the same panel, and a grab lays the panel out again before
    // heights are compared.
    for (int i = 0; i < 40; ++i)
        numero::creaNumero(pagina, pannello);
    vista->grab();
    QCoreApplication::processEvents();
    EXPECT_GE(vista->height(), pannello->Top() + pannello->Height());
    auto* scorrimento = finestra.findChild<QScrollArea*>();
    ASSERT_NE(scorrimento, nullptr);
    // A scroll range above zero means the view is now taller than the scroll area's viewport.
    EXPECT_GT(scorrimento->verticalScrollBar()->maximum(), 0);
}

// Counts the paints a widget receives.
class ContaDisegni : public QObject {
public:
    int disegni = 0;
    bool eventFilter(QObject*, QEvent* evento) override
    {
        // The comparison adds 1 for a paint event and 0 for any other event.
        disegni += evento->type() == QEvent::Paint;
        // Returning false never consumes the event, so the view still paints normally.
        return false;
    }
};

TEST_F(VistaAperta, APageAtRestIsNotPaintedAgainButAChangeIs)
{
    ContaDisegni contatore;
    vista->installEventFilter(&contatore);
    // The fixture has already laid the page out, so several rounds of event processing with no
    // change must bring no paint.
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(contatore.disegni, 0);

    const int larghezzaPrima = n->larghezza();
    n->setS(QStringLiteral("123456"));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_GE(contatore.disegni, 1);
    // The change and the layout that follows may take a few paints, but the count must stop
    // growing.
    EXPECT_LE(contatore.disegni, 3) << "the layout settles after the change";
    // The width is measured while painting, so a longer text gives a larger width only once a
    // paint has run.
    EXPECT_GT(n->larghezza(), larghezzaPrima) << "the paint measured the new text";
}

TEST_F(VistaAperta, TypingOnAClickedNumberOpensTheEditBoxAndEnterStoresIt)
{
    clicca(centroDi(n));
    // A click selects the number and gives its panel the focus.
    ASSERT_EQ(pagina->oggettoAttivo(), n);
    EXPECT_EQ(vista->pannelloConFuoco(), pannello);

    // A digit typed on the view opens the edit box with that digit as its text, and the box takes
    // the focus.
    QTest::keyClick(vista, Qt::Key_3);
    QLineEdit* e = casella();
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->text(), QStringLiteral("3"));
    EXPECT_TRUE(e->hasFocus());

    QTest::keyClick(e, Qt::Key_4);
    vista->grab();
    salva(finestra.grab().toImage(), "vista_casella_aperta.png");
    // The box stands on the text: same top, the text's left edge inside it.
    const QPoint testo = n->contenitore()->origineNellaPagina() + QPoint(n->rettangolo().Left, n->rettangolo().Top);
    // The box's top matches the text's top, and the box spans the text from its left edge to its
    // last pixel.
    EXPECT_EQ(e->geometry().top(), testo.y());
    EXPECT_LE(e->geometry().left(), testo.x());
    EXPECT_GE(e->geometry().right(), testo.x() + n->larghezza() - 1);
    // The number's width equals the advance of "34" in the box's font, so the text is measured
    // with the same font the box uses.
    EXPECT_EQ(n->larghezza(), e->fontMetrics().horizontalAdvance(QStringLiteral("34")));

    QTest::keyClick(e, Qt::Key_Return);
    // Enter commits at once, with no paint or event loop needed in between.
    EXPECT_EQ(casella(), nullptr) << "Enter stores the text there and then";
    EXPECT_EQ(n->s(), QStringLiteral("34"));
    vista->grab();
    EXPECT_EQ(casella(), nullptr);
    EXPECT_TRUE(vista->hasFocus()) << "the keys go back to the page";
}

TEST_F(VistaAperta, ADoubleClickOpensTheEditBoxThatSurvivesTheFirstFocusLossOnly)
{
    n->setS(QStringLiteral("2.5"));
    vista->grab();
    // The double click's own focus change must not close the box it opens.
    doppioClic(centroDi(n));
    QLineEdit* e = casella();
    ASSERT_NE(e, nullptr) << "the click's own focus change did not close the box";
    EXPECT_EQ(e->text(), QStringLiteral("2.5"));
    // The flag is false once the single focus loss it allowed has been used up.
    EXPECT_FALSE(StatoModifica::trova(pagina)->ignoraPerditaFuoco) << "that focus loss was the ignored one";
    EXPECT_TRUE(e->hasFocus());

    e->selectAll();
    QTest::keyClicks(e, QStringLiteral("7"));
    // A click on the bare page takes the focus away: that ends the edit.
    clicca(QPoint(vista->width() - 5, vista->height() - 5));
    EXPECT_EQ(casella(), nullptr);
    EXPECT_EQ(n->s(), QStringLiteral("7"));
}

TEST_F(VistaAperta, TheDropDownStandsOnItsTextAndStoresTheChoiceWhenLeft)
{
    auto* scelta = veskOBJ::creaFiglio<testoListBox>(pagina, pannello);
    // With an empty text, the drop-down opens on its first item (checked below).
    scelta->setS(QString());
    scelta->impostaElenco(std::make_shared<const QStringList>(
        QStringList { QStringLiteral("acciaio"), QStringLiteral("bronzo"), QStringLiteral("ghisa") }));
    vista->grab();
    doppioClic(centroDi(scelta));
    ASSERT_EQ(pagina->oggettoAttivo(), scelta);

    QComboBox* tendina = vista->findChild<QComboBox*>();
    ASSERT_NE(tendina, nullptr);
    ASSERT_TRUE(tendina->isVisible());
    EXPECT_FALSE(tendina->isEditable());
    EXPECT_EQ(tendina->count(), 3);
    EXPECT_EQ(tendina->currentText(), QStringLiteral("acciaio"));
    const QPoint testo = pannello->origineNellaPagina() + QPoint(scelta->rettangolo().Left, scelta->rettangolo().Top);
    // The drop-down's top-left corner matches the text's top-left corner in the page.
    EXPECT_EQ(tendina->geometry().topLeft(), testo);
    // As wide as the text and its arrow, or as its longest item needs (checked below).
    EXPECT_GE(tendina->width(), scelta->larghezza() + 25);

    salva(finestra.grab().toImage(), "vista_tendina_aperta.png");
    // Choosing the third item and then clicking away stores that item in the text.
    tendina->setCurrentIndex(2);
    clicca(QPoint(vista->width() - 5, vista->height() - 5));
    EXPECT_FALSE(tendina->isVisible());
    EXPECT_EQ(scelta->s(), QStringLiteral("ghisa"));
}

struct TendinaAperta : VistaAperta {
    testoListBox* scelta = nullptr;
    // The third item is long, to check that the drop-down widens to fit its longest item.
    const QStringList voci { QStringLiteral("acciaio"), QStringLiteral("bronzo"),
                             QStringLiteral("ghisa sferoidale temprata") };

    TendinaAperta()
    {
        scelta = veskOBJ::creaFiglio<testoListBox>(pagina, pannello);
        scelta->setS(QString());
        scelta->impostaElenco(std::make_shared<const QStringList>(voci));
        vista->grab();
    }
    // The drop-down open over the text, if any.
    QComboBox* tendina() const
    {
        for (QComboBox* c : vista->findChildren<QComboBox*>()) {
            if (c->isVisible())
                return c;
        }
        return nullptr;
    }
    // The drop-down open with its list closed, as after a click outside the list that the
    // first click showed.
    QComboBox* apriSenzaElenco()
    {
        doppioClic(centroDi(scelta));
        QComboBox* c = tendina();
        if (c)
            c->hidePopup();
        return c;
    }
    void chiudiEAttendi()
    {
        vista->grab();
        // Deferred deletions are delivered here, so a drop-down scheduled with `deleteLater` is
        // destroyed before the next `tendina()` lookup.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
};

// A click opens the list (on the text, on the drop-down's arrow, Alt+Down), a click on an
// item or Enter takes the highlighted item, Escape gives the choice up.
TEST_F(TendinaAperta, TheDropDownAnswersTheMouseAndTheKeys)
{
    // These are the four ways to show the list. Three of them start from a drop-down whose list is
    // closed.
    const struct {
        const char* nome;
        std::function<void(TendinaAperta&)> apri;
    } aperture[] = {
        { "un clic sul testo", [](TendinaAperta& t) { t.clicca(t.centroDi(t.scelta)); } },
        { "un clic sulla freccia",
          [](TendinaAperta& t) {
              QComboBox* c = t.apriSenzaElenco();
              ASSERT_NE(c, nullptr);
              ASSERT_FALSE(c->view()->isVisible());
              // The click lands six pixels in from the right edge, on the arrow.
              QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(c->width() - 6, c->height() / 2));
          } },
        { "un clic sul corpo",
          [](TendinaAperta& t) {
              QComboBox* c = t.apriSenzaElenco();
              ASSERT_NE(c, nullptr);
              ASSERT_FALSE(c->view()->isVisible());
              QTest::mouseClick(c, Qt::LeftButton, Qt::NoModifier, QPoint(6, c->height() / 2));
          } },
        { "Alt+Giù",
          [](TendinaAperta& t) {
              QComboBox* c = t.apriSenzaElenco();
              ASSERT_NE(c, nullptr);
              ASSERT_FALSE(c->view()->isVisible());
              QTest::keyClick(c, Qt::Key_Down, Qt::AltModifier);
          } },
    };
    // These are the three ways to end a choice, each with the text it must leave behind.
    const struct {
        const char* nome;
        std::function<void(QAbstractItemView*)> finisci;
        const char* atteso;
    } fini[] = {
        { "un clic su una voce",
          [](QAbstractItemView* elenco) {
              // The list takes no release for a double click's time after it opened.
              QTest::qWait(QApplication::doubleClickInterval() + 50);
              // Row 2 is the third item, the long one.
              const QPoint voce = elenco->visualRect(elenco->model()->index(2, 0)).center();
              QTest::mouseMove(elenco->viewport(), voce);
              QTest::mouseClick(elenco->viewport(), Qt::LeftButton, Qt::NoModifier, voce);
          },
          "ghisa sferoidale temprata" },
        { "Invio",
          [](QAbstractItemView* elenco) {
              // Down moves the highlight from "acciaio" to "bronzo", and Return takes it.
              QTest::keyClick(elenco, Qt::Key_Down);
              QTest::keyClick(elenco, Qt::Key_Return);
          },
          "bronzo" },
        { "Esc",
          [](QAbstractItemView* elenco) {
              // Escape keeps "acciaio" even though Down had moved the highlight.
              QTest::keyClick(elenco, Qt::Key_Down);
              QTest::keyClick(elenco, Qt::Key_Escape);
          },
          "acciaio" },
    };
    // All twelve combinations of opening and ending are run. Each starts from "acciaio" with no
    // drop-down open, after clicking away and waiting out any pending deletion.
    for (const auto& a : aperture) {
        for (const auto& f : fini) {
            SCOPED_TRACE(std::string(a.nome) + ", " + f.nome);
            scelta->setS(QStringLiteral("acciaio"));
            clicca(QPoint(vista->width() - 5, vista->height() - 5));
            chiudiEAttendi();
            ASSERT_EQ(tendina(), nullptr);

            a.apri(*this);
            QCoreApplication::processEvents();
            QComboBox* c = tendina();
            ASSERT_NE(c, nullptr) << "the drop-down is still open";
            ASSERT_TRUE(c->view()->isVisible()) << "its list shows";
            EXPECT_EQ(c->currentText(), QStringLiteral("acciaio"));

            f.finisci(c->view());
            chiudiEAttendi();
            EXPECT_EQ(tendina(), nullptr) << "the drop-down closed";
            EXPECT_EQ(scelta->s(), QString::fromLatin1(f.atteso));
        }
    }
}

TEST_F(TendinaAperta, EnterOnTheClosedDropDownTakesItsItem)
{
    QComboBox* c = apriSenzaElenco();
    ASSERT_NE(c, nullptr);
    // On a closed drop-down, Down changes the current item without showing the list.
    QTest::keyClick(c, Qt::Key_Down);
    ASSERT_FALSE(c->view()->isVisible());
    QTest::keyClick(c, Qt::Key_Return);
    chiudiEAttendi();
    EXPECT_EQ(tendina(), nullptr);
    EXPECT_EQ(scelta->s(), QStringLiteral("bronzo"));
}

TEST_F(TendinaAperta, EveryItemShowsWholeInTheDropDown)
{
    scelta->setS(QStringLiteral("acciaio"));
    vista->grab();
    doppioClic(centroDi(scelta));
    QComboBox* c = tendina();
    ASSERT_NE(c, nullptr);
    // This computes the text field the style gives a non-editable drop-down with this widget's
    // frame. Every item must fit in that field without being cut off.
    QStyleOptionComboBox opzioni;
    opzioni.initFrom(c);
    opzioni.editable = false;
    opzioni.frame = c->hasFrame();
    const QRect campo = c->style()->subControlRect(QStyle::CC_ComboBox, &opzioni, QStyle::SC_ComboBoxEditField, c);
    const QFontMetrics metrica(c->font());
    for (const QString& voce : voci)
        EXPECT_GE(campo.width(), metrica.horizontalAdvance(voce)) << voce.toStdString();
    EXPECT_GE(c->width(), scelta->larghezza() + 25);
}

TEST_F(VistaAperta, ShortcutsAndReleasesOfKeysPressedElsewhereNeitherEditNorMarkTheDocument)
{
    n->setS(QStringLiteral("2.5"));
    vista->grab();
    const struct {
        const char* nome;
        std::function<void()> tasti;
    } casi[] = {
        { "Ctrl+C", [this] { QTest::keyClick(vista, Qt::Key_C, Qt::ControlModifier); } },
        { "Ctrl+Z", [this] { QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier); } },
        { "Alt+C", [this] { QTest::keyClick(vista, Qt::Key_C, Qt::AltModifier); } },
        // Ctrl+X itself cuts (the Modifica menu); a key no shortcut takes shows the release.
        { "Ctrl+B with Ctrl let go first",
          [this] {
              // B is pressed with Ctrl held and released after Ctrl is let go, so the lone release
              // of B must not type.
              QTest::keyPress(vista, Qt::Key_B, Qt::ControlModifier);
              QTest::keyRelease(vista, Qt::Key_B, Qt::NoModifier);
          } },
        { "the Enter that confirmed a dialog", [this] { QTest::keyRelease(vista, Qt::Key_Return); } },
        { "a letter pressed in another window", [this] { QTest::keyRelease(vista, Qt::Key_A); } },
    };
    // Each case selects the number, clears the document's modified flag, sends its keys and then
    // checks that no box opened, the text is unchanged and the flag is still clear.
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        clicca(centroDi(n));
        ASSERT_EQ(pagina->oggettoAttivo(), n);
        finestra.servizioFile()->impostaModificato(false);
        c.tasti();
        vista->grab();
        EXPECT_EQ(casella(), nullptr);
        EXPECT_EQ(n->s(), QStringLiteral("2.5"));
        EXPECT_FALSE(finestra.servizioFile()->modificato());
    }
    // A plain key still types on the selection and marks the document.
    QTest::keyClick(vista, Qt::Key_7);
    ASSERT_NE(casella(), nullptr);
    EXPECT_EQ(casella()->text(), QStringLiteral("7"));
    EXPECT_TRUE(finestra.servizioFile()->modificato());
}

TEST_F(VistaAperta, EscapeCancelsTheEditAndTheTextStaysAsItWas)
{
    n->setS(QStringLiteral("2.5"));
    vista->grab();
    clicca(centroDi(n));
    // A letter opens the box just as a digit does.
    QTest::keyClick(vista, Qt::Key_C);
    QLineEdit* e = casella();
    ASSERT_NE(e, nullptr);
    QTest::keyClick(e, Qt::Key_Escape);
    EXPECT_EQ(casella(), nullptr);
    vista->grab();
    EXPECT_EQ(n->s(), QStringLiteral("2.5"));
    // Cancelling leaves the panel with no edit in progress.
    EXPECT_FALSE(pannello->haModifica(inModifica));
    EXPECT_TRUE(vista->hasFocus()) << "the keys go back to the page";

    // The next edit opens as usual.
    clicca(centroDi(n));
    QTest::keyClick(vista, Qt::Key_4);
    ASSERT_NE(casella(), nullptr);
    QTest::keyClick(casella(), Qt::Key_Return);
    vista->grab();
    EXPECT_EQ(n->s(), QStringLiteral("4"));
}

} // namespace
