/*
 * Implements the command-line subcommands. Each takes its argument list and the UsciteCli out/err
 * streams, and returns an exit status. A typical command reads a file, loads it into a
 * TPannelloEsterno page and either recalculates its computed sets or runs a full page cycle. It
 * then finds a panel by component key or by symbol, and prints its result on out or writes an
 * encoded file through scriviFileSicuro. Every message goes to err, and calculation errors raised
 * after loading are forwarded there by a signal connection made in caricaDocumentoDi.
 */
#include "Comandi.h"

#include "TestoValore.h"
#include "unita/LetturaUnita.h"
#include "values/UnitaMostrata.h"

#include "formulas/TRisultatoGrafico.h"
#include "formulas/TabellaValoriCsv.h"
#include "formulas/tabellaValori.h"
#include "mechanics/EsportaProfilo.h"
#include "mechanics/TCamma.h"
#include "model/DisegnoPagina.h"
#include "model/ErroreStream.h"
#include "model/RisultatoAggiornabile.h"
#include "model/ScalaPagina.h"
#include "model/TNome.h"
#include "model/TPannelloEsterno.h"
#include "model/Testo.h"
#include "platform/Canvas.h"
#include "platform/ScritturaSicura.h"
#include "stream/Documento.h"
#include "stream/FormaTesto.h"
#include "values/FunzioniValore.h"
#include "values/IntervalloConUnita.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QFileInfo>
#include <QPdfWriter>
#include <cmath>
#include <memory>
#include <optional>

namespace {

// Exit statuses shared by every command: success, a failure already reported on err, and malformed
// arguments.
constexpr int esitoFatto = 0;
constexpr int esitoFallito = 1;
constexpr int esitoUso = 2;

// Used when encoding in memory fails before anything reaches disk, so the user sees the same kind
// of message as a failed write.
int scritturaFallita(const QString& nome, UsciteCli io)
{
    io.err << QStringLiteral("Cannot write file %1").arg(nome) << Qt::endl;
    return esitoFallito;
}

// Reads the whole file. An empty file gives an empty array, not nullopt; nullopt comes only after
// the open failure has been reported.
std::optional<QByteArray> leggiFile(const QString& nome, UsciteCli io)
{
    QFile file(nome);
    if (!file.open(QIODevice::ReadOnly)) {
        io.err << QStringLiteral("Cannot open file %1").arg(nome) << Qt::endl;
        return std::nullopt;
    }
    return file.readAll();
}

// scriviFileSicuro signals success with an empty string; any other text is its own message and is
// printed as is.
int scriviFile(const QString& nome, const QByteArray& dati, UsciteCli io)
{
    const QString errore = scriviFileSicuro(nome, dati);
    if (errore.isEmpty())
        return esitoFatto;
    io.err << errore << Qt::endl;
    return esitoFallito;
}

// A page holding the document as read; none, after the reader's message, when it refuses it.
std::unique_ptr<TPannelloEsterno> paginaLetta(const QByteArray& dati, UsciteCli io)
{
    auto pagina = std::make_unique<TPannelloEsterno>();
    pagina->setAllineaVerticale(true);
    try {
        // The reader refuses a document by throwing ErroreStream. Any other exception is not
        // caught here and leaves the command.
        caricaDocumento(dati, pagina.get());
    } catch (const ErroreStream& errore) {
        io.err << errore.messaggio() << Qt::endl;
        return nullptr;
    }
    return pagina;
}

// A page holding the document as read, whose calculation errors go to err.
std::unique_ptr<TPannelloEsterno> caricaDocumentoDi(const QString& nome, UsciteCli io)
{
    const std::optional<QByteArray> dati = leggiFile(nome, io);
    if (!dati)
        return nullptr;
    auto pagina = paginaLetta(*dati, io);
    if (!pagina)
        return nullptr;
    // Connected only after a successful read, so each error raised later by recalculation or the
    // page cycle is printed on a line of its own.
    QObject::connect(pagina.get(), &TPannelloEsterno::erroreCalcolo,
                     [io](const QString& messaggio) { io.err << messaggio << Qt::endl; });
    return pagina;
}

// The document with every computed set recalculated; nothing is measured or placed.
std::unique_ptr<TPannelloEsterno> caricaECalcola(const QString& nome, UsciteCli io)
{
    auto pagina = caricaDocumentoDi(nome, io);
    if (pagina)
        pagina->ricalcolaInsiemi();
    return pagina;
}

// The document after one page cycle (recalculated, measured, placed), for drawing it.
std::unique_ptr<TPannelloEsterno> caricaEImpagina(const QString& nome, UsciteCli io, int zoom = 100)
{
    auto pagina = caricaDocumentoDi(nome, io);
    if (!pagina)
        return nullptr;
    // The same zoom is applied to both axes; 100 is the default used by pdf and by render without
    // --zoom.
    pagina->impostaScala(zoom, zoom);
    // A 1×1 image only gives Canvas a paint target so cicloPagina can measure and place. None of
    // its pixels are used.
    QImage misura(1, 1, QImage::Format_RGB32);
    Canvas canvas(&misura);
    pagina->cicloPagina(canvas);
    return pagina;
}

// The symbol of a panel whose name is a TNome, otherwise an empty string.
QString simbolo(const VeskPanel* pannello)
{
    auto* nome = qobject_cast<TNome*>(pannello->nome());
    return nome ? nome->simbolo() : QString();
}

// A component key is tried first, then the first panel whose symbol matches. If "a" is both one
// panel's key and another panel's symbol, the panel with the key is returned.
VeskPanel* trovaPannello(TPannelloEsterno* pagina, const QString& chiave)
{
    if (auto* p = qobject_cast<VeskPanel*>(pagina->cercaComponente(chiave)))
        return p;
    for (Componente* c : pagina->componenti()) {
        auto* p = qobject_cast<VeskPanel*>(c);
        if (p && simbolo(p) == chiave)
            return p;
    }
    return nullptr;
}

} // namespace

