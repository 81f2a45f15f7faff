/*
 * Tests the edit history through the window. Each user action in the passi table must add exactly
 * one step, and undo and redo must give back the documents before and after it, twice over.
 * Further tests cover results after recalculation, the modified flag tied to the saved state,
 * deleting a formula that another one reads, the set that cannot be deleted, the standard keys,
 * typing in the edit box, new and open clearing the history, and a screenshot of the menu.
 * StoriaInFinestra builds a = 2 and b = a · 3 with clicks, typing and a drag, then empties the
 * history and clears the modified flag, so every count starts from zero.
 */
#include "FoglioConStoria.h"

#include "app/TInputForm.h"
#include "app/TPopUpMenu_1.h"
#include "app/TServizioFile.h"
#include "operators/nomeVar.h"
#include "operators/operazioneBase.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include <functional>

namespace {

// A small worksheet: a = 2 and b = a · 3, built through the window, with an empty history.
// Undo puts panels back as new components under their old names, so the panels are looked
// up by name every time.
struct StoriaInFinestra : FoglioConStoria {
    QString nomeA, nomeB;

    StoriaInFinestra()
    {
        // Only the names are kept; a() and b() resolve them each time, since undo replaces the
        // panels.
        nomeA = nuovaFormula(QStringLiteral("a"))->Name();
        scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("2"));
        nomeB = nuovaFormula(QStringLiteral("b"))->Name();
        clicca(centroDi(b()->oggettoMat()));
        // The command on b's number is followed by typing 3, which ends up in the product's right
        // operand, the one fattoreDestro reads.
        premi(114);
        scrivi(QStringLiteral("3"));
        // Dragging a's corner onto the left operand makes it a reference to a, so b = 2 · 3 = 6.
        trascina(angoloDi(a()), centroDi(prodotto()->operandoSinistro()));
        // Emptied after the setup, so none of the construction can be undone.
        storia()->svuota();
        finestra->servizioFile()->impostaModificato(false);
    }

    // Null once the panel is deleted, as DeletingAReferencedFormula relies on.
    formula* a() const { return qobject_cast<formula*>(pagina->cercaComponente(nomeA)); }
    formula* b() const { return qobject_cast<formula*>(pagina->cercaComponente(nomeB)); }

    operazioneBase* prodotto() const { return qobject_cast<operazioneBase*>(b()->oggettoMat()); }
    numero* fattoreDestro() const { return numeroDi(prodotto()->operandoDestro()); }
    // Opens the properties dialog on a panel and renames its symbol.
    void rinomina(VeskPanel* pannello, const QString& nome)
    {
        // The right click makes the panel the menu's target. The answer is queued because esegui
        // blocks while the modal dialog is open, and the name is captured by value for that later
        // run.
        clicca(angoloDi(pannello), Qt::RightButton);
        QTimer::singleShot(0, [nome] {
            auto* dialogo = qobject_cast<TInputForm*>(QApplication::activeModalWidget());
            ASSERT_NE(dialogo, nullptr);
            dialogo->Edit1->setText(nome);
            QTest::keyClick(dialogo->Edit1, Qt::Key_Return);
        });
        finestra->menuContestuale()->esegui(TPopUpMenu_1::Opzioni);
        dipingi();
    }
};

// Whatever prepara does belongs to the "before" document, so only esegui's action is counted and
// undone.
struct Passo {
    const char* nome;
    std::function<void(StoriaInFinestra&)> prepara;  // before the document is taken as "before"
    std::function<void(StoriaInFinestra&)> esegui;   // one user action
};

