<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Reading…</source>
        <translation>Leyendo…</translation>
    </message>
    <message>
        <source>Only the beginning is shown.</source>
        <translation>Solo se muestra el principio.</translation>
    </message>
    <message>
        <source>NO EXCLUSIONS</source>
        <translation>SIN EXCLUSIONES</translation>
    </message>
    <message>
        <source>ADD PATTERNS TO SKIP DURING SCANS</source>
        <translation>AÑADA PATRONES QUE OMITIR EN LOS ANÁLISIS</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SISTEMA</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>CLARO</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>OSCURO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>ResultsListModel</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n archivo</numerusform>
            <numerusform>%n archivos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsView</name>
    <message numerus="yes">
        <source>MOVE %n FILE(S) TO TRASH?</source>
        <translation>
            <numerusform>¿MOVER %n ARCHIVO A LA PAPELERA?</numerusform>
            <numerusform>¿MOVER %n ARCHIVOS A LA PAPELERA?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n item(s) to %1.</source>
        <translation>
            <numerusform>%n elemento exportado a %1.</numerusform>
            <numerusform>%n elementos exportados a %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear search</source>
        <translation>Borrar la búsqueda</translation>
    </message>
</context>
<context>
    <name>TrashedPanelView</name>
    <message numerus="yes">
        <source>%n FILE(S) MOVED TO TRASH</source>
        <translation>
            <numerusform>%n ARCHIVO MOVIDO A LA PAPELERA</numerusform>
            <numerusform>%n ARCHIVOS MOVIDOS A LA PAPELERA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n MORE UNDOABLE OPERATION(S)</source>
        <translation>
            <numerusform>%n OPERACIÓN MÁS QUE SE PUEDE DESHACER</numerusform>
            <numerusform>%n OPERACIONES MÁS QUE SE PUEDEN DESHACER</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::MainMenu</name>
    <message>
        <source>Open Menu</source>
        <translation>Abrir el menú</translation>
    </message>
    <message>
        <source>Brushwick</source>
        <translation>Brushwick</translation>
    </message>
    <message>
        <source>About Brushwick</source>
        <translation>Acerca de Brushwick</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>Scan for Leftover Files</source>
        <translation>Buscar archivos restantes</translation>
    </message>
    <message>
        <source>Refresh App List</source>
        <translation>Actualizar la lista de aplicaciones</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Quit Brushwick</source>
        <translation>Salir de Brushwick</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Undo Move to Trash</source>
        <translation>Deshacer mover a la papelera</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rehacer</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Ventana</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Brushwick Help</source>
        <translation>Ayuda de Brushwick</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Scan &amp;Leftovers</source>
        <translation>Buscar &amp;restos</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportar…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Salir</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Editar</translation>
    </message>
    <message>
        <source>&amp;Undo Move to Trash</source>
        <translation>&amp;Deshacer mover a la papelera</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Cor&amp;tar</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>&amp;Pegar</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar t&amp;odo</translation>
    </message>
    <message>
        <source>E&amp;xclusions…</source>
        <translation>E&amp;xclusiones…</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>Pr&amp;eferencias</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ver</translation>
    </message>
    <message>
        <source>&amp;Refresh App List</source>
        <translation>&amp;Actualizar la lista de aplicaciones</translation>
    </message>
    <message>
        <source>&amp;Deep Scan</source>
        <translation>Análisis &amp;profundo</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Apa&amp;riencia</translation>
    </message>
    <message>
        <source>Follow &amp;System</source>
        <translation>Seguir al &amp;sistema</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Claro</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Oscuro</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Buscar &amp;actualizaciones…</translation>
    </message>
    <message>
        <source>&amp;About Brushwick</source>
        <translation>A&amp;cerca de Brushwick</translation>
    </message>
</context>
<context>
    <name>views::AboutView</name>
    <message>
        <source>About Brushwick</source>
        <translation>Acerca de Brushwick</translation>
    </message>
    <message>
        <source>ABOUT BRUSHWICK</source>
        <translation>ACERCA DE BRUSHWICK</translation>
    </message>
    <message>
        <source>VERSION %1 (%2)</source>
        <translation>VERSIÓN %1 (%2)</translation>
    </message>
    <message>
        <source>Find the files an app leaves behind, review them by
