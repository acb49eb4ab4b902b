<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>QObject</name>
    <message>
        <source>Reading…</source>
        <translation>Lecture…</translation>
    </message>
    <message>
        <source>Only the beginning is shown.</source>
        <translation>Seul le début est affiché.</translation>
    </message>
    <message>
        <source>NO EXCLUSIONS</source>
        <translation>AUCUNE EXCLUSION</translation>
    </message>
    <message>
        <source>ADD PATTERNS TO SKIP DURING SCANS</source>
        <translation>AJOUTEZ DES MOTIFS À IGNORER PENDANT LES ANALYSES</translation>
    </message>
    <message>
        <source>SYSTEM</source>
        <translation>SYSTÈME</translation>
    </message>
    <message>
        <source>LIGHT</source>
        <translation>CLAIR</translation>
    </message>
    <message>
        <source>DARK</source>
        <translation>SOMBRE</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>ResultsListModel</name>
    <message numerus="yes">
        <source>%n file(s)</source>
        <translation>
            <numerusform>%n fichier</numerusform>
            <numerusform>%n fichiers</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ResultsView</name>
    <message numerus="yes">
        <source>MOVE %n FILE(S) TO TRASH?</source>
        <translation>
            <numerusform>METTRE %n FICHIER À LA CORBEILLE ?</numerusform>
            <numerusform>METTRE %n FICHIERS À LA CORBEILLE ?</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Exported %n item(s) to %1.</source>
        <translation>
            <numerusform>%n élément exporté vers %1.</numerusform>
            <numerusform>%n éléments exportés vers %1.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SearchField</name>
    <message>
        <source>Clear search</source>
        <translation>Effacer la recherche</translation>
    </message>
</context>
<context>
    <name>TrashedPanelView</name>
    <message numerus="yes">
        <source>%n FILE(S) MOVED TO TRASH</source>
        <translation>
            <numerusform>%n FICHIER MIS À LA CORBEILLE</numerusform>
            <numerusform>%n FICHIERS MIS À LA CORBEILLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n MORE UNDOABLE OPERATION(S)</source>
        <translation>
            <numerusform>%n AUTRE OPÉRATION ANNULABLE</numerusform>
            <numerusform>%n AUTRES OPÉRATIONS ANNULABLES</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>shell::MainMenu</name>
    <message>
        <source>Open Menu</source>
        <translation>Ouvrir le menu</translation>
    </message>
    <message>
        <source>Brushwick</source>
        <translation>Brushwick</translation>
    </message>
    <message>
        <source>About Brushwick</source>
        <translation>À propos de Brushwick</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>Scan for Leftover Files</source>
        <translation>Rechercher les fichiers restants</translation>
    </message>
    <message>
        <source>Refresh App List</source>
        <translation>Actualiser la liste des applications</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Quit Brushwick</source>
        <translation>Quitter Brushwick</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Undo Move to Trash</source>
        <translation>Annuler la mise à la corbeille</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Window</source>
        <translation>Fenêtre</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Brushwick Help</source>
        <translation>Aide de Brushwick</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Scan &amp;Leftovers</source>
        <translation>Rechercher les &amp;restes</translation>
    </message>
    <message>
        <source>&amp;Export…</source>
        <translation>&amp;Exporter…</translation>
    </message>
    <message>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>É&amp;dition</translation>
    </message>
    <message>
        <source>&amp;Undo Move to Trash</source>
        <translation>&amp;Annuler la mise à la corbeille</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>C&amp;oller</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Tout sélectionner</translation>
    </message>
    <message>
        <source>E&amp;xclusions…</source>
        <translation>E&amp;xclusions…</translation>
    </message>
    <message>
        <source>Pr&amp;eferences</source>
        <translation>&amp;Préférences</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>&amp;Refresh App List</source>
        <translation>&amp;Actualiser la liste des applications</translation>
    </message>
    <message>
        <source>&amp;Deep Scan</source>
        <translation>Analyse appro&amp;fondie</translation>
    </message>
    <message>
        <source>&amp;Appearance</source>
        <translation>Appa&amp;rence</translation>
    </message>
    <message>
        <source>Follow &amp;System</source>
        <translation>Suivre le &amp;système</translation>
    </message>
    <message>
        <source>&amp;Light</source>
        <translation>&amp;Clair</translation>
    </message>
    <message>
        <source>&amp;Dark</source>
        <translation>S&amp;ombre</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Aid&amp;e</translation>
    </message>
    <message>
        <source>Check for &amp;Updates…</source>
        <translation>Rechercher des &amp;mises à jour…</translation>
    </message>
    <message>
        <source>&amp;About Brushwick</source>
        <translation>À &amp;propos de Brushwick</translation>
    </message>
