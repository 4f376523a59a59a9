#include <algorithm>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include <sched.h>
#include <vector>

#include <unistd.h>

#include "data/Datos.h"
#include "data/DatosMundo.h"
#include "drawing/DibujoInterno.h"
#include "formulas/formulas.h"
#include "formulas/hemisferio.h"

namespace {

void Progreso(double t) {
    const int inicio = Datos.HoraInicio, final_ = Datos.HoraFinal;
    // Only the noon line: nothing to divide, the line is the whole of the work.
    const double fraccion = final_ == inicio ? 1.0 : (t - inicio) / (final_ - inicio);
    const int barra = std::clamp(Redondea(fraccion * 100.0), 0, 100);
    const std::string paso = "Dibujando hora " + std::to_string(Redondea(t));
    if (EnlaceVentanas.Progreso) EnlaceVentanas.Progreso(paso, barra, barra);
}
}  // namespace

namespace {
// What a sampled day gives every hour line: the day's hyperbola and equation of time. Checked
// where each value is used, as if it had been computed there.
struct TDia {
    int d;
    double b, a, atanAB, c, N;
    double aSobreB, bSobreA;  // the tangent's factors
};

std::vector<TDia> Dias(int primerDia, int ultimoDia, int precision, double L, double e) {
    std::vector<TDia> dias;
    if (ultimoDia >= primerDia) dias.reserve(static_cast<std::size_t>(ultimoDia - primerDia) + 1);
    for (int i = primerDia; i <= ultimoDia; ++i) {
        TDia x;
        x.d = i * precision;
        const double delta = GradosARad(Hemisferio::DeclinacionGemela(DeclinacionDia(x.d), DatosMundo.Sur));
        x.b = CalculaSemiejeReal(delta, L, e);
        x.a = CalculaSemiejeConjugado(x.b, delta, e);
        x.atanAB = std::atan(x.a / x.b);
        x.c = CalculaCentroHiperbola(delta, L, e);
        x.N = EcuacionTiempo(x.d);
        x.aSobreB = x.a / x.b;
        x.bSobreA = x.b / x.a;
        dias.push_back(x);
    }
    return dias;
}
}  // namespace

namespace {
struct TSegmento {
    double x1, y1, x2, y2;
};

// One hour line computed away from Datos: its segments and what the sequential drawing would
// have left in the scratch fields of Datos.
struct TLinea {
    // The groups of scratch fields the line wrote; a line that stops early writes fewer.
    enum : unsigned { EjeReal = 1, EjeConjugado = 2, Centro = 4, Puntos = 8, Tangente = 16 };
    std::vector<TSegmento> segmentos;
    unsigned escritos = 0;
    double b = 0.0, a = 0.0, c = 0.0, tx = 0.0, ty = 0.0;
    TPuntosHora p{};
    bool fallo = false;      // stopped by a value the drawing cannot go on with, after segmentos
    bool enOrden = false;    // reads the cut the previous line left: computed at its turn
    std::exception_ptr error;  // anything else a worker met, rethrown at its turn

