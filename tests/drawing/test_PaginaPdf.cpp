// SPDX-License-Identifier: GPL-3.0-or-later
#include <QPageSize>
#include <QPrinter>

#include <cstdlib>
#include <string>

#include "Ayuda.h"
#include "data/Escritura.h"
#include "drawing/PaginaPdf.h"
#include "RegistroPruebaDibujo.h"

namespace {

class PaginaPdf : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaDatos();
        TParametrosReloj p;
        ASSERT_TRUE(CalculaReloj(p));
    }
    static void Prepara(QPrinter& impresora) {
        impresora.setOutputFormat(QPrinter::PdfFormat);
        impresora.setResolution(300);
        impresora.setPageSize(QPageSize(QPageSize::A4));
        impresora.setFullPage(true);
        impresora.setOutputFileName(QStringLiteral("/no-hay/propio.pdf"));
    }
    static std::string Pagina() {
        QPrinter impresora(QPrinter::HighResolution);
        Prepara(impresora);
        TDispositivos d;
        d.impresora = &impresora;
        std::string bytes;
        EXPECT_TRUE(ImprimePdfEnMemoria(impresora, [&] { return DibujaReloj("impresora", d); }, "p.pdf", bytes));
        return bytes;
    }
};

// The page never touches a disk: with no usable temporary folder it is still made whole, and
// the printer keeps the file name it had.
TEST_F(PaginaPdf, IsMadeInMemoryWhole) {
    const char* previo = std::getenv("TMPDIR");
    const std::string guardado = previo ? previo : "";
    setenv("TMPDIR", "/dev/null/no-hay", 1);
    QPrinter impresora(QPrinter::HighResolution);
    Prepara(impresora);
    TDispositivos d;
    d.impresora = &impresora;
    std::string bytes;
    const bool hecho = ImprimePdfEnMemoria(impresora, [&] { return DibujaReloj("impresora", d); }, "p.pdf", bytes);
    if (previo) setenv("TMPDIR", guardado.c_str(), 1); else unsetenv("TMPDIR");
    ASSERT_TRUE(hecho);
    EXPECT_TRUE(PdfCompleto(bytes));
    EXPECT_GT(bytes.size(), 20000u);
    EXPECT_EQ(impresora.outputFileName(), QStringLiteral("/no-hay/propio.pdf"));
}

TEST_F(PaginaPdf, ARefusedDrawingOrAnEmptyPageIsNotAPage) {
    QPrinter impresora(QPrinter::HighResolution);
    Prepara(impresora);
    std::string bytes = "previo";
    EXPECT_FALSE(ImprimePdfEnMemoria(impresora, [] { return false; }, "p.pdf", bytes));
    // Nothing drawn at all: no PDF came out, and that is an error naming the file.
    try {
        ImprimePdfEnMemoria(impresora, [] { return true; }, "vacio.pdf", bytes);
        ADD_FAILURE() << "an empty page was taken for a PDF file";
    } catch (const EErrorES& e) {
        EXPECT_NE(std::string(e.what()).find("vacio.pdf"), std::string::npos) << e.what();
    }
    EXPECT_EQ(impresora.outputFileName(), QStringLiteral("/no-hay/propio.pdf"));
}

// What a full disk leaves: the file cut anywhere, or a block lost in the middle, is not whole.
TEST_F(PaginaPdf, ACutOrHoledFileIsNotComplete) {
    const std::string pdf = Pagina();
    ASSERT_TRUE(PdfCompleto(pdf));
    EXPECT_TRUE(PdfCompleto(pdf + "\n"));
    for (std::size_t largo : {std::size_t(0), std::size_t(9), std::size_t(4096), std::size_t(32768), pdf.size() / 2,
                              pdf.size() - 30, pdf.size() - 7, pdf.size() - 3}) {
        EXPECT_FALSE(PdfCompleto(pdf.substr(0, largo))) << largo;
    }
    // A block missing in the middle, even with the end intact.
    for (std::size_t donde : {std::size_t(100), pdf.size() / 3, pdf.size() - 400}) {
        std::string agujero = pdf;
        agujero.erase(donde, 512);
        EXPECT_FALSE(PdfCompleto(agujero)) << donde;
    }
    EXPECT_FALSE(PdfCompleto("%PDF-1.4\nxref\n0 1\n0000000000 65535 f \ntrailer\nstartxref\n99999999999999999999\n%%EOF"));
}

}  // namespace
