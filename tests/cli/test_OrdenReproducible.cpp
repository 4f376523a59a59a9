// SPDX-License-Identifier: GPL-3.0-or-later
// A package build that makes PDFs gives the same bytes every time: with SOURCE_DATE_EPOCH set,
// the printed page and the template carry that date, not the clock's.
#include <gtest/gtest.h>

#include <QGuiApplication>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "Ejecuta.h"
#include "drawing/PaginaPdf.h"

namespace fs = std::filesystem;

namespace {

struct TEpoca {
    explicit TEpoca(const char* valor) { ::setenv("SOURCE_DATE_EPOCH", valor, 1); }
    ~TEpoca() { ::unsetenv("SOURCE_DATE_EPOCH"); }
};

class Reproducible : public ConCarpeta {
protected:
    Reproducible() : ConCarpeta("orvanto-reproducible") {}
};

TEST_F(Reproducible, ThePdfsTakeTheirDateFromSourceDateEpoch) {
    const TEpoca epoca("1700000000");  // 2023-11-14 22:13:20 UTC
    for (const std::string opcion : {"--pdf", "--plantilla"}) {
        const fs::path pdf = carpeta / "a.pdf";
        ASSERT_EQ(Ejecuta({opcion, pdf.string()}).estado, 0) << opcion;
        const std::string bytes = Lee(pdf);
        EXPECT_NE(bytes.find("/CreationDate (D:20231114221320Z)"), std::string::npos) << opcion;
        EXPECT_TRUE(PdfCompleto(bytes)) << opcion;
    }
}

TEST_F(Reproducible, TheDateKeepsItsLengthInAnyShape) {
    const TEpoca epoca("1700000000");
    struct {
        std::string antes, despues;
    } casos[] = {
        {"/CreationDate (D:20261225043500Z)", "/CreationDate (D:20231114221320Z)"},
        {"/CreationDate (D:20261225053500+01'00')", "/CreationDate (D:20231114221320+00'00')"},
        // a shape it does not know is left alone
        {"/CreationDate (D:2026)", "/CreationDate (D:2026)"},
    };
    for (const auto& c : casos) {
        std::string pdf = "%PDF-1.4\n" + c.antes + "\n%%EOF";
        FijaFechaPdf(pdf);
        EXPECT_EQ(pdf, "%PDF-1.4\n" + c.despues + "\n%%EOF");
    }
}

TEST_F(Reproducible, WithoutItOrWithNonsenseTheDateIsLeftAsItIs) {
    const std::string original = "/CreationDate (D:20261225043500Z)";
    std::string sin = original;
    ::unsetenv("SOURCE_DATE_EPOCH");
    FijaFechaPdf(sin);
    EXPECT_EQ(sin, original);
    for (const char* malo : {"", "abc", "-5", "12x", "99999999999999999999"}) {
        const TEpoca epoca(malo);
        std::string pdf = original;
        FijaFechaPdf(pdf);
        EXPECT_EQ(pdf, original) << malo;
    }
}
}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