</context>
<context>
    <name>views::AboutView</name>
    <message>
        <source>About Brushwick</source>
        <translation>À propos de Brushwick</translation>
    </message>
    <message>
        <source>ABOUT BRUSHWICK</source>
        <translation>À PROPOS DE BRUSHWICK</translation>
    </message>
    <message>
        <source>VERSION %1 (%2)</source>
        <translation>VERSION %1 (%2)</translation>
    </message>
    <message>
        <source>Find the files an app leaves behind, review them by
category, and move them to the Trash.</source>
        <translation>Trouve les fichiers qu’une application laisse derrière elle, les présente
par catégorie et les met à la corbeille.</translation>
    </message>
    <message>
        <source>WEBSITE</source>
        <translation>SITE WEB</translation>
    </message>
    <message>
        <source>SUPPORT</source>
        <translation>ASSISTANCE</translation>
    </message>
    <message>
        <source>PRIVACY</source>
        <translation>CONFIDENTIALITÉ</translation>
    </message>
    <message>
        <source>CHECK FOR UPDATES</source>
        <translation>RECHERCHER DES MISES À JOUR</translation>
    </message>
    <message>
        <source>CLOSE</source>
        <translation>FERMER</translation>
    </message>
</context>
<context>
    <name>views::BundleOpenDialog</name>
    <message>
        <source>Choose an Application</source>
        <translation>Choisir une application</translation>
    </message>
    <message>
        <source>Applications (*.desktop *.AppImage *.appimage)</source>
        <translation>Applications (*.desktop *.AppImage *.appimage)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>views::ContentView</name>
    <message>
        <source>Toolbar</source>
        <translation>Barre d’outils</translation>
    </message>
    <message>
        <source>Exclusions</source>
        <translation>Exclusions</translation>
    </message>
    <message>
        <source>Paths and patterns to skip during scans</source>
        <translation>Chemins et motifs à ignorer pendant les analyses</translation>
    </message>
    <message>
        <source>Scan Leftovers</source>
        <translation>Rechercher les restes</translation>
    </message>
    <message>
        <source>Scan for leftover files from deleted apps</source>
        <translation>Rechercher les fichiers restants d’applications supprimées</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Actualiser</translation>
    </message>
    <message>
        <source>Refresh installed apps list</source>
        <translation>Actualiser la liste des applications installées</translation>
    </message>
</context>
<context>
    <name>views::DetailAreaView</name>
    <message>
        <source>SCANNING FOR RELATED FILES...</source>
        <translation>RECHERCHE DES FICHIERS LIÉS...</translation>
    </message>
    <message>
        <source>SCANNING FOR LEFTOVERS...</source>
        <translation>RECHERCHE DES RESTES...</translation>
    </message>
</context>
<context>
    <name>views::DropZoneView</name>
    <message>
        <source>DROP AN APP HERE</source>
        <translation>DÉPOSEZ UNE APPLICATION ICI</translation>
    </message>
    <message>
        <source>OR CLICK TO BROWSE</source>
        <translation>OU CLIQUEZ POUR PARCOURIR</translation>
    </message>
</context>
<context>
    <name>views::ErrorPanelView</name>
    <message>
        <source>THIS APP LEAVES NO TRACE ON YOUR SYSTEM.</source>
        <translation>CETTE APPLICATION NE LAISSE AUCUNE TRACE SUR VOTRE SYSTÈME.</translation>
    </message>
    <message>
        <source>OPEN FULL DISK ACCESS SETTINGS</source>
        <translation>OUVRIR LES RÉGLAGES D’ACCÈS COMPLET AU DISQUE</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>MOVE TO TRASH CUT SHORT</source>
        <translation>MISE À LA CORBEILLE INTERROMPUE</translation>
    </message>
    <message>
        <source>NO FILES FOUND</source>
        <translation>AUCUN FICHIER TROUVÉ</translation>
    </message>
