<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="es">
<context>
    <name>Ajustes</name>
    <message>
        <source>no es un fichero normal</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>es demasiado grande para ser de ajustes</source>
        <translation>it is too large to be a settings file</translation>
    </message>
    <message>
        <source>los enlaces forman un bucle</source>
        <translation>the links form a loop</translation>
    </message>
    <message>
        <source>el enlace no lleva a ningún fichero</source>
        <translation>the link leads to no file</translation>
    </message>
    <message>
        <source>es de otro usuario</source>
        <translation>it belongs to another user</translation>
    </message>
    <message>
        <source>Los ajustes no se guardarán en &quot;%1&quot;: %2. Valen hasta que se cierre el programa.</source>
        <translation>The settings will not be saved in &quot;%1&quot;: %2. They last until the program is closed.</translation>
    </message>
    <message>
        <source>no se ha podido escribir</source>
        <translation>it could not be written</translation>
    </message>
</context>
<context>
    <name>Aplicacion</name>
    <message>
        <source>Uso: orvanto [FICHERO.sol]
     orvanto --help | --version

Diseña relojes de sol de estilo polar en paredes y en cualquier otro plano, y relojes
analemáticos, en cualquier lugar. Con FICHERO.sol abre ese diseño al
empezar, lo calcula y lo dibuja. Sin él, abre la ventana de parámetros.
Admite las opciones comunes de Qt (-platform, -style, -reverse...).
Para guiones y trabajo por lotes: orvanto-cli --help.
</source>
        <translation>Usage: orvanto [FILE.sol]
       orvanto --help | --version

Designs sundials with a polar style on walls and on any other plane, and analemmatic
dials, anywhere. With FILE.sol it opens that design at
start, computes it and draws it. Without it, it opens the parameter window.
Accepts Qt&apos;s common options (-platform, -style, -reverse...).
For scripts and batch work: orvanto-cli --help.
</translation>
    </message>
</context>
<context>
    <name>Dibujo</name>
    <message>
        <source>Dibujando hora %1</source>
        <translation>Drawing hour %1</translation>
    </message>
    <message>
        <source>Ang. Estilar: %1 º (+ Derecha)</source>
        <translation>Stylar angle: %1° (+ right)</translation>
    </message>
    <message>
        <source>Ang. Estilar: %1 º (+ Izquierda)</source>
        <translation>Stylar angle: %1° (+ left)</translation>
    </message>
    <message>
        <source>Long. Gnomon: %1 cm.</source>
        <translation>Style length: %1 cm</translation>
    </message>
    <message>
        <source>Ang. Subestilar: %1 º</source>
        <translation>Substylar angle: %1°</translation>
    </message>
    <message>
        <source>Verano - Otoño</source>
        <translation>Summer - Autumn</translation>
    </message>
    <message>
        <source>Invierno - Primavera</source>
        <translation>Winter - Spring</translation>
    </message>
    <message>
        <source>Mapa de hojas</source>
        <translation>Map of the sheets</translation>
    </message>
    <message>
        <source>Lugar: %1</source>
        <translation>Place: %1</translation>
    </message>
    <message>
        <source>Fecha: %1</source>
        <translation>Date: %1</translation>
    </message>
    <message>
        <source>Autor: %1</source>
        <translation>Author: %1</translation>
    </message>
    <message>
        <source>Latitud: %1 º S</source>
        <translation>Latitude: %1° S</translation>
    </message>
    <message>
        <source>Latitud: %1 º</source>
        <translation>Latitude: %1° N</translation>
    </message>
    <message>
        <source>Longitud: %1 º (+ Este)</source>
        <translation>Longitude: %1° (+ east)</translation>
    </message>
    <message>
        <source>Declinación de la pared: %1 º (+ Este)</source>
        <translation>Wall declination: %1° (+ east)</translation>
    </message>
    <message>
        <source>Tamaño: %1 x %2 cm (anchura x altura)</source>
        <translation>Size: %1 x %2 cm (width x height)</translation>
    </message>
    <message>
        <source>Hoja %1 de %2 · fila %3, columna %4</source>
        <translation>Sheet %1 of %2 · row %3, column %4</translation>
    </message>
    <message>
        <source>ORVANTO v%1 · plantilla</source>
        <translation>ORVANTO v%1 · template</translation>
    </message>
    <message>
        <source>Imprima al 100 % (tamaño real, sin ajustar a la hoja) y compruebe las dos reglas de 10 cm.</source>
        <translation>Print at 100 % (real size, not fitted to the page) and check the two 10 cm rulers.</translation>
    </message>
    <message>
        <source>Gnomon de %1 cm, el de la ventana de parámetros (para la altura completa del reloj), con su pie en la cruz del centro.</source>
        <translation>Style of %1 cm, the one in the parameter window (for the dial&apos;s full height), with its foot on the centre cross.</translation>
    </message>
    <message>
        <source>Sin sol</source>
        <translation>No sun</translation>
    </message>
    <message>
        <source>Gnomon dibujado: %1 cm reales, %2 mm en la hoja</source>
        <translation>Style drawn: %1 cm real, %2 mm on the sheet</translation>
    </message>
    <message>
        <source>ORVANTO v%1 · plantilla del estilo</source>
        <translation>ORVANTO v%1 · style template</translation>
    </message>
    <message>
        <source>Estilo de %1 cm, el de la ventana de parámetros (para la altura completa del reloj): corte el triángulo por sus lados de color.</source>
        <translation>Style of %1 cm, the one in the parameter window (for the dial&apos;s full height): cut the triangle along its coloured sides.</translation>
    </message>
    <message>
        <source> º</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Subestilo %1</source>
        <translation>Substyle %1</translation>
    </message>
    <message>
        <source>Soporte %1</source>
        <translation>Support %1</translation>
    </message>
    <message>
        <source>Estilo %1</source>
        <translation>Style %1</translation>
    </message>
    <message>
        <source>Ángulo estilar, en C: %1</source>
        <translation>Stylar angle, at C: %1</translation>
    </message>
    <message>
        <source>Estilo, de C (la cruz del centro) a T (la punta): %1</source>
        <translation>Style, from C (the centre cross) to T (the tip): %1</translation>
    </message>
    <message>
        <source>Subestilo, de C a F sobre la pared: %1</source>
        <translation>Substyle, from C to F on the wall: %1</translation>
    </message>
    <message>
        <source>Soporte, de F a T, perpendicular a la pared: %1</source>
        <translation>Support, from F to T, perpendicular to the wall: %1</translation>
    </message>
    <message>
        <source>Pie F en el reloj, sobre la línea del subestilo:</source>
        <translation>Foot F on the dial, on the substyle line:</translation>
    </message>
    <message>
        <source>   a %1 del borde izquierdo del marco</source>
        <translation>   %1 from the frame&apos;s left edge</translation>
    </message>
    <message>
        <source>   y a %1 de su borde superior</source>
        <translation>   and %1 from its top edge</translation>
    </message>
    <message>
        <source>21 mar / 23 sep</source>
        <translation>21 Mar / 23 Sep</translation>
    </message>
    <message>
        <source>20 abr / 23 ago</source>
        <translation>20 Apr / 23 Aug</translation>
    </message>
    <message>
        <source>21 may / 23 jul</source>
        <translation>21 May / 23 Jul</translation>
    </message>
    <message>
        <source>21 jun</source>
        <translation>21 Jun</translation>
    </message>
    <message>
        <source>23 oct / 19 feb</source>
        <translation>23 Oct / 19 Feb</translation>
    </message>
    <message>
        <source>22 nov / 20 ene</source>
        <translation>22 Nov / 20 Jan</translation>
    </message>
    <message>
        <source>21 dic</source>
        <translation>21 Dec</translation>
    </message>
    <message>
        <source>Plano: inclinación %1 º, declinación %2 º O</source>
        <translation>Plane: inclination %1°, declination %2° W</translation>
    </message>
    <message>
        <source>Plano: inclinación %1 º, declinación %2 º E</source>
        <translation>Plane: inclination %1°, declination %2° E</translation>
    </message>
    <message>
        <source>Alt. Estilo (paralelo): %1 cm.</source>
        <translation>Style height (parallel): %1 cm</translation>
    </message>
    <message>
        <source>Estilo paralelo al plano, a %1 cm sobre la subestilar, con su pie en la cruz.</source>
        <translation>Style parallel to the plane, %1 cm above the substyle, with its foot on the cross.</translation>
    </message>
    <message>
        <source>Subestilo, de C a F sobre el plano del reloj: %1</source>
        <translation>Substyle, from C to F on the dial&apos;s plane: %1</translation>
    </message>
    <message>
        <source>Soporte, de F a T, perpendicular al plano: %1</source>
        <translation>Support, from F to T, perpendicular to the plane: %1</translation>
    </message>
    <message>
        <source>ORVANTO %1 plantilla del estilo: %2</source>
        <translation>ORVANTO %1 style template: %2</translation>
    </message>
    <message>
        <source>ORVANTO %1 plantilla: %2</source>
        <translation>ORVANTO %1 template: %2</translation>
    </message>
    <message>
        <source>Triángulo del estilo a tamaño real, en mm: estilo, subestilo y soporte de un estilo de %1 cm, el de la ventana de parámetros (para la altura completa del reloj).</source>
        <translation>The style&apos;s triangle at real size, in mm: style, substyle and support of a style of %1 cm, the one in the parameter window (for the dial&apos;s full height).</translation>
    </message>
    <message>
        <source>Reloj de %1 x %2 cm a tamaño real, en mm; el marco empieza en (0, 0). %3</source>
        <translation>Dial of %1 x %2 cm at real size, in mm; the frame starts at (0, 0). %3</translation>
    </message>
    <message>
        <source>Reloj de %1 x %2 cm a tamaño real, en mm; el marco empieza en (0, 0) y el centro del reloj está en el centro de su borde superior. Gnomon: %3 cm, el de la ventana de parámetros (para la altura completa del reloj).</source>
        <translation>Dial of %1 x %2 cm at real size, in mm; the frame starts at (0, 0) and the dial centre is at the middle of its top edge. Style: %3 cm, the one in the parameter window (for the dial&apos;s full height).</translation>
    </message>
    <message>
        <source>%1 (meridiana)</source>
        <translation>%1 (noon line)</translation>
    </message>
    <message>
        <source>ene</source>
        <translation>Jan</translation>
    </message>
    <message>
        <source>feb</source>
        <translation>Feb</translation>
    </message>
    <message>
        <source>mar</source>
        <translation>Mar</translation>
    </message>
    <message>
        <source>abr</source>
        <translation>Apr</translation>
    </message>
    <message>
        <source>may</source>
        <translation>May</translation>
    </message>
    <message>
        <source>jun</source>
        <translation>Jun</translation>
    </message>
    <message>
        <source>jul</source>
        <translation>Jul</translation>
    </message>
    <message>
        <source>ago</source>
        <translation>Aug</translation>
    </message>
    <message>
        <source>sep</source>
        <translation>Sep</translation>
    </message>
    <message>
        <source>oct</source>
        <translation>Oct</translation>
    </message>
    <message>
        <source>nov</source>
        <translation>Nov</translation>
    </message>
    <message>
        <source>dic</source>
        <translation>Dec</translation>
    </message>
    <message>
        <source>Equinoccios</source>
        <translation>Equinoxes</translation>
    </message>
    <message>
        <source>Solsticio de junio</source>
        <translation>June solstice</translation>
    </message>
    <message>
        <source>Solsticio de diciembre</source>
        <translation>December solstice</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Altura del gnomon: %1 cm</source>
        <translation>Gnomon height: %1 cm</translation>
    </message>
    <message>
        <source>Semieje mayor (E-O): %1 cm</source>
        <translation>Semi-major axis (E-W): %1 cm</translation>
    </message>
    <message>
        <source>Semieje menor (N-S): %1 cm</source>
        <translation>Semi-minor axis (N-S): %1 cm</translation>
    </message>
    <message>
        <source>Reloj analemático horizontal</source>
        <translation>Horizontal analemmatic dial</translation>
    </message>
    <message>
        <source>Reloj analemático horizontal, el eje mayor de este a oeste</source>
        <translation>Horizontal analemmatic dial, major axis east to west</translation>
    </message>
    <message>
        <source>Reloj analemático: una varilla vertical de %1 cm, o una persona, de pie en la escala de fechas sobre la marca del día.</source>
        <translation>Analemmatic dial: a vertical rod of %1 cm, or a person, standing on the date scale at the mark of the day.</translation>
    </message>
    <message>
        <source>Reloj analemático horizontal de %1 x %2 cm a tamaño real, en mm; el marco empieza en (0, 0), el centro de la elipse está en el centro del marco y el norte arriba. Gnomon: una varilla vertical de %3 cm, o una persona, en la marca del día.</source>
        <translation>Horizontal analemmatic dial of %1 x %2 cm at real size, in mm; the frame starts at (0, 0), the centre of the ellipse is the centre of the frame and north is up. Gnomon: a vertical rod of %3 cm, or a person, on the mark of the day.</translation>
    </message>
    <message>
        <source>Líneas horarias en hora media del meridiano</source>
        <translation>Hour lines in the meridian&apos;s mean time</translation>
    </message>
    <message>
        <source>Curva de tiempo medio del mediodía</source>
        <translation>Mean-time curve of noon</translation>
    </message>
    <message>
        <source>itálicas</source>
        <translation>Italian</translation>
    </message>
    <message>
        <source>babilónicas</source>
        <translation>Babylonian</translation>
    </message>
    <message>
        <source>temporarias</source>
        <translation>temporary</translation>
    </message>
    <message>
        <source>Horas %1 (horizonte geométrico)</source>
        <translation>%1 hours (geometric horizon)</translation>
    </message>
    <message>
        <source>Fechas: %1</source>
        <translation>Dates: %1</translation>
    </message>