// Prints one tab-separated line per panel whose result is a Testo: name, symbol and shown text.
// Panels with any other result are skipped.
int comandoResults(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 1)
        return esitoUso;
    const auto pagina = caricaECalcola(argomenti.at(0), io);
    if (!pagina)
        return esitoFallito;
    for (Componente* c : pagina->componenti()) {
        auto* pannello = qobject_cast<VeskPanel*>(c);
        auto* risultato = pannello ? qobject_cast<Testo*>(pannello->GetOBJrisultato()) : nullptr;
        if (!risultato)
            continue;
        // A panel without a TNome name still gets an empty symbol column, so the columns stay
        // aligned.
        io.out << pannello->Name() << u'\t' << simbolo(pannello) << u'\t' << risultato->s();
        // An "err" comes with its reason, in a column of its own.
        if (RisultatoAggiornabile* r = risultato->risultatoAggiornabile(); r && !r->motivoErrore().isEmpty())
            io.out << u'\t' << r->motivoErrore();
        io.out << u'\n';
    }
    io.out.flush();
    return esitoFatto;
}

// Expects FILE PANEL, then any mix of SYMBOL=NUMBER and --unit UNIT. Arguments are checked before
// the file is loaded.
int comandoEval(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() < 2 || argomenti.at(1).isEmpty())
        return esitoUso;
    QHash<QString, double> assegnati;
    const UnitaMostrata* unita = nullptr;
    for (int i = 2; i < argomenti.size(); ++i) {
        const QString& a = argomenti.at(i);
        if (a == u"--unit") {
            // Past the end of the list, value() yields an empty QString rather than failing, so a
            // trailing --unit still reaches leggiUnita.
            const UnitaLetta letta = leggiUnita(argomenti.value(++i));
            if (!letta.unita) {
                io.err << letta.errore << Qt::endl;
                return esitoUso;
            }
            unita = letta.unita;
            continue;
        }
        // uguale ≤ 0 rejects both a missing '=' (-1) and an empty symbol ("=3" gives 0). For
        // "x=2.5" uguale is 1, the symbol is "x" and the number "2.5". A repeated symbol keeps its
        // last value.
        const qsizetype uguale = a.indexOf(u'=');
        double x = 0;
        if (uguale <= 0 || !testoInNumero(a.mid(uguale + 1), x)) {
            io.err << QStringLiteral("Not SYMBOL=NUMBER: %1").arg(a) << Qt::endl;
            return esitoUso;
        }
        assegnati.insert(a.left(uguale), x);
    }
    const auto pagina = caricaECalcola(argomenti.at(0), io);
    if (!pagina)
        return esitoFallito;
    VeskPanel* pannello = trovaPannello(pagina.get(), argomenti.at(1));
    if (!pannello) {
        io.err << QStringLiteral("No panel named %1").arg(argomenti.at(1)) << Qt::endl;
        return esitoFallito;
    }
    listaParametri parametri = pannello->parametri();
    // Each formula parameter first gets its domain bounds. Parameters with no value given take
    // their minimum. take() removes used entries, so whatever remains was never matched.
    for (int i = 0; i < parametri.numero(); ++i) {
        parametroAttuale& p = parametri.voce(i);
        if (!p.formula)
            continue;
        p.formula->estremiDominio(p.minimo, p.massimo);
        const QString s = simbolo(p.formula);
        // A plain number for a variable whose interval has a unit is read in that unit, as a call reads it.
        p.valore = assegnati.contains(s) ? argomentoNellIntervallo(p.minimo, Valore(assegnati.take(s)), s) : p.minimo;
    }
    // A value for a symbol the panel does not depend on is a typing error, not something to ignore.
    if (!assegnati.isEmpty()) {
        // Sorted so the message lists the unknown symbols in a stable order.
        QStringList ignoti = assegnati.keys();
        ignoti.sort();
        io.err << QStringLiteral("%1 has no parameter named %2").arg(argomenti.at(1), ignoti.join(QStringLiteral(", ")))
               << Qt::endl;
        return esitoFallito;
    }
    Valore risultato;
    try {
        // A panel with no parameters is evaluated with a null list rather than an empty one.
        pannello->valore(parametri.vuota() ? nullptr : &parametri, risultato);
    } catch (const std::exception& errore) {
        io.err << QString::fromUtf8(errore.what()) << Qt::endl;
        return esitoFallito;
    }
    // The requested unit is checked only after evaluation, because the result's dimension is not
    // known before it.
    if (unita && !(risultato.isGrandezza() && unita->dimensione().compatibile(risultato.dimensione()))) {
        io.err << QStringLiteral("%1 is not of the dimension of the result %2").arg(unita->testo(), testoPerScript(risultato))
               << Qt::endl;
        return esitoFallito;
    }
    // With no --unit, unita is null and the result is written in its own form.
    io.out << testoPerScript(risultato, unita) << u'\n';
    io.out.flush();
    return esitoFatto;
}

