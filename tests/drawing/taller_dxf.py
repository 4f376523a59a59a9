#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The workshop DXF read by three other programs' readers: ezdxf (its audit), GDAL (ogrinfo)
# and LibreCAD's library (its PDF printer). Each design is also written as the real-size SVG,
# and every vertex of the DXF must lie on the same kind of line there.
# Usage: taller_dxf.py ORVANTO-CLI SOURCE-DIR
import collections
import math
import os
import re
import subprocess
import sys
import tempfile

import ezdxf

CLI, FUENTES = sys.argv[1], sys.argv[2]

# name, arguments, frame in mm
DISENOS = [
    ("example design", ["--abre", os.path.join(FUENTES, "examples/ejemplo.sol")], 1400.0, 1000.0),
    ("southern dial", ["--abre", os.path.join(FUENTES, "examples/sydney.sol")], 1400.0, 1000.0),
    ("dense default design", ["EdMes=4", "EdAltura=60", "EdAnchura=90", "EdDeclinacionUni=35", "W=1"],
     900.0, 600.0),
    ("narrow tall dial", ["EdLatitudUni=52", "EdAltura=150", "EdAnchura=40", "EdDeclinacionUni=10", "E=1"],
     400.0, 1500.0),
    ("the lines dialists add", ["EdLatitudUni=40", "CheckItalicas=1", "CheckBabilonicas=1",
                                "CheckTemporarias=1", "EdFechas=15-05,04-07", "CheckCorreccionLongitud=1"],
     1400.0, 1000.0),
]

CAPAS = {"MARCO": (192, 192, 192), "HORAS": (255, 0, 0), "FRACCIONES": (0, 0, 255), "FECHAS": (0, 0, 0),
         "TIEMPO_MEDIO": (255, 0, 255), "NUMEROS": (255, 127, 0), "ROTULOS": (0, 63, 255), "ESTILO": (0, 255, 255),
         "SUBESTILO": (128, 128, 128)}
# The SVG's stroke colours each layer's lines may have there: the screen's colours.
COLORES_SVG = {"MARCO": {"#000000"}, "HORAS": {"#ff0000"}, "FRACCIONES": {"#0000ff"}, "FECHAS": {"#000000"},
               "TIEMPO_MEDIO": {"#ff0000", "#0000ff"}, "ESTILO": {"#000000"}, "SUBESTILO": {"#000000"}}
# Their own layers, only in the files of designs that draw them.
CAPAS_PROPIAS = {"ITALICAS": (0, 140, 0), "BABILONICAS": (160, 0, 160), "TEMPORARIAS": (200, 100, 0),
                 "FECHAS_PROPIAS": (0, 120, 140)}
COLORES_SVG.update({"ITALICAS": {"#008c00"}, "BABILONICAS": {"#a000a0"}, "TEMPORARIAS": {"#c86400"},
                    "FECHAS_PROPIAS": {"#00788c"}})
TOLERANCIA_SVG = 0.05
TOLERANCIA_MARCO = 0.1

fallos = []


def falla(diseno, texto):
    fallos.append(f"{diseno}: {texto}")


class Rejilla:
    """Segments by the 2 mm cells they cross, for nearest-segment questions."""

    def __init__(self, lado=2.0):
        self.lado = lado
        self.celdas = collections.defaultdict(list)

    def anade(self, a, b, dato):
        l = self.lado
        x0, x1 = sorted((a[0], b[0]))
        y0, y1 = sorted((a[1], b[1]))
        for i in range(int(math.floor(x0 / l)), int(math.floor(x1 / l)) + 1):
            for j in range(int(math.floor(y0 / l)), int(math.floor(y1 / l)) + 1):
                self.celdas[(i, j)].append((a, b, dato))

    def distancia(self, p, acepta):
        i, j = int(math.floor(p[0] / self.lado)), int(math.floor(p[1] / self.lado))
        mejor = math.inf
        for di in (-1, 0, 1):
            for dj in (-1, 0, 1):
                for a, b, dato in self.celdas.get((i + di, j + dj), ()):
                    if acepta(dato):
                        mejor = min(mejor, distancia_segmento(p, a, b))
        return mejor