category, and move them to the Trash.</source>
        <translation>Encuentra los archivos que deja una aplicación, los muestra por
categoría y los mueve a la papelera.</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>SITIO WEB</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>SOPORTE</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>PRIVACIDAD</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>BUSCAR ACTUALIZACIONES</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>CERRAR</translation>
    </message>
</context>
<context>
    <name>views::BundleOpenDialog</name>
    <message>
        <source>Choose an Application</source>
        <translation>Elegir una aplicación</translation>
    </message>
    <message>
        <source>Applications (*.desktop *.AppImage *.appimage)</source>
        <translation>Aplicaciones (*.desktop *.AppImage *.appimage)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>views::ContentView</name>
    <message>
        <source>Toolbar</source>
        <translation>Barra de herramientas</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusiones</translation>
    </message>
    <message>
        <source>Paths and patterns to skip during scans</source>
        <translation>Rutas y patrones que omitir en los análisis</translation>
    </message>
    <message>
        <source>Scan Leftovers</source>
        <translation>Buscar restos</translation>
    </message>
    <message>
        <source>Scan for leftover files from deleted apps</source>
        <translation>Buscar archivos restantes de aplicaciones eliminadas</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Refresh installed apps list</source>
        <translation>Actualizar la lista de aplicaciones instaladas</translation>
    </message>
</context>
<context>
    <name>views::DetailAreaView</name>
    <message>
        <source>SCANNING FOR RELATED FILES...</source>
        <translation>BUSCANDO ARCHIVOS RELACIONADOS...</translation>
    </message>
    <message>
        <source>SCANNING FOR LEFTOVERS...</source>
        <translation>BUSCANDO RESTOS...</translation>
    </message>
</context>
<context>
    <name>views::DropZoneView</name>
    <message>
        <source>DROP AN APP HERE</source>
        <translation>SUELTE UNA APLICACIÓN AQUÍ</translation>
    </message>
    <message>
        <source>OR CLICK TO BROWSE</source>
        <translation>O HAGA CLIC PARA EXAMINAR</translation>
    </message>
</context>
<context>
    <name>views::ErrorPanelView</name>
    <message>
        <source>THIS APP LEAVES NO TRACE ON YOUR SYSTEM.</source>
        <translation>ESTA APLICACIÓN NO DEJA RASTRO EN SU SISTEMA.</translation>
    </message>
    <message>
        <source>OPEN FULL DISK ACCESS SETTINGS</source>
        <translation>ABRIR LOS AJUSTES DE ACCESO TOTAL AL DISCO</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>ACEPTAR</translation>
    </message>
    <message>
        <source>MOVE TO TRASH CUT SHORT</source>
        <translation>MOVER A LA PAPELERA INTERRUMPIDO</translation>
    </message>
    <message>
        <source>NO FILES FOUND</source>
        <translation>NO SE ENCONTRARON ARCHIVOS</translation>
    </message>
</context>
<context>
    <name>views::ExclusionEditor</name>
    <message>
        <source>Exclusion patterns</source>
        <translation>Patrones de exclusión</translation>
    </message>
    <message>
        <source>New exclusion pattern</source>
        <translation>Nuevo patrón de exclusión</translation>
    </message>
    <message>
        <source>ADD PATTERN...</source>
        <translation>AÑADIR PATRÓN...</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AÑADIR</translation>
    </message>
</context>
<context>
    <name>views::ExclusionListView</name>
    <message>
        <source>Exclusion List</source>
        <translation>Lista de exclusión</translation>
    </message>
    <message>
        <source>EXCLUSION LIST</source>
        <translation>LISTA DE EXCLUSIÓN</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>HECHO</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>views::ExclusionPatternRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Quitar %1</translation>
    </message>