int comandoRender(const QStringList& argomenti, UsciteCli io)
{
    int zoom = 100;
    QStringList file;
    // --zoom may appear anywhere. Every other argument counts as a file name, and exactly two are
    // needed: input, then PNG output.
    for (int i = 0; i < argomenti.size(); ++i) {
        if (argomenti.at(i) == u"--zoom") {
            bool ok = false;
            zoom = argomenti.value(++i).toInt(&ok);
            // A zoom that zoomNeiLimiti would change is out of range and is refused, not silently
            // adjusted. A missing or non-numeric value fails toInt.
            if (!ok || zoom != zoomNeiLimiti(zoom))
                return esitoUso;
        } else {
            file << argomenti.at(i);
        }
    }
    if (file.size() != 2)
        return esitoUso;
    const auto pagina = caricaEImpagina(file.at(0), io, zoom);
    if (!pagina)
        return esitoFallito;
    // Checked before anything is allocated: a long worksheet at a high zoom would otherwise ask
    // for gigabytes, or reach the picture format's own bound and fail as an unwritable file.
    const QSize dimensione = pagina->estensioneDisegno();
    // Limits: 1,000,000 pixels a side and 2^30 = 1,073,741,824 bytes at four bytes a pixel.
    // 16000×16000 needs 1,024,000,000 bytes and passes; 20000×15000 needs 1,200,000,000 and is
    // refused. The width is widened to qint64 before multiplying.
    constexpr qint64 latoMassimo = 1'000'000;
    constexpr qint64 byteMassimi = qint64(1) << 30;
    if (dimensione.width() > latoMassimo || dimensione.height() > latoMassimo
        || qint64(dimensione.width()) * dimensione.height() * 4 > byteMassimi) {
        io.err << QStringLiteral("The page is too large for an image: %1 x %2 pixels (at most 1 GB of pixels)")
                      .arg(dimensione.width())
                      .arg(dimensione.height())
               << Qt::endl;
        return esitoFallito;
    }
    // The PNG is encoded into memory first, so scriviFile receives the finished bytes in one call.
    const QImage immagine = immagineDellaPagina(pagina.get());
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!immagine.save(&buffer, "PNG"))
        return scritturaFallita(file.at(1), io);
    return scriviFile(file.at(1), png, io);
}