    // The scratch fields of Datos as the sequential drawing would leave them after this line.
    void DejaEnDatos() const {
        if (escritos & EjeReal) Datos.SemiejeReal = b;
        if (escritos & EjeConjugado) Datos.SemiejeConjugado = a;
        if (escritos & Centro) Datos.CentroHiperbola = c;
        if (escritos & Puntos) p.PonEnDatos();
        if (escritos & Tangente) {
            Datos.TangenteX = tx;
            Datos.TangenteY = ty;
        }
    }
};

// What every line of a half year reads; nothing in it changes while the lines are computed.
struct TMedioAno {
    TGeometriaFija geometria;
    std::vector<TDia> dias;
    double W, H;
};

// The hour line t sample by sample, with every check of the drawing at the same place.
// corte: PuntoCorte* of Datos when the line starts; null on a worker, where a line that needs
// it is left for its turn. Stops after `limite` segments.
void CalculaLinea(double t, const TMedioAno& m, const double* corte, TLinea& l, std::size_t limite) {
    const TGeometriaFija& geometria = m.geometria;
    bool hayPrevio = false;
    double px = 0.0, py = 0.0;
    const double A = Finito(AnguloHora(t, geometria));
    const double sA = std::fabs(geometria.s + A);
    const THoraCorte hora = PreparaCorte(A, geometria);
    // Only a cut with sin psi = 0 keeps the point of the cut before it (see CortaHiperbola).
    if (hora.S == 0.0 && !corte) {
        l.enOrden = true;
        return;
    }
    if (corte) {
        l.p.corteX = corte[0];
        l.p.corteY = corte[1];
    }
    for (const TDia& dia : m.dias) {
        const double b = Finito(dia.b);
        l.b = b;
        l.escritos |= TLinea::EjeReal;
        const double a = Finito(dia.a);
        l.a = a;
        l.escritos |= TLinea::EjeConjugado;
        if (b >= 0.0) {
            if (b == 0.0) throw EFalloCalculo();  // as Divide (a, b)
            Finito(dia.aSobreB);
            if (sA >= std::fabs(dia.atanAB)) continue;
        }
        const double c = Finito(dia.c);
        l.c = c;
        l.escritos |= TLinea::Centro;
        const double N = dia.N;
        const double V = Finito(DesplazamientoHora(t, N, geometria, hora, dia.atanAB, {a, b, c}, l.p));
        l.escritos |= TLinea::Puntos;
        Finito(l.p.horaX);
        Finito(l.p.horaY);
        if (V == 0.0) continue;
        const double hx = l.p.horaX, hy = l.p.horaY;
        // The tangent divides by both semi-axes (as TangenteHiperbola does).
        if (b == 0.0 || a == 0.0) throw EFalloCalculo();
        Finito(dia.aSobreB);
        Finito(dia.bSobreA);
        l.tx = dia.aSobreB * hy;
        l.ty = dia.bSobreA * hx;
        l.escritos |= TLinea::Tangente;
        const double tx = Finito(l.tx), ty = Finito(l.ty);
        const double U = Finito(std::sqrt(tx * tx + ty * ty));
        if (hx == 0.0 && hy == 0.0) continue;
        const double paso = Divide(V * N, U);
        double qx = Finito(hx + tx * paso);
        double qy = Finito(hy + ty * paso);
        TransformaPunto(qx, qy, geometria, c);
        Finito(qx);
        Finito(qy);
        if (0.0 <= qx && qx <= m.W && 0.0 <= qy && qy <= m.H) {
            if (hayPrevio) l.segmentos.push_back({px, py, qx, qy});
            else hayPrevio = true;
            px = qx;
            py = qy;
        } else if (hayPrevio) {
            // The last point inside stays the previous one.
            double x1 = px, y1 = py, x2 = qx, y2 = qy;
            RecortaSegmento(m.W, m.H, x1, y1, x2, y2);
            l.segmentos.push_back({x1, y1, x2, y2});
        }
        if (l.segmentos.size() == limite) return;
    }
}

// CalculaLinea that never throws: a stop is kept in the line, to happen at its turn. Built on
// the worker's own stack, away from the cache lines the other threads write.
TLinea CalculaLineaGuardada(double t, const TMedioAno& m, const double* corte, std::size_t limite = SIZE_MAX) {
    TLinea l;
    try {
        CalculaLinea(t, m, corte, l, limite);
    } catch (const EFalloCalculo&) {
        l.fallo = true;
    } catch (...) {
        l.error = std::current_exception();
    }
    return l;
}

// The cores this process may run on (the machine may have more): more helpers than that
// only take turns with the drawing thread.
unsigned NucleosDisponibles() {
    cpu_set_t nucleos;
    CPU_ZERO(&nucleos);
    if (::sched_getaffinity(0, sizeof nucleos, &nucleos) == 0) return static_cast<unsigned>(CPU_COUNT(&nucleos));
    return std::thread::hardware_concurrency();
}

// Helper threads kept for the whole run: starting them anew costs more than the lines do.
// Never destroyed: idle helpers only wait, and the process may end (or fork) at any time.
class TEquipo {
public:
    TEquipo() {
        const unsigned n = NucleosDisponibles();
        // Besides the calling thread, which draws and computes the lines nobody has taken.
        const unsigned ayudantes = n <= 1 ? 0 : std::min(n - 1, 8u);
        try {
            for (unsigned i = 0; i < ayudantes; ++i) std::thread([this] { Bucle(); }).detach();
        } catch (const std::system_error&) {
            // Fewer helpers: the calling thread computes what is left.
        }
    }
    // Offers tarea, which must not throw, to the helpers: each that wakes in time runs it once.
    // Espera returns when no helper runs it and none can start it any more.
    void Lanza(const std::function<void()>& tarea) {
        {
            std::lock_guard c(m_);
            tarea_ = &tarea;
            ++ronda_;
        }
        // One wake-up here, the others by the first helper: waking them all costs this thread
        // about as much as drawing the lines.
        hay_.notify_one();
    }
    void Espera() {
        std::unique_lock c(m_);
        hecho_.wait(c, [this] { return activos_ == 0; });
        tarea_ = nullptr;
    }

private:
    void Bucle() {
        unsigned long vista = 0;
        std::unique_lock c(m_);
        for (;;) {
            hay_.wait(c, [&] { return tarea_ && ronda_ != vista; });
            vista = ronda_;
            const std::function<void()>* tarea = tarea_;
            const bool primero = activos_++ == 0;
            c.unlock();
            if (primero) hay_.notify_all();
            (*tarea)();
            c.lock();
            if (--activos_ == 0) hecho_.notify_all();
        }
    }
    std::mutex m_;
    std::condition_variable hay_, hecho_;
    const std::function<void()>* tarea_ = nullptr;
    unsigned long ronda_ = 0;
    unsigned activos_ = 0;
};

TEquipo& Equipo() {
    // A forked child has none of the helpers, maybe even a lock one of them held: it starts its own.
    static TEquipo* equipo = nullptr;
    static pid_t proceso = 0;
    if (!equipo || proceso != ::getpid()) {
        equipo = new TEquipo;
        proceso = ::getpid();
    }
    return *equipo;
}

// Ends a round of the helpers on any way out of the drawing, before what they read goes.
struct TFinRonda {
    TEquipo& equipo;
    std::atomic<bool>& alto;
    ~TFinRonda() {
        alto.store(true, std::memory_order_relaxed);
        equipo.Espera();
    }
};
}  // namespace

