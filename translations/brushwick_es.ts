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
    <name>app::AppStats</name>
    <message>
        <source>0 bytes</source>
        <translation>0 bytes</translation>
    </message>
</context>
<context>
    <name>app::MainViewModel</name>
    <message>
        <source>Not an application bundle</source>
        <translation>No es un paquete de aplicación</translation>
    </message>
    <message>
        <source>Could not read app bundle</source>
        <translation>No se pudo leer el paquete de la aplicación</translation>
    </message>
    <message>
        <source>Not an application: choose a desktop entry (.desktop) or an AppImage</source>
        <translation>No es una aplicación: elija un archivo de escritorio (.desktop) o una AppImage</translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation>No hay archivos seleccionados</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Preparando...</translation>
    </message>
    <message>
        <source>No related files found for &quot;%1&quot;</source>
        <extracomment>%1 is the application&apos;s name</extracomment>
        <translation>No se encontraron archivos relacionados con «%1»</translation>
    </message>
    <message>
        <source>Starting scan...</source>
        <translation>Iniciando el análisis...</translation>
    </message>
    <message>
        <source>Starting deep scan...</source>
        <translation>Iniciando el análisis profundo...</translation>
    </message>
    <message>
        <source>Scanning for leftovers...</source>
        <translation>Buscando restos...</translation>
    </message>
</context>
<context>
    <name>app::RemovalWatchSetting</name>
    <message>
        <source>Brushwick removal watcher</source>
        <extracomment>The name of the removal watcher&apos;s autostart entry, as the session&apos;s list of startup programs shows it</extracomment>
        <translation>Vigilante de eliminaciones de Brushwick</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <extracomment>%1 is the path of the autostart entry</extracomment>
        <translation>no se pudo escribir %1</translation>
    </message>
    <message>
        <source>could not remove %1</source>
        <extracomment>%1 is the path of the autostart entry</extracomment>
        <translation>no se pudo quitar %1</translation>
    </message>
</context>
<context>
    <name>app::RemovalWatcher</name>
    <message>
        <source>Review the files to move them to the Trash, or dismiss them. Nothing is moved without you.</source>
        <translation>Revise los archivos para moverlos a la papelera o descártelos. No se mueve nada sin su permiso.</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>A notice&apos;s button: opens the window on the files the removed app left</extracomment>
        <translation>Revisar</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>A notice&apos;s button: forgets the files the removed app left, moving nothing</extracomment>
        <translation>Descartar</translation>
    </message>
</context>
<context>
    <name>app::TrashController</name>
    <message>
        <source>Delete was unsuccessful. Some files could not be moved.</source>
        <translation>No se pudo eliminar. Algunos archivos no se pudieron mover.</translation>
    </message>
    <message>
        <source>Delete was unsuccessful. Full Disk Access is required. Open System Settings &gt; Privacy &amp; Security &gt; Full Disk Access and add Brushwick.</source>
        <translation>No se pudo eliminar. Se necesita acceso total al disco. Abra Ajustes del Sistema &gt; Privacidad y seguridad &gt; Acceso total al disco y añada Brushwick.</translation>
    </message>
    <message>
        <source>Could not restore files. They may have been permanently deleted.</source>
        <translation>No se pudieron restaurar los archivos. Puede que se hayan eliminado definitivamente.</translation>
    </message>
    <message>
        <source>Move to Trash interrupted. The items already moved were put back.</source>
        <translation>Se interrumpió el movimiento a la papelera. Los elementos ya movidos se devolvieron a su sitio.</translation>
    </message>
    <message>
        <source>The undo journal could not be written: this move cannot be undone once Brushwick quits.</source>
        <translation>No se pudo escribir el registro para deshacer: este movimiento no se podrá deshacer una vez que salga de Brushwick.</translation>
    </message>
    <message>
        <source>The undo journal could not be updated: the command line may still offer to undo this move.</source>
        <translation>No se pudo actualizar el registro para deshacer: puede que la línea de órdenes aún ofrezca deshacer este movimiento.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %n item(s) from a move to the Trash that was cut short.</source>
        <translation>
            <numerusform>Se devolvió %n elemento de un movimiento a la papelera que quedó interrumpido.</numerusform>
            <numerusform>Se devolvieron %n elementos de un movimiento a la papelera que quedó interrumpido.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::TrashService</name>
    <message>
        <source>Full Disk Access is required to delete files. Open System Settings &gt; Privacy &amp; Security &gt; Full Disk Access and add Brushwick.</source>
        <translation>Se necesita acceso total al disco para eliminar archivos. Abra Ajustes del Sistema &gt; Privacidad y seguridad &gt; Acceso total al disco y añada Brushwick.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>No se encontró el archivo</translation>
    </message>
    <message>
        <source>“%1” is running. Quit it and try again.</source>
        <extracomment>%1 is the name of the file or folder that holds the running program</extracomment>
        <translation>«%1» se está ejecutando. Ciérrelo e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Could not move &quot;%1&quot; to Trash. Administrator privileges may be required.</source>
        <extracomment>%1 is the file&apos;s or folder&apos;s name</extracomment>
        <translation>No se pudo mover «%1» a la papelera. Puede que se necesiten privilegios de administrador.</translation>
    </message>
    <message>
        <source>Could not move &quot;%1&quot; to Trash: %2</source>
        <extracomment>%1 is the file&apos;s or folder&apos;s name, %2 the system&apos;s words for the error</extracomment>
        <translation>No se pudo mover «%1» a la papelera: %2</translation>
    </message>
</context>
<context>
    <name>app::Uninstaller</name>
    <message>
        <source>The snap %1 is no longer installed.</source>
        <translation>El snap %1 ya no está instalado.</translation>
    </message>
    <message>
        <source>The Flatpak app %1 is no longer installed.</source>
        <translation>La aplicación Flatpak %1 ya no está instalada.</translation>
    </message>
    <message>
        <source>The package %1 is no longer installed.</source>
        <translation>El paquete %1 ya no está instalado.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list: %1 the names so far, %2 the next one</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last name of a list: %1 the names before it, %2 the last one</extracomment>
        <translation>%1 y %2</translation>
    </message>
    <message>
        <source>The snap %1 was not removed. %2</source>
        <extracomment>%1 is the snap&apos;s name, %2 a sentence saying why</extracomment>
        <translation>No se eliminó el snap %1. %2</translation>
    </message>
    <message>
        <source>The Flatpak app %1 was not removed. %2</source>
        <extracomment>%1 is the Flatpak app&apos;s id, %2 a sentence saying why</extracomment>
        <translation>No se eliminó la aplicación Flatpak %1. %2</translation>
    </message>
    <message>
        <source>The package %1 was not removed. %2</source>
        <extracomment>%1 is the package&apos;s name, %2 a sentence saying why</extracomment>
        <translation>No se eliminó el paquete %1. %2</translation>
    </message>
    <message>
        <source>Removed the snap %1.</source>
        <translation>Se eliminó el snap %1.</translation>
    </message>
    <message>
        <source>Removed the Flatpak app %1.</source>
        <translation>Se eliminó la aplicación Flatpak %1.</translation>
    </message>
    <message>
        <source>Removed the package %1.</source>
        <translation>Se eliminó el paquete %1.</translation>
    </message>
    <message numerus="yes">
        <source>Removed the snap %1 and moved %n item(s) to the Trash. Undo puts the files back; the snap must be installed again.</source>
        <extracomment>%1 is the snap&apos;s name; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Se eliminó el snap %1 y se movió %n elemento a la papelera. Deshacer devuelve los archivos; el snap hay que instalarlo de nuevo.</numerusform>
            <numerusform>Se eliminó el snap %1 y se movieron %n elementos a la papelera. Deshacer devuelve los archivos; el snap hay que instalarlo de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the Flatpak app %1 and moved %n item(s) to the Trash. Undo puts the files back; the Flatpak app must be installed again.</source>
        <extracomment>%1 is the Flatpak app&apos;s id; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Se eliminó la aplicación Flatpak %1 y se movió %n elemento a la papelera. Deshacer devuelve los archivos; la aplicación Flatpak hay que instalarla de nuevo.</numerusform>
            <numerusform>Se eliminó la aplicación Flatpak %1 y se movieron %n elementos a la papelera. Deshacer devuelve los archivos; la aplicación Flatpak hay que instalarla de nuevo.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the package %1 and moved %n item(s) to the Trash. Undo puts the files back; the package must be installed again.</source>
        <extracomment>%1 is the package&apos;s name; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Se eliminó el paquete %1 y se movió %n elemento a la papelera. Deshacer devuelve los archivos; el paquete hay que instalarlo de nuevo.</numerusform>
            <numerusform>Se eliminó el paquete %1 y se movieron %n elementos a la papelera. Deshacer devuelve los archivos; el paquete hay que instalarlo de nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system message bus is not running, so the package manager cannot be reached.</source>
        <translation>El bus de mensajes del sistema no está en ejecución, así que no se puede contactar con el gestor de paquetes.</translation>
    </message>
    <message>
        <source>snapd is not running.</source>
        <translation>snapd no está en ejecución.</translation>
    </message>
    <message>
        <source>snapd is not running (%1).</source>
        <extracomment>%1: snapd&apos;s own words on it, as it gave them</extracomment>
        <translation>snapd no está en ejecución (%1).</translation>
    </message>
    <message>
        <source>Flatpak&apos;s system helper is not available on this system.</source>
        <translation>El asistente del sistema de Flatpak no está disponible en este sistema.</translation>
    </message>
    <message>
        <source>Flatpak&apos;s system helper is not available on this system (%1).</source>
        <extracomment>%1: libflatpak&apos;s own words on it, as it gave them</extracomment>
        <translation>El asistente del sistema de Flatpak no está disponible en este sistema (%1).</translation>
    </message>
    <message>
        <source>PackageKit is not installed on this system, so Brushwick cannot remove packages.</source>
        <translation>PackageKit no está instalado en este sistema, así que Brushwick no puede eliminar paquetes.</translation>
    </message>
    <message>
        <source>PackageKit did not answer.</source>
        <translation>PackageKit no respondió.</translation>
    </message>
    <message>
        <source>Removing an app from the system installation needs an administrator&apos;s approval, which was not given (the password prompt was refused or dismissed, no authentication agent is running, or the system&apos;s policy does not allow it).</source>
        <translation>Eliminar una aplicación de la instalación del sistema requiere la aprobación de un administrador, que no se concedió (se rechazó o se cerró la petición de contraseña, no hay ningún agente de autenticación en ejecución o la directiva del sistema no lo permite).</translation>
    </message>
    <message>
        <source>%1 flatpak said: %2</source>
        <extracomment>%1: the sentence before, on the refused approval; %2: flatpak&apos;s own words, as it gave them</extracomment>
        <translation>%1 flatpak dijo: %2</translation>
    </message>
    <message>
        <source>Authorisation was refused.</source>
        <translation>Se denegó la autorización.</translation>
    </message>
    <message>
        <source>Authorisation was refused (%1).</source>
        <extracomment>%1: the package system&apos;s own words on it, as it gave them</extracomment>
        <translation>Se denegó la autorización (%1).</translation>
    </message>
    <message>
        <source>The removal was cancelled.</source>
        <translation>Se canceló la eliminación.</translation>
    </message>
    <message>
        <source>snapd did not finish in time.</source>
        <translation>snapd no terminó a tiempo.</translation>
    </message>
    <message>
        <source>flatpak did not finish in time.</source>
        <translation>flatpak no terminó a tiempo.</translation>
    </message>
    <message>
        <source>The package manager did not finish in time.</source>
        <translation>El gestor de paquetes no terminó a tiempo.</translation>
    </message>
    <message>
        <source>Another package manager kept the package database locked until Brushwick stopped waiting for it. Try again once the other one has finished.</source>
        <translation>Otro gestor de paquetes mantuvo bloqueada la base de datos de paquetes hasta que Brushwick dejó de esperar. Inténtelo de nuevo cuando el otro haya terminado.</translation>
    </message>
    <message>
        <source>snapd sent an answer Brushwick cannot read.</source>
        <translation>snapd envió una respuesta que Brushwick no puede leer.</translation>
    </message>
    <message>
        <source>snapd sent an answer Brushwick cannot read (%1).</source>
        <extracomment>%1: what was wrong with snapd&apos;s answer</extracomment>
        <translation>snapd envió una respuesta que Brushwick no puede leer (%1).</translation>
    </message>
    <message>
        <source>flatpak sent an answer Brushwick cannot read.</source>
        <translation>flatpak envió una respuesta que Brushwick no puede leer.</translation>
    </message>
    <message>
        <source>The package manager sent an answer Brushwick cannot read.</source>
        <translation>El gestor de paquetes envió una respuesta que Brushwick no puede leer.</translation>
    </message>
    <message>
        <source>flatpak failed.</source>
        <translation>flatpak falló.</translation>
    </message>
    <message>
        <source>flatpak said: %1</source>
        <extracomment>%1: flatpak&apos;s own words, as it gave them</extracomment>
        <translation>flatpak dijo: %1</translation>
    </message>
    <message>
        <source>snapd could not remove the snap.</source>
        <translation>snapd no pudo eliminar el snap.</translation>
    </message>
    <message>
        <source>The package manager reported an error.</source>
        <translation>El gestor de paquetes informó de un error.</translation>
    </message>
    <message>
        <source>Starting the removal of the snap %1</source>
        <translation>Iniciando la eliminación del snap %1</translation>
    </message>
    <message>
        <source>Starting the removal of the Flatpak app %1</source>
        <translation>Iniciando la eliminación de la aplicación Flatpak %1</translation>
    </message>
    <message>
        <source>Starting the removal of the package %1</source>
        <translation>Iniciando la eliminación del paquete %1</translation>
    </message>
    <message>
        <source>Waiting for the package manager to finish its other tasks</source>
        <translation>Esperando a que el gestor de paquetes termine sus otras tareas</translation>
    </message>
    <message>
        <source>Waiting for authorisation</source>
        <translation>Esperando la autorización</translation>
    </message>
    <message>
        <source>Waiting for the package manager lock</source>
        <translation>Esperando el bloqueo del gestor de paquetes</translation>
    </message>
    <message>
        <source>Another package manager (apt, dpkg or a software centre) is using it; the removal goes on as soon as it has finished.</source>
        <translation>Otro gestor de paquetes (apt, dpkg o un centro de software) lo está usando; la eliminación continuará en cuanto termine.</translation>
    </message>
    <message>
        <source>Resolving what removing the snap %1 takes</source>
        <translation>Determinando qué supone eliminar el snap %1</translation>
    </message>
    <message>
        <source>Resolving what removing the Flatpak app %1 takes</source>
        <translation>Determinando qué supone eliminar la aplicación Flatpak %1</translation>
    </message>
    <message>
        <source>Resolving what removing the package %1 takes</source>
        <translation>Determinando qué supone eliminar el paquete %1</translation>
    </message>
    <message>
        <source>Removing the snap %1</source>
        <translation>Eliminando el snap %1</translation>
    </message>
    <message>
        <source>Removing the Flatpak app %1</source>
        <translation>Eliminando la aplicación Flatpak %1</translation>
    </message>
    <message>
        <source>Removing the package %1</source>
        <translation>Eliminando el paquete %1</translation>
    </message>
    <message>
        <source>Finishing the removal of the snap %1</source>
        <translation>Terminando la eliminación del snap %1</translation>
    </message>
    <message>
        <source>Finishing the removal of the Flatpak app %1</source>
        <translation>Terminando la eliminación de la aplicación Flatpak %1</translation>
    </message>
    <message>
        <source>Finishing the removal of the package %1</source>
        <translation>Terminando la eliminación del paquete %1</translation>
    </message>
    <message numerus="yes">
        <source>Removing %1 would also remove %2, which depend on it. Brushwick removes one package at a time; remove those first if you no longer need them.</source>
        <extracomment>%1 is the package asked for; %2 the packages that need it, as a list (&quot;a, b and c&quot;); %n how many those are</extracomment>
        <translation>
            <numerusform>Eliminar %1 también eliminaría %2, que depende de él. Brushwick elimina un paquete cada vez; elimine ese primero si ya no lo necesita.</numerusform>
            <numerusform>Eliminar %1 también eliminaría %2, que dependen de él. Brushwick elimina un paquete cada vez; elimine esos primero si ya no los necesita.</numerusform>
        </translation>
    </message>
    <message>
        <source>Brushwick will not remove %1: %2.</source>
        <extracomment>%1 is the package; %2 why the package database says it must stay, as a clause</extracomment>
        <translation>Brushwick no eliminará %1: %2.</translation>
    </message>
    <message>
        <source>%1 (%2%)...</source>
        <extracomment>A removal&apos;s progress: %1 what it is doing, %2 how far it is in percent</extracomment>
        <translation>%1 (%2 %)...</translation>
    </message>
    <message>
        <source>%1...</source>
        <extracomment>A removal&apos;s progress where no figure is known: %1 what it is doing</extracomment>
        <translation>%1...</translation>
    </message>
    <message>
        <source>the snap %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the snap&apos;s name</extracomment>
        <translation>el snap %1</translation>
    </message>
    <message>
        <source>the Flatpak app %1 from the user installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id</extracomment>
        <translation>la aplicación Flatpak %1 de la instalación del usuario</translation>
    </message>
    <message>
        <source>the Flatpak app %1 (%2) from the user installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id, %2 its ref (&quot;app/org.example.App/x86_64/stable&quot;)</extracomment>
        <translation>la aplicación Flatpak %1 (%2) de la instalación del usuario</translation>
    </message>
    <message>
        <source>the Flatpak app %1 from the system installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id</extracomment>
        <translation>la aplicación Flatpak %1 de la instalación del sistema</translation>
    </message>
    <message>
        <source>the Flatpak app %1 (%2) from the system installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id, %2 its ref (&quot;app/org.example.App/x86_64/stable&quot;)</extracomment>
        <translation>la aplicación Flatpak %1 (%2) de la instalación del sistema</translation>
    </message>
    <message>
        <source>Brushwick cannot remove “%1” itself: no package it knows owns it.</source>
        <extracomment>%1 is the application&apos;s name</extracomment>
        <translation>Brushwick no puede eliminar «%1» por sí mismo: ningún paquete que conozca es su propietario.</translation>
    </message>
    <message>
        <source>The package manager cannot remove %1.</source>
        <translation>El gestor de paquetes no puede eliminar %1.</translation>
    </message>
    <message>
        <source>Nothing was removed: %1</source>
        <extracomment>%1: the sentence that says why the files could not be moved to the Trash</extracomment>
        <translation>No se eliminó nada: %1</translation>
    </message>
    <message>
        <source>Nothing was removed: the files could not be moved to the Trash.</source>
        <translation>No se eliminó nada: los archivos no se pudieron mover a la papelera.</translation>
    </message>
    <message>
        <source>Stopped before the package was removed. The files were put back.</source>
        <translation>Se detuvo antes de eliminar el paquete. Los archivos se devolvieron a su sitio.</translation>
    </message>
    <message>
        <source>Putting the files back</source>
        <translation>Devolviendo los archivos a su sitio</translation>
    </message>
    <message>
        <source>%1 The files were put back.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Los archivos se devolvieron a su sitio.</translation>
    </message>
    <message>
        <source>%1 Some files could not be put back; they are in the Trash.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Algunos archivos no se pudieron devolver; están en la papelera.</translation>
    </message>
    <message>
        <source>%1 Its files are still in the Trash: another move to the Trash came after them, so undo that one first.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Sus archivos siguen en la papelera: después de ellos se movió otra cosa a la papelera, así que deshaga eso primero.</translation>
    </message>
    <message>
        <source>the RPM package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the RPM packages (&quot;vim and vim-common&quot;)</extracomment>
        <translation>el paquete RPM %1</translation>
    </message>
    <message>
        <source>the pacman package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the pacman packages (&quot;vim and vim-runtime&quot;)</extracomment>
        <translation>el paquete pacman %1</translation>
    </message>
    <message>
        <source>the package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the packages (&quot;vim and vim-runtime&quot;)</extracomment>
        <translation>el paquete %1</translation>
    </message>
