// SPDX-License-Identifier: GPL-3.0-or-later
// orvanto-cli: the accept sequence of the windows, without windows.
#pragma once

// Runs one command line; returns the exit status (0 done, 1 rejected input, 2 unreadable
// design, 3 an output that could not be written, 64 a malformed command line).
// Needs a QGuiApplication for the PNG and PDF outputs.
int EjecutaOrden(int argc, char** argv);
