// vesk-cli: recalculate, query, render and convert documents without a display.
#include "Comandi.h"

#include "platform/ScritturaSicura.h"
#include "stream/ClassiDocumento.h"

#include <QGuiApplication>
#include <QHash>
#include <cstdio>

namespace {

// Printed on err whenever the result is 2, whether a command rejected its arguments or the command
// name was missing or unknown.
const char* const uso =
    "usage: vesk-cli COMMAND ...\n"
    "  results FILE                        result of every panel: name, symbol, result text\n"
    "  eval FILE PANEL [SYMBOL=NUMBER ...] value of a panel for the given real variables\n"
    "  render FILE OUT.png [--zoom PCT]    the page as the window draws it, PCT 10 to 1000\n"
    "  pdf FILE OUT.pdf                    the page through the printing path\n"
    "  text FILE                           the document in readable text form\n"
    "  binary TEXTFILE OUT                 the text form back to a document\n"
    "  samples FILE GRAPH                  the points a graph's curve is drawn through, as CSV\n"
    "  import TEXT OUT.vsk                 a worksheet from lines \"name = expression  # description\"\n"
    "  formulas FILE                       every formula as such a line\n"
    "  profile FILE CAM [--step DEG] [--dxf OUT.dxf] [--cutter RADIUS]\n"
    "                                      a cam's profile over the whole turn, as CSV (and DXF)\n"
    "  table FILE PANEL                    a table of values as CSV\n";

// Standard error carries the program's own messages only; the toolkit's chatter about its
// environment would get in the way of scripts.
void soloMessaggiGravi(QtMsgType tipo, const QMessageLogContext&, const QString& messaggio)
{
    // Debug, info and warning messages are dropped; only critical and fatal ones reach standard
    // error.
    if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
        std::fprintf(stderr, "%s\n", qPrintable(messaggio));
}

} // namespace

int main(int argc, char** argv)
{
    // The program never needs a display, whatever the environment says.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before the application object exists, so messages from its start-up are filtered
    // as well.
    qInstallMessageHandler(soloMessaggiGravi);
    sopravviviAlLimiteDiDimensione();
    QGuiApplication app(argc, argv);
    // Document classes are registered before dispatch, so commands that load or write documents
    // find them.
    registraClassiDocumento();
    QTextStream out(stdout);
    QTextStream err(stderr);
    UsciteCli io { out, err };

    // The program name is dropped; the first remaining word picks the command and the rest become
    // its arguments.
    const QStringList argomenti = QGuiApplication::arguments().mid(1);
    using Comando = int (*)(const QStringList&, UsciteCli);
    // Built once; value with a nullptr default turns an unknown name into no command.
    static const QHash<QString, Comando> comandi = {
        { QStringLiteral("results"), comandoResults }, { QStringLiteral("eval"), comandoEval },
        { QStringLiteral("render"), comandoRender },   { QStringLiteral("pdf"), comandoPdf },
        { QStringLiteral("text"), comandoText },       { QStringLiteral("binary"), comandoBinary },
        { QStringLiteral("samples"), comandoSamples }, { QStringLiteral("import"), comandoImport },
        { QStringLiteral("formulas"), comandoFormulas }, { QStringLiteral("profile"), comandoProfile },
        { QStringLiteral("table"), comandoTable },
    };
    const Comando comando = argomenti.isEmpty() ? nullptr : comandi.value(argomenti.first(), nullptr);
    // No command, or an unknown one, is treated as wrong usage and gets status 2 without running
    // anything.
    const int esito = comando ? comando(argomenti.mid(1), io) : 2;
    if (esito == 2) {
        // The same usage text follows a command's own 2, for example import given a single
        // argument.
        err << uso;
        err.flush();
    }
    return esito;
}