</context>
<context>
    <name>app::UpdateCheck</name>
    <message>
        <source>The update server did not respond.</source>
        <translation>El servidor de actualizaciones no respondió.</translation>
    </message>
    <message>
        <source>The update server returned no data.</source>
        <translation>El servidor de actualizaciones no devolvió datos.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>No se pudo leer la información de actualización.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Se agotó el tiempo de espera de la solicitud.</translation>
    </message>
    <message>
        <source>The update server returned HTTP %1.</source>
        <extracomment>%1 is the HTTP status code the server answered with (404, 503)</extracomment>
        <translation>El servidor de actualizaciones respondió con HTTP %1.</translation>
    </message>
</context>
<context>
    <name>brushwick-watch</name>
    <message>
        <source>Usage: brushwick-watch
Watches for removed apps and tells when one leaves files behind.
Turn it on or off with `brushwick-cli watch --enable` or `--disable`.</source>
        <translation>Uso: brushwick-watch
Vigila las aplicaciones eliminadas y avisa cuando una deja archivos.
Actívelo o desactívelo con `brushwick-cli watch --enable` o `--disable`.</translation>
    </message>
    <message>
        <source>brushwick-watch: unknown option &apos;%1&apos;</source>
        <translation>brushwick-watch: opción desconocida «%1»</translation>
    </message>
    <message>
        <source>brushwick-watch: only the Linux layout is watched</source>
        <translation>brushwick-watch: solo se vigila la estructura de Linux</translation>
    </message>
    <message>
        <source>brushwick-watch: already running</source>
        <translation>brushwick-watch: ya está en ejecución</translation>
    </message>
    <message>
        <source>brushwick-watch: cannot write in %1, where it keeps what it saw</source>
        <translation>brushwick-watch: no se puede escribir en %1, donde guarda lo que ha visto</translation>
    </message>
    <message>
        <source>brushwick-watch: no session bus; findings are kept for the window</source>
        <translation>brushwick-watch: no hay bus de sesión; los hallazgos se guardan para la ventana</translation>
    </message>
</context>
<context>
    <name>cli::AppResolver</name>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the applications of a list, %1 those so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their ids or paths: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications, each with its id and, where ids repeat, its path.</extracomment>
        <translation>
            <numerusform>«%1» coincide con %n aplicación; indique uno de sus ID o rutas: %2</numerusform>
            <numerusform>«%1» coincide con %n aplicaciones; indique uno de sus ID o rutas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their ids: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications, each with its id.</extracomment>
        <translation>
            <numerusform>«%1» coincide con %n aplicación; indique uno de sus ID: %2</numerusform>
            <numerusform>«%1» coincide con %n aplicaciones; indique uno de sus ID: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their bundle identifiers or paths: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications with their bundle identifiers and paths.</extracomment>
        <translation>
            <numerusform>«%1» coincide con %n aplicación; indique uno de sus identificadores de paquete o rutas: %2</numerusform>
            <numerusform>«%1» coincide con %n aplicaciones; indique uno de sus identificadores de paquete o rutas: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their bundle identifiers: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications with their bundle identifiers.</extracomment>
        <translation>
            <numerusform>«%1» coincide con %n aplicación; indique uno de sus identificadores de paquete: %2</numerusform>
            <numerusform>«%1» coincide con %n aplicaciones; indique uno de sus identificadores de paquete: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <extracomment>%1 is the path typed.</extracomment>
        <translation>no existe el archivo: %1</translation>
    </message>
    <message>
        <source>no installed application has the name, application id, desktop id, program or package &apos;%1&apos; (see brushwick-cli apps, or give the path of its desktop entry or AppImage)</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>ninguna aplicación instalada tiene el nombre, ID de aplicación, ID de escritorio, programa o paquete «%1» (vea brushwick-cli apps o indique la ruta de su archivo de escritorio o AppImage)</translation>
    </message>
    <message>
        <source>no installed application has the name or bundle identifier &apos;%1&apos; (see brushwick-cli apps, or give the bundle&apos;s path)</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>ninguna aplicación instalada tiene el nombre o identificador de paquete «%1» (vea brushwick-cli apps o indique la ruta del paquete)</translation>
    </message>
</context>
<context>
    <name>cli::CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument typed.</extracomment>
        <translation>argumento inesperado «%1»</translation>
    </message>
    <message>
        <source>--enable and --disable cannot be combined</source>
        <translation>--enable y --disable no se pueden combinar</translation>
    </message>
    <message>
        <source>scan needs one application</source>
        <translation>scan necesita una aplicación</translation>
    </message>
    <message>
        <source>--yes and --dry-run go with --trash</source>
        <translation>--yes y --dry-run van con --trash</translation>
    </message>
    <message>
        <source>--trash cannot be combined with --csv or --json</source>
        <translation>--trash no se puede combinar con --csv ni con --json</translation>
    </message>
    <message>
        <source>uninstall needs one application</source>
        <translation>uninstall necesita una aplicación</translation>
    </message>
    <message>
        <source>trash needs at least one path</source>
        <translation>trash necesita al menos una ruta</translation>
    </message>
    <message>
        <source>--list cannot be combined with --yes or --dry-run</source>
        <translation>--list no se puede combinar con --yes ni con --dry-run</translation>
    </message>
    <message>
        <source>exclusions %1 needs exactly one pattern</source>
        <extracomment>%1 is the action typed, add or remove.</extracomment>
        <translation>exclusions %1 necesita exactamente un patrón</translation>
    </message>
    <message>
        <source>unknown exclusions action &apos;%1&apos; (list, add or remove)</source>
        <extracomment>%1 is what was typed; list, add and remove are the actions&apos; names.</extracomment>
        <translation>acción de exclusions desconocida «%1» (list, add o remove)</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv y --json no se pueden combinar</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>orden desconocida «%1»</translation>
    </message>
    <message>
        <source>--layout needs macos, linux or automatic</source>
        <extracomment>macos, linux and automatic are the values typed after --layout.</extracomment>
        <translation>--layout necesita macos, linux o automatic</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (macos, linux or automatic)</source>
        <extracomment>%1 is what was typed; macos, linux and automatic are the values --layout takes.</extracomment>
        <translation>estructura desconocida «%1» (macos, linux o automatic)</translation>
    </message>
    <message>
        <source>--leftover-rules needs all or automatic</source>
        <extracomment>all and automatic are the values typed after --leftover-rules.</extracomment>
        <translation>--leftover-rules necesita all o automatic</translation>
    </message>
    <message>
        <source>unknown leftover rules &apos;%1&apos; (all or automatic)</source>
        <extracomment>%1 is what was typed; all and automatic are the values --leftover-rules takes.</extracomment>
        <translation>reglas de restos desconocidas «%1» (all o automatic)</translation>
    </message>
    <message>
        <source>--search needs a text</source>
        <translation>--search necesita un texto</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option typed, %2 the command&apos;s name (scan, trash, ...).</extracomment>
        <translation>opción desconocida «%1» para %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option typed.</extracomment>
        <translation>opción desconocida «%1»</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta la orden</translation>
    </message>
