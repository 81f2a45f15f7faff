/*
 * Produces the DXF bytes by letting dxflib write a file in a temporary folder, then reading that
 * file back. scriviDisegno writes the sections in order: header, tables, blocks, entities,
 * objects, end of file. scriviPolilinea draws one closed polyline per layer from a chosen
 * coordinate of each sampled point. A failure answers no value, with the reason in errore when
 * errore is given.
 */
#include "esportazione/ProfiloDxf.h"

#include <dl_dxf.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace {

using CoordinatePunto = std::function<std::optional<QPointF>(const PuntoProfilo&)>;

void scriviPolilinea(DL_Dxf& dxf, DL_WriterA& dw, const ProfiloCamma& profilo, const char* strato,
                     const CoordinatePunto& coordinate)
{
    // The polyline's header carries its vertex count before any vertex, so a first pass counts the
    // points that have a coordinate; the second pass skips the same ones.
    int numero = 0;
    for (const PuntoProfilo& p : profilo.punti)
        numero += coordinate(p) ? 1 : 0;
    constexpr int chiusa = 1;
    // Colour 256 is BYLAYER, so the polyline takes its layer's colour.
    dxf.writePolyline(dw, DL_PolylineData(numero, 0, 0, chiusa), DL_Attributes(strato, 256, -1, "BYLAYER", 1.0));
    for (const PuntoProfilo& p : profilo.punti) {
        if (const std::optional<QPointF> q = coordinate(p))
            dxf.writeVertex(dw, DL_VertexData(q->x(), q->y(), 0, 0));
    }
    dxf.writePolylineEnd(dw);
}

void scriviDisegno(DL_Dxf& dxf, DL_WriterA& dw, const ProfiloCamma& profilo, bool conUtensile)
{
    dxf.writeHeader(dw);
    // Drawing units: millimetres.
    dw.dxfString(9, "$INSUNITS");
    dw.dxfInt(70, 4);
    dw.sectionEnd();

    dw.sectionTables();
    dxf.writeVPort(dw);
    // Each table's declared entry count matches the entries written after it; here there are three
    // line types.
    dw.tableLinetypes(3);
    dxf.writeLinetype(dw, DL_LinetypeData("BYBLOCK", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("BYLAYER", "", 0, 0, 0.0));
    dxf.writeLinetype(dw, DL_LinetypeData("CONTINUOUS", "Continuous", 0, 0, 0.0));
    dw.tableEnd();
    const std::vector<std::pair<const char*, int>> strati = { { "0", DL_Codes::black },
                                                              { stratoProfilo, DL_Codes::red },
                                                              { stratoPrimitiva, DL_Codes::green },
                                                              { stratoUtensile, DL_Codes::blue } };
    // Layer 0, the profile layer and the pitch layer are always written; the cutter layer is
    // written only when its polyline will be.
    const int numeroStrati = conUtensile ? 4 : 3;
    dw.tableLayers(numeroStrati);
    for (int i = 0; i < numeroStrati; ++i) {
        dxf.writeLayer(dw, DL_LayerData(strati[std::size_t(i)].first, 0),
                       DL_Attributes("", strati[std::size_t(i)].second, 100, "CONTINUOUS", 1.0));
    }
    dw.tableEnd();
    dw.tableStyle(1);
    dxf.writeStyle(dw, DL_StyleData("standard", 0, 2.5, 1.0, 0.0, 0, 2.5, "txt", ""));
    dw.tableEnd();
    dxf.writeView(dw);
    dxf.writeUcs(dw);
    dw.tableAppid(1);
    dxf.writeAppid(dw, "ACAD");
    dw.tableEnd();
    dxf.writeDimStyle(dw, 1, 1, 1, 1, 1);
    dxf.writeBlockRecord(dw);
    dw.tableEnd();
    dw.sectionEnd();

    dw.sectionBlocks();
    dxf.writeBlock(dw, DL_BlockData("*Model_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Model_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space");
    dxf.writeBlock(dw, DL_BlockData("*Paper_Space0", 0, 0.0, 0.0, 0.0));
    dxf.writeEndBlock(dw, "*Paper_Space0");
    dw.sectionEnd();

    dw.sectionEntities();
    scriviPolilinea(dxf, dw, profilo, stratoProfilo, [](const PuntoProfilo& p) { return std::optional(p.profilo); });
    scriviPolilinea(dxf, dw, profilo, stratoPrimitiva, [](const PuntoProfilo& p) { return std::optional(p.primitiva); });
    // The cutter's optional is passed on as is, so points with no cutter position are left out of
    // its polyline.
    if (conUtensile)
        scriviPolilinea(dxf, dw, profilo, stratoUtensile, [](const PuntoProfilo& p) { return p.utensile; });
    dw.sectionEnd();

    dxf.writeObjects(dw);
    dxf.writeObjectsEnd(dw);
    dw.dxfEOF();
}

} // namespace

std::optional<QByteArray> profiloDxf(const ProfiloCamma& profilo, bool conUtensile, QString* errore)
{
    auto fallito = [errore](const QString& motivo) -> std::optional<QByteArray> {
        if (errore)
            *errore = motivo;
        return std::nullopt;
    };
    // dxflib writes to a named file only: it writes into a private folder, and the caller puts
    // the bytes in place the way every file of the program is written.
    QTemporaryDir cartella;
    if (!cartella.isValid())
        return fallito(QStringLiteral("nessuna cartella temporanea per il DXF: %1").arg(cartella.errorString()));
    const QString percorso = cartella.filePath(QStringLiteral("profilo.dxf"));
    {
        DL_Dxf dxf;
        // encodeName turns the path into the local file-name bytes that the char-based call takes;
        // the unique_ptr owns the returned writer.
        std::unique_ptr<DL_WriterA> dw(dxf.out(QFile::encodeName(percorso).constData(), DL_Codes::AC1015));
        if (!dw)
            return fallito(QStringLiteral("il DXF non si può scrivere in %1").arg(percorso));
        scriviDisegno(dxf, *dw, profilo, conUtensile);
        dw->close();
    }
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return fallito(QStringLiteral("il DXF scritto non si rilegge: %1").arg(file.errorString()));
    return file.readAll();
}
