/*
 * Right-clicking a number panel opens the context menu, and its new-drawing entry adds a Disegno2D
 * as the page's last control. The drawing gets the same parent as the clicked panel and a
 * placeholder child of its own. After layout the drawing is at least its default width and taller
 * than its default height.
 */
#include "FinestraDiProva.h"

#include "app/TPopUpMenu_1.h"
#include "graphics/Disegno2D.h"
#include "operators/nomeVar.h"

#include <QAction>

using DisegnoInFinestra = FinestraDiProva;

TEST_F(DisegnoInFinestra, TheContextMenuMakesADrawingWithANameToDropOn)
{
    VeskPanel* pannello = nullptr;
    numeroInUnPannello(QStringLiteral("1"), &pannello);
    clicca(pannello, QPoint(0, 0), Qt::RightButton);
    QAction* voce = finestra->menuContestuale()->voce(TPopUpMenu_1::NuovoDisegno);
    ASSERT_NE(voce, nullptr);
    EXPECT_EQ(voce->text(), QStringLiteral("&Disegno 2D"));
    voce->trigger();

    auto* disegno = qobject_cast<Disegno2D*>(pagina()->controlli().last());
    ASSERT_NE(disegno, nullptr);
    EXPECT_EQ(disegno->padre(), pannello->padre());
    ASSERT_NE(disegno->segnaposto(), nullptr);
    EXPECT_EQ(disegno->segnaposto()->padre(), disegno);
    impagina();
    EXPECT_GE(disegno->Width(), Disegno2D::larghezzaPredefinita);
    EXPECT_GT(disegno->Height(), Disegno2D::altezzaPredefinita);
}