</context>
<context>
    <name>cli::Commands</name>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>no se pudo escribir la salida: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A remark below the results or a message, after &quot;brushwick-cli: &quot;.</extracomment>
        <translation>nota: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <extracomment>A count of files and folders.</extracomment>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>%1: %2</source>
        <extracomment>A line on one file: %1 is its path, %2 what happened to it.</extracomment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list, %1 the names so far, %2 the next one.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>putting back a move to the Trash that was cut short first; please wait</source>
        <translation>primero se devuelve a su sitio un movimiento a la papelera que quedó interrumpido; espere</translation>
    </message>
    <message>
        <source>still putting back what had moved; please wait</source>
        <translation>aún se está devolviendo lo que se había movido; espere</translation>
    </message>
    <message>
        <source>interrupted before anything was moved</source>
        <translation>interrumpido antes de mover nada</translation>
    </message>
    <message>
        <source>interrupted; put back the %1 already moved to the Trash</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrumpido; se devolvió a su sitio lo ya movido a la papelera (%1)</translation>
    </message>
    <message>
        <source>interrupted; put back %1 of the %2 already moved to the Trash; the others are still in it</source>
        <extracomment>%1 is a number, %2 a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrumpido; se devolvieron a su sitio %1 de los %2 ya movidos a la papelera; los demás siguen en ella</translation>
    </message>
    <message>
        <source>interrupted before anything was put back; the batch stays in the journal</source>
        <translation>interrumpido antes de devolver nada; el lote sigue en el registro</translation>
    </message>
    <message>
        <source>interrupted; moved the %1 already put back to the Trash again; the batch stays in the journal</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrumpido; lo ya devuelto (%1) se movió de nuevo a la papelera; el lote sigue en el registro</translation>
    </message>
    <message>
        <source>interrupted; moved %1 of the %2 already put back to the Trash again; the others stay where they are</source>
        <extracomment>%1 is a number, %2 a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>interrumpido; %1 de los %2 ya devueltos se movieron de nuevo a la papelera; los demás se quedan donde están</translation>
    </message>
    <message>
        <source>%1: File not found</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1: no se encontró el archivo</translation>
    </message>
    <message>
        <source>dry run: the move would fail; nothing moved</source>
        <translation>simulación: el movimiento fallaría; no se movió nada</translation>
    </message>
    <message>
        <source>Dry run: %1 (%2) would move to the Trash; nothing moved.</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 their size (&quot;1.2 MB&quot;).</extracomment>
        <translation>Simulación: se movería a la papelera lo siguiente: %1 (%2); no se movió nada.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 their size (&quot;1.2 MB&quot;).</extracomment>
        <translation>¿Mover %1 (%2) a la papelera?</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to move files to the Trash</source>
        <translation>la entrada estándar no es una terminal; use --yes para mover archivos a la papelera</translation>
    </message>
    <message>
        <source>nothing moved</source>
        <translation>no se movió nada</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Movidos a la papelera: %1.</translation>
    </message>
    <message>
        <source>the undo journal could not be written: &apos;brushwick-cli undo&apos; cannot put these items back; restore them from the Trash</source>
        <translation>no se pudo escribir el registro para deshacer: «brushwick-cli undo» no puede devolver estos elementos; restáurelos desde la papelera</translation>
    </message>
    <message>
        <source>the move to the Trash failed</source>
        <translation>falló el movimiento a la papelera</translation>
    </message>
    <message>
        <source>window</source>
        <comment>front end</comment>
        <extracomment>In the list of batches: moved to the Trash in Brushwick&apos;s window.</extracomment>
        <translation>ventana</translation>
    </message>
    <message>
        <source>command line</source>
        <comment>front end</comment>
        <extracomment>In the list of batches: moved to the Trash by brushwick-cli.</extracomment>
        <translation>línea de órdenes</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <extracomment>Below the first paths of a batch: how many more it holds.</extracomment>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message>
        <source>its Trash record is gone</source>
        <extracomment>Why a file cannot come back from the Trash.</extracomment>
        <translation>su registro en la papelera ya no existe</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <extracomment>A file that stays in the Trash: %1 is its path, %2 why.</extracomment>
        <translation>se omitió %1: %2</translation>
    </message>
    <message>
        <source>these files went with %1, which was removed; the files are back, and it must be installed again: %2</source>
        <extracomment>%1 is a package&apos;s name, %2 the command that installs it again.</extracomment>
        <translation>estos archivos se fueron con %1, que se eliminó; los archivos han vuelto, pero hay que instalarlo de nuevo: %2</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>no hay nada que deshacer</translation>
    </message>
    <message>
        <source>Dry run: %1 would come back from the Trash; nothing moved.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Simulación: volvería de la papelera lo siguiente: %1; no se movió nada.</translation>
    </message>
    <message>
        <source>Put back %1 from the Trash?</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>¿Devolver %1 desde la papelera?</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to put files back</source>
        <translation>la entrada estándar no es una terminal; use --yes para devolver archivos</translation>
    </message>
    <message>
        <source>nothing put back</source>
        <translation>no se devolvió nada</translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Devueltos desde la papelera: %1.</translation>
    </message>
    <message>
        <source>the undo journal could not be updated: &apos;brushwick-cli undo&apos; may offer these items again although they are back</source>
        <translation>no se pudo actualizar el registro para deshacer: puede que «brushwick-cli undo» vuelva a ofrecer estos elementos aunque ya estén devueltos</translation>
    </message>
    <message>
        <source>the scan found nothing</source>
        <translation>el análisis no encontró nada</translation>
    </message>
    <message>
        <source>%1 not ticked by default (vendor siblings, name variants) left in place; `brushwick-cli trash PATH` moves any that belong to %2</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 the application&apos;s name.</extracomment>
        <translation>se deja en su sitio lo que no está marcado de forma predeterminada (mismo prefijo de fabricante, variantes del nombre): %1; `brushwick-cli trash PATH` mueve lo que pertenezca a %2</translation>
    </message>
    <message>
        <source>No leftover files found</source>
        <translation>No se encontraron archivos restantes</translation>
    </message>
    <message>
        <source>Packages to remove: %1</source>
        <extracomment>%1 lists the packages&apos; names.</extracomment>
        <translation>Paquetes que se eliminarán: %1</translation>
    </message>
    <message>
        <source>Flatpak to remove: %1 (user installation)</source>
        <extracomment>%1 is the Flatpak&apos;s ref or id, installed for this user only.</extracomment>
        <translation>Flatpak que se eliminará: %1 (instalación del usuario)</translation>
    </message>
    <message>
        <source>Flatpak to remove: %1 (system installation)</source>
        <extracomment>%1 is the Flatpak&apos;s ref or id, installed for every user of the system.</extracomment>
        <translation>Flatpak que se eliminará: %1 (instalación del sistema)</translation>
    </message>
    <message>
        <source>Dry run: %1 would be removed and no files moved to the Trash; nothing changed.</source>
        <extracomment>%1 names what is removed, such as &quot;the package geany&quot;.</extracomment>
        <translation>Simulación: se eliminaría %1 y no se movería ningún archivo a la papelera; no se cambió nada.</translation>
    </message>
    <message>
        <source>Dry run: %1 would be removed and %2 (%3) moved to the Trash; nothing changed.</source>
        <extracomment>%1 names what is removed (&quot;the package geany&quot;), %2 counts the files (&quot;3 items&quot;), %3 is their size.</extracomment>
        <translation>Simulación: se eliminaría %1 y se movería a la papelera lo siguiente: %2 (%3); no se cambió nada.</translation>
    </message>
    <message>
        <source>Remove %1 and move no files to the Trash? The files can be put back; the removal of the app itself cannot be undone.</source>
        <extracomment>%1 names what is removed, such as &quot;the package geany&quot;.</extracomment>
        <translation>¿Eliminar %1 sin mover ningún archivo a la papelera? Los archivos se pueden devolver; la eliminación de la propia aplicación no se puede deshacer.</translation>
    </message>
    <message>
        <source>Remove %1 and move %2 (%3) to the Trash? The files can be put back; the removal of the app itself cannot be undone.</source>
        <extracomment>%1 names what is removed (&quot;the package geany&quot;), %2 counts the files (&quot;3 items&quot;), %3 is their size.</extracomment>
        <translation>¿Eliminar %1 y mover %2 (%3) a la papelera? Los archivos se pueden devolver; la eliminación de la propia aplicación no se puede deshacer.</translation>
    </message>
    <message>
        <source>the package manager is removing %1 and cannot be stopped half way; please wait</source>
        <extracomment>%1 is the package&apos;s name.</extracomment>
        <translation>el gestor de paquetes está eliminando %1 y no se puede detener a medias; espere</translation>
    </message>
    <message>
        <source>uninstall works in the Linux layout; here an application is removed by moving its bundle to the Trash (brushwick-cli scan APP --trash)</source>
        <translation>uninstall funciona en la estructura de Linux; aquí una aplicación se elimina moviendo su paquete a la papelera (brushwick-cli scan APP --trash)</translation>
    </message>
    <message>
        <source>uninstall needs an installed application, not a path</source>
        <translation>uninstall necesita una aplicación instalada, no una ruta</translation>
    </message>
    <message>
        <source>Brushwick cannot remove this application itself. %1</source>
        <extracomment>%1 says how the application is removed instead.</extracomment>
        <translation>Brushwick no puede eliminar esta aplicación por sí mismo. %1</translation>
    </message>
    <message>
        <source>“%1” is not installed by a package: its own files are removed with `brushwick-cli scan APP --trash`</source>
        <extracomment>%1 is the application&apos;s name.</extracomment>
        <translation>«%1» no se instaló con un paquete: sus propios archivos se eliminan con `brushwick-cli scan APP --trash`</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to uninstall</source>
        <translation>la entrada estándar no es una terminal; use --yes para desinstalar</translation>
    </message>
    <message>
        <source>nothing removed</source>
        <translation>no se eliminó nada</translation>
    </message>
    <message>
        <source>no exclusion pattern &quot;%1&quot;</source>
        <extracomment>%1 is the pattern typed.</extracomment>
        <translation>no hay ningún patrón de exclusión «%1»</translation>
    </message>
    <message>
        <source>The removal watcher is off.</source>
        <translation>El vigilante de eliminaciones está desactivado.</translation>
    </message>
    <message>
        <source>The removal watcher is on: Brushwick tells you when a removed app leaves files behind.</source>
        <translation>El vigilante de eliminaciones está activado: Brushwick avisa cuando una aplicación eliminada deja archivos.</translation>
    </message>
    <message>
        <source>The removal watcher is on.</source>
        <translation>El vigilante de eliminaciones está activado.</translation>
    </message>
    <message>
        <source>Scans: %1
Items moved to the Trash: %2
Space recovered: %3 (%4 bytes)
</source>
        <extracomment>The usage totals, one per line: the number of scans, of items moved to the Trash, the space recovered as shown (&quot;1.2 MB&quot;) and the exact count of bytes.</extracomment>
        <translation>Análisis: %1
Elementos movidos a la papelera: %2
Espacio recuperado: %3 (%4 bytes)
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>falta la orden</translation>
    </message>
</context>
<context>
    <name>cli::Confirmation</name>
    <message>
        <source>%1 [y/N]</source>
        <extracomment>A yes/no question on the terminal; %1 is the question. y is the answer that agrees, N (the default, in capitals) the one that declines: use the letters of the translated &quot;y&quot; and &quot;n&quot; answers.</extracomment>
        <translation>%1 [s/N]</translation>
    </message>
    <message>
        <source>y</source>
        <comment>answer to a yes/no prompt</comment>
        <extracomment>The short answer that agrees at a [y/N] prompt, as in its translation (&quot;j&quot; in German). The English y and yes are accepted as well.</extracomment>
        <translation>s</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>answer to a yes/no prompt</comment>
        <extracomment>The whole word that agrees at a [y/N] prompt (&quot;ja&quot; in German).</extracomment>
        <translation>sí</translation>
    </message>