</context>
<context>
    <name>Mensaje</name>
    <message>
        <source>LATITUD no valida. (Latitud debe ser menor que 80º)</source>
        <translation>Latitude not valid: it must be at most 80°, north or south.</translation>
    </message>
    <message>
        <source>LONGITUD no valida.</source>
        <translation>Longitude not valid: it must be a number of degrees from 0° to 180°, east or west.</translation>
    </message>
    <message>
        <source>ALTURA no valida. (Debe ser un número entero)</source>
        <translation>Height not valid: it must be a whole number (centimetres).</translation>
    </message>
    <message>
        <source>ANCHURA no valida. (Debe ser un número entero)</source>
        <translation>Width not valid: it must be a whole number (centimetres).</translation>
    </message>
    <message>
        <source>ALTURA/ANCHURA debe ser menor de 10 (también ANCH/ALT&lt;10)</source>
        <translation>Height/width must be less than 10 (and width/height less than 10 too).</translation>
    </message>
    <message>
        <source>Debe introducir un valor válido de la Anchura</source>
        <translation>Please enter a valid width.</translation>
    </message>
    <message>
        <source>Fichero Corrompido !!!</source>
        <translation>Corrupt file!</translation>
    </message>
    <message>
        <source>Los datos de hemisferio, meridiano y zona horaria del fichero están dañados y se ignoran: el diseño se abre como un reloj del hemisferio norte en el meridiano de Greenwich.</source>
        <translation>The hemisphere, meridian and time zone data in the file are damaged and have been ignored: the design opens as a northern-hemisphere dial on the Greenwich meridian.</translation>
    </message>
    <message>
        <source>No se puede escribir &quot;%1&quot;: %2</source>
        <translation>Cannot write &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No se puede escribir &quot;%1&quot;</source>
        <translation>Cannot write &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No se puede abrir &quot;%1&quot;: %2</source>
        <translation>Cannot open &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No se puede abrir &quot;%1&quot;</source>
        <translation>Cannot open &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No se puede leer &quot;%1&quot;: %2</source>
        <translation>Cannot read &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>No se puede leer &quot;%1&quot;</source>
        <translation>Cannot read &quot;%1&quot;</translation>
    </message>
    <message>
        <source>el fichero ha cambiado mientras se guardaba</source>
        <translation>the file changed while it was being saved</translation>
    </message>
    <message>
        <source>no hay sitio para preparar la página</source>
        <translation>there is no room to prepare the page</translation>
    </message>
    <message>
        <source>la página no se ha podido preparar entera</source>
        <translation>the page could not be prepared whole</translation>
    </message>
    <message>
        <source>No se puede escribir el fichero DXF</source>
        <translation>Cannot write the DXF file</translation>
    </message>
    <message>
        <source>Coordenada DXF no valida</source>
        <translation>Invalid DXF coordinate</translation>
    </message>
    <message>
        <source>Operación no permitida</source>
        <translation>Operation not permitted</translation>
    </message>
    <message>
        <source>No existe el fichero o la carpeta</source>
        <translation>No such file or folder</translation>
    </message>
    <message>
        <source>Error de entrada/salida</source>
        <translation>Input/output error</translation>
    </message>
    <message>
        <source>No existe el dispositivo o la dirección</source>
        <translation>No such device or address</translation>
    </message>
    <message>
        <source>Descriptor de fichero no válido</source>
        <translation>Bad file descriptor</translation>
    </message>
    <message>
        <source>Recurso no disponible temporalmente</source>
        <translation>Resource temporarily unavailable</translation>
    </message>
    <message>
        <source>No hay memoria suficiente</source>
        <translation>Not enough memory</translation>
    </message>
    <message>
        <source>Permiso denegado</source>
        <translation>Permission denied</translation>
    </message>
    <message>
        <source>Dispositivo o recurso ocupado</source>
        <translation>Device or resource busy</translation>
    </message>
    <message>
        <source>El fichero ya existe</source>
        <translation>File exists</translation>
    </message>
    <message>
        <source>Enlace entre dispositivos no válido</source>
        <translation>Invalid cross-device link</translation>
    </message>
    <message>
        <source>No existe el dispositivo</source>
        <translation>No such device</translation>
    </message>
    <message>
        <source>No es una carpeta</source>
        <translation>Not a folder</translation>
    </message>
    <message>
        <source>Es una carpeta</source>
        <translation>Is a folder</translation>
    </message>
    <message>
        <source>Argumento no válido</source>
        <translation>Invalid argument</translation>
    </message>
    <message>
        <source>Demasiados ficheros abiertos en el sistema</source>
        <translation>Too many open files in the system</translation>
    </message>
    <message>
        <source>Demasiados ficheros abiertos</source>
        <translation>Too many open files</translation>
    </message>
    <message>
        <source>Fichero de texto ocupado</source>
        <translation>Text file busy</translation>
    </message>
    <message>
        <source>Fichero demasiado grande</source>
        <translation>File too large</translation>
    </message>
    <message>
        <source>No queda espacio en el dispositivo</source>
        <translation>No space left on device</translation>
    </message>
    <message>
        <source>Búsqueda no permitida</source>
        <translation>Illegal seek</translation>
    </message>
    <message>
        <source>Sistema de ficheros de solo lectura</source>
        <translation>Read-only file system</translation>
    </message>
    <message>
        <source>Demasiados enlaces</source>
        <translation>Too many links</translation>
    </message>
    <message>
        <source>Tubería rota</source>
        <translation>Broken pipe</translation>
    </message>
    <message>
        <source>Nombre de fichero demasiado largo</source>
        <translation>File name too long</translation>
    </message>
    <message>
        <source>La carpeta no está vacía</source>
        <translation>Folder not empty</translation>
    </message>
    <message>
        <source>Demasiados niveles de enlaces simbólicos</source>
        <translation>Too many levels of symbolic links</translation>
    </message>
    <message>
        <source>Cuota de disco superada</source>
        <translation>Disk quota exceeded</translation>
    </message>
    <message>
        <source>Fichero de red no válido</source>
        <translation>Stale network file</translation>
    </message>
    <message>
        <source>Llamada interrumpida</source>
        <translation>Interrupted system call</translation>
    </message>
    <message>
        <source>Se agotó el tiempo de espera</source>
        <translation>Timed out</translation>
    </message>
    <message>
        <source>Operación no admitida</source>
        <translation>Operation not supported</translation>
    </message>
    <message>
        <source>error del sistema %1</source>
        <translation>system error %1</translation>
    </message>
    <message>
        <source>Datos del reloj no validos: %1</source>
        <translation>The dial&apos;s data are not valid: %1</translation>
    </message>
    <message>
        <source>Error de calculo en coma flotante: el dibujo se ha interrumpido</source>
        <translation>Floating-point error: the drawing has been stopped</translation>
    </message>
    <message>
        <source>No se puede crear la imagen del reloj</source>
        <translation>Cannot create the dial&apos;s picture</translation>
    </message>
    <message>
        <source>No se puede imprimir</source>
        <translation>Cannot print</translation>
    </message>
    <message>
        <source>La plantilla necesita una anchura y una altura positivas</source>
        <translation>The template needs a positive width and height</translation>
    </message>
    <message>
        <source>La plantilla admite relojes de hasta 2000 cm de lado</source>
        <translation>The template takes dials of up to 2000 cm a side</translation>
    </message>
    <message>
        <source>La plantilla a tamaño real no cabe en 1000 hojas; use la plantilla SVG. Hojas: %1</source>
        <translation>The real-size template does not fit on 1000 sheets; use the SVG template. Sheets: %1</translation>
    </message>
    <message>
        <source>No se puede crear la plantilla PDF</source>
        <translation>Cannot create the PDF template</translation>
    </message>
    <message>
        <source>Zona horaria desconocida: %1</source>
        <translation>Unknown time zone: %1</translation>
    </message>
    <message>
        <source>la fecha no es válida</source>
        <translation>the date is not valid</translation>
    </message>
    <message>
        <source>la hora no es válida</source>
        <translation>the time is not valid</translation>
    </message>
    <message>
        <source>la latitud debe estar entre -90 y 90 grados</source>
        <translation>the latitude must lie between -90 and 90 degrees</translation>
    </message>
    <message>
        <source>la longitud debe estar entre -180 y 180 grados</source>
        <translation>the longitude must lie between -180 and 180 degrees</translation>
    </message>
    <message>
        <source>el ángulo mu no es un número</source>
        <translation>the angle mu is not a number</translation>
    </message>
    <message>
        <source>zona horaria desconocida &quot;%1&quot;</source>
        <translation>unknown time zone &quot;%1&quot;</translation>
    </message>
    <message>
        <source>la hora %1 no existe ese día en %2 (se adelantó el reloj)</source>
        <translation>the time %1 does not exist on that day in %2 (the clocks went forward)</translation>
    </message>
    <message>
        <source>no se puede calcular la posición del sol en esa fecha</source>
        <translation>the sun&apos;s position cannot be computed for that date</translation>
    </message>
    <message>
        <source>el sol está bajo el horizonte (altura del sol %1°)</source>
        <translation>the sun is below the horizon (sun&apos;s altitude %1°)</translation>
    </message>
    <message>
        <source>el sol quedaría detrás de la pared: no puede dar la sombra medida (altura del sol %1°)</source>
        <translation>the sun would be behind the wall: it cannot cast the shadow measured (sun&apos;s altitude %1°)</translation>
    </message>
    <message>
        <source>la pared miraría al sur (declinación %1°, fuera de ±90°) (altura del sol %2°)</source>
        <translation>the wall would face south (declination %1°, beyond ±90°) (sun&apos;s altitude %2°)</translation>
    </message>
    <message>
        <source>la pared miraría al norte (declinación %1°, fuera de ±90°) (altura del sol %2°)</source>
        <translation>the wall would face north (declination %1°, beyond ±90°) (sun&apos;s altitude %2°)</translation>
    </message>
    <message>
        <source>línea %1: %2</source>
        <translation>line %1: %2</translation>
    </message>
    <message>
        <source>se esperaba la cabecera fecha,hora,zona,latitud,longitud,mu</source>
        <translation>the header fecha,hora,zona,latitud,longitud,mu was expected</translation>
    </message>
    <message>
        <source>se esperaban 6 campos separados por comas y hay %1</source>
        <translation>6 comma-separated fields were expected and there are %1</translation>
    </message>
    <message>
        <source>fecha no válida &quot;%1&quot; (AAAA-MM-DD)</source>
        <translation>invalid date &quot;%1&quot; (YYYY-MM-DD)</translation>
    </message>
    <message>
        <source>hora no válida &quot;%1&quot; (HH:MM o HH:MM:SS)</source>
        <translation>invalid time &quot;%1&quot; (HH:MM or HH:MM:SS)</translation>
    </message>
    <message>
        <source>zona no válida &quot;%1&quot; (un nombre como Europe/Madrid o un desfase como +01:00)</source>
        <translation>invalid zone &quot;%1&quot; (a name such as Europe/Madrid or an offset such as +01:00)</translation>
    </message>
    <message>
        <source>latitud no válida &quot;%1&quot; (grados decimales, norte positiva)</source>
        <translation>invalid latitude &quot;%1&quot; (decimal degrees, north positive)</translation>
    </message>
    <message>
        <source>longitud no válida &quot;%1&quot; (grados decimales, este positiva)</source>
        <translation>invalid longitude &quot;%1&quot; (decimal degrees, east positive)</translation>
    </message>
    <message>
        <source>ángulo mu no válido &quot;%1&quot; (grados)</source>
        <translation>invalid angle mu &quot;%1&quot; (degrees)</translation>
    </message>
    <message>
        <source>&apos;%1&apos; no es un número válido.</source>
        <translation>&apos;%1&apos; is not a valid number.</translation>
    </message>
    <message>
        <source>Observación rechazada: %1.</source>
        <translation>Observation rejected: %1.</translation>
    </message>
    <message>
        <source>No hay ventana de parámetros a la que copiar la declinación.</source>
        <translation>There is no parameter window to copy the declination to.</translation>
    </message>
    <message>
        <source>No hay ninguna observación aceptada de la que tomar la media.</source>
        <translation>There is no accepted observation to take the mean of.</translation>
    </message>
    <message>
        <source>La latitud del mapa no es un número: &quot;%1&quot;</source>
        <translation>The map&apos;s latitude is not a number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>La longitud del mapa no es un número: &quot;%1&quot;</source>
        <translation>The map&apos;s longitude is not a number: &quot;%1&quot;</translation>
    </message>
    <message>
        <source>+ el reloj de sol adelanta, − atrasa (minutos)</source>
        <translation>+ sundial fast, − sundial slow (minutes)</translation>
    </message>
    <message>
        <source>%1 ene</source>
        <translation>%1 Jan</translation>
    </message>
    <message>
        <source>%1 feb</source>
        <translation>%1 Feb</translation>
    </message>
    <message>
        <source>%1 mar</source>
        <translation>%1 Mar</translation>
    </message>
    <message>
        <source>%1 abr</source>
        <translation>%1 Apr</translation>
    </message>
    <message>
        <source>%1 may</source>
        <translation>%1 May</translation>
    </message>
    <message>
        <source>%1 jun</source>
        <translation>%1 Jun</translation>
    </message>
    <message>
        <source>%1 jul</source>
        <translation>%1 Jul</translation>
    </message>
    <message>
        <source>%1 ago</source>
        <translation>%1 Aug</translation>
    </message>
    <message>
        <source>%1 sep</source>
        <translation>%1 Sep</translation>
    </message>
    <message>
        <source>%1 oct</source>
        <translation>%1 Oct</translation>
    </message>
    <message>
        <source>%1 nov</source>
        <translation>%1 Nov</translation>
    </message>
    <message>
        <source>%1 dic</source>
        <translation>%1 Dec</translation>
    </message>
    <message>
        <source>Hemisferio Sur</source>
        <translation>Southern hemisphere</translation>
    </message>
    <message>
        <source>Zona: %1</source>
        <translation>Zone: %1</translation>
    </message>
    <message>
        <source>Meridiano %1º E, %2</source>
        <translation>Meridian %1° E, %2</translation>
    </message>
    <message>
        <source>Meridiano %1º O, %2</source>
        <translation>Meridian %1° W, %2</translation>
    </message>
    <message>
        <source>Meridiano %1º, %2</source>
        <translation>Meridian %1°, %2</translation>
    </message>
    <message>
        <source>No se puede crear el DXF de taller</source>
        <translation>Cannot create the workshop DXF</translation>
    </message>
    <message>
        <source>DECLINACION no valida. (Debe estar entre 0º y 180º)</source>
        <translation>Wall declination not valid: it must lie between 0° and 180°, east or west.</translation>
    </message>
    <message>
        <source>INCLINACION no valida. (Debe estar entre -60º y 90º)</source>
        <translation>Inclination not valid: it must lie between -60° and 90°.</translation>
    </message>
    <message>
        <source>El sol no ilumina la cara del reloj en las horas elegidas</source>
        <translation>The sun does not light the dial face at the hours chosen</translation>
    </message>
    <message>
        <source>Horas de invierno y de verano</source>
        <translation>Winter and summer hours</translation>
    </message>
    <message>
        <source>Sol medio</source>
        <translation>Mean sun</translation>
    </message>
    <message>
        <source>Sol verdadero (año medio)</source>
        <translation>True sun (mean year)</translation>
    </message>
    <message>
        <source>Sol verdadero de %1</source>
        <translation>True sun of %1</translation>
    </message>
    <message>
        <source>La zona %1 cambia de horario: en %2 sus relojes van a %3, desde %4 a %5. El reloj se numera con la hora de %2.</source>
        <translation>The zone %1 changes its clocks: in %2 they keep %3, from %4 on %5. The dial is numbered with the time of %2.</translation>
    </message>
    <message>
        <source>La hora %1 no existe en la zona %2: los relojes se adelantan a esa hora.</source>
        <translation>The time %1 does not exist in the zone %2: the clocks go forward at that time.</translation>
    </message>
    <message>
        <source>La hora %1 se repite en la zona %2: se toma la primera (%3).</source>
        <translation>The time %1 comes twice in the zone %2: the first is taken (%3).</translation>
    </message>
    <message>
        <source>En este plano el estilo es paralelo a la cara y no tiene triángulo: sosténgalo a la altura que da la plantilla del reloj</source>
        <translation>On this plane the style is parallel to the face and has no triangle: hold it at the height the dial&apos;s template gives</translation>
    </message>
    <message>
        <source>El diseño se abrió de un fichero de una versión posterior del programa con datos que esta versión no sabe escribir; como el diseño ha cambiado, esos datos no se guardarán.</source>
        <translation>The design was opened from a file of a later version of the program, with data this version cannot write; as the design has changed, that data will not be saved.</translation>
    </message>
    <message>
        <source>LONGITUD no valida. (Debe quedar a menos de 15º del meridiano de referencia: elija la zona horaria del lugar o escriba su meridiano en la página &quot;Horas Adelanto&quot;)</source>
        <translation>Longitude not valid: it must lie within 15° of the reference meridian. Choose the place&apos;s time zone, or type its meridian, on the &quot;Hours Ahead&quot; page.</translation>
    </message>
    <message>
        <source>LATITUD no valida para un reloj analemático. (Debe estar entre 5º y 80º: más cerca del ecuador la elipse se aplana en una línea)</source>
        <translation>LATITUDE not valid for an analemmatic dial. (It must lie between 5° and 80°: nearer the equator the ellipse flattens to a line)</translation>
    </message>
    <message>
        <source>Un reloj analemático no tiene estilo que cortar: su gnomon es una varilla vertical, o una persona, de la altura que da la ventana de parámetros</source>
        <translation>An analemmatic dial has no style to cut: its gnomon is a vertical rod, or a person, of the height the parameter window gives</translation>
    </message>
    <message>
        <source>FECHAS no válidas. (Hasta 6 fechas dd-mm separadas por comas, p. ej. 15-03,04-07)</source>
        <translation>DATES not valid. (Up to 6 dates dd-mm separated by commas, e.g. 15-03,04-07)</translation>
    </message>
    <message>
        <source>No se puede crear el DXF de taller: %1</source>
        <translation>Cannot make the workshop DXF: %1</translation>
    </message>
    <message>
        <source>el DXF no se ha podido preparar entero</source>
        <translation>the DXF could not be prepared whole</translation>
    </message>
    <message>
        <source>el fichero ha cambiado mientras se leía</source>
        <translation>the file changed while it was being read</translation>
    </message>
    <message>
        <source>nadie escribe en la tubería</source>
        <translation>nobody is writing to the pipe</translation>
    </message>
    <message>
        <source>tiene %1 bytes y un diseño necesita al menos 504</source>
        <translation>it has %1 bytes and a design needs at least 504</translation>
    </message>
    <message>
        <source>un guardado interrumpido lo dejó a medio escribir; su contenido anterior está en &quot;%1&quot;</source>
        <translation>a save that was stopped left it half written; its previous content is in &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Un guardado interrumpido había dejado &quot;%1&quot; a medio escribir: tiene de nuevo su contenido anterior</source>
        <translation>A save that was stopped had left &quot;%1&quot; half written: it has its previous content again</translation>
    </message>
    <message>
        <source>%1; el contenido anterior queda en &quot;%2&quot;</source>
        <translation>%1; the previous content stays in &quot;%2&quot;</translation>
    </message>
    <message>
        <source>Los decimales se leen ahora tal como se escriben (&quot;05&quot; es 0,05): este diseño se lee distinto que cuando se guardó. Se toma la lectura nueva; el fichero no cambia mientras no se guarde.</source>
        <translation>Decimals are now read as they are written (&quot;05&quot; is 0.05): this design reads differently than when it was saved. The new reading is taken; the file does not change until it is saved.</translation>
    </message>
    <message>
        <source>Latitud: decimales &quot;%1&quot;, antes %2°, ahora %3°</source>
        <translation>Latitude: decimals &quot;%1&quot;, before %2°, now %3°</translation>
    </message>
    <message>
        <source>Longitud: decimales &quot;%1&quot;, antes %2°, ahora %3°</source>
        <translation>Longitude: decimals &quot;%1&quot;, before %2°, now %3°</translation>
    </message>
    <message>
        <source>Declinación: decimales &quot;%1&quot;, antes %2°, ahora %3°</source>
        <translation>Declination: decimals &quot;%1&quot;, before %2°, now %3°</translation>
    </message>
    <message>
        <source>el largo del clavo debe ser mayor que cero</source>
        <translation>the nail&apos;s length must be greater than zero</translation>
    </message>
    <message>
        <source>ningún plano recibe esa sombra a esa hora: revise las medidas (altura del sol %1°)</source>
        <translation>no plane receives that shadow at that time: check the measurements (sun&apos;s altitude %1°)</translation>
    </message>
    <message>
        <source>se esperaba la cabecera fecha,hora,zona,latitud,longitud,largo,derecha,abajo</source>
        <translation>expected the header fecha,hora,zona,latitud,longitud,largo,derecha,abajo</translation>
    </message>
    <message>
        <source>se esperaban 8 campos separados por comas y hay %1</source>
        <translation>expected 8 comma-separated fields and there are %1</translation>
    </message>
    <message>
        <source>largo no válido &quot;%1&quot; (una longitud, con punto decimal)</source>
        <translation>length not valid &quot;%1&quot; (a length, with a decimal point)</translation>
    </message>
    <message>
        <source>derecha no válido &quot;%1&quot; (una longitud, con punto decimal)</source>
        <translation>right not valid &quot;%1&quot; (a length, with a decimal point)</translation>
    </message>
    <message>
        <source>abajo no válido &quot;%1&quot; (una longitud, con punto decimal)</source>
        <translation>down not valid &quot;%1&quot; (a length, with a decimal point)</translation>
    </message>
    <message>
        <source>largo no válido &quot;%1&quot; (mayor que cero)</source>
        <translation>length not valid &quot;%1&quot; (greater than zero)</translation>
    </message>
    <message>
        <source>la fecha queda fuera del modelo magnético WMM2025 (de 2025 a 2029)</source>
        <translation>the date lies outside the WMM2025 magnetic model (2025 to 2029)</translation>
    </message>
    <message>
        <source>el lugar no es válido</source>
        <translation>the place is not valid</translation>
    </message>
    <message>
        <source>no se puede leer el modelo magnético WMM2025</source>
        <translation>the WMM2025 magnetic model cannot be read</translation>
    </message>
    <message>
        <source>cerca del polo magnético la brújula no señala el norte</source>
        <translation>near the magnetic pole a compass does not point north</translation>
    </message>
    <message>
        <source>el rumbo no es un número</source>
        <translation>the bearing is not a number</translation>
    </message>
    <message>
        <source>se esperaba la cabecera fecha,zona,latitud,longitud,rumbo</source>
        <translation>expected the header fecha,zona,latitud,longitud,rumbo</translation>
    </message>
    <message>
        <source>se esperaban 5 campos separados por comas y hay %1</source>
        <translation>expected 5 comma-separated fields and there are %1</translation>
    </message>
    <message>
        <source>rumbo no válido &quot;%1&quot; (grados de 0 a 360 desde el norte magnético)</source>
        <translation>bearing not valid &quot;%1&quot; (degrees from 0 to 360 from magnetic north)</translation>
    </message>
    <message>
        <source>es demasiado larga (más de %1 caracteres)</source>
        <translation>it is too long (more than %1 characters)</translation>
    </message>
    <message>
        <source>nadie lee de la tubería</source>
        <translation>nobody is reading from the pipe</translation>
    </message>
    <message>
        <source>el enlace no lleva a ningún fichero</source>
        <translation>the link leads to no file</translation>
    </message>
    <message>
        <source>el fichero es de solo lectura</source>
        <translation>the file is read-only</translation>
    </message>
    <message>
        <source>es un enlace de otro usuario en una carpeta compartida</source>
        <translation>it is another user&apos;s link in a shared folder</translation>
    </message>
    <message>
        <source>los enlaces forman un bucle</source>
        <translation>the links form a loop</translation>
    </message>
    <message>
        <source>no es un fichero normal</source>
        <translation>it is not a regular file</translation>
    </message>
    <message>
        <source>no se encuentra el fichero al que lleva el enlace</source>
        <translation>the file the link leads to cannot be found</translation>
    </message>
    <message>
        <source>es una tubería de otro usuario en una carpeta compartida</source>
        <translation>it is another user&apos;s pipe in a shared folder</translation>
    </message>
    <message>
        <source>Marca rechazada: %1.</source>
        <translation>Mark rejected: %1.</translation>
    </message>
    <message>
        <source>Lectura rechazada: %1.</source>
        <translation>Reading rejected: %1.</translation>
    </message>
    <message>
        <source>El grosor del estilo no se aplica a un reloj analemático: su gnomon es una varilla vertical, sin placa que parta el reloj en dos mitades (déjelo en 0)</source>
        <translation>The style&apos;s thickness does not apply to an analemmatic dial: its gnomon is a vertical rod, with no plate to split the dial into two halves (leave it at 0)</translation>
    </message>
    <message>
        <source>El reloj analemático no tiene estilo que imprimir: su gnomon es una persona o una varilla vertical</source>
        <translation>An analemmatic dial has no style to print: its gnomon is a person or a vertical rod</translation>
    </message>