</context>
<context>
    <name>views::GeneralTab</name>
    <message>
        <source>APPEARANCE</source>
        <translation>APARIENCIA</translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation>DETECTAR</translation>
    </message>
    <message>
        <source>LINUX</source>
        <translation>LINUX</translation>
    </message>
    <message>
        <source>MACOS</source>
        <translation>MACOS</translation>
    </message>
    <message>
        <source>TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN</source>
        <translation>SE APLICA CUANDO BRUSHWICK VUELVA A INICIARSE</translation>
    </message>
    <message>
        <source>MACOS IS FOR A MAC HOME COPIED HERE (~/LIBRARY). DETECT PICKS IT ONLY THEN</source>
        <translation>MACOS ES PARA UNA CARPETA PERSONAL DE MAC COPIADA AQUÍ (~/LIBRARY). DETECTAR SOLO LO ELIGE ENTONCES</translation>
    </message>
    <message>
        <source>HOME LAYOUT</source>
        <translation>ESTRUCTURA DE LA CARPETA PERSONAL</translation>
    </message>
    <message>
        <source>ALL LEFTOVER RULES</source>
        <translation>TODAS LAS REGLAS DE RESTOS</translation>
    </message>
    <message>
        <source>ALSO IN A TOOLBOX OR DISTROBOX, WHOSE HOME IS THE HOST&apos;S. TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN</source>
        <translation>TAMBIÉN EN UNA TOOLBOX O DISTROBOX, CUYA CARPETA PERSONAL ES LA DEL ANFITRIÓN. SE APLICA CUANDO BRUSHWICK VUELVA A INICIARSE</translation>
    </message>
    <message>
        <source>Tell me when a removed app leaves files behind</source>
        <translation>Avisarme cuando una aplicación eliminada deje archivos</translation>
    </message>
    <message>
        <source>REMOVED APPS</source>
        <translation>APLICACIONES ELIMINADAS</translation>
    </message>
    <message>
        <source>LAUNCH AT LOGIN</source>
        <translation>INICIAR AL ENTRAR EN LA SESIÓN</translation>
    </message>
    <message>
        <source>BRUSHWICK V</source>
        <translation>BRUSHWICK V</translation>
    </message>
</context>
<context>
    <name>views::IdlePanelView</name>
    <message>
        <source>OR</source>
        <translation>O</translation>
    </message>
    <message>
        <source>SCAN FOR LEFTOVER FILES</source>
        <translation>BUSCAR ARCHIVOS RESTANTES</translation>
    </message>
    <message>
        <source>FIND ORPHANED FILES FROM DELETED APPS</source>
        <translation>ENCONTRAR ARCHIVOS HUÉRFANOS DE APLICACIONES ELIMINADAS</translation>
    </message>
    <message>
        <source>NO LEFTOVER FILES FOUND</source>
        <translation>NO SE ENCONTRARON ARCHIVOS RESTANTES</translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S) PUT BACK FROM THE TRASH</source>
        <translation>
            <numerusform>%n ELEMENTO RESTAURADO DE LA PAPELERA</numerusform>
            <numerusform>%n ELEMENTOS RESTAURADOS DE LA PAPELERA</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not come back: no longer in the Trash.</source>
        <translation>
            <numerusform>%n elemento no pudo volver: ya no está en la papelera.</numerusform>
            <numerusform>%n elementos no pudieron volver: ya no están en la papelera.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 stays removed. To install it again:</source>
        <translation>%1 sigue eliminado. Para instalarlo de nuevo:</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListModel</name>
    <message>
        <source>NEVER</source>
        <translation>NUNCA</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListView</name>
    <message>
        <source>Installed apps</source>
        <translation>Aplicaciones instaladas</translation>
    </message>
    <message>
        <source>NO APPS FOUND</source>
        <translation>NO SE ENCONTRARON APLICACIONES</translation>
    </message>
    <message>
        <source>Find App</source>
        <translation>Buscar aplicación</translation>
    </message>
    <message>
        <source>APPS</source>
        <translation>APLICACIONES</translation>
    </message>
    <message>
        <source>Refresh app list</source>
        <translation>Actualizar la lista de aplicaciones</translation>
    </message>
    <message>
        <source>SEARCH...</source>
        <translation>BUSCAR...</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Buscar aplicaciones</translation>
    </message>
    <message>
        <source>%1 APPS</source>
        <translation>%1 APLICACIONES</translation>
    </message>
    <message numerus="yes">
        <source>%n APP(S)</source>
        <translation>
            <numerusform>%n APLICACIÓN</numerusform>
            <numerusform>%n APLICACIONES</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 DE %2</translation>
    </message>
    <message>
        <source>1 APP</source>
        <translation>1 APLICACIÓN</translation>
    </message>
