<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>QObject</name>
    <message>
        <source>Reading…</source>
        <translation>Wird gelesen…</translation>
    </message>
    <message>
        <source>Only the beginning is shown.</source>
        <translation>Nur der Anfang wird angezeigt.</translation>
    </message>
    <message>
        <source>NO EXCLUSIONS</source>
        <translation>KEINE AUSSCHLÜSSE</translation>
    </message>
    <message>
        <source>ADD PATTERNS TO SKIP DURING SCANS</source>
        <translation>MUSTER HINZUFÜGEN, DIE BEI SUCHLÄUFEN ÜBERSPRUNGEN WERDEN</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTEM</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>HELL</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>DUNKEL</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>ResultsListModel</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n Datei</numerusform>
            <numerusform>%n Dateien</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsView</name>
    <message numerus="yes">
        <source>MOVE %n FILE(S) TO TRASH?</source>
        <translation>
            <numerusform>%n DATEI IN DEN PAPIERKORB VERSCHIEBEN?</numerusform>
            <numerusform>%n DATEIEN IN DEN PAPIERKORB VERSCHIEBEN?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n item(s) to %1.</source>
        <translation>
            <numerusform>%n Eintrag nach %1 exportiert.</numerusform>
            <numerusform>%n Einträge nach %1 exportiert.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear search</source>
        <translation>Suche leeren</translation>
    </message>
</context>
<context>
    <name>TrashedPanelView</name>
    <message numerus="yes">
        <source>%n FILE(S) MOVED TO TRASH</source>
        <translation>
            <numerusform>%n DATEI IN DEN PAPIERKORB VERSCHOBEN</numerusform>
            <numerusform>%n DATEIEN IN DEN PAPIERKORB VERSCHOBEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n MORE UNDOABLE OPERATION(S)</source>
        <translation>
            <numerusform>%n WEITERER RÜCKGÄNGIG ZU MACHENDER VORGANG</numerusform>
            <numerusform>%n WEITERE RÜCKGÄNGIG ZU MACHENDE VORGÄNGE</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::AppStats</name>
    <message>
        <source>0 bytes</source>
        <translation>0 Byte</translation>
    </message>
</context>
<context>
    <name>app::MainViewModel</name>
    <message>
        <source>Not an application bundle</source>
        <translation>Kein Anwendungs-Bundle</translation>
    </message>
    <message>
        <source>Could not read app bundle</source>
        <translation>Das Anwendungs-Bundle konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>Not an application: choose a desktop entry (.desktop) or an AppImage</source>
        <translation>Keine Anwendung: Wählen Sie einen Desktop-Eintrag (.desktop) oder ein AppImage</translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation>Keine Dateien ausgewählt</translation>
    </message>
    <message>
        <source>Preparing...</source>
        <translation>Wird vorbereitet...</translation>
    </message>
    <message>
        <source>No related files found for &quot;%1&quot;</source>
        <extracomment>%1 is the application&apos;s name</extracomment>
        <translation>Keine zugehörigen Dateien für „%1“ gefunden</translation>
    </message>
    <message>
        <source>Starting scan...</source>
        <translation>Suche wird gestartet...</translation>
    </message>
    <message>
        <source>Starting deep scan...</source>
        <translation>Tiefensuche wird gestartet...</translation>
    </message>
    <message>
        <source>Scanning for leftovers...</source>
        <translation>Überreste werden gesucht...</translation>
    </message>
</context>
<context>
    <name>app::RemovalWatchSetting</name>
    <message>
        <source>Brushwick removal watcher</source>
        <extracomment>The name of the removal watcher&apos;s autostart entry, as the session&apos;s list of startup programs shows it</extracomment>
        <translation>Brushwick-Wächter für entfernte Anwendungen</translation>
    </message>
    <message>
        <source>could not write %1</source>
        <extracomment>%1 is the path of the autostart entry</extracomment>
        <translation>%1 konnte nicht geschrieben werden</translation>
    </message>
    <message>
        <source>could not remove %1</source>
        <extracomment>%1 is the path of the autostart entry</extracomment>
        <translation>%1 konnte nicht entfernt werden</translation>
    </message>
</context>
<context>
    <name>app::RemovalWatcher</name>
    <message>
        <source>Review the files to move them to the Trash, or dismiss them. Nothing is moved without you.</source>
        <translation>Prüfen Sie die Dateien, um sie in den Papierkorb zu verschieben, oder verwerfen Sie sie. Ohne Sie wird nichts verschoben.</translation>
    </message>
    <message>
        <source>Review</source>
        <extracomment>A notice&apos;s button: opens the window on the files the removed app left</extracomment>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Dismiss</source>
        <extracomment>A notice&apos;s button: forgets the files the removed app left, moving nothing</extracomment>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>app::TrashController</name>
    <message>
        <source>Delete was unsuccessful. Some files could not be moved.</source>
        <translation>Löschen fehlgeschlagen. Einige Dateien konnten nicht verschoben werden.</translation>
    </message>
    <message>
        <source>Delete was unsuccessful. Full Disk Access is required. Open System Settings &gt; Privacy &amp; Security &gt; Full Disk Access and add Brushwick.</source>
        <translation>Löschen fehlgeschlagen. Festplattenvollzugriff ist erforderlich. Öffnen Sie „Systemeinstellungen“ &gt; „Datenschutz &amp; Sicherheit“ &gt; „Festplattenvollzugriff“ und fügen Sie Brushwick hinzu.</translation>
    </message>
    <message>
        <source>Could not restore files. They may have been permanently deleted.</source>
        <translation>Die Dateien konnten nicht wiederhergestellt werden. Sie wurden möglicherweise endgültig gelöscht.</translation>
    </message>
    <message>
        <source>Move to Trash interrupted. The items already moved were put back.</source>
        <translation>Verschieben in den Papierkorb unterbrochen. Die bereits verschobenen Objekte wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>The undo journal could not be written: this move cannot be undone once Brushwick quits.</source>
        <translation>Das Rückgängig-Protokoll konnte nicht geschrieben werden: Dieses Verschieben lässt sich nicht mehr rückgängig machen, sobald Brushwick beendet ist.</translation>
    </message>
    <message>
        <source>The undo journal could not be updated: the command line may still offer to undo this move.</source>
        <translation>Das Rückgängig-Protokoll konnte nicht aktualisiert werden: Die Befehlszeile bietet eventuell weiterhin an, dieses Verschieben rückgängig zu machen.</translation>
    </message>
    <message numerus="yes">
        <source>Put back %n item(s) from a move to the Trash that was cut short.</source>
        <translation>
            <numerusform>%n Objekt aus einem abgebrochenen Verschieben in den Papierkorb wurde wiederhergestellt.</numerusform>
            <numerusform>%n Objekte aus einem abgebrochenen Verschieben in den Papierkorb wurden wiederhergestellt.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>app::TrashService</name>
    <message>
        <source>Full Disk Access is required to delete files. Open System Settings &gt; Privacy &amp; Security &gt; Full Disk Access and add Brushwick.</source>
        <translation>Zum Löschen von Dateien ist Festplattenvollzugriff erforderlich. Öffnen Sie „Systemeinstellungen“ &gt; „Datenschutz &amp; Sicherheit“ &gt; „Festplattenvollzugriff“ und fügen Sie Brushwick hinzu.</translation>
    </message>
    <message>
        <source>File not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <source>“%1” is running. Quit it and try again.</source>
        <extracomment>%1 is the name of the file or folder that holds the running program</extracomment>
        <translation>„%1“ läuft. Beenden Sie es und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Could not move &quot;%1&quot; to Trash. Administrator privileges may be required.</source>
        <extracomment>%1 is the file&apos;s or folder&apos;s name</extracomment>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden. Möglicherweise sind Administratorrechte erforderlich.</translation>
    </message>
    <message>
        <source>Could not move &quot;%1&quot; to Trash: %2</source>
        <extracomment>%1 is the file&apos;s or folder&apos;s name, %2 the system&apos;s words for the error</extracomment>
        <translation>„%1“ konnte nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
