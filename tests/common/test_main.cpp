#include "stream/ClassiDocumento.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // Tests never need a display: discovery and runs both go through the offscreen platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    registraClassiDocumento();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