</context>
<context>
    <name>cli::HelpText</name>
    <message>
        <source>Lists the installed applications as the window&apos;s sidebar does: those with a
desktop entry in ~/.local/share/applications or a system applications
folder (packages, Flatpak, snap), and AppImages in ~/Applications,
~/AppImages and ~/.local/bin. Each shows its name, application id (the
desktop entry&apos;s id, the Flatpak id or the snap name), version and the path
of its desktop entry, sorted by name without regard to case.

  --search TEXT   only applications whose name contains TEXT, or with a
                  desktop id, program, package, Flatpak id, snap or
                  AppImage file named TEXT (any case)
  --csv           print CSV: the header
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  then one line per application, every field in double
                  quotes; launchers (the other desktop entries) are joined
                  by &quot;;&quot;, a &quot;;&quot; or &quot;\&quot; inside one escaped with &quot;\&quot;
  --json          print JSON: a list of objects with those keys in that
                  order; origin is package, flatpak, snap, appimage,
                  user-entry or system-entry; source is the package, the
                  Flatpak ref (app/ID/ARCH/BRANCH), the snap or the AppImage
                  file; launcher is the desktop entry that names the app
                  (ID.desktop); program is what it runs; icon its icon name.
                  version, source, launcher, program and icon are null when
                  there is none, launchers a list. A path or name that is not
                  valid UTF-8 also has its bytes in base64 under its key plus
                  BytesBase64 (pathBytesBase64, launchersBytesBase64, ...)

Exit status: 0, also when nothing matches; 2 for a usage error.
</source>
        <extracomment>brushwick-cli apps --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Lista las aplicaciones instaladas como lo hace la barra lateral de la
ventana: las que tienen un archivo de escritorio en
~/.local/share/applications o en una carpeta de aplicaciones del sistema
(paquetes, Flatpak, snap) y las AppImage de ~/Applications, ~/AppImages y
~/.local/bin. De cada una muestra el nombre, el ID de aplicación (el ID del
archivo de escritorio, el ID de Flatpak o el nombre del snap), la versión y
la ruta de su archivo de escritorio, ordenadas por nombre sin distinguir
mayúsculas y minúsculas.

  --search TEXT   solo las aplicaciones cuyo nombre contiene TEXT o que tienen
                  un ID de escritorio, programa, paquete, ID de Flatpak, snap
                  o archivo AppImage llamado TEXT (sin distinguir mayúsculas)
  --csv           imprime CSV: la cabecera
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  y después una línea por aplicación, cada campo entre
                  comillas dobles; launchers (los otros archivos de
                  escritorio) se unen con &quot;;&quot;, y un &quot;;&quot; o &quot;\&quot; dentro de uno
                  se escapa con &quot;\&quot;
  --json          imprime JSON: una lista de objetos con esas claves en ese
                  orden; origin es package, flatpak, snap, appimage,
                  user-entry o system-entry; source es el paquete, la ref de
                  Flatpak (app/ID/ARCH/BRANCH), el snap o el archivo AppImage;
                  launcher es el archivo de escritorio que da nombre a la
                  aplicación (ID.desktop); program es lo que ejecuta; icon, el
                  nombre de su icono. version, source, launcher, program e
                  icon son null cuando no hay ninguno; launchers, una lista.
                  Una ruta o un nombre que no es UTF-8 válido lleva además sus
                  bytes en base64 bajo su clave más BytesBase64
                  (pathBytesBase64, launchersBytesBase64, ...)

Estado de salida: 0, también cuando nada coincide; 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Removes an application a package installed (through PackageKit), a snap
(through snapd) or a Flatpak app of the user&apos;s or the system installation
(through Flatpak, which keeps its runtime; its data folder goes only as one
of the files), together with its files in your home, as one step. First
PackageKit simulates the removal: Brushwick refuses when other packages
depend on it or when it is essential to the system. Then the files go to
the Trash as one batch, and the package is removed; when the removal fails
or authorisation is refused, the files are put back. Authorisation is the
system&apos;s (polkit): Brushwick never asks for a password itself.

  --dry-run     print the packages and the files that would go; change nothing
  --yes         do not ask for confirmation
  --keep-files  remove only the package; leave its files in your home

`brushwick-cli undo` puts the files back; the package must be installed
again with the system&apos;s package manager (for example: sudo apt install NAME, or
flatpak install --user REMOTE ID for a Flatpak app).

Exit status: 0 when removed (or for a dry run that would remove it), 1 when
refused or failed, 2 for a usage error, 130 (143, 129) when Ctrl-C stopped
the move to the Trash before the package manager started.
</source>
        <extracomment>brushwick-cli uninstall --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Elimina, en un solo paso, una aplicación instalada por un paquete (mediante
PackageKit), un snap (mediante snapd) o una aplicación Flatpak de la
instalación del usuario o del sistema (mediante Flatpak, que conserva su
entorno de ejecución; su carpeta de datos se va solo como uno más de los
archivos), junto con sus archivos de su carpeta personal. Primero PackageKit
simula la eliminación: Brushwick se niega cuando otros paquetes dependen de
ella o cuando es esencial para el sistema. Después los archivos van a la
papelera como un solo lote y se elimina el paquete; si la eliminación falla
o se deniega la autorización, los archivos se devuelven a su sitio. La
autorización es la del sistema (polkit): Brushwick nunca pide una contraseña
por sí mismo.

  --dry-run     muestra los paquetes y los archivos que se irían; no cambia
                nada
  --yes         no pide confirmación
  --keep-files  elimina solo el paquete; deja sus archivos en la carpeta
                personal

`brushwick-cli undo` devuelve los archivos; el paquete hay que instalarlo de
nuevo con el gestor de paquetes del sistema (por ejemplo:
sudo apt install NAME, o flatpak install --user REMOTE ID para una
aplicación Flatpak).

Estado de salida: 0 si se eliminó (o en una simulación que la eliminaría); 1
si se rechazó o falló; 2 si hay un error de uso; 130 (143, 129) cuando Ctrl-C
detuvo el movimiento a la papelera antes de que empezara el gestor de
paquetes.
</translation>
    </message>
    <message>
        <source>Finds the files APP leaves in your home (~/.config, ~/.local/share, ~/.cache,
~/.local/state, ~/.var/app, ~/snap and its own dot-folders) and lists them
by category with their sizes and the total.

APP is, in this order of precedence:
  - a path ending in &quot;.desktop&quot; or &quot;.AppImage&quot; that exists, or any path
    containing &quot;/&quot;: a desktop entry or an AppImage file;
  - the exact application id of an installed application (see
    `brushwick-cli apps`);
  - the name of an installed application (any case);
  - a desktop id (with or without &quot;.desktop&quot;), the file name of a program
    its entries run, its package, Flatpak id, snap or AppImage file name
    (any case).
When several installed applications match at the first of these that
matches, the command lists them with their application ids and stops; give
one of the ids, or where two share an id, the path of a desktop entry.

  --deep      also run the deep scan and merge its findings
  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON: a list of objects with name, path,
              category (the stable key, such as Preferences), categoryName
              (the word shown, such as Settings), size (bytes), modified
              (ISO-8601 UTC, or null) and match (the test that found it, such
              as identity-key); a path that is not valid UTF-8 also has
              pathBytesBase64
  --trash     move every listed item to the Trash, all or nothing, after a
              confirmation on the terminal
  --yes       do not ask (needed when standard input is not a terminal)
  --dry-run   print what would move and move nothing

An application installed by a package, Flatpak or snap is never listed
itself: remove it with your package or software manager (the results say
how). An AppImage or a program installed in your home is listed with its
files.

Exit status: 0 when the scan listed items (and the Trash move, if asked,
succeeded); 1 when the file given is no application, nothing is found, the
move fails or is declined; 2 for a usage error or an unknown application.
</source>
        <extracomment>brushwick-cli scan --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Encuentra los archivos que APP deja en su carpeta personal (~/.config,
~/.local/share, ~/.cache, ~/.local/state, ~/.var/app, ~/snap y sus propias
carpetas ocultas) y los lista por categoría con sus tamaños y el total.

APP es, por este orden de prioridad:
  - una ruta que termina en &quot;.desktop&quot; o &quot;.AppImage&quot; y que existe, o
    cualquier ruta que contiene &quot;/&quot;: un archivo de escritorio o una AppImage;
  - el ID de aplicación exacto de una aplicación instalada (vea
    `brushwick-cli apps`);
  - el nombre de una aplicación instalada (sin distinguir mayúsculas);
  - un ID de escritorio (con o sin &quot;.desktop&quot;), el nombre de archivo de un
    programa que ejecutan sus archivos de escritorio, su paquete, ID de
    Flatpak, snap o nombre del archivo AppImage (sin distinguir mayúsculas).
Cuando varias aplicaciones instaladas coinciden en el primero de estos
criterios que coincide, la orden las lista con sus ID de aplicación y se
detiene; indique uno de los ID o, si dos comparten un ID, la ruta de un
archivo de escritorio.

  --deep      ejecuta también el análisis profundo y une sus hallazgos
  --csv       imprime los resultados como la exportación CSV de la ventana
  --json      imprime los resultados como JSON: una lista de objetos con
              name, path, category (la clave estable, como Preferences),
              categoryName (la palabra que se muestra, como Ajustes), size
              (bytes), modified (ISO-8601 UTC, o null) y match (la prueba que
              lo encontró, como identity-key); una ruta que no es UTF-8
              válido lleva además pathBytesBase64
  --trash     mueve todos los elementos listados a la papelera, todos o
              ninguno, tras una confirmación en la terminal
  --yes       no pregunta (necesario cuando la entrada estándar no es una
              terminal)
  --dry-run   muestra lo que se movería y no mueve nada

Una aplicación instalada por un paquete, Flatpak o snap nunca aparece en la
lista: elimínela con su gestor de paquetes o de software (los resultados
dicen cómo). Una AppImage o un programa instalado en su carpeta personal
aparece con sus archivos.

Estado de salida: 0 si el análisis listó elementos (y el movimiento a la
papelera, si se pidió, tuvo éxito); 1 si el archivo indicado no es una
aplicación, no se encuentra nada, el movimiento falla o se rechaza; 2 si hay
un error de uso o una aplicación desconocida.
</translation>
    </message>
    <message>
        <source>Finds files of applications that are no longer installed and lists them by
category with their sizes and the total. Only files with evidence are
listed: the data of a Flatpak or snap that is gone, names of packages that
dpkg or apt removed, apps Brushwick listed before, old application ids that
nothing owns, and your launchers whose program is gone.

  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON (see `brushwick-cli scan --help`)
  --leftover-rules all
              use every rule even inside a toolbox or distrobox container,
              whose home is the host&apos;s (the host&apos;s apps are hidden from it)

Exit status: 0 when something was found; 1 when nothing was found (with
--csv or --json the empty document is still printed); 2 for a usage error.
</source>
        <extracomment>brushwick-cli leftovers --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Encuentra archivos de aplicaciones que ya no están instaladas y los lista
por categoría con sus tamaños y el total. Solo se listan archivos con
pruebas: los datos de un Flatpak o un snap que ya no está, nombres de
paquetes que dpkg o apt eliminaron, aplicaciones que Brushwick listó antes,
ID de aplicación antiguos que nada posee y sus lanzadores cuyo programa ya
no existe.

  --csv       imprime los resultados como la exportación CSV de la ventana
  --json      imprime los resultados en JSON (vea `brushwick-cli scan --help`)
  --leftover-rules all
              usa todas las reglas incluso dentro de un contenedor toolbox o
              distrobox, cuya carpeta personal es la del anfitrión (las
              aplicaciones del anfitrión no se ven desde él)

Estado de salida: 0 si se encontró algo; 1 si no se encontró nada (con --csv
o --json se imprime igualmente el documento vacío); 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Finds the files applications leave in your home (~/.config, ~/.local/share,
~/.cache, ~/.var/app, ~/snap) and moves chosen ones to the Trash, like the
Brushwick window, from the command line.

Commands:
  apps [--search TEXT] [--csv|--json]
                                   list the installed applications
  scan APP [--deep] [--csv|--json] list the files of an application
  scan APP --trash [--yes] [--dry-run]
                                   ... and move them to the Trash
  leftovers [--csv|--json]         list files of removed applications
  trash [--yes] [--dry-run] PATH...  move files to the Trash
  undo [--list] [--yes] [--dry-run]  put the newest batch back
  uninstall APP [--yes] [--dry-run] [--keep-files]
                                   remove a package&apos;s app, a snap or a Flatpak,
                                   and its files
  exclusions [list|add P|remove P] show or change the exclusion patterns
  stats                            show the usage totals
  watch [--enable|--disable]       tell me when a removed app leaves files
                                   behind (a watcher started at login)

Options:
  -h, --help     help for the program or a command (brushwick-cli scan --help)
  --version      the program&apos;s version
  --layout L     the home&apos;s layout, for every command: linux (desktop
                 entries and the XDG folders), macos (~/Library and .app
                 bundles) or automatic (the default: macos when ~/Library
                 holds a library folder); overrides the window&apos;s setting
  --leftover-rules all
                 every leftover rule, even in a container sharing the host&apos;s
                 home; overrides the window&apos;s setting