</context>
<context>
    <name>views::ExclusionEditor</name>
    <message>
        <source>Exclusion patterns</source>
        <translation>Motifs d’exclusion</translation>
    </message>
    <message>
        <source>New exclusion pattern</source>
        <translation>Nouveau motif d’exclusion</translation>
    </message>
    <message>
        <source>ADD PATTERN...</source>
        <translation>AJOUTER UN MOTIF...</translation>
    </message>
    <message>
        <source>ADD</source>
        <translation>AJOUTER</translation>
    </message>
</context>
<context>
    <name>views::ExclusionListView</name>
    <message>
        <source>Exclusion List</source>
        <translation>Liste d’exclusion</translation>
    </message>
    <message>
        <source>EXCLUSION LIST</source>
        <translation>LISTE D’EXCLUSION</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>views::ExclusionPatternRow</name>
    <message>
        <source>Remove %1</source>
        <translation>Retirer %1</translation>
    </message>
</context>
<context>
    <name>views::GeneralTab</name>
    <message>
        <source>APPEARANCE</source>
        <translation>APPARENCE</translation>
    </message>
    <message>
        <source>DETECT</source>
        <translation>DÉTECTER</translation>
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
        <translation>PREND EFFET AU PROCHAIN DÉMARRAGE DE BRUSHWICK</translation>
    </message>
    <message>
        <source>MACOS IS FOR A MAC HOME COPIED HERE (~/LIBRARY). DETECT PICKS IT ONLY THEN</source>
        <translation>MACOS EST POUR UN DOSSIER PERSONNEL DE MAC COPIÉ ICI (~/LIBRARY). DÉTECTER NE LE CHOISIT QU’ALORS</translation>
    </message>
    <message>
        <source>HOME LAYOUT</source>
        <translation>STRUCTURE DU DOSSIER PERSONNEL</translation>
    </message>
    <message>
        <source>ALL LEFTOVER RULES</source>
        <translation>TOUTES LES RÈGLES DE RESTES</translation>
    </message>
    <message>
        <source>ALSO IN A TOOLBOX OR DISTROBOX, WHOSE HOME IS THE HOST&apos;S. TAKES EFFECT WHEN BRUSHWICK STARTS AGAIN</source>
        <translation>AUSSI DANS UNE TOOLBOX OU UNE DISTROBOX, DONT LE DOSSIER PERSONNEL EST CELUI DE L’HÔTE. PREND EFFET AU PROCHAIN DÉMARRAGE DE BRUSHWICK</translation>
    </message>
    <message>
        <source>Tell me when a removed app leaves files behind</source>
        <translation>Me prévenir quand une application supprimée laisse des fichiers</translation>
    </message>
    <message>
        <source>REMOVED APPS</source>
        <translation>APPLICATIONS SUPPRIMÉES</translation>
    </message>
    <message>
        <source>LAUNCH AT LOGIN</source>
        <translation>LANCER À L’OUVERTURE DE SESSION</translation>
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
        <translation>OU</translation>
    </message>
    <message>
        <source>SCAN FOR LEFTOVER FILES</source>
        <translation>RECHERCHER LES FICHIERS RESTANTS</translation>
    </message>
    <message>
        <source>FIND ORPHANED FILES FROM DELETED APPS</source>
        <translation>TROUVER LES FICHIERS ORPHELINS D’APPLICATIONS SUPPRIMÉES</translation>
    </message>
    <message>
        <source>NO LEFTOVER FILES FOUND</source>
        <translation>AUCUN FICHIER RESTANT TROUVÉ</translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S) PUT BACK FROM THE TRASH</source>
        <translation>
            <numerusform>%n ÉLÉMENT RESTAURÉ DEPUIS LA CORBEILLE</numerusform>
            <numerusform>%n ÉLÉMENTS RESTAURÉS DEPUIS LA CORBEILLE</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n item(s) could not come back: no longer in the Trash.</source>
        <translation>
            <numerusform>%n élément n’a pas pu revenir : il n’est plus dans la corbeille.</numerusform>
            <numerusform>%n éléments n’ont pas pu revenir : ils ne sont plus dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>The %1 stays removed. To install it again:</source>
        <translation>%1 reste supprimé. Pour le réinstaller :</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListModel</name>
    <message>
        <source>NEVER</source>
        <translation>JAMAIS</translation>
    </message>
