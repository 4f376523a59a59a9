// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the drawn dial, the tool bar, the menus, the status bar and the
// progress panel; every command of the program starts here.
#pragma once

#include <QImage>
#include <QMainWindow>
#include <QString>

#include <array>
#include <functional>
#include <optional>

#include "drawing/Dibujo.h"
#include "drawing/SombraDibujo.h"
#include "drawing/VistaPrevia.h"
#include "shell/Documento.h"
#include "shell/VistaZoom.h"
#include "windows/VentanaParametros.h"

class QAction;
class QFileDialog;
class QFrame;
class QLabel;
class QMenu;
class QPrinter;
class QProgressBar;
class QStatusBar;
class QToolButton;
class TAboutBox;
class TgradientPanel;
class TVentanaAyuda;
class EErrorES;
class QTimer;
class Tfrm_Sombra;

// The drawing area: shows the last screen drawing, at its own size once the area has been
// drawn for, stretched meanwhile; over it, the style's shadow when the simulator asks.
class TImagen : public QWidget {
public:
    explicit TImagen(QWidget* parent = nullptr);
    void PonDibujo(const TDibujoPantalla& dibujo);
    const QImage& Imagen() const { return dibujo_.imagen; }
    const TDibujoPantalla& Dibujo() const { return dibujo_; }
    void PonSombra(const TSombraPunta& sombra);
    void QuitaSombra();
    const std::optional<TSombraPunta>& Sombra() const { return sombra_; }
    // Each change of the widget's size.
    std::function<void()> AlCambiarTamano;

    // Zoom and pan (shell/VistaZoom.h): the wheel, a drag, and the View menu's commands.
    const TVistaZoom& Zoom() const { return zoom_; }
    void Acerca();
    void Aleja();
    void AjustaVentana();
    // A zoom that keeps the point `fijo` of the area where it is.
    void CambiaZoom(double escala, QPointF fijo);
    void MueveVista(QPoint delta);
    // What the area shows now at the zoom: the drawing's part in view, drawn at that scale.
    const QImage& Ampliada() const { return ampliada_; }

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void RehaceAmpliada();
    void PonCursor();
    TDibujoPantalla dibujo_;
    std::optional<TSombraPunta> sombra_;
    TVistaZoom zoom_;
    QImage ampliada_;
    TDatosReloj relojAmpliado_{};
    bool arrastrando_ = false;
    QPoint ultimo_;
};

class TMainForm : public QMainWindow, public IVentanaPrincipal {
    Q_OBJECT
public:
    explicit TMainForm(TCaracteristicas* parametros, QWidget* parent = nullptr);
    ~TMainForm() override;

    void EstableceAcercaDe(TAboutBox* acercaDe) { acercaDe_ = acercaDe; }
    void EstableceHerramientas(QWidget* pared, QWidget* tiempo) {
        pared_ = pared;
        tiempo_ = tiempo;
    }
    void EstableceSombra(Tfrm_Sombra* sombra);
    // Run when the window closes: closing the splash, which ends the program.
    std::function<void()> AlCerrar;

    // IVentanaPrincipal
    const TDiseno& Diseno() const override { return diseno_; }
    void PonDiseno(const TDiseno& diseno) override { diseno_ = diseno; }
    void PonTextoPanel(int panel, const QString& texto) override;
    bool DibujaPantalla() override;
    void OcultaFondo() override;
    bool MuestraVistaPrevia(const TParametrosReloj& p, std::string& motivo) override;
    void TerminaVistaPrevia(bool restaura) override;
    bool EnVistaPrevia() const { return vistaPrevia_.has_value(); }

    // The simulator's instant on the dial shown; no value when no dial has been drawn.
    std::optional<TSombraPunta> MuestraSombra(double segundosUnix);
    void OcultaSombra();

    bool HayRelojQueDibujar() const override;

    QString TextoPanel(int panel) const;

    // Handlers
    void Nuevo1Click();
    void OpenItemClick();
    void SaveItemClick();
    void Imprimir1Click();
    void ExportarDXF1Click();
    void Plantilla1Click();
    void Taller1Click();   // the workshop DXF (VentanaPrincipalTaller.cpp)
    void Estilo1Click();   // the style's cut template
    void Modelo1Click();   // the printable model
    void OptionbtnClick();
    void ReDrawBtnClick();
    void Contenido1Click();
    void btnHelpClick();
    void About1Click();
    void DeclinaClick();
    void tiempoClick();
    void Sombra1Click();
    void ExitItemClick();
    // The drawing area has kept its new size long enough: the dial is drawn again for it.
    void TamanoAsentado();