</context>
<context>
    <name>Orden</name>
    <message>
        <source>Valor mal formado para %1: &quot;%2&quot; (un número entero)</source>
        <translation>Malformed value for %1: &quot;%2&quot; (a whole number)</translation>
    </message>
    <message>
        <source>Valor mal formado para %1: &quot;%2&quot; (0 o 1)</source>
        <translation>Malformed value for %1: &quot;%2&quot; (0 or 1)</translation>
    </message>
    <message>
        <source>Valor mal formado para EdZona: &quot;%1&quot; (una zona de la base de datos tz, p. ej. Australia/Sydney)</source>
        <translation>Malformed value for EdZona: &quot;%1&quot; (a zone of the tz database, e.g. Australia/Sydney)</translation>
    </message>
    <message>
        <source>Tamaño de lienzo mal formado &quot;%1&quot; (ANCHOxALTO, de 1 a 20000 cada uno)</source>
        <translation>Malformed canvas size &quot;%1&quot; (ANCHOxALTO, 1 to 20000 each)</translation>
    </message>
    <message>
        <source>Falta el fichero tras %1</source>
        <translation>Missing file after %1</translation>
    </message>
    <message>
        <source>Nombre de fichero vacío tras %1</source>
        <translation>Empty file name after %1</translation>
    </message>
    <message>
        <source>Falta la hora tras --sombra</source>
        <translation>Missing time after --sombra</translation>
    </message>
    <message>
        <source>Hora mal formada &quot;%1&quot; para --sombra (AAAA-MM-DDTHH:MM, una fecha y una hora que existan)</source>
        <translation>Malformed time &quot;%1&quot; for --sombra (YYYY-MM-DDTHH:MM, a real date and time)</translation>
    </message>
    <message>
        <source>Faltan los puntos por pulgada tras --ppp</source>
        <translation>Missing dots per inch after --ppp</translation>
    </message>
    <message>
        <source>Puntos por pulgada mal formados &quot;%1&quot; (un número entero, de 72 a 9600)</source>
        <translation>Malformed dots per inch &quot;%1&quot; (a whole number, 72 to 9600)</translation>
    </message>
    <message>
        <source>Opción desconocida %1</source>
        <translation>Unknown option %1</translation>
    </message>
    <message>
        <source>Se esperaba CAMPO=VALOR, y hay &quot;%1&quot;</source>
        <translation>Expected CAMPO=VALOR, got &quot;%1&quot;</translation>
    </message>
    <message>
        <source>Campo desconocido %1</source>
        <translation>Unknown field %1</translation>
    </message>
    <message>
        <source>No se ha escrito nada en &quot;%1&quot;: el reloj no se ha podido dibujar</source>
        <translation>Nothing written to &quot;%1&quot;: the dial could not be drawn</translation>
    </message>
    <message>
        <source>No se ha escrito nada en &quot;%1&quot;: un lienzo de %2x%3 necesita %4 MB de memoria, y hay %5 MB libres</source>
        <translation>Nothing written to &quot;%1&quot;: a canvas of %2x%3 needs %4 MB of memory, and %5 MB are free</translation>
    </message>
    <message>
        <source>No se puede codificar la imagen para &quot;%1&quot;</source>
        <translation>Cannot encode the picture for &quot;%1&quot;</translation>
    </message>
    <message>
        <source>No se ha escrito nada en &quot;%1&quot;: la plantilla no se ha podido dibujar</source>
        <translation>Nothing written to &quot;%1&quot;: the template could not be drawn</translation>
    </message>
    <message>
        <source>%1; no se ha escrito nada en &quot;%2&quot;</source>
        <translation>%1; nothing written to &quot;%2&quot;</translation>
    </message>
    <message>
        <source>No se puede leer &quot;%1&quot;</source>
        <translation>Cannot read &quot;%1&quot;</translation>
    </message>
    <message>
        <source>--pared toma un fichero y nada más</source>
        <translation>--pared takes one file and nothing else</translation>
    </message>
    <message>
        <source>Pruebe orvanto-cli --help</source>
        <translation>Try orvanto-cli --help</translation>
    </message>
    <message>
        <source>--ppp N imprime la página de --pdf a N puntos por pulgada (300 si no se dice).