// The lines are independent once the days are known: they are computed on several threads
// and drawn on this one in their order, pens, progress and all, as one thread would.
void DibujaHoras(int DiaInicial, int DiaFinal) {
    const int pasos = Datos.Separaciones + 1;
    const int precision = Datos.Precision;
    const double L = Datos.LongitudGnomon;
    const double e = Datos.AnguloEstilar;
    const int primerDia = Redondea(Divide(DiaInicial, precision));
    const int ultimoDia = Redondea(Divide(DiaFinal, precision));
    const TGeometriaFija geometria = PreparaGeometria();
    TMedioAno m{geometria, {}, static_cast<double>(Datos.MarcoAncho), static_cast<double>(Datos.MarcoAlto)};
    const int primera = Datos.HoraInicio * pasos;
    const int n = std::max(0, Datos.HoraFinal * pasos - primera + 1);
    auto hora = [&](int i) { return static_cast<double>(primera + i) / pasos; };
    std::vector<TLinea> lineas(static_cast<std::size_t>(n));
    std::vector<std::atomic<bool>> listo(static_cast<std::size_t>(n));
    std::atomic<int> siguiente{0};
    // Takes the next line nobody has taken; false when none is left.
    auto calculaOtra = [&] {
        const int i = siguiente.fetch_add(1, std::memory_order_relaxed);
        if (i >= n) return false;
        lineas[i] = CalculaLineaGuardada(hora(i), m, nullptr);
        listo[i].store(true, std::memory_order_release);
        listo[i].notify_all();
        return true;
    };
    std::atomic<bool> alto{false}, diasListos{false};
    const std::function<void()> ayuda = [&] {
        // This thread computes the days while the helpers wake up.
        while (!diasListos.load(std::memory_order_acquire) && !alto.load(std::memory_order_relaxed))
            std::this_thread::yield();
        while (!alto.load(std::memory_order_relaxed) && calculaOtra()) {
        }
    };
    TEquipo& equipo = Equipo();
    equipo.Lanza(ayuda);
    const TFinRonda fin{equipo, alto};
    m.dias = Dias(primerDia, ultimoDia, precision, L, e);
    diasListos.store(true, std::memory_order_release);
    for (int i = 0; i < n; ++i) {
        TLinea& l = lineas[i];
        // While a helper finishes line i, this thread computes the next free line: with few
        // cores it is one of the few hands there are.
        while (!listo[i].load(std::memory_order_acquire))
            if (!calculaOtra()) listo[i].wait(false, std::memory_order_acquire);
        const double t = hora(i);
        Progreso(t);
        PonPlumaHora(t);
        const double corte[2] = {Datos.PuntoCorteX, Datos.PuntoCorteY};
        const double* inicio = nullptr;
        if (l.enOrden) {
            inicio = corte;
            l.enOrden = false;
            l = CalculaLineaGuardada(t, m, inicio);
        }
        std::size_t j = 0;
        try {
            for (; j < l.segmentos.size(); ++j) {
                const TSegmento& s = l.segmentos[j];
                DibujaLinea(s.x1, s.y1, s.x2, s.y2);
            }
        } catch (...) {
            // A target that fails (a full disk) sees Datos as it was at that segment.
            CalculaLineaGuardada(t, m, inicio, j + 1).DejaEnDatos();
            throw;
        }
        l.DejaEnDatos();
        if (l.error) std::rethrow_exception(l.error);
        if (l.fallo) throw EFalloCalculo();
        TerminaCurva();
    }
}