Results go to standard output; progress (on a terminal) and messages to
standard error. Exit status: 0 success, 1 nothing found or a failed move,
2 usage error, 130 (143, 129) when Ctrl-C (SIGTERM, SIGHUP) stopped a move.
</source>
        <extracomment>brushwick-cli --help, in the Linux layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Encuentra los archivos que las aplicaciones dejan en su carpeta personal
(~/.config, ~/.local/share, ~/.cache, ~/.var/app, ~/snap) y mueve los elegidos
a la papelera, como la ventana de Brushwick, desde la línea de órdenes.

Órdenes:
  apps [--search TEXT] [--csv|--json]
                                   lista las aplicaciones instaladas
  scan APP [--deep] [--csv|--json] lista los archivos de una aplicación
  scan APP --trash [--yes] [--dry-run]
                                   ... y los mueve a la papelera
  leftovers [--csv|--json]         lista archivos de aplicaciones eliminadas
  trash [--yes] [--dry-run] PATH...  mueve archivos a la papelera
  undo [--list] [--yes] [--dry-run]  devuelve el lote más reciente
  uninstall APP [--yes] [--dry-run] [--keep-files]
                                   elimina la aplicación de un paquete, un
                                   snap o un Flatpak, y sus archivos
  exclusions [list|add P|remove P] muestra o cambia los patrones de exclusión
  stats                            muestra los totales de uso
  watch [--enable|--disable]       avisa cuando una aplicación eliminada deja
                                   archivos (un vigilante que se inicia al
                                   entrar en la sesión)

Opciones:
  -h, --help     ayuda del programa o de una orden (brushwick-cli scan --help)
  --version      la versión del programa
  --layout L     la estructura de la carpeta personal, para todas las órdenes:
                 linux (archivos de escritorio y carpetas XDG), macos
                 (~/Library y paquetes .app) o automatic (la predeterminada:
                 macos cuando ~/Library contiene una carpeta de biblioteca);
                 prevalece sobre el ajuste de la ventana
  --leftover-rules all
                 todas las reglas de restos, incluso en un contenedor que
                 comparte la carpeta personal del anfitrión; prevalece sobre
                 el ajuste de la ventana

Los resultados van a la salida estándar; el progreso (en una terminal) y los
mensajes, a la salida de error estándar. Estado de salida: 0 éxito, 1 no se
encontró nada o falló un movimiento, 2 error de uso, 130 (143, 129) cuando
Ctrl-C (SIGTERM, SIGHUP) detuvo un movimiento.
</translation>
    </message>
    <message>
        <source>Lists the installed applications (/Applications and ~/Applications) as the
window&apos;s sidebar does: name, bundle identifier, version and path, sorted by
name without regard to case.

  --search TEXT   only applications whose name contains TEXT (any case)
  --csv           print CSV: the header
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  then one line per application, every field in double quotes
  --json          print JSON: a list of objects with those keys in that
                  order; id is the bundle identifier, origin is &quot;bundle&quot;,
                  version is null when the bundle names none; source,
                  launcher, program and icon (desktop-entry facts) are null
                  and launchers is empty. A path that is not valid UTF-8 also
                  has pathBytesBase64 with its exact bytes

Exit status: 0, also when nothing matches; 2 for a usage error.
</source>
        <extracomment>brushwick-cli apps --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Lista las aplicaciones instaladas (/Applications y ~/Applications) como lo
hace la barra lateral de la ventana: nombre, identificador del paquete,
versión y ruta, ordenadas por nombre sin distinguir mayúsculas y minúsculas.

  --search TEXT   solo las aplicaciones cuyo nombre contiene TEXT (sin
                  distinguir mayúsculas)
  --csv           imprime CSV: la cabecera
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  y después una línea por aplicación, cada campo entre
                  comillas dobles
  --json          imprime JSON: una lista de objetos con esas claves en ese
                  orden; id es el identificador del paquete, origin es
                  &quot;bundle&quot;, version es null cuando el paquete no indica
                  ninguna; source, launcher, program e icon (datos de
                  archivos de escritorio) son null y launchers está vacío.
                  Una ruta que no es UTF-8 válido lleva además
                  pathBytesBase64 con sus bytes exactos

Estado de salida: 0, también cuando nada coincide; 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Finds the files APP leaves in the library folders and lists them by category
with their sizes and the total.

APP is, in this order of precedence:
  - a path ending in &quot;.app&quot; that exists, or any path containing &quot;/&quot;;
  - the exact bundle identifier of an installed application;
  - the name of an installed application (any case).
When several installed applications match, the command lists them with their
bundle identifiers and stops; give one of those, or where two share one, the
bundle&apos;s path.

  --deep      also run the deep scan and merge its findings
  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON: a list of objects with name, path,
              category, categoryName (the word shown), size (bytes), modified
              (ISO-8601 UTC, or null) and match (the test that found it, such
              as identifier-dot-prefix); a path that is not valid UTF-8 also
              has pathBytesBase64
  --trash     move every listed item to the Trash, all or nothing, after a
              confirmation on the terminal; items the window lists unticked
              (match vendor-sibling or name-variant, guesses from a shared
              prefix or a similar name) stay, and a note counts them
  --yes       do not ask (needed when standard input is not a terminal)
  --dry-run   print what would move and move nothing

The results always include the application bundle itself, so a scan that
lists anything succeeds.

Exit status: 0 when the scan listed items (and the Trash move, if asked,
succeeded); 1 when the bundle cannot be read, nothing is found, the move
fails or is declined; 2 for a usage error or an unknown application.
</source>
        <extracomment>brushwick-cli scan --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Encuentra los archivos que APP deja en las carpetas de la biblioteca y los
lista por categoría con sus tamaños y el total.

APP es, por este orden de prioridad:
  - una ruta que termina en &quot;.app&quot; y que existe, o cualquier ruta que
    contiene &quot;/&quot;;
  - el identificador del paquete exacto de una aplicación instalada;
  - el nombre de una aplicación instalada (sin distinguir mayúsculas).
Cuando varias aplicaciones instaladas coinciden, la orden las lista con sus
identificadores del paquete y se detiene; indique uno de ellos o, si dos
comparten uno, la ruta del paquete.

  --deep      ejecuta también el análisis profundo y une sus hallazgos
  --csv       imprime los resultados como la exportación CSV de la ventana
  --json      imprime los resultados como JSON: una lista de objetos con
              name, path, category, categoryName (la palabra que se muestra),
              size (bytes), modified (ISO-8601 UTC, o null) y match (la
              prueba que lo encontró, como identifier-dot-prefix); una ruta
              que no es UTF-8 válido lleva además pathBytesBase64
  --trash     mueve todos los elementos listados a la papelera, todos o
              ninguno, tras una confirmación en la terminal; los elementos
              que la ventana muestra sin marcar (match vendor-sibling o
              name-variant, suposiciones por un prefijo compartido o un
              nombre parecido) se quedan, y una nota los cuenta
  --yes       no pregunta (necesario cuando la entrada estándar no es una
              terminal)
  --dry-run   muestra lo que se movería y no mueve nada

Los resultados incluyen siempre el propio paquete de la aplicación, así que
un análisis que lista algo tiene éxito.

Estado de salida: 0 si el análisis listó elementos (y el movimiento a la
papelera, si se pidió, tuvo éxito); 1 si no se puede leer el paquete, no se
encuentra nada, el movimiento falla o se rechaza; 2 si hay un error de uso o
una aplicación desconocida.
</translation>
    </message>
    <message>
        <source>Finds files of applications that are no longer installed and lists them by
category with their sizes and the total.

  --csv       print the results as the window&apos;s CSV export
  --json      print the results as JSON (see `brushwick-cli scan --help`)

Exit status: 0 when something was found; 1 when nothing was found (with
--csv or --json the empty document is still printed); 2 for a usage error.
</source>
        <extracomment>brushwick-cli leftovers --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Encuentra archivos de aplicaciones que ya no están instaladas y los lista
por categoría con sus tamaños y el total.

  --csv       imprime los resultados como la exportación CSV de la ventana
  --json      imprime los resultados en JSON (vea `brushwick-cli scan --help`)

Estado de salida: 0 si se encontró algo; 1 si no se encontró nada (con --csv
o --json se imprime igualmente el documento vacío); 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Moves the given files and folders to the Trash, all or nothing: when any of
them cannot be moved (for example because it does not exist), the ones that
did move are put back and the command fails. A symbolic link is moved
itself, never its target. Administrator rights are never asked for: an item
that needs them fails.

  --yes       do not ask for confirmation (needed when standard input is
              not a terminal)
  --dry-run   print what would move and move nothing

The batch is recorded in the journal that `brushwick-cli undo` puts back.
Ctrl-C, SIGTERM or SIGHUP during the move stop it and put back what had
moved.

Exit status: 0 when everything moved; 1 when the batch failed, a path is
missing (also with --dry-run), the confirmation was declined, or the items
moved but the undo journal could not be written (a line says so); 2 for a
usage error, including a missing --yes without a terminal; 130 (143, 129)
when SIGINT (SIGTERM, SIGHUP) stopped the move.
</source>
        <extracomment>brushwick-cli trash --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Mueve los archivos y carpetas indicados a la papelera, todos o ninguno: si
alguno no se puede mover (por ejemplo porque no existe), los que sí se
movieron se devuelven a su sitio y la orden falla. Un enlace simbólico se
mueve él mismo, nunca su destino. Nunca se piden derechos de administrador:
un elemento que los necesita falla.

  --yes       no pide confirmación (necesario cuando la entrada estándar no
              es una terminal)
  --dry-run   muestra lo que se movería y no mueve nada

El lote queda anotado en el registro que `brushwick-cli undo` devuelve.
Ctrl-C, SIGTERM o SIGHUP durante el movimiento lo detienen y devuelven a su
sitio lo que ya se había movido.

Estado de salida: 0 si se movió todo; 1 si el lote falló, falta una ruta
(también con --dry-run), se rechazó la confirmación o los elementos se
movieron pero no se pudo escribir el registro para deshacer (una línea lo
indica); 2 si hay un error de uso, incluido que falte --yes sin una
terminal; 130 (143, 129) cuando SIGINT (SIGTERM, SIGHUP) detuvo el
movimiento.
</translation>
    </message>
    <message>
        <source>Puts the newest batch moved to the Trash back where it was. Every batch of
the window and of the command line is kept in a journal of the last ten
($XDG_STATE_HOME/brushwick, or ~/.local/state/brushwick). An item comes back
only when its Trash record still names its old place; one whose record is
gone (restored or emptied by another tool) is skipped with a notice. Nothing
standing at an old place is replaced: it is moved to the Trash first. The
batch leaves the journal once it is back.

  --list      print the journal&apos;s batches, newest first: time, front end,
              item count and the first few paths
  --yes       do not ask for confirmation (needed when standard input is
              not a terminal)
  --dry-run   print what would come back and move nothing

Ctrl-C (or SIGTERM, SIGHUP) during a trash or undo stops it and puts back
what it had moved, so the batch stays all or nothing; the command then exits
with 130 (143, 129). A batch cut short by a crash or SIGKILL is put back by
the next run of any command, which says so on standard error.

Exit status: 0 when the batch came back (with --dry-run: when something
would), and for --list; 1 when the journal is empty, nothing could be put
back, the confirmation was declined, or the batch came back but the journal
could not be updated (a line says so); 2 for a usage error, including a
missing --yes without a terminal; 130 (143, 129) when SIGINT (SIGTERM,
SIGHUP) stopped it.
</source>
        <extracomment>brushwick-cli undo --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Devuelve a su sitio el lote más reciente movido a la papelera. Cada lote de
la ventana y de la línea de órdenes se guarda en un registro de los diez
últimos ($XDG_STATE_HOME/brushwick, o ~/.local/state/brushwick). Un elemento
solo vuelve si su registro en la papelera aún indica su antiguo sitio; uno
cuyo registro ya no existe (restaurado o vaciado por otra herramienta) se
omite con un aviso. No se reemplaza nada que esté en un antiguo sitio:
primero se mueve a la papelera. El lote sale del registro cuando ha vuelto.

  --list      imprime los lotes del registro, del más reciente al más
              antiguo: hora, interfaz, número de elementos y las primeras
              rutas
  --yes       no pide confirmación (necesario cuando la entrada estándar no
              es una terminal)
  --dry-run   muestra lo que volvería y no mueve nada

Ctrl-C (o SIGTERM, SIGHUP) durante trash o undo lo detiene y devuelve a su
sitio lo que ya había movido, de modo que el lote sigue siendo todo o nada;
la orden sale entonces con 130 (143, 129). Un lote interrumpido por un fallo
o por SIGKILL lo devuelve la siguiente ejecución de cualquier orden, que lo
indica en la salida de error estándar.