</source>
        <translation>--ppp N prints the --pdf page at N dots per inch (default 300).
</translation>
    </message>
    <message>
        <source>--plantilla y --svg escriben el reloj a tamaño real: hojas A4 para pegar, o un
dibujo SVG en milímetros.
</source>
        <translation>--plantilla and --svg write the dial at its real size: A4 sheets to glue together,
or one SVG drawing in millimetres.
</translation>
    </message>
    <message>
        <source>--pared lee observaciones de la sombra (cabecera fecha,hora,zona,latitud,longitud,mu)
y escribe la declinación de la pared de cada una, y luego su media, su dispersión y
cuántas son.
</source>
        <translation>--pared reads shadow observations (header fecha,hora,zona,latitud,longitud,mu) and
prints the wall&apos;s declination of each one, then their mean, spread and count.
</translation>
    </message>
    <message>
        <source>
--lienzo es la imagen de --png (1280x800 si no se dice), de 1 a 20000 píxeles por
lado. Ocupa unos 5 bytes por píxel (1,9 GB a 20000x20000); un lienzo mayor que la
memoria libre se rechaza antes de crearlo (estado de salida 3).
</source>
        <translation>
--lienzo is the --png bitmap (default 1280x800), 1 to 20000 pixels each way. It takes
about 5 bytes a pixel (1.9 GB at 20000x20000); a canvas larger than the memory free
is refused before it is made (exit status 3).
</translation>
    </message>
    <message>
        <source>Un nombre de fichero &quot;-&quot; escribe esa salida entera en la salida estándar; los tres
resultados no se escriben entonces. Una tubería o un dispositivo con nombre de
fichero recibe el flujo entero.
</source>
        <translation>A file name &quot;-&quot; writes that output to standard output, whole; the three results are
then not printed. A pipe or a device named as a file gets the whole stream.
</translation>
    </message>
    <message>
        <source>--cad escribe el DXF de taller: el reloj a tamaño real en milímetros (formato AutoCAD
2000), con el origen en la esquina inferior izquierda del marco, y hacia arriba, una capa
por clase de línea (MARCO, HORAS, FRACCIONES, FECHAS, TIEMPO_MEDIO, NUMEROS, ROTULOS,
ESTILO) y el estilo que da la ventana de parámetros. --dxf conserva las unidades del
marco del último dibujo.
</source>
        <translation>--cad writes the workshop DXF: the dial at its real size in millimetres (AutoCAD 2000
format), origin at the frame&apos;s bottom-left corner, y upwards, one layer per kind of
line (MARCO, HORAS, FRACCIONES, FECHAS, TIEMPO_MEDIO, NUMEROS, ROTULOS, ESTILO), the
style the parameter window gives. --dxf keeps the frame units of the last drawing.
</translation>
    </message>
    <message>
        <source>CheckRotulos=1 rotula las líneas de fecha (&quot;21 jun&quot;) en todos los dibujos; el fichero de
--cad los lleva siempre, en su capa ROTULOS.
</source>
        <translation>CheckRotulos=1 labels the date lines (&quot;21 jun&quot;) on every drawing; the --cad file
always has them, on its ROTULOS layer.
</translation>
    </message>
    <message>
        <source>No se ha escrito nada en &quot;%1&quot;: el DXF de taller no se ha podido dibujar</source>
        <translation>Nothing written to &quot;%1&quot;: the workshop DXF could not be drawn</translation>
    </message>
    <message>
        <source>No se ha escrito nada en &quot;%1&quot;: la plantilla del estilo no se ha podido dibujar</source>
        <translation>Nothing written to &quot;%1&quot;: the style template could not be drawn</translation>
    </message>
    <message>
        <source>No se puede leer &quot;%1&quot;: no hay sitio para una copia</source>
        <translation>Cannot read &quot;%1&quot;: no room for a copy of it</translation>
    </message>
    <message>
        <source>EdInclinacion=30 inclina el plano (grados, con decimales): 0 una pared vertical, positiva
reclina la cara hasta 90 (un reloj horizontal), negativa la inclina hacia delante hasta -60.
Con ella se dibujan también paredes que declinan hasta 180 y latitudes de 0 a 80.
</source>
        <translation>EdInclinacion=30 tilts the plane (degrees, decimals allowed): 0 a vertical wall, positive
reclines the face up to 90 (a horizontal dial), negative inclines it forward down to -60.
With it, walls declining up to 180 and latitudes from 0 to 80 are drawn too.
</translation>
    </message>
    <message>
        <source>EdMeridiano admite decimales (82.5, -52.5); EdAdelantoInvierno y EdAdelantoVerano, horas
u horas:minutos de adelanto sobre la hora media del meridiano (1, 0, +5:30, -3:30, +0:30).
</source>
        <translation>EdMeridiano takes decimals (82.5, -52.5); EdAdelantoInvierno and EdAdelantoVerano take
hours or hours:minutes ahead of the meridian&apos;s mean time (1, 0, +5:30, -3:30, +0:30).
</translation>
    </message>
    <message>
        <source>CheckSolPreciso=1 dibuja las líneas de fecha y las curvas de hora media con el sol real
del año EdAnio (0, el valor por omisión, es la media del ciclo bisiesto 2024-2027; o de
1000 a 3000).
</source>
        <translation>CheckSolPreciso=1 draws the date lines and mean-time curves for the real sun of the
year EdAnio (0, the default, is the mean of the leap cycle 2024-2027; or 1000 to 3000).
</translation>
    </message>
    <message>
        <source>CheckDobleEscala=1 numera cada línea horaria en hora legal de invierno y de verano.
</source>
        <translation>CheckDobleEscala=1 numbers each hour line in winter and summer legal time.
</translation>
    </message>
    <message>
        <source>--sombra toma una hora legal como la numera el reloj y escribe, tras las salidas, dónde
cae la sombra de la punta del estilo con el sol real. Con una zona (EdZona, o un diseño
guardado con ella) la hora legal sigue el calendario de verano de la zona: una hora que
los relojes se saltan se rechaza (estado de salida 1) y de una repetida se toma la
primera, y se dice. Sin zona es la hora media del meridiano más las horas de adelanto de
invierno con UnaHoraMas=1, las de verano si no (tiempo universal más una o dos horas por
omisión). Escribe &quot;sombra X Y&quot; en unidades del marco del último dibujo (uno de pantalla
del tamaño de --lienzo si no hubo ninguno), o &quot;sin sol&quot; cuando el sol está bajo el
horizonte o detrás de la pared (no se escribe si una salida va a la salida estándar).
Cada imagen --png muestra también la sombra.
</source>
        <translation>--sombra takes a legal time as the dial numbers it and prints, after the outputs, where
the real sun casts the style tip&apos;s shadow. With a zone (EdZona, or a design saved with
one) the legal time follows the zone&apos;s own calendar of summer time: a time the clocks
skip is refused (exit status 1), a repeated one takes the first and says so. Without a
zone it is the meridian&apos;s mean time plus the winter hours ahead with UnaHoraMas=1, the
summer ones otherwise (universal time plus one or two hours by default). It prints
&quot;sombra X Y&quot; in frame units of the run&apos;s last drawing (a screen
drawing of --lienzo size when there was none), or &quot;sin sol&quot; when the sun is below the
horizon or behind the wall (not printed when an output goes to standard output). Every
--png picture then shows the shadow too.
</translation>
    </message>
    <message>
        <source>Valor mal formado para EdMeridiano: &quot;%1&quot; (grados, p. ej. 82.5 o -52.5)</source>
        <translation>Malformed value for EdMeridiano: &quot;%1&quot; (degrees, e.g. 82.5 or -52.5)</translation>
    </message>
    <message>
        <source>Valor mal formado para %1: &quot;%2&quot; (horas u horas:minutos, p. ej. +5:30)</source>
        <translation>Malformed value for %1: &quot;%2&quot; (hours or hours:minutes, e.g. +5:30)</translation>
    </message>
    <message>
        <source>Valor mal formado para EdAnio: &quot;%1&quot; (0, o un año de 1000 a 3000)</source>
        <translation>Malformed value for EdAnio: &quot;%1&quot; (0, or a year 1000 to 3000)</translation>
    </message>
    <message>
        <source>--estilo escribe la plantilla de corte del estilo a tamaño real: el triángulo de estilo,