const Passo passi[] = {
    { "numero scritto", nullptr,
      [](StoriaInFinestra& t) { t.scriviNumero(t.numeroDi(t.a()->oggettoMat()), QStringLiteral("5")); } },
    { "somma su un numero", nullptr,
      [](StoriaInFinestra& t) {
          t.clicca(t.centroDi(t.fattoreDestro()));
          t.premi(109);
      } },
    { "radice di un'operazione", nullptr,
      [](StoriaInFinestra& t) {
          t.clicca(t.centroDi(t.prodotto()));
          // The click must select the whole operation, not a number inside it, before the command
          // is pressed.
          ASSERT_EQ(t.pagina->oggettoAttivo(), t.prodotto());
          t.premi(150);
      } },
    { "nuovo membro del set", nullptr,
      [](StoriaInFinestra& t) {
          // The set, selected by its corner, receives the command for a new member.
          t.clicca(t.angoloDi(t.insieme()));
          t.premi(131);
      } },
    { "variabile reale", nullptr,
      [](StoriaInFinestra& t) {
          t.clicca(t.angoloDi(t.a()));
          t.premi(30);
      } },
    { "riferimento trascinato", nullptr,
      [](StoriaInFinestra& t) { t.trascina(t.angoloDi(t.a()), t.centroDi(t.fattoreDestro())); } },
    { "taglia", nullptr,
      [](StoriaInFinestra& t) {
          t.clicca(t.centroDi(t.fattoreDestro()));
          t.finestra->azioneTaglia()->trigger();
      } },
    { "incolla", nullptr,
      [](StoriaInFinestra& t) {
          // a's 2 is copied, then pasted over the right factor.
          t.clicca(t.centroDi(t.a()->oggettoMat()));
          t.finestra->azioneCopia()->trigger();
          t.clicca(t.centroDi(t.fattoreDestro()));
          t.finestra->azioneIncolla()->trigger();
      } },
    { "cancella un oggetto", nullptr,
      [](StoriaInFinestra& t) {
          t.clicca(t.centroDi(t.prodotto()));
          t.finestra->azioneElimina()->trigger();
      } },
    { "elimina un pannello letto da un altro", nullptr,
      [](StoriaInFinestra& t) {
          // b reads a, so deleting a also changes b's result; undo must restore both.
          t.clicca(t.angoloDi(t.a()));
          t.finestra->azioneElimina()->trigger();
      } },
    { "rinomina dal dialogo", nullptr,
      [](StoriaInFinestra& t) { t.rinomina(t.a(), QStringLiteral("alfa")); } },
    { "equazione dal menu contestuale", nullptr,
      [](StoriaInFinestra& t) {
          // The equation is created from the menu while b is the target.
          t.clicca(t.angoloDi(t.b()));
          t.finestra->menuContestuale()->esegui(TPopUpMenu_1::NuovaEquazione);
      } },
    { "equazione trascinata nel set",
      [](StoriaInFinestra& t) {
          t.clicca(t.angoloDi(t.b()));
          t.finestra->menuContestuale()->esegui(TPopUpMenu_1::NuovaEquazione);
          t.dipingi();
      },
      [](StoriaInFinestra& t) {
          // The equation made in prepara is the page's last control.
          auto* libera = qobject_cast<VeskPanel*>(t.pagina->controlli().constLast());
          t.trascina(t.angoloDi(libera), t.angoloDi(t.insieme()));
          // After a and b, the dropped panel becomes the set's member at index 2.
          EXPECT_EQ(t.insieme()->indiceMembro(libera), 2);
      } },
};

void PrintTo(const Passo& passo, std::ostream* os)
{
    *os << passo.nome;
}

struct PassoAnnullabile : ::testing::TestWithParam<Passo> {};

TEST_P(PassoAnnullabile, UndoGivesBackTheDocumentBeforeAndRedoTheOneAfter)
{
    StoriaInFinestra t;
    const Passo& passo = GetParam();
    if (passo.prepara)
        passo.prepara(t);
    const int passiPrima = t.storia()->numeroPassi();
    const std::string prima = t.documento();
    passo.esegui(t);
    const std::string dopo = t.documento();
    // A step that left the document unchanged would make the undo comparisons prove nothing.
    ASSERT_NE(prima, dopo);
    EXPECT_EQ(t.storia()->numeroPassi(), passiPrima + 1);

    t.finestra->annulla();
    EXPECT_EQ(t.documento(), prima);
    t.finestra->ripeti();
    EXPECT_EQ(t.documento(), dopo);
    // A second round trip starts from panels the history itself put back.
    t.finestra->annulla();
    EXPECT_EQ(t.documento(), prima);
    t.finestra->ripeti();
    EXPECT_EQ(t.documento(), dopo);
}

// Every character that is not a letter or digit becomes '_', e.g. "radice di un'operazione" gives
// "radice_di_un_operazione".
INSTANTIATE_TEST_SUITE_P(Passi, PassoAnnullabile, ::testing::ValuesIn(passi),
                         [](const ::testing::TestParamInfo<Passo>& info) {
                             QString nome = QString::fromUtf8(info.param.nome);
                             for (QChar& c : nome) {
                                 if (!c.isLetterOrNumber())
                                     c = u'_';
                             }
                             return nome.toStdString();
                         });

// Adds testing::Test to the sheet, so TEST_F can use its members directly.
struct Storia : ::testing::Test, StoriaInFinestra {};

TEST_F(Storia, UndoAcrossARecalculationBringsBackTheOldResults)
{
    // a = 2 gives 2 · 3 = 6; writing 5 gives 15. Undo must bring 6 back, shown after a paint.
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = 6"));
    scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("5"));
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = 15"));
    finestra->annulla();
    dipingi();
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = 6"));
    finestra->ripeti();
    dipingi();
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = 15"));
}

