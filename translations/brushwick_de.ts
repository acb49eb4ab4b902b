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
        <translation>MUSTER HINZUFÜGEN, DIE BEI SUCHEN ÜBERSPRUNGEN WERDEN</translation>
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
        <translation>Nach übrig gebliebenen Dateien suchen</translation>
    </message>
    <message>
        <source>Refresh App List</source>
        <translation>App-Liste aktualisieren</translation>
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
        <translation>Alles &amp;markieren</translation>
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
        <translation>App-Liste &amp;aktualisieren</translation>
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
        <translation>Pfade und Muster, die bei Suchen übersprungen werden</translation>
    </message>
    <message>
        <source>Scan Leftovers</source>
        <translation>Überreste suchen</translation>
    </message>
    <message>
        <source>Scan for leftover files from deleted apps</source>
        <translation>Nach übrig gebliebenen Dateien gelöschter Anwendungen suchen</translation>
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
        <translation>EINSTELLUNGEN FÜR VOLLEN FESTPLATTENZUGRIFF ÖFFNEN</translation>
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
        <translation>MACOS IST FÜR EINEN HIERHER KOPIERTEN MAC-PERSÖNLICHEN ORDNER (~/LIBRARY). ERKENNEN WÄHLT ES NUR DANN</translation>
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
        <source>BRUSHWICK V</source>
        <translation>BRUSHWICK V</translation>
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
        <source>The %1 stays removed. To install it again:</source>
        <translation>%1 bleibt entfernt. So installieren Sie es wieder:</translation>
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
    <message>
        <source>%1 APPS</source>
        <translation>%1 ANWENDUNGEN</translation>
    </message>
    <message numerus="yes">
        <source>%n APP(S)</source>
        <translation>
            <numerusform>%n ANWENDUNG</numerusform>
            <numerusform>%n ANWENDUNGEN</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 VON %2</translation>
    </message>
    <message>
        <source>1 APP</source>
        <translation>1 ANWENDUNG</translation>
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
</context>
<context>
    <name>views::ResultsView</name>
    <message>
        <source>%1 FILES TOTAL</source>
        <translation>%1 DATEIEN INSGESAMT</translation>
    </message>
    <message>
        <source>FOUND %1 FILE%2 ACROSS %3 %4</source>
        <translation>%1 DATEI%2 IN %3 %4 GEFUNDEN</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>KATEGORIE</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>KATEGORIEN</translation>
    </message>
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
        <translation>%1 INSGESAMT</translation>
    </message>
    <message>
        <source>FOUND %1 ACROSS %2 %3</source>
        <translation>%1 IN %2 %3 GEFUNDEN</translation>
    </message>
    <message>
        <source>DESELECT ALL</source>
        <translation>AUSWAHL AUFHEBEN</translation>
    </message>
    <message>
        <source>THIS CAN BE UNDONE FROM THE TRASH.</source>
        <translation>DIES KANN AUS DEM PAPIERKORB RÜCKGÄNGIG GEMACHT WERDEN.</translation>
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
    <message>
        <source>S</source>
        <comment>plural ending of FILE in FOUND %1 FILE%2</comment>
        <translation>EN</translation>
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
        <source>The package manager removes the %1 %2.</source>
        <translation>Die Paketverwaltung entfernt: %1 %2.</translation>
    </message>
    <message>
        <source>No files of yours are ticked: they stay where they are.</source>
        <translation>Keine Ihrer Dateien ist angehakt: Sie bleiben, wo sie sind.</translation>
    </message>
    <message>
        <source>1 ticked item (%1) moves to the Trash.</source>
        <translation>1 angehaktes Objekt (%1) wird in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>%1 ticked items (%2) move to the Trash.</source>
        <translation>%1 angehakte Objekte (%2) werden in den Papierkorb verschoben.</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the app cannot be undone (%1 installs it again).</source>
        <translation>Rückgängig legt die Dateien zurück; das Entfernen der Anwendung lässt sich nicht rückgängig machen (%1 installiert sie wieder).</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the package cannot be undone.</source>
        <translation>Rückgängig legt die Dateien zurück; das Entfernen des Pakets lässt sich nicht rückgängig machen.</translation>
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
</context>
<context>
    <name>views::StatisticsCardView</name>
    <message>
        <source>SCANS</source>
        <translation>SUCHEN</translation>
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