</context>
<context>
    <name>app::Uninstaller</name>
    <message>
        <source>The snap %1 is no longer installed.</source>
        <translation>Das Snap-Paket %1 ist nicht mehr installiert.</translation>
    </message>
    <message>
        <source>The Flatpak app %1 is no longer installed.</source>
        <translation>Die Flatpak-Anwendung %1 ist nicht mehr installiert.</translation>
    </message>
    <message>
        <source>The package %1 is no longer installed.</source>
        <translation>Das Paket %1 ist nicht mehr installiert.</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the names of a list: %1 the names so far, %2 the next one</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <extracomment>Joins the last name of a list: %1 the names before it, %2 the last one</extracomment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The snap %1 was not removed. %2</source>
        <extracomment>%1 is the snap&apos;s name, %2 a sentence saying why</extracomment>
        <translation>Das Snap-Paket %1 wurde nicht entfernt. %2</translation>
    </message>
    <message>
        <source>The Flatpak app %1 was not removed. %2</source>
        <extracomment>%1 is the Flatpak app&apos;s id, %2 a sentence saying why</extracomment>
        <translation>Die Flatpak-Anwendung %1 wurde nicht entfernt. %2</translation>
    </message>
    <message>
        <source>The package %1 was not removed. %2</source>
        <extracomment>%1 is the package&apos;s name, %2 a sentence saying why</extracomment>
        <translation>Das Paket %1 wurde nicht entfernt. %2</translation>
    </message>
    <message>
        <source>Removed the snap %1.</source>
        <translation>Das Snap-Paket %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>Removed the Flatpak app %1.</source>
        <translation>Die Flatpak-Anwendung %1 wurde entfernt.</translation>
    </message>
    <message>
        <source>Removed the package %1.</source>
        <translation>Das Paket %1 wurde entfernt.</translation>
    </message>
    <message numerus="yes">
        <source>Removed the snap %1 and moved %n item(s) to the Trash. Undo puts the files back; the snap must be installed again.</source>
        <extracomment>%1 is the snap&apos;s name; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Das Snap-Paket %1 wurde entfernt und %n Objekt in den Papierkorb verschoben. Rückgängig stellt die Dateien wieder her; das Snap-Paket muss erneut installiert werden.</numerusform>
            <numerusform>Das Snap-Paket %1 wurde entfernt und %n Objekte in den Papierkorb verschoben. Rückgängig stellt die Dateien wieder her; das Snap-Paket muss erneut installiert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the Flatpak app %1 and moved %n item(s) to the Trash. Undo puts the files back; the Flatpak app must be installed again.</source>
        <extracomment>%1 is the Flatpak app&apos;s id; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Die Flatpak-Anwendung %1 wurde entfernt und %n Objekt in den Papierkorb verschoben. Rückgängig stellt die Dateien wieder her; die Flatpak-Anwendung muss erneut installiert werden.</numerusform>
            <numerusform>Die Flatpak-Anwendung %1 wurde entfernt und %n Objekte in den Papierkorb verschoben. Rückgängig stellt die Dateien wieder her; die Flatpak-Anwendung muss erneut installiert werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Removed the package %1 and moved %n item(s) to the Trash. Undo puts the files back; the package must be installed again.</source>
        <extracomment>%1 is the package&apos;s name; %n how many files and folders went to the Trash</extracomment>
        <translation>
            <numerusform>Das Paket %1 wurde entfernt und %n Objekt in den Papierkorb verschoben. Rückgängig stellt die Dateien wieder her; das Paket muss erneut installiert werden.</numerusform>
            <numerusform>Das Paket %1 wurde entfernt und %n Objekte in den Papierkorb verschoben. Rückgängig stellt die Dateien wieder her; das Paket muss erneut installiert werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>The system message bus is not running, so the package manager cannot be reached.</source>
        <translation>Der Nachrichtenbus des Systems läuft nicht, daher ist die Paketverwaltung nicht erreichbar.</translation>
    </message>
    <message>
        <source>snapd is not running.</source>
        <translation>snapd läuft nicht.</translation>
    </message>
    <message>
        <source>snapd is not running (%1).</source>
        <extracomment>%1: snapd&apos;s own words on it, as it gave them</extracomment>
        <translation>snapd läuft nicht (%1).</translation>
    </message>
    <message>
        <source>Flatpak&apos;s system helper is not available on this system.</source>
        <translation>Der Systemhelfer von Flatpak ist auf diesem System nicht verfügbar.</translation>
    </message>
    <message>
        <source>Flatpak&apos;s system helper is not available on this system (%1).</source>
        <extracomment>%1: libflatpak&apos;s own words on it, as it gave them</extracomment>
        <translation>Der Systemhelfer von Flatpak ist auf diesem System nicht verfügbar (%1).</translation>
    </message>
    <message>
        <source>PackageKit is not installed on this system, so Brushwick cannot remove packages.</source>
        <translation>PackageKit ist auf diesem System nicht installiert, daher kann Brushwick keine Pakete entfernen.</translation>
    </message>
    <message>
        <source>PackageKit did not answer.</source>
        <translation>PackageKit hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>Removing an app from the system installation needs an administrator&apos;s approval, which was not given (the password prompt was refused or dismissed, no authentication agent is running, or the system&apos;s policy does not allow it).</source>
        <translation>Das Entfernen einer Anwendung aus der Systeminstallation erfordert die Zustimmung eines Administrators, die nicht erteilt wurde (die Passwortabfrage wurde abgelehnt oder geschlossen, es läuft kein Authentifizierungsagent, oder die Richtlinie des Systems erlaubt es nicht).</translation>
    </message>
    <message>
        <source>%1 flatpak said: %2</source>
        <extracomment>%1: the sentence before, on the refused approval; %2: flatpak&apos;s own words, as it gave them</extracomment>
        <translation>%1 flatpak meldete: %2</translation>
    </message>
    <message>
        <source>Authorisation was refused.</source>
        <translation>Die Autorisierung wurde verweigert.</translation>
    </message>
    <message>
        <source>Authorisation was refused (%1).</source>
        <extracomment>%1: the package system&apos;s own words on it, as it gave them</extracomment>
        <translation>Die Autorisierung wurde verweigert (%1).</translation>
    </message>
    <message>
        <source>The removal was cancelled.</source>
        <translation>Das Entfernen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>snapd did not finish in time.</source>
        <translation>snapd wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>flatpak did not finish in time.</source>
        <translation>flatpak wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>The package manager did not finish in time.</source>
        <translation>Die Paketverwaltung wurde nicht rechtzeitig fertig.</translation>
    </message>
    <message>
        <source>Another package manager kept the package database locked until Brushwick stopped waiting for it. Try again once the other one has finished.</source>
        <translation>Eine andere Paketverwaltung hielt die Paketdatenbank gesperrt, bis Brushwick nicht länger wartete. Versuchen Sie es erneut, sobald die andere fertig ist.</translation>
    </message>
    <message>
        <source>snapd sent an answer Brushwick cannot read.</source>
        <translation>snapd hat eine Antwort gesendet, die Brushwick nicht lesen kann.</translation>
    </message>
    <message>
        <source>snapd sent an answer Brushwick cannot read (%1).</source>
        <extracomment>%1: what was wrong with snapd&apos;s answer</extracomment>
        <translation>snapd hat eine Antwort gesendet, die Brushwick nicht lesen kann (%1).</translation>
    </message>
    <message>
        <source>flatpak sent an answer Brushwick cannot read.</source>
        <translation>flatpak hat eine Antwort gesendet, die Brushwick nicht lesen kann.</translation>
    </message>
    <message>
        <source>The package manager sent an answer Brushwick cannot read.</source>
        <translation>Die Paketverwaltung hat eine Antwort gesendet, die Brushwick nicht lesen kann.</translation>
    </message>
    <message>
        <source>flatpak failed.</source>
        <translation>flatpak ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>flatpak said: %1</source>
        <extracomment>%1: flatpak&apos;s own words, as it gave them</extracomment>
        <translation>flatpak meldete: %1</translation>
    </message>
    <message>
        <source>snapd could not remove the snap.</source>
        <translation>snapd konnte das Snap-Paket nicht entfernen.</translation>
    </message>
    <message>
        <source>The package manager reported an error.</source>
        <translation>Die Paketverwaltung hat einen Fehler gemeldet.</translation>
    </message>
    <message>
        <source>Starting the removal of the snap %1</source>
        <translation>Das Entfernen des Snap-Pakets %1 wird gestartet</translation>
    </message>
    <message>
        <source>Starting the removal of the Flatpak app %1</source>
        <translation>Das Entfernen der Flatpak-Anwendung %1 wird gestartet</translation>
    </message>
    <message>
        <source>Starting the removal of the package %1</source>
        <translation>Das Entfernen des Pakets %1 wird gestartet</translation>
    </message>
    <message>
        <source>Waiting for the package manager to finish its other tasks</source>
        <translation>Warten, bis die Paketverwaltung ihre anderen Aufgaben beendet hat</translation>
    </message>
    <message>
        <source>Waiting for authorisation</source>
        <translation>Warten auf Autorisierung</translation>
    </message>
    <message>
        <source>Waiting for the package manager lock</source>
        <translation>Warten auf die Sperre der Paketverwaltung</translation>
    </message>
    <message>
        <source>Another package manager (apt, dpkg or a software centre) is using it; the removal goes on as soon as it has finished.</source>
        <translation>Eine andere Paketverwaltung (apt, dpkg oder ein Softwarecenter) verwendet sie; das Entfernen geht weiter, sobald sie fertig ist.</translation>
    </message>
    <message>
        <source>Resolving what removing the snap %1 takes</source>
        <translation>Ermitteln, was das Entfernen des Snap-Pakets %1 umfasst</translation>
    </message>
    <message>
        <source>Resolving what removing the Flatpak app %1 takes</source>
        <translation>Ermitteln, was das Entfernen der Flatpak-Anwendung %1 umfasst</translation>
    </message>
    <message>
        <source>Resolving what removing the package %1 takes</source>
        <translation>Ermitteln, was das Entfernen des Pakets %1 umfasst</translation>
    </message>
    <message>
        <source>Removing the snap %1</source>
        <translation>Snap-Paket %1 wird entfernt</translation>
    </message>
    <message>
        <source>Removing the Flatpak app %1</source>
        <translation>Flatpak-Anwendung %1 wird entfernt</translation>
    </message>
    <message>
        <source>Removing the package %1</source>
        <translation>Paket %1 wird entfernt</translation>
    </message>
    <message>
        <source>Finishing the removal of the snap %1</source>
        <translation>Das Entfernen des Snap-Pakets %1 wird abgeschlossen</translation>
    </message>
    <message>
        <source>Finishing the removal of the Flatpak app %1</source>
        <translation>Das Entfernen der Flatpak-Anwendung %1 wird abgeschlossen</translation>
    </message>
    <message>
        <source>Finishing the removal of the package %1</source>
        <translation>Das Entfernen des Pakets %1 wird abgeschlossen</translation>
    </message>
    <message numerus="yes">
        <source>Removing %1 would also remove %2, which depend on it. Brushwick removes one package at a time; remove those first if you no longer need them.</source>
        <extracomment>%1 is the package asked for; %2 the packages that need it, as a list (&quot;a, b and c&quot;); %n how many those are</extracomment>
        <translation>
            <numerusform>Das Entfernen von %1 würde auch %2 entfernen, das davon abhängt. Brushwick entfernt jeweils nur ein Paket; entfernen Sie dieses zuerst, wenn Sie es nicht mehr benötigen.</numerusform>
            <numerusform>Das Entfernen von %1 würde auch %2 entfernen, die davon abhängen. Brushwick entfernt jeweils nur ein Paket; entfernen Sie diese zuerst, wenn Sie sie nicht mehr benötigen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Brushwick will not remove %1: %2.</source>
        <extracomment>%1 is the package; %2 why the package database says it must stay, as a clause</extracomment>
        <translation>Brushwick entfernt %1 nicht: %2.</translation>
    </message>
    <message>
        <source>%1 (%2%)...</source>
        <extracomment>A removal&apos;s progress: %1 what it is doing, %2 how far it is in percent</extracomment>
        <translation>%1 (%2&#xa0;%)...</translation>
    </message>
    <message>
        <source>%1...</source>
        <extracomment>A removal&apos;s progress where no figure is known: %1 what it is doing</extracomment>
        <translation>%1...</translation>
    </message>
    <message>
        <source>the snap %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the snap&apos;s name</extracomment>
        <translation>das Snap-Paket %1</translation>
    </message>
    <message>
        <source>the Flatpak app %1 from the user installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id</extracomment>
        <translation>die Flatpak-Anwendung %1 aus der Benutzerinstallation</translation>
    </message>
    <message>
        <source>the Flatpak app %1 (%2) from the user installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id, %2 its ref (&quot;app/org.example.App/x86_64/stable&quot;)</extracomment>
        <translation>die Flatpak-Anwendung %1 (%2) aus der Benutzerinstallation</translation>
    </message>
    <message>
        <source>the Flatpak app %1 from the system installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id</extracomment>
        <translation>die Flatpak-Anwendung %1 aus der Systeminstallation</translation>
    </message>
    <message>
        <source>the Flatpak app %1 (%2) from the system installation</source>
        <extracomment>What a removal takes, as a noun phrase: %1 is the Flatpak app&apos;s id, %2 its ref (&quot;app/org.example.App/x86_64/stable&quot;)</extracomment>
        <translation>die Flatpak-Anwendung %1 (%2) aus der Systeminstallation</translation>
    </message>
    <message>
        <source>Brushwick cannot remove “%1” itself: no package it knows owns it.</source>
        <extracomment>%1 is the application&apos;s name</extracomment>
        <translation>Brushwick kann „%1“ nicht selbst entfernen: Es gehört zu keinem Paket, das Brushwick kennt.</translation>
    </message>
    <message>
        <source>The package manager cannot remove %1.</source>
        <translation>Die Paketverwaltung kann %1 nicht entfernen.</translation>
    </message>
    <message>
        <source>Nothing was removed: %1</source>
        <extracomment>%1: the sentence that says why the files could not be moved to the Trash</extracomment>
        <translation>Nichts wurde entfernt: %1</translation>
    </message>
    <message>
        <source>Nothing was removed: the files could not be moved to the Trash.</source>
        <translation>Nichts wurde entfernt: Die Dateien konnten nicht in den Papierkorb verschoben werden.</translation>
    </message>
    <message>
        <source>Stopped before the package was removed. The files were put back.</source>
        <translation>Angehalten, bevor das Paket entfernt wurde. Die Dateien wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>Putting the files back</source>
        <translation>Dateien werden wiederhergestellt</translation>
    </message>
    <message>
        <source>%1 The files were put back.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Die Dateien wurden wiederhergestellt.</translation>
    </message>
    <message>
        <source>%1 Some files could not be put back; they are in the Trash.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Einige Dateien konnten nicht wiederhergestellt werden; sie liegen im Papierkorb.</translation>
    </message>
    <message>
        <source>%1 Its files are still in the Trash: another move to the Trash came after them, so undo that one first.</source>
        <extracomment>%1: the sentences that say what was not removed and why</extracomment>
        <translation>%1 Die Dateien liegen noch im Papierkorb: Danach wurde noch etwas anderes in den Papierkorb verschoben; machen Sie zuerst das rückgängig.</translation>
    </message>
    <message>
        <source>the RPM package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the RPM packages (&quot;vim and vim-common&quot;)</extracomment>
        <translation>das RPM-Paket %1</translation>
    </message>
    <message>
        <source>the pacman package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the pacman packages (&quot;vim and vim-runtime&quot;)</extracomment>
        <translation>das pacman-Paket %1</translation>
    </message>
    <message>
        <source>the package %1</source>
        <extracomment>What a removal takes, as a noun phrase: %1 names the packages (&quot;vim and vim-runtime&quot;)</extracomment>
        <translation>das Paket %1</translation>
    </message>
</context>
<context>
    <name>app::UpdateCheck</name>
    <message>
        <source>The update server did not respond.</source>
        <translation>Der Aktualisierungsserver hat nicht geantwortet.</translation>
    </message>
    <message>
        <source>The update server returned no data.</source>
        <translation>Der Aktualisierungsserver hat keine Daten geliefert.</translation>
    </message>
    <message>
        <source>The update information could not be read.</source>
        <translation>Die Aktualisierungsinformationen konnten nicht gelesen werden.</translation>
    </message>
    <message>
        <source>The request timed out.</source>
        <translation>Zeitüberschreitung bei der Anfrage.</translation>
    </message>
    <message>
        <source>The update server returned HTTP %1.</source>
        <extracomment>%1 is the HTTP status code the server answered with (404, 503)</extracomment>
        <translation>Der Aktualisierungsserver antwortete mit HTTP %1.</translation>
    </message>
</context>
<context>
    <name>brushwick-watch</name>
    <message>
        <source>Usage: brushwick-watch
Watches for removed apps and tells when one leaves files behind.
Turn it on or off with `brushwick-cli watch --enable` or `--disable`.</source>
        <translation>Aufruf: brushwick-watch
Achtet auf entfernte Anwendungen und meldet, wenn eine Dateien hinterlässt.
Ein- oder ausschalten mit `brushwick-cli watch --enable` oder `--disable`.</translation>
    </message>
    <message>
        <source>brushwick-watch: unknown option &apos;%1&apos;</source>
        <translation>brushwick-watch: unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>brushwick-watch: only the Linux layout is watched</source>
        <translation>brushwick-watch: nur der Linux-Aufbau wird überwacht</translation>
    </message>
    <message>
        <source>brushwick-watch: already running</source>
        <translation>brushwick-watch: läuft bereits</translation>
    </message>
    <message>
        <source>brushwick-watch: cannot write in %1, where it keeps what it saw</source>
        <translation>brushwick-watch: kann nicht in %1 schreiben, wo es festhält, was es bemerkt hat</translation>
    </message>
    <message>
        <source>brushwick-watch: no session bus; findings are kept for the window</source>
        <translation>brushwick-watch: kein Sitzungsbus; die Funde werden für das Fenster aufbewahrt</translation>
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
            <numerusform>„%1“ passt auf %n Anwendung; geben Sie ihre ID oder ihren Pfad an: %2</numerusform>
            <numerusform>„%1“ passt auf %n Anwendungen; geben Sie eine ihrer IDs oder einen ihrer Pfade an: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their ids: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications, each with its id.</extracomment>
        <translation>
            <numerusform>„%1“ passt auf %n Anwendung; geben Sie ihre ID an: %2</numerusform>
            <numerusform>„%1“ passt auf %n Anwendungen; geben Sie eine ihrer IDs an: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their bundle identifiers or paths: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications with their bundle identifiers and paths.</extracomment>
        <translation>
            <numerusform>„%1“ passt auf %n Anwendung; geben Sie ihre Bundle-ID oder ihren Pfad an: %2</numerusform>
            <numerusform>„%1“ passt auf %n Anwendungen; geben Sie eine ihrer Bundle-IDs oder einen ihrer Pfade an: %2</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>&apos;%1&apos; matches %n applications; give one of their bundle identifiers: %2</source>
        <extracomment>%1 is what was typed, %2 lists the applications with their bundle identifiers.</extracomment>
        <translation>
            <numerusform>„%1“ passt auf %n Anwendung; geben Sie ihre Bundle-ID an: %2</numerusform>
            <numerusform>„%1“ passt auf %n Anwendungen; geben Sie eine ihrer Bundle-IDs an: %2</numerusform>
        </translation>
    </message>
    <message>
        <source>no such file: %1</source>
        <extracomment>%1 is the path typed.</extracomment>
        <translation>Datei nicht vorhanden: %1</translation>
    </message>
    <message>
        <source>no installed application has the name, application id, desktop id, program or package &apos;%1&apos; (see brushwick-cli apps, or give the path of its desktop entry or AppImage)</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>keine installierte Anwendung hat den Namen, die Anwendungs-ID, die Desktop-ID, das Programm oder das Paket „%1“ (siehe brushwick-cli apps, oder geben Sie den Pfad ihres Desktop-Eintrags oder AppImages an)</translation>
    </message>
    <message>
        <source>no installed application has the name or bundle identifier &apos;%1&apos; (see brushwick-cli apps, or give the bundle&apos;s path)</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>keine installierte Anwendung hat den Namen oder die Bundle-ID „%1“ (siehe brushwick-cli apps, oder geben Sie den Pfad des Bundles an)</translation>
    </message>
</context>
<context>
    <name>cli::CommandLine</name>
    <message>
        <source>unexpected argument &apos;%1&apos;</source>
        <extracomment>%1 is the argument typed.</extracomment>
        <translation>unerwartetes Argument „%1“</translation>
    </message>
    <message>
        <source>--enable and --disable cannot be combined</source>
        <translation>--enable und --disable können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>scan needs one application</source>
        <translation>scan braucht eine Anwendung</translation>
    </message>
    <message>
        <source>--yes and --dry-run go with --trash</source>
        <translation>--yes und --dry-run gibt es nur zusammen mit --trash</translation>
    </message>
    <message>
        <source>--trash cannot be combined with --csv or --json</source>
        <translation>--trash kann nicht mit --csv oder --json kombiniert werden</translation>
    </message>
    <message>
        <source>uninstall needs one application</source>
        <translation>uninstall braucht eine Anwendung</translation>
    </message>
    <message>
        <source>trash needs at least one path</source>
        <translation>trash braucht mindestens einen Pfad</translation>
    </message>
    <message>
        <source>--list cannot be combined with --yes or --dry-run</source>
        <translation>--list kann nicht mit --yes oder --dry-run kombiniert werden</translation>
    </message>
    <message>
        <source>exclusions %1 needs exactly one pattern</source>
        <extracomment>%1 is the action typed, add or remove.</extracomment>
        <translation>exclusions %1 braucht genau ein Muster</translation>
    </message>
    <message>
        <source>unknown exclusions action &apos;%1&apos; (list, add or remove)</source>
        <extracomment>%1 is what was typed; list, add and remove are the actions&apos; names.</extracomment>
        <translation>unbekannte Aktion für exclusions: „%1“ (list, add oder remove)</translation>
    </message>
    <message>
        <source>--csv and --json cannot be combined</source>
        <translation>--csv und --json können nicht kombiniert werden</translation>
    </message>
    <message>
        <source>unknown command &apos;%1&apos;</source>
        <extracomment>%1 is what was typed.</extracomment>
        <translation>unbekannter Befehl „%1“</translation>
    </message>
    <message>
        <source>--layout needs macos, linux or automatic</source>
        <extracomment>macos, linux and automatic are the values typed after --layout.</extracomment>
        <translation>--layout braucht macos, linux oder automatic</translation>
    </message>
    <message>
        <source>unknown layout &apos;%1&apos; (macos, linux or automatic)</source>
        <extracomment>%1 is what was typed; macos, linux and automatic are the values --layout takes.</extracomment>
        <translation>unbekannter Aufbau „%1“ (macos, linux oder automatic)</translation>
    </message>
    <message>
        <source>--leftover-rules needs all or automatic</source>
        <extracomment>all and automatic are the values typed after --leftover-rules.</extracomment>
        <translation>--leftover-rules braucht all oder automatic</translation>
    </message>
    <message>
        <source>unknown leftover rules &apos;%1&apos; (all or automatic)</source>
        <extracomment>%1 is what was typed; all and automatic are the values --leftover-rules takes.</extracomment>
        <translation>unbekannte Regeln für Überreste „%1“ (all oder automatic)</translation>
    </message>
    <message>
        <source>--search needs a text</source>
        <translation>--search braucht einen Text</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos; for %2</source>
        <extracomment>%1 is the option typed, %2 the command&apos;s name (scan, trash, ...).</extracomment>
        <translation>unbekannte Option „%1“ für %2</translation>
    </message>
    <message>
        <source>unknown option &apos;%1&apos;</source>
        <extracomment>%1 is the option typed.</extracomment>
        <translation>unbekannte Option „%1“</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
</context>
<context>
    <name>cli::Commands</name>
    <message>
        <source>could not write the output: %1</source>
        <extracomment>%1 is the system&apos;s reason, such as &quot;No space left on device&quot;.</extracomment>
        <translation>die Ausgabe konnte nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>note: %1</source>
        <extracomment>A remark below the results or a message, after &quot;brushwick-cli: &quot;.</extracomment>
        <translation>Hinweis: %1</translation>
    </message>
    <message numerus="yes">
        <source>%n item(s)</source>
        <extracomment>A count of files and folders.</extracomment>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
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
        <translation>zuerst wird ein abgebrochenes Verschieben in den Papierkorb rückgängig gemacht; bitte warten</translation>
    </message>
    <message>
        <source>still putting back what had moved; please wait</source>
        <translation>das bereits Verschobene wird noch wiederhergestellt; bitte warten</translation>
    </message>
    <message>
        <source>interrupted before anything was moved</source>
        <translation>unterbrochen, bevor etwas verschoben wurde</translation>
    </message>
    <message>
        <source>interrupted; put back the %1 already moved to the Trash</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>unterbrochen; bereits in den Papierkorb verschoben und wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>interrupted; put back %1 of the %2 already moved to the Trash; the others are still in it</source>
        <extracomment>%1 is a number, %2 a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>unterbrochen; bereits in den Papierkorb verschoben: %2, davon wiederhergestellt: %1; die übrigen liegen noch im Papierkorb</translation>
    </message>
    <message>
        <source>interrupted before anything was put back; the batch stays in the journal</source>
        <translation>unterbrochen, bevor etwas wiederhergestellt wurde; der Vorgang bleibt im Protokoll</translation>
    </message>
    <message>
        <source>interrupted; moved the %1 already put back to the Trash again; the batch stays in the journal</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>unterbrochen; bereits wiederhergestellt und erneut in den Papierkorb verschoben: %1; der Vorgang bleibt im Protokoll</translation>
    </message>
    <message>
        <source>interrupted; moved %1 of the %2 already put back to the Trash again; the others stay where they are</source>
        <extracomment>%1 is a number, %2 a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>unterbrochen; bereits wiederhergestellt: %2, davon erneut in den Papierkorb verschoben: %1; die übrigen bleiben, wo sie sind</translation>
    </message>
    <message>
        <source>%1: File not found</source>
        <extracomment>%1 is a path.</extracomment>
        <translation>%1: Datei nicht gefunden</translation>
    </message>
    <message>
        <source>dry run: the move would fail; nothing moved</source>
        <translation>Probelauf: Das Verschieben würde fehlschlagen; nichts verschoben</translation>
    </message>
    <message>
        <source>Dry run: %1 (%2) would move to the Trash; nothing moved.</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 their size (&quot;1.2 MB&quot;).</extracomment>
        <translation>Probelauf: Der Papierkorb würde %1 (%2) aufnehmen; nichts verschoben.</translation>
    </message>
    <message>
        <source>Move %1 (%2) to the Trash?</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 their size (&quot;1.2 MB&quot;).</extracomment>
        <translation>%1 (%2) in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to move files to the Trash</source>
        <translation>die Standardeingabe ist kein Terminal; geben Sie --yes an, um Dateien in den Papierkorb zu verschieben</translation>
    </message>
    <message>
        <source>nothing moved</source>
        <translation>nichts verschoben</translation>
    </message>
    <message>
        <source>Moved %1 to the Trash.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>%1 in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>the undo journal could not be written: &apos;brushwick-cli undo&apos; cannot put these items back; restore them from the Trash</source>
        <translation>das Rückgängig-Protokoll konnte nicht geschrieben werden: „brushwick-cli undo“ kann diese Objekte nicht wiederherstellen; stellen Sie sie aus dem Papierkorb wieder her</translation>
    </message>
    <message>
        <source>the move to the Trash failed</source>
        <translation>das Verschieben in den Papierkorb ist fehlgeschlagen</translation>
    </message>
    <message>
        <source>window</source>
        <comment>front end</comment>
        <extracomment>In the list of batches: moved to the Trash in Brushwick&apos;s window.</extracomment>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>command line</source>
        <comment>front end</comment>
        <extracomment>In the list of batches: moved to the Trash by brushwick-cli.</extracomment>
        <translation>Befehlszeile</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <extracomment>Below the first paths of a batch: how many more it holds.</extracomment>
        <translation>
            <numerusform>... und %n weiterer</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message>
        <source>its Trash record is gone</source>
        <extracomment>Why a file cannot come back from the Trash.</extracomment>
        <translation>der zugehörige Eintrag im Papierkorb fehlt</translation>
    </message>
    <message>
        <source>skipped %1: %2</source>
        <extracomment>A file that stays in the Trash: %1 is its path, %2 why.</extracomment>
        <translation>%1 übersprungen: %2</translation>
    </message>
    <message>
        <source>these files went with %1, which was removed; the files are back, and it must be installed again: %2</source>
        <extracomment>%1 is a package&apos;s name, %2 the command that installs it again.</extracomment>
        <translation>diese Dateien gehörten zu %1, das entfernt wurde; die Dateien sind zurück, die Anwendung selbst muss erneut installiert werden: %2</translation>
    </message>
    <message>
        <source>nothing to undo</source>
        <translation>nichts rückgängig zu machen</translation>
    </message>
    <message>
        <source>Dry run: %1 would come back from the Trash; nothing moved.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>Probelauf: Der Papierkorb würde %1 zurückgeben; nichts verschoben.</translation>
    </message>
    <message>
        <source>Put back %1 from the Trash?</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>%1 aus dem Papierkorb wiederherstellen?</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to put files back</source>
        <translation>die Standardeingabe ist kein Terminal; geben Sie --yes an, um Dateien wiederherzustellen</translation>
    </message>
    <message>
        <source>nothing put back</source>
        <translation>nichts wiederhergestellt</translation>
    </message>
    <message>
        <source>Put back %1 from the Trash.</source>
        <extracomment>%1 is a count of items, such as &quot;3 items&quot;.</extracomment>
        <translation>%1 aus dem Papierkorb wiederhergestellt.</translation>
    </message>
    <message>
        <source>the undo journal could not be updated: &apos;brushwick-cli undo&apos; may offer these items again although they are back</source>
        <translation>das Rückgängig-Protokoll konnte nicht aktualisiert werden: „brushwick-cli undo“ bietet diese Objekte eventuell erneut an, obwohl sie wiederhergestellt sind</translation>
    </message>
    <message>
        <source>the scan found nothing</source>
        <translation>die Suche hat nichts gefunden</translation>
    </message>
    <message>
        <source>%1 not ticked by default (vendor siblings, name variants) left in place; `brushwick-cli trash PATH` moves any that belong to %2</source>
        <extracomment>%1 is a count of items (&quot;3 items&quot;), %2 the application&apos;s name.</extracomment>
        <translation>%1, standardmäßig nicht angehakt (Verwandte desselben Herstellers, Namensvarianten), an ihrem Ort belassen; `brushwick-cli trash PATH` verschiebt jedes davon, das zu %2 gehört</translation>
    </message>
    <message>
        <source>No leftover files found</source>
        <translation>Keine Überreste gefunden</translation>
    </message>
    <message>
        <source>Packages to remove: %1</source>
        <extracomment>%1 lists the packages&apos; names.</extracomment>
        <translation>Zu entfernende Pakete: %1</translation>
    </message>
    <message>
        <source>Flatpak to remove: %1 (user installation)</source>
        <extracomment>%1 is the Flatpak&apos;s ref or id, installed for this user only.</extracomment>
        <translation>Zu entfernendes Flatpak: %1 (Benutzerinstallation)</translation>
    </message>
    <message>
        <source>Flatpak to remove: %1 (system installation)</source>
        <extracomment>%1 is the Flatpak&apos;s ref or id, installed for every user of the system.</extracomment>
        <translation>Zu entfernendes Flatpak: %1 (Systeminstallation)</translation>
    </message>
    <message>
        <source>Dry run: %1 would be removed and no files moved to the Trash; nothing changed.</source>
        <extracomment>%1 names what is removed, such as &quot;the package geany&quot;.</extracomment>
        <translation>Probelauf: %1 würde entfernt, ohne Dateien in den Papierkorb zu verschieben; nichts geändert.</translation>
    </message>
    <message>
        <source>Dry run: %1 would be removed and %2 (%3) moved to the Trash; nothing changed.</source>
        <extracomment>%1 names what is removed (&quot;the package geany&quot;), %2 counts the files (&quot;3 items&quot;), %3 is their size.</extracomment>
        <translation>Probelauf: %1 würde entfernt und der Papierkorb würde %2 (%3) aufnehmen; nichts geändert.</translation>
    </message>
    <message>
        <source>Remove %1 and move no files to the Trash? The files can be put back; the removal of the app itself cannot be undone.</source>
        <extracomment>%1 names what is removed, such as &quot;the package geany&quot;.</extracomment>
        <translation>%1 entfernen, ohne Dateien in den Papierkorb zu verschieben? Die Dateien lassen sich wiederherstellen; das Entfernen der Anwendung selbst lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Remove %1 and move %2 (%3) to the Trash? The files can be put back; the removal of the app itself cannot be undone.</source>
        <extracomment>%1 names what is removed (&quot;the package geany&quot;), %2 counts the files (&quot;3 items&quot;), %3 is their size.</extracomment>
        <translation>%1 entfernen und %2 (%3) in den Papierkorb verschieben? Die Dateien lassen sich wiederherstellen; das Entfernen der Anwendung selbst lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>the package manager is removing %1 and cannot be stopped half way; please wait</source>
        <extracomment>%1 is the package&apos;s name.</extracomment>
        <translation>die Paketverwaltung entfernt gerade %1 und kann nicht mittendrin angehalten werden; bitte warten</translation>
    </message>
    <message>
        <source>uninstall works in the Linux layout; here an application is removed by moving its bundle to the Trash (brushwick-cli scan APP --trash)</source>
        <translation>uninstall funktioniert im Linux-Aufbau; hier wird eine Anwendung entfernt, indem ihr Bundle in den Papierkorb verschoben wird (brushwick-cli scan APP --trash)</translation>
    </message>
    <message>
        <source>uninstall needs an installed application, not a path</source>
        <translation>uninstall braucht eine installierte Anwendung, keinen Pfad</translation>
    </message>
    <message>
        <source>Brushwick cannot remove this application itself. %1</source>
        <extracomment>%1 says how the application is removed instead.</extracomment>
        <translation>Brushwick kann diese Anwendung nicht selbst entfernen. %1</translation>
    </message>
    <message>
        <source>“%1” is not installed by a package: its own files are removed with `brushwick-cli scan APP --trash`</source>
        <extracomment>%1 is the application&apos;s name.</extracomment>
        <translation>„%1“ wurde nicht durch ein Paket installiert: Die Dateien der Anwendung selbst werden mit `brushwick-cli scan APP --trash` entfernt</translation>
    </message>
    <message>
        <source>standard input is not a terminal; pass --yes to uninstall</source>
        <translation>die Standardeingabe ist kein Terminal; geben Sie --yes an, um zu deinstallieren</translation>
    </message>
    <message>
        <source>nothing removed</source>
        <translation>nichts entfernt</translation>
    </message>
    <message>
        <source>no exclusion pattern &quot;%1&quot;</source>
        <extracomment>%1 is the pattern typed.</extracomment>
        <translation>kein Ausschlussmuster „%1“</translation>
    </message>
    <message>
        <source>The removal watcher is off.</source>
        <translation>Der Wächter für entfernte Anwendungen ist aus.</translation>
    </message>
    <message>
        <source>The removal watcher is on: Brushwick tells you when a removed app leaves files behind.</source>
        <translation>Der Wächter für entfernte Anwendungen ist an: Brushwick meldet, wenn eine entfernte Anwendung Dateien hinterlässt.</translation>
    </message>
    <message>
        <source>The removal watcher is on.</source>
        <translation>Der Wächter für entfernte Anwendungen ist an.</translation>
    </message>
    <message>
        <source>Scans: %1
Items moved to the Trash: %2
Space recovered: %3 (%4 bytes)
</source>
        <extracomment>The usage totals, one per line: the number of scans, of items moved to the Trash, the space recovered as shown (&quot;1.2 MB&quot;) and the exact count of bytes.</extracomment>
        <translation>Suchläufe: %1
In den Papierkorb verschobene Objekte: %2
Freigegebener Speicherplatz: %3 (%4 Byte)
</translation>
    </message>
    <message>
        <source>missing command</source>
        <translation>Befehl fehlt</translation>
    </message>
</context>
<context>
    <name>cli::Confirmation</name>
    <message>
        <source>%1 [y/N]</source>
        <extracomment>A yes/no question on the terminal; %1 is the question. y is the answer that agrees, N (the default, in capitals) the one that declines: use the letters of the translated &quot;y&quot; and &quot;n&quot; answers.</extracomment>
        <translation>%1 [j/N]</translation>
    </message>
    <message>
        <source>y</source>
        <comment>answer to a yes/no prompt</comment>
        <extracomment>The short answer that agrees at a [y/N] prompt, as in its translation (&quot;j&quot; in German). The English y and yes are accepted as well.</extracomment>
        <translation>j</translation>
    </message>
    <message>
        <source>yes</source>
        <comment>answer to a yes/no prompt</comment>
        <extracomment>The whole word that agrees at a [y/N] prompt (&quot;ja&quot; in German).</extracomment>
        <translation>ja</translation>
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
        <translation>Listet die installierten Anwendungen wie die Seitenleiste des Fensters auf:
die mit einem Desktop-Eintrag in ~/.local/share/applications oder einem
Anwendungsordner des Systems (Pakete, Flatpak, Snap) sowie AppImages in
~/Applications, ~/AppImages und ~/.local/bin. Zu jeder werden Name,
Anwendungs-ID (die ID des Desktop-Eintrags, die Flatpak-ID oder der Name des
Snaps), Version und der Pfad ihres Desktop-Eintrags gezeigt, nach Namen
sortiert, ohne Groß- und Kleinschreibung zu unterscheiden.

  --search TEXT   nur Anwendungen, deren Name TEXT enthält oder deren
                  Desktop-ID, Programm, Paket, Flatpak-ID, Snap oder
                  AppImage-Datei TEXT heißt (beliebige Schreibung)
  --csv           CSV ausgeben: die Kopfzeile
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  dann eine Zeile je Anwendung, jedes Feld in doppelten
                  Anführungszeichen; launchers (die weiteren
                  Desktop-Einträge) werden mit &quot;;&quot; verbunden, ein &quot;;&quot; oder
                  &quot;\&quot; darin wird mit &quot;\&quot; maskiert
  --json          JSON ausgeben: eine Liste von Objekten mit diesen
                  Schlüsseln in dieser Reihenfolge; origin ist package,
                  flatpak, snap, appimage, user-entry oder system-entry;
                  source ist das Paket, die Flatpak-Ref
                  (app/ID/ARCH/BRANCH), der Snap oder die AppImage-Datei;
                  launcher ist der Desktop-Eintrag, der die Anwendung
                  benennt (ID.desktop); program ist, was sie ausführt; icon
                  der Name ihres Symbols. version, source, launcher, program
                  und icon sind null, wo es sie nicht gibt, launchers ist
                  eine Liste. Ein Pfad oder Name, der kein gültiges UTF-8
                  ist, hat seine Bytes zusätzlich in Base64 unter seinem
                  Schlüssel mit BytesBase64 dahinter (pathBytesBase64,
                  launchersBytesBase64, ...)

Exit-Status: 0, auch wenn nichts passt; 2 bei einem Aufruffehler.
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
        <translation>Entfernt eine Anwendung, die ein Paket installiert hat (über PackageKit),
ein Snap (über snapd) oder eine Flatpak-Anwendung der Benutzer- oder der
Systeminstallation (über Flatpak, das ihre Laufzeitumgebung behält; ihr
Datenordner geht nur als eine der Dateien), zusammen mit ihren Dateien in
Ihrem persönlichen Ordner in einem Schritt. Zuerst simuliert PackageKit das
Entfernen: Brushwick lehnt ab, wenn andere Pakete davon abhängen oder wenn
es für das System unverzichtbar ist. Dann gehen die Dateien als ein Vorgang
in den Papierkorb, und das Paket wird entfernt; schlägt das Entfernen fehl
oder wird die Autorisierung verweigert, werden die Dateien wiederhergestellt.
Die Autorisierung erteilt das System (polkit): Brushwick fragt nie selbst
nach einem Passwort.

  --dry-run     die Pakete und Dateien ausgeben, die entfernt würden; nichts
                ändern
  --yes         nicht um Bestätigung bitten
  --keep-files  nur das Paket entfernen; seine Dateien in Ihrem persönlichen
                Ordner lassen

`brushwick-cli undo` stellt die Dateien wieder her; das Paket muss mit der
Paketverwaltung des Systems erneut installiert werden (zum Beispiel:
sudo apt install NAME, oder flatpak install --user REMOTE ID für eine
Flatpak-Anwendung).

Exit-Status: 0, wenn entfernt (oder bei einem Probelauf, der entfernen
würde), 1, wenn abgelehnt oder fehlgeschlagen, 2 bei einem Aufruffehler,
130 (143, 129), wenn Strg+C das Verschieben in den Papierkorb anhielt, bevor
die Paketverwaltung begann.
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
        <translation>Findet die Dateien, die APP in Ihrem persönlichen Ordner hinterlässt
(~/.config, ~/.local/share, ~/.cache, ~/.local/state, ~/.var/app, ~/snap und
ihre eigenen Punktordner), und listet sie nach Kategorie mit ihren Größen und
der Summe auf.

APP ist, in dieser Rangfolge:
  - ein vorhandener Pfad, der auf &quot;.desktop&quot; oder &quot;.AppImage&quot; endet, oder ein
    beliebiger Pfad mit &quot;/&quot;: ein Desktop-Eintrag oder eine AppImage-Datei;
  - die genaue Anwendungs-ID einer installierten Anwendung (siehe
    `brushwick-cli apps`);
  - der Name einer installierten Anwendung (beliebige Schreibung);
  - eine Desktop-ID (mit oder ohne &quot;.desktop&quot;), der Dateiname eines
    Programms, das ihre Einträge starten, ihr Paket, ihre Flatpak-ID, ihr
    Snap oder der Dateiname ihres AppImages (beliebige Schreibung).
Passen bei der ersten zutreffenden Regel mehrere installierte Anwendungen,
listet der Befehl sie mit ihren Anwendungs-IDs auf und bricht ab; geben Sie
eine der IDs an oder, wo zwei dieselbe ID haben, den Pfad eines
Desktop-Eintrags.

  --deep      auch die Tiefensuche ausführen und ihre Funde übernehmen
  --csv       die Ergebnisse wie der CSV-Export des Fensters ausgeben
  --json      die Ergebnisse als JSON ausgeben: eine Liste von Objekten mit
              name, path, category (der feste Schlüssel, etwa Preferences),
              categoryName (das angezeigte Wort, etwa Einstellungen), size
              (Bytes), modified (ISO-8601 UTC oder null) und match (die
              Prüfung, die es fand, etwa identity-key); ein Pfad, der kein
              gültiges UTF-8 ist, hat zusätzlich pathBytesBase64
  --trash     jedes aufgelistete Objekt in den Papierkorb verschieben, alle
              oder keines, nach einer Bestätigung im Terminal
  --yes       nicht fragen (nötig, wenn die Standardeingabe kein Terminal
              ist)
  --dry-run   ausgeben, was verschoben würde, und nichts verschieben

Eine Anwendung, die ein Paket, Flatpak oder Snap installiert hat, wird nie
selbst aufgelistet: Entfernen Sie sie mit Ihrer Paket- oder
Softwareverwaltung (die Ergebnisse sagen, wie). Ein AppImage oder ein in
Ihrem persönlichen Ordner installiertes Programm wird mit seinen Dateien
aufgelistet.

Exit-Status: 0, wenn die Suche Objekte aufgelistet hat (und das Verschieben
in den Papierkorb, falls verlangt, gelang); 1, wenn die angegebene Datei
keine Anwendung ist, nichts gefunden wird oder das Verschieben fehlschlägt
oder abgelehnt wird; 2 bei einem Aufruffehler oder einer unbekannten
Anwendung.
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
        <translation>Findet Dateien von Anwendungen, die nicht mehr installiert sind, und listet
sie nach Kategorie mit ihren Größen und der Summe auf. Aufgelistet werden nur
Dateien, für die es Belege gibt: die Daten eines verschwundenen Flatpaks oder
Snaps, Namen von Paketen, die dpkg oder apt entfernt hat, Anwendungen, die
Brushwick früher aufgelistet hat, alte Anwendungs-IDs, die niemandem
gehören, und Ihre Starter, deren Programm fehlt.

  --csv       die Ergebnisse wie der CSV-Export des Fensters ausgeben
  --json      die Ergebnisse als JSON ausgeben (siehe
              `brushwick-cli scan --help`)
  --leftover-rules all
              jede Regel anwenden, auch in einem toolbox- oder
              distrobox-Container, dessen persönlicher Ordner der des Wirts
              ist (die Anwendungen des Wirts sind für ihn unsichtbar)

Exit-Status: 0, wenn etwas gefunden wurde; 1, wenn nichts gefunden wurde
(mit --csv oder --json wird das leere Dokument dennoch ausgegeben); 2 bei
einem Aufruffehler.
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
        <translation>Findet die Dateien, die Anwendungen in Ihrem persönlichen Ordner hinterlassen
(~/.config, ~/.local/share, ~/.cache, ~/.var/app, ~/snap), und verschiebt
ausgewählte in den Papierkorb, wie das Fenster von Brushwick, aber auf der
Befehlszeile.

Befehle:
  apps [--search TEXT] [--csv|--json]
                                   die installierten Anwendungen auflisten
  scan APP [--deep] [--csv|--json] die Dateien einer Anwendung auflisten
  scan APP --trash [--yes] [--dry-run]
                                   ... und in den Papierkorb verschieben
  leftovers [--csv|--json]         Dateien entfernter Anwendungen auflisten
  trash [--yes] [--dry-run] PATH...  Dateien in den Papierkorb verschieben
  undo [--list] [--yes] [--dry-run]  den letzten Vorgang rückgängig machen
  uninstall APP [--yes] [--dry-run] [--keep-files]
                                   die Anwendung eines Pakets, ein Snap oder
                                   ein Flatpak samt Dateien entfernen
  exclusions [list|add P|remove P] die Ausschlussmuster zeigen oder ändern
  stats                            die Nutzungssummen zeigen
  watch [--enable|--disable]       melden, wenn eine entfernte Anwendung
                                   Dateien hinterlässt (ein Wächter, der bei
                                   der Anmeldung startet)

Optionen:
  -h, --help     Hilfe zum Programm oder zu einem Befehl
                 (brushwick-cli scan --help)
  --version      die Version des Programms
  --layout L     der Aufbau des persönlichen Ordners, für jeden Befehl: linux
                 (Desktop-Einträge und die XDG-Ordner), macos (~/Library und
                 .app-Bundles) oder automatic (Vorgabe: macos, wenn
                 ~/Library einen Library-Ordner enthält); hat Vorrang vor
                 der Einstellung des Fensters
  --leftover-rules all
                 jede Regel für Überreste, auch in einem Container, der den
                 persönlichen Ordner des Wirts teilt; hat Vorrang vor der
                 Einstellung des Fensters

Ergebnisse gehen auf die Standardausgabe, Fortschritt (in einem Terminal) und
Meldungen auf die Standardfehlerausgabe. Exit-Status: 0 Erfolg, 1 nichts
gefunden oder Verschieben fehlgeschlagen, 2 Aufruffehler, 130 (143, 129),
wenn Strg+C (SIGTERM, SIGHUP) ein Verschieben anhielt.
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
        <translation>Listet die installierten Anwendungen (/Applications und ~/Applications) wie
die Seitenleiste des Fensters auf: Name, Bundle-ID, Version und Pfad, nach
Namen sortiert, ohne Groß- und Kleinschreibung zu unterscheiden.

  --search TEXT   nur Anwendungen, deren Name TEXT enthält (beliebige
                  Schreibung)
  --csv           CSV ausgeben: die Kopfzeile
      id,name,version,origin,source,path,launcher,launchers,program,icon
                  dann eine Zeile je Anwendung, jedes Feld in doppelten
                  Anführungszeichen
  --json          JSON ausgeben: eine Liste von Objekten mit diesen
                  Schlüsseln in dieser Reihenfolge; id ist die Bundle-ID,
                  origin ist &quot;bundle&quot;, version ist null, wenn das Bundle
                  keine nennt; source, launcher, program und icon (Angaben
                  aus Desktop-Einträgen) sind null, und launchers ist leer.
                  Ein Pfad, der kein gültiges UTF-8 ist, hat zusätzlich
                  pathBytesBase64 mit seinen genauen Bytes

Exit-Status: 0, auch wenn nichts passt; 2 bei einem Aufruffehler.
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
        <translation>Findet die Dateien, die APP in den Library-Ordnern hinterlässt, und listet
sie nach Kategorie mit ihren Größen und der Summe auf.

APP ist, in dieser Rangfolge:
  - ein vorhandener Pfad, der auf &quot;.app&quot; endet, oder ein beliebiger Pfad
    mit &quot;/&quot;;
  - die genaue Bundle-ID einer installierten Anwendung;
  - der Name einer installierten Anwendung (beliebige Schreibung).
Passen mehrere installierte Anwendungen, listet der Befehl sie mit ihren
Bundle-IDs auf und bricht ab; geben Sie eine davon an oder, wo zwei dieselbe
haben, den Pfad des Bundles.

  --deep      auch die Tiefensuche ausführen und ihre Funde übernehmen
  --csv       die Ergebnisse wie der CSV-Export des Fensters ausgeben
  --json      die Ergebnisse als JSON ausgeben: eine Liste von Objekten mit
              name, path, category, categoryName (das angezeigte Wort), size
              (Bytes), modified (ISO-8601 UTC oder null) und match (die
              Prüfung, die es fand, etwa identifier-dot-prefix); ein Pfad,
              der kein gültiges UTF-8 ist, hat zusätzlich pathBytesBase64
  --trash     jedes aufgelistete Objekt in den Papierkorb verschieben, alle
              oder keines, nach einer Bestätigung im Terminal; Objekte, die
              das Fenster nicht angehakt zeigt (match vendor-sibling oder
              name-variant, Vermutungen aus einem gemeinsamen Präfix oder
              einem ähnlichen Namen), bleiben, und ein Hinweis zählt sie
  --yes       nicht fragen (nötig, wenn die Standardeingabe kein Terminal
              ist)
  --dry-run   ausgeben, was verschoben würde, und nichts verschieben

Die Ergebnisse enthalten immer das Bundle der Anwendung selbst, daher gelingt
jede Suche, die etwas auflistet.

Exit-Status: 0, wenn die Suche Objekte aufgelistet hat (und das Verschieben
in den Papierkorb, falls verlangt, gelang); 1, wenn das Bundle nicht gelesen
werden kann, nichts gefunden wird oder das Verschieben fehlschlägt oder
abgelehnt wird; 2 bei einem Aufruffehler oder einer unbekannten Anwendung.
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
        <translation>Findet Dateien von Anwendungen, die nicht mehr installiert sind, und listet
sie nach Kategorie mit ihren Größen und der Summe auf.

  --csv       die Ergebnisse wie der CSV-Export des Fensters ausgeben
  --json      die Ergebnisse als JSON ausgeben (siehe
              `brushwick-cli scan --help`)

Exit-Status: 0, wenn etwas gefunden wurde; 1, wenn nichts gefunden wurde
(mit --csv oder --json wird das leere Dokument dennoch ausgegeben); 2 bei
einem Aufruffehler.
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
        <translation>Verschiebt die angegebenen Dateien und Ordner in den Papierkorb, alle oder
keine: Lässt sich eine davon nicht verschieben (etwa weil sie nicht
existiert), werden die bereits verschobenen wiederhergestellt, und der Befehl
schlägt fehl. Eine symbolische Verknüpfung wird selbst verschoben, nie ihr
Ziel. Administratorrechte werden nie erfragt: Ein Objekt, das sie braucht,
schlägt fehl.

  --yes       nicht um Bestätigung bitten (nötig, wenn die Standardeingabe
              kein Terminal ist)
  --dry-run   ausgeben, was verschoben würde, und nichts verschieben

Der Vorgang wird in dem Protokoll festgehalten, aus dem `brushwick-cli undo`
wiederherstellt. Strg+C, SIGTERM oder SIGHUP während des Verschiebens halten
es an und stellen wieder her, was schon verschoben war.

Exit-Status: 0, wenn alles verschoben wurde; 1, wenn der Vorgang fehlschlug,
ein Pfad fehlt (auch mit --dry-run), die Bestätigung abgelehnt wurde oder die
Objekte verschoben wurden, das Rückgängig-Protokoll aber nicht geschrieben
werden konnte (eine Zeile sagt das); 2 bei einem Aufruffehler, auch bei
fehlendem --yes ohne Terminal; 130 (143, 129), wenn SIGINT (SIGTERM, SIGHUP)
das Verschieben anhielt.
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
        <translation>Stellt die zuletzt in den Papierkorb verschobenen Objekte an ihrem alten Ort
wieder her. Jeder Vorgang des Fensters und der Befehlszeile
wird in einem Protokoll der letzten zehn festgehalten
($XDG_STATE_HOME/brushwick oder ~/.local/state/brushwick). Ein Objekt kommt
nur zurück, wenn sein Eintrag im Papierkorb noch seinen alten Ort nennt; eines,
dessen Eintrag fehlt (von einem anderen Programm wiederhergestellt oder
gelöscht), wird mit einem Hinweis übersprungen. Was am alten Ort steht, wird
nicht ersetzt: Es wird zuerst in den Papierkorb verschoben. Ein Vorgang wird
aus dem Protokoll entfernt, sobald seine Objekte zurück sind.

  --list      die Vorgänge des Protokolls ausgeben, neueste zuerst: Zeit,
              Oberfläche, Anzahl der Objekte und die ersten Pfade
  --yes       nicht um Bestätigung bitten (nötig, wenn die Standardeingabe
              kein Terminal ist)
  --dry-run   ausgeben, was zurückkäme, und nichts verschieben

Strg+C (oder SIGTERM, SIGHUP) während trash oder undo hält den Befehl an und
stellt wieder her, was er verschoben hatte, sodass der Vorgang ganz oder gar
nicht geschieht; der Befehl endet dann mit 130 (143, 129). Einen Vorgang,
den ein Absturz oder SIGKILL unterbrochen hat, stellt der nächste Aufruf
eines beliebigen Befehls wieder her und meldet das auf der
Standardfehlerausgabe.

Exit-Status: 0, wenn der Vorgang wiederhergestellt wurde (mit --dry-run:
wenn etwas zurückkäme), und bei --list; 1, wenn das Protokoll leer ist,
nichts wiederhergestellt werden konnte, die Bestätigung abgelehnt wurde oder
der Vorgang zurück ist, das Protokoll aber nicht aktualisiert werden konnte
(eine Zeile sagt das); 2 bei einem Aufruffehler, auch bei fehlendem --yes
ohne Terminal; 130 (143, 129), wenn SIGINT (SIGTERM, SIGHUP) ihn anhielt.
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
        <translation>Zeigt oder ändert die Ausschlussmuster, die die Suchläufe überspringen; das
Fenster sieht dieselbe Liste. Leerzeichen und Tabulatoren um PATTERN werden
entfernt; ein leeres Muster wird ignoriert. Setzen Sie -- vor ein Muster, das
mit &quot;-&quot; beginnt.

Exit-Status: 0 bei Erfolg; 1, wenn das zu entfernende Muster nicht in der
Liste steht; 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>Removes an application a package installed, with its files: this works in
the Linux layout (--layout linux). In this layout an application is removed
by moving its bundle to the Trash: brushwick-cli scan APP --trash.

Exit status: 1 in this layout; 2 for a usage error.
</source>
        <extracomment>brushwick-cli uninstall --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Entfernt eine Anwendung, die ein Paket installiert hat, samt ihren Dateien:
Das funktioniert im Linux-Aufbau (--layout linux). In diesem Aufbau wird
eine Anwendung entfernt, indem ihr Bundle in den Papierkorb verschoben wird:
brushwick-cli scan APP --trash.

Exit-Status: 1 in diesem Aufbau; 2 bei einem Aufruffehler.
</translation>
    </message>
    <message>
        <source>Prints the usage totals the window shows: scans run, items moved to the
Trash and the space recovered.

Exit status: 0; 2 for a usage error.
</source>
        <extracomment>brushwick-cli stats --help, in the macOS layout, below its usage line. Option names, commands, paths and the keys and values of --csv and --json stay as they are; keep each line within 79 columns and the descriptions of options in one column.</extracomment>
        <translation>Gibt die Nutzungssummen aus, die das Fenster zeigt: ausgeführte Suchläufe,
in den Papierkorb verschobene Objekte und freigegebener Speicherplatz.

Exit-Status: 0; 2 bei einem Aufruffehler.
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
        <translation>Schaltet den Wächter für entfernte Anwendungen ein oder aus oder sagt, ob er
an ist. Der Wächter, brushwick-watch, startet bei jeder Anmeldung (ein
Eintrag in ~/.config/autostart) und bemerkt, wenn eine Anwendung entfernt
wird: ein Paket (apt, dpkg, das Softwarecenter), ein Flatpak, ein Snap, ein
Starter oder ein AppImage. Hat die Anwendung Dateien in Ihrem persönlichen
Ordner hinterlassen, sagt eine Desktop-Benachrichtigung das („Geany hat
3,1 MB hinterlassen“); „Prüfen“ öffnet das Fenster mit genau diesen Dateien.
Ohne Sie wird nichts verschoben. --enable startet ihn sofort, --disable hält
ihn an.

Exit-Status: 0 bei Erfolg; 1, wenn der Autostart-Eintrag nicht geschrieben
oder entfernt werden konnte; 2 bei einem Aufruffehler.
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
        <translation>Findet die Dateien, die Anwendungen in den Library-Ordnern hinterlassen, und
verschiebt ausgewählte in den Papierkorb, wie das Fenster von Brushwick, aber
auf der Befehlszeile.

Befehle:
  apps [--search TEXT] [--csv|--json]
                                   die installierten Anwendungen auflisten
  scan APP [--deep] [--csv|--json] die Dateien einer Anwendung auflisten
  scan APP --trash [--yes] [--dry-run]
                                   ... und in den Papierkorb verschieben
  leftovers [--csv|--json]         Dateien entfernter Anwendungen auflisten
  trash [--yes] [--dry-run] PATH...  Dateien in den Papierkorb verschieben
  undo [--list] [--yes] [--dry-run]  den letzten Vorgang rückgängig machen
  exclusions [list|add P|remove P] die Ausschlussmuster zeigen oder ändern
  stats                            die Nutzungssummen zeigen

Optionen:
  -h, --help     Hilfe zum Programm oder zu einem Befehl
                 (brushwick-cli scan --help)
  --version      die Version des Programms
  --layout L     der Aufbau des persönlichen Ordners, für jeden Befehl: macos
                 (~/Library und .app-Bundles), linux (Desktop-Einträge und
                 die XDG-Ordner) oder automatic (Vorgabe: macos, wenn
                 ~/Library einen Library-Ordner enthält); hat Vorrang vor
                 der Einstellung des Fensters

Ergebnisse gehen auf die Standardausgabe, Fortschritt (in einem Terminal) und
Meldungen auf die Standardfehlerausgabe. Exit-Status: 0 Erfolg, 1 nichts
gefunden oder Verschieben fehlgeschlagen, 2 Aufruffehler, 130 (143, 129),
wenn Strg+C (SIGTERM, SIGHUP) ein Verschieben anhielt.
</translation>
    </message>
    <message>
        <source>Usage: %1</source>
        <extracomment>Opens every help text: %1 is the command&apos;s syntax (not translated). Its further lines are aligned under %1, however long this word is.</extracomment>
        <translation>Aufruf: %1</translation>
    </message>
</context>
<context>
    <name>cli::Main</name>
    <message>
        <source>%1 (see brushwick-cli --help)</source>
        <extracomment>A usage error; %1 says what is wrong with the command typed.</extracomment>
        <translation>%1 (siehe brushwick-cli --help)</translation>
    </message>
</context>
<context>
    <name>cli::OutputFormat</name>
    <message numerus="yes">
        <source>%n item(s)</source>
        <extracomment>A count of files and folders.</extracomment>
        <translation>
            <numerusform>%n Objekt</numerusform>
            <numerusform>%n Objekte</numerusform>
        </translation>
    </message>
    <message>
        <source>NAME</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals.</extracomment>
        <translation>NAME</translation>
    </message>
    <message>
        <source>IDENTIFIER</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals: the application id or bundle identifier.</extracomment>
        <translation>KENNUNG</translation>
    </message>
    <message>
        <source>VERSION</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals.</extracomment>
        <translation>VERSION</translation>
    </message>
    <message>
        <source>PATH</source>
        <extracomment>A column heading of `brushwick-cli apps`, in capitals: where the application is.</extracomment>
        <translation>PFAD</translation>
    </message>
    <message>
        <source>%1 (%2, %3)</source>
        <extracomment>A category&apos;s heading in the results: %1 its name, %2 its count of items (&quot;3 items&quot;), %3 their size.</extracomment>
        <translation>%1 (%2, %3)</translation>
    </message>
    <message>
        <source>Total: %1, %2</source>
        <extracomment>Below the results: %1 counts the items (&quot;3 items&quot;), %2 is their size.</extracomment>
        <translation>Gesamt: %1, %2</translation>
    </message>
</context>
<context>
    <name>cli::PathItems</name>
    <message>
        <source>refusing to move &apos;%1&apos; to the Trash</source>
        <extracomment>%1 is the path typed (&quot;/&quot;, &quot;.&quot; or &quot;..&quot;: never moved).</extracomment>
        <translation>„%1“ wird nicht in den Papierkorb verschoben</translation>
    </message>
</context>
<context>
    <name>engine::CategoryNames</name>
    <message>
        <source>Settings</source>
        <extracomment>A category of found files: an app&apos;s settings (in ~/.config)</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Data</source>
        <extracomment>A category of found files: an app&apos;s data (in ~/.local/share)</extracomment>
        <translation>Daten</translation>
    </message>
    <message>
        <source>Cache</source>
        <extracomment>A category of found files: an app&apos;s cache (in ~/.cache), a noun</extracomment>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Logs</source>
        <extracomment>A category of found files: an app&apos;s log files, a noun</extracomment>
        <translation>Protokolle</translation>
    </message>
    <message>
        <source>State</source>
        <extracomment>A category of found files: an app&apos;s state (in ~/.local/state), a noun</extracomment>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Flatpak and Snap data</source>
        <extracomment>A category of found files: the data of Flatpak apps (~/.var/app) and of snaps (~/snap)</extracomment>
        <translation>Flatpak- und Snap-Daten</translation>
    </message>
    <message>
        <source>Shared data</source>
        <extracomment>A category of found files: data several apps share</extracomment>
        <translation>Gemeinsame Daten</translation>
    </message>
    <message>
        <source>Web data</source>
        <extracomment>A category of found files: web pages&apos; data an app keeps</extracomment>
        <translation>Webdaten</translation>
    </message>
    <message>
        <source>Install records</source>
        <extracomment>A category of found files: records of installations</extracomment>
        <translation>Installationsbelege</translation>
    </message>
    <message>
        <source>Cookies</source>
        <extracomment>A category of found files: web cookies</extracomment>
        <translation>Cookies</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>A category of found files: any other place</extracomment>
        <translation>Andere</translation>
    </message>
    <message>
        <source>Flatpak data</source>
        <extracomment>A category of found files: the data of Flatpak apps (in ~/.var/app)</extracomment>
        <translation>Flatpak-Daten</translation>
    </message>
    <message>
        <source>Snap data</source>
        <extracomment>A category of found files: the data of snaps (in ~/snap)</extracomment>
        <translation>Snap-Daten</translation>
    </message>
</context>
<context>
    <name>engine::FileCategory</name>
    <message>
        <source>Preferences</source>
        <extracomment>The macOS folder ~/Library/Preferences, as the Finder names it</extracomment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Application Support</source>
        <extracomment>The macOS folder ~/Library/Application Support, as the Finder names it</extracomment>
        <translation>Application Support</translation>
    </message>
    <message>
        <source>Caches</source>
        <extracomment>The macOS folder ~/Library/Caches, as the Finder names it</extracomment>
        <translation>Caches</translation>
    </message>
    <message>
        <source>Logs</source>
        <extracomment>The macOS folder ~/Library/Logs, as the Finder names it</extracomment>
        <translation>Logs</translation>
    </message>
    <message>
        <source>Saved State</source>
        <extracomment>The macOS folder ~/Library/Saved Application State (windows an app reopens)</extracomment>
        <translation>Gesicherter Zustand</translation>
    </message>
    <message>
        <source>Containers</source>
        <extracomment>The macOS folder ~/Library/Containers (sandboxed apps&apos; data), as the Finder names it</extracomment>
        <translation>Container</translation>
    </message>
    <message>
        <source>Group Containers</source>
        <extracomment>The macOS folder ~/Library/Group Containers (data apps of one maker share)</extracomment>
        <translation>Gruppencontainer</translation>
    </message>
    <message>
        <source>WebKit Storage</source>
        <extracomment>The macOS folder ~/Library/WebKit (web data an app keeps)</extracomment>
        <translation>WebKit-Speicher</translation>
    </message>
    <message>
        <source>Receipts</source>
        <extracomment>The macOS folder ~/Library/Receipts (records of installed packages)</extracomment>
        <translation>Belege</translation>
    </message>
    <message>
        <source>HTTP Storages</source>
        <extracomment>The macOS folder ~/Library/HTTPStorages (an app&apos;s cookies and web storage)</extracomment>
        <translation>HTTP-Speicher</translation>
    </message>
    <message>
        <source>Other</source>
        <extracomment>Found files outside the named library folders</extracomment>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>engine::LinuxLeftoverScan</name>
    <message>
        <source>Brushwick runs inside a container that shares its home with the host (%1), and every leftover rule is on by your choice: files of apps installed only on the host may be listed.</source>
        <extracomment>%1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on).</extracomment>
        <translation>Brushwick läuft in einem Container, der seinen persönlichen Ordner mit dem Wirt teilt (%1), und jede Regel für Überreste ist auf Ihren Wunsch an: Dateien von Anwendungen, die nur auf dem Wirt installiert sind, können aufgeführt werden.</translation>
    </message>
    <message>
        <source>Brushwick runs inside a container that shares its home with the host (%1): the host&apos;s applications are hidden from it, so only launchers whose program is gone are reported. Turn every leftover rule on in the preferences (or with --leftover-rules all) if the host has no apps of its own.</source>
        <extracomment>%1 says how Brushwick knows (a marker file such as /run/.toolboxenv, or the mount the home lies on); --leftover-rules all is a command-line option: keep it.</extracomment>
        <translation>Brushwick läuft in einem Container, der seinen persönlichen Ordner mit dem Wirt teilt (%1): Die Anwendungen des Wirts sind für ihn unsichtbar, daher werden nur Starter gemeldet, deren Programm fehlt. Schalten Sie in den Einstellungen (oder mit --leftover-rules all) jede Regel für Überreste ein, wenn der Wirt keine eigenen Anwendungen hat.</translation>
    </message>
    <message>
        <source>A Flatpak installation cannot be read, so the data of Flatpak apps (~/.var/app) is not checked.</source>
        <translation>Eine Flatpak-Installation kann nicht gelesen werden, daher werden die Daten von Flatpak-Anwendungen (~/.var/app) nicht geprüft.</translation>
    </message>
    <message>
        <source>The snap folder cannot be read, so the data of snaps (~/snap) is not checked.</source>
        <translation>Der Snap-Ordner kann nicht gelesen werden, daher werden die Daten von Snap-Paketen (~/snap) nicht geprüft.</translation>
    </message>
