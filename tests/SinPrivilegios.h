// SPDX-License-Identifier: GPL-3.0-or-later
// Runs a step as an ordinary user, so that permission failures happen for everyone: as
// nobody when the tests run as root (root ignores folder and file permissions), as the user
// itself otherwise.
#pragma once

#include <functional>
#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

inline constexpr uid_t UsuarioNadie = 65534;

// The step runs in a child process; its return value is the child's exit status (-1 when the
// child did not end normally, 99 when it could not drop root).
inline int ComoUsuarioCorriente(const std::function<int()>& paso) {
    const pid_t hijo = ::fork();
    if (hijo == 0) {
        if (::geteuid() == 0 &&
            (::setgroups(0, nullptr) != 0 || ::setgid(UsuarioNadie) != 0 || ::setuid(UsuarioNadie) != 0))
            ::_exit(99);
        ::_exit(paso());
    }
    int estado = 0;
    if (hijo < 0 || ::waitpid(hijo, &estado, 0) != hijo) return -1;
    return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}
