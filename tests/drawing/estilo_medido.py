#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The style's cut template measured on its page as poppler renders it at 600 dpi: the three
# sides found by their colours, the corners where they meet, the angle and lengths compared
# with an independent model of the style (the polar axis seen against the wall), and every
# 10 cm ruler on the sheet measured tick to tick. The style's DXF, read by ezdxf, is held to
# the same model: one closed polyline of three corners, in mm.
# Usage: estilo_medido.py ORVANTO-CLI
import math
import re
import os
import subprocess
import sys
import tempfile

import ezdxf
import numpy as np

CLI = sys.argv[1]
PPP = 600
MM = 25.4 / PPP  # mm per pixel

# name, fields, latitude and wall declination (degrees) for the model
DISENOS = [
    ("small south wall at 40 N", ["EdLatitudUni=40", "EdLatitudDec=0", "EdDeclinacionUni=0", "EdAltura=30",
                                  "EdAnchura=40"], 40.0, 0.0),
    ("wall turned 35 east at 52 N", ["EdLatitudUni=52", "EdLatitudDec=0", "EdDeclinacionUni=35", "ED=1", "EdAltura=25",
                                     "EdAnchura=50"], 52.0, 35.0),
    ("southern dial, wall turned 20 west", ["S=1", "EdLatitudUni=33", "EdLatitudDec=0", "EdDeclinacionUni=20", "WD=1",
                                            "EdAltura=25", "EdAnchura=35"], 33.0, 20.0),
]
TOL_ANGULO = 0.05
TOL_LARGO = 0.2

fallos = []


def lee_ppm(ruta):
    with open(ruta, "rb") as f:
        datos = f.read()
    campos, pos = [], 0
    while len(campos) < 4:
        while datos[pos:pos + 1].isspace():
            pos += 1
        fin = pos
        while not datos[fin:fin + 1].isspace():
            fin += 1
        campos.append(datos[pos:fin])
        pos = fin
    ancho, alto = int(campos[1]), int(campos[2])
    return np.frombuffer(datos, dtype=np.uint8, offset=pos + 1, count=ancho * alto * 3).reshape(alto, ancho, 3)


def recta(mascara):
    """The line through the pixels: its centroid and direction (least squares)."""
    ys, xs = np.nonzero(mascara)
    if len(xs) < 50:
        return None
    p = np.stack([xs, ys], axis=1).astype(float)
    c = p.mean(axis=0)
    _, _, v = np.linalg.svd(p - c, full_matrices=False)
    return c, v[0]


def corte(a, b):
    (p, u), (q, w) = a, b
    m = np.array([u, -w]).T
    t = np.linalg.solve(m, q - p)
    return p + t[0] * u


def reglas(img):
    """Every horizontal 10 cm ruler: its length from the first tick to the last, in mm."""
    oscuro = (img.max(axis=2) < 110)
    minimo = int(95.0 / MM)
    filas = []
    for y in range(oscuro.shape[0]):
        fila = oscuro[y]
        if fila.sum() < minimo:
            continue
        # the longest dark run of the row
        cambios = np.diff(np.concatenate([[0], fila.astype(np.int8), [0]]))
        inicios, finales = np.nonzero(cambios == 1)[0], np.nonzero(cambios == -1)[0]
        largos = finales - inicios
        k = int(np.argmax(largos))
        if largos[k] >= minimo:
            filas.append((y, inicios[k], finales[k]))
    grupos = []
    for f in filas:
        if grupos and f[0] - grupos[-1][-1][0] <= 1:
            grupos[-1].append(f)
        else:
            grupos.append([f])
    medidas = []
    for g in grupos:
        y = int(round(np.mean([f[0] for f in g])))
        x0, x1 = min(f[1] for f in g), max(f[2] for f in g)
        # 1 mm under the base line every tick is crossed, and nothing else.
        fila = oscuro[y + int(round(1.0 / MM)), max(0, x0 - 20):x1 + 20]
        cambios = np.diff(np.concatenate([[0], fila.astype(np.int8), [0]]))
        inicios, finales = np.nonzero(cambios == 1)[0], np.nonzero(cambios == -1)[0]
        centros = (inicios + finales - 1) / 2.0
        medidas.append((len(centros), (centros[-1] - centros[0]) * MM if len(centros) > 1 else 0.0))
    return medidas