</context>
<context>
    <name>views::InstalledAppListView</name>
    <message>
        <source>Installed apps</source>
        <translation>Applications installées</translation>
    </message>
    <message>
        <source>NO APPS FOUND</source>
        <translation>AUCUNE APPLICATION TROUVÉE</translation>
    </message>
    <message>
        <source>Find App</source>
        <translation>Rechercher une application</translation>
    </message>
    <message>
        <source>APPS</source>
        <translation>APPLICATIONS</translation>
    </message>
    <message>
        <source>Refresh app list</source>
        <translation>Actualiser la liste des applications</translation>
    </message>
    <message>
        <source>SEARCH...</source>
        <translation>RECHERCHER...</translation>
    </message>
    <message>
        <source>Search apps</source>
        <translation>Rechercher des applications</translation>
    </message>
    <message>
        <source>%1 APPS</source>
        <translation>%1 APPLICATIONS</translation>
    </message>
    <message numerus="yes">
        <source>%n APP(S)</source>
        <translation>
            <numerusform>%n APPLICATION</numerusform>
            <numerusform>%n APPLICATIONS</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 SUR %2</translation>
    </message>
    <message>
        <source>1 APP</source>
        <translation>1 APPLICATION</translation>
    </message>
</context>
<context>
    <name>views::LayoutWords</name>
    <message>
        <source>Show in &amp;File Manager</source>
        <translation>Afficher dans le &amp;gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>&amp;Open Containing Folder</source>
        <translation>&amp;Ouvrir le dossier parent</translation>
    </message>
    <message>
        <source>&amp;Preview</source>
        <translation>A&amp;perçu</translation>
    </message>
    <message>
        <source>Copy App &amp;ID</source>
        <translation>Copier l’&amp;ID de l’application</translation>
    </message>
    <message>
        <source>Copy &amp;Path</source>
        <translation>Copier le &amp;chemin</translation>
    </message>
    <message>
        <source>Copy File &amp;Name</source>
        <translation>Copier le &amp;nom du fichier</translation>
    </message>
    <message>
        <source>Show in Finder</source>
        <translation>Afficher dans le Finder</translation>
    </message>
    <message>
        <source>Reveal in Finder</source>
        <translation>Révéler dans le Finder</translation>
    </message>
    <message>
        <source>Quick Look</source>
        <translation>Coup d’œil</translation>
    </message>
    <message>
        <source>Copy Bundle ID</source>
        <translation>Copier l’identifiant du paquet</translation>
    </message>
    <message>
        <source>Copy Path</source>
        <translation>Copier le chemin</translation>
    </message>
    <message>
        <source>Copy File Name</source>
        <translation>Copier le nom du fichier</translation>
    </message>
    <message numerus="yes">
        <source>%n FOLDER(S)</source>
        <translation>
            <numerusform>%n DOSSIER</numerusform>
            <numerusform>%n DOSSIERS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n ITEM(S)</source>
        <translation>
            <numerusform>%n ÉLÉMENT</numerusform>
            <numerusform>%n ÉLÉMENTS</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n FILE(S)</source>
        <translation>
            <numerusform>%n FICHIER</numerusform>
            <numerusform>%n FICHIERS</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>views::LeftoverScanView</name>
    <message>
        <source>Dismiss</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>LEFTOVER FILES</source>
        <translation>FICHIERS RESTANTS</translation>
    </message>
    <message>
        <source>ORPHANED FILES FROM DELETED APPS</source>
        <translation>FICHIERS ORPHELINS D’APPLICATIONS SUPPRIMÉES</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>IGNORER</translation>
    </message>