</context>
<context>
    <name>engine::MatchReason</name>
    <message>
        <source>Its name without the extension is the app&apos;s identifier.</source>
        <translation>Der Name ohne Endung ist die Kennung der Anwendung.</translation>
    </message>
    <message>
        <source>Its name without the extension is the app&apos;s name.</source>
        <translation>Der Name ohne Endung ist der Name der Anwendung.</translation>
    </message>
    <message>
        <source>It is the preferences file named after the app&apos;s identifier.</source>
        <translation>Es ist die nach der Kennung der Anwendung benannte Einstellungsdatei.</translation>
    </message>
    <message>
        <source>It is the preferences file named after the app&apos;s name.</source>
        <translation>Es ist die nach dem Namen der Anwendung benannte Einstellungsdatei.</translation>
    </message>
    <message>
        <source>It is the saved window state of the app&apos;s identifier.</source>
        <translation>Es ist der gesicherte Fensterzustand zur Kennung der Anwendung.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s identifier and a dot.</source>
        <translation>Der Name beginnt mit der Kennung der Anwendung und einem Punkt.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s name and a dot.</source>
        <translation>Der Name beginnt mit dem Namen der Anwendung und einem Punkt.</translation>
    </message>
    <message>
        <source>It is a group container of the app&apos;s identifier.</source>
        <translation>Es ist ein Gruppencontainer zur Kennung der Anwendung.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s identifier.</source>
        <translation>Der Name beginnt mit der Kennung der Anwendung.</translation>
    </message>
    <message>
        <source>It is the app itself.</source>
        <translation>Es ist die Anwendung selbst.</translation>
    </message>
    <message>
        <source>Its name contains the app&apos;s identifier (deep scan).</source>
        <translation>Der Name enthält die Kennung der Anwendung (Tiefensuche).</translation>
    </message>
    <message>
        <source>Its name contains the app&apos;s name (deep scan).</source>
        <translation>Der Name enthält den Namen der Anwendung (Tiefensuche).</translation>
    </message>
    <message>
        <source>Its name looks like an app identifier that no installed app owns.</source>
        <translation>Der Name sieht aus wie eine Anwendungskennung, die keiner installierten Anwendung gehört.</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name, identifier or program.</source>
        <translation>Der Name ist der Name, die Kennung oder das Programm der Anwendung.</translation>
    </message>
    <message>
        <source>A word of its name is the app&apos;s name (deep scan).</source>
        <translation>Ein Wort des Namens ist der Name der Anwendung (Tiefensuche).</translation>
    </message>
    <message>
        <source>It is the app&apos;s own launcher.</source>
        <extracomment>A found row&apos;s tool tip. A launcher is a desktop entry (a .desktop file) that puts the app in the menu.</extracomment>
        <translation>Es ist der eigene Starter der Anwendung.</translation>
    </message>
    <message>
        <source>It is the data of a Flatpak app that is no longer installed.</source>
        <translation>Es sind die Daten einer Flatpak-Anwendung, die nicht mehr installiert ist.</translation>
    </message>
    <message>
        <source>It is the data of a snap that is no longer installed.</source>
        <translation>Es sind die Daten eines Snap-Pakets, das nicht mehr installiert ist.</translation>
    </message>
    <message>
        <source>It is named after an app that Brushwick listed before and that is gone.</source>
        <translation>Es ist nach einer Anwendung benannt, die Brushwick früher aufgeführt hat und die verschwunden ist.</translation>
    </message>
    <message>
        <source>It is a launcher whose program is gone.</source>
        <extracomment>A found row&apos;s tool tip. A launcher is a desktop entry (a .desktop file); its program is the one it starts.</extracomment>
        <translation>Es ist ein Starter, dessen Programm fehlt.</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name.</source>
        <translation>Der Name ist der Name der Anwendung.</translation>
    </message>
    <message>
        <source>It is a group container of the app&apos;s identifier behind a team identifier.</source>
        <translation>Es ist ein Gruppencontainer zur Kennung der Anwendung hinter einer Team-Kennung.</translation>
    </message>
    <message>
        <source>It is named after the app&apos;s identifier in a folder the system keeps per app.</source>
        <translation>Es ist nach der Kennung der Anwendung benannt und liegt in einem Ordner, den das System je Anwendung führt.</translation>
    </message>
    <message>
        <source>Its name starts with the app&apos;s vendor prefix, which no other installed app uses; it may belong to a helper or updater (not ticked at first).</source>
        <extracomment>A found row&apos;s tool tip. &quot;Ticked&quot; means the row&apos;s check box is on; a vendor prefix is the first part of a reverse-domain identifier (&quot;com.example&quot;).</extracomment>
        <translation>Der Name beginnt mit dem Herstellerpräfix der Anwendung, das keine andere installierte Anwendung verwendet; möglicherweise gehört es zu einem Hilfs- oder Aktualisierungsprogramm (anfangs nicht angehakt).</translation>
    </message>
    <message>
        <source>Its name is the app&apos;s name with a version or edition added (not ticked at first).</source>
        <extracomment>A found row&apos;s tool tip. &quot;Ticked&quot; means the row&apos;s check box is on.</extracomment>
        <translation>Der Name ist der Name der Anwendung mit angehängter Version oder Edition (anfangs nicht angehakt).</translation>
    </message>
    <message>
        <source>It is named after a package that was removed from this system.</source>
        <translation>Es ist nach einem Paket benannt, das von diesem System entfernt wurde.</translation>
    </message>
    <message>
        <source>Brushwick&apos;s table of known locations says the app keeps files here.</source>
        <translation>Laut Brushwicks Tabelle bekannter Orte legt die Anwendung hier Dateien ab.</translation>
    </message>