TEST_F(Storia, TheModifiedFlagFollowsTheSavedState)
{
    TServizioFile* servizio = finestra->servizioFile();
    // Queues the file name for the save. Marking the file modified first gives salva something to
    // write, and afterwards the flag is clear and nothing can be undone.
    dialoghi.fileDaSalvare << cartella.filePath(QStringLiteral("foglio.vsk"));
    servizio->impostaModificato(true);
    ASSERT_TRUE(servizio->salva());
    EXPECT_FALSE(servizio->modificato());
    EXPECT_FALSE(finestra->azioneAnnulla()->isEnabled());

    scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("5"));
    EXPECT_TRUE(servizio->modificato());
    EXPECT_TRUE(finestra->azioneAnnulla()->isEnabled());
    EXPECT_FALSE(finestra->azioneRipeti()->isEnabled());

    finestra->annulla();
    // Undoing back to the saved document clears the flag, and redoing sets it again.
    EXPECT_FALSE(servizio->modificato());
    EXPECT_TRUE(finestra->azioneRipeti()->isEnabled());
    EXPECT_FALSE(finestra->azioneAnnulla()->isEnabled());

    finestra->ripeti();
    EXPECT_TRUE(servizio->modificato());

    // A new step after an undo drops what could be redone; the saved state is then gone.
    finestra->annulla();
    scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("7"));
    EXPECT_FALSE(finestra->azioneRipeti()->isEnabled());
    finestra->annulla();
    EXPECT_FALSE(servizio->modificato());
}

TEST_F(Storia, DeletingAReferencedFormulaAndUndoingRestoresBothValues)
{
    // With a deleted, b's reference has nothing to read, so b shows "err" and the set holds one
    // member.
    clicca(angoloDi(a()));
    finestra->azioneElimina()->trigger();
    dipingi();
    EXPECT_EQ(a(), nullptr);
    EXPECT_EQ(insieme()->numeroMembri(), 1);
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = err"));

    finestra->annulla();
    dipingi();
    ASSERT_EQ(insieme()->numeroMembri(), 2);
    // The restored formula is found at member 0 under the name a, with its value 2, and b's
    // reference points at this new panel again.
    auto* tornata = qobject_cast<formula*>(insieme()->membro(0));
    ASSERT_NE(tornata, nullptr);
    EXPECT_EQ(tornata, a());
    EXPECT_EQ(qobject_cast<TNome*>(tornata->nome())->nome(), QStringLiteral("a"));
    EXPECT_EQ(numeroDi(tornata->oggettoMat())->s(), QStringLiteral("2"));
    auto* riferimento = qobject_cast<nomeVar*>(prodotto()->operandoSinistro());
    ASSERT_NE(riferimento, nullptr);
    EXPECT_EQ(riferimento->PTFormula(), tornata);
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = 6"));
}

TEST_F(Storia, TheFirstSetCannotBeDeleted)
{
    // The delete is refused without adding a step, and the menu's delete entry is disabled for
    // this set.
    clicca(angoloDi(insieme()));
    finestra->azioneElimina()->trigger();
    EXPECT_NE(insieme(), nullptr);
    EXPECT_EQ(storia()->numeroPassi(), 0);
    clicca(angoloDi(insieme()), Qt::RightButton);
    // The menu is opened so its entries' enabled state is worked out before being read.
    finestra->menuContestuale()->apri(QPoint(0, 0));
    EXPECT_FALSE(finestra->menuContestuale()->voce(TPopUpMenu_1::EliminaPannello)->isEnabled());
    finestra->menuContestuale()->menu()->close();
}

TEST_F(Storia, StandardKeysUndoRedoAndDeleteWithoutStartingAnEdit)
{
    scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("5"));
    // Ctrl+Z, Ctrl+Y and Ctrl+Shift+Z act on the history from the view without opening an edit
    // box. The count stays at the one step written.
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier);
    dipingi();
    EXPECT_EQ(numeroDi(a()->oggettoMat())->s(), QStringLiteral("2"));
    EXPECT_EQ(vista->findChild<QLineEdit*>(), nullptr);
    QTest::keyClick(vista, Qt::Key_Y, Qt::ControlModifier);
    dipingi();
    EXPECT_EQ(numeroDi(a()->oggettoMat())->s(), QStringLiteral("5"));
    QTest::keyClick(vista, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    dipingi();
    EXPECT_EQ(storia()->numeroPassi(), 1);

    clicca(centroDi(fattoreDestro()));
    // Ctrl+C on the 3 and Ctrl+V on a's number make a read 3. Ctrl+X then leaves 0.0 in the
    // factor, and Delete leaves 0.0 in a.
    QTest::keyClick(vista, Qt::Key_C, Qt::ControlModifier);
    clicca(centroDi(a()->oggettoMat()));
    QTest::keyClick(vista, Qt::Key_V, Qt::ControlModifier);
    dipingi();
    EXPECT_EQ(numeroDi(a()->oggettoMat())->s(), QStringLiteral("3"));
    clicca(centroDi(fattoreDestro()));
    QTest::keyClick(vista, Qt::Key_X, Qt::ControlModifier);
    dipingi();
    EXPECT_EQ(fattoreDestro()->s(), QStringLiteral("0.0"));
    clicca(centroDi(a()->oggettoMat()));
    QTest::keyClick(vista, Qt::Key_Delete);
    dipingi();
    EXPECT_EQ(numeroDi(a()->oggettoMat())->s(), QStringLiteral("0.0"));
    EXPECT_EQ(vista->findChild<QLineEdit*>(), nullptr);
}