def distancia_segmento(p, a, b):
    dx, dy = b[0] - a[0], b[1] - a[1]
    n = dx * dx + dy * dy
    t = 0.0 if n == 0 else max(0.0, min(1.0, ((p[0] - a[0]) * dx + (p[1] - a[1]) * dy) / n))
    return math.hypot(p[0] + 0 - (a[0] + t * dx), p[1] - (a[1] + t * dy))


def lineas_svg(ruta, alto):
    """The SVG's straight paths as (colour, [points]) in DXF coordinates (y upwards)."""
    texto = open(ruta, encoding="utf-8").read()
    lineas = []
    for d, color in re.findall(r'<path d="([^"]*)" stroke="(#[0-9a-f]{6})"', texto):
        numeros = [float(v) for v in re.findall(r"-?[0-9.]+", d)]
        puntos = [(numeros[k], alto - numeros[k + 1]) for k in range(0, len(numeros), 2)]
        lineas.append((color, puntos))
    return lineas


def comprueba(nombre, args, ancho, alto, carpeta):
    dxf = os.path.join(carpeta, "taller.dxf")
    svg = os.path.join(carpeta, "plantilla.svg")
    subprocess.run([CLI, *args, "--cad", dxf, "--svg", svg], check=True, stdout=subprocess.DEVNULL)

    # ezdxf: version, units, audit, layers and their colours.
    doc = ezdxf.readfile(dxf)
    if doc.dxfversion < "AC1015":
        falla(nombre, f"DXF version {doc.dxfversion}")
    if doc.header.get("$INSUNITS") != 4 or doc.header.get("$MEASUREMENT") != 1:
        falla(nombre, "not in millimetres")
    auditoria = doc.audit()
    if auditoria.has_errors:
        falla(nombre, "ezdxf audit: " + "; ".join(e.message for e in auditoria.errors))
    propias = any(a.startswith(("CheckItalicas", "EdFechas")) for a in args)
    for capa in CAPAS_PROPIAS:
        if (capa in doc.layers) != propias:
            falla(nombre, f"layer {capa} {'missing' if propias else 'there'}")
    for capa, rgb in list(CAPAS.items()) + (list(CAPAS_PROPIAS.items()) if propias else []):
        if capa not in doc.layers:
            falla(nombre, f"no layer {capa}")
        elif doc.layers.get(capa).rgb != rgb:
            falla(nombre, f"layer {capa} is {doc.layers.get(capa).rgb}, not {rgb}")
    # A laser maps one colour to one operation: no two layers alike, by true colour or index.
    capas = [c for c in doc.layers if c.dxf.name not in ("0", "Defpoints")]
    if len({c.rgb for c in capas}) != len(capas) or len({c.color for c in capas}) != len(capas):
        falla(nombre, "two layers share a colour: " + ", ".join(f"{c.dxf.name} {c.rgb}/{c.color}" for c in capas))
    if "SUBESTILO" in doc.layers and doc.layers.get("SUBESTILO").dxf.linetype != "DASHED":
        falla(nombre, "the substyle is not dashed")

    cuentas = collections.Counter()
    datos = []
    vistas = set()
    xs, ys = [], []
    polilineas = []
    for e in doc.modelspace():
        capa = e.dxf.layer
        cuentas[capa] += 1
        if e.dxftype() == "TEXT":
            if capa not in ("NUMEROS", "ROTULOS", "DATOS"):
                falla(nombre, f"a text on {capa}")
            x, y = e.dxf.insert.x, e.dxf.insert.y
            # The design's data stand below the face, kept off it.
            if capa == "DATOS":
                datos.append(re.sub(r"\\U\+([0-9A-Fa-f]{4})", lambda m: chr(int(m.group(1), 16)), e.dxf.text))
                if y >= 0:
                    falla(nombre, f"a data line on the face: {e.dxf.text!r}")
            elif not (0 <= x <= ancho and 0 <= y <= alto):
                falla(nombre, f"text {e.dxf.text!r} outside the frame at {x:.2f}, {y:.2f}")
            clave = ("TEXT", e.dxf.text, round(x, 3), round(y, 3))
        elif e.dxftype() == "LWPOLYLINE":
            if capa in ("NUMEROS",):
                falla(nombre, f"a line on {capa}")
            puntos = [(p[0], p[1]) for p in e.get_points("xy")]
            if len(puntos) < 2:
                falla(nombre, f"a polyline of {len(puntos)} vertices on {capa}")
            tramos = list(zip(puntos, puntos[1:])) + ([(puntos[-1], puntos[0])] if e.closed else [])
            corto = min(math.dist(a, b) for a, b in tramos)
            if corto < 0.0005:
                falla(nombre, f"a zero-length segment ({corto:.6f} mm) on {capa}")
            xs += [p[0] for p in puntos]
            ys += [p[1] for p in puntos]
            polilineas.append((capa, puntos + ([puntos[0]] if e.closed else [])))
            if capa != "MARCO":
                for a, b in tramos:
                    for k, borde in ((0, 0.0), (0, ancho), (1, 0.0), (1, alto)):
                        if abs(a[k] - borde) < 0.01 and abs(b[k] - borde) < 0.01:
                            falla(nombre, f"a line of {capa} on the frame's edge")
            redondos = [(round(x, 3), round(y, 3)) for x, y in puntos]
            clave = ("LINE", e.closed, min(tuple(redondos), tuple(reversed(redondos))))
        else:
            falla(nombre, f"an entity {e.dxftype()}")
            continue
        if clave in vistas:
            falla(nombre, f"an entity twice on {capa}")
        vistas.add(clave)
    if not any(d.startswith("Latitud: ") for d in datos) or not any("º" in d for d in datos):
        falla(nombre, f"the data block lacks the latitude or its degrees: {datos}")
    # One polyline per continuous piece: no two pieces of a layer meet end to end going on.
    extremos = collections.defaultdict(list)
    for c, p in polilineas:
        if c in ("FECHAS", "TIEMPO_MEDIO", "HORAS") and p[0] != p[-1] and len(p) >= 2:
            for a, b in ((p[0], p[1]), (p[-1], p[-2])):
                n = math.dist(a, b)
                extremos[(c, round(a[0], 2), round(a[1], 2))].append(((a[0] - b[0]) / n, (a[1] - b[1]) / n))
    for (c, x, y), salidas in extremos.items():
        if any(u[0] * v[0] + u[1] * v[1] < -0.9 for i, u in enumerate(salidas) for v in salidas[i + 1:]):
            falla(nombre, f"two pieces of {c} that meet at {x}, {y} and go on")
    # The root (a closed triangle) and the foot (a closed circle) marked on ESTILO.
    marcas = collections.Counter(len(p) - 1 for c, p in polilineas if c == "ESTILO" and p[0] == p[-1])
    if marcas[3] != 1 or marcas[32] != 1:
        falla(nombre, f"the root and the foot are not marked on ESTILO: {dict(marcas)}")
    for capa in ("MARCO", "HORAS", "FECHAS", "TIEMPO_MEDIO", "NUMEROS", "ESTILO", "ROTULOS", "SUBESTILO", "DATOS") + (
            tuple(CAPAS_PROPIAS) if propias else ()):
        if cuentas[capa] == 0:
            falla(nombre, f"nothing on {capa}")
    extension = (min(xs), min(ys), max(xs), max(ys))
    for medido, esperado in zip(extension, (0.0, 0.0, ancho, alto)):
        if abs(medido - esperado) > TOLERANCIA_MARCO:
            falla(nombre, f"extents {extension}, not the frame {ancho} x {alto} mm")
            break

    # Every vertex on a line of the same kind in the SVG, and every SVG vertex inside the
    # frame on a line of the DXF.
    rejilla_svg = Rejilla()
    svg = lineas_svg(svg, alto)
    for color, puntos in svg:
        for a, b in zip(puntos, puntos[1:]):
            rejilla_svg.anade(a, b, color)
    peor, donde = 0.0, None
    for capa, puntos in polilineas:
        colores = COLORES_SVG.get(capa)
        # the root's and the foot's marks are the workshop's own
        if colores is None or (capa == "ESTILO" and puntos[0] == puntos[-1]):
            continue
        for p in puntos:
            d = rejilla_svg.distancia(p, lambda c: c in colores)
            if d > peor:
                peor, donde = d, (capa, p)
    if peor > TOLERANCIA_SVG:
        falla(nombre, f"a vertex {peor:.4f} mm from the SVG's line: {donde}")
    rejilla_dxf = Rejilla()
    for capa, puntos in polilineas:
        for a, b in zip(puntos, puntos[1:]):
            rejilla_dxf.anade(a, b, capa)
    perdido = 0.0
    for color, puntos in svg:
        for p in puntos:
            if 0.0 <= p[0] <= ancho and 0.0 <= p[1] <= alto:
                perdido = max(perdido, rejilla_dxf.distancia(p, lambda c: True))
    if perdido > TOLERANCIA_SVG:
        falla(nombre, f"an SVG vertex {perdido:.4f} mm from every DXF line")

    # GDAL: the same extents and the same entities per layer.
    info = subprocess.run(["ogrinfo", "-so", "-al", dxf], check=True, capture_output=True, text=True).stdout
    m = re.search(r"Extent: \(([-0-9.]+), ([-0-9.]+)\) - \(([-0-9.]+), ([-0-9.]+)\)", info)
    if not m:
        falla(nombre, "GDAL gives no extents")
    else:
        e = [float(v) for v in m.groups()]
        # the data block below the face
        if e[1] >= 0 or any(abs(a - b) > TOLERANCIA_MARCO for a, b in zip((e[0], e[2], e[3]), (0.0, ancho, alto))):
            falla(nombre, f"GDAL extents {e}")
    sql = subprocess.run(["ogrinfo", "-q", dxf, "-dialect", "SQLite", "-sql",
                          "SELECT Layer, COUNT(*) AS n FROM entities GROUP BY Layer"],
                         check=True, capture_output=True, text=True).stdout
    gdal = dict((c, int(n)) for c, n in re.findall(r"Layer \(String\) = (\S+)\s+n \(Integer\) = (\d+)", sql))
    if gdal != dict(cuentas):
        falla(nombre, f"GDAL counts {gdal}, ezdxf {dict(cuentas)}")

    # LibreCAD's library: the drawing printed at 1:10 on a sheet is the frame's size, in the
    # layers' colours.
    if ancho <= 2000 and alto <= 2900:
        pdf = os.path.join(carpeta, "taller.pdf")
        subprocess.run(["librecad", "dxf2pdf", "-s", "0.1", "-c", "-f", "0,0,0,0", dxf], check=True,
                       capture_output=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        png = os.path.join(carpeta, "taller")
        subprocess.run(["pdftoppm", "-png", "-r", "254", "-singlefile", pdf, png], check=True)
        medida = subprocess.run(["convert", png + ".png", "-trim", "-format", "%w %h", "info:"], check=True,
                                capture_output=True, text=True).stdout.split()
        w, h = int(medida[0]), int(medida[1])
        # 10 pixels to the sheet's mm, one real mm each; the line's own width adds a pixel.
        if abs(w - ancho) > 2 or h < alto - 2:
            falla(nombre, f"LibreCAD prints {w} x {h} mm, not {ancho} x {alto}")
        colores = subprocess.run(["convert", png + ".png", "-format", "%c", "histogram:info:-"], check=True,
                                 capture_output=True, text=True).stdout
        for hexa in ("#FF0000", "#0000FF", "#000000", "#C0C0C0"):
            if hexa not in colores:
                falla(nombre, f"LibreCAD prints no {hexa}")
        os.remove(pdf)
    print(f"{nombre}: {dict(sorted(cuentas.items()))}, extents {tuple(round(v, 3) for v in extension)}, "
          f"worst vertex {peor:.4f} mm from the SVG")


def comprueba_contornos(carpeta):
    """The 60 x 40 cm slate of Madrid with 40 mm numbers: as TEXT of that height, then as the
    glyphs' closed outlines where the texts were, their figures as tall; the SVG likewise."""
    nombre = "Madrid slate, 40 mm outlined numbers"
    campos = ["EdLatitudUni=40", "EdLatitudDec=42", "EdLongitudUni=3", "EdLongitudDec=70", "W=1", "EdAltura=40",
              "EdAnchura=60", "EdAlturaTexto=40", "CheckRotulos=1"]
    dxf, svg = os.path.join(carpeta, "texto.dxf"), os.path.join(carpeta, "contornos.svg")
    subprocess.run([CLI, *campos, "--cad", dxf], check=True, stdout=subprocess.DEVNULL)
    textos = [e for e in ezdxf.readfile(dxf).modelspace() if e.dxftype() == "TEXT"]
    numeros = [t for t in textos if t.dxf.layer == "NUMEROS"]
    if not numeros or any(abs(t.dxf.height - 40.0) > 1e-6 for t in textos if t.dxf.layer != "DATOS"):
        falla(nombre, "the texts are not 40 mm tall: " + str(sorted({round(t.dxf.height, 4) for t in textos})))
    subprocess.run([CLI, *campos, "CheckContornos=1", "--cad", dxf, "--svg", svg], check=True,
                   stdout=subprocess.DEVNULL)
    doc = ezdxf.readfile(dxf)
    if doc.audit().has_errors:
        falla(nombre, "ezdxf audit of the outlined DXF")
    contornos = collections.defaultdict(list)
    for e in doc.modelspace():
        if e.dxftype() == "TEXT":
            falla(nombre, f"a TEXT left: {e.dxf.text!r}")
        elif e.dxf.layer in ("NUMEROS", "ROTULOS", "DATOS"):
            if not e.closed or len(e) < 3:
                falla(nombre, f"an open outline on {e.dxf.layer}")
            contornos[e.dxf.layer].append([(p[0], p[1]) for p in e.get_points("xy")])
    for t in textos:
        x, y, h = t.dxf.insert.x, t.dxf.insert.y, t.dxf.height
        caja = (x - 0.1 * h, y - 0.35 * h, x + 0.8 * h * len(t.dxf.text) + 0.1 * h, y + 1.1 * h)
        dentro = [c for c in contornos[t.dxf.layer]
                  if all(caja[0] <= p[0] <= caja[2] and caja[1] <= p[1] <= caja[3] for p in c)]
        if not dentro:
            falla(nombre, f"no outline where {t.dxf.text!r} was")
            continue
        # A figure's outline stands on the baseline and is as tall as asked (round ones overshoot
        # by a little); neighbours' outlines may share the box where numbers crowd.
        if t.dxf.text.isdigit() and not any(abs(max(p[1] for p in c) - (y + h)) <= 0.02 * h and
                                            abs(min(p[1] for p in c) - y) <= 0.02 * h for c in dentro):
            falla(nombre, f"no figure of {t.dxf.text!r} from its baseline to {h} mm above it")
    texto_svg = open(svg, encoding="utf-8").read()
    if "<text" in texto_svg or 'stroke="none"' not in texto_svg:
        falla(nombre, "the SVG's texts are not outlines")
    print(f"{nombre}: {len(textos)} texts, {sum(len(v) for v in contornos.values())} outlines")


with tempfile.TemporaryDirectory() as carpeta:
    comprueba_contornos(carpeta)
    for nombre, args, ancho, alto in DISENOS:
        comprueba(nombre, args, ancho, alto, carpeta)
for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