</context>
<context>
    <name>engine::PackageDatabase</name>
    <message>
        <source>%1 holds the running kernel (%2)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 the kernel&apos;s release (6.6.1-arch1-1)</extracomment>
        <translation>%1 enthält den laufenden Kernel (%2)</translation>
    </message>
    <message>
        <source>%1 holds systemd, the service manager that runs the system</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package</extracomment>
        <translation>%1 enthält systemd, den Dienstverwalter, der das System betreibt</translation>
    </message>
</context>
<context>
    <name>engine::PackageProtection</name>
    <message>
        <source>%1 is marked essential to the system</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package</extracomment>
        <translation>%1 ist als für das System unverzichtbar markiert</translation>
    </message>
    <message>
        <source>%1 has priority %2, so the system relies on it</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 its priority in dpkg&apos;s own word (required or important), which stays untranslated</extracomment>
        <translation>%1 hat die Priorität %2, das System ist also darauf angewiesen</translation>
    </message>
</context>
<context>
    <name>engine::PacmanPackages</name>
    <message>
        <source>%1 is held by pacman (HoldPkg in /etc/pacman.conf)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package; HoldPkg is pacman&apos;s setting</extracomment>
        <translation>%1 wird von pacman festgehalten (HoldPkg in /etc/pacman.conf)</translation>
    </message>
