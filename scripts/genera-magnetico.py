#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The World Magnetic Model's coefficients (NOAA's WMM.COF text, public domain) as the magnetic
# model files of GeographicLib: NAME.wmm (the description) and NAME.wmm.cof (the coefficients).
#   scripts/genera-magnetico.py resources/magnetico/WMM2025.COF resources/magnetico wmm2025
import struct
import sys

cof, carpeta, nombre = sys.argv[1], sys.argv[2], sys.argv[3]
with open(cof, encoding="ascii") as f:
    lineas = f.read().splitlines()
epoca, modelo, fecha = lineas[0].split()
g, h, gt, ht = {}, {}, {}, {}
nmax = 0
for l in lineas[1:]:
    c = l.split()
    if not c or c[0].startswith("9999"):
        break
    n, m = int(c[0]), int(c[1])
    g[n, m], h[n, m], gt[n, m], ht[n, m] = (float(x) for x in c[2:6])
    nmax = max(nmax, n)


def conjunto(c, s):
    # GeographicLib's order: N, M, then C by columns (m outer, n from m) and S from m = 1.
    datos = struct.pack("<ii", nmax, nmax)
    for m in range(nmax + 1):
        for n in range(m, nmax + 1):
            datos += struct.pack("<d", c.get((n, m), 0.0))
    for m in range(1, nmax + 1):
        for n in range(m, nmax + 1):
            datos += struct.pack("<d", s.get((n, m), 0.0))
    return datos


ident = (modelo.replace("-", "") + "A")[:8].ljust(8, "A")
with open(f"{carpeta}/{nombre}.wmm.cof", "wb") as f:
    f.write(ident.encode("ascii") + conjunto(g, h) + conjunto(gt, ht))
mes, dia, ano = fecha.split("/")
e = float(epoca)
with open(f"{carpeta}/{nombre}.wmm", "w", encoding="ascii") as f:
    f.write(f"""WMMF-2
# {modelo} for GeographicLib, from NOAA's {cof.split('/')[-1]} (public domain)
# by scripts/genera-magnetico.py
Name            {nombre}
Description     World Magnetic Model {modelo[4:]}
URL             https://www.ncei.noaa.gov/products/world-magnetic-model
Publisher       National Oceanic and Atmospheric Administration
ReleaseDate     {ano}-{mes}-{dia}
DataVersion     1
Radius          6371200
NumModels       1
Epoch           {e:g}
DeltaEpoch      5
MinTime         {e:g}
MaxTime         {e + 5:g}
MinHeight       -1000
MaxHeight       850000
Normalization   schmidt
ID              {ident}
""")