</context>
<context>
    <name>views::LayoutWords</name>
    <message>
        <source>Show in &amp;File Manager</source>
        <translation>Mostrar en el &amp;gestor de archivos</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Abrir la carpeta contenedora</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vista previa</translation>
    </message>
    <message>
        <source>Copy App &amp;ID</source>
        <translation>Copiar el &amp;ID de la aplicación</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Copiar la &amp;ruta</translation>
    </message>
    <message>
        <source>Copy File &amp;Name</source>
        <translation>Copiar el &amp;nombre del archivo</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Mostrar en el Finder</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Vista rápida</translation>
    </message>
    <message>
        <source>Copy Bundle ID</source>
        <translation>Copiar el ID del paquete</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copiar la ruta</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation>Copiar el nombre del archivo</translation>
    </message>
    <message numerus="yes">
        <source>%n FOLDER(S)</source>
        <translation>
            <numerusform>%n CARPETA</numerusform>
            <numerusform>%n CARPETAS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S)</source>
        <translation>
            <numerusform>%n ELEMENTO</numerusform>
            <numerusform>%n ELEMENTOS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n FILE(S)</source>
        <translation>
            <numerusform>%n ARCHIVO</numerusform>
            <numerusform>%n ARCHIVOS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>views::LeftoverScanView</name>
    <message>
        <source>Dismiss</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>LEFTOVER FILES</source>
        <translation>ARCHIVOS RESTANTES</translation>
    </message>
    <message>
        <source>ORPHANED FILES FROM DELETED APPS</source>
        <translation>ARCHIVOS HUÉRFANOS DE APLICACIONES ELIMINADAS</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTAR</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DESCARTAR</translation>
    </message>
</context>
<context>
    <name>views::OnboardingView</name>
    <message>
        <source>Welcome to Brushwick</source>
        <translation>Le damos la bienvenida a Brushwick</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>EMPEZAR</translation>
    </message>
</context>
<context>
    <name>views::PreferencesView</name>
    <message>
        <source>Brushwick Preferences</source>
        <translation>Preferencias de Brushwick</translation>
    </message>
    <message>
        <source>Brushwick Settings</source>
        <translation>Ajustes de Brushwick</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GENERAL</translation>
    </message>
    <message>
        <source>EXCLUSIONS</source>
        <translation>EXCLUSIONES</translation>
    </message>
</context>
<context>
    <name>views::RemovalFindingsView</name>
    <message>
        <source>REVIEW</source>
        <translation>REVISAR</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>DESCARTAR</translation>
    </message>
</context>
<context>
    <name>views::ResultsListModel</name>
    <message>
        <source>expanded</source>
        <translation>expandido</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>contraído</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, en %2</translation>
    </message>
</context>
<context>
    <name>views::ResultsView</name>
    <message>
        <source>%1 FILES TOTAL</source>
        <translation>%1 ARCHIVOS EN TOTAL</translation>
    </message>
    <message>
        <source>FOUND %1 FILE%2 ACROSS %3 %4</source>
        <translation>%1 ARCHIVO%2 ENCONTRADO%2 EN %3 %4</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATEGORÍA</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATEGORÍAS</translation>
    </message>
    <message>
        <source>OF %1 SELECTED</source>
        <translation>DE %1 SELECCIONADOS</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 DE %2</translation>
    </message>
    <message>
        <source>MOVE %1 (%2) TO TRASH?</source>
        <translation>¿MOVER %1 (%2) A LA PAPELERA?</translation>
    </message>
    <message>
        <source>Found files</source>
        <translation>Archivos encontrados</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mover a la papelera</translation>
    </message>
    <message>
        <source>SEARCH FILES...</source>
        <translation>BUSCAR ARCHIVOS...</translation>
    </message>
    <message>
        <source>Search found files</source>
        <translation>Buscar en los archivos encontrados</translation>
    </message>
    <message>
        <source>NO MATCHING FILES</source>
        <translation>NINGÚN ARCHIVO COINCIDE</translation>
    </message>
    <message>
        <source>TRY A DIFFERENT SEARCH TERM</source>
        <translation>PRUEBE OTRO TÉRMINO DE BÚSQUEDA</translation>
    </message>
    <message>
        <source>SELECT ALL</source>
        <translation>SELECCIONAR TODO</translation>
    </message>
    <message>
        <source>MOVE TO TRASH</source>
        <translation>MOVER A LA PAPELERA</translation>
    </message>
    <message>
        <source>%1 TOTAL</source>
        <translation>%1 EN TOTAL</translation>
    </message>
    <message>
        <source>FOUND %1 ACROSS %2 %3</source>
        <translation>%1 ENCONTRADOS EN %2 %3</translation>
    </message>
    <message>
        <source>DESELECT ALL</source>
        <translation>DESELECCIONAR TODO</translation>
    </message>
    <message>
        <source>THIS CAN BE UNDONE FROM THE TRASH.</source>
        <translation>ESTO SE PUEDE DESHACER DESDE LA PAPELERA.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Could not export the results to &quot;%1&quot;: %2</source>
        <translation>No se pudieron exportar los resultados a «%1»: %2</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valores separados por comas (*.csv)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>S</source>
        <comment>plural ending of FILE in FOUND %1 FILE%2</comment>
        <translation>S</translation>
    </message>