</context>
<context>
    <name>views::OnboardingView</name>
    <message>
        <source>Welcome to Brushwick</source>
        <translation>Bienvenue dans Brushwick</translation>
    </message>
    <message>
        <source>GET STARTED</source>
        <translation>COMMENCER</translation>
    </message>
</context>
<context>
    <name>views::PreferencesView</name>
    <message>
        <source>Brushwick Preferences</source>
        <translation>Préférences de Brushwick</translation>
    </message>
    <message>
        <source>Brushwick Settings</source>
        <translation>Réglages de Brushwick</translation>
    </message>
    <message>
        <source>GENERAL</source>
        <translation>GÉNÉRAL</translation>
    </message>
    <message>
        <source>EXCLUSIONS</source>
        <translation>EXCLUSIONS</translation>
    </message>
</context>
<context>
    <name>views::RemovalFindingsView</name>
    <message>
        <source>REVIEW</source>
        <translation>EXAMINER</translation>
    </message>
    <message>
        <source>DISMISS</source>
        <translation>IGNORER</translation>
    </message>
</context>
<context>
    <name>views::ResultsListModel</name>
    <message>
        <source>expanded</source>
        <translation>développé</translation>
    </message>
    <message>
        <source>collapsed</source>
        <translation>réduit</translation>
    </message>
    <message>
        <source>%1, in %2</source>
        <translation>%1, dans %2</translation>
    </message>
</context>
<context>
    <name>views::ResultsView</name>
    <message>
        <source>%1 FILES TOTAL</source>
        <translation>%1 FICHIERS AU TOTAL</translation>
    </message>
    <message>
        <source>FOUND %1 FILE%2 ACROSS %3 %4</source>
        <translation>%1 FICHIER%2 TROUVÉ%2 DANS %3 %4</translation>
    </message>
    <message>
        <source>CATEGORY</source>
        <translation>CATÉGORIE</translation>
    </message>
    <message>
        <source>CATEGORIES</source>
        <translation>CATÉGORIES</translation>
    </message>
    <message>
        <source>OF %1 SELECTED</source>
        <translation>SUR %1 SÉLECTIONNÉS</translation>
    </message>
    <message>
        <source>%1 OF %2</source>
        <translation>%1 SUR %2</translation>
    </message>
    <message>
        <source>MOVE %1 (%2) TO TRASH?</source>
        <translation>METTRE %1 (%2) À LA CORBEILLE ?</translation>
    </message>
    <message>
        <source>Found files</source>
        <translation>Fichiers trouvés</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Move to Trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <source>SEARCH FILES...</source>
        <translation>RECHERCHER DES FICHIERS...</translation>
    </message>
    <message>
        <source>Search found files</source>
        <translation>Rechercher dans les fichiers trouvés</translation>
    </message>
    <message>
        <source>NO MATCHING FILES</source>
        <translation>AUCUN FICHIER CORRESPONDANT</translation>
    </message>
    <message>
        <source>TRY A DIFFERENT SEARCH TERM</source>
        <translation>ESSAYEZ UN AUTRE TERME DE RECHERCHE</translation>
    </message>
    <message>
        <source>SELECT ALL</source>
        <translation>TOUT SÉLECTIONNER</translation>
    </message>
    <message>
        <source>MOVE TO TRASH</source>
        <translation>METTRE À LA CORBEILLE</translation>
    </message>
    <message>
        <source>%1 TOTAL</source>
        <translation>%1 AU TOTAL</translation>
    </message>
    <message>
        <source>FOUND %1 ACROSS %2 %3</source>
        <translation>%1 TROUVÉS DANS %2 %3</translation>
    </message>
    <message>
        <source>DESELECT ALL</source>
        <translation>TOUT DÉSÉLECTIONNER</translation>
    </message>
    <message>
        <source>THIS CAN BE UNDONE FROM THE TRASH.</source>
        <translation>CECI PEUT ÊTRE ANNULÉ DEPUIS LA CORBEILLE.</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Could not export the results to &quot;%1&quot;: %2</source>
        <translation>Impossible d’exporter les résultats vers « %1 » : %2</translation>
    </message>
    <message>
        <source>Comma-separated values (*.csv)</source>
        <translation>Valeurs séparées par des virgules (*.csv)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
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
        <translation>ANNULER</translation>
    </message>