</context>
<context>
    <name>engine::RemovalFindings</name>
    <message>
        <source>%1 left %2 behind</source>
        <extracomment>A notification&apos;s title: %1 is an app&apos;s name, %2 a size (&quot;3.1 MB&quot;)</extracomment>
        <translation>%1 hat %2 hinterlassen</translation>
    </message>
</context>
<context>
    <name>engine::RemovalNote</name>
    <message>
        <source>“%1” belongs to the package %2: UNINSTALL (or brushwick-cli uninstall) removes the package together with the files ticked here, through the package manager (for example: sudo apt remove %2 removes the package alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its package. UNINSTALL is the button&apos;s name and brushwick-cli uninstall a command: keep both; &quot;sudo apt remove %2&quot; is a command the user types.</extracomment>
        <translation>„%1“ gehört zum Paket %2: DEINSTALLIEREN (oder brushwick-cli uninstall) entfernt das Paket zusammen mit den hier angehakten Dateien über die Paketverwaltung (zum Beispiel entfernt sudo apt remove %2 nur das Paket).</translation>
    </message>
    <message>
        <source>“%1” is a Flatpak app: UNINSTALL (or brushwick-cli uninstall) removes it through Flatpak together with the data ticked here (or: flatpak uninstall --%2 %3 removes the app alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its installation (user or system), %3 its Flatpak id. UNINSTALL is the button&apos;s name; brushwick-cli uninstall and flatpak uninstall --%2 %3 are commands: keep them.</extracomment>
        <translation>„%1“ ist eine Flatpak-Anwendung: DEINSTALLIEREN (oder brushwick-cli uninstall) entfernt sie über Flatpak zusammen mit den hier angehakten Daten (oder: flatpak uninstall --%2 %3 entfernt nur die Anwendung).</translation>
    </message>
    <message>
        <source>“%1” is a Flatpak app: remove the app with your software manager (or: flatpak uninstall %2). Only its data in your home is listed here.</source>
        <extracomment>%1 is the app&apos;s name, %2 its Flatpak id; &quot;flatpak uninstall %2&quot; is a command the user types.</extracomment>
        <translation>„%1“ ist eine Flatpak-Anwendung: Entfernen Sie die Anwendung mit Ihrer Softwareverwaltung (oder: flatpak uninstall %2). Hier sind nur ihre Daten in Ihrem persönlichen Ordner aufgeführt.</translation>
    </message>
    <message>
        <source>“%1” is a snap: UNINSTALL (or brushwick-cli uninstall) removes it through snapd together with the data ticked here (or: snap remove %2 removes the snap alone).</source>
        <extracomment>%1 is the app&apos;s name, %2 its snap. UNINSTALL is the button&apos;s name; brushwick-cli uninstall and snap remove %2 are commands: keep them.</extracomment>
        <translation>„%1“ ist ein Snap-Paket: DEINSTALLIEREN (oder brushwick-cli uninstall) entfernt es über snapd zusammen mit den hier angehakten Daten (oder: snap remove %2 entfernt nur das Snap-Paket).</translation>
    </message>
    <message>
        <source>“%1” is installed outside your home, and no package says it owns it: remove it the way it was installed. Only its files in your home are listed here.</source>
        <extracomment>%1 is the app&apos;s name.</extracomment>
        <translation>„%1“ ist außerhalb Ihres persönlichen Ordners installiert, und kein Paket gibt an, es zu besitzen: Entfernen Sie es so, wie es installiert wurde. Hier sind nur seine Dateien in Ihrem persönlichen Ordner aufgeführt.</translation>
    </message>
</context>
<context>
    <name>engine::RemovedPackages</name>
    <message>
        <source>%1 (removed; dpkg keeps its configuration)</source>
        <extracomment>One removed package in a list: %1 is its name</extracomment>
        <translation>%1 (entfernt; dpkg behält seine Konfiguration)</translation>
    </message>
    <message>
        <source>%1 (purged on %2)</source>
        <extracomment>One removed package in a list: %1 is its name, %2 the date of its purge (2026-12-10)</extracomment>
        <translation>%1 (am %2 vollständig entfernt)</translation>
    </message>
    <message>
        <source>%1 (removed on %2)</source>
        <extracomment>One removed package in a list: %1 is its name, %2 the date of its removal (2026-12-10)</extracomment>
        <translation>%1 (am %2 entfernt)</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>Joins the removed packages of a list: %1 the ones before, %2 the next</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Files named after packages removed from this system: %1.</source>
        <extracomment>%1 is the list of packages, each with its removal (&quot;featherpad (removed on 2026-12-10)&quot;)</extracomment>
        <translation>Dateien, benannt nach Paketen, die von diesem System entfernt wurden: %1.</translation>
    </message>
</context>
<context>
    <name>engine::RpmPackages</name>
    <message>
        <source>%1 is protected by dnf (listed in /etc/dnf/protected.d/%2)</source>
        <extracomment>Why Brushwick will not remove a package: %1 is the package, %2 the file of dnf&apos;s list that names it</extracomment>
        <translation>%1 ist durch dnf geschützt (aufgeführt in /etc/dnf/protected.d/%2)</translation>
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
        <translation>Null KB</translation>
    </message>
    <message numerus="yes">
        <source>%Ln byte(s)</source>
        <extracomment>A size below a thousand bytes: %Ln is the number</extracomment>
        <translation>
            <numerusform>%Ln Byte</numerusform>
            <numerusform>%Ln Byte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>platform::FlatpakClient</name>
    <message>
        <source>%1 is not the system installation flatpak uses (%2)</source>
        <extracomment>Why flatpak cannot remove the app: %1 is the installation Brushwick found it in, %2 the one flatpak&apos;s system helper acts on (both folders)</extracomment>
        <translation>%1 ist nicht die Systeminstallation, die flatpak verwendet (%2)</translation>
    </message>
</context>
<context>
    <name>platform::SnapdClient</name>
    <message>
        <source>its answer is larger than 8 MiB</source>
        <extracomment>Why snapd&apos;s answer could not be read</extracomment>
        <translation>die Antwort ist größer als 8 MiB</translation>
    </message>
    <message>
        <source>libcurl could not start</source>
        <extracomment>Why snapd could not be asked: libcurl is the library that talks to it</extracomment>
        <translation>libcurl konnte nicht starten</translation>
    </message>
    <message>
        <source>not a JSON object</source>
        <extracomment>Why snapd&apos;s answer could not be read: JSON is the format it answers in</extracomment>
        <translation>kein JSON-Objekt</translation>
    </message>
    <message>
        <source>a change without its status</source>
        <extracomment>Why snapd&apos;s answer could not be read: it told of a change (its task of removing the snap) without saying how that task stands</extracomment>
        <translation>eine Änderung ohne ihren Status</translation>
    </message>
</context>
<context>
    <name>platform::TrashPairCheck</name>
    <message>
        <source>its record holds a path that is not absolute and normalised</source>
        <extracomment>Why an item is not put back from the Trash</extracomment>
        <translation>der zugehörige Eintrag im Papierkorb enthält einen Pfad, der nicht absolut und normalisiert ist</translation>
    </message>
    <message>
        <source>it does not lie in one of this user&apos;s Trash folders</source>
        <extracomment>Why an item is not put back from the Trash</extracomment>
        <translation>es liegt nicht in einem der Papierkorb-Ordner dieses Benutzers</translation>
    </message>
    <message>
        <source>its Trash record is gone</source>
        <extracomment>Why an item is not put back from the Trash: the record of where it came from</extracomment>
        <translation>der zugehörige Eintrag im Papierkorb fehlt</translation>
    </message>
</context>
<context>
    <name>shell::MainMenu</name>
    <message>
        <source>Open Menu</source>
        <translation>Menü öffnen</translation>
    </message>
    <message>
        <source>Brushwick</source>
        <translation>Brushwick</translation>
    </message>
    <message>
        <source>About Brushwick</source>
        <translation>Über Brushwick</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>Scan for Leftover Files</source>
        <translation>Nach Überresten suchen</translation>
    </message>
    <message>
        <source>Refresh App List</source>
        <translation>Anwendungsliste aktualisieren</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Einstellungen…</translation>
    </message>
    <message>
        <source>Quit Brushwick</source>
        <translation>Brushwick beenden</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Undo Move to Trash</source>
        <translation>Verschieben in den Papierkorb rückgängig machen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenster</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoomen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Brushwick Help</source>
        <translation>Brushwick-Hilfe</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Scan &amp;Leftovers</source>
        <translation>&amp;Überreste suchen</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exportieren…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Undo Move to Trash</source>
        <translation>&amp;Rückgängig: In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>&amp;Ausschneiden</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>E&amp;infügen</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Alles aus&amp;wählen</translation>
    </message>
    <message>
        <source>E&amp;xclusions…</source>
        <translation>A&amp;usschlüsse…</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Refresh App List</source>
        <translation>Anwendungsliste &amp;aktualisieren</translation>
    </message>
    <message>
        <source>&amp;Deep Scan</source>
        <translation>&amp;Tiefensuche</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>&amp;Erscheinungsbild</translation>
    </message>
    <message>
        <source>Follow &amp;System</source>
        <translation>&amp;System folgen</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Hell</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>&amp;Dunkel</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Nach &amp;Aktualisierungen suchen…</translation>
    </message>
    <message>
        <source>&amp;About Brushwick</source>
        <translation>Ü&amp;ber Brushwick</translation>
    </message>
</context>
<context>
    <name>shell::PreviewContent</name>
    <message>
        <source>0 bytes</source>
        <extracomment>The size of an empty file in a folder&apos;s listing.</extracomment>
        <translation>0 Byte</translation>
    </message>
    <message>
        <source>This folder cannot be read.</source>
        <translation>Dieser Ordner kann nicht gelesen werden.</translation>
    </message>
    <message>
        <source>This folder is empty.</source>
        <translation>Dieser Ordner ist leer.</translation>
    </message>
    <message>
        <source>This item is no longer there.</source>
        <translation>Dieses Objekt ist nicht mehr vorhanden.</translation>
    </message>
    <message>
        <source>Symbolic link to %1</source>
        <extracomment>%1 is the path the link points to.</extracomment>
        <translation>Symbolische Verknüpfung auf %1</translation>
    </message>
    <message>
        <source>A special file: nothing to show.</source>
        <translation>Eine Spezialdatei: Es gibt nichts anzuzeigen.</translation>
    </message>
    <message>
        <source>This file cannot be read: %1</source>
        <extracomment>%1 is the system&apos;s reason (already in the user&apos;s language).</extracomment>
        <translation>Diese Datei kann nicht gelesen werden: %1</translation>
    </message>
</context>
<context>
    <name>shell::UpdateAlert</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Brushwick %1 is available</source>
        <extracomment>The update alert&apos;s headline; %1 is the new version number.</extracomment>
        <translation>Brushwick %1 ist verfügbar</translation>
    </message>
    <message>
        <source>You&apos;re running %1 (build %2). New versions of Brushwick come with your system&apos;s software updates.</source>
        <extracomment>%1 is the running version, %2 its build number.</extracomment>
        <translation>Sie verwenden %1 (Build %2). Neue Versionen von Brushwick kommen mit den Softwareaktualisierungen Ihres Systems.</translation>
    </message>
    <message>
        <source>You&apos;re running %1 (build %2). Version %3 is available from %4.</source>
        <extracomment>%1 is the running version, %2 its build number, %3 the new version, %4 the web site&apos;s domain.</extracomment>
        <translation>Sie verwenden %1 (Build %2). Version %3 ist unter %4 erhältlich.</translation>
    </message>
    <message>
        <source>Requires macOS %1 or later.</source>
        <extracomment>%1 is the oldest macOS version the new one runs on.</extracomment>
        <translation>Erfordert macOS %1 oder neuer.</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Later</source>
        <translation>Später</translation>
    </message>
    <message>
        <source>Couldn&apos;t check for updates</source>
        <translation>Suche nach Aktualisierungen fehlgeschlagen</translation>
    </message>
    <message>
        <source>New versions of Brushwick come with your system&apos;s software updates.</source>
        <translation>Neue Versionen von Brushwick kommen mit den Softwareaktualisierungen Ihres Systems.</translation>
    </message>
    <message>
        <source>You can always download the latest version from %1/brushwick/.</source>
        <extracomment>%1 is the web site&apos;s domain.</extracomment>
        <translation>Die neueste Version können Sie jederzeit unter %1/brushwick/ herunterladen.</translation>
    </message>
    <message>
        <source>Open Website</source>
        <translation>Webseite öffnen</translation>
    </message>
    <message>
        <source>Brushwick is up to date</source>
        <translation>Brushwick ist auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>Version %1 (build %2) is the latest version.</source>
        <extracomment>%1 is the running version, %2 its build number.</extracomment>
        <translation>Version %1 (Build %2) ist die neueste Version.</translation>
    </message>
</context>
<context>
    <name>shell::WindowTitle</name>
    <message>
        <source>%1 — SCANNING %2</source>
        <extracomment>The window&apos;s title while an application is scanned. %1 is the program&apos;s name (BRUSHWICK), %2 the application&apos;s name in capitals.</extracomment>
        <translation>%1 — %2 WIRD DURCHSUCHT</translation>
    </message>
    <message>
        <source>%1 — MOVING TO TRASH</source>
        <extracomment>The window&apos;s title; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — WIRD IN DEN PAPIERKORB VERSCHOBEN</translation>
    </message>
    <message>
        <source>%1 — TRASHED</source>
        <extracomment>The window&apos;s title after items went to the Trash; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — IN DEN PAPIERKORB VERSCHOBEN</translation>
    </message>
    <message>
        <source>%1 — SCANNING FOR LEFTOVERS</source>
        <extracomment>The window&apos;s title while the home is searched for files of removed apps; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — ÜBERRESTE WERDEN GESUCHT</translation>
    </message>
    <message>
        <source>%1 — LEFTOVER SCAN</source>
        <extracomment>The window&apos;s title over the results of a leftover scan; %1 is the program&apos;s name (BRUSHWICK).</extracomment>
        <translation>%1 — SUCHE NACH ÜBERRESTEN</translation>
    </message>
</context>
<context>
    <name>views::AboutView</name>
    <message>
        <source>About Brushwick</source>
        <translation>Über Brushwick</translation>
    </message>
    <message>
        <source>ABOUT BRUSHWICK</source>
        <translation>ÜBER BRUSHWICK</translation>
    </message>
    <message>
        <source>VERSION %1 (%2)</source>
        <translation>VERSION %1 (%2)</translation>
    </message>
    <message>
        <source>Find the files an app leaves behind, review them by
category, and move them to the Trash.</source>
        <translation>Findet die Dateien, die eine Anwendung hinterlässt, zeigt sie
nach Kategorie und verschiebt sie in den Papierkorb.</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>WEBSEITE</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>HILFE</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>DATENSCHUTZ</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>NACH AKTUALISIERUNGEN SUCHEN</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>SCHLIESSEN</translation>
    </message>
</context>
<context>
    <name>views::BundleOpenDialog</name>
    <message>
        <source>Choose an Application</source>
        <translation>Anwendung auswählen</translation>
    </message>
    <message>
        <source>Applications (*.desktop *.AppImage *.appimage)</source>
        <translation>Anwendungen (*.desktop *.AppImage *.appimage)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>views::ContentView</name>
    <message>
        <source>Toolbar</source>
        <translation>Werkzeugleiste</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Ausschlüsse</translation>
    </message>
    <message>
        <source>Paths and patterns to skip during scans</source>
        <translation>Pfade und Muster, die bei Suchläufen übersprungen werden</translation>
    </message>
    <message>
        <source>Scan Leftovers</source>
        <translation>Überreste suchen</translation>
    </message>
    <message>
        <source>Scan for leftover files from deleted apps</source>
        <translation>Nach Überresten gelöschter Anwendungen suchen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Refresh installed apps list</source>
        <translation>Liste der installierten Anwendungen aktualisieren</translation>
    </message>
</context>
<context>
    <name>views::DetailAreaView</name>
    <message>
        <source>SCANNING FOR RELATED FILES...</source>
        <translation>ZUGEHÖRIGE DATEIEN WERDEN GESUCHT...</translation>
    </message>
    <message>
        <source>SCANNING FOR LEFTOVERS...</source>
        <translation>ÜBERRESTE WERDEN GESUCHT...</translation>
    </message>
</context>
<context>
    <name>views::DropZoneView</name>
    <message>
        <source>DROP AN APP HERE</source>
        <translation>ANWENDUNG HIERHER ZIEHEN</translation>
    </message>
    <message>
        <source>OR CLICK TO BROWSE</source>
        <translation>ODER KLICKEN ZUM DURCHSUCHEN</translation>
    </message>
</context>
<context>
    <name>views::ErrorPanelView</name>
    <message>
        <source>THIS APP LEAVES NO TRACE ON YOUR SYSTEM.</source>
        <translation>DIESE ANWENDUNG HINTERLÄSST KEINE SPUREN AUF IHREM SYSTEM.</translation>
    </message>
    <message>
        <source>OPEN FULL DISK ACCESS SETTINGS</source>
        <translation>EINSTELLUNGEN FÜR FESTPLATTENVOLLZUGRIFF ÖFFNEN</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MOVE TO TRASH CUT SHORT</source>
        <translation>VERSCHIEBEN IN DEN PAPIERKORB ABGEBROCHEN</translation>
    </message>
    <message>
        <source>NO FILES FOUND</source>
        <translation>KEINE DATEIEN GEFUNDEN</translation>
    </message>
</context>
<context>
    <name>views::ExclusionEditor</name>
    <message>
        <source>Exclusion patterns</source>
        <translation>Ausschlussmuster</translation>
    </message>
    <message>
        <source>New exclusion pattern</source>
        <translation>Neues Ausschlussmuster</translation>
    </message>
    <message>
        <source>ADD PATTERN...</source>
        <translation>MUSTER HINZUFÜGEN...</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>HINZUFÜGEN</translation>
    </message>
</context>
<context>
    <name>views::ExclusionListView</name>
    <message>
        <source>Exclusion List</source>
        <translation>Ausschlussliste</translation>
    </message>
    <message>
        <source>EXCLUSION LIST</source>
        <translation>AUSSCHLUSSLISTE</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>views::ExclusionPatternRow</name>
    <message>
        <source>Remove %1</source>
        <translation>%1 entfernen</translation>
    </message>
</context>
<context>
    <name>views::GeneralTab</name>
    <message>
        <source>APPEARANCE</source>
        <translation>ERSCHEINUNGSBILD</translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation>ERKENNEN</translation>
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
        <translation>WIRKT BEIM NÄCHSTEN START VON BRUSHWICK</translation>
    </message>
    <message>
        <source>MACOS IS FOR A MAC HOME COPIED HERE (~/LIBRARY). DETECT PICKS IT ONLY THEN</source>
        <translation>MACOS IST FÜR EINEN HIERHER KOPIERTEN PERSÖNLICHEN ORDNER EINES MAC (~/LIBRARY). ERKENNEN WÄHLT ES NUR DANN</translation>
    </message>
    <message>
        <source>HOME LAYOUT</source>
        <translation>AUFBAU DES PERSÖNLICHEN ORDNERS</translation>
    </message>
    <message>
        <source>ALL LEFTOVER RULES</source>
        <translation>ALLE REGELN FÜR ÜBERRESTE</translation>
    </message>
    <message>
        <source>ALSO IN A TOOLBOX OR DISTROBOX, WHOSE HOME IS THE HOST&apos;S. TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN</source>
        <translation>AUCH IN EINER TOOLBOX ODER DISTROBOX, DEREN PERSÖNLICHER ORDNER DER DES WIRTS IST. WIRKT BEIM NÄCHSTEN START VON BRUSHWICK</translation>
    </message>
    <message>
        <source>Tell me when a removed app leaves files behind</source>
        <translation>Mitteilen, wenn eine entfernte Anwendung Dateien hinterlässt</translation>
    </message>
    <message>
        <source>REMOVED APPS</source>
        <translation>ENTFERNTE ANWENDUNGEN</translation>
    </message>
    <message>
        <source>LAUNCH AT LOGIN</source>
        <translation>BEI ANMELDUNG STARTEN</translation>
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
        <translation>ODER</translation>
    </message>
    <message>
        <source>SCAN FOR LEFTOVER FILES</source>
        <translation>NACH ÜBERRESTEN SUCHEN</translation>
    </message>
    <message>
        <source>FIND ORPHANED FILES FROM DELETED APPS</source>
        <translation>VERWAISTE DATEIEN GELÖSCHTER ANWENDUNGEN FINDEN</translation>
    </message>
    <message>
        <source>NO LEFTOVER FILES FOUND</source>
        <translation>KEINE ÜBERRESTE GEFUNDEN</translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S) PUT BACK FROM THE TRASH</source>
        <translation>
            <numerusform>%n OBJEKT AUS DEM PAPIERKORB WIEDERHERGESTELLT</numerusform>
            <numerusform>%n OBJEKTE AUS DEM PAPIERKORB WIEDERHERGESTELLT</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not come back: no longer in the Trash.</source>
        <translation>
            <numerusform>%n Objekt konnte nicht zurückkehren: nicht mehr im Papierkorb.</numerusform>
            <numerusform>%n Objekte konnten nicht zurückkehren: nicht mehr im Papierkorb.</numerusform>
        </translation>
    </message>
    <message>
        <source>The snap %1 stays removed. To install it again:</source>
        <extracomment>%1 is the snap&apos;s name; the command to install it again follows on the next line.</extracomment>
        <translation>Das Snap-Paket %1 bleibt entfernt. Zum erneuten Installieren:</translation>
    </message>
    <message>
        <source>The Flatpak app %1 stays removed. To install it again:</source>
        <extracomment>%1 is the Flatpak app&apos;s id; the command to install it again follows on the next line.</extracomment>
        <translation>Die Flatpak-Anwendung %1 bleibt entfernt. Zum erneuten Installieren:</translation>
    </message>
    <message>
        <source>The package %1 stays removed. To install it again:</source>
        <extracomment>%1 is the package&apos;s name; the command to install it again follows on the next line.</extracomment>
        <translation>Das Paket %1 bleibt entfernt. Zum erneuten Installieren:</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListModel</name>
    <message>
        <source>NEVER</source>
        <translation>NIE</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListView</name>
    <message>
        <source>Installed apps</source>
        <translation>Installierte Anwendungen</translation>
    </message>
    <message>
        <source>NO APPS FOUND</source>
        <translation>KEINE ANWENDUNGEN GEFUNDEN</translation>
    </message>
    <message>
        <source>Find App</source>
        <translation>Anwendung suchen</translation>
    </message>
    <message>
        <source>APPS</source>
        <translation>ANWENDUNGEN</translation>
    </message>
    <message>
        <source>Refresh app list</source>
        <translation>Anwendungsliste aktualisieren</translation>
    </message>
    <message>
        <source>SEARCH...</source>
        <translation>SUCHEN...</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Anwendungen suchen</translation>
    </message>
    <message numerus="yes">
        <source>%n APP(S)</source>
        <translation>
            <numerusform>%n ANWENDUNG</numerusform>
            <numerusform>%n ANWENDUNGEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n APPS</source>
        <extracomment>The app list&apos;s footer (the macOS layout): the English says APPS even for 1.</extracomment>
        <translation>
            <numerusform>%n ANWENDUNG</numerusform>
            <numerusform>%n ANWENDUNGEN</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 OF %n APP(S)</source>
        <extracomment>The app list&apos;s footer while searching: %1 apps shown of %n installed (&quot;2 OF 5 APPS&quot;).</extracomment>
        <translation>
            <numerusform>%1 VON %n ANWENDUNG</numerusform>
            <numerusform>%1 VON %n ANWENDUNGEN</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>views::LayoutWords</name>
    <message>
        <source>Show in &amp;File Manager</source>
        <translation>Im Datei&amp;manager anzeigen</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>Übergeordneten &amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Copy App &amp;ID</source>
        <translation>Anwendungs-&amp;ID kopieren</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>&amp;Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy File &amp;Name</source>
        <translation>Datei&amp;namen kopieren</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Im Finder zeigen</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Im Finder anzeigen</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Übersicht</translation>
    </message>
    <message>
        <source>Copy Bundle ID</source>
        <translation>Bundle-ID kopieren</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Pfad kopieren</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation>Dateinamen kopieren</translation>
    </message>
    <message numerus="yes">
        <source>%n FOLDER(S)</source>
        <translation>
            <numerusform>%n ORDNER</numerusform>
            <numerusform>%n ORDNER</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S)</source>
        <translation>
            <numerusform>%n OBJEKT</numerusform>
            <numerusform>%n OBJEKTE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n FILE(S)</source>
        <translation>
            <numerusform>%n DATEI</numerusform>
            <numerusform>%n DATEIEN</numerusform>
        </translation>
    </message>
    <message>
        <source>YOUR FILES, YOUR CALL</source>
        <extracomment>The welcome sheet&apos;s third row: the user decides what goes.</extracomment>
        <translation>IHRE DATEIEN, IHRE ENTSCHEIDUNG</translation>
    </message>
    <message>
        <source>Brushwick reads ~/.config, ~/.local/share, ~/.cache, ~/.var/app and ~/snap, and moves only what you choose to the Trash.</source>
        <extracomment>The folder names are paths: they stay as written.</extracomment>
        <translation>Brushwick liest ~/.config, ~/.local/share, ~/.cache, ~/.var/app und ~/snap und verschiebt nur, was Sie auswählen, in den Papierkorb.</translation>
    </message>
    <message>
        <source>FULL DISK ACCESS</source>
        <extracomment>The name of the macOS privacy setting.</extracomment>
        <translation>FESTPLATTENVOLLZUGRIFF</translation>
    </message>
    <message>
        <source>Brushwick needs Full Disk Access to read app files in ~/Library.</source>
        <translation>Brushwick benötigt Festplattenvollzugriff, um Anwendungsdateien in ~/Library zu lesen.</translation>
    </message>