// Expects input and output paths. The page is laid out at the default zoom of 100.
int comandoPdf(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 2)
        return esitoUso;
    const auto pagina = caricaEImpagina(argomenti.at(0), io);
    if (!pagina)
        return esitoFallito;
    // The sheets are made in memory and reach the disk through the same checked writer as a
    // document, so a failed export leaves no half-written file in place of an older one.
    QByteArray documentoPdf;
    {
        // The enclosing block ends the writer and the buffer before documentoPdf is passed to
        // scriviFile.
        QBuffer buffer(&documentoPdf);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // 600 dpi on A4, with margins of 15 mm left and right and 20 mm top and bottom.
        pdf.setResolution(600);
        pdf.setPageSize(QPageSize(QPageSize::A4));
        pdf.setPageMargins(QMarginsF(15, 20, 15, 20), QPageLayout::Millimeter);
        try {
            // The title is the input's base name up to its first dot: "calc/ruota.vsk" gives
            // "ruota", and "a.b.vsk" gives "a".
            stampaPagina(pagina.get(), pdf, QFileInfo(argomenti.at(0)).baseName());
        } catch (const ErroreStream&) {
            return scritturaFallita(argomenti.at(1), io);
        }
    }
    return scriviFile(argomenti.at(1), documentoPdf, io);
}

// Writes the text form of a stored document on out.
int comandoText(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 1)
        return esitoUso;
    const std::optional<QByteArray> dati = leggiFile(argomenti.at(0), io);
    if (!dati)
        return esitoFallito;
    // The text form alone would turn a file the reader refuses into text as well; what
    // cannot be opened is refused here too, with the reader's own message.
    if (!paginaLetta(*dati, io))
        return esitoFallito;
    try {
        // The text form is produced from the raw bytes, not from the page loaded above.
        io.out << documentoInTesto(*dati);
    } catch (const ErroreStream& errore) {
        io.err << errore.messaggio() << Qt::endl;
        return esitoFallito;
    }
    io.out.flush();
    return esitoFatto;
}

// The reverse of text: reads the file as UTF-8 text, converts it to a stored document and writes
// that through the checked writer. Conversion refusals arrive as ErroreStream.
int comandoBinary(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 2)
        return esitoUso;
    const std::optional<QByteArray> dati = leggiFile(argomenti.at(0), io);
    if (!dati)
        return esitoFallito;
    try {
        const QByteArray documento = testoInDocumento(QString::fromUtf8(*dati));
        return scriviFile(argomenti.at(1), documento, io);
    } catch (const ErroreStream& errore) {
        io.err << errore.messaggio() << Qt::endl;
        return esitoFallito;
    }
}

// Prints a graph's sampled points as CSV. The header is written even when no point follows.
int comandoSamples(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 2)
        return esitoUso;
    const auto pagina = caricaECalcola(argomenti.at(0), io);
    if (!pagina)
        return esitoFallito;
    VeskPanel* pannello = trovaPannello(pagina.get(), argomenti.at(1));
    auto* diagramma = pannello ? qobject_cast<TRisultatoGrafico*>(pannello->GetOBJrisultato()) : nullptr;
    if (!diagramma) {
        io.err << QStringLiteral("No graph named %1").arg(argomenti.at(1)) << Qt::endl;
        return esitoFallito;
    }
    // The points the curve passes through; a graph without a function of one variable has none.
    io.out << "x,y\n";
    for (const CampioneGrafico& c : diagramma->campioni()) {
        // Only samples marked as drawn are printed. %.17g keeps enough digits for each double to
        // be read back exactly.
        if (c.disegnato)
            io.out << QString::asprintf("%.17g,%.17g\n", c.x, c.y);
    }
    io.out.flush();
    return esitoFatto;
}