subestilo y soporte con el ángulo estilar, las longitudes en mm, dónde se apoya el pie
del soporte en el reloj y una regla de 10 cm; hojas A4 (PDF), un dibujo SVG o un DXF en
milímetros (el triángulo, una polilínea cerrada en la capa CORTE), según el final del
nombre.
</source>
        <translation>--estilo writes the style&apos;s cut template at real size: the triangle of style, substyle
and support with the stylar angle, the lengths in mm, where the support&apos;s foot stands on
the dial and a 10 cm ruler; A4 sheets (PDF), one SVG drawing or a DXF in millimetres (the
triangle one closed polyline on the layer CORTE), chosen by the name&apos;s ending.
</translation>
    </message>
    <message>
        <source>Cada salida escribe el formato que dice el final de su nombre (--plantilla y --svg, PDF
o SVG); un nombre que pide otro formato se rechaza antes de escribir nada (estado de
salida 64), y uno sin extensión recibe el formato propio de la opción.
</source>
        <translation>Every output writes the format its name&apos;s ending says (--plantilla and --svg, PDF or
SVG); a name that asks for another format is refused before anything is written (exit
status 64), and one without an extension gets the option&apos;s own format.
</translation>
    </message>
    <message>
        <source>%1 no escribe ficheros .%2: &quot;%3&quot; (use un nombre acabado en %4)</source>
        <translation>%1 does not write .%2 files: &quot;%3&quot; (use a name ending in %4)</translation>
    </message>
    <message>
        <source>EdTipo=1 diseña un reloj analemático horizontal, de 5 a 80 grados de latitud a uno u otro
lado del ecuador: los puntos de las horas sobre una elipse en el suelo y una escala de
fechas en su eje menor, donde se pone de pie una persona o una varilla vertical. La
elipse cabe en EdAnchura x EdAltura (cm) con sitio para los números; los tres resultados
son entonces el semieje mayor, el semieje menor y la altura del gnomon, en cm, la que hace
que la sombra llegue a la elipse la mayor parte del año. EdTipo=0 (por omisión) es el
reloj de estilo polar.
</source>
        <translation>EdTipo=1 designs a horizontal analemmatic dial, from 5 to 80 degrees of latitude on either
side of the equator: the hour points on an ellipse on the ground and a date scale on its
minor axis, where a person or a vertical rod stands. The ellipse fits EdAnchura x EdAltura
(cm) with room for the numbers; the three results are then the semi-major axis, the
semi-minor axis and the gnomon&apos;s height, in cm, the one whose shadow reaches the
ellipse for most of the year. EdTipo=0 (the default) is the polar-style dial.
</translation>
    </message>
    <message>
        <source>Valor mal formado para %1: &quot;%2&quot; (milímetros, p. ej. 12.5)</source>
        <translation>Malformed value for %1: &quot;%2&quot; (millimetres, e.g. 12.5)</translation>
    </message>
    <message>
        <source>--clavo lee marcas de la sombra de la punta de un clavo clavado en ángulo recto en el
plano (cabecera fecha,hora,zona,latitud,longitud,largo,derecha,abajo: el largo del clavo
y dónde cae la sombra desde su pie, a la derecha y hacia abajo, en una misma unidad) y
escribe la declinación y la inclinación del plano de cada una, cuánto las mueve 1 mm de
error, y luego su media, su dispersión y cuántas son.
</source>
        <translation>--clavo reads marks of the shadow of the tip of a nail driven square into the
plane (header fecha,hora,zona,latitud,longitud,largo,derecha,abajo: the nail&apos;s length
and where the shadow falls from its foot, to the right and down, in one unit) and
writes each one&apos;s declination and inclination of the plane, how far 1 mm of error
moves them, and then their mean, their spread and how many there are.
</translation>
    </message>
    <message>
        <source>--brujula lee rumbos de brújula de la dirección a la que mira la cara de la pared
(cabecera fecha,zona,latitud,longitud,rumbo) y escribe la declinación de la pared de
cada uno con la declinación magnética aplicada (modelo WMM2025, de 2025 a 2029), y
luego su media, su dispersión y cuántas son. El hierro y los teléfonos cercanos desvían
la brújula varios grados.
</source>
        <translation>--brujula reads compass bearings of the direction the wall&apos;s face looks to
(header fecha,zona,latitud,longitud,rumbo) and writes each one&apos;s wall declination
with the magnetic declination applied (WMM2025 model, 2025 to 2029), and then
their mean, their spread and how many there are. Iron and phones nearby turn
the compass by several degrees.
</translation>
    </message>
    <message>
        <source>--clavo toma un fichero y nada más</source>
        <translation>--clavo takes one file and nothing else</translation>
    </message>
    <message>
        <source>--brujula toma un fichero y nada más</source>
        <translation>--brujula takes one file and nothing else</translation>
    </message>
    <message>
        <source>Valor mal formado para EdTipo: &quot;%1&quot; (0 reloj de estilo polar, 1 reloj analemático)</source>
        <translation>Malformed value for EdTipo: &quot;%1&quot; (0 polar-style dial, 1 analemmatic dial)</translation>
    </message>
    <message>
        <source>CheckCorreccionLongitud=1 dibuja las líneas horarias en la hora media del meridiano,
numeradas en hora legal; CheckMediodia=1 deja solo la curva de tiempo medio del mediodía.
CheckItalicas=1, CheckBabilonicas=1 y CheckTemporarias=1 dibujan las horas itálicas
(desde la puesta del sol), babilónicas (desde la salida) y temporarias (doce partes del
día), con el horizonte geométrico. EdFechas=15-03,04-07 (hasta 6 fechas dd-mm) dibuja
la línea de fecha de cada una.
</source>
        <translation>CheckCorreccionLongitud=1 draws the hour lines in the meridian&apos;s mean time, numbered
in legal time; CheckMediodia=1 keeps only the mean-time curve of noon. CheckItalicas=1,
CheckBabilonicas=1 and CheckTemporarias=1 draw the Italian (since sunset), Babylonian (since
sunrise) and temporary (twelve parts of the day) hours, with the geometric horizon.
EdFechas=15-03,04-07 (up to 6 dates dd-mm) draws each one&apos;s date line.
</translation>
    </message>
    <message>
        <source>Calcula un reloj de sol, en una pared vertical o en cualquier otro plano, de 0 a 80
grados de latitud al norte o al sur, con los campos de la ventana de parámetros (con el
nombre de sus controles, p. ej. EdLatitudUni=40 WD=1 EdMes=4) y escribe el ángulo
estilar, el ángulo subestilar y la longitud del gnomon. Las salidas se hacen en el
orden dado.
</source>
        <translation>Computes a sundial, on a vertical wall or on any other plane, from 0 to 80 degrees
of latitude north or south, from the parameter window&apos;s fields (named after their
controls, e.g. EdLatitudUni=40 WD=1 EdMes=4) and prints the stylar angle, the
substylar angle and the gnomon length. The outputs run in the order given.
</translation>
    </message>
    <message>
        <source>S=1 diseña un reloj del hemisferio sur (la pared mira al norte). EdZona=Australia/Sydney
rellena EdMeridiano, EdAdelantoInvierno y EdAdelantoVerano con la zona, como el
selector de zona de la ventana, y numera el reloj en la hora estándar de la zona
(UnaHoraMas=1); un campo puesto después cambia su valor. Con una zona vale cualquier
longitud; sin ella, la longitud debe quedar a 15 grados o menos de EdMeridiano.
</source>
        <translation>S=1 designs a southern dial (the wall faces north). EdZona=Australia/Sydney fills
EdMeridiano, EdAdelantoInvierno and EdAdelantoVerano from the zone, as the window&apos;s
zone picker does, and numbers the dial in the zone&apos;s standard time (UnaHoraMas=1); a
field set after it replaces its value. With a zone any longitude is accepted; without
one, the longitude must lie within 15 degrees of EdMeridiano.
</translation>
    </message>
    <message>
        <source>Uso: orvanto-cli [--abre FICHERO.sol] [CAMPO=VALOR ...] [--lienzo ANCHOxALTO]
                 [--ppp N] [--png FICHERO] [--pdf FICHERO] [--dxf FICHERO]
                 [--plantilla FICHERO.pdf] [--svg FICHERO.svg] [--cad FICHERO.dxf]
                 [--estilo FICHERO.pdf|FICHERO.svg|FICHERO.dxf] [--sombra AAAA-MM-DDTHH:MM]
                 [--stl FICHERO.stl] [--guarda FICHERO.sol]
     orvanto-cli --pared OBSERVACIONES.csv
     orvanto-cli --clavo MARCAS.csv
     orvanto-cli --brujula LECTURAS.csv
     orvanto-cli --help | --version

</source>
        <translation>Usage: orvanto-cli [--abre FILE.sol] [CAMPO=VALOR ...] [--lienzo ANCHOxALTO]
                   [--ppp N] [--png FILE] [--pdf FILE] [--dxf FILE] [--plantilla FILE.pdf]
                   [--svg FILE.svg] [--cad FILE.dxf] [--estilo FILE.pdf|FILE.svg|FILE.dxf]
                   [--sombra YYYY-MM-DDTHH:MM] [--stl FILE.stl] [--guarda FILE.sol]
       orvanto-cli --pared OBSERVACIONES.csv
       orvanto-cli --clavo MARCAS.csv
       orvanto-cli --brujula LECTURAS.csv
       orvanto-cli --help | --version

</translation>
    </message>
    <message>
        <source>--stl escribe el modelo para imprimir en 3D (STL binario, mm): la placa del tamaño del
marco, de EdGrosorPlaca mm (5 si no se dice), con las líneas y los números grabados
0,8 mm en su cara, y el gnomon aparte, el triángulo del estilo del grosor EdGrosor (3 mm
si no se dice), de pie donde va. EdAlturaTexto da la altura en mm de los números y
rótulos a tamaño real; CheckContornos=1 los escribe como contornos de las letras en el
DXF de taller y el SVG.
</source>
        <translation>--stl writes the model to print in 3-D (binary STL, mm): the plate the frame&apos;s size,
EdGrosorPlaca mm thick (5 if not given), with the lines and numbers engraved 0.8 mm into
its face, and the gnomon apart, the style&apos;s triangle EdGrosor thick (3 mm if not given),
standing where it goes. EdAlturaTexto gives the height in mm of the numbers and labels at
real size; CheckContornos=1 writes them as the letters&apos; outlines in the workshop DXF and
the SVG.
</translation>
    </message>
    <message>
        <source>No se ha escrito nada en &quot;%1&quot;: el modelo STL no se ha podido hacer</source>
        <translation>Nothing was written to &quot;%1&quot;: the STL model could not be made</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>Acerca de</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Contacto: %1</source>
        <translation>Contact: %1</translation>
    </message>
    <message>
        <source>VOLVER AL PROGRAMA</source>
        <translation>BACK TO THE PROGRAM</translation>
    </message>
    <message>
        <source>Relojes de sol para paredes y cualquier plano · equipo Orvanto</source>
        <translation>Sundials for walls and any plane · the Orvanto team</translation>
    </message>
</context>
<context>
    <name>TCaracteristicas</name>
    <message>
        <source>Características del Reloj de Sol Vertical</source>
        <translation>Vertical Sundial Properties</translation>
    </message>
    <message>
        <source>Localización y Dimensiones</source>
        <translation>Location and Size</translation>
    </message>
    <message>
        <source>Propiedades del Dibujo</source>
        <translation>Drawing Options</translation>
    </message>
    <message>
        <source>Descripción del reloj</source>
        <translation>Dial Description</translation>
    </message>
    <message>
        <source>Horas Adelanto</source>
        <translation>Hours Ahead</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>la declinación será E 
 si la pared mira al Levante,
 es decir al Este|</source>
        <translation>the declination is E 
 when the wall faces
 towards the east|</translation>
    </message>
    <message>
        <source>Lat: </source>
        <translation>Lat: </translation>
    </message>
    <message>
        <source>Lon: </source>
        <translation>Lon: </translation>
    </message>
    <message>
        <source>Dec: </source>
        <translation>Dec: </translation>
    </message>
    <message>
        <source>Vista previa</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Dibuja el reloj en la ventana principal mientras se cambian los datos</source>
        <translation>Draws the dial in the main window while the data are changed</translation>
    </message>
    <message>
        <source>º</source>
        <translation>°</translation>
    </message>
    <message>
        <source>Zona horaria</source>
        <translation>Time zone</translation>
    </message>
    <message>
        <source>Calcular</source>
        <translation>Compute</translation>
    </message>
    <message>
        <source>Aceptar</source>
        <translation>Accept</translation>
    </message>
    <message>
        <source>Analemático</source>
        <translation>Analemmatic</translation>
    </message>
    <message>
        <source>Características del Reloj de Sol</source>
        <translation>Sundial Properties</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>NOTA: Bienvenido a la 
