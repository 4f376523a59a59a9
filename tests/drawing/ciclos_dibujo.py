#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# No loop between the drawing's files: no header of src/drawing includes itself through
# others, and no two of its units call each other, directly or round a ring (from the
# library's symbols: what each unit defines and what it takes from the others). The outputs
# call the target's layer lists, these the layers, the layers the plane's geometry and the
# low-level drawing, never back up. The check first finds the ring it is shown, so that it
# is seen to bite.
# Usage: ciclos_dibujo.py LIBRERIA.a SRC/drawing
import os
import re
import subprocess
import sys


def anillos(grafo):
    """The strongly connected parts of more than one node (and nodes that reach themselves)."""
    indice, bajo, pila, en_pila, partes = {}, {}, [], set(), []
    contador = [0]

    def visita(v):
        indice[v] = bajo[v] = contador[0]
        contador[0] += 1
        pila.append(v)
        en_pila.add(v)
        for w in grafo.get(v, ()):
            if w not in indice:
                visita(w)
                bajo[v] = min(bajo[v], bajo[w])
            elif w in en_pila:
                bajo[v] = min(bajo[v], indice[w])
        if bajo[v] == indice[v]:
            parte = []
            while True:
                w = pila.pop()
                en_pila.discard(w)
                parte.append(w)
                if w == v:
                    break
            if len(parte) > 1 or v in grafo.get(v, ()):
                partes.append(sorted(parte))

    sys.setrecursionlimit(10000)
    for v in list(grafo):
        if v not in indice:
            visita(v)
    return partes


def llamadas(libreria):
    definidos, pedidos, unidad = {}, {}, None
    salida = subprocess.run(["nm", "-C", libreria], capture_output=True, text=True, check=True).stdout
    for linea in salida.splitlines():
        if linea.endswith(".o:"):
            unidad = linea[:-3]
            definidos[unidad], pedidos[unidad] = set(), set()
            continue
        m = re.match(r"^\s*(?:[0-9a-f]+\s+)?([A-Za-z])\s+(.*)$", linea)
        if not m or unidad is None:
            continue
        tipo, nombre = m.groups()
        if tipo == "U":
            pedidos[unidad].add(nombre)
        elif tipo in "TDBR":
            definidos[unidad].add(nombre)
    dueno = {}
    for u, nombres in definidos.items():
        for n in nombres:
            dueno.setdefault(n, u)
    grafo = {}
    for u, nombres in pedidos.items():
        grafo[u] = {dueno[n] for n in nombres if n in dueno and dueno[n] != u}
    return grafo


def inclusiones(carpeta):
    grafo = {}
    for f in os.listdir(carpeta):
        if not f.endswith((".h", ".cpp")):
            continue
        with open(os.path.join(carpeta, f), encoding="utf-8") as t:
            grafo[f] = {m for m in re.findall(r'^#include "drawing/([^"]+)"', t.read(), re.M) if m != f}
    return grafo


def main():
    if anillos({"a": {"b"}, "b": {"c"}, "c": {"a"}, "d": {"a"}}) != [["a", "b", "c"]]:
        print("the check does not find a ring of three")
        return 1
    fallos = 0
    for nombre, grafo in (("calls", llamadas(sys.argv[1])), ("includes", inclusiones(sys.argv[2]))):
        for parte in anillos(grafo):
            fallos += 1
            print(f"{nombre}: a loop through {', '.join(parte)}")
            for a in parte:
                for b in sorted(grafo[a] & set(parte)):
                    print(f"  {a} -> {b}")
    if fallos == 0:
        print("ok")
    return 1 if fallos else 0


if __name__ == "__main__":
    sys.exit(main())