    // The open design (shell/Documento.h): its file, its unsaved changes and its steps.
    TDocumento* Documento = nullptr;
    // Asks what to do with unsaved changes before they would be lost: true to go on (saved
    // or discarded), false when the user keeps them (Cancel, Escape, a save that failed).
    bool PreguntaGuardar(bool* descartado = nullptr);
    // An accepted change of the design: one undo step named `texto`.
    void RegistraCambio(const QString& texto);
    // The design now, and a design put back (undo, redo).
    TEstadoDiseno EstadoActual() const;
    void AplicaEstado(const TEstadoDiseno& estado);
    // The design of `ruta` has just been read: it is the open design, with nothing to save.
    void DisenoAbierto(const QString& ruta);
    // One of the Archivo menu's recent designs; a missing one is said and leaves the list.
    bool AbreReciente(const QString& ruta);
    void ActualizaRecientes();
    void ActualizaTitulo();
    // Moves the parameter window to the corner of the drawing area where it hides least of
    // the dial, drawn or to come.
    void ColocaParametros();

    // The commands once their dialog has named the file or printer.
    bool AbreFichero(const QString& ruta);     // false when the file could not be read
    // Once for an opened design whose decimals read differently now, with both values.
    void AvisaDecimales();
    bool GuardaFichero(const QString& ruta);
    bool ImprimeEn(QPrinter& impresora);
    bool ExportaDXF(const QString& ruta);
    // The real-size template: SVG when the name ends in .svg, otherwise PDF sheets.
    bool GuardaPlantilla(const QString& ruta);
    bool GuardaTaller(const QString& ruta);
    // The style's template: SVG when the name ends in .svg, otherwise PDF sheets.
    bool GuardaEstilo(const QString& ruta);
    // The printable model, binary STL.
    bool GuardaModelo(const QString& ruta);
    // Asks for a file of one of the filters; empty when the user gave none. A name without
    // any of the filters' endings takes the chosen one's.
    QString PideFichero(const QString& titulo, const QStringList& filtros, const QStringList& sufijos);

    // Controls
    QFrame* SpeedPanel;
    TgradientPanel* gradientPanel1;
    QToolButton *SpeedButton1, *OpenBtn, *SaveBtn, *PrintBtn, *Optionbtn, *ReDrawBtn, *btnHelp, *ExitBtn;
    TImagen* Image1;
    TgradientPanel* grad1;
    QStatusBar* StatusBar;
    std::array<QLabel*, 7> Paneles{};
    QFrame* Panel1;
    QLabel *Image2, *Label1, *Label3, *Label2, *PORCENTAJE;
    QProgressBar* ProgressBar2;
    QMenu *FileMenu, *Extra1, *Help1;
    QAction *Nuevo1, *OpenItem, *SaveItem, *ExitItem, *ExportarDXF1, *Imprimir1, *Plantilla1;
    QAction *Taller1, *Estilo1, *Modelo1;
    QAction *Declina, *tiempo, *Sombra1, *Contenido1, *About1;
    QAction *Propiedades1, *Redibujar1;  // the tool bar's "Prop." and "Redraw"
    QMenu *EditMenu, *VerMenu;
    QAction *Deshacer1, *Rehacer1, *Acercar1, *Alejar1, *Ajustar1;
    std::array<QAction*, 10> Recientes{};  // the recent designs at the end of Archivo
    QAction* SeparadorRecientes = nullptr;
    QTimer* TemporizadorTamano;  // single shot, restarted by every resize
    QFileDialog* OpenDialog;
    QFileDialog* SaveDialog;
    TVentanaAyuda* VentanaAyuda = nullptr;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* objeto, QEvent* e) override;

private:
    void CreaMenusDocumento();
    // Asks for a file and saves the design there; false when cancelled or failed.
    bool GuardaComo();
    // The design on the screen again, without the progress panel.
    void DibujaEnSilencio();
    // A command that failed: what could not be done, and the reason in the window's language.
    void DiceFallo(const QString& que, const EErrorES& e);
    void CreaBarraHerramientas();
    void CreaMenus();
    void EnlazaBotones();
    void CreaBarraEstado();
    void CreaPanelProgreso();
    void EnlazaDibujo();
    void MuestraParametros();
    void HabilitaOrdenes();
    int AnchoArea() const;
    int AltoArea() const;
    // A new picture in the drawing area; the simulator's shadow moves to its frame.
    void PonDibujo(const TDibujoPantalla& dibujo);
    // The current design on the screen, with the hooks given.
    bool DibujaPantalla(const TEnlaceVentanas& enlace);

    // The current document.
    TDiseno diseno_;
    // What the drawings of the current design may do to this window and the parameter window.
    TEnlaceVentanas enlace_;

    TCaracteristicas* parametros_;
    Tfrm_Sombra* sombra_ = nullptr;
    // While the parameter window previews: its values, and the drawing to put back.
    std::optional<TParametrosReloj> vistaPrevia_;
    TDibujoPantalla anterior_;
    bool fondoAntes_ = false;  // the gradient covered the area when the preview began
    TAboutBox* acercaDe_ = nullptr;
    QWidget* pared_ = nullptr;
    QWidget* tiempo_ = nullptr;
};