</context>
<context>
    <name>views::LeftoverScanView</name>
    <message>
        <source>Dismiss</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>LEFTOVER FILES</source>
        <translation>ÜBERRESTE</translation>
    </message>
    <message>
        <source>ORPHANED FILES FROM DELETED APPS</source>
        <translation>VERWAISTE DATEIEN GELÖSCHTER ANWENDUNGEN</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>VERWERFEN</translation>
    </message>
</context>
<context>
    <name>views::OnboardingView</name>
    <message>
        <source>Welcome to Brushwick</source>
        <translation>Willkommen bei Brushwick</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>LOSLEGEN</translation>
    </message>
    <message>
        <source>SCAN APPS</source>
        <translation>ANWENDUNGEN DURCHSUCHEN</translation>
    </message>
    <message>
        <source>Select an installed app to find and remove its leftover files.</source>
        <translation>Wählen Sie eine installierte Anwendung, um ihre Überreste zu finden und zu entfernen.</translation>
    </message>
    <message>
        <source>FREE UP SPACE</source>
        <translation>SPEICHERPLATZ FREIGEBEN</translation>
    </message>
    <message>
        <source>Review files by category and move unwanted ones to the Trash.</source>
        <translation>Prüfen Sie die Dateien nach Kategorie und verschieben Sie unerwünschte in den Papierkorb.</translation>
    </message>