Estado de salida: 0 si el lote volvió (con --dry-run: si algo volvería) y
con --list; 1 si el registro está vacío, no se pudo devolver nada, se
rechazó la confirmación o el lote volvió pero no se pudo actualizar el
registro (una línea lo indica); 2 si hay un error de uso, incluido que falte
--yes sin una terminal; 130 (143, 129) cuando SIGINT (SIGTERM, SIGHUP) lo
detuvo.
</translation>
    </message>
    <message>
        <source>Shows or changes the exclusion patterns the scans skip; the window sees the
same list. Blanks and tabs around PATTERN are dropped; an empty pattern is
ignored. Use -- before a pattern that starts with &quot;-&quot;.

Exit status: 0 on success; 1 when the pattern to remove is not in the list;
2 for a usage error.
</source>
        <extracomment>brushwick-cli exclusions --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Muestra o cambia los patrones de exclusión que los análisis omiten; la
ventana ve la misma lista. Se quitan los espacios y tabuladores alrededor de
PATTERN; un patrón vacío se ignora. Use -- antes de un patrón que empiece
por &quot;-&quot;.

Estado de salida: 0 si tiene éxito; 1 si el patrón que quitar no está en la
lista; 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Removes an application a package installed, with its files: this works in
the Linux layout (--layout linux). In this layout an application is removed
by moving its bundle to the Trash: brushwick-cli scan APP --trash.

Exit status: 1 in this layout; 2 for a usage error.
</source>
        <extracomment>brushwick-cli uninstall --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Elimina una aplicación instalada por un paquete, con sus archivos: esto
funciona en la estructura de Linux (--layout linux). En esta estructura una
aplicación se elimina moviendo su paquete a la papelera:
brushwick-cli scan APP --trash.

Estado de salida: 1 en esta estructura; 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Prints the usage totals the window shows: scans run, items moved to the
Trash and the space recovered.

Exit status: 0; 2 for a usage error.
</source>
        <extracomment>brushwick-cli stats --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Imprime los totales de uso que muestra la ventana: análisis realizados,
elementos movidos a la papelera y el espacio recuperado.

Estado de salida: 0; 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Turns the removal watcher on or off, or says whether it is on. The watcher,
brushwick-watch, starts at every login (an entry in ~/.config/autostart) and
notices when an app is removed: a package (apt, dpkg, the software centre), a
Flatpak, a snap, a launcher or an AppImage. When the app left files behind
in your home, a desktop notification says so (&quot;Geany left 3.1 MB behind&quot;);
&quot;Review&quot; opens the window on exactly those files. Nothing is moved without
you. --enable starts it at once; --disable stops it.

Exit status: 0 on success; 1 when the autostart entry could not be written
or removed; 2 for a usage error.
</source>
        <extracomment>brushwick-cli watch --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Activa o desactiva el vigilante de eliminaciones, o dice si está activado.
El vigilante, brushwick-watch, se inicia cada vez que entra en la sesión (una
entrada en ~/.config/autostart) y detecta cuándo se elimina una aplicación:
un paquete (apt, dpkg, el centro de software), un Flatpak, un snap, un
lanzador o una AppImage. Si la aplicación dejó archivos en su carpeta
personal, una notificación del escritorio lo indica
(«Geany ha dejado 3,1 MB»); «Revisar» abre la ventana exactamente con esos
archivos. No se mueve nada sin su permiso. --enable lo inicia en el acto;
--disable lo detiene.

Estado de salida: 0 si tiene éxito; 1 si no se pudo escribir o quitar la
entrada de inicio automático; 2 si hay un error de uso.
</translation>
    </message>
    <message>
        <source>Finds the files applications leave in the library folders and moves chosen
ones to the Trash, like the Brushwick window, from the command line.

Commands:
  apps [--search TEXT] [--csv|--json]
                                   list the installed applications
  scan APP [--deep] [--csv|--json] list the files of an application
  scan APP --trash [--yes] [--dry-run]
                                   ... and move them to the Trash
  leftovers [--csv|--json]         list files of removed applications
  trash [--yes] [--dry-run] PATH...  move files to the Trash
  undo [--list] [--yes] [--dry-run]  put the newest batch back
  exclusions [list|add P|remove P] show or change the exclusion patterns
  stats                            show the usage totals

Options:
  -h, --help     help for the program or a command (brushwick-cli scan --help)
  --version      the program&apos;s version
  --layout L     the home&apos;s layout, for every command: macos (~/Library and
                 .app bundles), linux (desktop entries and the XDG folders)
                 or automatic (the default: macos when ~/Library holds a
                 library folder); overrides the window&apos;s setting

Results go to standard output; progress (on a terminal) and messages to
standard error. Exit status: 0 success, 1 nothing found or a failed move,
2 usage error, 130 (143, 129) when Ctrl-C (SIGTERM, SIGHUP) stopped a move.
</source>
        <extracomment>brushwick-cli --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Encuentra los archivos que las aplicaciones dejan en las carpetas de la
biblioteca y mueve los elegidos a la papelera, como la ventana de Brushwick,
desde la línea de órdenes.

Órdenes:
  apps [--search TEXT] [--csv|--json]
                                   lista las aplicaciones instaladas
  scan APP [--deep] [--csv|--json] lista los archivos de una aplicación
  scan APP --trash [--yes] [--dry-run]
                                   ... y los mueve a la papelera
  leftovers [--csv|--json]         lista archivos de aplicaciones eliminadas
  trash [--yes] [--dry-run] PATH...  mueve archivos a la papelera
  undo [--list] [--yes] [--dry-run]  devuelve el lote más reciente
  exclusions [list|add P|remove P] muestra o cambia los patrones de exclusión
  stats                            muestra los totales de uso

Opciones:
  -h, --help     ayuda del programa o de una orden (brushwick-cli scan --help)
  --version      la versión del programa
  --layout L     la estructura de la carpeta personal, para todas las órdenes:
                 macos (~/Library y paquetes .app), linux (archivos de
                 escritorio y carpetas XDG) o automatic (la predeterminada:
                 macos cuando ~/Library contiene una carpeta de biblioteca);
                 prevalece sobre el ajuste de la ventana

Los resultados van a la salida estándar; el progreso (en una terminal) y los
mensajes, a la salida de error estándar. Estado de salida: 0 éxito, 1 no se
encontró nada o falló un movimiento, 2 error de uso, 130 (143, 129) cuando
Ctrl-C (SIGTERM, SIGHUP) detuvo un movimiento.
</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>Opens every help text: %1 is the command&apos;s syntax (not translated). Its further lines are aligned under %1, however long this word is.</extracomment>
        <translation>Uso: %1</translation>
    </message>
</context>
<context>
    <name>cli::Main</name>
    <message>
        <source>%1 (see brushwick-cli --help)</source>
        <extracomment>A usage error; %1 says what is wrong with the command typed.</extracomment>
        <translation>%1 (vea brushwick-cli --help)</translation>
    </message>
</context>
<context>
    <name>cli::OutputFormat</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <extracomment>A count of files and folders.</extracomment>
        <translation>
            <numerusform>%n elemento</numerusform>
            <numerusform>%n elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals.</extracomment>
        <translation>NOMBRE</translation>
    </message>
    <message>
        <source>IDENTIFIER</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals: the application id or bundle identifier.</extracomment>
        <translation>IDENTIFICADOR</translation>
    </message>
    <message>
        <source>VERSION</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals.</extracomment>
        <translation>VERSIÓN</translation>
    </message>
    <message>
        <source>PATH</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals: where the application is.</extracomment>
        <translation>RUTA</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>A category&apos;s heading in the results: %1 its name, %2 its count of items (&quot;3 items&quot;), %3 their size.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Total: %1, %2</source>
        <extracomment>Below the results: %1 counts the items (&quot;3 items&quot;), %2 is their size.</extracomment>
        <translation>Total: %1, %2</translation>
    </message>
</context>
<context>
    <name>cli::PathItems</name>
    <message>
        <source>refusing to move &apos;%1&apos; to the Trash</source>
        <extracomment>%1 is the path typed (&quot;/&quot;, &quot;.&quot; or &quot;..&quot;: never moved).</extracomment>
        <translation>no se permite mover «%1» a la papelera</translation>
    </message>
</context>
<context>
    <name>engine::CategoryNames</name>
    <message>
        <source>Settings</source>
        <extracomment>A category of found files: an app&apos;s settings (in ~/.config)</extracomment>
        <translation>Ajustes</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>A category of found files: an app&apos;s data (in ~/.local/share)</extracomment>
        <translation>Datos</translation>
    </message>
    <message>
        <source>Cache</source>
        <extracomment>A category of found files: an app&apos;s cache (in ~/.cache), a noun</extracomment>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Logs</source>
        <extracomment>A category of found files: an app&apos;s log files, a noun</extracomment>
        <translation>Registros</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A category of found files: an app&apos;s state (in ~/.local/state), a noun</extracomment>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Flatpak and Snap data</source>
        <extracomment>A category of found files: the data of Flatpak apps (~/.var/app) and of snaps (~/snap)</extracomment>
        <translation>Datos de Flatpak y snap</translation>
    </message>
    <message>
        <source>Shared data</source>
        <extracomment>A category of found files: data several apps share</extracomment>
        <translation>Datos compartidos</translation>
    </message>
    <message>
        <source>Web data</source>
        <extracomment>A category of found files: web pages&apos; data an app keeps</extracomment>
        <translation>Datos web</translation>
    </message>
    <message>
        <source>Install records</source>
        <extracomment>A category of found files: records of installations</extracomment>
        <translation>Registros de instalación</translation>
    </message>
    <message>
        <source>Cookies</source>
        <extracomment>A category of found files: web cookies</extracomment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>A category of found files: any other place</extracomment>
        <translation>Otros</translation>
    </message>
    <message>
        <source>Flatpak data</source>
        <extracomment>A category of found files: the data of Flatpak apps (in ~/.var/app)</extracomment>
        <translation>Datos de Flatpak</translation>
    </message>
    <message>
        <source>Snap data</source>
        <extracomment>A category of found files: the data of snaps (in ~/snap)</extracomment>
        <translation>Datos de snap</translation>
    </message>
</context>
<context>
    <name>engine::FileCategory</name>
    <message>
        <source>Preferences</source>
        <extracomment>The macOS folder ~/Library/Preferences, as the Finder names it</extracomment>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>Application Support</source>
        <extracomment>The macOS folder ~/Library/Application Support, as the Finder names it</extracomment>
        <translation>Soporte de aplicaciones</translation>
    </message>
    <message>
        <source>Caches</source>
        <extracomment>The macOS folder ~/Library/Caches, as the Finder names it</extracomment>
        <translation>Cachés</translation>
    </message>
    <message>
        <source>Logs</source>
        <extracomment>The macOS folder ~/Library/Logs, as the Finder names it</extracomment>
        <translation>Registros</translation>
    </message>
    <message>
        <source>Saved State</source>
        <extracomment>The macOS folder ~/Library/Saved Application State (windows an app reopens)</extracomment>
        <translation>Estado guardado</translation>
    </message>
    <message>
        <source>Containers</source>
        <extracomment>The macOS folder ~/Library/Containers (sandboxed apps&apos; data), as the Finder names it</extracomment>
        <translation>Contenedores</translation>
    </message>
    <message>
        <source>Group Containers</source>
        <extracomment>The macOS folder ~/Library/Group Containers (data apps of one maker share)</extracomment>
        <translation>Contenedores de grupo</translation>
    </message>
    <message>
        <source>WebKit Storage</source>
        <extracomment>The macOS folder ~/Library/WebKit (web data an app keeps)</extracomment>
        <translation>Almacenamiento de WebKit</translation>
    </message>
    <message>
        <source>Receipts</source>
        <extracomment>The macOS folder ~/Library/Receipts (records of installed packages)</extracomment>
        <translation>Recibos</translation>
    </message>
    <message>
        <source>HTTP Storages</source>
        <extracomment>The macOS folder ~/Library/HTTPStorages (an app&apos;s cookies and web storage)</extracomment>
        <translation>Almacenamiento HTTP</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Found files outside the named library folders</extracomment>
        <translation>Otros</translation>
    </message>
</context>
<context>
    <name>engine::LinuxLeftoverScan</name>
    <message>
        <source>Brushwick runs inside a container that shares its home with the host (%1), and every leftover rule is on by your choice: files of apps installed only on the host may be listed.</source>
        <extracomment>%1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on).</extracomment>
        <translation>Brushwick se ejecuta dentro de un contenedor que comparte su carpeta personal con el anfitrión (%1) y, por elección suya, todas las reglas de restos están activadas: pueden aparecer archivos de aplicaciones instaladas solo en el anfitrión.</translation>
    </message>
    <message>
        <source>Brushwick runs inside a container that shares its home with the host (%1): the host&apos;s applications are hidden from it, so only launchers whose program is gone are reported. Turn every leftover rule on in the preferences (or with --leftover-rules all) if the host has no apps of its own.</source>
        <extracomment>%1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on); --leftover-rules all is a command-line option: keep it.</extracomment>
        <translation>Brushwick se ejecuta dentro de un contenedor que comparte su carpeta personal con el anfitrión (%1): las aplicaciones del anfitrión no se ven desde él, así que solo se informa de los lanzadores cuyo programa ya no existe. Active todas las reglas de restos en las preferencias (o con --leftover-rules all) si el anfitrión no tiene aplicaciones propias.</translation>
    </message>
    <message>
        <source>A Flatpak installation cannot be read, so the data of Flatpak apps (~/.var/app) is not checked.</source>
        <translation>No se puede leer una instalación de Flatpak, así que no se comprueban los datos de las aplicaciones Flatpak (~/.var/app).</translation>
    </message>
    <message>
        <source>The snap folder cannot be read, so the data of snaps (~/snap) is not checked.</source>
        <translation>No se puede leer la carpeta de snaps, así que no se comprueban los datos de los snaps (~/snap).</translation>
    </message>