def comprueba_dxf(nombre, campos, angulo, esperado, carpeta):
    dxf = os.path.join(carpeta, "estilo.dxf")
    subprocess.run([CLI, *campos, "--estilo", dxf], check=True, capture_output=True)
    doc = ezdxf.readfile(dxf)
    if doc.audit().has_errors or doc.header.get("$INSUNITS") != 4:
        fallos.append(f"{nombre}: the style's DXF fails its audit or is not in mm")
    corte = [e for e in doc.modelspace() if e.dxf.layer == "CORTE"]
    if len(corte) != 1 or corte[0].dxftype() != "LWPOLYLINE" or not corte[0].closed or len(corte[0]) != 3:
        fallos.append(f"{nombre}: the cut is not one closed polyline of three corners")
        return
    c, f, t = (np.array(p) for p in corte[0].get_points("xy"))
    medido = {"style": np.linalg.norm(t - c), "substyle": np.linalg.norm(f - c), "support": np.linalg.norm(t - f)}
    u, w = f - c, t - c
    a = math.degrees(math.acos(np.dot(u, w) / np.linalg.norm(u) / np.linalg.norm(w)))
    if abs(a - angulo) > 0.01:
        fallos.append(f"{nombre}: the DXF's stylar angle {a:.4f}, the model's {angulo:.4f}")
    for lado in esperado:
        if abs(medido[lado] - esperado[lado]) > 0.01:
            fallos.append(f"{nombre}: the DXF's {lado} {medido[lado]:.3f} mm, the model's {esperado[lado]:.3f}")
    textos = [e.dxf.text for e in doc.modelspace() if e.dxftype() == "TEXT"]
    if not any("del borde izquierdo del marco" in x for x in textos) or not any(x.startswith("Estilo ") for x in textos):
        fallos.append(f"{nombre}: the DXF lacks the sheet's texts")
    for capa in ("CORTE", "MARCAS", "TEXTOS"):
        if capa not in doc.layers:
            fallos.append(f"{nombre}: no layer {capa} in the style's DXF")
    if len({doc.layers.get(capa).color for capa in ("CORTE", "MARCAS", "TEXTOS")}) != 3:
        fallos.append(f"{nombre}: the style's layers share a colour")


