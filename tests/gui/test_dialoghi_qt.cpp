/*
 * Checks that DialoghiQt hands the caller's filter, accept mode and default suffix to a
 * QFileDialog, and returns an empty name when that dialog is cancelled. Before each call,
 * guardaECancella queues a zero-delay timer. The timer's lambda runs inside the dialog's modal
 * loop, copies the dialog's settings into the test's variables and then rejects the dialog.
 */
#include "StampaQt.h"
#include "SorveglianzaModale.h"

#include "app/DialoghiUtente.h"

#include <QFileDialog>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Looks at the file dialog while it is shown, then cancels it.
void guardaECancella(QStringList& filtri, QString& suffisso, QFileDialog::AcceptMode& modo)
{
    // A zero-delay shot fires only when an event loop runs, here the modal loop of the dialog
    // opened next, so it must be armed before each call; the lambda captures by reference, so the
    // variables must outlive that call.
    QTimer::singleShot(0, [&] {
        auto* dialogo = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        filtri = dialogo->nameFilters();
        suffisso = dialogo->defaultSuffix();
        modo = dialogo->acceptMode();
        dialogo->reject();
    });
}

TEST(DialoghiQt, FileDialogsShowTheServicesFilterAndCancellingChoosesNothing)
{
    SorveglianzaModale sorveglianza;
    QWidget finestra;
    DialoghiQt dialoghi(&finestra);
    const QString filtro = QStringLiteral("files Vesk (*.vsk)");
    QStringList filtri;
    QString suffisso;
    QFileDialog::AcceptMode modo {};

    guardaECancella(filtri, suffisso, modo);
    EXPECT_TRUE(dialoghi.scegliFileDaAprire(filtro).isEmpty());
    EXPECT_EQ(filtri, QStringList { filtro });
    EXPECT_EQ(modo, QFileDialog::AcceptOpen);

    guardaECancella(filtri, suffisso, modo);
    EXPECT_TRUE(dialoghi.scegliFileDaSalvare(filtro, QStringLiteral("vsk")).isEmpty());
    EXPECT_EQ(filtri, QStringList { filtro });
    EXPECT_EQ(modo, QFileDialog::AcceptSave);
    EXPECT_EQ(suffisso, QStringLiteral("vsk"));
}

} // namespace