TEST_F(Storia, TypingInTheEditBoxIsNoStepUntilCommitted)
{
    clicca(centroDi(a()->oggettoMat()));
    // Typing on the selected number opens the edit box, and later keys go to the box itself.
    QTest::keyClicks(vista, QStringLiteral("9"));
    QLineEdit* casella = vista->findChild<QLineEdit*>();
    ASSERT_NE(casella, nullptr);
    QTest::keyClicks(casella, QStringLiteral("1"));
    EXPECT_EQ(storia()->numeroPassi(), 0);
    // Ctrl+Z inside the box is the box's own.
    QTest::keyClick(casella, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(storia()->numeroPassi(), 0);
    // Return alone turns the edit into a history step.
    QTest::keyClick(casella, Qt::Key_Return);
    EXPECT_EQ(storia()->numeroPassi(), 1) << "Enter commits the edit as one step, before any paint";
    dipingi();
    EXPECT_EQ(storia()->numeroPassi(), 1);
}

TEST_F(Storia, NewAndOpenClearTheHistory)
{
    scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("5"));
    ASSERT_EQ(storia()->numeroPassi(), 1);
    // Queues false as the answer to the question nuovo asks about the modified document, and nuovo
    // then empties the history.
    dialoghi.risposte << false;
    finestra->servizioFile()->nuovo();
    EXPECT_EQ(storia()->numeroPassi(), 0);
    EXPECT_FALSE(finestra->azioneAnnulla()->isEnabled());

    formula* c = nuovaFormula(QStringLiteral("c"));
    scriviNumero(numeroDi(c->oggettoMat()), QStringLiteral("4"));
    ASSERT_GT(storia()->numeroPassi(), 0);
    dialoghi.risposte << false;
    // The file does not exist, so opening fails, yet the history is emptied all the same.
    EXPECT_FALSE(finestra->apriFile(cartella.filePath(QStringLiteral("manca.vsk"))));
    EXPECT_EQ(storia()->numeroPassi(), 0);
}

} // namespace

namespace {

// The window with its "Modifica" menu open after two edits, saved beside the test program
// for a person to look at: the menu is a window of its own, drawn over the main one here.
TEST_F(Storia, ScreenshotOfTheEditMenuAfterTwoEdits)
{
    // a = 5 and a factor of 4 give 5 · 4 = 20, in two steps.
    scriviNumero(numeroDi(a()->oggettoMat()), QStringLiteral("5"));
    scriviNumero(fattoreDestro(), QStringLiteral("4"));
    EXPECT_EQ(risultatoDi(b()), QStringLiteral(" = 20"));
    EXPECT_EQ(storia()->numeroPassi(), 2);

    // A fixed size, so the saved picture comes out the same each run.
    finestra->resize(760, 420);
    dipingi();
    QMenu* menu = finestra->menuModifica();
    // The menu is placed under its entry in the menu bar, and processEvents lets it show before
    // the grab.
    const QPoint sotto = finestra->menuBar()->actionGeometry(menu->menuAction()).bottomLeft();
    menu->popup(finestra->menuBar()->mapToGlobal(sotto));
    QCoreApplication::processEvents();
    EXPECT_TRUE(finestra->azioneAnnulla()->isEnabled());
    EXPECT_FALSE(finestra->azioneRipeti()->isEnabled());

    QImage immagine = finestra->grab().toImage();
    QPainter pittore(&immagine);
    // The menu's own grab is drawn at its position mapped into the window's coordinates.
    pittore.drawPixmap(finestra->mapFromGlobal(menu->pos()), menu->grab());
    pittore.end();
    // Saved as menu_modifica.png in the test program's directory.
    immagine.save(QCoreApplication::applicationDirPath() + QStringLiteral("/menu_modifica.png"));
    menu->close();
}

} // namespace