def comprueba(nombre, campos, latitud, declinacion, carpeta):
    pdf = os.path.join(carpeta, "estilo.pdf")
    salida = subprocess.run([CLI, *campos, "--estilo", pdf], check=True, capture_output=True, text=True).stdout
    gnomon_mm = 10.0 * float(salida.split()[2])
    paginas = subprocess.run(["pdfinfo", pdf], check=True, capture_output=True, text=True).stdout
    if "Pages:           1" not in paginas:
        fallos.append(f"{nombre}: not one sheet")
    base = os.path.join(carpeta, "estilo")
    subprocess.run(["pdftoppm", "-r", str(PPP), "-singlefile", pdf, base], check=True)
    img = lee_ppm(base + ".ppm").astype(int)
    r, g, b = img[:, :, 0], img[:, :, 1], img[:, :, 2]
    estilo = recta((r > 200) & (g < 90) & (b < 90))
    subestilo = recta((b > 200) & (r < 90) & (g < 90))
    soporte = recta((g > 110) & (r < 70) & (b < 70))
    if not (estilo and subestilo and soporte):
        fallos.append(f"{nombre}: a side of the triangle is missing")
        return
    c, f, t = corte(estilo, subestilo), corte(subestilo, soporte), corte(estilo, soporte)
    # The model: the style along the polar axis, the wall vertical, turned D from south.
    fi, d = math.radians(latitud), math.radians(declinacion)
    angulo = math.degrees(math.asin(math.cos(fi) * math.cos(d)))
    esperado = {"style": gnomon_mm, "substyle": gnomon_mm * math.cos(math.radians(angulo)),
                "support": gnomon_mm * math.sin(math.radians(angulo))}
    medido = {"style": np.linalg.norm(t - c) * MM, "substyle": np.linalg.norm(f - c) * MM,
              "support": np.linalg.norm(t - f) * MM}
    u, w = f - c, t - c
    angulo_medido = math.degrees(math.acos(np.dot(u, w) / np.linalg.norm(u) / np.linalg.norm(w)))
    recto = math.degrees(math.acos(np.dot(c - f, t - f) / np.linalg.norm(c - f) / np.linalg.norm(t - f)))
    if abs(angulo_medido - angulo) > TOL_ANGULO:
        fallos.append(f"{nombre}: stylar angle {angulo_medido:.3f}, the model's {angulo:.3f}")
    if abs(recto - 90.0) > TOL_ANGULO:
        fallos.append(f"{nombre}: the corner at the foot is {recto:.3f} degrees")
    for lado in esperado:
        if abs(medido[lado] - esperado[lado]) > TOL_LARGO:
            fallos.append(f"{nombre}: {lado} {medido[lado]:.3f} mm, the model's {esperado[lado]:.3f}")
    # Where the support's foot stands on the dial, as the sheet states it: for a northern dial
    # the tip's foot on the wall in the model; a southern dial's foot at the substyle's length
    # from the centre.
    texto = subprocess.run(["pdftotext", pdf, "-"], check=True, capture_output=True, text=True).stdout
    m = re.search(r"a ([0-9.]+) mm del borde izquierdo del marco\s+y a ([0-9.]+) mm de su borde superior", texto)
    if not m:
        fallos.append(f"{nombre}: the foot's place is not on the sheet")
    else:
        x, y = float(m.group(1)), float(m.group(2))
        ancho = 10.0 * float([c for c in campos if c.startswith("EdAnchura=")][0].split("=")[1])
        if "S=1" in campos:
            modelo = (math.hypot(x - ancho / 2.0, y), esperado["substyle"])
        else:
            punta = np.array([0.0, -gnomon_mm * math.cos(fi), -gnomon_mm * math.sin(fi)])
            normal = np.array([math.sin(d), -math.cos(d), 0.0])
            derecha = np.array([math.cos(d), math.sin(d), 0.0])
            pie = punta - np.dot(punta, normal) * normal
            modelo = (math.hypot(x - (ancho / 2.0 + np.dot(pie, derecha)), y + pie[2]), 0.0)
        if abs(modelo[0] - modelo[1]) > TOL_LARGO:
            fallos.append(f"{nombre}: the foot stated at {x}, {y} mm is {abs(modelo[0] - modelo[1]):.3f} mm off")
    comprueba_dxf(nombre, campos, angulo, esperado, carpeta)
    medidas = reglas(img)
    if len(medidas) < 2:
        fallos.append(f"{nombre}: {len(medidas)} horizontal rulers found, not the sheet's and the style's")
    for ticks, largo in medidas:
        if ticks != 101 or abs(largo - 100.0) > TOL_LARGO:
            fallos.append(f"{nombre}: a ruler of {ticks} ticks and {largo:.3f} mm")
    print(f"{nombre}: angle {angulo_medido:.3f} (model {angulo:.3f}), "
          + ", ".join(f"{k} {medido[k]:.2f} mm (model {esperado[k]:.2f})" for k in esperado)
          + ", rulers " + ", ".join(f"{l:.2f} mm / {n} ticks" for n, l in medidas))


with tempfile.TemporaryDirectory() as carpeta:
    for nombre, campos, latitud, declinacion in DISENOS:
        comprueba(nombre, campos, latitud, declinacion, carpeta)
    # A style longer than a sheet is cut into the template's overlapping sheets; the SVG is one
    # drawing as long as the style.
    grande = os.path.join(carpeta, "grande.pdf")
    svg = os.path.join(carpeta, "grande.svg")
    salida = subprocess.run([CLI, "EdAltura=200", "EdAnchura=300", "--estilo", grande, "--estilo", svg], check=True,
                            capture_output=True, text=True).stdout
    paginas = int(re.search(r"Pages:\s+(\d+)", subprocess.run(["pdfinfo", grande], check=True, capture_output=True,
                                                              text=True).stdout).group(1))
    if paginas < 4:
        fallos.append(f"a style of {salida.split()[2]} cm on {paginas} sheets")
    ancho_svg = float(re.search(r'width="([0-9.]+)mm"', open(svg, encoding="utf-8").read()).group(1))
    if ancho_svg < 10.0 * float(salida.split()[2]) * math.cos(math.radians(float(salida.split()[0]))):
        fallos.append(f"the SVG is {ancho_svg} mm wide, narrower than the substyle")
    print(f"style of {salida.split()[2]} cm: {paginas} sheets, SVG {ancho_svg} mm wide")
for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
