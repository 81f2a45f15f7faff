#pragma once

#include "stream/ClassiDocumento.h"

#include <QGuiApplication>
#include <memory>

// What every fuzz target needs once before its first input: the offscreen application (fonts,
// the clipboard) and the document classes.
inline void avviaApplicazioneFuzz()
{
    static int argc = 1;
    static char nome[] = "fuzz";
    static char* argv[] = { nome, nullptr };
    static std::unique_ptr<QGuiApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        auto app = std::make_unique<QGuiApplication>(argc, argv);
        registraClassiDocumento();
        return app;
    }();
}