</context>
<context>
    <name>views::ScanProgressView</name>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
</context>
<context>
    <name>views::ScanResultsView</name>
    <message>
        <source>Deep Scan</source>
        <translation>Análisis profundo</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Desinstalar</translation>
    </message>
    <message>
        <source>DEEP SCAN</source>
        <translation>ANÁLISIS PROFUNDO</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTAR</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DESINSTALAR</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ATRÁS</translation>
    </message>
    <message>
        <source>UNINSTALL %1?</source>
        <translation>¿DESINSTALAR %1?</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays.</source>
        <translation>Flatpak elimina %1; el entorno de ejecución que usa se queda.</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays. The system may ask for an administrator&apos;s password.</source>
        <translation>Flatpak elimina %1; el entorno de ejecución que usa se queda. El sistema puede pedir la contraseña de un administrador.</translation>
    </message>
    <message>
        <source>The package manager removes the %1 %2.</source>
        <translation>El gestor de paquetes elimina: %1 %2.</translation>
    </message>
    <message>
        <source>No files of yours are ticked: they stay where they are.</source>
        <translation>Ninguno de sus archivos está marcado: se quedan donde están.</translation>
    </message>
    <message>
        <source>1 ticked item (%1) moves to the Trash.</source>
        <translation>1 elemento marcado (%1) va a la papelera.</translation>
    </message>
    <message>
        <source>%1 ticked items (%2) move to the Trash.</source>
        <translation>%1 elementos marcados (%2) van a la papelera.</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the app cannot be undone (%1 installs it again).</source>
        <translation>Deshacer devuelve los archivos; eliminar la aplicación no se puede deshacer (%1 la instala de nuevo).</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the package cannot be undone.</source>
        <translation>Deshacer devuelve los archivos; eliminar el paquete no se puede deshacer.</translation>
    </message>
    <message>
        <source>Cannot Uninstall</source>
        <translation>No se puede desinstalar</translation>
    </message>
    <message>
        <source>BRUSHWICK CANNOT UNINSTALL %1</source>
        <translation>BRUSHWICK NO PUEDE DESINSTALAR %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>CANCELAR</translation>
    </message>
    <message>
        <source>Asking the package manager what uninstalling %1 takes...</source>
        <translation>Preguntando al gestor de paquetes qué supone desinstalar %1...</translation>
    </message>
</context>
<context>
    <name>views::StatisticsCardView</name>
    <message>
        <source>SCANS</source>
        <translation>ANÁLISIS</translation>
    </message>
    <message>
        <source>TRASHED</source>
        <translation>EN LA PAPELERA</translation>
    </message>
    <message>
        <source>RECOVERED</source>
        <translation>RECUPERADO</translation>
    </message>
</context>
<context>
    <name>views::TrashedPanelView</name>
    <message>
        <source>UNDO OR RESTORE FROM TRASH</source>
        <translation>DESHACER O RESTAURAR DESDE LA PAPELERA</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>DESHACER</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>HECHO</translation>
    </message>
    <message>
        <source>%1 MOVED TO TRASH</source>
        <translation>%1 MOVIDO A LA PAPELERA</translation>
    </message>
</context>
<context>
    <name>views::TrashingPanelView</name>
    <message>
        <source>MOVING FILES TO TRASH...</source>
        <translation>MOVIENDO ARCHIVOS A LA PAPELERA...</translation>
    </message>
</context>
</TS>
