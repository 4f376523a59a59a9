// SPDX-License-Identifier: GPL-3.0-or-later
// Linked into each program, not into the drawing library.
//
// Qt's raster painter and its image conversions split a large fill over the global thread
// pool and wait for the parts. In a process that may not start threads (a batch job under a
// thread limit, or out of address space for their stacks) the pool never runs them and that
// wait never ends. This program is single-threaded: its own definition, exported so that the
// dynamic linker finds it before Qt Core's, says there is no pool, and Qt then does every
// fill in the calling thread. The pixels are the same either way.
#include <QThreadPool>

QThreadPool* QThreadPool::globalInstance() { return nullptr; }