</context>
<context>
    <name>engine::MatchReason</name>
    <message>
        <source>Its name without the extension is the app&apos;s identifier.</source>
        <translation>Su nombre sin la extensión es el identificador de la aplicación.</translation>
    </message>
    <message>
        <source>Its name without the extension is the app&apos;s name.</source>
        <translation>Su nombre sin la extensión es el nombre de la aplicación.</translation>
    </message>
    <message>
        <source>It is the preferences file named after the app&apos;s identifier.</source>
        <translation>Es el archivo de preferencias con el nombre del identificador de la aplicación.</translation>
    </message>
    <message>
        <source>It is the preferences file named after the app&apos;s name.</source>
        <translation>Es el archivo de preferencias con el nombre de la aplicación.</translation>
    </message>
    <message>
        <source>It is the saved window state of the app&apos;s identifier.</source>
        <translation>Es el estado de ventanas guardado del identificador de la aplicación.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s identifier and a dot.</source>
        <translation>Su nombre empieza por el identificador de la aplicación y un punto.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s name and a dot.</source>
        <translation>Su nombre empieza por el nombre de la aplicación y un punto.</translation>
    </message>
    <message>
        <source>It is a group container of the app&apos;s identifier.</source>
        <translation>Es un contenedor de grupo del identificador de la aplicación.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s identifier.</source>
        <translation>Su nombre empieza por el identificador de la aplicación.</translation>
    </message>
    <message>
        <source>It is the app itself.</source>
        <translation>Es la propia aplicación.</translation>
    </message>
    <message>
        <source>Its name contains the app&apos;s identifier (deep scan).</source>
        <translation>Su nombre contiene el identificador de la aplicación (análisis profundo).</translation>
    </message>
    <message>
        <source>Its name contains the app&apos;s name (deep scan).</source>
        <translation>Su nombre contiene el nombre de la aplicación (análisis profundo).</translation>
    </message>
    <message>
        <source>Its name looks like an app identifier that no installed app owns.</source>
        <translation>Su nombre parece un identificador de aplicación que no pertenece a ninguna aplicación instalada.</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name, identifier or program.</source>
        <translation>Su nombre es el nombre, el identificador o el programa de la aplicación.</translation>
    </message>
    <message>
        <source>A word of its name is the app&apos;s name (deep scan).</source>
        <translation>Una palabra de su nombre es el nombre de la aplicación (análisis profundo).</translation>
    </message>
    <message>
        <source>It is the app&apos;s own launcher.</source>
        <extracomment>A found row&apos;s tool tip. A launcher is a desktop entry (a .desktop file) that puts the app in the menu.</extracomment>
        <translation>Es el propio lanzador de la aplicación.</translation>
    </message>
    <message>
        <source>It is the data of a Flatpak app that is no longer installed.</source>
        <translation>Son los datos de una aplicación Flatpak que ya no está instalada.</translation>
    </message>
    <message>
        <source>It is the data of a snap that is no longer installed.</source>
        <translation>Son los datos de un snap que ya no está instalado.</translation>
    </message>
    <message>
        <source>It is named after an app that Brushwick listed before and that is gone.</source>
        <translation>Lleva el nombre de una aplicación que Brushwick listó antes y que ya no está.</translation>
    </message>
    <message>
        <source>It is a launcher whose program is gone.</source>
        <extracomment>A found row&apos;s tool tip. A launcher is a desktop entry (a .desktop file); its program is the one it starts.</extracomment>
        <translation>Es un lanzador cuyo programa ya no existe.</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name.</source>
        <translation>Su nombre es el nombre de la aplicación.</translation>
    </message>
    <message>
        <source>It is a group container of the app&apos;s identifier behind a team identifier.</source>
        <translation>Es un contenedor de grupo del identificador de la aplicación precedido de un identificador de equipo.</translation>
    </message>
    <message>
        <source>It is named after the app&apos;s identifier in a folder the system keeps per app.</source>
        <translation>Lleva el nombre del identificador de la aplicación en una carpeta que el sistema mantiene para cada aplicación.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s vendor prefix, which no other installed app uses; it may belong to a helper or updater (not ticked at first).</source>
        <extracomment>A found row&apos;s tool tip. &quot;Ticked&quot; means the row&apos;s check box is on; a vendor prefix is the first part of a reverse-domain identifier (&quot;com.example&quot;).</extracomment>
        <translation>Su nombre empieza por el prefijo de fabricante de la aplicación, que no usa ninguna otra aplicación instalada; puede pertenecer a un asistente o a un actualizador (no marcado al principio).</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name with a version or edition added (not ticked at first).</source>
        <extracomment>A found row&apos;s tool tip. &quot;Ticked&quot; means the row&apos;s check box is on.</extracomment>
        <translation>Su nombre es el de la aplicación con una versión o edición añadida (no marcado al principio).</translation>
    </message>
    <message>
        <source>It is named after a package that was removed from this system.</source>
        <translation>Lleva el nombre de un paquete que se eliminó de este sistema.</translation>
    </message>
    <message>
        <source>Brushwick&apos;s table of known locations says the app keeps files here.</source>
        <translation>La tabla de ubicaciones conocidas de Brushwick indica que la aplicación guarda archivos aquí.</translation>
    </message>
</context>
<context>
    <name>engine::PackageDatabase</name>
    <message>
        <source>%1 holds the running kernel (%2)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 the kernel&apos;s release (6.6.1-arch1-1)</extracomment>
        <translation>%1 contiene el núcleo en ejecución (%2)</translation>
    </message>
    <message>
        <source>%1 holds systemd, the service manager that runs the system</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package</extracomment>
        <translation>%1 contiene systemd, el gestor de servicios que hace funcionar el sistema</translation>
    </message>
</context>
<context>
    <name>engine::PackageProtection</name>
    <message>
        <source>%1 is marked essential to the system</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package</extracomment>
        <translation>%1 está marcado como esencial para el sistema</translation>
    </message>
    <message>
        <source>%1 has priority %2, so the system relies on it</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 its priority in dpkg&apos;s own word (required or important), which stays untranslated</extracomment>
        <translation>%1 tiene prioridad %2, así que el sistema depende de él</translation>
    </message>
</context>
<context>
    <name>engine::PacmanPackages</name>
    <message>
        <source>%1 is held by pacman (HoldPkg in /etc/pacman.conf)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package; HoldPkg is pacman&apos;s setting</extracomment>
        <translation>%1 está retenido por pacman (HoldPkg en /etc/pacman.conf)</translation>
    </message>
</context>
<context>
    <name>engine::RemovalFindings</name>
    <message>
        <source>%1 left %2 behind</source>
        <extracomment>A notification&apos;s title: %1 is an app&apos;s name, %2 a size (&quot;3.1 MB&quot;)</extracomment>
        <translation>%1 ha dejado %2</translation>
    </message>