namespace {


// The number after an option, when it is one and finite.
std::optional<double> numeroOpzione(const QStringList& argomenti, qsizetype& i)
{
    // The index moves onto the value whenever one exists, even if it then fails to parse. NaN and
    // infinities are refused.
    if (i + 1 >= argomenti.size())
        return std::nullopt;
    bool ok = false;
    const double v = argomenti.at(++i).toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace

// Expects FILE CAM, then optional --step DEGREES, --cutter RADIUS and --dxf PATH. An unknown
// option, or --dxf as the last argument, is a usage error.
int comandoProfile(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() < 2)
        return esitoUso;
    double passo = passoProfiloPredefinito;
    std::optional<double> utensile;
    QString dxf;
    for (qsizetype i = 2; i < argomenti.size(); ++i) {
        const QString& opzione = argomenti.at(i);
        if (opzione == u"--step") {
            const std::optional<double> v = numeroOpzione(argomenti, i);
            // A step for which numeroAngoli gives no angles is refused with the accepted range.
            if (!v || numeroAngoli(*v) == 0) {
                io.err << "--step takes a number of degrees from 0.001 to 360" << Qt::endl;
                return esitoUso;
            }
            passo = *v;
        } else if (opzione == u"--cutter") {
            // Giving a radius both sets the cutter and switches both output formats to the cutter
            // form through conUtensile.
            utensile = numeroOpzione(argomenti, i);
            if (!utensile || *utensile <= 0) {
                io.err << "--cutter takes a positive radius" << Qt::endl;
                return esitoUso;
            }
        } else if (opzione == u"--dxf" && i + 1 < argomenti.size()) {
            dxf = argomenti.at(++i);
        } else {
            return esitoUso;
        }
    }
    const auto pagina = caricaECalcola(argomenti.at(0), io);
    if (!pagina)
        return esitoFallito;
    auto* camma = qobject_cast<TCamma*>(trovaPannello(pagina.get(), argomenti.at(1)));
    if (!camma) {
        io.err << QStringLiteral("No cam named %1").arg(argomenti.at(1)) << Qt::endl;
        return esitoFallito;
    }
    const ProfiloEsportato esito = profiloDaEsportare(*camma, passo, utensile);
    if (!esito.profilo) {
        io.err << esito.errore << Qt::endl;
        return esitoFallito;
    }
    // Warnings are printed but do not change the exit status.
    for (const QString& avviso : esito.avvisi)
        io.err << avviso << Qt::endl;
    const bool conUtensile = utensile.has_value();
    // The DXF is written before the CSV is printed, so a failed DXF write returns before anything
    // reaches out.
    if (!dxf.isEmpty()) {
        QString errore;
        const std::optional<QByteArray> dati = fileProfilo(*esito.profilo, FormatoProfilo::dxf, conUtensile, &errore);
        if (!dati) {
            io.err << errore << Qt::endl;
            return esitoFallito;
        }
        if (const int e = scriviFile(dxf, *dati, io); e != esitoFatto)
            return e;
    }
    // The CSV goes to out whether or not a DXF was requested, decoded as Latin-1.
    io.out << QString::fromLatin1(*fileProfilo(*esito.profilo, FormatoProfilo::csv, conUtensile, nullptr));
    io.out.flush();
    return esitoFatto;
}

// Prints a table of values as CSV, decoded from UTF-8. A panel that is not a tabellaValori is
// reported like a missing one.
int comandoTable(const QStringList& argomenti, UsciteCli io)
{
    if (argomenti.size() != 2)
        return esitoUso;
    const auto pagina = caricaECalcola(argomenti.at(0), io);
    if (!pagina)
        return esitoFallito;
    auto* tabella = qobject_cast<tabellaValori*>(trovaPannello(pagina.get(), argomenti.at(1)));
    if (!tabella) {
        io.err << QStringLiteral("No table of values named %1").arg(argomenti.at(1)) << Qt::endl;
        return esitoFallito;
    }
    QString errore;
    const std::optional<QByteArray> csv = tabellaValoriCsv(*tabella, &errore);
    if (!csv) {
        io.err << errore << Qt::endl;
        return esitoFallito;
    }
    io.out << QString::fromUtf8(*csv);
    io.out.flush();
    return esitoFatto;
}
