#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The printable model read back: the binary STL split into its solids, each closed, manifold
# and turned outwards (every edge once each way, a positive volume), checked again by admesh;
# the plate the frame's size and thickness with its grooves at the engraving depth; the gnomon
# a prism of the style's thickness whose triangle has the stylar angle of an independent model
# (the polar axis seen against the plane) and the style's lengths of the command line.
# Usage: modelo_stl.py ORVANTO-CLI
import collections
import math
import os
import re
import struct
import subprocess
import sys
import tempfile

CLI = sys.argv[1]
# name, fields, latitude and the plane's declination and inclination (degrees), frame mm,
# plate and style thickness
DISENOS = [
    ("30 cm brass horizontal dial for Paris", ["EdLatitudUni=48", "EdLatitudDec=85", "E=1", "EdLongitudUni=2",
     "EdLongitudDec=35", "EdInclinacion=90", "EdAltura=30", "EdAnchura=30", "EdGrosorPlaca=4", "EdGrosor=3"],
     48.85, 0.0, 90.0, 300.0, 300.0, 4.0, 3.0),
    ("slate wall for Madrid", ["EdLatitudUni=40", "EdLatitudDec=42", "W=1", "EdLongitudUni=3", "EdLongitudDec=70",
     "EdAltura=40", "EdAnchura=60", "EdAlturaTexto=12"], 40.42, 0.0, 0.0, 600.0, 400.0, 5.0, 3.0),
    ("wall turned 35 east at 52 N", ["EdLatitudUni=52", "EdLatitudDec=0", "EdDeclinacionUni=35", "ED=1",
     "EdAltura=25", "EdAnchura=50", "EdGrosorPlaca=6"], 52.0, 35.0, 0.0, 500.0, 250.0, 6.0, 3.0),
]
fallos = []


def lee_stl(ruta):
    datos = open(ruta, "rb").read()
    if datos[:5] == b"solid":
        fallos.append(f"{ruta}: a text header")
    n = struct.unpack_from("<I", datos, 80)[0]
    if len(datos) != 84 + 50 * n:
        fallos.append(f"{ruta}: {len(datos)} bytes for {n} triangles")
    tri = []
    for k in range(n):
        v = struct.unpack_from("<12f", datos, 84 + 50 * k)
        tri.append((v[0:3], v[3:6], v[6:9], v[9:12]))
    return tri


def solidos(tri):
    """The triangles grouped by the vertices they share."""
    padre = {}

    def raiz(a):
        while padre.setdefault(a, a) != a:
            padre[a] = padre[padre[a]]
            a = padre[a]
        return a

    for _, a, b, c in tri:
        for p, q in ((a, b), (b, c)):
            padre[raiz(p)] = raiz(q)
    grupos = collections.defaultdict(list)
    for t in tri:
        grupos[raiz(t[1])].append(t)
    return list(grupos.values())


def comprueba_solido(nombre, tri):
    aristas = collections.Counter()
    volumen = 0.0
    for normal, a, b, c in tri:
        for p, q in ((a, b), (b, c), (c, a)):
            aristas[(p, q)] += 1
        volumen += (a[0] * (b[1] * c[2] - b[2] * c[1]) - a[1] * (b[0] * c[2] - b[2] * c[0])
                    + a[2] * (b[0] * c[1] - b[1] * c[0])) / 6.0
        u = [b[k] - a[k] for k in range(3)]
        w = [c[k] - a[k] for k in range(3)]
        n = [u[1] * w[2] - u[2] * w[1], u[2] * w[0] - u[0] * w[2], u[0] * w[1] - u[1] * w[0]]
        if sum(n[k] * normal[k] for k in range(3)) < 0:
            fallos.append(f"{nombre}: a normal against its triangle's turn")
            break
    malas = [e for e, k in aristas.items() if k != 1 or aristas.get((e[1], e[0])) != 1]
    if malas:
        fallos.append(f"{nombre}: {len(malas)} edges not shared once each way, e.g. {malas[0]}")
    if volumen <= 0:
        fallos.append(f"{nombre}: volume {volumen}")
    return volumen


def caja(tri):
    p = [v for t in tri for v in t[1:]]
    return [min(q[k] for q in p) for k in range(3)], [max(q[k] for q in p) for k in range(3)]