aplicación de cálculo de la
declinación de la pared
cuando se mide la sombra
de la plomada NO al 
mediodía.

Versión Beta.</source>
        <translation>NOTE: Welcome to the
tool that finds the
wall&apos;s declination
from the shadow of a
plumb line measured
at any time but noon.

Beta version.</translation>
    </message>
    <message>
        <source>Relojes de sol (*.sol *.SOL)</source>
        <translation>Sundials (*.sol *.SOL)</translation>
    </message>
    <message>
        <source>Guardar el Reloj...</source>
        <translation>Save the Dial...</translation>
    </message>
    <message>
        <source>Nuevo</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Nuevo|</source>
        <translation>New|</translation>
    </message>
    <message>
        <source>Abre</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Abrir|</source>
        <translation>Open|</translation>
    </message>
    <message>
        <source>Graba</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Guardar|</source>
        <translation>Save|</translation>
    </message>
    <message>
        <source>Impri.</source>
        <translation>Print</translation>
    </message>
    <message>
        <source>Imprimir|</source>
        <translation>Print|</translation>
    </message>
    <message>
        <source>Prop.</source>
        <translation>Prop.</translation>
    </message>
    <message>
        <source>Modificar opciones|</source>
        <translation>Change the options|</translation>
    </message>
    <message>
        <source>Redraw</source>
        <translation>Redraw</translation>
    </message>
    <message>
        <source>Redibujar el reloj|</source>
        <translation>Redraw the dial|</translation>
    </message>
    <message>
        <source>Ayuda</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Salir</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>Salir|</source>
        <translation>Exit|</translation>
    </message>
    <message>
        <source>&amp;Archivo</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Nuevo</source>
        <translation>&amp;New</translation>
    </message>
    <message>
        <source>&amp;Abrir</source>
        <translation>&amp;Open</translation>
    </message>
    <message>
        <source>&amp;Guardar como...</source>
        <translation>&amp;Save as...</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>&amp;Exportar a DXF</source>
        <translation>&amp;Export to DXF</translation>
    </message>
    <message>
        <source>&amp;Imprimir</source>
        <translation>&amp;Print</translation>
    </message>
    <message>
        <source>Plantilla a tamaño real...</source>
        <translation>Real-size template...</translation>
    </message>
    <message>
        <source>Utilidades Extra!</source>
        <translation>Extra Tools!</translation>
    </message>
    <message>
        <source>Declinación NO al mediodía</source>
        <translation>Declination not at noon</translation>
    </message>
    <message>
        <source>Ecuación del tiempo</source>
        <translation>Equation of time</translation>
    </message>
    <message>
        <source>Sombra del gnomon</source>
        <translation>Gnomon shadow</translation>
    </message>
    <message>
        <source>A&amp;yuda</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>&amp;Contenido</source>
        <translation>&amp;Contents</translation>
    </message>
    <message>
        <source>&amp;Acerca de...</source>
        <translation>&amp;About...</translation>
    </message>
    <message>
        <source>Actual:</source>
        <translation>Now:</translation>
    </message>
    <message>
        <source>Proceso total:</source>
        <translation>Total progress:</translation>
    </message>
    <message>
        <source>No se ha podido guardar el reloj.</source>
        <translation>The dial could not be saved.</translation>
    </message>
    <message>
        <source>No se ha podido imprimir.</source>
        <translation>The dial could not be printed.</translation>
    </message>
    <message>
        <source>No se ha podido exportar el dibujo.</source>
        <translation>The drawing could not be exported.</translation>
    </message>
    <message>
        <source>Plantilla PDF, hojas A4 (*.pdf *.PDF)</source>
        <translation>PDF template, A4 sheets (*.pdf *.PDF)</translation>
    </message>
    <message>
        <source>Plantilla SVG (*.svg *.SVG)</source>
        <translation>SVG template (*.svg *.SVG)</translation>
    </message>
    <message>
        <source>Plantilla a tamaño real</source>
        <translation>Real-size template</translation>
    </message>
    <message>
        <source>No se ha podido crear la plantilla.</source>
        <translation>The template could not be made.</translation>
    </message>
    <message>
        <source>El del sistema</source>
        <translation>The system&apos;s</translation>
    </message>
    <message>
        <source>DXF de &amp;taller (mm, por capas)...</source>
        <translation>&amp;Workshop DXF (mm, in layers)...</translation>
    </message>
    <message>
        <source>Plantilla del e&amp;stilo...</source>
        <translation>St&amp;yle template...</translation>
    </message>
    <message>
        <source>DXF de taller</source>
        <translation>Workshop DXF</translation>
    </message>
    <message>
        <source>DXF en milímetros, por capas (*.dxf *.DXF)</source>
        <translation>DXF in millimetres, in layers (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>No se ha podido crear el DXF de taller.</source>
        <translation>The workshop DXF could not be made.</translation>
    </message>
    <message>
        <source>Plantilla del estilo</source>
        <translation>Style template</translation>
    </message>
    <message>
        <source>No se ha podido crear la plantilla del estilo.</source>
        <translation>The style template could not be made.</translation>
    </message>
    <message>
        <source>&amp;Edición</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>&amp;Deshacer</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>&amp;Rehacer</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>&amp;Propiedades del reloj...</source>
        <translation>Dial &amp;properties...</translation>
    </message>
    <message>
        <source>Modificar opciones</source>
        <translation>Change the options</translation>
    </message>
    <message>
        <source>&amp;Ver</source>
        <translation>&amp;View</translation>
    </message>
    <message>
        <source>&amp;Acercar</source>
        <translation>Zoom &amp;in</translation>
    </message>
    <message>
        <source>A&amp;lejar</source>
        <translation>Zoom &amp;out</translation>
    </message>
    <message>
        <source>A&amp;justar a la ventana</source>
        <translation>&amp;Fit to the window</translation>
    </message>
    <message>
        <source>&amp;Redibujar el reloj</source>
        <translation>&amp;Redraw the dial</translation>
    </message>
    <message>
        <source>El reloj tiene cambios sin guardar.</source>
        <translation>The dial has unsaved changes.</translation>
    </message>
    <message>
        <source>El reloj «%1» tiene cambios sin guardar.</source>
        <translation>The dial &quot;%1&quot; has unsaved changes.</translation>
    </message>
    <message>
        <source>¿Quiere guardarlos antes de seguir?</source>
        <translation>Do you want to save them before going on?</translation>
    </message>
    <message>
        <source>No se encuentra el reloj «%1»; se quita de la lista de recientes.</source>
        <translation>The dial &quot;%1&quot; cannot be found; it is taken off the list of recent dials.</translation>
    </message>
    <message>
        <source>DXF en milímetros, para cortar (*.dxf *.DXF)</source>
        <translation>DXF in millimetres, for cutting (*.dxf *.DXF)</translation>
    </message>
    <message>
        <source>Todos los ficheros (*)</source>
        <translation>All Files (*)</translation>
    </message>
    <message>
        <source>Ficheros ORVANTO (*.sol *.SOL)</source>
        <translation>ORVANTO files (*.sol *.SOL)</translation>
    </message>
    <message>
        <source>Ficheros DXF (*.DXF *.dxf)</source>
        <translation>DXF files (*.DXF *.dxf)</translation>
    </message>
    <message>
        <source>&amp;Modelo para imprimir en 3D (STL)...</source>
        <translation>3-D printable &amp;model (STL)...</translation>
    </message>
    <message>
        <source>Modelo para imprimir en 3D</source>
        <translation>Model to print in 3-D</translation>
    </message>
    <message>
        <source>STL binario, en mm (*.stl *.STL)</source>
        <translation>Binary STL, in mm (*.stl *.STL)</translation>
    </message>
    <message>
        <source>No se ha podido crear el modelo STL.</source>
        <translation>The STL model could not be made.</translation>
    </message>
</context>
<context>
    <name>TMapaMundo</name>
    <message>
        <source>Buscar ciudad o zona…</source>
        <translation>Find a city or zone…</translation>
    </message>
    <message>
        <source>Latitud: </source>
        <translation>Latitude: </translation>
    </message>
    <message>
        <source>   Longitud: </source>
        <translation>   Longitude: </translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>
Zona: </source>
        <translation>
Zone: </translation>
    </message>
</context>
<context>
    <name>TPaginaAdelanto</name>
    <message>
        <source> Hora</source>
        <translation> hour</translation>
    </message>
    <message>
        <source> Horas</source>
        <translation> hours</translation>
    </message>
    <message>
        <source>(generalmente para invierno)</source>
        <translation>(usually for winter)</translation>
    </message>
    <message>
        <source>(generalmente para verano)</source>
        <translation>(usually for summer)</translation>
    </message>
    <message>
        <source>Número de horas de adelanto respecto a la hora solar:</source>
        <translation>Hours that legal time runs ahead of solar time:</translation>
    </message>
    <message>
        <source>Zona horaria:</source>
        <translation>Time zone:</translation>
    </message>
    <message>
        <source>Meridiano de referencia:</source>
        <translation>Reference meridian:</translation>
    </message>
    <message>
        <source>grados (E positivo, O negativo)</source>
        <translation>degrees (E positive, W negative)</translation>
    </message>
    <message>
        <source>Adelanto invierno:</source>
        <translation>Ahead in winter:</translation>
    </message>
    <message>
        <source>verano:</source>
        <translation>summer:</translation>
    </message>
    <message>
        <source>La zona rellena el meridiano y las horas de adelanto</source>
        <translation>The zone fills in the meridian and the hours ahead</translation>
    </message>
    <message>
        <source>Horas y minutos de adelanto sobre la hora media del meridiano: 1, 0, +5:30, -3:30</source>
        <translation>Hours and minutes ahead of the meridian&apos;s mean time: 1, 0, +5:30, -3:30</translation>
    </message>
    <message>
        <source>Las líneas de hora media marcan la hora media de este meridiano; sin zona horaria, la longitud debe quedar a 15º de él</source>
        <translation>The mean-time hour lines show the mean time of this meridian; without a time zone, the longitude must lie within 15° of it</translation>
    </message>
    <message>
        <source>(hora estándar, %1)</source>
        <translation>(standard time, %1)</translation>
    </message>
    <message>
        <source>(hora de verano, %1)</source>
        <translation>(summer time, %1)</translation>
    </message>
    <message>
        <source>(la zona no cambia la hora en verano)</source>
        <translation>(the zone keeps no summer time)</translation>
    </message>
</context>
<context>
    <name>TPaginaDescripcion</name>
    <message>
        <source>Lugar de la ubicación :</source>
        <translation>Place :</translation>
    </message>
    <message>
        <source>&lt;LUGAR&gt;</source>
        <translation>&lt;PLACE&gt;</translation>
    </message>
    <message>
        <source>Fecha de diseño :</source>
        <translation>Date of design :</translation>
    </message>
    <message>
        <source>&lt;FECHA&gt;</source>
        <translation>&lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Autor :</source>
        <translation>Author :</translation>
    </message>
    <message>
        <source>&lt;AUTOR&gt;</source>
        <translation>&lt;AUTHOR&gt;</translation>
    </message>
    <message>
        <source>Comentario :</source>
        <translation>Comment :</translation>
    </message>
    <message>
        <source> mm</source>
        <translation> mm</translation>
    </message>
    <message>
        <source>Altura del texto :</source>
        <translation>Text height :</translation>
    </message>
    <message>
        <source>automática</source>
        <translation>automatic</translation>
    </message>
    <message>
        <source>Altura de los números y rótulos a tamaño real (DXF de taller, plantilla, SVG); automática: un 1 % de la altura del reloj</source>
        <translation>Height of the numbers and labels at real size (workshop DXF, template, SVG); automatic: about 1 % of the dial&apos;s height</translation>
    </message>
    <message>
        <source>Textos como contornos</source>
        <translation>Texts as outlines</translation>
    </message>
    <message>
        <source>Los textos del DXF de taller y del SVG como contornos cerrados de las letras, para grabarlos con láser o fresa</source>
        <translation>The texts of the workshop DXF and of the SVG as the letters&apos; closed outlines, to engrave them with a laser or a router</translation>
    </message>
    <message>
        <source>Grosor del estilo :</source>
        <translation>Style thickness :</translation>
    </message>
    <message>
        <source>fino</source>
        <translation>thin</translation>
    </message>
    <message>
        <source>Placa 3D :</source>
        <translation>3-D plate :</translation>
    </message>
    <message>
        <source>5 mm</source>
        <translation>5 mm</translation>
    </message>
    <message>
        <source>Grosor de la placa del modelo para imprimir en 3D (STL)</source>
        <translation>Thickness of the plate of the model to print in 3-D (STL)</translation>
    </message>
    <message>
        <source>Grosor de la chapa del estilo: el del gnomon del modelo para imprimir en 3D</source>
        <translation>Thickness of the style&apos;s plate: the 3-D printable model&apos;s gnomon takes it</translation>
    </message>
</context>
<context>
    <name>TPaginaDibujo</name>
    <message>
        <source>Invierno-Primavera</source>
        <translation>Winter-Spring</translation>
    </message>
    <message>
        <source>Verano-Otoño</source>
        <translation>Summer-Autumn</translation>
    </message>
    <message>
        <source>Dibujo de Hipérbolas</source>
        <translation>Date lines (hyperbolas)</translation>
    </message>
    <message>
        <source>Sep. de cada mes:</source>
        <translation>Marks between months:</translation>
    </message>
    <message>
        <source>Dibujo líneas completas</source>
        <translation>Full-length hour lines</translation>
    </message>
    <message>
        <source>Hora Inicio (A.M.) :</source>
        <translation>First hour (a.m.) :</translation>
    </message>
    <message>
        <source>Hora final (P.M.) :</source>
        <translation>Last hour (p.m.) :</translation>
    </message>
    <message>
        <source>Precisión en el calculo de las curvas:</source>
        <translation>Precision of the curves:</translation>
    </message>
    <message>
        <source>Determina el grado de precisión en la evaluación de las curvas. Seleccione menos preciso para mejor rendimiento.|</source>
        <translation>How finely the curves are computed. Choose less precise for a faster drawing.|</translation>
    </message>
    <message>
        <source>Menos preciso</source>
        <translation>Less precise</translation>
    </message>
    <message>
        <source>medio</source>
        <translation>medium</translation>
    </message>
    <message>
        <source>Más preciso</source>
        <translation>More precise</translation>
    </message>
    <message>
        <source>Nº de sep. de cada hora:</source>
        <translation>Marks between hours:</translation>
    </message>
    <message>
        <source>Rótulos de las fechas</source>
        <translation>Date labels</translation>
    </message>
    <message>
        <source>Escribe junto a cada línea de fecha su día (&quot;21 jun&quot;), donde no tape otras líneas.|</source>
        <translation>Writes its day beside each date line (&quot;21 Jun&quot;), where it hides no other line.|</translation>
    </message>
    <message>
        <source>Sol verdadero</source>
        <translation>True sun</translation>
    </message>
    <message>
        <source>Líneas de fecha y curvas de hora media con la posición exacta del Sol del año elegido</source>
        <translation>Date lines and mean-time curves with the exact position of the sun in the chosen year</translation>
    </message>
    <message>
        <source>Año:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>medio</source>
        <comment>el año medio</comment>
        <translation>mean</translation>
    </message>
    <message>
        <source>El año del Sol verdadero; «medio» es la media de los años 2024 a 2027</source>
        <translation>The year of the true sun; &quot;mean&quot; is the mean of the years 2024 to 2027</translation>
    </message>
    <message>
        <source>Hora de invierno y de verano</source>
        <translation>Winter and summer time</translation>
    </message>
    <message>
        <source>Cada línea horaria lleva la hora de invierno junto a la línea de fecha de invierno y la de verano junto a la de verano</source>
        <translation>Each hour line carries its winter time by the winter date line and its summer time by the summer one</translation>
    </message>
    <message>
        <source>Horas corregidas en longitud</source>
        <translation>Hours corrected for longitude</translation>
    </message>
    <message>
        <source>Las líneas horarias marcan la hora media del meridiano de la zona: solo queda la ecuación de tiempo</source>
        <translation>The hour lines mark the mean time of the zone&apos;s meridian: only the equation of time is left</translation>
    </message>
    <message>
        <source>Solo la curva del mediodía</source>
        <translation>Noon curve only</translation>
    </message>
    <message>
        <source>De las curvas de hora media, solo la del mediodía: la figura en ocho de la línea de mediodía</source>
        <translation>Of the mean-time curves, only noon&apos;s: the figure of eight on the noon line</translation>
    </message>
    <message>
        <source>Horas itálicas</source>
        <translation>Italian hours</translation>
    </message>
    <message>
        <source>Horas pasadas desde la puesta del sol del día anterior (horizonte geométrico)</source>
        <translation>Hours since the previous day&apos;s sunset (geometric horizon)</translation>
    </message>
    <message>
        <source>Horas babilónicas</source>
        <translation>Babylonian hours</translation>
    </message>
    <message>
        <source>Horas pasadas desde la salida del sol (horizonte geométrico)</source>
        <translation>Hours since sunrise (geometric horizon)</translation>
    </message>
    <message>
        <source>Horas temporarias</source>
        <translation>Temporary hours</translation>
    </message>
    <message>
        <source>El día de la salida a la puesta del sol en doce partes iguales (horizonte geométrico)</source>
        <translation>The day from sunrise to sunset in twelve equal parts (geometric horizon)</translation>
    </message>
    <message>
        <source>Fechas propias:</source>
        <translation>Own dates:</translation>
    </message>
    <message>
        <source>dd-mm, p. ej. 15-03,04-07</source>
        <translation>dd-mm, e.g. 15-03,04-07</translation>
    </message>
    <message>
        <source>Hasta 6 fechas (día-mes separados por comas) con su propia línea de fecha</source>
        <translation>Up to 6 dates (day-month separated by commas), each with its own date line</translation>
    </message>
    <message>
        <source>Otras líneas...</source>
        <translation>More lines...</translation>
    </message>
    <message>
        <source>Horas corregidas en longitud, curva del mediodía, horas itálicas, babilónicas y temporarias, fechas propias</source>
        <translation>Hours corrected for longitude, the noon curve, Italian, Babylonian and temporary hours, own dates</translation>
    </message>
    <message>
        <source>Otras líneas del reloj</source>
        <translation>More lines of the dial</translation>
    </message>
</context>
<context>
    <name>TPaginaLocalizacion</name>
    <message>
        <source>N -&gt; Hemisferio Norte  : S -&gt; Hem. Sur|</source>
        <translation>N -&gt; Northern hemisphere  : S -&gt; Southern|</translation>
    </message>
    <message>
        <source>E -&gt; Longitud Este :  W -&gt; Longitud Oeste|</source>
        <translation>E -&gt; East longitude :  W -&gt; West longitude|</translation>
    </message>
    <message>
        <source>E si la pared mira el Levante, es decir al Este|</source>
        <translation>E when the wall faces towards the east|</translation>
    </message>
    <message>
        <source>( Usar mapa            )</source>
        <translation>( Use map              )</translation>
    </message>
    <message>
        <source>Mapa para determinar graficamente Lat. y Long.|</source>
        <translation>Map to pick the latitude and longitude|</translation>
    </message>
    <message>
        <source>grados</source>
        <translation>degrees</translation>
    </message>
    <message>
        <source>Latitud:</source>
        <translation>Latitude:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Longitude:</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Declinación pared :</source>
        <translation>Wall declination :</translation>
    </message>
    <message>
        <source>N -&gt; Hemisferio Norte  - S -&gt; Hem. Sur|</source>
        <translation>N -&gt; Northern hemisphere  - S -&gt; Southern|</translation>
    </message>
    <message>
        <source>Altura del reloj:</source>
        <translation>Dial height:</translation>
    </message>
    <message>
        <source>cm.</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>Anchura del reloj:</source>
        <translation>Dial width:</translation>
    </message>
    <message>
        <source>Altura REAL del reloj en la pared|</source>
        <translation>REAL height of the dial on the wall|</translation>
    </message>
    <message>
        <source>Anchura REAL del reloj en la pared|</source>
        <translation>REAL width of the dial on the wall|</translation>
    </message>
    <message>
        <source>&amp;Calcular -&gt;</source>
        <translation>&amp;Compute -&gt;</translation>
    </message>
    <message>
        <source>Calcula los valores del recuadro|</source>
        <translation>Computes the values in the box|</translation>
    </message>
    <message>
        <source>Angulo Estilar:</source>
        <translation>Stylar angle:</translation>
    </message>
    <message>
        <source>Grados</source>
        <translation>Degrees</translation>
    </message>
    <message>
        <source>Ang. del gnomon con el plano del reloj|</source>
        <translation>Angle of the style with the dial plane|</translation>
    </message>
    <message>
        <source>Angulo Subestilar:</source>
        <translation>Substylar angle:</translation>
    </message>
    <message>
        <source>Ang. de la proyección del gnomon con la vertical|</source>
        <translation>Angle of the substyle with the vertical|</translation>
    </message>
    <message>
        <source>Longitud del gnomón:</source>
        <translation>Style length:</translation>
    </message>
    <message>
        <source>Longitud REAL del gnomon|</source>
        <translation>REAL length of the style|</translation>
    </message>
    <message>
        <source>Inclinación:</source>
        <translation>Inclination:</translation>
    </message>
    <message>
        <source>Inclinación del plano en grados: 0 pared vertical, positiva reclinada hacia el cielo (90 = reloj horizontal), negativa inclinada hacia delante (hasta -60)|</source>
        <translation>Inclination of the plane in degrees: 0 a vertical wall, positive reclining towards the sky (90 = a horizontal dial), negative leaning forward (down to -60)|</translation>
    </message>
    <message>
        <source>Subestilar (meridiana):</source>
        <translation>Substyle (noon line):</translation>
    </message>
    <message>
        <source>Altura del estilo (paralelo):</source>
        <translation>Style height (parallel):</translation>
    </message>
    <message>
        <source>Tipo de reloj:</source>
        <translation>Kind of dial:</translation>
    </message>
    <message>
        <source>Estilo polar (pared o plano)</source>
        <translation>Polar style (wall or plane)</translation>
    </message>
    <message>
        <source>Analemático horizontal (suelo)</source>
        <translation>Horizontal analemmatic (ground)</translation>
    </message>
    <message>
        <source>Estilo polar: un estilo paralelo al eje de la Tierra sobre una pared o un plano. Analemático: puntos de las horas en una elipse sobre el suelo y una persona o una varilla vertical de pie en la escala de fechas (de 5º a 80º de latitud)|</source>
        <translation>Polar style: a style parallel to the Earth&apos;s axis on a wall or a plane. Analemmatic: hour points on an ellipse on the ground and a person or a vertical rod standing on the date scale (from 5° to 80° of latitude)|</translation>
    </message>
    <message>
        <source>Semieje mayor (E-O):</source>
        <translation>Semi-major axis (E-W):</translation>
    </message>
    <message>
        <source>Semieje menor (N-S):</source>
        <translation>Semi-minor axis (N-S):</translation>
    </message>
    <message>
        <source>Altura del gnomon:</source>
        <translation>Gnomon height:</translation>
    </message>
</context>
<context>
    <name>TVentanaAyuda</name>
    <message>
        <source>Ayuda de Orvanto</source>
        <translation>Orvanto Help</translation>
    </message>
</context>
<context>
    <name>Tcarga</name>
    <message>
        <source>Orvanto v%1 · por el equipo Orvanto</source>
        <translation>Orvanto v%1 · by the Orvanto team</translation>
    </message>
    <message>
        <source>Fichero a Abrir:</source>
        <translation>File to open:</translation>
    </message>
    <message>
        <source>Contacto: %1</source>
        <translation>Contact: %1</translation>
    </message>
    <message>
        <source>Empieza!</source>
        <translation>Start!</translation>
    </message>
    <message>
        <source>&amp;Salir</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>Relojes de sol para cualquier plano · equipo Orvanto</source>
        <translation>Sundials for any plane · the Orvanto team</translation>
    </message>
</context>
<context>
    <name>Tfrm_Sombra</name>
    <message>
        <source>Sombra del gnomon</source>
        <translation>Gnomon shadow</translation>
    </message>
    <message>
        <source>Fecha:</source>
        <translation>Date:</translation>
    </message>
    <message>
        <source>Hora legal:</source>
        <translation>Legal time:</translation>
    </message>
    <message>
        <source>Día:</source>
        <translation>Day:</translation>
    </message>
    <message>
        <source>La hora del día</source>
        <translation>The time of day</translation>
    </message>
    <message>
        <source>Año:</source>
        <translation>Year:</translation>
    </message>
    <message>
        <source>El día del año</source>
        <translation>The day of the year</translation>
    </message>
    <message>
        <source>Ahora</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Reproducir</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>Cerrar</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Debe calcular antes el reloj</source>
        <translation>Compute the dial first</translation>
    </message>
    <message>
        <source>Sin sol</source>
        <translation>No sun</translation>
    </message>
    <message>
        <source>Sombra de la punta: x = %1, y = %2</source>
        <translation>Shadow of the tip: x = %1, y = %2</translation>
    </message>
    <message>
        <source>Pausa</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Varilla en x = %1, y = %2; su sombra acaba en x = %3, y = %4</source>
        <translation>Rod at x = %1, y = %2; its shadow ends at x = %3, y = %4</translation>
    </message>
    <message>
        <source>hora itálica %1</source>
        <translation>Italian hour %1</translation>
    </message>
    <message>
        <source>hora babilónica %1</source>
        <translation>Babylonian hour %1</translation>
    </message>
    <message>
        <source>hora temporaria %1</source>
        <translation>temporary hour %1</translation>
    </message>
    <message>
        <source>Lee: %1</source>
        <translation>Reads: %1</translation>
    </message>
    <message>
        <source>Varilla en x = %1 cm, y = %2 cm; su sombra acaba en x = %3 cm, y = %4 cm</source>
        <translation>Rod at x = %1 cm, y = %2 cm; its shadow ends at x = %3 cm, y = %4 cm</translation>
    </message>
    <message>
        <source>Sombra de la punta: x = %1 cm, y = %2 cm</source>
        <translation>Shadow of the tip: x = %1 cm, y = %2 cm</translation>
    </message>
    <message>
        <source> (fuera del reloj)</source>
        <translation> (off the dial)</translation>
    </message>
</context>
<context>
    <name>Tfrm_Tiempo</name>
    <message>
        <source>Ecuación del Tiempo</source>
        <translation>Equation of Time</translation>
    </message>
    <message>
        <source>E</source>
        <translation>J</translation>
    </message>
    <message>
        <source>F</source>
        <translation>F</translation>
    </message>
    <message>
        <source>M</source>
        <translation>M</translation>
    </message>
    <message>
        <source>A</source>
        <translation>A</translation>
    </message>
    <message>
        <source>J</source>
        <translation>J</translation>
    </message>
    <message>
        <source>S</source>
        <translation>S</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>D</source>
        <translation>D</translation>
    </message>
    <message>
        <source>SALIR</source>
        <translation>CLOSE</translation>
    </message>
    <message>
        <source>%1: en hora</source>
        <translation>%1: on time</translation>
    </message>
    <message>
        <source>%1: adelanta %2 min</source>
        <translation>%1: %2 min fast</translation>
    </message>
    <message>
        <source>%1: atrasa %2 min</source>
        <translation>%1: %2 min slow</translation>
    </message>
</context>
<context>
    <name>Tfrm_pared</name>
    <message>
        <source>Meridiana</source>
        <translation>Meridian</translation>
    </message>
    <message>
        <source>Dir. sombra (Matutina)</source>
        <translation>Shadow dir. (morning)</translation>
    </message>
    <message>
        <source>Plomada</source>
        <translation>Plumb line</translation>
    </message>
    <message>
        <source>Dir. Sombra (vespertina)</source>
        <translation>Shadow dir. (afternoon)</translation>
    </message>
    <message>
        <source>Calculo declinación pared</source>
        <translation>Wall declination</translation>
    </message>
    <message>
        <source>Datos de la observación de la sombra</source>
        <translation>The shadow observation</translation>
    </message>
    <message>
        <source>Hora (24H)</source>
        <translation>Time (24h)</translation>
    </message>
    <message>
        <source>Fecha :</source>
        <translation>Date :</translation>
    </message>
    <message>
        <source>Zona :</source>
        <translation>Zone :</translation>
    </message>
    <message>
        <source>En Tiempo Medio del
 centro del huso, es
decir, la hora del
 reloj de muñeca.</source>
        <translation>In the mean time of
 the zone&apos;s meridian,
that is, the time on
 a wristwatch.</translation>
    </message>
    <message>
        <source>Ahora</source>
        <translation>Now</translation>
    </message>
    <message>
        <source>Lugar (grados decimales)</source>
        <translation>Place (decimal degrees)</translation>
    </message>
    <message>
        <source>Latitud N:</source>
        <translation>Latitude N:</translation>
    </message>
    <message>
        <source>Longitud E:</source>
        <translation>Longitude E:</translation>
    </message>
    <message>
        <source>Grados decimales, norte positiva</source>
        <translation>Decimal degrees, north positive</translation>
    </message>
    <message>
        <source>Grados decimales, este positiva (oeste negativa)</source>
        <translation>Decimal degrees, east positive (west negative)</translation>
    </message>
    <message>
        <source>Del reloj</source>
        <translation>From the dial</translation>
    </message>
    <message>
        <source>Manana</source>
        <translation>Morning</translation>
    </message>
    <message>
        <source>Tarde</source>
        <translation>Afternoon</translation>
    </message>
    <message>
        <source>Nota: El signo menos (-) indica sentido opuesto al de la figura</source>
        <translation>Note: a minus sign (-) means the opposite way to the figure</translation>
    </message>
    <message>
        <source>Nota: Todos los ángulos en grados</source>
        <translation>Note: all angles in degrees</translation>
    </message>
    <message>
        <source>Calcula Declina.</source>
        <translation>Compute decl.</translation>
    </message>
    <message>
        <source>Observaciones</source>
        <translation>Observations</translation>
    </message>
    <message>
        <source>Fecha</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Hora</source>
        <translation>Time</translation>
    </message>
    <message>
        <source>Zona</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Altura sol</source>
        <translation>Sun altitude</translation>
    </message>
    <message>
        <source>Resultado</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>Añadir</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Quitar</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Copiar la media al reloj</source>
        <translation>Copy the mean to the dial</translation>
    </message>
    <message>
        <source>zona desconocida</source>
        <translation>unknown zone</translation>
    </message>
    <message>
        <source> ese día a mediodía</source>
        <translation> that day at noon</translation>
    </message>
    <message>
        <source>Sol: altura %1°, azimut %2°.  </source>
        <translation>Sun: altitude %1°, azimuth %2°.  </translation>
    </message>
    <message>
        <source>Zona usada: %1, %2</source>
        <translation>Zone used: %1, %2</translation>
    </message>
    <message>
        <source>rechazada: %1</source>
        <translation>rejected: %1</translation>
    </message>
    <message>
        <source>Ninguna observación todavía.</source>
        <translation>No observation yet.</translation>
    </message>
    <message>
        <source>Ninguna observación aceptada.</source>
        <translation>No observation accepted.</translation>
    </message>
    <message>
        <source>Media: %1   dispersión: %2°   (%3 aceptadas de %4)</source>
        <translation>Mean: %1   spread: %2°   (%3 accepted of %4)</translation>
    </message>
    <message>
        <source>La cara, de frente</source>
        <translation>The face, from in front</translation>
    </message>
    <message>
        <source>derecha</source>
        <translation>right</translation>
    </message>
    <message>
        <source>abajo</source>
        <translation>down</translation>
    </message>
    <message>
        <source>pie del clavo</source>
        <translation>nail&apos;s foot</translation>
    </message>
    <message>
        <source>sombra de la punta</source>
        <translation>shadow of the tip</translation>
    </message>
    <message>
        <source>largo</source>
        <translation>length</translation>
    </message>
    <message>
        <source>de lado</source>
        <translation>from the side</translation>
    </message>
    <message>
        <source>En un plano horizontal, «abajo» es hacia el lado que se toma como pie.</source>
        <translation>On a horizontal plane, “down” is towards the side taken as its foot.</translation>
    </message>
    <message>
        <source>cara</source>
        <translation>face</translation>
    </message>
    <message>
        <source>NM</source>
        <translation>MN</translation>
    </message>
    <message>
        <source>rumbo</source>
        <translation>bearing</translation>
    </message>
    <message>
        <source>Rumbo de la dirección a la que mira la cara, leído desde el norte magnético.</source>
        <translation>Bearing of the direction the face looks to, read from magnetic north.</translation>
    </message>
    <message>
        <source>Clavo</source>
        <translation>Nail</translation>
    </message>
    <message>
        <source>Largo del clavo:</source>
        <translation>Nail&apos;s length:</translation>
    </message>
    <message>
        <source>Sombra a la derecha:</source>
        <translation>Shadow to the right:</translation>
    </message>
    <message>
        <source>Sombra hacia abajo:</source>
        <translation>Shadow down:</translation>
    </message>
    <message>
        <source>Calcula el plano</source>
        <translation>Compute the plane</translation>
    </message>
    <message>
        <source>Declinación:</source>
        <translation>Declination:</translation>
    </message>
    <message>
        <source>Inclinación:</source>
        <translation>Inclination:</translation>
    </message>
    <message>
        <source>Brújula</source>
        <translation>Compass</translation>
    </message>
    <message>
        <source>Rumbo de la cara:</source>
        <translation>Bearing of the face:</translation>
    </message>
    <message>
        <source>Grados desde el norte magnético, en el sentido de las agujas del reloj</source>
        <translation>Degrees from magnetic north, clockwise</translation>
    </message>
    <message>
        <source>Declinación magnética (WMM2025):</source>
        <translation>Magnetic declination (WMM2025):</translation>
    </message>
    <message>
        <source>Declinación pared:</source>
        <translation>Wall declination:</translation>
    </message>
    <message>
        <source>El hierro, los coches, las vigas y los teléfonos cercanos desvían la brújula varios grados: mida lejos de ellos y compare varias lecturas.</source>
        <translation>Iron, cars, beams and phones nearby turn a compass by several degrees: measure away from them and compare several readings.</translation>
    </message>
    <message>
        <source>1 mm de error mueve el plano hasta %1°.</source>
        <translation>1 mm of error moves the plane by up to %1°.</translation>
    </message>
    <message>
        <source>Otro plano da la misma sombra: %1, inclinación %2°; otra marca a otra hora decide.</source>
        <translation>Another plane casts the same shadow: %1, inclination %2°; another mark at another hour decides.</translation>
    </message>
    <message>
        <source>Largo, der., abajo</source>
        <translation>Length, right, down</translation>
    </message>
    <message>
        <source>%1, inclinación %2°</source>
        <translation>%1, inclination %2°</translation>
    </message>
    <message>
        <source>Ninguna marca todavía.</source>
        <translation>No mark yet.</translation>
    </message>
    <message>
        <source>Ninguna marca aceptada.</source>
        <translation>No mark accepted.</translation>
    </message>
    <message>
        <source>Media: %1, inclinación %2°   dispersión: %3°, %4°   (%5 aceptadas de %6)</source>
        <translation>Mean: %1, inclination %2°   spread: %3°, %4°   (%5 accepted of %6)</translation>
    </message>
    <message>
        <source>Rumbo</source>
        <translation>Bearing</translation>
    </message>
    <message>
        <source>Magnética</source>
        <translation>Magnetic</translation>
    </message>
    <message>
        <source>Ninguna lectura todavía.</source>
        <translation>No reading yet.</translation>
    </message>
    <message>
        <source>Ninguna lectura aceptada.</source>
        <translation>No reading accepted.</translation>
    </message>
    <message>
        <source>Las tres en mm (o en otra misma unidad: el error por mm es entonces por esa unidad); a la izquierda o arriba, negativas.</source>
        <translation>All three in mm (or in another single unit: the error per mm is then per that unit); to the left or up, negative.</translation>
    </message>
</context>
<context>
    <name>Tmap</name>
    <message>
        <source>Selecciona el lugar del reloj:</source>
        <translation>Choose the dial&apos;s place:</translation>
    </message>
    <message>
        <source>&lt;Eliga una ciudad&gt;</source>
        <translation>&lt;Choose a city&gt;</translation>
    </message>
    <message>
        <source>&amp;Sí</source>
        <translation>&amp;Yes</translation>
    </message>
    <message>
        <source>&amp;Cancelar</source>
        <translation>&amp;Cancel</translation>
    </message>
    <message>
        <source>Latitud:</source>
        <translation>Lat:</translation>
    </message>
    <message>
        <source>Longitud:</source>
        <translation>Lon:</translation>
    </message>
    <message>
        <source>Mundo</source>
        <translation>World</translation>
    </message>
    <message>
        <source>El mapa del mundo, con las ciudades principales y sus zonas horarias</source>
        <translation>The world map, with the main cities and their time zones</translation>
    </message>
    <message>
        <source>Península</source>
        <translation>Peninsula</translation>
    </message>
    <message>
        <source>O</source>
        <translation>W</translation>
    </message>
    <message>
        <source>Lugar del mapa</source>
        <translation>Place from the map</translation>
    </message>
</context>
</TS>