</context>
<context>
    <name>views::ScanResultsView</name>
    <message>
        <source>Deep Scan</source>
        <translation>Analyse approfondie</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Uninstall</source>
        <translation>Désinstaller</translation>
    </message>
    <message>
        <source>DEEP SCAN</source>
        <translation>ANALYSE APPROFONDIE</translation>
    </message>
    <message>
        <source>EXPORT</source>
        <translation>EXPORTER</translation>
    </message>
    <message>
        <source>UNINSTALL</source>
        <translation>DÉSINSTALLER</translation>
    </message>
    <message>
        <source>BACK</source>
        <translation>RETOUR</translation>
    </message>
    <message>
        <source>UNINSTALL %1?</source>
        <translation>DÉSINSTALLER %1 ?</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays.</source>
        <translation>Flatpak supprime %1 ; l’environnement d’exécution qu’elle utilise reste.</translation>
    </message>
    <message>
        <source>Flatpak removes %1; the runtime it uses stays. The system may ask for an administrator&apos;s password.</source>
        <translation>Flatpak supprime %1 ; l’environnement d’exécution qu’elle utilise reste. Le système peut demander le mot de passe d’un administrateur.</translation>
    </message>
    <message>
        <source>The package manager removes the %1 %2.</source>
        <translation>Le gestionnaire de paquets supprime : %1 %2.</translation>
    </message>
    <message>
        <source>No files of yours are ticked: they stay where they are.</source>
        <translation>Aucun de vos fichiers n’est coché : ils restent où ils sont.</translation>
    </message>
    <message>
        <source>1 ticked item (%1) moves to the Trash.</source>
        <translation>1 élément coché (%1) va à la corbeille.</translation>
    </message>
    <message>
        <source>%1 ticked items (%2) move to the Trash.</source>
        <translation>%1 éléments cochés (%2) vont à la corbeille.</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the app cannot be undone (%1 installs it again).</source>
        <translation>Annuler remet les fichiers en place ; la suppression de l’application ne peut pas être annulée (%1 la réinstalle).</translation>
    </message>
    <message>
        <source>Undo puts the files back; removing the package cannot be undone.</source>
        <translation>Annuler remet les fichiers en place ; la suppression du paquet ne peut pas être annulée.</translation>
    </message>
    <message>
        <source>Cannot Uninstall</source>
        <translation>Désinstallation impossible</translation>
    </message>
    <message>
        <source>BRUSHWICK CANNOT UNINSTALL %1</source>
        <translation>BRUSHWICK NE PEUT PAS DÉSINSTALLER %1</translation>
    </message>
    <message>
        <source>CANCEL</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>Asking the package manager what uninstalling %1 takes...</source>
        <translation>Demande au gestionnaire de paquets ce que désinstaller %1 implique...</translation>
    </message>
</context>
<context>
    <name>views::StatisticsCardView</name>
    <message>
        <source>SCANS</source>
        <translation>ANALYSES</translation>
    </message>
    <message>
        <source>TRASHED</source>
        <translation>À LA CORBEILLE</translation>
    </message>
    <message>
        <source>RECOVERED</source>
        <translation>RÉCUPÉRÉ</translation>
    </message>
</context>
<context>
    <name>views::TrashedPanelView</name>
    <message>
        <source>UNDO OR RESTORE FROM TRASH</source>
        <translation>ANNULER OU RESTAURER DEPUIS LA CORBEILLE</translation>
    </message>
    <message>
        <source>UNDO</source>
        <translation>ANNULER</translation>
    </message>
    <message>
        <source>DONE</source>
        <translation>TERMINÉ</translation>
    </message>
    <message>
        <source>%1 MOVED TO TRASH</source>
        <translation>%1 MIS À LA CORBEILLE</translation>
    </message>
</context>
<context>
    <name>views::TrashingPanelView</name>
    <message>
        <source>MOVING FILES TO TRASH...</source>
        <translation>MISE DES FICHIERS À LA CORBEILLE...</translation>
    </message>
</context>
</TS>