def comprueba(nombre, campos, latitud, declinacion, inclinacion, ancho, alto, placa, grosor, carpeta):
    stl = os.path.join(carpeta, "modelo.stl")
    salida = subprocess.run([CLI, *campos, "--stl", stl], check=True, capture_output=True, text=True).stdout
    estilo_mm = 10.0 * float(salida.split()[2])
    tri = lee_stl(stl)
    partes = solidos(tri)
    if len(partes) != 2:
        fallos.append(f"{nombre}: {len(partes)} solids, not the plate and the gnomon")
        return
    partes.sort(key=len, reverse=True)
    plancha, gnomon = partes
    v_placa = comprueba_solido(nombre + " (plate)", plancha)
    comprueba_solido(nombre + " (gnomon)", gnomon)
    lo, hi = caja(plancha)
    if any(abs(a - b) > 1e-3 for a, b in zip(lo + hi, [0, 0, 0, ancho, alto, placa])):
        fallos.append(f"{nombre}: the plate spans {lo} to {hi}")
    profundidad = min(0.8, 0.4 * placa)
    niveles = sorted({round(v[2], 4) for t in plancha for v in t[1:]})
    if niveles != [0.0, round(placa - profundidad, 4), round(placa, 4)]:
        fallos.append(f"{nombre}: the plate's heights {niveles}")
    grabado = ancho * alto * placa - v_placa
    if not 0 < grabado < 0.5 * ancho * alto * profundidad:
        fallos.append(f"{nombre}: {grabado:.1f} mm3 engraved")
    # The gnomon: the triangle C F T on each side of a plate `grosor` thick, standing on the face.
    p = sorted({v for t in gnomon for v in t[1:]}, key=lambda q: q[2])
    if len(p) != 6 or any(abs(q[2] - placa) > 1e-3 for q in p[:4]):
        fallos.append(f"{nombre}: the gnomon does not stand on the face: {p}")
        return
    base = p[:4]
    tope = p[4:]
    soporte = tope[0][2] - placa
    pies = sorted(base, key=lambda q: min(math.dist(q[:2], t[:2]) for t in tope))
    f1, f2, c1, c2 = pies
    medio = lambda a, b: [(a[k] + b[k]) / 2 for k in range(3)]
    f, c = medio(f1, f2), medio(c1, c2)
    subestilo = math.dist(f[:2], c[:2])
    angulo = math.degrees(math.atan2(soporte, subestilo))
    fi, d, i = math.radians(latitud), math.radians(declinacion), math.radians(inclinacion)
    # The model: the polar axis against the plane's normal.
    eje = (0.0, math.cos(fi), math.sin(fi))  # east, north, up
    normal = (math.sin(d) * math.cos(i), -math.cos(d) * math.cos(i), math.sin(i))
    esperado = math.degrees(math.asin(abs(sum(a * b for a, b in zip(eje, normal)))))
    if abs(angulo - esperado) > 0.01:
        fallos.append(f"{nombre}: the gnomon's stylar angle {angulo:.4f}, the model's {esperado:.4f}")
    if abs(math.hypot(soporte, subestilo) - estilo_mm) > 0.01:
        fallos.append(f"{nombre}: the gnomon's style {math.hypot(soporte, subestilo):.3f} mm, the window's {estilo_mm:.3f}")
    if abs(math.dist(f1[:2], f2[:2]) - grosor) > 1e-3:
        fallos.append(f"{nombre}: the gnomon {math.dist(f1[:2], f2[:2]):.3f} mm thick, not {grosor}")
    # admesh, the STL library's own checker: nothing to mend, two parts.
    informe = subprocess.run(["admesh", stl], check=True, capture_output=True, text=True).stdout
    for clave, esperado_admesh in (("Number of parts", 2), ("Degenerate facets", 0), ("Edges fixed", 0),
                                   ("Facets removed", 0), ("Facets added", 0), ("Facets reversed", 0),
                                   ("Backwards edges", 0), ("Normals fixed", 0)):
        m = re.search(clave + r"\s*:\s*(\d+)", informe)
        if not m or int(m.group(1)) != esperado_admesh:
            fallos.append(f"{nombre}: admesh says {clave} {m.group(1) if m else '?'}")
    print(f"{nombre}: {len(plancha)} + {len(gnomon)} triangles, {grabado:.0f} mm3 engraved, "
          f"gnomon angle {angulo:.4f} (model {esperado:.4f}), support {soporte:.2f} mm")


with tempfile.TemporaryDirectory() as carpeta:
    for caso in DISENOS:
        comprueba(*caso, carpeta)
    # What has no gnomon to print is refused with its reason, and nothing is written.
    for campos, razon in ((["EdTipo=1"], "analem"), (["EdInclinacion=90", "EdLatitudUni=0", "EdLatitudDec=0",
                                                        "EdLongitudDec=0", "EdLongitudUni=0"], "paralelo")):
        stl = os.path.join(carpeta, "nada.stl")
        r = subprocess.run([CLI, *campos, "--stl", stl], capture_output=True, text=True, env=dict(os.environ, LANGUAGE="es"))
        if r.returncode != 3 or razon not in r.stderr or os.path.exists(stl):
            fallos.append(f"{campos}: exit {r.returncode}, {r.stderr.strip()!r}")
for f in fallos:
    print(f)
sys.exit(1 if fallos else 0)