</context>
<context>
    <name>views::PreferencesView</name>
    <message>
        <source>Brushwick Preferences</source>
        <translation>Brushwick-Einstellungen</translation>
    </message>
    <message>
        <source>Brushwick Settings</source>
        <translation>Brushwick-Einstellungen</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>ALLGEMEIN</translation>
    </message>
    <message>
        <source>EXCLUSIONS</source>
        <translation>AUSSCHLÜSSE</translation>
    </message>
</context>
<context>
    <name>views::RemovalFindingsView</name>
    <message>
        <source>REVIEW</source>
        <translation>PRÜFEN</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>VERWERFEN</translation>
    </message>
</context>
<context>
    <name>views::ResultsListModel</name>
    <message>
        <source>expanded</source>
        <translation>aufgeklappt</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>zugeklappt</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, in %2</translation>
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
        <translation>VON %1 AUSGEWÄHLT</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 VON %2</translation>
    </message>
    <message>
        <source>MOVE %1 (%2) TO TRASH?</source>
        <translation>%1 (%2) IN DEN PAPIERKORB VERSCHIEBEN?</translation>
    </message>
    <message>
        <source>Found files</source>
        <translation>Gefundene Dateien</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>In den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>SEARCH FILES...</source>
        <translation>DATEIEN SUCHEN...</translation>
    </message>
    <message>
        <source>Search found files</source>
        <translation>Gefundene Dateien durchsuchen</translation>
    </message>
    <message>
        <source>NO MATCHING FILES</source>
        <translation>KEINE PASSENDEN DATEIEN</translation>
    </message>
    <message>
        <source>TRY A DIFFERENT SEARCH TERM</source>
        <translation>VERSUCHEN SIE EINEN ANDEREN SUCHBEGRIFF</translation>
    </message>
    <message>
        <source>SELECT ALL</source>
        <translation>ALLE AUSWÄHLEN</translation>
    </message>
    <message>
        <source>MOVE TO TRASH</source>
        <translation>IN DEN PAPIERKORB</translation>
    </message>
    <message>
        <source>%1 TOTAL</source>
        <extracomment>The results&apos; footer; %1 is a count with its noun (&quot;3 FILES&quot;, &quot;1 FOLDER&quot;, &quot;2 ITEMS&quot;).</extracomment>
        <translation>%1 INSGESAMT</translation>
    </message>
    <message>
        <source>DESELECT ALL</source>
        <translation>AUSWAHL AUFHEBEN</translation>
    </message>
    <message>
        <source>THIS CAN BE UNDONE FROM THE TRASH.</source>
        <translation>DIES LÄSST SICH ÜBER DEN PAPIERKORB RÜCKGÄNGIG MACHEN.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Could not export the results to &quot;%1&quot;: %2</source>
        <translation>Die Ergebnisse konnten nicht nach „%1“ exportiert werden: %2</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Kommagetrennte Werte (*.csv)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message numerus="yes">
        <source>%n FILES TOTAL</source>
        <extracomment>The results&apos; footer (the macOS layout): the English says FILES even for 1.</extracomment>
        <translation>
            <numerusform>%n DATEI INSGESAMT</numerusform>
            <numerusform>%n DATEIEN INSGESAMT</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n CATEGORIES</source>
        <extracomment>The count of categories in the results&apos; headline (&quot;FOUND 3 FILES ACROSS 2 CATEGORIES&quot;).</extracomment>
        <translation>
            <numerusform>%n KATEGORIE</numerusform>
            <numerusform>%n KATEGORIEN</numerusform>
        </translation>
    </message>
    <message>
        <source>FOUND %1 ACROSS %2</source>
        <extracomment>The results&apos; headline. %1 is a count with its noun (&quot;3 FILES&quot;, &quot;1 FOLDER&quot;, &quot;2 ITEMS&quot;), %2 the count of categories (&quot;1 CATEGORY&quot;, &quot;2 CATEGORIES&quot;).</extracomment>
        <translation>%1 IN %2 GEFUNDEN</translation>
    </message>
    <message>
        <source>0 BYTES</source>
        <extracomment>An empty selection&apos;s size in the results&apos; footer, beside sizes such as &quot;7 BYTES&quot; or &quot;3 MB&quot;.</extracomment>
        <translation>0 BYTE</translation>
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
        <translation>ABBRECHEN</translation>
    </message>
