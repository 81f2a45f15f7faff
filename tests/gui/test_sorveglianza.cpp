/*
 * Checks that a modal dialog nobody answers is closed by SorveglianzaModale, so exec returns, and
 * that it counts as a nonfatal test failure.
 */
#include "SorveglianzaModale.h"

#include <QMessageBox>
#include <gtest/gtest-spi.h>

namespace {

void apriUnDialogoCheNessunoChiude()
{
    SorveglianzaModale sorveglianza(20);
    QMessageBox box;
    box.setText(QStringLiteral("inatteso"));
    box.exec();
}

TEST(Sorveglianza, ADialogNobodyExpectedIsClosedAndFailsTheTest)
{
    EXPECT_NONFATAL_FAILURE(apriUnDialogoCheNessunoChiude(), "a modal window was left open");
}

} // namespace
