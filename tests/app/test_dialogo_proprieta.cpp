/*
 * Tests for the properties dialog TInputForm filled as the context menu fills it: the title comes
 * from intestazione and the name, index and description fields fill Edit1 to Edit3. Return in the
 * name or index box accepts and copies all three boxes back into the fields; Return or Enter in
 * the description box does nothing. Escape and the Button2 button reject and leave the fields
 * unchanged. QDialog::open shows the dialog without blocking, so each test drives it with
 * simulated keys and clicks.
 */
#include "StampaQt.h"

#include "app/TInputForm.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A dialog filled as the context menu fills it, shown without blocking.
struct Dialogo : ::testing::Test {
    TInputForm dialogo;
    // open() returns at once, leaving the dialog visible for the keys sent by each test.
    Dialogo()
    {
        dialogo.intestazione = QStringLiteral("descrizione variabile");
        dialogo.nome = QStringLiteral("x");
        dialogo.indice = QStringLiteral("1");
        dialogo.descrizione = QStringLiteral("corsa");
        dialogo.open();
    }
    void scrivi(const char* nome, const char* indice, const char* descrizione)
    {
        dialogo.Edit1->setText(QString::fromUtf8(nome));
        dialogo.Edit2->setText(QString::fromUtf8(indice));
        dialogo.Edit3->setText(QString::fromUtf8(descrizione));
    }
};

TEST_F(Dialogo, ShowsTheExchangeFields)
{
    EXPECT_EQ(dialogo.windowTitle(), QStringLiteral("descrizione variabile"));
    EXPECT_EQ(dialogo.Edit1->text(), QStringLiteral("x"));
    EXPECT_EQ(dialogo.Edit2->text(), QStringLiteral("1"));
    EXPECT_EQ(dialogo.Edit3->text(), QStringLiteral("corsa"));
}

TEST_F(Dialogo, EnterInTheNameOrIndexBoxIsOkAndReadsAllThreeBoxes)
{
    for (QLineEdit* box : { dialogo.Edit1, dialogo.Edit2 }) {
        SCOPED_TRACE(box->objectName().toStdString());
        // Accepting hides the dialog, so it is opened again for each box.
        dialogo.open();
        scrivi("alfa", "2", "angolo");
        QTest::keyClick(box, Qt::Key_Return);
        EXPECT_FALSE(dialogo.isVisible());
        EXPECT_EQ(dialogo.result(), QDialog::Accepted);
        EXPECT_EQ(dialogo.nome, QStringLiteral("alfa"));
        EXPECT_EQ(dialogo.indice, QStringLiteral("2"));
        EXPECT_EQ(dialogo.descrizione, QStringLiteral("angolo"));
    }
}

TEST_F(Dialogo, EnterInTheDescriptionBoxDoesNothing)
{
    scrivi("alfa", "2", "angolo");
    QTest::keyClick(dialogo.Edit3, Qt::Key_Return);
    QTest::keyClick(dialogo.Edit3, Qt::Key_Enter);
    EXPECT_TRUE(dialogo.isVisible());
    // Nothing was accepted, so the field keeps the value it was filled with.
    EXPECT_EQ(dialogo.nome, QStringLiteral("x"));
    // Closes the dialog that the keys left open.
    dialogo.reject();
}

TEST_F(Dialogo, EscapeAndCancelLeaveTheFieldsAsTheyWere)
{
    scrivi("alfa", "2", "angolo");
    QTest::keyClick(dialogo.Edit1, Qt::Key_Escape);
    EXPECT_FALSE(dialogo.isVisible());
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);

    dialogo.open();
    scrivi("beta", "3", "forza");
    dialogo.Button2->click();
    EXPECT_EQ(dialogo.result(), QDialog::Rejected);
    // Cancel after a prior Escape: the fields still hold the values from the fixture.
    EXPECT_EQ(dialogo.nome, QStringLiteral("x"));
    EXPECT_EQ(dialogo.indice, QStringLiteral("1"));
    EXPECT_EQ(dialogo.descrizione, QStringLiteral("corsa"));
}

} // namespace