</context>
<context>
    <name>views::ScanResultsView</name>
    <message>
        <source>Deep Scan</source>
        <translation>Tiefensuche</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Deinstallieren</translation>
    </message>
    <message>
        <source>DEEP SCAN</source>
        <translation>TIEFENSUCHE</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTIEREN</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>ZURÜCK</translation>
    </message>
    <message>
        <source>UNINSTALL %1?</source>
        <translation>%1 DEINSTALLIEREN?</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays.</source>
        <translation>Flatpak entfernt %1; die verwendete Laufzeitumgebung bleibt.</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays. The system may ask for an administrator&apos;s password.</source>
        <translation>Flatpak entfernt %1; die verwendete Laufzeitumgebung bleibt. Das System fragt eventuell nach dem Passwort eines Administrators.</translation>
    </message>
    <message>
        <source>No files of yours are ticked: they stay where they are.</source>
        <translation>Keine Ihrer Dateien ist angehakt: Sie bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the app cannot be undone (%1 installs it again).</source>
        <translation>Rückgängig stellt die Dateien wieder her; das Entfernen der Anwendung lässt sich nicht rückgängig machen (%1 installiert sie wieder).</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the package cannot be undone.</source>
        <translation>Rückgängig stellt die Dateien wieder her; das Entfernen des Pakets lässt sich nicht rückgängig machen.</translation>
    </message>
    <message>
        <source>Cannot Uninstall</source>
        <translation>Deinstallation nicht möglich</translation>
    </message>
    <message>
        <source>BRUSHWICK CANNOT UNINSTALL %1</source>
        <translation>BRUSHWICK KANN %1 NICHT DEINSTALLIEREN</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ABBRECHEN</translation>
    </message>
    <message>
        <source>Asking the package manager what uninstalling %1 takes...</source>
        <translation>Die Paketverwaltung wird gefragt, was die Deinstallation von %1 umfasst...</translation>
    </message>
    <message>
        <source>The package manager removes %1.</source>
        <extracomment>%1 is what goes, in the package system&apos;s words (&quot;the package vim, vim-runtime&quot;).</extracomment>
        <translation>Die Paketverwaltung entfernt %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n ticked items (%1) move to the Trash.</source>
        <extracomment>The uninstall confirmation: %n ticked items of the results, %1 their size (&quot;3 MB&quot;).</extracomment>
        <translation>
            <numerusform>%n angehaktes Objekt (%1) wird in den Papierkorb verschoben.</numerusform>
            <numerusform>%n angehakte Objekte (%1) werden in den Papierkorb verschoben.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>views::StatisticsCardView</name>
    <message>
        <source>SCANS</source>
        <translation>SUCHLÄUFE</translation>
    </message>
    <message>
        <source>TRASHED</source>
        <translation>IM PAPIERKORB</translation>
    </message>
    <message>
        <source>RECOVERED</source>
        <translation>FREIGEGEBEN</translation>
    </message>
</context>
<context>
    <name>views::TrashedPanelView</name>
    <message>
        <source>UNDO OR RESTORE FROM TRASH</source>
        <translation>RÜCKGÄNGIG MACHEN ODER AUS DEM PAPIERKORB WIEDERHERSTELLEN</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>RÜCKGÄNGIG</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>FERTIG</translation>
    </message>
    <message>
        <source>%1 MOVED TO TRASH</source>
        <translation>%1 IN DEN PAPIERKORB VERSCHOBEN</translation>
    </message>
</context>
<context>
    <name>views::TrashingPanelView</name>
    <message>
        <source>MOVING FILES TO TRASH...</source>
        <translation>DATEIEN WERDEN IN DEN PAPIERKORB VERSCHOBEN...</translation>
    </message>
</context>
</TS>