</context>
<context>
    <name>engine::RemovalNote</name>
    <message>
        <source>“%1” belongs to the package %2: UNINSTALL (or brushwick-cli uninstall) removes the package together with the files ticked here, through the package manager (for example: sudo apt remove %2 removes the package alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its package. UNINSTALL is the button&apos;s name and brushwick-cli uninstall a command: keep both; &quot;sudo apt remove %2&quot; is a command the user types.</extracomment>
        <translation>«%1» pertenece al paquete %2: DESINSTALAR (o brushwick-cli uninstall) elimina el paquete junto con los archivos marcados aquí, mediante el gestor de paquetes (por ejemplo: sudo apt remove %2 elimina solo el paquete).</translation>
    </message>
    <message>
        <source>“%1” is a Flatpak app: UNINSTALL (or brushwick-cli uninstall) removes it through Flatpak together with the data ticked here (or: flatpak uninstall --%2 %3 removes the app alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its installation (user or system), %3 its Flatpak id. UNINSTALL is the button&apos;s name; brushwick-cli uninstall and flatpak uninstall --%2 %3 are commands: keep them.</extracomment>
        <translation>«%1» es una aplicación Flatpak: DESINSTALAR (o brushwick-cli uninstall) la elimina mediante Flatpak junto con los datos marcados aquí (o: flatpak uninstall --%2 %3 elimina solo la aplicación).</translation>
    </message>
    <message>
        <source>“%1” is a Flatpak app: remove the app with your software manager (or: flatpak uninstall %2). Only its data in your home is listed here.</source>
        <extracomment>%1 is the app&apos;s name, %2 its Flatpak id; &quot;flatpak uninstall %2&quot; is a command the user types.</extracomment>
        <translation>«%1» es una aplicación Flatpak: elimínela con su gestor de software (o: flatpak uninstall %2). Aquí solo se listan sus datos de su carpeta personal.</translation>
    </message>
    <message>
        <source>“%1” is a snap: UNINSTALL (or brushwick-cli uninstall) removes it through snapd together with the data ticked here (or: snap remove %2 removes the snap alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its snap. UNINSTALL is the button&apos;s name; brushwick-cli uninstall and snap remove %2 are commands: keep them.</extracomment>
        <translation>«%1» es un snap: DESINSTALAR (o brushwick-cli uninstall) lo elimina mediante snapd junto con los datos marcados aquí (o: snap remove %2 elimina solo el snap).</translation>
    </message>
    <message>
        <source>“%1” is installed outside your home, and no package says it owns it: remove it the way it was installed. Only its files in your home are listed here.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>«%1» está instalada fuera de su carpeta personal y ningún paquete dice ser su propietario: elimínela de la misma forma en que se instaló. Aquí solo se listan sus archivos de su carpeta personal.</translation>
    </message>
</context>
<context>
    <name>engine::RemovedPackages</name>
    <message>
        <source>%1 (removed; dpkg keeps its configuration)</source>
        <extracomment>One removed package in a list: %1 is its name</extracomment>
        <translation>%1 (eliminado; dpkg conserva su configuración)</translation>
    </message>
    <message>
        <source>%1 (purged on %2)</source>
        <extracomment>One removed package in a list: %1 is its name, %2 the date of its purge (2026-12-10)</extracomment>
        <translation>%1 (purgado el %2)</translation>
    </message>
    <message>
        <source>%1 (removed on %2)</source>
        <extracomment>One removed package in a list: %1 is its name, %2 the date of its removal (2026-12-10)</extracomment>
        <translation>%1 (eliminado el %2)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the removed packages of a list: %1 the ones before, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Files named after packages removed from this system: %1.</source>
        <extracomment>%1 is the list of packages, each with its removal (&quot;featherpad (removed on 2026-12-10)&quot;)</extracomment>
        <translation>Archivos con el nombre de paquetes eliminados de este sistema: %1.</translation>
    </message>
</context>
<context>
    <name>engine::RpmPackages</name>
    <message>
        <source>%1 is protected by dnf (listed in /etc/dnf/protected.d/%2)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 the file of dnf&apos;s list that names it</extracomment>
        <translation>%1 está protegido por dnf (listado en /etc/dnf/protected.d/%2)</translation>
    </message>
</context>
<context>
    <name>platform::ByteCountFormatter</name>
    <message>
        <source>%1 KB</source>
        <extracomment>A size: %1 is a number, KB a thousand bytes</extracomment>
        <translation>%1 KB</translation>
    </message>
    <message>
        <source>%1 MB</source>
        <extracomment>A size: %1 is a number, MB a million bytes</extracomment>
        <translation>%1 MB</translation>
    </message>
    <message>
        <source>%1 GB</source>
        <extracomment>A size: %1 is a number, GB a billion (10^9) bytes</extracomment>
        <translation>%1 GB</translation>
    </message>
    <message>
        <source>%1 TB</source>
        <extracomment>A size: %1 is a number, TB 10^12 bytes</extracomment>
        <translation>%1 TB</translation>
    </message>
    <message>
        <source>%1 PB</source>
        <extracomment>A size: %1 is a number, PB 10^15 bytes</extracomment>
        <translation>%1 PB</translation>
    </message>
    <message>
        <source>%1 EB</source>
        <extracomment>A size: %1 is a number, EB 10^18 bytes</extracomment>
        <translation>%1 EB</translation>
    </message>
    <message>
        <source>Zero KB</source>
        <extracomment>The size of an empty file or folder</extracomment>
        <translation>Cero KB</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <extracomment>A size below a thousand bytes: %Ln is the number</extracomment>
        <translation>
            <numerusform>%Ln byte</numerusform>
            <numerusform>%Ln bytes</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform::FlatpakClient</name>
    <message>
        <source>%1 is not the system installation flatpak uses (%2)</source>
        <extracomment>Why flatpak cannot remove the app: %1 is the installation Brushwick found it in, %2 the one flatpak&apos;s system helper acts on (both folders)</extracomment>
        <translation>%1 no es la instalación del sistema que usa flatpak (%2)</translation>
    </message>
</context>
<context>
    <name>platform::SnapdClient</name>
    <message>
        <source>its answer is larger than 8 MiB</source>
        <extracomment>Why snapd&apos;s answer could not be read</extracomment>
        <translation>su respuesta ocupa más de 8 MiB</translation>
    </message>
    <message>
        <source>libcurl could not start</source>
        <extracomment>Why snapd could not be asked: libcurl is the library that talks to it</extracomment>
        <translation>libcurl no pudo iniciarse</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <extracomment>Why snapd&apos;s answer could not be read: JSON is the format it answers in</extracomment>
        <translation>no es un objeto JSON</translation>
    </message>
    <message>
        <source>a change without its status</source>
        <extracomment>Why snapd&apos;s answer could not be read: it told of a change (its task of removing the snap) without saying how that task stands</extracomment>
        <translation>un cambio sin su estado</translation>
    </message>
</context>
<context>
    <name>platform::TrashPairCheck</name>
    <message>
        <source>its record holds a path that is not absolute and normalised</source>
        <extracomment>Why an item is not put back from the Trash</extracomment>
        <translation>su registro contiene una ruta que no es absoluta ni está normalizada</translation>
    </message>
    <message>
        <source>it does not lie in one of this user&apos;s Trash folders</source>
        <extracomment>Why an item is not put back from the Trash</extracomment>
        <translation>no está en ninguna de las papeleras de este usuario</translation>
    </message>
    <message>
        <source>its Trash record is gone</source>
        <extracomment>Why an item is not put back from the Trash: the record of where it came from</extracomment>
        <translation>su registro en la papelera ya no existe</translation>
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
    <name>shell::PreviewContent</name>
    <message>
        <source>0 bytes</source>
        <extracomment>The size of an empty file in a folder&apos;s listing.</extracomment>
        <translation>0 bytes</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Esta carpeta no se puede leer.</translation>
    </message>
    <message>
        <source>This folder is empty.</source>
        <translation>Esta carpeta está vacía.</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Este elemento ya no está.</translation>
    </message>
    <message>
        <source>Symbolic link to %1</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>Enlace simbólico a %1</translation>
    </message>
    <message>
        <source>A special file: nothing to show.</source>
        <translation>Un archivo especial: no hay nada que mostrar.</translation>
    </message>
    <message>
        <source>This file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason (already in the user&apos;s language).</extracomment>
        <translation>Este archivo no se puede leer: %1</translation>
    </message>
</context>
<context>
    <name>shell::UpdateAlert</name>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Brushwick %1 is available</source>
        <extracomment>The update alert&apos;s headline; %1 is the new version number.</extracomment>
        <translation>Brushwick %1 está disponible</translation>
    </message>
    <message>
        <source>You&apos;re running %1 (build %2). New versions of Brushwick come with your system&apos;s software updates.</source>
        <extracomment>%1 is the running version, %2 its build number.</extracomment>
        <translation>Está usando la versión %1 (compilación %2). Las nuevas versiones de Brushwick llegan con las actualizaciones de software de su sistema.</translation>
    </message>
    <message>
        <source>You&apos;re running %1 (build %2). Version %3 is available from %4.</source>
        <extracomment>%1 is the running version, %2 its build number, %3 the new version, %4 the web site&apos;s domain.</extracomment>
        <translation>Está usando la versión %1 (compilación %2). La versión %3 está disponible en %4.</translation>
    </message>
    <message>
        <source>Requires macOS %1 or later.</source>
        <extracomment>%1 is the oldest macOS version the new one runs on.</extracomment>
        <translation>Requiere macOS %1 o posterior.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Más tarde</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>No se pudieron buscar actualizaciones</translation>
    </message>
    <message>
        <source>New versions of Brushwick come with your system&apos;s software updates.</source>
        <translation>Las nuevas versiones de Brushwick llegan con las actualizaciones de software de su sistema.</translation>
    </message>
    <message>
        <source>You can always download the latest version from %1/brushwick/.</source>
        <extracomment>%1 is the web site&apos;s domain.</extracomment>
        <translation>Siempre puede descargar la última versión desde %1/brushwick/.</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Abrir el sitio web</translation>
    </message>
    <message>
        <source>Brushwick is up to date</source>
        <translation>Brushwick está actualizado</translation>
    </message>
    <message>
        <source>Version %1 (build %2) is the latest version.</source>
        <extracomment>%1 is the running version, %2 its build number.</extracomment>
        <translation>La versión %1 (compilación %2) es la más reciente.</translation>
    </message>
</context>
<context>
    <name>shell::WindowTitle</name>
    <message>
        <source>%1 — SCANNING %2</source>
        <extracomment>The window&apos;s title while an application is scanned. %1 is the program&apos;s name (BRUSHWICK), %2 the application&apos;s name in capitals.</extracomment>
        <translation>%1 — ANALIZANDO %2</translation>
    </message>
    <message>
        <source>%1 — MOVING TO TRASH</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — MOVIENDO A LA PAPELERA</translation>
    </message>
    <message>
        <source>%1 — TRASHED</source>
        <extracomment>The window&apos;s title after items went to the Trash; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — EN LA PAPELERA</translation>
    </message>
    <message>
        <source>%1 — SCANNING FOR LEFTOVERS</source>
        <extracomment>The window&apos;s title while the home is searched for files of removed apps; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — BUSCANDO RESTOS</translation>
    </message>
    <message>
        <source>%1 — LEFTOVER SCAN</source>
        <extracomment>The window&apos;s title over the results of a leftover scan; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — ANÁLISIS DE RESTOS</translation>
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
        <translation>MOVIMIENTO A LA PAPELERA INTERRUMPIDO</translation>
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
        <source>BRUSHWICK V%1</source>
        <extracomment>The preferences&apos; footer: the program&apos;s name and %1, its version number (&quot;BRUSHWICK V2.1&quot;).</extracomment>
        <translation>BRUSHWICK V%1</translation>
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
        <source>The snap %1 stays removed. To install it again:</source>
        <extracomment>%1 is the snap&apos;s name; the command to install it again follows on the next line.</extracomment>
        <translation>Deshacer no vuelve a instalar el snap %1. Para hacerlo, use:</translation>
    </message>
    <message>
        <source>The Flatpak app %1 stays removed. To install it again:</source>
        <extracomment>%1 is the Flatpak app&apos;s id; the command to install it again follows on the next line.</extracomment>
        <translation>Deshacer no vuelve a instalar la aplicación Flatpak %1. Para hacerlo, use:</translation>
    </message>
    <message>
        <source>The package %1 stays removed. To install it again:</source>
        <extracomment>%1 is the package&apos;s name; the command to install it again follows on the next line.</extracomment>
        <translation>Deshacer no vuelve a instalar el paquete %1. Para hacerlo, use:</translation>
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
    <message numerus="yes">
        <source>%n APP(S)</source>
        <translation>
            <numerusform>%n APLICACIÓN</numerusform>
            <numerusform>%n APLICACIONES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n APPS</source>
        <extracomment>The app list&apos;s footer (the macOS layout): the English says APPS even for 1.</extracomment>
        <translation>
            <numerusform>%n APLICACIÓN</numerusform>
            <numerusform>%n APLICACIONES</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OF %n APP(S)</source>
        <extracomment>The app list&apos;s footer while searching: %1 apps shown of %n installed (&quot;2 OF 5 APPS&quot;).</extracomment>
        <translation>
            <numerusform>%1 DE %n APLICACIÓN</numerusform>
            <numerusform>%1 DE %n APLICACIONES</numerusform>
        </translation>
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
    <message>
        <source>YOUR FILES, YOUR CALL</source>
        <extracomment>The welcome sheet&apos;s third row: the user decides what goes.</extracomment>
        <translation>SUS ARCHIVOS, SU DECISIÓN</translation>
    </message>
    <message>
        <source>Brushwick reads ~/.config, ~/.local/share, ~/.cache, ~/.var/app and ~/snap, and moves only what you choose to the Trash.</source>
        <extracomment>The folder names are paths: they stay as written.</extracomment>
        <translation>Brushwick lee ~/.config, ~/.local/share, ~/.cache, ~/.var/app y ~/snap, y solo mueve a la papelera lo que elija.</translation>
    </message>
    <message>
        <source>FULL DISK ACCESS</source>
        <extracomment>The name of the macOS privacy setting.</extracomment>
        <translation>ACCESO TOTAL AL DISCO</translation>
    </message>
    <message>
        <source>Brushwick needs Full Disk Access to read app files in ~/Library.</source>
        <translation>Brushwick necesita acceso total al disco para leer los archivos de las aplicaciones en ~/Library.</translation>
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
    <message>
        <source>SCAN APPS</source>
        <translation>ANALIZAR APLICACIONES</translation>
    </message>
    <message>
        <source>Select an installed app to find and remove its leftover files.</source>
        <translation>Seleccione una aplicación instalada para encontrar y eliminar sus archivos restantes.</translation>
    </message>
    <message>
        <source>FREE UP SPACE</source>
        <translation>LIBERAR ESPACIO</translation>
    </message>
    <message>
        <source>Review files by category and move unwanted ones to the Trash.</source>
        <translation>Revise los archivos por categoría y mueva a la papelera los que no quiera.</translation>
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
    <message>
        <source>%1, %2, %3</source>
        <extracomment>What a screen reader says of a results section: %1 its count of files (&quot;3 files&quot;), %2 their size, %3 &quot;expanded&quot; or &quot;collapsed&quot;.</extracomment>
        <translation>%1, %2, %3</translation>
    </message>
    <message>
        <source>%1. %2</source>
        <extracomment>What a screen reader says of a found item: %1 its size and folder (&quot;3 KB, in ~/.config&quot;), %2 why it was found.</extracomment>
        <translation>%1. %2</translation>
    </message>
</context>
<context>
    <name>views::ResultsView</name>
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
        <translation>BUSCAR...</translation>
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
        <extracomment>The results&apos; footer; %1 is a count with its noun (&quot;3 FILES&quot;, &quot;1 FOLDER&quot;, &quot;2 ITEMS&quot;).</extracomment>
        <translation>%1 EN TOTAL</translation>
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
    <message numerus="yes">
        <source>%n FILES TOTAL</source>
        <extracomment>The results&apos; footer (the macOS layout): the English says FILES even for 1.</extracomment>
        <translation>
            <numerusform>%n ARCHIVO EN TOTAL</numerusform>
            <numerusform>%n ARCHIVOS EN TOTAL</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CATEGORIES</source>
        <extracomment>The count of categories in the results&apos; headline (&quot;FOUND 3 FILES ACROSS 2 CATEGORIES&quot;).</extracomment>
        <translation>
            <numerusform>%n CATEGORÍA</numerusform>
            <numerusform>%n CATEGORÍAS</numerusform>
        </translation>
    </message>
    <message>
        <source>FOUND %1 ACROSS %2</source>
        <extracomment>The results&apos; headline. %1 is a count with its noun (&quot;3 FILES&quot;, &quot;1 FOLDER&quot;, &quot;2 ITEMS&quot;), %2 the count of categories (&quot;1 CATEGORY&quot;, &quot;2 CATEGORIES&quot;).</extracomment>
        <translation>%1 EN %2</translation>
    </message>
    <message>
        <source>0 BYTES</source>
        <extracomment>An empty selection&apos;s size in the results&apos; footer, beside sizes such as &quot;7 BYTES&quot; or &quot;3 MB&quot;.</extracomment>
        <translation>0 BYTES</translation>
    </message>
</context>
<context>
    <name>views::RetroProgressBar</name>
    <message>
        <source>%1%</source>
        <extracomment>A percentage beside the progress bar; %1 is the number. Languages that set a space before the sign write it here (&quot;%1 %&quot;).</extracomment>
        <translation>%1 %</translation>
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
        <source>No files of yours are ticked: they stay where they are.</source>
        <translation>Ninguno de sus archivos está marcado: se quedan donde están.</translation>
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
    <message>
        <source>The package manager removes %1.</source>
        <extracomment>%1 is what goes, in the package system&apos;s words (&quot;the package vim, vim-runtime&quot;).</extracomment>
        <translation>El gestor de paquetes elimina %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n ticked items (%1) move to the Trash.</source>
        <extracomment>The uninstall confirmation: %n ticked items of the results, %1 their size (&quot;3 MB&quot;).</extracomment>
        <translation>
            <numerusform>%n elemento marcado (%1) va a la papelera.</numerusform>
            <numerusform>%n elementos marcados (%1) van a la papelera.</numerusform>
        </translation>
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
        <translation>%1 EN LA PAPELERA</translation>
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
